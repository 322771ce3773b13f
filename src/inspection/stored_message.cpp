/*
 * Hands a notice text to a blocking message box; nothing is returned.
 */
#include "inspection/stored_message.h"

#include "platform/user_interaction.h"

void ShowStoredMessageBox(const CString& notice)
{
    AfxMessageBox(notice, MB_OK);
}
