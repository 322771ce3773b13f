#pragma once
// The program's user interaction: the Qt one, with the message dialog of labelled buttons shown as
// the program's own CMessageDlg.

#include "platform/qt_user_interaction.h"

class CVazaInteraction : public CQtUserInteraction {
public:
    int ShowMessageDlg(const CString& caption, const CString& text,
                       const std::array<CString, 4>& labels) override;
};
