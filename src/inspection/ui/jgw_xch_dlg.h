#pragma once
// "结构物限差": the tolerances of a structure inspection, in millimetres, as one
// ";"-separated text whose numbers depend on the kind of record.

#include "platform/cstring.h"
#include "platform/dialog.h"

class CJgwXchDlg : public CDialog {
public:
    enum { IDD = 526 };
    // Kinds of record: stake-out, plan position, levelling.
    enum { KindStakeout = 1, KindPlanPosition = 2, KindLevelling = 3 };

    explicit CJgwXchDlg(QWidget* parent = nullptr) : CDialog(IDD, parent) {}

    void SetTolerance(int kind, const CString& tolerance)
    {
        m_nKind = kind;
        m_strTolerance = tolerance;
    }

    int m_nKind = KindStakeout;
    CString m_strTolerance;     // also the result after OK
};
