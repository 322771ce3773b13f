#include "tools/ui/aux_set_dlg.h"

CAuxSetDlg::CAuxSetDlg(QWidget* parent) : CDialog(IDD, parent)
{
    SetWindowText("设置（先选择要计算的功能，再进行设置）");
}
