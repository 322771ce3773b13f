#pragma once
// The tree control of the navigation panel, one per working mode. It reports the selected node to
// its parent as WM_TREEITEM (tree index, node code), both when the selection changes and on a
// double click; it paints the item texts itself in the shared font, folders bold and the
// selected leaf bold italic red, without a highlight bar; and it shows a folder closed (image 4)
// or open (image 5) as the user closes or opens it.

#include "platform/tree_ctrl.h"
#include "platform/window_message.h"

// WPARAM the sender's tree index, LPARAM the node code of its selected item.
inline constexpr UINT WM_TREEITEM = WM_USER + 1;

class CTree : public CTreeCtrl {
public:
    enum { ClosedFolderImage = 4, OpenFolderImage = 5 };

    explicit CTree(QWidget* parent = nullptr);

    // The first node with this code under parent (null for the whole tree), searched depth
    // first; null when none has it.
    HTREEITEM FindNodeByCode(DWORD_PTR code, HTREEITEM parent = nullptr) const;

    // The mode whose tree this is; set once by the panel.
    int m_nIndex = 0;

protected:
    void OnSelChanged() override;
    void OnItemExpanding(HTREEITEM item, UINT action) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Sends WM_TREEITEM for the selected item, if there is one.
    void ReportSelection();
};
