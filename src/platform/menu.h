#pragma once
// A pop-up menu in the class library's manner. Tracking it asks the installed user interaction
// (platform/user_interaction.h), so that a test chooses the item; the chosen command goes to the
// owner window as WM_COMMAND, or is returned with TPM_RETURNCMD.

#include "platform/cstring.h"
#include "platform/types.h"

#include <vector>

class QWidget;

inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_ENABLED = 0x0000;
inline constexpr UINT MF_GRAYED = 0x0001;
inline constexpr UINT MF_DISABLED = 0x0002;
inline constexpr UINT MF_SEPARATOR = 0x0800;

inline constexpr UINT TPM_LEFTALIGN = 0x0000;
inline constexpr UINT TPM_RIGHTBUTTON = 0x0002;
inline constexpr UINT TPM_RETURNCMD = 0x0100;

class CMenu {
public:
    // One entry; a separator has id 0 and no label.
    struct Item {
        UINT id = 0;
        CString label;
        bool enabled = true;
        bool separator = false;
    };

    BOOL CreatePopupMenu();
    BOOL AppendMenu(UINT flags, UINT id = 0, LPCTSTR label = nullptr);
    int GetMenuItemCount() const { return static_cast<int>(m_items.size()); }
    const std::vector<Item>& Items() const { return m_items; }

    // Shows the menu at (x, y) on the screen. Returns the chosen id with TPM_RETURNCMD; otherwise
    // sends the chosen command to owner and returns TRUE when an item was chosen.
    BOOL TrackPopupMenu(UINT flags, int x, int y, QWidget* owner);

private:
    std::vector<Item> m_items;
};
