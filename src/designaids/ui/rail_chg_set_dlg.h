#pragma once
// "铁路轨道超高方式": how a stake-out point on superelevated rail track is placed and levelled,
// held as the short text of a "超高旋转" cell: "否" no rotation, "是" (or nothing) rotation, or the
// plan offset height difference optionally followed by ";是" or ";否" for the elevation rotation.

#include "app/cell_text_dlg.h"

class QComboBox;
class QPushButton;
class QRadioButton;

class CRailChgSetDlg : public CCellTextDlg {
public:
    enum {
        IDD = 617,
        IDC_HELP = 3,
        IDC_OFFSET = 1494,
        IDC_ELEVATION_ROTATION = 1495,
        IDC_NO_ROTATION = 1558,
        IDC_ROTATION = 1559,
        IDC_OTHER = 1560,
    };
    enum { NoRotation = 0, Rotation = 1, Other = 2 };
    // Items of the elevation rotation list.
    enum { RotationUnset = 0, RotationYes = 1, RotationNo = 2 };

    explicit CRailChgSetDlg(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    int m_nMode = NoRotation;
    double m_dOffset = 0.255;
    CString m_strOffsetTaken;   // the offset as the text held it
    int m_nElevationRotation = RotationUnset;

    QRadioButton* m_rbNoRotation;
    QRadioButton* m_rbRotation;
    QRadioButton* m_rbOther;
    QComboBox* m_cbOffset;
    QComboBox* m_cbElevationRotation;
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;
    QPushButton* m_btnHelp;

private:
    void ReadText();
};
