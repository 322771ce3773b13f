// The shared data-view font, and the toolbar and font-size box that follow its size.

#include "app/data_view_font.h"

#include "alignment/pmzd_view.h"
#include "app/command_ids.h"
#include "app/main_frame.h"
#include "app/process_objects.h"
#include "app/toolbar_icons.h"
#include "inspection/ui/jc_view.h"
#include "platform/codepage.h"
#include "platform/cwinapp.h"
#include "platform/window_message.h"
#include "setout/ui/dlfy_view.h"
#include "tools/ui/aux_view.h"
#include "traverse/ui/dx_view.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QStyledItemDelegate>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

#include <algorithm>
#include <cstdlib>

CFont g_Font;
int g_nFontPt = 9;
int g_nTextHeight = 12;
int g_nRowHeight = 24;

// A text height of 12 gives 24; one of 10 would give 21 and is raised to the minimum of 22.
int RowHeightForTextHeight(int textHeight)
{
    return std::max(22, static_cast<int>(1.5 * textHeight + 6.0));
}

namespace {

// The order is tied to the index formula at the end of ApplyFontSize and to the command id
// arithmetic below: 9 first, then steps of 2.
const char* const kFontSizes[6] = {"9", "10", "12", "14", "16", "18"};

// The toolbar's scale for a text height: images, buttons (0: the plain toolbar's own) and the
// unit H of the font-size box.
struct ToolbarScale {
    int image;
    int button;
    int unit;
};

// The thresholds are tested from the largest down, so the first match wins: a text height of 24
// gives images of 40, buttons of 48 and a unit of 24.
ToolbarScale ScaleForTextHeight(int textHeight)
{
    if (textHeight >= 34)
        return {60, 68, 36};
    if (textHeight >= 22)
        return {40, 48, 24};
    if (textHeight >= 16)
        return {30, 38, 18};
    return {20, 0, 12};
}

// List items of the font-size box get the box's item height.
class CItemHeightDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Only the height is replaced; the width still comes from the item's text.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(m_height);
        return size;
    }

    int m_height = 15;
};

} // namespace

// Icons are fetched anew at the target size for each command. Separators and the font-size slot
// are passed over, the slot being sized by ApplyFontSize.
void CMainFrame::ScaleToolBar(int textHeight)
{
    const ToolbarScale scale = ScaleForTextHeight(textHeight);
    m_wndToolBar->setIconSize(QSize(scale.image, scale.image));
    for (QAction* item : m_toolbarItems) {
        const UINT id = item->data().toUInt();
        if (item->isSeparator() || item == m_toolbarItems[FontBoxItem])
            continue;
        item->setIcon(ToolbarIcon(ToolbarIconName(id), scale.image));
        QWidget* button = m_wndToolBar->widgetForAction(item);
        if (!button)
            continue;
        // The plain scale has no button size of its own, so the limits fixed by an earlier, larger
        // scale are lifted; otherwise the buttons would stay at 48 pixels, say, after a return to
        // 9 points.
        if (scale.button > 0) {
            button->setFixedSize(scale.button, scale.button);
        } else {
            button->setMinimumSize(0, 0);
            button->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
    }
}

// Rebuilds the font first, then all that is measured from it: heights, toolbar, font-size box and
// views. The size already in force returns at once, even when g_Font holds no font yet. A value
// under 9, such as 0, is no new choice: everything is rebuilt at the current g_nFontPt.
void CMainFrame::ApplyFontSize(int nPt)
{
    if (nPt == g_nFontPt)
        return;
    const bool chosen = nPt >= 9;
    if (chosen)
        g_nFontPt = nPt;
    else
        nPt = g_nFontPt;

    g_Font.DeleteObject();
    // CreatePointFont counts in tenths of a point, so 9 points are passed as 90.
    g_Font.CreatePointFont(nPt * 10, "宋体");
    LOGFONT logFont;
    g_Font.GetLogFont(&logFont);
    // lfHeight is negative when it gives the character height, as for a font made from a point
    // size; -12 becomes 12.
    g_nTextHeight = std::abs(static_cast<int>(logFont.lfHeight));
    g_nRowHeight = RowHeightForTextHeight(g_nTextHeight);

    if (m_wndToolBar) {
        ScaleToolBar(g_nTextHeight);
        const int unit = ScaleForTextHeight(g_nTextHeight).unit;
        m_fontFontBar.DeleteObject();
        m_fontFontBar.CreateFont(unit, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, nullptr);

        // Item 14 becomes a slot 7 H wide holding the label and the box.
        if (!m_pFontBox) {
            m_pFontBox = new QWidget(m_wndToolBar);
            m_stFontHeight = new QLabel(ToQString("字高:"), m_pFontBox);
            m_stFontHeight->setAlignment(Qt::AlignCenter);
            SetDlgCtrlID(m_stFontHeight, 65535);
            m_cbFontHeight = new QComboBox(m_pFontBox);
            SetDlgCtrlID(m_cbFontHeight, ID_FONT_HEIGHT_BOX);
            m_cbFontHeight->setItemDelegate(new CItemHeightDelegate(m_cbFontHeight));
            for (const char* size : kFontSizes)
                m_cbFontHeight->addItem(QString::fromLatin1(size));
            // The activated signal comes only from a pick by the user, so the setCurrentIndex at
            // the end of ApplyFontSize does not lead back here.
            QObject::connect(m_cbFontHeight, &QComboBox::activated, this,
                             [this](int) { OnFontHeightSelChange(); });
            // The slot is inserted before the placeholder action while that still marks the
            // position, then takes its place in m_toolbarItems, so that ScaleToolBar goes on
            // recognising the item by its index.
            QAction* button = m_toolbarItems[FontBoxItem];
            QAction* slot = m_wndToolBar->insertWidget(button, m_pFontBox);
            slot->setData(ID_FONT_HEIGHT_SEPARATOR);
            m_wndToolBar->removeAction(button);
            m_toolbarItems[FontBoxItem] = slot;
        }
        // The plain scale names no button height, so the first toolbar button is measured, after
        // ScaleToolBar has set its icon; without a button the height is unit + 8.
        QWidget* sample = m_wndToolBar->widgetForAction(m_toolbarItems[0]);
        const int slotHeight = ScaleForTextHeight(g_nTextHeight).button > 0
                                   ? ScaleForTextHeight(g_nTextHeight).button
                                   : (sample ? sample->sizeHint().height() : unit + 8);
        // With a unit of 12 the slot is 84 wide: the label takes 36 and the box 43, leaving 5 free
        // at the right. The box is 21 high and centred vertically.
        const int slotWidth = 7 * unit;
        m_pFontBox->setFixedSize(slotWidth, slotHeight);
        const int labelRight = 3 * unit;
        m_stFontHeight->setGeometry(0, 0, labelRight, slotHeight);
        const int boxHeight = static_cast<int>(1.25 * unit + 6.0);
        const int boxTop = (slotHeight - boxHeight) / 2;
        m_cbFontHeight->setFixedHeight(boxHeight);
        m_cbFontHeight->setGeometry(labelRight, boxTop, slotWidth - 5 - labelRight, boxHeight);
        const QFont barFont = m_fontFontBar.ToQFont();
        m_stFontHeight->setFont(barFont);
        m_cbFontHeight->setFont(barFont);
        if (auto* delegate = dynamic_cast<CItemHeightDelegate*>(m_cbFontHeight->itemDelegate()))
            delegate->m_height = static_cast<int>(1.25 * unit);
        if (layout())
            layout()->activate();
    }

    // Takes the keyboard focus from the font-size box back to the frame.
    setFocus();
    // Start-up writes back the size it read: a failure loses nothing of the user's.
    if (CWinApp* app = AfxGetApp()) {
        if (chosen)
            app->SaveProfileChanges(CProfileChanges().Int("settings", "FontPt", nPt));
        else
            app->WriteProfileInt("settings", "FontPt", nPt);
    }

    if (g_pDxView) {
        // The views are of different classes, hence the casts to their common base. Each may be
        // null on its own, but without g_pDxView none is touched.
        for (CTableView* view : {static_cast<CTableView*>(g_pDxView),
                                 static_cast<CTableView*>(g_pPmZdView),
                                 static_cast<CTableView*>(g_pDlFyView),
                                 static_cast<CTableView*>(g_pAuxView),
                                 static_cast<CTableView*>(g_pJcView)})
            if (view)
                view->SetFontHeight(g_nTextHeight, 3.0);
        RestoreDefaultLayout();
        update();
    }

    if (m_cbFontHeight) {
        // Maps 9 to 0, 10 to 1 and 18 to 5; a size beyond the list, such as 20, gives 6 and leaves
        // the box without a selection.
        const int index = nPt == 9 ? 0 : (nPt - 10) / 2 + 1;
        const QSignalBlocker quiet(m_cbFontHeight);
        m_cbFontHeight->setCurrentIndex(index >= 0 && index <= 5 ? index : -1);
    }
}

void CMainFrame::OnFontHeightSelChange()
{
    if (!m_cbFontHeight || m_cbFontHeight->currentIndex() < 0)
        return;
    ApplyFontSize(m_cbFontHeight->currentText().toInt());
}

void CMainFrame::OnFontHeightCommand(UINT id)
{
    // Relies on consecutive command ids: the one after ID_FONT_HEIGHT_9 gives 8 + 2 = 10, the
    // fifth after it 18.
    ApplyFontSize(id == ID_FONT_HEIGHT_9 ? 9 : 8 + 2 * static_cast<int>(id - ID_FONT_HEIGHT_9));
}

// Uses the same id arithmetic as OnFontHeightCommand, and the two must change together or the
// check mark lands on another size than the command applies.
void CMainFrame::OnUpdateFontHeightCommand(CCmdUI& cmdUI) const
{
    if (cmdUI.m_nID == ID_FONT_HEIGHT_9)
        cmdUI.SetCheck(g_nFontPt == 9);
    else
        cmdUI.SetCheck(g_nFontPt == 8 + 2 * static_cast<int>(cmdUI.m_nID - ID_FONT_HEIGHT_9));
}
