/*
 * Labels points of a CAD drawing with data of the current line, such as station, offset and design
 * level. OnStart has CheckSettings read the controls and the grid into members and test them, then
 * connects to CAD and collects points, either picked singly or read from selected entities. Both
 * ways end in LabelPoint, which projects the point onto the line, composes the text lines, gets
 * their geometry from LayOutPlanLabel and draws it. The running point name in m_strNextNumber is
 * carried from point to point and from run to run.
 */
#include "graphics/cad/ui/cad_bzh_dlg.h"

#include "alignment/pmzd_view.h"
#include "alignment/query_stakeout_records.h"
#include "alignment/side_point_records.h"
#include "app/main_frame.h"
#include "app/process_objects.h"
#include "designaids/ui/rail_chg_set_dlg.h"
#include "geometry/angle_text.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "geometry/serial_names.h"
#include "graphics/cad/plan_label_layout.h"
#include "graphics/cad/ui/label_dialog_controls.h"
#include "graphics/cad_link.h"
#include "model/model_host.h"
#include "platform/codepage.h"
#include "platform/data_exchange.h"
#include "platform/safe_array_builder.h"
#include "platform/window_styles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kPlanHelpPage = 191;
const char* const kNamePrompt = "请输入该点名或编号(不输前缀): ";
// SplitLabelRows recognises the station line by this same text at its start, so a different prefix
// lets the station be placed like any other middle line.
const char* const kStationPrefix = "桩号:";

// The name is also the key by which CheckSettings and LabelPoint recognise an item, so a change
// here must be made in their comparisons too.
struct CContentItem {
    const char* name;
    bool labelled;
    const char* prefix;
};

// The order of these rows is the order of the grid rows and so of the lines in a label.
const CContentItem kContentItems[] = {
    {"点名", true, ""},         {"坐标X", true, "X="},       {"坐标Y", true, "Y="},
    {"实测高程", false, "H="},  {"桩号", true, kStationPrefix}, {"偏距", true, "偏距:"},
    {"设计高程", true, "设计高:"}, {"板块名称", false, "板块:"}, {"横坡", false, "横坡:"},
    {"纵坡", false, "纵坡:"},
};

const char* const kPrefixChoices[] = {"点名:", "桩基", "点名:桩基", "X=", "Y=", "H=", "实测高:",
                                      "桩号:", "偏距:", "设计高:", "模板:", "横坡:", "纵坡:"};

// Takes the setting as a member pointer, so one function serves every kind of quantity; without an
// open view it falls back to 3 decimals.
int Decimals(int CTableView::*setting)
{
    return g_pPmZdView ? g_pPmZdView->*setting : 3;
}

// A number at the project's decimals, trailing zeros removed.
CString Number(double value, int CTableView::*setting)
{
    return FormatDouble(value, -Decimals(setting));
}

} // namespace

CCadBzhDlg::CCadBzhDlg(QWidget* parent) : CDialog(IDD, parent)
{
    SetWindowText("CAD平面图标注");
    for (const CContentItem& item : kContentItems)
        m_arrContent.Add(CBzhContent{item.name, item.prefix, item.labelled});

    m_grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA,
                  CRect(0, 0, 330, 200), this, IDC_GRID);
    m_grid.m_bFixedRows = TRUE;
    m_edHeightDiff = new QLineEdit(this);
    m_edHeightDiff->setObjectName(QString::number(IDC_HEIGHT_DIFF));
    // This combo and the next two start empty; OnInitDialog fills them, as some of the choices
    // depend on the open line.
    m_cbCrossfall = MakeIdCombo(this, IDC_CROSSFALL, false, {});
    m_cbMedian = MakeIdCombo(this, IDC_MEDIAN, false, {});
    m_cbRotation = MakeIdCombo(this, IDC_ROTATION, true, {});
    m_stCrossfall = MakeIdControl<QLabel>(this, IDC_CROSSFALL_LABEL, "横坡：");
    m_stMedian = MakeIdControl<QLabel>(this, IDC_MEDIAN_LABEL, "中分带：");
    m_stRotation = MakeIdControl<QLabel>(this, IDC_ROTATION_LABEL, "超高旋转:");
    m_btnRailSettings = MakeIdControl<QPushButton>(this, IDC_RAIL_SETTINGS, "超高设置");
    m_cbTextHeight = MakeIdCombo(this, IDC_TEXT_HEIGHT, true, {"0.1", "0.2", "0.3", "0.5", "0.75", "1", "2", "3"});
    // The item order of this combo and of the layout and position combos carries meaning: their
    // indexes are stored and used directly as the ORIENT_ and LABEL_ values, so a new item may not
    // be put in between.
    m_cbOrientation = MakeIdCombo(this, IDC_ORIENTATION, false, {"水平", "朝小里程", "朝大里程"});
    m_cbLineLayout = MakeIdCombo(this, IDC_LINE_LAYOUT, false, {"每条数据一行", "单行标注", "分上下两行"});
    m_cbPosition = MakeIdCombo(this, IDC_POSITION, false, {"指定引线", "右", "左", "上", "下"});
    m_cbNextNumber = MakeIdCombo(this, IDC_NEXT_NUMBER, true, {"1", "2", "A", "B"});
    m_cbLeaderAngle = MakeIdCombo(this, IDC_LEADER_ANGLE, true, {"0", "45", "90", "135", "180", "225", "270", "315"});
    m_cbLeaderLength = MakeIdCombo(this, IDC_LEADER_LENGTH, true, {"0", "1", "2", "3", "5", "7.5", "10", "20", "30"});
    m_chkFrame = MakeIdControl<QCheckBox>(this, IDC_FRAME, "绘制外框");
    m_chkSeparators = MakeIdControl<QCheckBox>(this, IDC_SEPARATORS, "绘制分隔线");
    m_chkRecord = MakeIdControl<QCheckBox>(this, IDC_RECORD, "标注数据记录到定点放样");
    m_chkDotMark = MakeIdControl<QCheckBox>(this, IDC_DOT_MARK, "绘制圆点标记");
    m_chkAutoIncrement = MakeIdControl<QCheckBox>(this, IDC_AUTO_INCREMENT, "点名自动递增");
    m_chkFixedLeader = MakeIdControl<QCheckBox>(this, IDC_FIXED_LEADER, "固定引线位置 角度：");
    m_rbPoints = MakeIdControl<QRadioButton>(this, IDC_MODE_POINTS, "逐点标注");
    m_rbBatch = MakeIdControl<QRadioButton>(this, IDC_MODE_BATCH, "批量标注");
    m_rbSamples = MakeIdControl<QRadioButton>(this, IDC_MODE_SAMPLES, "按样本批量标注");
    m_stStatus = MakeIdControl<QLabel>(this, IDC_STATUS, "设置标注内容与样式后，开始标注。");
    m_stStatus->setWordWrap(true);
    // The handler is captured by value, since the connection outlives this constructor call.
    const auto button = [this](const char* text, int id, void (CCadBzhDlg::*handler)()) {
        auto* b = MakeIdControl<QPushButton>(this, id, text);
        connect(b, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
        return b;
    };
    m_btnStart = button("开始标注", IDC_START, &CCadBzhDlg::OnStart);
    m_btnStart->setDefault(true);
    m_btnHelp = button("帮助", IDC_HELP, &CCadBzhDlg::OnHelp);
    m_btnExit = MakeIdControl<QPushButton>(this, IDCANCEL, "退出");
    connect(m_btnExit, &QPushButton::clicked, this, [this] { OnCancel(); });
    connect(m_btnRailSettings, &QPushButton::clicked, this, [this] { OnRailSettings(); });
    // These signals come from user actions and not from values set by code, so loading the
    // controls does not update their enabled state; OnInitDialog does that itself.
    for (QComboBox* combo : {m_cbLineLayout, m_cbPosition})
        connect(combo, &QComboBox::activated, this, [this] { OnOptionChanged(); });
    for (QCheckBox* check : {m_chkAutoIncrement, m_chkFixedLeader})
        connect(check, &QCheckBox::clicked, this, [this] { OnOptionChanged(); });

    auto* style = new QGroupBox(QStringLiteral(u"标注样式："), this);
    auto* styleGrid = new QGridLayout(style);
    styleGrid->addWidget(new QLabel(ToQString("字高："), this), 0, 0);
    styleGrid->addWidget(m_cbTextHeight, 0, 1);
    styleGrid->addWidget(new QLabel(ToQString("字体朝向："), this), 0, 2);
    styleGrid->addWidget(m_cbOrientation, 0, 3);
    styleGrid->addWidget(new QLabel(ToQString("标注分行："), this), 1, 0);
    styleGrid->addWidget(m_cbLineLayout, 1, 1);
    styleGrid->addWidget(new QLabel(ToQString("标注位置："), this), 1, 2);
    styleGrid->addWidget(m_cbPosition, 1, 3);
    styleGrid->addWidget(m_chkFixedLeader, 2, 0, 1, 2);
    styleGrid->addWidget(m_cbLeaderAngle, 2, 2);
    auto* length = new QHBoxLayout;
    length->addWidget(new QLabel(ToQString("长度:"), this));
    length->addWidget(m_cbLeaderLength);
    styleGrid->addLayout(length, 2, 3);
    styleGrid->addWidget(m_chkFrame, 3, 0, 1, 2);
    styleGrid->addWidget(m_chkSeparators, 3, 2, 1, 2);
    styleGrid->addWidget(m_chkDotMark, 4, 0, 1, 2);
    styleGrid->addWidget(m_chkAutoIncrement, 4, 2);
    auto* number = new QHBoxLayout;
    number->addWidget(new QLabel(ToQString("首点编号:"), this));
    number->addWidget(m_cbNextNumber);
    styleGrid->addLayout(number, 4, 3);
    auto* rule = new QGroupBox(QStringLiteral(u"高程计算规则："), this);
    auto* ruleGrid = new QGridLayout(rule);
    ruleGrid->addWidget(new QLabel(ToQString("施工高差："), this), 0, 0);
    ruleGrid->addWidget(m_edHeightDiff, 0, 1);
    // The rotation pair takes the crossfall pair's place and its button the median combo's.
    ruleGrid->addWidget(m_stCrossfall, 1, 0);
    ruleGrid->addWidget(m_cbCrossfall, 1, 1);
    // Widgets may share a grid cell here because UpdateControls shows one set and hides the other.
    ruleGrid->addWidget(m_stRotation, 1, 0);
    ruleGrid->addWidget(m_cbRotation, 1, 1);
    ruleGrid->addWidget(m_stMedian, 2, 0);
    ruleGrid->addWidget(m_cbMedian, 2, 1);
    ruleGrid->addWidget(m_btnRailSettings, 2, 1);
    auto* modes = new QHBoxLayout;
    for (QRadioButton* mode : {m_rbPoints, m_rbBatch, m_rbSamples})
        modes->addWidget(mode);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_chkRecord);
    buttons->addStretch(1);
    buttons->addWidget(m_btnHelp);
    buttons->addWidget(m_btnStart);
    buttons->addWidget(m_btnExit);
    auto* right = new QVBoxLayout;
    right->addWidget(style);
    right->addWidget(rule);
    auto* top = new QHBoxLayout;
    top->addWidget(&m_grid, 1);
    top->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(modes);
    layout->addWidget(m_stStatus);
    layout->addLayout(buttons);
}

// Runs in both directions: it fills the controls from the members and, on saving, the members from
// the controls.
void CCadBzhDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, m_edHeightDiff, m_dHeightDiff);
    DDX_Text(pDX, m_cbTextHeight, m_dTextHeight);
    DDX_Text(pDX, m_cbLeaderLength, m_dLeaderLength);
    DDX_CBString(pDX, m_cbCrossfall, m_strCrossfallMode);
    DDX_CBString(pDX, m_cbMedian, m_strMedianMode);
    DDX_CBString(pDX, m_cbNextNumber, m_strNextNumber);
    DDX_CBString(pDX, m_cbLeaderAngle, m_strLeaderAngle);
    DDX_CBString(pDX, m_cbRotation, m_strRotation);
    // The rotation's height is read whole before a label is placed by it.
    if (const CString fault = CLevelRule::RotationFault(m_strRotation); pDX->m_bSaveAndValidate && !fault.IsEmpty()) {
        // Only saving gets here, so a faulty stored text is still shown when the dialog is loaded
        // and can be corrected there.
        AfxMessageBox(fault);
        pDX->Fail();
    }
    DDX_CBIndex(pDX, m_cbOrientation, m_nOrientation);
    DDX_CBIndex(pDX, m_cbPosition, m_nPosition);
    DDX_CBIndex(pDX, m_cbLineLayout, m_nLineLayout);
    DDX_Check(pDX, m_chkFrame, m_bDrawFrame);
    DDX_Check(pDX, m_chkSeparators, m_bDrawSeparators);
    DDX_Check(pDX, m_chkRecord, m_bRecord);
    DDX_Check(pDX, m_chkDotMark, m_bDotMark);
    DDX_Check(pDX, m_chkAutoIncrement, m_bAutoIncrement);
    DDX_Check(pDX, m_chkFixedLeader, m_bFixedLeader);
    // The order of the buttons defines m_nRunMode: 0 picks single points, 1 labels whole
    // selections, and 2 does so after samples have been chosen. CheckSettings, OnStart and
    // LabelSelections test these numbers.
    DDX_Radio(pDX, {m_rbPoints, m_rbBatch, m_rbSamples}, m_nRunMode);
}

BOOL CCadBzhDlg::OnInitDialog()
{
    // The check keeps a second initialisation of the same dialog from adding the items and columns
    // again.
    if (m_cbCrossfall->count() == 0) {
        const CPmZdView* view = g_pPmZdView;
        const auto add = [](QComboBox* combo, const char* item) { combo->addItem(ToQString(item)); };
        add(m_cbCrossfall, "按各板块");
        add(m_cbCrossfall, "按车道");
        // A side is offered only if its carriageway index is zero or more.
        if (view && view->m_BzhHdm.m_nLeftCarriageway >= 0)
            add(m_cbCrossfall, "按左车道");
        if (view && view->m_BzhHdm.m_nRightCarriageway >= 0)
            add(m_cbCrossfall, "按右车道");
        for (const char* item : {"-2", "-3", "-4", "-3;3", "3;-3"})
            add(m_cbCrossfall, item);
        for (const char* item : {"不变", "从中线起算", "从车道起算"})
            add(m_cbMedian, item);
        for (const char* item : {"是", "否", "0.255;是", "0.255;否", "0.515;是", "0.515;否"})
            add(m_cbRotation, item);
        m_grid.InsertColumn(0, "序号", LVCFMT_LEFT, 60, -1);
        m_grid.InsertColumn(1, "项目", LVCFMT_LEFT, 90, -1);
        m_grid.InsertColumn(2, "是否标注", LVCFMT_LEFT, 80, -1);
        m_grid.InsertColumn(3, "文本前缀", LVCFMT_LEFT, 100, -1);
        const int widths[] = {60, 90, 80, 100};
        for (int c = 0; c < 4; ++c)
            m_grid.m_arrColAttrib[c].m_nWidth = widths[c];
        m_grid.m_arrColAttrib[1].m_nType = 13;
        m_grid.m_arrColAttrib[2].m_nType = 21;
        m_grid.m_arrColAttrib[3].m_nType = 9;
        for (const char* choice : kPrefixChoices)
            m_grid.m_arrColAttrib[3].m_arrChoices.Add(choice);
        m_grid.FitColumnWidths();
    }
    // The base class loads the members into the controls, so the lists must be filled before this
    // call for a stored choice to be found in them. UpdateControls has to follow it, because it
    // reads what the controls then show.
    CDialog::OnInitDialog();
    UpdateControls();
    // The window is shown right after its initialisation.
    OnShowWindow(TRUE);
    return TRUE;
}

void CCadBzhDlg::OnShowWindow(BOOL show)
{
    if (!show)
        return;
    UpdateControls();
    // The rows are filled from m_arrContent, and edits made in the grid get back into that array
    // only through CheckSettings. The callback leaves column 0, the serial number, alone.
    m_grid.SetRows(m_arrContent.GetSize(), [this](int row, CStringArray& texts) {
        const CBzhContent& item = m_arrContent[row];
        texts[1] = item.m_strName;
        texts[2] = item.m_bLabelled ? "是" : "否";
        texts[3] = item.m_strPrefix;
    });
}

// Reads the controls rather than the members, so it is right between two data exchanges, while the
// user is still changing things.
void CCadBzhDlg::UpdateControls()
{
    const bool track = g_pPmZdView && g_pPmZdView->IsTrackLine();
    for (QWidget* control : std::initializer_list<QWidget*>{m_stRotation, m_cbRotation, m_btnRailSettings})
        control->setVisible(track);
    for (QWidget* control : std::initializer_list<QWidget*>{m_stCrossfall, m_cbCrossfall, m_stMedian, m_cbMedian})
        control->setVisible(!track);
    m_cbNextNumber->setEnabled(m_chkAutoIncrement->isChecked());
    // Frame and separators are drawn only by the layout that gives each item its own line; the
    // other two ignore these options.
    const bool oneLineEach = m_cbLineLayout->currentIndex() == LABEL_ONE_LINE_EACH;
    m_chkFrame->setEnabled(oneLineEach);
    m_chkSeparators->setEnabled(oneLineEach);
    const bool atLeader = m_cbPosition->currentIndex() == LABEL_AT_LEADER;
    m_chkFixedLeader->setEnabled(atLeader);
    // Angle and length need both conditions: labels at a leader, and a leader whose position is
    // fixed rather than picked in the drawing.
    m_cbLeaderAngle->setEnabled(atLeader && m_chkFixedLeader->isChecked());
    m_cbLeaderLength->setEnabled(atLeader && m_chkFixedLeader->isChecked());
}

void CCadBzhDlg::OnOptionChanged()
{
    UpdateControls();
}

void CCadBzhDlg::OnRailSettings()
{
    // Takes this one text straight from the combo, so unfinished input in other fields does not
    // keep the settings dialog from opening. After a cancel the typed text simply stays.
    m_strRotation = FromQString(m_cbRotation->currentText());
    CRailChgSetDlg dialog;
    dialog.m_strText = m_strRotation;
    if (dialog.DoModal() != IDOK)
        return;
    m_strRotation = dialog.m_strText;
    m_cbRotation->setCurrentText(ToQString(m_strRotation));
}

void CCadBzhDlg::OnHelp()
{
    if (g_pMainFrame)
        g_pMainFrame->ShowHelpTopic(kPlanHelpPage, "CAD_BZH_PM", this);
}

// Prepares a run: it brings the members up to date and returns FALSE, after a message for its own
// checks, when the labels could not be made. OnStart calls it before it connects to CAD.
BOOL CCadBzhDlg::CheckSettings()
{
    // AddSampleRule only appends, so without this the samples of an earlier run would go on
    // selecting entities.
    m_arrSampleRules.RemoveAll();
    if (!UpdateData(TRUE))
        return FALSE;
    // The whole line's own check tells its findings; the labels go on regardless.
    if (g_pPmZdView)
        g_pPmZdView->CheckAllData();
    // These three are derived from the grid below and must be reset first, or an item that is no
    // longer labelled would keep its effect in PickPoints and LabelPoint.
    m_bNameLabelled = 0;
    m_bMeasuredLabelled = 0;
    m_strNamePrefix.Empty();
    m_arrContent.SetSize(m_grid.GetRowCount());
    for (int i = 0; i < m_grid.GetRowCount(); ++i) {
        CBzhContent& item = m_arrContent[i];
        item.m_strName = m_grid.GetCellText(i, 1);
        // Exactly "是" counts as yes; an empty cell or other text leaves the item out.
        item.m_bLabelled = m_grid.GetCellText(i, 2) == "是";
        item.m_strPrefix = m_grid.GetCellText(i, 3);
    }
    // Station and offset need plan elements, while design level and grade need the profile. The
    // data is demanded only for items that are labelled, so plain coordinates can be labelled
    // without any line.
    const bool hasPlan = g_pPmZdView && g_pPmZdView->m_arrPmElement.GetSize() > 0;
    const bool hasProfile = g_pPmZdView && g_pPmZdView->m_arrBpd.GetSize() > 0;
    int labelled = 0;
    for (int i = 0; i < m_arrContent.GetSize(); ++i) {
        const CBzhContent& item = m_arrContent[i];
        if (!item.m_bLabelled)
            continue;
        ++labelled;
        if (item.m_strName == "点名") {
            m_bNameLabelled = 1;
            m_strNamePrefix = item.m_strPrefix;
        } else if (item.m_strName == "实测高程") {
            m_bMeasuredLabelled = 1;
        } else if ((item.m_strName == "桩号" || item.m_strName == "偏距") && !hasPlan) {
            AfxMessageBox("您选择了标注桩号、偏距，此时应先输入平面设计数据！\n如需标注设计高程，还需输入纵断面及加宽超高数据。");
            return FALSE;
        } else if ((item.m_strName == "设计高程" || item.m_strName == "纵坡") && !hasProfile) {
            AfxMessageBox("您选择了标注设计高程或纵坡，此时应先输入纵断面及加宽超高数据。");
            return FALSE;
        }
    }
    if (labelled == 0) {
        AfxMessageBox("您没有选择任何标注内容。");
        return FALSE;
    }
    // Written as a negation so that it turns away zero, negative heights and NaN alike.
    if (!(m_dTextHeight > 0.0)) {
        AfxMessageBox("字体高度不可为0。");
        return FALSE;
    }
    // LabelSelections asks nothing for a single point and passes the point itself as the text
    // position. The names must therefore come from the running number, and the end of the leader
    // from the fixed angle and length.
    if (m_nRunMode == 1 || m_nRunMode == 2) {
        if (!m_bAutoIncrement) {
            AfxMessageBox("批量标注必须使用点名自动递增。");
            return FALSE;
        }
        if (!m_bFixedLeader) {
            AfxMessageBox("批量标注必须固定引线位置，不能在图中指定引线标注位置。");
            return FALSE;
        }
    }
    return TRUE;
}

void CCadBzhDlg::ShowStatus(const CString& text)
{
    m_stStatus->setText(ToQString(text));
    // Paints at once, since the labelling loops do not return to the event loop, where an ordinary
    // update would have to wait.
    m_stStatus->repaint();
}

void CCadBzhDlg::OnStart()
{
    if (!CheckSettings())
        return;
    CCadLink link;
    CString error;
    // Success is judged by the error text: empty means connected.
    link.Connect(error);
    if (!error.IsEmpty()) {
        AfxMessageBox("需要打开与当前线路相对应的CAD图再标注,当前CAD无法连接:\n" + error);
        return;
    }
    RunCadCommand(link, [&] {
        link.ActivateApp();
        // Picking points has no failing outcome, as Esc is its normal end. LabelSelections returns
        // FALSE when no samples were chosen, and then the completion message is left out.
        if (m_nRunMode == 0)
            PickPoints(link);
        else if (!LabelSelections(link))
            return;
        ShowStatus("标注完成。请设置标注内容与样式后继续标注。");
        link.MinimizeApp();
        // Shows the point name that LabelPoint has advanced, so the next start continues the
        // numbering instead of reading the old value back from the control.
        UpdateData(FALSE);
    });
}

void CCadBzhDlg::PickPoints(CCadLink& link)
{
    ShowStatus("请在CAD中拾取要标注的点，或在CAD中按“ESC”退出。");
    for (int count = 0;; ++count) {
        CString status;
        status.Format("当前已标注%d个点, 退出请在CAD中按ESC。", count);
        ShowStatus(status);
        double x = 0, y = 0, z = 0;
        if (!link.GetPoint(x, y, z, "请拾取要标注的点："))
            return;
        // The text position starts at the point itself and stays there unless a free leader end is
        // picked.
        double tx = x, ty = y, tz = z;
        if (m_nPosition == LABEL_AT_LEADER && !m_bFixedLeader) {
            const double picked[3] = {x, y, z};
            COleVariant base;
            MakeSafeArrayR8(picked, 1, 3, &base);
            if (!link.GetPoint(tx, ty, tz, "请点取文字的标注位置：", base)) {
                // Esc at this second pick does not drop the point: it is labelled with a leader of
                // no length.
                tx = x;
                ty = y;
            }
        }
        if (m_bNameLabelled && !m_bAutoIncrement) {
            // Esc at the name prompt ends the run as a failed pick does.
            const CString name = link.GetString(kNamePrompt);
            if (name.IsEmpty())
                return;
            // LabelPoint takes the name from m_strNextNumber, whether it was typed or counted.
            m_strNextNumber = name;
        }
        // CAD gives x east and y north, but LabelPoint expects the line's coordinates with x
        // north, so both pairs are passed swapped.
        LabelPoint(link, y, x, z, ty, tx);
    }
}

// Returns FALSE only when choosing the samples fails. Afterwards the loop takes one selection
// after another, and a selection that fails or is cancelled is the normal end of the run.
BOOL CCadBzhDlg::LabelSelections(CCadLink& link)
{
    ShowStatus("请在CAD中选择要标注的图形，或在CAD中按“ESC”退出。");
    if (m_nRunMode == 2) {
        CDispatchList samples;
        if (!link.SelectEntities(samples, "请选择要标注的图形样本：", 0)) {
            AfxMessageBox("选择样本失败");
            return FALSE;
        }
        for (int i = 0; i < samples.GetSize(); ++i)
            AddSampleRule(link, samples[i]);
    }
    while (true) {
        CDispatchList entities;
        if (!link.SelectEntities(entities, "请选择要标注的图形：", 0))
            return TRUE;
        CArray<CCadPt> points;
        CCadReadReport report;
        // The rules are passed only in sample mode; otherwise the null pointer means that there
        // are no samples to filter by.
        link.ReadEntityCoordinates(points, entities, 0, 0.0, 0.0, m_nRunMode == 2 ? &m_arrSampleRules : nullptr,
                                   m_stStatus, &report);
        const CString leftOut = report.Text();
        if (!leftOut.IsEmpty())
            AfxMessageBox(leftOut);
        ShowStatus("坐标读取完成，正在标注中。在CAD中按“ESC”退出。");
        // Point and text position are the same here; the fixed leader moves the text away in
        // LabelPoint.
        for (int i = 0; i < points.GetSize(); ++i)
            LabelPoint(link, points[i].y, points[i].x, points[i].z, points[i].y, points[i].x);
    }
}

void CCadBzhDlg::AddSampleRule(CCadLink& link, IDispatch* entity)
{
    CString layer, className;
    BOOL visible = FALSE;
    link.GetEntityInfo(entity, layer, className, visible);
    // Samples that agree in class and layer add nothing new: three polylines picked on one layer
    // leave a single rule.
    for (int i = 0; i < m_arrSampleRules.GetSize(); ++i)
        if (m_arrSampleRules[i].m_strClassName == className && m_arrSampleRules[i].m_strLayer == layer)
            return;
    CCadRule rule;
    rule.m_strClassName = className;
    rule.m_strLayer = layer;
    m_arrSampleRules.Add(rule);
}

// x is north and y is east, as in the line's data, and h is the measured height. The steps depend
// on their order: the point is recorded, then located on the line, then put into words, and only
// then drawn, because the size of the label depends on its texts.
void CCadBzhDlg::LabelPoint(CCadLink& link, double x, double y, double h, double textX, double textY)
{
    CPmZdView* view = g_pPmZdView;
    const bool track = view && view->IsTrackLine();
    // Recording comes before the lines are composed, since composing them advances m_strNextNumber
    // and the row would then carry the name of the next point.
    if (m_bRecord && view) {
        CPmZdView::CDdFy row;
        row.m_strName = m_strNamePrefix + m_strNextNumber;
        row.m_strX = Number(x, &CTableView::m_nCoordDecimals);
        row.m_strY = Number(y, &CTableView::m_nCoordDecimals);
        if (m_bMeasuredLabelled)
            row.m_strH = Number(h, &CTableView::m_nElevationDecimals);
        row.m_strHeightDiff = Number(m_dHeightDiff, &CTableView::m_nHeightDiffDecimals);
        // A track row stores the rotation text and any other row the crossfall and median modes,
        // matching the rule used for the level below.
        if (track) {
            row.m_strRotation = m_strRotation;
        } else {
            row.m_strCrossfallMode = m_strCrossfallMode;
            row.m_strMedianMode = m_strMedianMode;
        }
        view->m_arrDdFy.Add(row);
        model_host::SetModified();
    }

    CZh station;
    CSidePoint description;
    // NaN marks the level as not found, so the test further down can tell a level of 0 from a
    // missing one.
    description.z = std::nan("");
    bool located = false;
    if (view) {
        view->ProjectPoint(x, y, &station, -1e10, 0);
        view->EvaluateStation(&station, 1, 0);
        located = station.HasStation();
        CLevelRule rule;
        if (track) {
            // The track rule takes its crossfall from the first right plate, so a station without
            // one is skipped and its level stays NaN.
            if (station.rightPlates.GetSize() > 0) {
                rule.SetForTrack(m_dHeightDiff, station.rightPlates[0].crossfall, m_strRotation);
                // The offset is reduced by the shift held in the rule, so the rule must be set
                // before this call.
                view->DescribePlateAt(station, station.offset - rule.m_dShift, &description, &rule);
            }
        } else {
            rule.SetForHighway(m_dHeightDiff, m_strCrossfallMode, m_strMedianMode);
            view->DescribePlateAt(station, station.offset, &description, &rule);
        }
    }
    // A level of 1e9 or more in size is treated as missing, like NaN.
    const bool levelled = !std::isnan(description.z) && std::fabs(description.z) < 1e9;

    CStringArray lines;
    for (int i = 0; i < m_arrContent.GetSize(); ++i) {
        const CBzhContent& item = m_arrContent[i];
        if (!item.m_bLabelled)
            continue;
        // Stays empty when the item cannot be worked out. The line is still added with its prefix
        // alone, so a point off the line shows "桩号:" and the label keeps its number of lines.
        CString value;
        const CString& name = item.m_strName;
        if (name == "点名") {
            value = m_strNextNumber;
            // Moves on only when the name is among the labelled items. Without automatic numbering
            // the next prompt in PickPoints overwrites the result.
            m_strNextNumber = NextSerialName(m_strNextNumber, 1);
        } else if (name == "坐标X") {
            value = Number(x, &CTableView::m_nCoordDecimals);
        } else if (name == "坐标Y") {
            value = Number(y, &CTableView::m_nCoordDecimals);
        } else if (name == "实测高程") {
            value = Number(h, &CTableView::m_nCoordDecimals);
        } else if (name == "桩号" && located) {
            value = view->FormatStation(station.station, 1, Decimals(&CTableView::m_nStationDecimals));
        } else if (name == "偏距" && located) {
            value = Number(description.offset, &CTableView::m_nDistanceDecimals);
        } else if (name == "设计高程" && levelled) {
            value = Number(description.z, &CTableView::m_nElevationDecimals);
        } else if (name == "板块名称" && located) {
            value = description.plateText;
        } else if (name == "横坡" && levelled) {
            // The slopes are held as fractions: 0.025 becomes "2.5%" if the decimals allow it.
            value = Number(description.crossfall * 100.0, &CTableView::m_nDistanceDecimals) + "%";
        } else if (name == "纵坡" && levelled) {
            value = Number(station.grade * 100.0, &CTableView::m_nDistanceDecimals) + "%";
        }
        lines.Add(item.m_strPrefix + value);
    }

    // The azimuth is used only if the plan part of the station has been evaluated; otherwise the
    // text is turned as for a line heading north.
    const double alpha = (station.doneFlags & CZh::DonePlan) ? station.azimuth : 0.0;
    double theta = 0.0;
    // An azimuth runs clockwise from north and theta counter-clockwise from east. For a line
    // heading north, alpha is 0: towards the end gives theta 0, with the top of the text pointing
    // north along the line, and towards the start gives half a turn, with the top pointing back.
    if (m_nOrientation == ORIENT_TO_START)
        theta = kPi - alpha;
    else if (m_nOrientation == ORIENT_TO_END)
        theta = -alpha;
    NormalizeAngle(&theta);

    // Drawing coordinates: x east, y north.
    const double px = y, py = x;
    double tx = textY, ty = textX;
    const double th = m_dTextHeight;
    if (m_nPosition == LABEL_AT_LEADER && m_bFixedLeader) {
        // A length of zero or less asks for the default, which grows with the label: four lines at
        // height 2 in the one-line-each layout give (4 + 4) * 2 = 16.
        const double length = m_dLeaderLength > 0.0 ? m_dLeaderLength
                                                    : DefaultLeaderLength(m_nLineLayout, lines.GetSize(), th);
        // The leader angle is added to theta, so it is measured from the text direction and turns
        // with the line.
        PolarPoint(px, py, ParseAngleText(m_strLeaderAngle) + theta, length, &tx, &ty);
    }
    if (m_bDotMark) {
        link.AddPoint("", px, py, 0.0);
        // The radius follows the text height: a height of 2 gives 0.4.
        link.AddCircle("", px, py, th / 5.0);
    }
    // In the other positions T is the point itself, so there is no leader to draw and the layout
    // alone keeps the text clear of the point.
    if (m_nPosition == LABEL_AT_LEADER)
        link.AddLine("", px, py, tx, ty);
    const bool backward = m_nPosition == LABEL_AT_LEADER && IsLeaderBackward(px, py, tx, ty, theta);
    CPlanLabelStyle style;
    style.height = th;
    style.layout = m_nLineLayout;
    style.position = m_nPosition;
    // These may still be set while their boxes are disabled, which does no harm as only the
    // one-line-each layout reads them.
    style.frame = m_bDrawFrame != 0;
    style.separators = m_bDrawSeparators != 0;
    const CPlanLabel label = LayOutPlanLabel(lines, tx, ty, theta, backward, style);
    for (const CPlanLabelLine& line : label.lines)
        link.AddLine("", line.x1, line.y1, line.x2, line.y2);
    // The texts must be drawn at the height given to the layout, since the widths of frame,
    // underline and divider were worked out from it.
    for (const CPlanLabelText& text : label.texts)
        link.AddText("", text.x, text.y, text.text, th, text.rotation);
}
