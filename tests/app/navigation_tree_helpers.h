#pragma once
// Reading the navigation trees in tests: nodes found by the texts on their path, the texts and
// codes of a folder's children, and a node's two images.

#include "app/tree.h"
#include "platform/cstring.h"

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
