#pragma once
// "交点法特殊曲线": the special curve of an intersection point, typed in its radius cell as
// "T;T1;T2" and one "type;length;radius" group per element from the curve's start, edited as the
// two tangent lengths and a grid of elements. The alignment builds the curve from the text.

#include "app/cell_text_dlg.h"
#include "app/control_tips.h"
#include "table/list_ex.h"

class QLineEdit;
class QPushButton;

class CJdfTshQxDlg : public CCellTextDlg {
public:
    enum { IDD = 338, IDC_GRID = 1084, IDC_T1 = 1146, IDC_T2 = 1147, IDC_HELP = 1206 };
    enum { HelpTopic = 186 };

    explicit CJdfTshQxDlg(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // Composes the text from the fields and the element rows; stays open on an incomplete row.
    void OnOK() override;
    void OnBnClickedHelp();

    CControlTips m_tips;
    double m_dT1 = 0.0;
    CListEx m_grid;
    double m_dT2 = 0.0;
    // The tangents as the text held them.
    CString m_strT1Taken;
    CString m_strT2Taken;

    QLineEdit* m_editT1;
    QLineEdit* m_editT2;
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;
    QPushButton* m_btnHelp;

private:
    void SetUpGrid();
    // The refusal of a tangent that does not read whole, or empty.
    CString ReadText();
};
