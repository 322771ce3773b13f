#pragma once
// Asks for the name of a new route. A route is a project file of its own in the project folder,
// so its name must be usable as a file name and must not name a project file there already.

#include "platform/cstring.h"
#include "platform/dialog.h"

class QComboBox;
class QPushButton;

class CAddRiroDlg : public CDialog {
public:
    enum { IDD = 389, IDC_RIRO_NAME = 1314 };

    explicit CAddRiroDlg(QWidget* parent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    CString m_strRiroName;

    QComboBox* m_cbRiroName;
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;

private:
    void Refuse(const CString& message);
};
