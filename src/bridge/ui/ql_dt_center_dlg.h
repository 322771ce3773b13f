#pragma once
// "墩台中心位置与轴线方向" (template 399): a pier's centre-and-axes text, six items separated by
// ";" (offset mode, offset, transverse mode and value, longitudinal mode and value), typed into
// six controls or taken from three points picked in CAD, which also give the station and may turn
// the pier's drawn structures into a new structure template.

#include "platform/dialog.h"
#include "platform/tool_tip_ctrl.h"

class QComboBox;
class QLabel;
class QLineEdit;

class CQlDtCenterDlg : public CDialog {
public:
    enum {
        IDD = 399,
        IDC_OFFSET = 1071,
        IDC_HELP = 1206,
        IDC_OFFSET_MODE = 1314,
        IDC_PICTURE = 1333,
        IDC_TRANS_MODE = 1451,
        IDC_LONG_MODE = 1452,
        IDC_TRANS_ANGLE = 1453,
        IDC_LONG_ANGLE = 1454,
        IDC_TRANS_LABEL = 1475,
        IDC_LONG_LABEL = 1476,
        IDC_PICK_FROM_CAD = 1477,
        IDC_OFFSET_LABEL = 1539,
    };
    enum { HELP_PAGE = 219 };

    explicit CQlDtCenterDlg(QWidget* parent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnPickFromCad();
    void OnHelp();
    void OnSelChangeOffsetMode();
    void OnSelChangeTransMode();
    void OnSelChangeLongMode();

    CString m_strCenter;
    int m_bVarSection = 0;
    CString m_strOffsetMode;
    double m_dOffset = 0.0;
    CString m_strOffsetTaken;   // the offset as the text held it
    CString m_strTransMode;
    CString m_strTransAngle;
    CString m_strLongMode;
    CString m_strLongAngle;
    CString m_strStation;
    CString m_strTemplateName;

    CToolTipCtrl m_tip;
    QComboBox* m_cbOffsetMode;
    QLineEdit* m_edOffset;
    QComboBox* m_cbTransMode;
    QComboBox* m_cbTransAngle;
    QComboBox* m_cbLongMode;
    QComboBox* m_cbLongAngle;
    QLabel* m_stOffsetLabel;
    QLabel* m_stTransLabel;
    QLabel* m_stLongLabel;
    QLabel* m_stPicture;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The pick after the link is open; false, with the message shown and CAD minimised, when it
    // stopped.
    bool PickFromCad(class CCadLink& link);
    // CAD put away, then the message; the dialog stays open.
    void StopPick(CCadLink& link, const char* message);
};
