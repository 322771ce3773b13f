#pragma once
// The pages of what title blocks show: the project's parties, date and sign-off names, and the
// paper, frame and titles of the drawing sheets.

#include "app/qx_set_page.h"

#include <ctime>

class QComboBox;

class CQxSetProjectDlg : public CQxSetPage {
public:
    enum { IDD = 355, IDC_PROJECT = 1164, IDC_OWNER = 1165, IDC_DESIGNER = 1166,
           IDC_CONTRACTOR = 1170, IDC_DATE = 1172, IDC_DESIGN_NAME = 1167, IDC_APPROVAL_NAME = 1169,
           IDC_CHECK_NAME = 1168, IDC_DESIGN_LABEL = 1314, IDC_CHECK_LABEL = 1315,
           IDC_APPROVAL_LABEL = 1316, IDC_SUPERVISOR = 1171, IDC_SUPERVISION_LABEL = 1491,
           IDC_SUPERVISION_NAME = 1173 };

    CQxSetProjectDlg();
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    // The date of a day in the four forms the date list offers.
    static CStringArray DateChoices(std::time_t day);

    CString m_strProject;
    CString m_strOwner;
    CString m_strDesigner;
    CString m_strContractor;
    CString m_strDate;
    CString m_strDesignName;
    CString m_strApprovalName;
    CString m_strCheckName;
    CString m_strDesignLabel;
    CString m_strCheckLabel;
    CString m_strApprovalLabel;
    CString m_strSupervisor;
    QComboBox* m_cbDate;
    CString m_strSupervisionLabel;
    CString m_strSupervisionName;
};

class CQxSetPageDlg : public CQxSetPage {
public:
    enum { IDD = 320, IDC_PAPER = 1106, IDC_WIDTH = 1314, IDC_HEIGHT = 1317, IDC_MARGIN = 1318,
           IDC_FRAME = 1109, IDC_PLAN_TITLE = 1110, IDC_PLAN_NUMBER = 1111,
           IDC_PROFILE_TITLE = 1112, IDC_PROFILE_NUMBER = 1113, IDC_SECTION_TITLE = 1114,
           IDC_SECTION_NUMBER = 1115, IDC_TUNNEL_TITLE = 1116, IDC_TUNNEL_NUMBER = 1117,
           IDC_PRINT_NAMES = 1171, IDC_TUNNEL_FRAME = 1118 };
    enum { PAPER_CUSTOM = 6 };

    CQxSetPageDlg();
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSelChangePaper();

    int m_nPaper = 3;              // A0, A1, A2, A3, A4横向, A4纵向, 自定义
    double m_dWidth = 420;         // mm
    double m_dHeight = 297;        // mm
    double m_dMargin = 10;         // mm
    QComboBox* m_cbPaper;
    int m_nFrameStyle = 0;
    CString m_strPlanTitle;
    CString m_strPlanNumber;
    CString m_strProfileTitle;
    CString m_strProfileNumber;
    CString m_strSectionTitle;
    CString m_strSectionNumber;
    CString m_strTunnelTitle;
    CString m_strTunnelNumber;
    int m_bPrintNames = 0;
    int m_nTunnelFrame = 0;
};
