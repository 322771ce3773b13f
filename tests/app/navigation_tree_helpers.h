#pragma once
// Reading the navigation trees in tests: nodes found by the texts on their path, the texts and
// codes of a folder's children, a node's two images, and every node of a tree in order, also as
// the started program's walk through a mode's tree.

#include "app/left_view.h"
#include "app/process_objects.h"
#include "app/tree.h"
#include "platform/codepage.h"
#include "platform/cstring.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

// The node reached from the root through these texts; null when there is none.
inline HTREEITEM FindNode(const CTree& tree, const std::vector<const char*>& path)
{
    HTREEITEM parent = nullptr;
    for (const char* text : path) {
        HTREEITEM child = parent ? tree.GetChildItem(parent) : tree.GetRootItem();
        while (child && tree.GetItemText(child) != text)
            child = tree.GetNextSiblingItem(child);
        if (!child)
            return nullptr;
        parent = child;
    }
    return parent;
}

// What a getter reads from each child of a node, or of each root item for null.
template <class Getter>
auto ChildValues(const CTree& tree, HTREEITEM parent, Getter get)
{
    std::vector<decltype(get(parent))> values;
    for (HTREEITEM child = parent ? tree.GetChildItem(parent) : tree.GetRootItem(); child;
         child = tree.GetNextSiblingItem(child))
        values.push_back(get(child));
    return values;
}

inline std::vector<CString> ChildTexts(const CTree& tree, HTREEITEM parent)
{
    return ChildValues(tree, parent, [&](HTREEITEM node) { return tree.GetItemText(node); });
}

inline std::vector<DWORD_PTR> ChildCodes(const CTree& tree, HTREEITEM parent)
{
    return ChildValues(tree, parent, [&](HTREEITEM node) { return tree.GetItemData(node); });
}

inline std::pair<int, int> NodeImages(const CTree& tree, HTREEITEM node)
{
    int image = -1;
    int selected = -1;
    tree.GetItemImage(node, image, selected);
    return {image, selected};
}

// A node by the indexes of the children on its way down from the roots, and its caption.
struct CWalkedNode {
    std::vector<int> path;
    std::string caption;
};

inline std::vector<CWalkedNode> NodesOf(const CTree& tree)
{
    std::vector<CWalkedNode> nodes;
    std::vector<int> path;
    const std::function<void(HTREEITEM)> visit = [&](HTREEITEM parent) {
        int index = 0;
        for (HTREEITEM child = parent ? tree.GetChildItem(parent) : tree.GetRootItem(); child;
             child = tree.GetNextSiblingItem(child), ++index) {
            path.push_back(index);
            nodes.push_back({path, GbkToUtf8(tree.GetItemText(child).str())});
            visit(child);
            path.pop_back();
        }
    };
    visit(nullptr);
    return nodes;
}

inline HTREEITEM NodeAt(const CTree& tree, const std::vector<int>& path)
{
    HTREEITEM node = nullptr;
    for (int index : path) {
        node = node ? tree.GetChildItem(node) : tree.GetRootItem();
        for (int i = 0; node && i < index; ++i)
            node = tree.GetNextSiblingItem(node);
    }
    return node;
}

// Every node of a mode's tree in the started program, in order, handed to visit with the mode
// shown (the node before may have shown another); the walk fails and ends where the tree no
// longer holds the node it listed there.
inline void VisitEveryNode(int mode,
                           const std::function<void(CTree& tree, HTREEITEM node, const CWalkedNode& walked)>& visit)
{
    g_pLeftView->SelectMode(mode);
    CTree& tree = *g_pLeftView->GetTree(mode);
    for (const CWalkedNode& walked : NodesOf(tree)) {
        if (g_pLeftView->GetMode() != mode)
            g_pLeftView->SelectMode(mode);
        HTREEITEM node = NodeAt(tree, walked.path);
        if (!node || GbkToUtf8(tree.GetItemText(node).str()) != walked.caption) {
            ADD_FAILURE() << "The tree of mode " << mode << " changed under the walk at " << walked.caption;
            return;
        }
        visit(tree, node, walked);
    }
}
