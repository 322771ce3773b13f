/*
 * Gives each annotation dialog its resource number and its window title.
 */
#include "graphics/cad_label_dialogs.h"

CCadBzhDlg::CCadBzhDlg(QWidget* parent) : CDialog(IDD, parent)
{
    SetWindowText("CAD平面图标注");
}

CCadBzhDmDlg::CCadBzhDmDlg(QWidget* parent) : CDialog(IDD, parent)
{
    SetWindowText("CAD断面图标注");
}
