#pragma once
// A menu item's text as the menus are written, "新建\tCtrl+N(&N)", holds the key the item is
// labelled with before its access key. Qt shows everything after a tab in the shortcut column, so
// the item is shown as "新建(&N)" with "Ctrl+N" as its shortcut.

#include "platform/cstring.h"

struct MenuItemText {
    CString text;
    CString keys;
};

MenuItemText SplitMenuItemText(const CString& written);
