/*
 * Splits at the first tab; a text without one comes back unchanged, and keys not ending in
 * "(&...)" stay whole.
 */
#include "app/menu_item_text.h"

MenuItemText SplitMenuItemText(const CString& written)
{
    const int tab = written.Find('\t');
    if (tab < 0)
        return {written, CString()};
    CString keys = written.Mid(tab + 1);
    CString accessKey;
    const int open = keys.Find("(&");
    if (open >= 0 && keys.Right(1) == ")") {
        accessKey = keys.Mid(open);
        keys = keys.Left(open);
    }
    return {written.Left(tab) + accessKey, keys};
}
