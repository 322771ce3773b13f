#pragma once
// "挡墙渐变生成": builds an intermediate retaining wall between a start and an end wall of the
// same type from the wall library, placed between them by wall height, by station or as a
// fraction. After OK the opener takes the name from m_strNewName and the wall from m_wallNew.

#include "crosssection/hdm.h"
#include "platform/dialog.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

class CDqGenDlg : public CDialog {
public:
    enum {
        IDD = 627,
        IDC_START_WALL = 1494,
        IDC_END_WALL = 1495,
        IDC_START_VALUE = 1496,
        IDC_END_VALUE = 1497,
        IDC_TARGET_VALUE = 1498,
        IDC_NEW_NAME = 1499,
        IDC_BY_HEIGHT = 1580,
        IDC_BY_STATION = 1581,
        IDC_BY_PROGRESS = 1582,
        IDC_START_LABEL = 1583,
        IDC_END_LABEL = 1584,
        IDC_TARGET_LABEL = 1585,
        IDC_HELP = 55,
    };

    explicit CDqGenDlg(QWidget* pParent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // OK builds the new wall.
    void OnOK() override;

    void OnGenerate();
    void OnByHeight();
    void OnByStation();
    void OnByProgress();
    void RefreshWallHeights();
    void OnHelp();

    int m_nStartWall = 0;
    int m_nEndWall = 0;
    int m_nMode = 0;            // 0 by wall height, 1 by station, 2 by progress
    CString m_strStartValue;    // start height or start station
    CString m_strEndValue;
    CString m_strTargetValue;   // height, station or progress of the new wall
    CString m_strNewName;
    QComboBox* m_cbStartValue;
    QComboBox* m_cbEndValue;
    QComboBox* m_cbTargetValue;
    CHdm::CDqMb m_wallNew;
    QLabel* m_stStartLabel;
    QLabel* m_stEndLabel;
    QLabel* m_stTargetLabel;
    QComboBox* m_cbStartWall;
    QComboBox* m_cbEndWall;

    QComboBox* m_cbNewName;
    QRadioButton* m_radioMode[3];
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;
    QPushButton* m_btnHelp;

private:
    // Where the new wall lies between the two, from the mode's fields; FALSE after telling the
    // user why there is none.
    BOOL GetTransitionFactor(double& t);
};
