// The drawing view's row of buttons, its find box and tooltips, made once, and the commands they
// run: each command id is an action of the view, which its button triggers and tests run by id.

#include "graphics/draw_view.h"

#include "app/data_view_font.h"
#include "app/main_frame.h"
#include "app/process_objects.h"
#include "graphics/export_cad_set_dlg.h"
#include "geometry/plane_geometry.h"
#include "platform/cdc.h"
#include "platform/codepage.h"
#include "table/flat_splitter_wnd.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QHelpEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

// The tips wake after 50 ms, stay 30 s and wrap at 250 pixels.
constexpr int kTipDelayMs = 50;
constexpr int kTipShowMs = 30000;
// The width goes into the tip's HTML, so a long text wraps there instead of making one wide line.
constexpr int kTipWidth = 250;

// One button of the row. The tip may be null, and OnInitialUpdate then gives that button no tip
// and no event filter.
struct ControlEntry {
    const char* caption;
    UINT id;
    const char* icon;
    const char* tip;
};

// The buttons in their order along the row; the find box stands between the last two.
const ControlEntry kButtons[] = {
    {"设置", CDrawView::ID_DRAW_SETTINGS, "draw_settings", "图形设置"},
    {"全显", CDrawView::ID_DRAW_ZOOM_ALL, "draw_zoom_all", "显示全部图形"},
    {"窗显", CDrawView::ID_DRAW_ZOOM_WINDOW, "draw_zoom_window", "按住鼠标左键拖动一个窗口放大图形"},
    {"缩放", CDrawView::ID_DRAW_ZOOM, "draw_zoom", "按住鼠标左键上下拖动缩放图形(也可滚动鼠标中键)"},
    {"平移", CDrawView::ID_DRAW_PAN, "draw_pan", "平移图形(也可直接按住鼠标中键平移图形)"},
    {"CAD", CDrawView::ID_DRAW_OUTPUT_CAD, "draw_cad", "输出到AutoCad"},
    {"坐标", CDrawView::ID_DRAW_QUERY_POINT, "draw_query_point",
     "坐标查询。将鼠标移动至某点，显示点名及坐标，如再按下左键则将该信息复制入剪切板"},
    {"距离", CDrawView::ID_DRAW_QUERY_DISTANCE, "draw_query_distance",
     "距离查询。在第一点处按下鼠标左健，移动到第二点，显示距离等信息，再按下左键则将该信息复制入剪切板"},
    {"表格", CDrawView::ID_DRAW_SHOW_TABLE, "draw_table", "切换至计算表格窗口"},
    {"表格", CDrawView::ID_DRAW_SWAP_VIEWS, "draw_swap", nullptr},
    {"修改", CDrawView::ID_DRAW_MODIFY, "draw_modify", nullptr},
    {"查找", CDrawView::ID_DRAW_FIND, "draw_find",
     "查找定位图形。输入或选择内容后查找并定位到该目标处，显示“下一个”时，可以继续查找下一个。"},
};
const char* const kFindBoxTip =
    "输入或选择桩号、文本后查找并定位到该目标处，按钮显示“下一个”时，可以点击查找到下一个目标。";

// Control is tested as one bit among the modifiers, so Ctrl+Shift+Z counts as undo too.
bool IsUndoKey(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Z && (event->modifiers() & Qt::ControlModifier);
}

// The text is escaped before its line breaks become <br>; the other way round the breaks would
// show as literal text. It is also the last argument filled in, so a percent sign followed by a
// digit inside it is not taken for a placeholder.
QString TipText(const CString& text)
{
    return QStringLiteral("<div style=\"width:%1px\">%2</div>")
        .arg(kTipWidth)
        .arg(ToQString(text).toHtmlEscaped().replace(QStringLiteral("\r\n"), QStringLiteral("<br>")));
}

} // namespace

// Makes the controls from kButtons. A click goes from the button to its action and from there to
// OnCommand, the same way RunCommand takes for these ids.
void CDrawView::OnInitialUpdate()
{
    // The first table entry fills this slot, so a second call finds it set and makes nothing
    // twice.
    if (m_pToolButtons[0])
        return;
    m_edReason = new QPlainTextEdit(this);
    m_edReason->setReadOnly(true);
    m_edReason->hide();

    // Counts the plain tool buttons. Eight of the twelve entries land in m_pToolButtons; the two
    // switch buttons, the modify button and the find button have members of their own.
    // LayoutButtons walks the whole array without a null test, so the table and the array must
    // change together.
    int tool = 0;
    for (const ControlEntry& entry : kButtons) {
        auto* action = new QAction(ToQString(CString(entry.caption)), this);
        // The handler outlives this loop, so it captures a copy of the id.
        const UINT id = entry.id;
        QObject::connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
        m_actions[id] = action;

        auto* button = new QPushButton(ToQString(CString(entry.caption)), this);
        button->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(entry.icon))));
        // A click on a button leaves the keyboard focus where it was, so the view goes on
        // receiving Ctrl+Z.
        button->setFocusPolicy(Qt::NoFocus);
        QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
        if (entry.tip)
            SetControlTip(button, entry.tip);
        if (id == ID_DRAW_FIND) {
            // The find box comes before its button.
            m_cbFind = new QComboBox(this);
            m_cbFind->setEditable(true);
            // Text that is typed and confirmed does not become a new entry of the list.
            m_cbFind->setInsertPolicy(QComboBox::NoInsert);
            SetControlTip(m_cbFind, kFindBoxTip);
            // Choosing an entry and typing both search with FALSE, while the find button searches
            // with TRUE. The signals activated and textEdited come from the user's own actions, so
            // filling the box from code starts no search.
            QObject::connect(m_cbFind, &QComboBox::activated, this, [this](int index) {
                if (index >= 0)
                    Find(FromQString(m_cbFind->itemText(index)), FALSE);
            });
            QObject::connect(m_cbFind->lineEdit(), &QLineEdit::textEdited, this,
                             [this](const QString& text) { Find(FromQString(text), FALSE); });
            m_cbFind->show();
            m_pFindButton = button;
            m_pFindButton->stackUnder(m_cbFind);
        }
        button->show();
        if (id == ID_DRAW_SHOW_TABLE)
            m_pSwitchButtons[0] = button;
        else if (id == ID_DRAW_SWAP_VIEWS)
            m_pSwitchButtons[1] = button;
        else if (id == ID_DRAW_MODIFY)
            m_pModifyButton = button;
        else if (id != ID_DRAW_FIND)
            m_pToolButtons[tool++] = button;
    }
    // Both stay hidden until ShowSwitchButtons asks for them, and a hidden one takes no slot in
    // the row.
    m_pSwitchButtons[0]->hide();
    m_pSwitchButtons[1]->hide();
    // The view itself is a tool too: the query tools put their text there.
    setMouseTracking(true);
    // A click gives the view the keys, Ctrl+Z among them.
    setFocusPolicy(Qt::ClickFocus);
    // The view filters its own events as well, which is how eventFilter comes to see the view's
    // tip, the undo key and the middle double click.
    installEventFilter(this);
    LayoutButtons();
}

// Keeps the finished HTML as a property of the control, where eventFilter reads it back. A control
// without that property yields an empty tip and shows none.
void CDrawView::SetControlTip(QWidget* control, const char* tip)
{
    control->setProperty("drawTip", TipText(CString(tip)));
    control->installEventFilter(this);
}

// Stores the text without showing it; UpdateViewTip or the next mouse move does that. An empty
// text takes a visible tip away at once.
void CDrawView::SetViewTipText(CString text)
{
    m_strViewTip = text;
    if (text.IsEmpty())
        QToolTip::hideText();
}

void CDrawView::UpdateViewTip()
{
    if (!m_strViewTip.IsEmpty() && underMouse())
        QToolTip::showText(QCursor::pos(), TipText(m_strViewTip), this, QRect(), kTipShowMs);
}

// Handles the tips of the controls and of the view, the undo key and the middle double click.
// Returning true ends an event here; what is not consumed goes on to its usual handler.
bool CDrawView::eventFilter(QObject* watched, QEvent* event)
{
    auto* control = qobject_cast<QWidget*>(watched);
    if (!control)
        return QWidget::eventFilter(watched, event);
    // The view's text changes with the mouse position, so it is read afresh for each event; the
    // other controls have a fixed one.
    const QString tip = control == this ? (m_strViewTip.IsEmpty() ? QString() : TipText(m_strViewTip))
                                        : control->property("drawTip").toString();
    switch (event->type()) {
    case QEvent::ToolTip:
        // The tips are shown by the view's own timing.
        return true;
    case QEvent::Enter:
    case QEvent::MouseMove:
        if (!tip.isEmpty())
            QTimer::singleShot(kTipDelayMs, control, [control, tip] {
                // The timer may fire after the mouse has moved on to another control, so the
                // position is tested again. The control is also the timer's context object: if it
                // is destroyed first, the call is dropped.
                if (control->underMouse())
                    QToolTip::showText(QCursor::pos(), tip, control, QRect(), kTipShowMs);
            });
        break;
    case QEvent::Leave:
        QToolTip::hideText();
        break;
    case QEvent::MouseButtonDblClick:
        if (control == this && static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton) {
            OnMButtonDblClk();
            // As the event ends here, the second middle click does not reach mousePressEvent and
            // starts no pan.
            return true;
        }
        break;
    case QEvent::ShortcutOverride:
        // Ctrl+Z is the drawing's undo, not the frame's.
        if (IsUndoKey(static_cast<QKeyEvent*>(event))) {
            // Accepting the override makes Qt deliver the key as an ordinary KeyPress, handled
            // below, instead of firing a shortcut that uses the same keys.
            event->accept();
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (IsUndoKey(static_cast<QKeyEvent*>(event))) {
            RunUndoCommand();
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// TRUE means that the id is known, not that the command did its work: an id in the modify range
// gives TRUE even when no command stands at that place.
BOOL CDrawView::RunCommand(UINT id)
{
    if (id >= ID_DRAW_MODIFY_FIRST && id <= ID_DRAW_MODIFY_LAST) {
        OnModifyCommand(id);
        return TRUE;
    }
    if (id == ID_FILE_PRINT || id == ID_FILE_PRINT_DIRECT || id == ID_FILE_PRINT_PREVIEW) {
        OnFilePrint(CPrintRequest{id, CString()});
        return TRUE;
    }
    const auto found = m_actions.find(id);
    if (found == m_actions.end())
        return FALSE;
    found->second->trigger();
    return TRUE;
}

// Zoom all, find and the modify button leave the current tool as it is; the other commands replace
// it or drop it.
void CDrawView::OnCommand(UINT id)
{
    switch (id) {
    case ID_DRAW_ZOOM_ALL:
        ZoomAll();
        break;
    case ID_DRAW_QUERY_POINT:
    case ID_DRAW_QUERY_DISTANCE:
        // The query tools answer under the cursor from now on.
        SetViewTipText(CString());
        // An x of -1e21 stands for "no first point yet". The readers test for x > -1e20, so the
        // first click of a distance query starts afresh.
        m_ptQueryFirst.x = -1e21;
        m_nTool = static_cast<int>(id);
        break;
    case ID_DRAW_SHOW_TABLE:
        OnShowTable();
        break;
    case ID_DRAW_SWAP_VIEWS:
        SwapDrawingViews();
        break;
    case ID_DRAW_FIND:
        Find(m_cbFind ? FromQString(m_cbFind->currentText()) : CString(), TRUE);
        break;
    case ID_DRAW_MODIFY:
        ShowModifyMenu();
        break;
    case ID_DRAW_OUTPUT_CAD:
        m_nTool = static_cast<int>(id);
        OnOutputToCad();
        break;
    case ID_DRAW_SETTINGS:
        m_nTool = static_cast<int>(id);
        OnSettings();
        break;
    default:
        // The zoom tools become the current tool.
        m_nTool = static_cast<int>(id);
        break;
    }
}

void CDrawView::OnOutputToCad()
{
    // The hint names the scale the drawing has now.
    m_pExportCadDlg->SetScaleHint(m_dScale);
    m_pExportCadDlg->ShowFor(nullptr);
}

// The tool is dropped even when there is no main frame to switch.
void CDrawView::OnShowTable()
{
    if (g_pMainFrame)
        g_pMainFrame->SwitchView(g_pMainFrame->m_strCurrentView);
    m_nTool = -1;
}

// Puts the other drawing view into the pane that holds this one. Nothing happens when there is no
// second view or when this view stands in no pane.
void CDrawView::SwapDrawingViews()
{
    CDrawView* other = this == g_pDrawView ? g_pDrawView2 : g_pDrawView;
    if (!g_pMainFrame || !other || other == this)
        return;
    for (CFlatSplitterWnd* splitter : {g_pMainFrame->m_wndSplitter2, g_pMainFrame->m_wndSplitter}) {
        if (!splitter)
            continue;
        for (int row = 0; row < splitter->GetRowCount(); ++row)
            for (int column = 0; column < splitter->GetColumnCount(); ++column) {
                if (splitter->GetPane(row, column) != this)
                    continue;
                splitter->SetPane(row, column, other);
                // Out of the pane this view waits, hidden, as the frame's child.
                setParent(g_pMainFrame);
                hide();
                other->show();
                splitter->RecalcLayout();
                if (g_pMainFrame->m_wndSplitter)
                    g_pMainFrame->m_wndSplitter->RecalcLayout();
                other->LayoutButtons();
                LayoutButtons();
                // This view gives up its tool; the other one keeps whatever it had.
                m_nTool = -1;
                return;
            }
    }
}

void CDrawView::OnLButtonDblClk()
{
    if (g_pMainFrame)
        g_pMainFrame->ToggleResultPane();
}

void CDrawView::OnMButtonDblClk()
{
    if (g_pMainFrame)
        g_pMainFrame->ToggleResultPane();
}

void CDrawView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonDblClk();
    // The base class passes a double click on to mousePressEvent, so the second left click also
    // counts as a press.
    QWidget::mouseDoubleClickEvent(event);
}

void CDrawView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayoutButtons();
    // A waiting fit is tried here and in showEvent, so it does not depend on which of the two
    // events comes first.
    if (m_bFitWhenSized)
        FitNewDrawing();
}

void CDrawView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_bFitWhenSized)
        FitNewDrawing();
}

// Mode 0 hides both buttons, 1 shows the first alone, and any other value shows both. The second
// one's caption depends on which of the two views this is.
void CDrawView::ShowSwitchButtons(int mode)
{
    if (!m_pSwitchButtons[0] || !m_pSwitchButtons[1])
        return;
    m_pSwitchButtons[0]->setVisible(mode != 0);
    m_pSwitchButtons[1]->setVisible(mode != 0 && mode != 1);
    if (mode != 0 && mode != 1)
        m_pSwitchButtons[1]->setText(this == g_pDrawView2 ? QStringLiteral(u"平面图") : QStringLiteral(u"断面图"));
    // The row is laid out again because showing or hiding a button moves what stands to its right.
    LayoutButtons();
}

int CDrawView::ButtonSlotWidth(int textHeight, int rowHeight, int clientWidth)
{
    // With text height 16 and row height 24 the wish is 24 + 4 * 19 = 100. A view 1120 wide allows
    // 1120 / 14 = 80, so 80 is taken; one 210 wide allows 15, and the floor of 20 wins. The row
    // can then be wider than the view.
    return std::max(20, std::min(rowHeight + 4 * (textHeight + 3), clientWidth / 14));
}

void CDrawView::LayoutButtons()
{
    // A resize can come before OnInitialUpdate has made the controls.
    if (!m_pToolButtons[0])
        return;
    const int t = g_nTextHeight;
    const int r = g_nRowHeight;
    // The font is made anew each time, so a changed text height takes effect at the next layout.
    m_fontButtons.DeleteObject();
    m_fontButtons.CreateFont(t, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, "宋体");
    const QFont font = m_fontButtons.ToQFont();
    const int b = ButtonSlotWidth(t, r, width());
    int left = 2;
    // Puts a control into the next slot and moves on, so the order of the calls is the order in
    // the row. With a slot of 80 the controls start at 2, 82, 162 and are 78 wide.
    const auto place = [&](QWidget* control) {
        control->setFont(font);
        control->setGeometry(left, 2, b - 2, r - 2);
        left += b;
    };
    for (QPushButton* button : m_pToolButtons)
        place(button);
    // isHidden asks whether the button itself was hidden. isVisible would also be false for all of
    // them while the view is not yet on screen.
    for (QPushButton* button : m_pSwitchButtons)
        if (!button->isHidden())
            place(button);
    UpdateModifyButton();
    if (!m_arrModifyCommands.IsEmpty())
        place(m_pModifyButton);
    // The find box's list drops below its row; the closed box keeps to the row.
    m_cbFind->setFont(font);
    m_cbFind->setGeometry(left, 3, 12 * t, r - 3);
    // With text height 16 and row height 24 this is (480 + 5 - 24) / 24 = 19 entries. The inner
    // max prevents a division by zero, the outer one keeps at least one entry.
    m_cbFind->setMaxVisibleItems(std::max(1, (30 * t + 5 - r) / std::max(1, r)));
    // 12 * t is even, so setting the lowest bit adds one pixel of space before the find button.
    left += (12 * t) | 1;
    place(m_pFindButton);
}

// Gives the kind of the modify command that is the current tool, or -1 for any other tool and for
// none. OnLButtonUp relies on this range test and then reads the same entry through
// ID_DRAW_MODIFY_FIRST, so both offsets have to agree.
int CDrawView::GetToolCommandKind() const
{
    const int index = m_nTool - 2024;
    if (index < 0 || index >= m_arrModifyCommands.GetSize())
        return -1;
    return m_arrModifyCommands[index].m_nCommandKind;
}

