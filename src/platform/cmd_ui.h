#pragma once
// What a command's update handler tells the menu item and toolbar button of that command: whether
// it is enabled and whether it is checked. The frame asks before a menu opens and while idle.

#include "platform/types.h"

class CCmdUI {
public:
    explicit CCmdUI(UINT id) : m_nID(id) {}

    void Enable(BOOL on = TRUE) { m_bEnabled = on; }
    void SetCheck(int check = 1) { m_nCheck = check; }

    UINT m_nID;
    BOOL m_bEnabled = TRUE;
    int m_nCheck = 0;
};
