#pragma once
// "结构物限差" (template 526): the tolerances of a structure inspection, in millimetres, as one
// ";"-separated text whose numbers depend on the kind of record: P plan offset, L and U the
// elevation deviation below and above design, C the levelling closure coefficient (C·√n), M the
// elevation difference between points of one structure.

#include "platform/cfont.h"
#include "platform/cstring.h"
#include "platform/cstringarray.h"
#include "platform/dialog.h"

class QCheckBox;
class QComboBox;

class CJgwXchDlg : public CDialog {
public:
    enum {
        IDD = 526,
        IDC_PLAN = 1394,
        IDC_ELEV_LOW = 1395,
        IDC_ELEV_HIGH = 1398,
        IDC_LEVEL_COEF = 1399,
        IDC_MUTUAL_ON = 1310,
        IDC_MUTUAL = 1409,
        IDC_PRESET = 1418,
    };
    // Kinds of record, which decide the numbers written: every item (P;L;U;C[;M]), stake-out
    // (P;L;U), plan position (P), levelling (L;U;C[;M]).
    enum { KindAll = 0, KindStakeout = 1, KindPlanPosition = 2, KindLevelling = 3 };

    explicit CJgwXchDlg(QWidget* parent = nullptr);

    void SetTolerance(int kind, const CString& tolerance)
    {
        m_nKind = kind;
        m_strTolerance = tolerance;
    }

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnSelchangePreset();
    void OnMutualCheck();
    void EnableControls();

    double m_dPlan = 10;
    double m_dElevLow = -10;
    double m_dElevHigh = 10;
    double m_dLevelCoef = 6;
    BOOL m_bMutualOn = FALSE;
    double m_dMutual = 2;
    CStringArray m_presets;     // "name:P;L;U;C[;M]", after an empty entry
    int m_nKind = KindStakeout;
    CString m_strTolerance;     // handed in, and the result after OK

    QComboBox* m_cbPlan;
    QComboBox* m_cbElevLow;
    QComboBox* m_cbElevHigh;
    QComboBox* m_cbLevelCoef;
    QCheckBox* m_checkMutual;
    QComboBox* m_cbMutual;
    QComboBox* m_cbPreset;

private:
    // The numbers of a text in the order P;L;U;C;M (from L on in the levelling layout); a fifth
    // (fourth) number turns M on, and its absence turns it off where offFromMissingM. A text with a
    // number that does not read whole changes nothing: its refusal, else empty.
    CString ReadNumbers(const CString& text, bool levellingLayout, bool offFromMissingM);

    // Whether the short layouts of stake-out and plan position would lose numbers: the text
    // handed in held more of them, or a preset set all of them.
    bool m_bWriteAll = false;
    CFont m_font;
};
