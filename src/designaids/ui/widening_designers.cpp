#include "designaids/ui/widening_designers.h"

CAutoJkChg::CAutoJkChg(QWidget* parent) : CDialog(IDD, parent)
{
    SetWindowText("自动加宽超高设计");
}

CRailJkChgDlg::CRailJkChgDlg(QWidget* parent) : CDialog(IDD, parent)
{
    SetWindowText("铁轨加宽超高设计");
}
