#pragma once
// The side stakes of a group, edited for the number of stakes the group has.

#include "app/cell_text_dlg.h"

class CFzBzhDlg : public CCellTextDlg {
public:
    int m_nCount = 0;           // side stakes in the group
};
