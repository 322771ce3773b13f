#pragma once
// The password prompt answered as the user would: the password typed twice, then OK (or the given
// button).

#include "document/save_crypt_dialog.h"
#include "scripted_interaction.h"

#include <QLineEdit>

inline void AnswerPassword(const char* password, int result = IDOK)
{
    Responder().AnswerDialog<CSaveCryptDlg>(result, [password](CSaveCryptDlg& dlg) {
        dlg.m_editPassword->setText(QString::fromLatin1(password));
        dlg.m_editPassword2->setText(QString::fromLatin1(password));
    });
}
