#pragma once
// The tunnel dialogs that edit one cell of the data-input grid: a design section's shape of one
// lining stage and the portal slope.

#include "app/cell_text_dlg.h"

class CSdShjDmDlg : public CCellTextDlg {};

class CYpSetDlg : public CCellTextDlg {};
