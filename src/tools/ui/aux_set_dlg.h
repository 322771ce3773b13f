#pragma once
// "设置（先选择要计算的功能，再进行设置）": the settings of the survey calculation tools. Its tool
// group (10-16, -1 for none) says which settings the chosen tool uses.

#include "platform/dialog.h"
#include "tools/aux_model.h"

class CAuxSetDlg : public CDialog {
public:
    enum { IDD = 174 };

    explicit CAuxSetDlg(QWidget* parent = nullptr);

    CAuxModel::CSettings m_settings;
    int m_nToolGroup = -1;
};
