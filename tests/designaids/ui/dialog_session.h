#pragma once
// A dialog in its modal session as a test works it: an edit's text, and OK pressed with the
// messages it showed and whether it closed.

#include "scripted_interaction.h"

#include "platform/codepage.h"
#include "platform/dialog.h"

#include <QLineEdit>

#include <vector>

inline CString Text(const QLineEdit* edit)
{
    return FromQString(edit->text());
}

inline std::vector<CString> PressOk(CDialog& dialog, bool& closed)
{
    Responder().ClearEvents();
    dialog.OnOK();
    closed = dialog.IsModalSessionEnded();
    return Responder().Messages();
}
