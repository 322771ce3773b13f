#pragma once
// "碎部测量设置": the detail survey's observation mode, circle numbering, back sight, station and
// label choice. A station needs a name.

#include "platform/dialog.h"
#include "tools/aux_model.h"

class CSbClSetDlg : public CDialog {
public:
    enum { IDD = 278 };

    explicit CSbClSetDlg(QWidget* parent = nullptr);

    void OnOK() override;

    CAuxModel::CSettings m_settings;
};
