#include "app/tree.h"

#include "app/data_view_font.h"
#include "platform/gdi_objects.h"

#include <QPainter>

namespace {

// The colour of the current mode's tab, light lavender.
const COLORREF kTreeBackground = 0xFFF0F0;
const COLORREF kSelectedLeafText = 0x0000FF;

// The font a node is drawn in: folders bold, the selected leaf bold italic, every other leaf the
// tree font as it is.
QFont NodeFont(bool folder, bool selected)
{
    LOGFONT logFont;
    if (!g_Font.GetLogFont(&logFont))
        logFont.lfFaceName = "宋体";
    logFont.lfHeight = g_nTextHeight;
    if (folder || selected)
        logFont.lfWeight = 600;
    if (!folder && selected)
        logFont.lfItalic = 1;
    CFont font;
    font.CreateFontIndirect(logFont);
    return font.ToQFont();
}

// Folders in bold black, the selected leaf in bold italic red, every other leaf in the tree font
// as it is; the text always on the tree's background, so no highlight bar shows.
class CNodeTextDelegate : public CTreeItemDelegate {
public:
    using CTreeItemDelegate::CTreeItemDelegate;

    // As wide as the node is drawn at its widest, a leaf as when it is selected.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem item = option;
        item.font = NodeFont(index.model()->hasChildren(index), true);
        item.fontMetrics = QFontMetrics(item.font);
        return CTreeItemDelegate::sizeHint(item, index);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const bool selected = (option.state & QStyle::State_Selected) != 0;
        const bool folder = index.model()->hasChildren(index);
        item.font = NodeFont(folder, selected);
        item.fontMetrics = QFontMetrics(item.font);

        // The selected image stays, the highlight goes.
        if (selected)
            item.icon = QIcon(item.icon.pixmap(item.decorationSize, QIcon::Selected));
        item.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        const QColor background = ToQColor(m_pTree->GetBkColor());
        item.backgroundBrush = background;
        item.textElideMode = Qt::ElideNone;
        item.palette.setColor(QPalette::Text, selected && !folder ? ToQColor(kSelectedLeafText) : QColor(Qt::black));
        item.palette.setColor(QPalette::Base, background);
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : nullptr;
        if (style)
            style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
    }
};

} // namespace

CTree::CTree(QWidget* parent) : CTreeCtrl(parent)
{
    setItemDelegate(new CNodeTextDelegate(this));
    SetBkColor(kTreeBackground);
    // The branch area of a selected row shows no highlight either.
    QPalette colours = palette();
    colours.setColor(QPalette::Highlight, ToQColor(kTreeBackground));
    setPalette(colours);
}

HTREEITEM CTree::FindNodeByCode(DWORD_PTR code, HTREEITEM parent) const
{
    for (HTREEITEM node = parent ? GetChildItem(parent) : GetRootItem(); node; node = GetNextSiblingItem(node)) {
        if (GetItemData(node) == code)
            return node;
        if (HTREEITEM found = FindNodeByCode(code, node))
            return found;
    }
    return nullptr;
}

void CTree::ReportSelection()
{
    HTREEITEM selected = GetSelectedItem();
    if (!selected)
        return;
    SendMessage(parentWidget(), WM_TREEITEM, static_cast<WPARAM>(m_nIndex),
                static_cast<LPARAM>(GetItemData(selected)));
}

void CTree::OnSelChanged()
{
    ReportSelection();
}

void CTree::mouseDoubleClickEvent(QMouseEvent* event)
{
    ReportSelection();
    CTreeCtrl::mouseDoubleClickEvent(event);
}

void CTree::OnItemExpanding(HTREEITEM item, UINT action)
{
    const int image = action == TVE_EXPAND ? OpenFolderImage : ClosedFolderImage;
    SetItemImage(item, image, image);
}
