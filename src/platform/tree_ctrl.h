#pragma once
// The class library's tree control over a QTreeWidget. Items are addressed by handles; each
// carries a text, an image and a selected image of the control's image list, and a data word.
// The selected item is the caret: selecting one (by the user or by SelectItem) makes it current
// and notifies the subclass, as TVN_SELCHANGED does. Opening or closing a folder notifies the
// subclass only when the user did it (mouse or keyboard): the program's own expansions are
// silent, as TVM_EXPAND sends no notification.

#include "platform/colorref.h"
#include "platform/cstring.h"
#include "platform/cstringarray.h"
#include "platform/types.h"

#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <cstdint>
#include <map>
#include <utility>

class CImageList;

using HTREEITEM = QTreeWidgetItem*;
using DWORD_PTR = std::uintptr_t;

// Where InsertItem puts an item among its siblings: first, last, or after a sibling handle.
extern const HTREEITEM TVI_ROOT;
extern const HTREEITEM TVI_FIRST;
extern const HTREEITEM TVI_LAST;

inline constexpr UINT TVE_COLLAPSE = 0x0001;
inline constexpr UINT TVE_EXPAND = 0x0002;
inline constexpr UINT TVE_TOGGLE = 0x0003;
inline constexpr UINT TVIS_SELECTED = 0x0002;
inline constexpr UINT TVIS_EXPANDED = 0x0020;
inline constexpr DWORD TVS_HASBUTTONS = 0x0001;
inline constexpr DWORD TVS_HASLINES = 0x0002;
inline constexpr DWORD TVS_LINESATROOT = 0x0004;
inline constexpr COLORREF CLR_DEFAULT_BK = 0xFFFFFFFF;   // the control's own background

class CTreeCtrl;

// Gives every row the control's item height.
class CTreeItemDelegate : public QStyledItemDelegate {
public:
    explicit CTreeItemDelegate(CTreeCtrl* tree);
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // A label cut at the control's right edge is shown whole in a tip.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

protected:
    CTreeCtrl* m_pTree;
};

class CTreeCtrl : public QTreeWidget {
public:
    explicit CTreeCtrl(QWidget* parent = nullptr);

    // Inserts an item under parent (TVI_ROOT for a root item) with data word 0.
    HTREEITEM InsertItem(LPCTSTR text, int image, int selectedImage, HTREEITEM parent = TVI_ROOT,
                         HTREEITEM insertAfter = TVI_LAST);
    // Items after the last child of parent, one for each text, in one insertion, as a long list
    // is not laid out again item by item; their handles in order.
    CArray<HTREEITEM> InsertItems(const CStringArray& texts, int image, int selectedImage,
                                  HTREEITEM parent = TVI_ROOT);
    // Removes an item with its children.
    BOOL DeleteItem(HTREEITEM item);
    BOOL DeleteAllItems();

    CString GetItemText(HTREEITEM item) const;
    BOOL SetItemText(HTREEITEM item, LPCTSTR text);
    BOOL SetItemData(HTREEITEM item, DWORD_PTR data);
    DWORD_PTR GetItemData(HTREEITEM item) const;
    BOOL SetItemImage(HTREEITEM item, int image, int selectedImage);
    BOOL GetItemImage(HTREEITEM item, int& image, int& selectedImage) const;
    // TVIS_SELECTED and TVIS_EXPANDED, as far as the mask asks.
    UINT GetItemState(HTREEITEM item, UINT mask) const;
    BOOL ItemHasChildren(HTREEITEM item) const;

    HTREEITEM GetRootItem() const;
    HTREEITEM GetChildItem(HTREEITEM item) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
    HTREEITEM GetParentItem(HTREEITEM item) const;
    UINT GetCount() const;

    HTREEITEM GetSelectedItem() const;
    // Makes the item the caret, opening its folders so that it can be seen; null selects none.
    BOOL SelectItem(HTREEITEM item);
    BOOL Expand(HTREEITEM item, UINT code);
    BOOL EnsureVisible(HTREEITEM item);

    void SetImageList(const CImageList* images);
    const CImageList* GetImageList() const { return m_pImages; }
    COLORREF GetBkColor() const { return m_crBackground; }
    // Returns the previous colour; CLR_DEFAULT_BK gives the control its own colour back.
    COLORREF SetBkColor(COLORREF colour);
    // The rows' height in pixels: the one set, or else the natural height of a row.
    int GetItemHeight() const;
    // Returns the previous height; 0 or less gives the rows their natural height.
    int SetItemHeight(int height);
    bool HasItemHeight() const { return m_nItemHeight > 0; }
    DWORD GetStyle() const { return m_dwStyle; }
    // Of the tree styles: TVS_HASBUTTONS, TVS_HASLINES and TVS_LINESATROOT.
    BOOL ModifyStyle(DWORD remove, DWORD add);

    // The column, as wide as its widest row, keeps its width for the scope's lifetime and is
    // measured again when it ends: filling a tree then measures its rows once, not at each
    // selection and expansion the filling makes.
    class CFillScope {
    public:
        explicit CFillScope(CTreeCtrl& tree);
        ~CFillScope();
        CFillScope(const CFillScope&) = delete;
        CFillScope& operator=(const CFillScope&) = delete;

    private:
        CTreeCtrl& m_tree;
    };

protected:
    // The caret moved, by the user or by the program.
    virtual void OnSelChanged() {}
    // The user opened (TVE_EXPAND) or closed (TVE_COLLAPSE) a folder.
    virtual void OnItemExpanding(HTREEITEM /*item*/, UINT /*action*/) {}

    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;

private:
    // Counts the steps of one kind under way, for the scope's lifetime: while a program step
    // runs the expansions it causes are the program's, while user input runs they are the user's.
    class CStepScope {
    public:
        explicit CStepScope(int& count) : m_count(count) { ++m_count; }
        ~CStepScope() { --m_count; }
        CStepScope(const CStepScope&) = delete;
        CStepScope& operator=(const CStepScope&) = delete;

    private:
        int& m_count;
    };

    QIcon IconOf(int image, int selectedImage);
    // Tells the subclass when the selected item is another than the one it was last told of.
    void OnSelectionMayHaveChanged();
    void OnExpansionChanged(HTREEITEM item, UINT action);

    const CImageList* m_pImages = nullptr;
    std::map<std::pair<int, int>, QIcon> m_icons;
    COLORREF m_crBackground = CLR_DEFAULT_BK;
    int m_nItemHeight = 0;
    DWORD m_dwStyle = TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT;
    int m_nProgramSteps = 0;
    int m_nUserInputs = 0;
    HTREEITEM m_hLastSelected = nullptr;   // compared only, never followed
};
