#include "tools/ui/sb_cl_set_dlg.h"

CSbClSetDlg::CSbClSetDlg(QWidget* parent) : CDialog(IDD, parent)
{
    SetWindowText("碎部测量设置");
}

void CSbClSetDlg::OnOK()
{
    if (m_settings.strStationName.IsEmpty()) {
        MessageBox("测站点名称必须输入");
        return;
    }
    CDialog::OnOK();
}
