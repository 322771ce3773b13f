/*
 * Lets the user either call a structure template or enter structure data directly, on two tabs
 * that share one window area. OnInitDialog takes m_strText apart to choose the tab, and ShowMode
 * then shows, enables and labels the controls for m_nMode. The result leaves through m_nMode and
 * m_arrSelected, filled by OnOK or OnConvert. Until then m_arrSelected holds the distinct parts of
 * the chosen template, which OnSelChangeTemplate gathers and OnOK needs for a call part by part.
 * UpdateData(TRUE) overwrites the string members, so the controls must be loaded first.
 */
#include "bridge/ui/ql_jg_mb_sel_dlg.h"

#include "app/dialog_units.h"
#include "app/left_view.h"
#include "app/main_frame.h"
#include "app/process_objects.h"
#include "bridge/bridge.h"
#include "bridge/ui/structure_size_columns.h"
#include "datainput/data_view.h"
#include "datainput/grid_layout.h"
#include "graphics/draw_view.h"
#include "platform/codepage.h"
#include "platform/data_exchange.h"
#include "platform/user_interaction.h"
#include "platform/window_styles.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>

// Tab of the last dialog closed through OnOK, taken up when the next one opens on an empty text.
int g_nLastStructureSelMode = CQlJgMbSelDlg::ModeData;

namespace {

constexpr int kSelHelpPage = 219;
// Column types ShowMode puts into the template grid: choice list, dialog input, or no editing
// while the template is just browsed.
constexpr int kPartChoiceColumn = 9;
constexpr int kDialogInputColumn = 11;
constexpr int kNoEditColumn = 13;

// Both entries begin with the same two characters, by which PartOfChoice knows them; changed
// wording must keep that beginning.
const char* const kWholeTemplate = "全部(整体调用)";
const char* const kEachPart = "全部(分结构调用)";

// Names may begin with one another: a template or part is chosen only by its whole name, the
// empty first entry when no entry bears it.
void ExchangeExactChoice(CDataExchange* pDX, QComboBox* combo, CString& value)
{
    // An index of -1 means nothing is selected and reads back as an empty string. On loading, a
    // value "A" does not settle on an entry "A1"; findText returns -1 instead.
    if (pDX->m_bSaveAndValidate)
        value = combo->currentIndex() < 0 ? CString() : FromQString(combo->currentText());
    else
        combo->setCurrentIndex(combo->findText(ToQString(value), Qt::MatchExactly));
}

// A part choice of "全部…" calls the whole template.
CString PartOfChoice(const CString& choice)
{
    return choice.Find("全部") == 0 ? CString() : choice;
}

CString StructureDataText(const CBridge::CQlJg& structure)
{
    // OnInitDialog splits the same form again: part "P", shape "F" and size text "1;2|3;4" make
    // "P;F|1;2|3;4".
    return structure.m_strPart + ";" + structure.m_strForm + "|" + structure.m_strSize;
}

} // namespace

CQlJgMbSelDlg::CQlJgMbSelDlg(QWidget* parent) : CDialog(IDD, parent)
{
    SetWindowText("桥梁结构模板选择");
    SetTemplateFont(this, m_font);
    const CDialogUnits units(this);
    m_tab = new QTabBar(this);
    m_tab->setObjectName(QString::number(IDC_TAB));
    // The tab index is used directly as m_nMode, so the order of the tabs must match the mode
    // values.
    m_tab->addTab(ToQString("  调用模板  "));
    m_tab->addTab(ToQString("  录入数据  "));
    units.Place(m_tab, 7, 7, 316, 14);
    m_editNotice = new QPlainTextEdit(this);
    m_editNotice->setObjectName(QString::number(IDC_NOTICE));
    m_editNotice->setReadOnly(true);
    units.Place(m_editNotice, 7, 24, 316, 30);
    m_labelFirst = units.AddLabel("选择模板：", 7, 62, 40, 10);
    m_labelFirst->setObjectName(QString::number(IDC_FIRST_LABEL));
    m_cbTemplate = units.AddCombo(IDC_TEMPLATE, false, 48, 60, 110, 13);
    m_labelSecond = units.AddLabel("结构部位：", 166, 62, 40, 10);
    m_labelSecond->setObjectName(QString::number(IDC_SECOND_LABEL));
    m_cbPart = units.AddCombo(IDC_PART, false, 207, 60, 116, 13);
    // The data tab's part and shape stand where the template and its part are.
    m_cbDataPart = units.AddCombo(IDC_DATA_PART, true, 48, 60, 110, 13);
    for (const char* part : kStructurePartChoices)
        m_cbDataPart->addItem(ToQString(part));
    m_cbDataShape = units.AddCombo(IDC_DATA_SHAPE, false, 207, 60, 116, 13);
    for (const char* shape : kStructureShapeChoices)
        m_cbDataShape->addItem(ToQString(shape));
    for (CListEx* grid : {&m_gridTemplate, &m_gridData}) {
        grid->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA, CRect(0, 0, 400, 200),
                     this, grid == &m_gridTemplate ? IDC_TEMPLATE_GRID : IDC_DATA_GRID);
        units.Place(grid, 7, 78, 316, 142);
    }
    QPushButton* help = units.AddButton(IDC_HELP_BUTTON, "帮助", 7, 226, 36, 14);
    m_btnEditTemplate = units.AddButton(IDC_EDIT_TEMPLATE, "启用模板编辑", 47, 226, 60, 14);
    m_btnGoTo = units.AddButton(IDC_GO_TO_TEMPLATES, "转到模板管理", 111, 226, 60, 14);
    m_btnConvert = units.AddButton(IDC_CONVERT, "转为数据", 175, 226, 48, 14);
    QPushButton* ok = units.AddButton(IDOK, "确定", 229, 226, 45, 14);
    ok->setDefault(true);
    QPushButton* cancel = units.AddButton(IDCANCEL, "取消", 278, 226, 45, 14);
    units.ResizeDialog(330, 247);

    connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
    connect(help, &QPushButton::clicked, this, [this] { OnHelp(); });
    connect(m_btnEditTemplate, &QPushButton::clicked, this, [this] { OnTemplateEdit(); });
    connect(m_btnGoTo, &QPushButton::clicked, this, [this] { OnGoToTemplates(); });
    connect(m_btnConvert, &QPushButton::clicked, this, [this] { OnConvert(); });
    connect(m_tab, &QTabBar::currentChanged, this, [this] { OnTabChange(); });
    connect(m_cbTemplate, &QComboBox::activated, this, [this] { OnSelChangeTemplate(); });
    connect(m_cbPart, &QComboBox::activated, this, [this] { OnSelChangePart(); });
    connect(m_cbDataShape, &QComboBox::activated, this, [this] { OnSelChangeShape(); });
}

BOOL CQlJgMbSelDlg::OnInitDialog()
{
    CDialog::OnInitDialog();

    m_gridTemplate.Reset();
    m_gridTemplate.InsertColumn(0, "序号", LVCFMT_LEFT, 60, -1);
    // Column 0 holds the row number, so entry k here is grid column k + 1, as ShowMode and
    // FillTemplateGrid count them.
    std::vector<CGridColumn> columns = {
        GridColumn("结构部位", 75, kNoEditColumn, "结构部位。不可使用特殊字符，否则可能影响输出到CAD。按右键从对话框输入"),
        GridColumn("结构形式", 75, kNoEditColumn, "结构形式。选择结构形式"),
        GridColumn("结构定位与尺寸", 200, kNoEditColumn, "结构定位与尺寸。该结构物定位及其尺寸相关数据"),
    };
    columns[0].defaultHint = "勿用特殊字符";
    columns[0].choices = {"桩基", "承台", "系梁", "墩柱", "墩身", "顶帽", "盖梁", "托盘", "垫石", "支座", "侧墙", "背墙", "挡块"};
    columns[1].menu = {{ID_STRUCTURE_DIALOG, "由对话框输入"}};
    columns[2].menu = {{ID_STRUCTURE_DIALOG, "由对话框输入"}};
    columns[2].hover = &CBridge::FormatTemplateStructureTip;
    AddGridColumns(m_gridTemplate, columns);
    m_gridTemplate.InsertRow(0, CString());
    m_gridTemplate.FitColumnWidths();

    // Texts copied from elsewhere may carry full-width separators.
    m_strText.Replace("；", ";");
    m_strText.Replace("｜", "|");
    // Empty text reopens the last used tab, text with a '|' after its first character is structure
    // data, and anything else is a template call such as "T" or "T-P".
    if (m_strText.IsEmpty()) {
        m_nMode = g_nLastStructureSelMode;
    } else if (m_strText.Find('|') > 0) {
        m_nMode = ModeData;
        // In "P;Form|1;2|3;4" the semicolon is at 1 and the first bar at 6: the shape is Mid(2,
        // 4), "Form", and everything after that bar, further bars included, is the rows.
        const int semicolon = m_strText.Find(';');
        if (semicolon > 0) {
            m_strDataPart = m_strText.Left(semicolon);
            const int bar = m_strText.Find('|');
            if (bar > semicolon) {
                m_strDataShape = m_strText.Mid(semicolon + 1, bar - semicolon - 1);
                m_strDataRows = m_strText.Mid(bar + 1);
            }
        }
    } else {
        m_nMode = ModeTemplate;
        // A single structure called from a template is offered as data too.
        CArray<CBridge::CQlJg> structures;
        // Exactly one match is required, as the data tab holds a single part and shape.
        if (g_pBridge && g_pBridge->ParseStructureText(m_strText, structures) == 1) {
            m_strDataPart = structures[0].m_strPart;
            m_strDataShape = structures[0].m_strForm;
            m_strDataRows = structures[0].m_strSize;
        }
    }

    {
        // setCurrentIndex would otherwise send currentChanged, and OnTabChange would reach
        // UpdateData(TRUE) and replace the strings just parsed with the contents of controls not
        // yet loaded.
        const QSignalBlocker quiet(m_tab);
        m_tab->setCurrentIndex(m_nMode);
    }
    // The order matters: the parsed strings go into the controls first, because FillTemplateCombo
    // ends in FillTemplateGrid and ShowMode starts with an UpdateData(TRUE), and both read the
    // controls back.
    UpdateData(FALSE);
    FillTemplateCombo();
    BuildDataGrid();
    ShowMode();
    return TRUE;
}

void CQlJgMbSelDlg::DoDataExchange(CDataExchange* pDX)
{
    ExchangeExactChoice(pDX, m_cbTemplate, m_strTemplate);
    ExchangeExactChoice(pDX, m_cbPart, m_strPart);
    DDX_CBString(pDX, m_cbDataPart, m_strDataPart);
    DDX_CBSelectedString(pDX, m_cbDataShape, m_strDataShape);
}

void CQlJgMbSelDlg::FillTemplateCombo()
{
    m_cbTemplate->clear();
    m_cbTemplate->addItem(QString());
    CStringArray names;
    if (g_pBridge)
        g_pBridge->GetTemplateNames(names);
    for (const CString& name : names)
        m_cbTemplate->addItem(ToQString(name));
    if (m_nMode == ModeTemplate) {
        // The first dash splits the call: "T-P" gives template "T" and part "P", and "T-P-Q" gives
        // part "P-Q".
        const int dash = m_strText.Find('-');
        if (dash > 0) {
            m_strTemplate = m_strText.Left(dash);
            m_strPart = m_strText.Mid(dash + 1);
        } else {
            m_strTemplate = m_strText;
            m_strPart.Empty();
        }
    }
    UpdateData(FALSE);
    if (m_cbTemplate->currentIndex() < 0)
        m_cbTemplate->setCurrentIndex(0);
    OnSelChangeTemplate();
}

void CQlJgMbSelDlg::OnSelChangeTemplate()
{
    // Read from the combo box alone: a full UpdateData(TRUE) would also fetch the part from a list
    // about to be refilled and lose the part the text called for.
    m_strTemplate = FromQString(m_cbTemplate->currentText());
    const bool chosen = !m_strTemplate.IsEmpty();
    for (QPushButton* button : {m_btnEditTemplate, m_btnGoTo, m_btnConvert})
        button->setEnabled(chosen);
    CArray<CBridge::CQlJg> structures;
    if (g_pBridge && chosen)
        g_pBridge->ParseStructureText(m_strTemplate, structures);
    m_cbPart->clear();
    m_cbPart->addItem(ToQString(kWholeTemplate));
    m_cbPart->addItem(ToQString(kEachPart));
    // Distinct parts in order of first appearance, as a template may hold several structures of
    // one part: P, P, Q gives P, Q. OnOK relies on this list matching the part choices after the
    // first two.
    m_arrSelected.RemoveAll();
    for (const CBridge::CQlJg& structure : structures) {
        bool seen = false;
        for (const CString& part : m_arrSelected)
            seen = seen || part == structure.m_strPart;
        if (seen)
            continue;
        m_arrSelected.Add(structure.m_strPart);
        m_cbPart->addItem(ToQString(structure.m_strPart));
    }
    // The previous part choice carries over when the new template offers it, the two "全部" entries
    // included; otherwise the choice falls back to the whole template.
    const int part = m_cbPart->findText(ToQString(m_strPart), Qt::MatchExactly);
    m_cbPart->setCurrentIndex(m_strPart.IsEmpty() || part < 0 ? PartWhole : part);
    FillTemplateGrid();
}

void CQlJgMbSelDlg::FillTemplateGrid()
{
    // Brings the part choice into m_strPart, which filters the rows below.
    UpdateData(TRUE);
    m_gridTemplate.DeleteAllRows();
    CArray<CBridge::CQlJg> structures;
    if (g_pBridge && !m_strTemplate.IsEmpty())
        g_pBridge->GetTemplateStructures(m_strTemplate, PartOfChoice(m_strPart), structures);
    m_gridTemplate.SetRows(structures.GetSize(), [&](int row, CStringArray& texts) {
        texts[1] = structures[row].m_strPart;
        texts[2] = structures[row].m_strForm;
        texts[3] = structures[row].m_strSize;
    });
    m_gridTemplate.FitColumnWidths();
    m_bTemplateChanged = 0;
}

void CQlJgMbSelDlg::BuildDataGrid()
{
    FillStructureSizeGrid(m_gridData, m_strDataShape, m_strDataRows, false);
}

void CQlJgMbSelDlg::OnSelChangeShape()
{
    ChangeStructureShape(m_gridData, FromQString(m_cbDataShape->currentText()), m_strDataShape, m_strDataRows, false);
}

void CQlJgMbSelDlg::OnTabChange()
{
    m_nMode = m_tab->currentIndex();
    ShowMode();
}

void CQlJgMbSelDlg::ShowMode()
{
    if (!UpdateData(TRUE))
        return;
    const bool data = m_nMode == ModeData;
    // Going to the data tab ends template editing, so coming back starts in browsing.
    if (data)
        m_bEditTemplate = 0;
    const bool editing = m_bEditTemplate != 0;
    const char* notice =
        data ? "直接录入结构数据，不保存和调用模板。数据转模板请点“转为模板”。\r\n通用桥墩建议使用模板，不通用的桥台等可直接录入数据。"
        : editing ? "已启用模板编辑，请编辑模板数据并点“结束模板编辑”后再确定。"
                  : "调用模板时，数据仅供浏览。如需修改或新建模板，请点“启用模板编辑”，编辑完成后点“结束模板编辑”。\r\n"
                    "通用桥墩建议使用模板，不通用的桥台等可直接录入数据。";
    m_editNotice->setPlainText(ToQString(notice));
    m_labelFirst->setText(ToQString(data ? "结构部位:" : "选择模板:"));
    m_labelSecond->setText(ToQString(data ? "结构形式:" : "结构部位:"));
    for (QWidget* control : std::initializer_list<QWidget*>{m_cbTemplate, m_cbPart, &m_gridTemplate, m_btnEditTemplate})
        control->setVisible(!data);
    for (QWidget* control : std::initializer_list<QWidget*>{m_cbDataPart, m_cbDataShape, &m_gridData})
        control->setVisible(data);
    // Picking another template refills the grid and clears m_bTemplateChanged, so the choices are
    // locked while rows are being edited.
    m_cbTemplate->setEnabled(data || !editing);
    m_cbPart->setEnabled(data || !editing);
    m_btnEditTemplate->setText(ToQString(editing ? "结束模板编辑" : "启用模板编辑"));
    const int types[] = {editing || data ? kPartChoiceColumn : kNoEditColumn,
                         editing || data ? kDialogInputColumn : kNoEditColumn,
                         editing || data ? kDialogInputColumn : kNoEditColumn};
    for (int k = 0; k < 3; ++k)
        m_gridTemplate.m_arrColAttrib[k + 1].m_nType = types[k];
    const bool chosen = !m_strTemplate.IsEmpty();
    m_btnGoTo->setEnabled(!data && chosen);
    m_btnConvert->setText(ToQString(data ? "转为模板" : "转为数据"));
    // Data can be turned into a template without one being chosen; the reverse needs a template to
    // copy from.
    m_btnConvert->setEnabled(data || chosen);
    m_gridTemplate.Invalidate();
    m_gridData.Invalidate();
}

void CQlJgMbSelDlg::OnConvert()
{
    UpdateData(TRUE);
    if (m_nMode == ModeData) {
        m_arrSelected.RemoveAll();
        if (!SaveAsTemplate())
            return;
        m_arrSelected.RemoveAll();
        // After the save, the result is a call built from m_strTemplate and m_strPart: "T", or
        // "T-P" for a single part.
        const CString part = PartOfChoice(m_strPart);
        m_arrSelected.Add(part.IsEmpty() ? m_strTemplate : m_strTemplate + "-" + part);
        m_nMode = ModeTemplate;
        // The pier calls the new template; the remembered tab stays as it was.
        CDialog::OnOK();
        return;
    }
    m_arrSelected.RemoveAll();
    CArray<CBridge::CQlJg> structures;
    if (g_pBridge)
        g_pBridge->GetTemplateStructures(m_strTemplate, PartOfChoice(m_strPart), structures);
    if (structures.IsEmpty()) {
        AfxMessageBox("该模板无数据或数据有误", MB_OK);
        return;
    }
    // Each structure becomes its own entry, so a template with three structures gives three data
    // texts.
    for (const CBridge::CQlJg& structure : structures)
        m_arrSelected.Add(StructureDataText(structure));
    m_nMode = ModeData;
    // The pier holds copies of the structures instead of calling the template.
    CDialog::OnOK();
}

void CQlJgMbSelDlg::OnGoToTemplates()
{
    UpdateData(TRUE);
    int first = -1;
    // The search stops at the first match, whose index in m_aJgMb is used below as the row of the
    // template table.
    if (g_pBridge && !m_strTemplate.IsEmpty())
        for (int i = 0; i < g_pBridge->m_aJgMb.GetSize() && first < 0; ++i)
            if (g_pBridge->m_aJgMb[i].m_strMbName == m_strTemplate)
                first = i;
    if (first < 0) {
        AfxMessageBox("请先选择模板", MB_OK);
        return;
    }
    EndDialog(IDCANCEL);
    if (g_pLeftView)
        g_pLeftView->SelectTreeNode(g_pLeftView->m_wholeLineNodes.hBridgeTemplates);
    if (!g_pDataView)
        return;
    // The tree node is selected before this, so that the row is meant for the template table. The
    // bounds test skips an index the table does not reach; index 0 makes no selection.
    if (first > 0 && first < g_pDataView->m_List.GetRowCount())
        g_pDataView->m_List.SelectCells(first, 0, 0);
    g_pDataView->OnCompute();
    if (g_pDrawView)
        g_pDrawView->ZoomAll();
}

void CQlJgMbSelDlg::OnHelp()
{
    if (g_pMainFrame)
        g_pMainFrame->ShowHelpTopic(kSelHelpPage, "QLJGMB", this);
}

void CQlJgMbSelDlg::OnOK()
{
    UpdateData(TRUE);
    if (m_nMode == ModeData) {
        // With one blank row kept at the end, fewer than two rows means that nothing was entered.
        m_gridData.KeepOneBlankRow();
        if (m_gridData.GetRowCount() < 2) {
            AfxMessageBox("请先输入桥梁结构数据", MB_OK);
            return;
        }
        m_arrSelected.RemoveAll();
        // The part is read back out of the cell: it may hold no separator.
        CString part = m_strDataPart;
        part.Trim();
        for (char removed : {' ', '-', ';', ',', '|'})
            part.Remove(removed);
        if (part.IsEmpty()) {
            AfxMessageBox("结构部位名称必须输入", MB_OK);
            return;
        }
        if (m_strDataShape.IsEmpty()) {
            AfxMessageBox("结构形式名称必须选择", MB_OK);
            return;
        }
        m_strDataPart = part;
        m_strDataRows = m_gridData.GetTableText('|', ';');
        CBridge::CQlJg structure;
        structure.m_strPart = part;
        structure.m_strForm = m_strDataShape;
        structure.m_strSize = m_strDataRows;
        // The rows are tried on a temporary structure; a fault text keeps the dialog open and
        // nothing is handed over.
        const CString fault = structure.ComputeUnits();
        if (!fault.IsEmpty()) {
            AfxMessageBox("结构数据有误:" + fault, MB_OK);
            return;
        }
        m_arrSelected.Add(StructureDataText(structure));
    } else {
        if (m_strTemplate.IsEmpty()) {
            AfxMessageBox("请先选择模板，如不选择调用模板，可选择直接录入数据", MB_OK);
            return;
        }
        if (m_bEditTemplate) {
            AfxMessageBox("已启用模板编辑，请在点“结束模板编辑”，后再点确定。", MB_OK);
            return;
        }
        // The index decides, not the text, as the first two entries stand for the whole template
        // and for a call part by part. For template "T" with parts P and Q they give "T", and
        // "T-P" with "T-Q"; picking P gives "T-P" alone.
        const int choice = m_cbPart->currentIndex();
        if (choice == PartEach) {
            for (CString& part : m_arrSelected)
                part = m_strTemplate + "-" + part;
        } else {
            m_arrSelected.RemoveAll();
            m_arrSelected.Add(choice == PartWhole ? m_strTemplate : m_strTemplate + "-" + m_strPart);
        }
    }
    g_nLastStructureSelMode = m_nMode;
    CDialog::OnOK();
}

bool CQlJgMbSelDlg::event(QEvent* event)
{
    // A grid notice carries its result back in the event itself, so it is written there before the
    // event is reported as handled.
    if (CWindowMessageEvent* notice = CListEx::NoticeIn(event)) {
        notice->m_result = OnGridNotify(notice->m_wParam, notice->m_lParam);
        return true;
    }
    // The type is tested before the cast, as other events reach this function too. The command is
    // the one behind the grid's "由对话框输入" menu entry.
    if (event->type() == CWindowMessageEvent::EventType()) {
        auto* message = static_cast<CWindowMessageEvent*>(event);
        if (message->m_message == WM_COMMAND && message->m_wParam == ID_STRUCTURE_DIALOG) {
            OnStructureDialog();
            return true;
        }
    }
    return CDialog::event(event);
}
