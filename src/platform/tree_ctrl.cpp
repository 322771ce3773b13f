/*
 * Offers a handle-based tree on top of QTreeWidget, where a handle is simply the item's pointer.
 * Items keep their label, icon, image numbers and data word themselves and answer Qt through
 * data(). Qt's signals pass two filters before they reach the subclass: a selection must differ
 * from the last one noted, and an expansion must happen during user input with no program step
 * under way. Scope objects raise the two counters behind the second filter, so a new method that
 * opens or closes folders needs a program step scope as well.
 */
#include "platform/tree_ctrl.h"

#include "platform/codepage.h"
#include "platform/image_list.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QToolTip>

namespace {

// Every item of the control: its text, picture, data word and two images beside the Qt item,
// so that building a tree allocates little and setting a node's code touches no view.
class CTreeItem : public QTreeWidgetItem {
public:
    // Qt keeps the types below UserType for itself. This value is how ItemOf recognises these
    // items before it casts.
    enum { Type = QTreeWidgetItem::UserType + 1 };

    CTreeItem(const QString& text, const QIcon& icon, int image, int selectedImage)
        : QTreeWidgetItem(Type), m_text(text), m_icon(icon), m_nImage(image),
          m_nSelectedImage(selectedImage)
    {
    }

    QVariant data(int column, int role) const override
    {
        if (column == 0 && (role == Qt::DisplayRole || role == Qt::EditRole))
            return m_text;
        if (column == 0 && role == Qt::DecorationRole)
            return m_icon;
        return QTreeWidgetItem::data(column, role);
    }

    void SetIcon(const QIcon& icon)
    {
        m_icon = icon;
        // The view learns of the new member only through this signal; without it the old icon
        // could stay on screen.
        emitDataChanged();
    }

    void SetText(const QString& text)
    {
        m_text = text;
        emitDataChanged();
    }

    QString m_text;
    QIcon m_icon;
    DWORD_PTR m_data = 0;
    int m_nImage;
    int m_nSelectedImage;
};

// Gives null for a null handle and for an item of another type, which callers turn into FALSE or
// 0. The handle is dereferenced, so TVI_FIRST and TVI_LAST must not be passed.
CTreeItem* ItemOf(HTREEITEM item)
{
    return item && item->type() == CTreeItem::Type ? static_cast<CTreeItem*>(item) : nullptr;
}

} // namespace

// Handles that only mark a place; no item lives at these addresses.
const HTREEITEM TVI_ROOT = nullptr;
// The negative numbers wrap to the top of the address range. These handles may be compared but
// never followed.
const HTREEITEM TVI_FIRST = reinterpret_cast<HTREEITEM>(static_cast<std::uintptr_t>(-0xFFFF));
const HTREEITEM TVI_LAST = reinterpret_cast<HTREEITEM>(static_cast<std::uintptr_t>(-0xFFFE));

CTreeItemDelegate::CTreeItemDelegate(CTreeCtrl* tree) : QStyledItemDelegate(tree), m_pTree(tree)
{
}

QSize CTreeItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // Only the height is replaced. The width stays the content's own, which the column needs to
    // fit its widest row.
    if (m_pTree->HasItemHeight())
        size.setHeight(m_pTree->GetItemHeight());
    return size;
}

bool CTreeItemDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                  const QStyleOptionViewItem& option, const QModelIndex& index)
{
    // The row's left edge is in viewport coordinates, so indentation and scrolling are already
    // counted: a row starting at 40 with a natural width of 180 ends at 220 and gets a tip in a
    // viewport 200 wide.
    if (event && view && event->type() == QEvent::ToolTip && index.isValid()
        && option.rect.left() + QStyledItemDelegate::sizeHint(option, index).width()
               > view->viewport()->width()) {
        QToolTip::showText(event->globalPos(), index.data(Qt::DisplayRole).toString(), view);
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

CTreeCtrl::CTreeCtrl(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    // The column is as wide as its widest row, so that a name longer than the control is reached
    // by the horizontal scroll bar rather than cut at the edge.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Qt then measures one row and uses its height for the whole tree, so rows must not differ in
    // height.
    setUniformRowHeights(true);
    // setItemDelegate takes no ownership; the delegate is deleted as a child of the tree.
    setItemDelegate(new CTreeItemDelegate(this));
    // The current item and the selection are separate states in Qt with separate signals.
    // GetSelectedItem depends on both, so both signals lead to the same check.
    QObject::connect(this, &QTreeWidget::currentItemChanged, this,
                     [this](QTreeWidgetItem*, QTreeWidgetItem*) { OnSelectionMayHaveChanged(); });
    QObject::connect(this, &QTreeWidget::itemSelectionChanged, this,
                     [this] { OnSelectionMayHaveChanged(); });
    QObject::connect(this, &QTreeWidget::itemExpanded, this,
                     [this](QTreeWidgetItem* item) { OnExpansionChanged(item, TVE_EXPAND); });
    QObject::connect(this, &QTreeWidget::itemCollapsed, this,
                     [this](QTreeWidgetItem* item) { OnExpansionChanged(item, TVE_COLLAPSE); });
}

void CTreeCtrl::OnSelectionMayHaveChanged()
{
    HTREEITEM selected = GetSelectedItem();
    if (selected == m_hLastSelected)
        return;
    // Noted before the call, so that a selection change made inside OnSelChanged is compared with
    // this item and not with the previous one.
    m_hLastSelected = selected;
    OnSelChanged();
}

void CTreeCtrl::OnExpansionChanged(HTREEITEM item, UINT action)
{
    // A key press that opens a folder runs with counts 1 and 0 and is reported. If the subclass
    // calls Expand during that same key press, the counts are 1 and 1 and that expansion stays
    // silent.
    if (m_nUserInputs > 0 && m_nProgramSteps == 0)
        OnItemExpanding(item, action);
}

// Builds one icon for each pair of image numbers and shares it among the items using that pair.
// Without an image list the icon is empty, but the items keep their numbers for SetImageList to
// use later.
QIcon CTreeCtrl::IconOf(int image, int selectedImage)
{
    if (!m_pImages)
        return QIcon();
    const auto key = std::make_pair(image, selectedImage);
    const auto found = m_icons.find(key);
    if (found != m_icons.end())
        return found->second;
    QIcon icon;
    icon.addPixmap(m_pImages->GetImage(image), QIcon::Normal);
    // Qt picks the Selected pixmap for a selected row by itself, so no code swaps images when the
    // selection moves.
    icon.addPixmap(m_pImages->GetImage(selectedImage), QIcon::Selected);
    m_icons.emplace(key, icon);
    return icon;
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR text, int image, int selectedImage, HTREEITEM parent,
                                HTREEITEM insertAfter)
{
    CStepScope step(m_nProgramSteps);
    auto* item = new CTreeItem(ToQString(CString(text)), IconOf(image, selectedImage), image,
                               selectedImage);

    // A null parent is TVI_ROOT; Qt keeps top-level items under its invisible root.
    QTreeWidgetItem* owner = parent ? parent : invisibleRootItem();
    int position = owner->childCount();
    if (insertAfter == TVI_FIRST) {
        position = 0;
    } else if (insertAfter != TVI_LAST && insertAfter) {
        // With children A, B and C, inserting after B finds index 1 and gives position 2. A handle
        // that is no child of this parent gives -1, and the item goes last.
        const int sibling = owner->indexOfChild(insertAfter);
        if (sibling >= 0)
            position = sibling + 1;
    }
    owner->insertChild(position, item);
    return item;
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM item)
{
    if (!item)
        return FALSE;
    CStepScope step(m_nProgramSteps);
    // The destructor takes the item out of the tree and deletes its children, so handles to the
    // whole branch are dead afterwards.
    delete item;
    // A later item may take the deleted one's address.
    m_hLastSelected = GetSelectedItem();
    return TRUE;
}

BOOL CTreeCtrl::DeleteAllItems()
{
    CStepScope step(m_nProgramSteps);
    clear();
    m_hLastSelected = nullptr;
    return TRUE;
}

CString CTreeCtrl::GetItemText(HTREEITEM item) const
{
    // text() goes through the virtual data(), so this works for both kinds of item.
    return item ? FromQString(item->text(0)) : CString();
}

BOOL CTreeCtrl::SetItemText(HTREEITEM item, LPCTSTR text)
{
    if (!item)
        return FALSE;
    const QString shown = ToQString(CString(text));
    // Qt's setText would store the label in the base class, where data() never looks for column 0,
    // so these items need their own setter.
    if (CTreeItem* own = ItemOf(item))
        own->SetText(shown);
    else
        item->setText(0, shown);
    // The column takes the width of the new text at the next layout.
    scheduleDelayedItemsLayout();
    return TRUE;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data)
{
    CTreeItem* node = ItemOf(item);
    if (!node)
        return FALSE;
    node->m_data = data;
    return TRUE;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const
{
    const CTreeItem* node = ItemOf(item);
    // A result of 0 may mean a stored 0 or a handle that holds no data word.
    return node ? node->m_data : 0;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM item, int image, int selectedImage)
{
    CTreeItem* node = ItemOf(item);
    if (!node)
        return FALSE;
    // The checks mark their table's node after every edit, nearly always as it was: the view
    // repaints only for a change.
    if (node->m_nImage == image && node->m_nSelectedImage == selectedImage)
        return TRUE;
    node->m_nImage = image;
    node->m_nSelectedImage = selectedImage;
    node->SetIcon(IconOf(image, selectedImage));
    return TRUE;
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const
{
    const CTreeItem* node = ItemOf(item);
    // On FALSE the two output arguments are left as they were.
    if (!node)
        return FALSE;
    image = node->m_nImage;
    selectedImage = node->m_nSelectedImage;
    return TRUE;
}

UINT CTreeCtrl::GetItemState(HTREEITEM item, UINT mask) const
{
    if (!item)
        return 0;
    UINT state = 0;
    if (item->isSelected())
        state |= TVIS_SELECTED;
    if (item->isExpanded())
        state |= TVIS_EXPANDED;
    return state & mask;
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM item) const
{
    return item && item->childCount() > 0;
}

HTREEITEM CTreeCtrl::GetRootItem() const
{
    return topLevelItemCount() > 0 ? topLevelItem(0) : nullptr;
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const
{
    return item && item->childCount() > 0 ? item->child(0) : nullptr;
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const
{
    if (!item)
        return nullptr;
    // parent() is null for a top-level item, whose siblings are found under the invisible root.
    const QTreeWidgetItem* owner = item->parent() ? item->parent() : invisibleRootItem();
    const int next = owner->indexOfChild(item) + 1;
    return next < owner->childCount() ? owner->child(next) : nullptr;
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const
{
    // The null given for a top-level item equals TVI_ROOT, so the result can serve as a parent for
    // InsertItem.
    return item ? item->parent() : nullptr;
}

UINT CTreeCtrl::GetCount() const
{
    UINT count = 0;
    // Walks the whole tree on each call, closed folders included. The cast is there because the
    // iterator takes a non-const tree; nothing is changed.
    for (QTreeWidgetItemIterator it(const_cast<CTreeCtrl*>(this)); *it; ++it)
        ++count;
    return count;
}

HTREEITEM CTreeCtrl::GetSelectedItem() const
{
    // Qt may make an item current without selecting it (when the tree takes the focus): that is
    // no selection.
    QTreeWidgetItem* current = currentItem();
    return current && current->isSelected() ? current : nullptr;
}

BOOL CTreeCtrl::SelectItem(HTREEITEM item)
{
    CStepScope step(m_nProgramSteps);
    if (!item) {
        setCurrentItem(nullptr);
        return TRUE;
    }
    // Starts at the parent, so the item's own open or closed state is kept. The step scope keeps
    // these expansions from being reported.
    for (QTreeWidgetItem* folder = item->parent(); folder; folder = folder->parent())
        folder->setExpanded(true);
    // This also selects the item, and the connected signals lead to OnSelChanged: the step scope
    // silences expansions, not selections.
    setCurrentItem(item);
    return TRUE;
}

BOOL CTreeCtrl::Expand(HTREEITEM item, UINT code)
{
    if (!item)
        return FALSE;
    CStepScope step(m_nProgramSteps);
    switch (code) {
    case TVE_EXPAND:
        item->setExpanded(true);
        break;
    case TVE_COLLAPSE:
        item->setExpanded(false);
        break;
    case TVE_TOGGLE:
        item->setExpanded(!item->isExpanded());
        break;
    default:
        return FALSE;
    }
    // TRUE means the code was known, not that anything changed: expanding an open item gives TRUE
    // too.
    return TRUE;
}

BOOL CTreeCtrl::EnsureVisible(HTREEITEM item)
{
    if (!item)
        return FALSE;
    // scrollToItem opens closed folders above the item, and those expansions must count as the
    // program's.
    CStepScope step(m_nProgramSteps);
    scrollToItem(item);
    return TRUE;
}

void CTreeCtrl::SetImageList(const CImageList* images)
{
    m_pImages = images;
    // The cache is keyed by image numbers alone, so it must be emptied before the loop below, or
    // IconOf would hand back the old list's pictures. The list itself is not owned and has to stay
    // alive while it is set.
    m_icons.clear();
    if (images)
        setIconSize(QSize(images->GetImageWidth(), images->GetImageHeight()));
    for (QTreeWidgetItemIterator it(this); *it; ++it)
        if (CTreeItem* node = ItemOf(*it))
            node->SetIcon(IconOf(node->m_nImage, node->m_nSelectedImage));
}

COLORREF CTreeCtrl::SetBkColor(COLORREF colour)
{
    const COLORREF previous = m_crBackground;
    m_crBackground = colour;
    QPalette colours = palette();
    // Tested before the colour is split, because 0xFFFFFFFF would otherwise come out as white. An
    // empty palette lets the control inherit its colours again.
    if (colour == CLR_DEFAULT_BK) {
        colours = QPalette();
    } else {
        const QColor background(GetRValue(colour), GetGValue(colour), GetBValue(colour));
        colours.setColor(QPalette::Base, background);
        colours.setColor(QPalette::Window, background);
    }
    setPalette(colours);
    return previous;
}

int CTreeCtrl::GetItemHeight() const
{
    if (HasItemHeight())
        return m_nItemHeight;
    // What the delegate gives a row of text and icon, as a caller adding to it expects.
    QStyleOptionViewItem option;
    option.initFrom(this);
    option.features = QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
    option.text = QStringLiteral("Hg");
    option.decorationSize = iconSize().isValid() ? iconSize() : QSize(0, 0);
    option.font = font();
    option.fontMetrics = fontMetrics();
    option.widget = this;
    // Asks the style directly for a sample row, the same for an empty tree as for a full one. The
    // delegate calls this method only when a height is set, so the two do not call each other in a
    // circle.
    return style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).height();
}

int CTreeCtrl::SetItemHeight(int height)
{
    const int previous = m_nItemHeight;
    m_nItemHeight = height;
    // Laying out again makes Qt measure the rows anew; an unchanged height skips that work.
    if (height != previous)
        doItemsLayout();
    // This is the stored setting, so it is 0 when the rows had their natural height, unlike the
    // pixels GetItemHeight reports.
    return previous;
}

BOOL CTreeCtrl::ModifyStyle(DWORD remove, DWORD add)
{
    // Removal comes first, so a flag named in both arguments ends up set: 0x7 with 0x4 removed and
    // added stays 0x7.
    m_dwStyle = (m_dwStyle & ~remove) | add;
    setRootIsDecorated((m_dwStyle & TVS_LINESATROOT) != 0);
    viewport()->update();
    return TRUE;
}

void CTreeCtrl::mousePressEvent(QMouseEvent* event)
{
    // A right click does not move the caret, nor does a click below the items.
    if (event->button() == Qt::RightButton || !indexAt(event->position().toPoint()).isValid()) {
        // The base handler is skipped on this path, so the focus is taken here.
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    // Qt emits its expansion signals while the base handler runs, so the scope must enclose that
    // call for them to count as the user's.
    CStepScope input(m_nUserInputs);
    QTreeWidget::mousePressEvent(event);
}

void CTreeCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    CStepScope input(m_nUserInputs);
    QTreeWidget::mouseDoubleClickEvent(event);
}

void CTreeCtrl::keyPressEvent(QKeyEvent* event)
{
    // Keys such as the arrows can open and close folders, so they count as user input too.
    CStepScope input(m_nUserInputs);
    QTreeWidget::keyPressEvent(event);
}

void CTreeCtrl::drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    // The base call draws both the branch lines and the expand marks, so without this flag neither
    // appears.
    if (m_dwStyle & TVS_HASBUTTONS)
        QTreeWidget::drawBranches(painter, rect, index);
}
