/*
 * Collects three-dimensional points from a drawing open in CAD and appends them to a target grid.
 * OnSelectImport takes picked points or a selection, OnImportAll the whole model space; both
 * gather into m_arPoints, and FinishImport fills the grid and closes the dialog if there is at
 * least one point. In sample mode a list of type and layer rules filters the entities. The rule
 * grid is the master copy: ReadRulesFromGrid rebuilds m_arRules from it before an import or before
 * samples are added, and ShowRules writes the list back.
 */
#include "graphics/cad/ui/inport_cad_pt_dlg.h"

#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "geometry/number_text.h"
#include "graphics/cad/ui/label_dialog_controls.h"
#include "graphics/cad_link.h"
#include "platform/codepage.h"
#include "platform/data_exchange.h"
#include "platform/exception.h"
#include "platform/ole_dispatch_driver.h"
#include "platform/user_interaction.h"
#include "platform/wait_cursor.h"
#include "platform/window_styles.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const char* const kNotStarted = "未开始导入。";
const char* const kNothingToImport = "无图形要导入。";

// Describes one editable column of the rule grid: the CListEx column type, its tip and the texts
// offered. The list member only refers to its texts, which remain valid because the table below
// has static storage.
struct CRuleColumn {
    int type;
    const char* tip;
    std::initializer_list<const char*> choices;
};

// The entries belong to grid columns 1 to 3, as column 0 holds the row number. The type texts are
// passed to CadClassOfTypeText later, so a text changed here has to be known there as well.
const CRuleColumn kRuleColumns[] = {
    {10, "请选择要导入的图元类型",
     {"多段线", "二维多段线", "三维多段线", "样条曲线", "块参照", "文字", "点", "直线", "圆心"}},
    {9, "请选择要导入的图元的图层名称，不输则不限", {"", "GCD", "DGX"}},
    {9, "对该条规则的说明", {"", "高程点", "控制点", "等高线"}},
};

// Takes a pointer to the setting, so that one function serves the coordinate and the elevation
// decimals. Without a line view the value is 3.
int ProjectDecimals(int CTableView::*setting)
{
    return g_pPmZdView ? g_pPmZdView->*setting : 3;
}

} // namespace

CInportCadPtDlg::CInportCadPtDlg(QWidget* parent) : CDialog(IDD, parent)
{
    SetWindowText("从CAD提取三维坐标数据");
    m_rbPoints = MakeIdControl<QRadioButton>(this, IDC_MODE_POINTS, "逐点导入(在CAD逐个拾取要导入的点)");
    m_rbBatch = MakeIdControl<QRadioButton>(this, IDC_MODE_BATCH, "批量导入图形(导入所有直线、多段线、圆、圆弧、高程点等)");
    m_rbSamples = MakeIdControl<QRadioButton>(this, IDC_MODE_SAMPLES, "按样本导入(大量图形不便拾取时按样本过滤导入)");
    m_btnRecognise = MakeIdControl<QPushButton>(this, IDC_RECOGNISE, "识别地形");
    m_btnPickSample = MakeIdControl<QPushButton>(this, IDC_PICK_SAMPLE, "拾取样本");
    m_gridRules.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA,
                       CRect(0, 0, 360, 160), this, IDC_RULES);
    m_edOffsetX = new QLineEdit(this);
    m_edOffsetX->setObjectName(QString::number(IDC_OFFSET_X));
    m_edOffsetY = new QLineEdit(this);
    m_edOffsetY->setObjectName(QString::number(IDC_OFFSET_Y));
    m_btnRun = MakeIdControl<QPushButton>(this, IDC_RUN, "选择图形导入");
    m_btnRun->setDefault(true);
    m_btnImportAll = MakeIdControl<QPushButton>(this, IDC_IMPORT_ALL, "全部图形导入");
    m_btnExit = MakeIdControl<QPushButton>(this, IDCANCEL, "退出");
    m_stStatus = MakeIdControl<QLabel>(this, IDC_STATUS, "");
    m_stStatus->setWordWrap(true);

    connect(m_rbPoints, &QRadioButton::clicked, this, [this] { OnModePointByPoint(); });
    connect(m_rbBatch, &QRadioButton::clicked, this, [this] { OnModeBatch(); });
    connect(m_rbSamples, &QRadioButton::clicked, this, [this] { OnModeBySample(); });
    connect(m_btnPickSample, &QPushButton::clicked, this, [this] { OnPickSample(); });
    connect(m_btnRun, &QPushButton::clicked, this, [this] { OnSelectImport(); });
    connect(m_btnImportAll, &QPushButton::clicked, this, [this] { OnImportAll(); });
    connect(m_btnExit, &QPushButton::clicked, this, [this] { OnCancel(); });

    auto* modes = new QVBoxLayout;
    for (QRadioButton* mode : {m_rbPoints, m_rbBatch, m_rbSamples})
        modes->addWidget(mode);
    auto* samples = new QHBoxLayout;
    samples->addWidget(m_btnRecognise);
    samples->addWidget(m_btnPickSample);
    samples->addStretch(1);
    auto* offsets = new QGridLayout;
    offsets->addWidget(new QLabel(ToQString("文字定位偏移 X："), this), 0, 0);
    offsets->addWidget(m_edOffsetX, 0, 1);
    offsets->addWidget(new QLabel(ToQString("Y："), this), 0, 2);
    offsets->addWidget(m_edOffsetY, 0, 3);
    auto* offsetNote = new QLabel(ToQString("高程为文字时，填写文字左下角到实际高程位置的坐标偏移量"), this);
    offsetNote->setWordWrap(true);
    offsets->addWidget(offsetNote, 1, 0, 1, 4);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_btnRun);
    buttons->addWidget(m_btnImportAll);
    buttons->addWidget(m_btnExit);
    auto* status = new QHBoxLayout;
    status->addWidget(new QLabel(ToQString("导入进度:"), this));
    status->addWidget(m_stStatus, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(modes);
    layout->addLayout(samples);
    // The grid is a member and not a heap object. It is destroyed before the base class deletes
    // the child widgets and has left their list by then, so it is not deleted twice.
    layout->addWidget(&m_gridRules, 1);
    layout->addLayout(offsets);
    layout->addLayout(buttons);
    layout->addLayout(status);
}

void CInportCadPtDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, m_edOffsetX, m_dTextOffsetX);
    DDX_Text(pDX, m_edOffsetY, m_dTextOffsetY);
    // The position of the checked button becomes m_nImportMode, so the buttons have to stay in the
    // order of the MODE_ values.
    DDX_Radio(pDX, {m_rbPoints, m_rbBatch, m_rbSamples}, m_nImportMode);
}

BOOL CInportCadPtDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetStatus("未开始导入");
    const char* const headings[] = {"序号", "图形类型", "图层", "备注"};
    const int widths[] = {60, 100, 100, 100};
    for (int c = 0; c < 4; ++c)
        m_gridRules.InsertColumn(c, headings[c], LVCFMT_LEFT, widths[c], -1);
    m_gridRules.m_arrColAttrib.SetSize(5);
    for (int c = 0; c < 4; ++c)
        m_gridRules.m_arrColAttrib[c].m_nWidth = widths[c];
    for (int i = 0; i < 3; ++i) {
        CListEx::CColAttrib& column = m_gridRules.m_arrColAttrib[i + 1];
        column.m_nType = kRuleColumns[i].type;
        column.m_strTip = kRuleColumns[i].tip;
        for (const char* choice : kRuleColumns[i].choices)
            column.m_arrChoices.Add(choice);
    }
    // One blank row gives the user a place to type the first rule.
    m_gridRules.InsertRow(0, "");
    m_gridRules.FitColumnWidths();
    // Each opening starts in point-by-point mode. Checking the button from code emits no clicked
    // signal, so the handler is called directly to bring the other controls into line.
    m_nImportMode = MODE_POINT_BY_POINT;
    m_rbPoints->setChecked(true);
    OnModePointByPoint();
    return TRUE;
}

CString CInportCadPtDlg::GetStatusText() const
{
    return FromQString(m_stStatus->text());
}

void CInportCadPtDlg::SetStatus(const CString& text)
{
    m_stStatus->setText(ToQString(text));
    // Paints at once, because a running import keeps the program from its event loop and the text
    // would otherwise appear only at the end.
    m_stStatus->repaint();
}

// The rule grid and the sample button serve sample mode alone. The text offsets apply to both
// modes that read entities, but not to picked points, which carry their own coordinates.
void CInportCadPtDlg::ApplyModeStates(int mode)
{
    m_btnRun->setText(ToQString(mode == MODE_POINT_BY_POINT ? "逐点导入" : "选择图形导入"));
    m_btnImportAll->setEnabled(mode != MODE_POINT_BY_POINT);
    m_gridRules.setEnabled(mode == MODE_BY_SAMPLE);
    m_btnPickSample->setEnabled(mode == MODE_BY_SAMPLE);
    m_edOffsetX->setEnabled(mode != MODE_POINT_BY_POINT);
    m_edOffsetY->setEnabled(mode != MODE_POINT_BY_POINT);
    m_btnRecognise->setEnabled(false);
}

void CInportCadPtDlg::OnModePointByPoint()
{
    ApplyModeStates(MODE_POINT_BY_POINT);
}

void CInportCadPtDlg::OnModeBatch()
{
    ApplyModeStates(MODE_BATCH);
}

void CInportCadPtDlg::OnModeBySample()
{
    ApplyModeStates(MODE_BY_SAMPLE);
}

// Type and layer together identify a rule, and the whole list is searched. Picking three polylines
// on one layer gives one rule, and a remark already entered for that pair is kept.
void CInportCadPtDlg::AddRule(CString type, CString layer, CString remark)
{
    for (int i = 0; i < m_arRules.GetSize(); ++i)
        if (m_arRules[i].m_strType == type && m_arRules[i].m_strLayer == layer)
            return;
    CCadRule rule;
    rule.m_strType = type;
    rule.m_strLayer = layer;
    rule.m_strRemark = remark;
    m_arRules.Add(rule);
}

// A sample whose class has no type text adds nothing and gives no message. The class name is not
// stored here; ReadRulesFromGrid derives it from the type text before an import.
void CInportCadPtDlg::AddSampleRule(CCadLink& link, IDispatch* entity)
{
    CString layer, className;
    BOOL visible = FALSE;
    link.GetEntityInfo(entity, layer, className, visible);
    const CString type = CadTypeTextOfSample(className);
    if (!type.IsEmpty())
        AddRule(type, layer, CString());
}

BOOL CInportCadPtDlg::ReadRulesFromGrid()
{
    m_arRules.RemoveAll();
    const int rows = m_gridRules.GetRowCount();
    // The grid ends in a blank row, so fewer than two rows means that there is no rule. The list
    // is already empty at this point.
    if (rows < 2)
        return FALSE;
    for (int r = 0; r < rows; ++r) {
        const CString& type = m_gridRules.GetCellText(r, 1);
        const CString& layer = m_gridRules.GetCellText(r, 2);
        // Skips the blank last row as well as unfinished ones. An empty layer is kept, as it
        // stands for no restriction on the layer.
        if (type.IsEmpty())
            continue;
        // Only the rule just before is compared: equal pairs further apart both stay.
        const int last = m_arRules.GetSize() - 1;
        if (last >= 0 && m_arRules[last].m_strType == type && m_arRules[last].m_strLayer == layer)
            continue;
        CCadRule rule;
        rule.m_strType = type;
        rule.m_strLayer = layer;
        rule.m_strRemark = m_gridRules.GetCellText(r, 3);
        m_arRules.Add(rule);
    }
    // The class is derived from the type text for typed and picked rules alike, so an edit of the
    // type in the grid takes effect at the next reading.
    for (int i = 0; i < m_arRules.GetSize(); ++i)
        m_arRules[i].m_strClassName = CadClassOfTypeText(m_arRules[i].m_strType);
    return m_arRules.GetSize() > 0;
}

void CInportCadPtDlg::ShowRules()
{
    m_gridRules.DeleteAllRows();
    for (int i = 0; i < m_arRules.GetSize(); ++i) {
        m_gridRules.InsertRow(i, "");
        m_gridRules.SetCellText(i, 1, m_arRules[i].m_strType);
        m_gridRules.SetCellText(i, 2, m_arRules[i].m_strLayer);
        m_gridRules.SetCellText(i, 3, m_arRules[i].m_strRemark);
    }
    // The blank last row is also what ReadRulesFromGrid counts on: one rule has to show as two
    // rows, or it would be taken for none.
    m_gridRules.InsertRow(m_arRules.GetSize(), "");
    m_gridRules.update();
}

void CInportCadPtDlg::OnPickSample()
{
    if (!UpdateData(TRUE))
        return;
    // The user's own edits of the grid are kept in the rules the samples add to.
    ReadRulesFromGrid();
    // The link lives inside the try block, so an automation error destroys it before the message
    // is shown.
    try {
        CCadLink link;
        if (!ConnectOrTell(link))
            return;
        CDispatchList samples;
        // A failed selection leaves the grid as the user had it, since ShowRules has not run yet.
        if (!link.SelectEntities(samples, "请选择样本：", 1)) {
            AfxMessageBox("选择样本失败");
            return;
        }
        for (int i = 0; i < samples.GetSize(); ++i)
            AddSampleRule(link, samples[i]);
        ShowRules();
    } catch (const CException& error) {
        error.ReportError();
    }
}

void CInportCadPtDlg::OnSelectImport()
{
    if (!UpdateData(TRUE))
        return;
    // Tested before connecting, so that missing rules are reported without a detour through CAD.
    // RunImport reads the rules again for its own use.
    if (m_nImportMode == MODE_BY_SAMPLE && !ReadRulesFromGrid()) {
        AfxMessageBox("请先添加样本，可以在图形中拾取要导入的图形各一个样本即可。");
        return;
    }
    SetStatus("正在连接CAD，准备导入。");
    CCadLink link;
    CString reason;
    link.Connect(reason);
    if (!reason.IsEmpty()) {
        SetStatus(kNotStarted);
        AfxMessageBox(CadConnectionFailure(reason));
        return;
    }
    RunCadCommand(link, [&] {
        link.ActivateApp();
        // Drops the points of an earlier attempt, which would otherwise be imported along with the
        // new ones.
        m_arPoints.RemoveAll();
        if (m_nImportMode == MODE_POINT_BY_POINT)
            PickPoints(link);
        else
            ImportSelection(link);
        // May close the dialog through OnOK, which does not end this function; CAD is still
        // minimised afterwards.
        FinishImport();
        link.MinimizeApp();
    });
}

// Cancelling a pick is the normal end of the loop. The points taken so far stay in m_arPoints, and
// FinishImport imports them.
void CInportCadPtDlg::PickPoints(CCadLink& link)
{
    SetStatus("请在CAD拾取要导入的点。退出请在CAD中按ESC。");
    while (true) {
        CString prompt;
        prompt.Format("请拾取要导入的点(当前已导入%d个):", m_arPoints.GetSize());
        double x = 0.0, y = 0.0, z = 0.0;
        if (!link.GetPoint(x, y, z, prompt))
            return;
        // Stored in drawing axes, like the points read from entities; FillTargetGrid exchanges the
        // axes for both.
        AddCadPt(m_arPoints, x, y, z, 0.0, CString());
        CString status;
        status.Format("已拾取导入%d个点。退出请在CAD中按ESC。", m_arPoints.GetSize());
        SetStatus(status);
    }
}

void CInportCadPtDlg::ImportSelection(CCadLink& link)
{
    SetStatus("请在CAD拾取要导入的图形。退出请在CAD中按ESC。");
    try {
        CDispatchList entities;
        // The result is not tested: a cancelled selection that leaves the list empty ends in
        // RunImport, which imports nothing from an empty list.
        link.SelectEntities(entities, "请选择需要导入的图形：", 1);
        CString status;
        status.Format("已拾取到%d个图形。即将开始导入", entities.GetSize());
        SetStatus(status);
        RunImport(&link, &entities);
    } catch (const CException& error) {
        // What was read before the error is still imported.
        error.ReportError();
    }
}

// Without points the dialog stays open, so the user can change the mode or the rules and try
// again.
void CInportCadPtDlg::FinishImport()
{
    if (m_arPoints.GetSize() > 0) {
        FillTargetGrid();
        CDialog::OnOK();
    } else {
        SetStatus(kNotStarted);
    }
}

void CInportCadPtDlg::OnImportAll()
{
    CCadLink link;
    if (!ConnectOrTell(link))
        return;
    // An automation error would otherwise leave the command with CAD in front and the link held.
    const BOOL completed = RunCadCommand(link, [&] {
        CDispatchList entities;
        link.GetModelSpaceEntities(entities);
        if (entities.GetSize() == 0) {
            SetStatus(kNothingToImport);
            return;
        }
        // Asks only above the limit. A refusal leaves the lambda before anything is read, and the
        // dialog stays open.
        if (entities.GetSize() > kEntitiesWithoutQuestion) {
            CString question;
            question.Format("要导入的图形数量为%d个，将全部导入，是否继续？", entities.GetSize());
            if (AfxMessageBox(question, MB_YESNO) != IDYES)
                return;
        }
        RunImport(&link, &entities);
        FinishImport();
        link.MinimizeApp();
    });
    // Leaving the lambda early by return looks the same to RunCadCommand as reaching its end, so
    // the status set there is kept. It is reset only when the command was broken off.
    if (!completed)
        SetStatus(kNotStarted);
}

void CInportCadPtDlg::RunImport(CCadLink* link, CArray<IDispatch*, IDispatch*>* entities)
{
    // Cleared ahead of the checks, so that an early return leaves no points and FinishImport does
    // not fill the grid with old ones.
    m_arPoints.RemoveAll();
    if (!UpdateData(TRUE))
        return;
    if (m_nImportMode == MODE_BY_SAMPLE && !ReadRulesFromGrid()) {
        AfxMessageBox("请先添加导入规则，可以在图形中拾取高程标记和等高线，每种情形各一个图元代表即可。");
        return;
    }
    if (entities->GetSize() == 0) {
        SetStatus(kNothingToImport);
        return;
    }
    CWaitCursor wait;
    CCadReadReport report;
    // The rules are passed only in sample mode; otherwise a null pointer takes their place, and a
    // list left over from earlier has no effect. The status label goes along to the reader.
    link->ReadEntityCoordinates(m_arPoints, *entities, 0, m_dTextOffsetX, m_dTextOffsetY,
                                m_nImportMode == MODE_BY_SAMPLE ? &m_arRules : nullptr, m_stStatus, &report);
    CString message = report.Text();
    // With no points the general message comes first and the reader's report, if there is one,
    // follows on the next line. With points and an empty report no message box appears.
    if (m_arPoints.GetSize() == 0) {
        const CString nothing = m_nImportMode == MODE_BY_SAMPLE ? "未导入有效三维坐标,请检查所拾取的图形以及导入样本"
                                                                 : "未导入有效三维坐标";
        message = message.IsEmpty() ? nothing : nothing + "\n" + message;
    }
    if (!message.IsEmpty())
        AfxMessageBox(message);
}

void CInportCadPtDlg::FillTargetGrid()
{
    SetStatus("导入完成，开始填充到表格中...");
    // Without a target grid the points remain in m_arPoints only.
    if (!m_pTargetGrid)
        return;
    CListEx& grid = *m_pTargetGrid;
    const int first = grid.GetRowCount();
    const int n = m_arPoints.GetSize();
    const int coordDecimals = ProjectDecimals(&CTableView::m_nCoordDecimals);
    const int elevationDecimals = ProjectDecimals(&CTableView::m_nElevationDecimals);
    // The existing rows stay, and one blank row follows the new ones. With 10 rows and 3 points
    // the grid grows to 14: the points fill rows 10 to 12, numbered 11 to 13, and row 13 stays
    // blank.
    grid.SetRowCount(first + n + 1);
    for (int k = 0; k < n; ++k) {
        const int r = first + k;
        const CCadPt& point = m_arPoints[k];
        // Survey X is the northing, the drawing's y.
        grid.SetCellText(r, 1, FormatInt(r + 1));
        // A point drawn at x = 500, y = 3000 gets 3000 in column 2 and 500 in column 3.
        grid.SetCellText(r, 2, FormatDouble(point.y, -coordDecimals));
        grid.SetCellText(r, 3, FormatDouble(point.x, -coordDecimals));
        grid.SetCellText(r, 4, FormatDouble(point.z, -elevationDecimals));
        grid.SetCellText(r, 5, CString());
    }
    for (int c = 1; c <= 5; ++c)
        grid.SetCellText(first + n, c, CString());
    // Runs after the last cell is written, so that the document receives the finished grid, and
    // before OnCompute at the end.
    if (g_pDataView)
        g_pDataView->StoreGridToDoc(TRUE);
    grid.PushUndo();
    if (g_pDataView)
        g_pDataView->OnCompute();
}
