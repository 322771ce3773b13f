#pragma once
// "平面交叉口": the riros crossing the main line at one junction, left and right, edited field by
// field beside a sketch that names every dimension. The text of "交叉口数据" holds per side the
// compute flag and ten values: "flag;β;L;R1;R2;R3;R4;W1;W2;W3;W4", left group first, joined by "|".

#include "app/cell_text_dlg.h"
#include "app/control_tips.h"
#include "platform/cstring.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QWidget;

class CJchkDlg : public CCellTextDlg {
public:
    enum {
        IDD = 383,
        IDC_STRAIGHT_LEFT = 3,
        IDC_STRAIGHT_RIGHT = 4,
        IDC_HELP = 1206,
        IDC_SKETCH = 1271,
        IDC_COMPUTE_LEFT = 1275,
        IDC_LEFT_FIRST = 1276,
        IDC_COMPUTE_RIGHT = 1290,
        IDC_RIGHT_FIRST = 1291,
    };
    enum { ValueCount = 10, HelpTopic = 215 };
    // The values of a side in their order.
    enum { Beta, Length, R1, R2, R3, R4, W1, W2, W3, W4 };
    enum { Left = 0, Right = 1 };

    explicit CJchkDlg(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    // The other side filled as the continuation of this side's riro straight across the main line.
    void OnBnClickedStraightLeft();
    void OnBnClickedStraightRight();
    void OnBnClickedHelp();

    CString m_strValues[2][ValueCount];
    CControlTips m_tips;
    BOOL m_bCompute[2] = {TRUE, TRUE};

    QLineEdit* m_editValues[2][ValueCount];
    QCheckBox* m_chkCompute[2];
    QPushButton* m_btnStraightLeft;
    QPushButton* m_btnStraightRight;
    QPushButton* m_btnHelp;
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;
    QWidget* m_pSketch;

private:
    // The refusal of a side's flag that does not read whole, or empty.
    CString ReadText();
    void MakeStraight(int from);
};
