#include "app/tree.h"

#include "app/data_view_font.h"
#include "platform/gdi_objects.h"

#include <QHash>
#include <QPainter>

#include <tuple>

namespace {

// The colour of the current mode's tab, light lavender.
const COLORREF kTreeBackground = 0xFFF0F0;
const COLORREF kSelectedLeafText = 0x0000FF;

// The fonts nodes are drawn in: folders bold, the selected leaf bold italic, every other leaf the
// tree font as it is. They are made again, under a new generation, only when the tree font
// changes: every node is measured in them whenever a tree is laid out.
struct NodeFonts {
    LOGFONT base;
    QFont fonts[3];   // folder, selected leaf, leaf
    int generation = 0;
};

const NodeFonts& CurrentNodeFonts()
{
    static NodeFonts current;
    LOGFONT logFont;
    if (!g_Font.GetLogFont(&logFont))
        logFont.lfFaceName = "宋体";
    logFont.lfHeight = g_nTextHeight;
    const auto fields = [](const LOGFONT& f) {
        return std::tie(f.lfHeight, f.lfWidth, f.lfWeight, f.lfItalic, f.lfUnderline, f.lfStrikeOut, f.lfCharSet,
                        f.lfFaceName);
    };
    if (current.generation == 0 || fields(logFont) != fields(current.base)) {
        current.base = logFont;
        ++current.generation;
        for (int kind = 0; kind < 3; ++kind) {
            LOGFONT node = logFont;
            if (kind < 2)
                node.lfWeight = 600;
            if (kind == 1)
                node.lfItalic = 1;
            CFont font;
            font.CreateFontIndirect(node);
            current.fonts[kind] = font.ToQFont();
        }
    }
    return current;
}

const QFont& NodeFont(bool folder, bool selected)
{
    return CurrentNodeFonts().fonts[folder ? 0 : (selected ? 1 : 2)];
}

// Folders in bold black, the selected leaf in bold italic red, every other leaf in the tree font
// as it is; the text always on the tree's background, so no highlight bar shows.
class CNodeTextDelegate : public CTreeItemDelegate {
public:
    using CTreeItemDelegate::CTreeItemDelegate;

    // As wide as the node is drawn at its widest, a leaf as when it is selected. Measured once for
    // each text as long as the fonts, images and row height stay: a tree as wide as its widest
    // node asks for the width of every node each time it is laid out.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const Measure measure{CurrentNodeFonts().generation, option.decorationSize,
                              m_pTree->HasItemHeight() ? m_pTree->GetItemHeight() : 0};
        if (!(measure == m_measure) || m_sizes.size() >= kMostSizes) {
            m_sizes.clear();
            m_measure = measure;
        }
        const bool folder = index.model()->hasChildren(index);
        const Node node{index.data(Qt::DisplayRole).toString(), folder, index.data(Qt::DecorationRole).isNull()};
        const auto known = m_sizes.constFind(node);
        if (known != m_sizes.constEnd())
            return *known;
        QStyleOptionViewItem item = option;
        item.font = NodeFont(folder, true);
        item.fontMetrics = QFontMetrics(item.font);
        const QSize size = CTreeItemDelegate::sizeHint(item, index);
        m_sizes.insert(node, size);
        return size;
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

private:
    // What a node's size is measured with: the node fonts, the images' size and the row height.
    struct Measure {
        int fonts = 0;
        QSize decorationSize;
        int itemHeight = 0;
        bool operator==(const Measure& other) const
        {
            return fonts == other.fonts && decorationSize == other.decorationSize && itemHeight == other.itemHeight;
        }
    };
    struct Node {
        QString text;
        bool folder = false;
        bool noImage = false;
        bool operator==(const Node& other) const
        {
            return text == other.text && folder == other.folder && noImage == other.noImage;
        }
        friend size_t qHash(const Node& node, size_t seed = 0)
        {
            return qHashMulti(seed, node.text, node.folder, node.noImage);
        }
    };
    // Names come and go with the projects opened: the sizes are measured again past this many.
    static constexpr qsizetype kMostSizes = 8192;
    mutable Measure m_measure;
    mutable QHash<Node, QSize> m_sizes;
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
