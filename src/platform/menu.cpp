/*
 * Collects entries in the order they are appended and lets the user interaction choose among them;
 * an id of 0 stands for no choice.
 */
#include "platform/menu.h"

#include "platform/user_interaction.h"
#include "platform/window_message.h"

#include <QWidget>

BOOL CMenu::CreatePopupMenu()
{
    m_items.clear();
    return TRUE;
}

BOOL CMenu::AppendMenu(UINT flags, UINT id, LPCTSTR label)
{
    Item item;
    item.separator = (flags & MF_SEPARATOR) != 0;
    // A separator keeps the defaults, whatever id and label were passed.
    if (!item.separator) {
        item.id = id;
        item.label = CString(label);
        item.enabled = (flags & (MF_GRAYED | MF_DISABLED)) == 0;
    }
    m_items.push_back(item);
    return TRUE;
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, QWidget* owner)
{
    const UINT chosen = GetUserInteraction().TrackPopupMenu(*this, owner, CPoint(x, y));
    // The BOOL carries the id itself here, so callers compare it with ids, not with TRUE.
    if (flags & TPM_RETURNCMD)
        return static_cast<BOOL>(chosen);
    if (chosen == 0)
        return FALSE;
    SendMessage(owner, WM_COMMAND, chosen, 0);
    return TRUE;
}
