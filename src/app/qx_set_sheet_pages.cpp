#include "app/qx_set_sheet_pages.h"

#include "platform/codepage.h"
#include "platform/data_exchange.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

CQxSetProjectDlg::CQxSetProjectDlg() : CQxSetPage(IDD)
{
    AddNameCombo(IDC_PROJECT, "工程名称：", {"xx高速公路xx段", "xx铁路xx段", "xx立交xx匝道", "xx地铁xx线"});
    AddNameCombo(IDC_OWNER, "建设单位：", {"xx高速公路建设指挥部", "xx高速公路建设有限公司", "xx铁路建设指挥部", "", "xx地铁建设指挥部"});
    AddNameCombo(IDC_DESIGNER, "设计单位：", {"xx交通勘察设计研究院", "xx铁路勘察设计研究院", "xx公路勘察设计研究院"});
    AddNameCombo(IDC_CONTRACTOR, "施工单位：", {"中交第x公路局", "中铁第x工程局", "xx省路桥建设集团xx公司", "xx路桥建设有限公司", "xx市政建设有限公司"});
    AddNameCombo(IDC_SUPERVISOR, "监理单位：", {"监理有限公司"});
    m_cbDate = AddNameCombo(IDC_DATE, "日期：", {});
    struct SignOff {
        const char* row;
        int labelId;
        std::initializer_list<const char*> labels;
        int nameId;
    };
    const SignOff rows[] = {
        {"设计：", IDC_DESIGN_LABEL, {"设计", "编制", "绘图", "计算", "测量", "记录"}, IDC_DESIGN_NAME},
        {"复核：", IDC_CHECK_LABEL, {"复核", "校对", "监理", "负责", "记录"}, IDC_CHECK_NAME},
        {"审核：", IDC_APPROVAL_LABEL, {"复核", "审定", "监理"}, IDC_APPROVAL_NAME},
        {"监理：", IDC_SUPERVISION_LABEL, {"监理", "审核", "复核", "审定"}, IDC_SUPERVISION_NAME},
    };
    for (const SignOff& row : rows) {
        BeginRow();
        AddText(row.row);
        AddCombo(row.labelId, "替换为", row.labels, true);
        AddEdit(row.nameId, "姓名：");
        EndRow();
    }
}

CStringArray CQxSetProjectDlg::DateChoices(std::time_t day)
{
    std::tm local{};
    localtime_r(&day, &local);
    CStringArray choices;
    for (const char* format : {"%Y.%m.%d", "%Y/%m/%d", "%Y-%m-%d", "%Y年%m月%d日"}) {
        char text[64];
        std::strftime(text, sizeof(text), format, &local);
        choices.Add(text);
    }
    return choices;
}

BOOL CQxSetProjectDlg::OnInitDialog()
{
    CQxSetPage::OnInitDialog();
    CreateTips();
    AddTip(IDC_CONTRACTOR, "设计阶段请勿填写");
    for (const CString& date : DateChoices(std::time(nullptr)))
        m_cbDate->addItem(ToQString(date));
    m_cbDate->setEditText(ToQString(m_strDate));
    return TRUE;
}

void CQxSetProjectDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_CBString(pDX, Item<QComboBox>(IDC_PROJECT), m_strProject);
    DDX_CBString(pDX, Item<QComboBox>(IDC_OWNER), m_strOwner);
    DDX_CBString(pDX, Item<QComboBox>(IDC_DESIGNER), m_strDesigner);
    DDX_CBString(pDX, Item<QComboBox>(IDC_CONTRACTOR), m_strContractor);
    DDX_CBString(pDX, m_cbDate, m_strDate);
    DDX_Text(pDX, Item<QLineEdit>(IDC_DESIGN_NAME), m_strDesignName);
    DDX_Text(pDX, Item<QLineEdit>(IDC_APPROVAL_NAME), m_strApprovalName);
    DDX_Text(pDX, Item<QLineEdit>(IDC_CHECK_NAME), m_strCheckName);
    DDX_CBString(pDX, Item<QComboBox>(IDC_DESIGN_LABEL), m_strDesignLabel);
    DDX_CBString(pDX, Item<QComboBox>(IDC_CHECK_LABEL), m_strCheckLabel);
    DDX_CBString(pDX, Item<QComboBox>(IDC_APPROVAL_LABEL), m_strApprovalLabel);
    DDX_CBString(pDX, Item<QComboBox>(IDC_SUPERVISOR), m_strSupervisor);
    DDX_CBString(pDX, Item<QComboBox>(IDC_SUPERVISION_LABEL), m_strSupervisionLabel);
    DDX_Text(pDX, Item<QLineEdit>(IDC_SUPERVISION_NAME), m_strSupervisionName);
}

CQxSetPageDlg::CQxSetPageDlg() : CQxSetPage(IDD)
{
    BeginGroup("图形分页纸张");
    m_cbPaper = AddCombo(IDC_PAPER, "纸张大小：", {"A0", "A1", "A2", "A3", "A4横向", "A4纵向", "自定义"});
    BeginRow();
    const std::initializer_list<const char*> sizes = {"1189", "841", "594", "420", "297", "210"};
    AddCombo(IDC_WIDTH, "纸宽(mm)", sizes, true);
    AddCombo(IDC_HEIGHT, "纸高(mm)", sizes, true);
    AddCombo(IDC_MARGIN, "边距(mm)", {"10", "15", "20"}, true);
    EndRow();
    EndGroup();
    AddCombo(IDC_FRAME, "图框样式：", {"样式1（左侧签名)", "样式2(下方签名)"});
    struct Sheet {
        int titleId;
        const char* label;
        std::initializer_list<const char*> titles;
    };
    const Sheet sheets[] = {
        {IDC_PLAN_TITLE, "平面图名：", {"路 线 平 面 图", "路线平面图"}},
        {IDC_PROFILE_TITLE, "纵断图名：", {"路 线 纵 断 面 图", "路线纵断面图"}},
        {IDC_SECTION_TITLE, "横断图名：", {"路 线 横 断 面 图", "路线横断面图"}},
        {IDC_TUNNEL_TITLE, "隧道图名：", {"隧 道 断 面 分 析 图", "隧道断面分析图"}},
    };
    for (const Sheet& sheet : sheets) {
        BeginRow();
        AddNameCombo(sheet.titleId, sheet.label, sheet.titles);
        AddEdit(sheet.titleId + 1, "图号:");
        EndRow();
    }
    AddCheck(IDC_PRINT_NAMES, "图纸打印姓名");
    AddCombo(IDC_TUNNEL_FRAME, "隧道图框：", {"与其他图统一图框", "A4表格式图框", "A4表格带监理意见"});
    connect(m_cbPaper, &QComboBox::currentIndexChanged, this, [this] { OnSelChangePaper(); });
}

BOOL CQxSetPageDlg::OnInitDialog()
{
    CQxSetPage::OnInitDialog();
    OnSelChangePaper();
    return TRUE;
}

void CQxSetPageDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_CBIndex(pDX, m_cbPaper, m_nPaper);
    DDX_Text(pDX, Item<QComboBox>(IDC_WIDTH), m_dWidth);
    DDV_MinMaxDouble(pDX, m_dWidth, 200, 10000);
    DDX_Text(pDX, Item<QComboBox>(IDC_HEIGHT), m_dHeight);
    DDV_MinMaxDouble(pDX, m_dHeight, 100, 10000);
    DDX_Text(pDX, Item<QComboBox>(IDC_MARGIN), m_dMargin);
    DDV_MinMaxDouble(pDX, m_dMargin, 4, 100);
    DDX_CBIndex(pDX, Item<QComboBox>(IDC_FRAME), m_nFrameStyle);
    DDX_CBString(pDX, Item<QComboBox>(IDC_PLAN_TITLE), m_strPlanTitle);
    DDX_Text(pDX, Item<QLineEdit>(IDC_PLAN_NUMBER), m_strPlanNumber);
    DDX_CBString(pDX, Item<QComboBox>(IDC_PROFILE_TITLE), m_strProfileTitle);
    DDX_Text(pDX, Item<QLineEdit>(IDC_PROFILE_NUMBER), m_strProfileNumber);
    DDX_CBString(pDX, Item<QComboBox>(IDC_SECTION_TITLE), m_strSectionTitle);
    DDX_Text(pDX, Item<QLineEdit>(IDC_SECTION_NUMBER), m_strSectionNumber);
    DDX_CBString(pDX, Item<QComboBox>(IDC_TUNNEL_TITLE), m_strTunnelTitle);
    DDX_Text(pDX, Item<QLineEdit>(IDC_TUNNEL_NUMBER), m_strTunnelNumber);
    DDX_Check(pDX, Item<QCheckBox>(IDC_PRINT_NAMES), m_bPrintNames);
    DDX_CBIndex(pDX, Item<QComboBox>(IDC_TUNNEL_FRAME), m_nTunnelFrame);
}

void CQxSetPageDlg::OnSelChangePaper()
{
    EnableItems({IDC_WIDTH, IDC_HEIGHT, IDC_MARGIN}, m_cbPaper->currentIndex() > PAPER_CUSTOM - 1);
}
