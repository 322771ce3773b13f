/*
 * Lets the user edit how a subgrade is divided into layers: the stations it covers, a few
 * thicknesses and a grid with one row for each group of like layers. While the dialog is open the
 * groups live in the grid; before and after, they are comma-joined texts in m_layerRows, which
 * LoadRows splits and CheckRows tests and joins again. Picking a template replaces the grid's rows
 * and leaves m_layerRows alone until OK. OK first reads the fields, then checks the rows, and
 * closes when both succeed.
 */
#include "inspection/ui/lj_fc_dlg.h"

#include "alignment/pmzd_view.h"
#include "app/dialog_units.h"
#include "app/main_frame.h"
#include "app/process_objects.h"
#include "crosssection/hdm.h"
#include "geometry/number_text.h"
#include "inspection/input_columns.h"
#include "model/model_host.h"
#include "platform/codepage.h"
#include "platform/data_exchange.h"
#include "platform/window_styles.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

// The position in this list is the template's number in the rows below, so an entry inserted in
// the middle shifts every later template. The blank first entry has no rows and stands for no
// template.
const char* const kTemplateNames[] = {" ", "高速或一级(96区做中分带)", "高速或一级(全做中分带)", "二级公路", "三、四级公路",
                                      "横坡过渡"};

// The rows of every template, by its index in the list.
struct LayeringTemplateRow {
    // Matches the position in kTemplateNames; the cells follow the grid's columns from the number
    // of layers to the median's treatment.
    int layeringTemplate;
    const char* cells[5];
};

// Rows of one template run from the structure layer downwards and reach the grid in this order.
// The first template stacks 4 × 0.2, 1 × 0.2, 2 × 0.25 and 1 × 0.3, which is 1.8 m. An empty
// crossfall, as in the last template, means a transition between its neighbours and so cannot
// stand in a first or last row.
const LayeringTemplateRow kLayeringTemplateRows[] = {
    {1, {"4", "0.2", "96", "按车道", "不变"}},
    {1, {"1", "0.2", "94", "按车道", "不变"}},
    {1, {"2", "0.25", "94", "按车道", "从中线起算"}},
    {1, {"1", "0.3", "93", "按车道", "从中线起算"}},
    {2, {"4", "0.2", "96", "按车道", "不变"}},
    {2, {"1", "0.2", "94", "按车道", "不变"}},
    {2, {"2", "0.25", "94", "按车道", "不变"}},
    {2, {"1", "0.3", "93", "按车道", "不变"}},
    {3, {"4", "0.2", "95", "按车道", "不变"}},
    {3, {"1", "0.2", "94", "按车道", "不变"}},
    {3, {"2", "0.25", "94", "按车道", "不变"}},
    {3, {"1", "0.3", "92", "按车道", "不变"}},
    {4, {"4", "0.2", "94", "按车道", "不变"}},
    {4, {"1", "0.2", "93", "按车道", "不变"}},
    {4, {"2", "0.25", "93", "按车道", "不变"}},
    {4, {"1", "0.3", "90", "按车道", "不变"}},
    {5, {"4", "0.2", "96", "按车道", "不变"}},
    {5, {"1", "0.2", "94", "按车道", "不变"}},
    {5, {"2", "0.25", "94", "按车道", "从中线起算"}},
    {5, {"1", "0.25", "93", "按车道", "从中线起算"}},
    {5, {"9", "0.25", "93", "", "从中线起算"}},
    {5, {"1", "0.3", "93", "-2", "从中线起算"}},
};

constexpr const char* kSequenceLabel = "分层序列：(从结构层向下编排，最后一行的层数可自动添加）  参考模板：";

// The row number counts from 1 and the text is appended directly, so each caller's text begins
// with 行.
CString LayeringRowFault(int row, const CString& text)
{
    return "分层序列第" + FormatInt(row) + text;
}

} // namespace

CLjFcDlg::CLjFcDlg(QWidget* parent) : CDialog(IDD, parent)
{
    SetWindowText("路基分层设置");
    // The font is set before the units are made, since dialog units are measured from the dialog's
    // font.
    SetTemplateFont(this, m_font);
    const CDialogUnits units(this);
    units.AddLabel("起始桩:", 7, 9, 32, 10);
    m_cbStart = units.AddCombo(IDC_START, true, 40, 7, 90, 13);
    units.AddLabel("终止桩:", 140, 9, 32, 10);
    m_cbEnd = units.AddCombo(IDC_END, true, 173, 7, 90, 13);
    units.AddLabel("结构层厚:", 275, 9, 40, 10);
    m_editStructure = units.AddCentredEdit(IDC_STRUCTURE, 318, 7, 40, 12);
    units.AddLabel("反挖深度:", 7, 28, 40, 10);
    m_editBackDig = units.AddCentredEdit(IDC_BACK_DIG, 48, 26, 35, 12);
    units.AddLabel("挖方反挖边坡1：", 92, 28, 62, 10);
    m_cbBackSlope = units.AddCombo(IDC_BACK_SLOPE, true, 156, 26, 40, 13);
    for (const char* slope : {"0", "1", "1.5", "2"})
        m_cbBackSlope->addItem(ToQString(slope));
    units.AddLabel("最小层厚：", 206, 28, 42, 10);
    m_editMinThickness = units.AddCentredEdit(IDC_MIN_THICKNESS, 250, 26, 35, 12);
    units.AddLabel("总层数：", 296, 28, 34, 10);
    m_editTotalLayers = units.AddCentredEdit(IDC_TOTAL_LAYERS, 332, 26, 35, 12);
    units.AddLabel(kSequenceLabel, 7, 48, 270, 10);
    m_cbTemplate = units.AddCombo(IDC_TEMPLATE, false, 280, 46, 128, 13);
    for (const char* name : kTemplateNames)
        m_cbTemplate->addItem(ToQString(name));
    // The rectangle is provisional; the placing in dialog units that follows gives the grid its
    // real position and size.
    m_grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA, CRect(0, 0, 400, 200),
                  this, IDC_GRID);
    units.Place(&m_grid, 7, 62, 401, 200);
    QLabel* note =
        units.AddLabel("注：如已生成分层资料，重新变更分层设置可能导致已有数据失效，此时建议先备份文件再修改本设置。", 7,
                       268, 225, 30);
    note->setWordWrap(true);
    QPushButton* help = units.AddButton(IDC_HELP, "帮助", 245, 280, 50, 14);
    QPushButton* ok = units.AddButton(IDOK, "确定", 300, 280, 50, 14);
    ok->setDefault(true);
    QPushButton* cancel = units.AddButton(IDCANCEL, "取消", 355, 280, 50, 14);
    units.ResizeDialog(415, 305);

    connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
    connect(help, &QPushButton::clicked, this, [this] { OnHelp(); });
    // Qt emits activated for a choice made by the user, even of the entry already shown, so
    // picking the same template again restores its rows, and setting the index from code would
    // not.
    connect(m_cbTemplate, &QComboBox::activated, this, [this] { OnSelchangeTemplate(); });
}

BOOL CLjFcDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_tooltip.Create(this);
    const std::pair<QWidget*, const char*> tips[] = {
        {m_cbStart, "该分部工程的起始桩号，不输入则默认同横断面第一个断面桩号"},
        {m_cbEnd, "该分部工程的终止桩号，不输入则默认同横断面最后一个断面桩号"},
        {m_editStructure, "路面结构层厚度"},
        {m_editBackDig, "从结构层往下的反挖深度"},
        {m_cbBackSlope, "挖方反挖时的坡度，0表示垂直"},
        {m_editTotalLayers, "总层数。输入0则软件自动统计层数"},
        {m_editMinThickness, "分层后最下方一层如不满足该厚度，则删除该层。"},
        {m_cbTemplate, "分层设置参考模板"},
    };
    for (const auto& [control, tip] : tips)
        m_tooltip.Add(control, tip);

    m_cbStart->clear();
    m_cbEnd->clear();
    const CHdm* hdm = model_host::CrossSectionModel();
    // The stations can be offered when both the cross sections and the line are there; otherwise
    // the lists stay empty and a station can still be typed. A negative first section is read as
    // 0.
    if (hdm && g_pPmZdView)
        for (int i = std::max(hdm->m_nCalcFirst, 0); i < hdm->m_arDDmSj.GetSize(); ++i) {
            const QString station = ToQString(g_pPmZdView->FormatStation(hdm->m_arDDmSj[i].m_Zh.station, 1, -100));
            m_cbStart->addItem(station);
            m_cbEnd->addItem(station);
        }
    // Set after the lists are filled: the first item added to an empty combo box becomes its
    // current text and would replace the stored station.
    m_cbStart->setEditText(ToQString(m_startStation));
    m_cbEnd->setEditText(ToQString(m_endStation));

    SetUpColumns();
    LoadRows();
    return TRUE;
}

// Lays out the grid. Column 0 is the row number, so preset column i stands in grid column i + 1,
// an offset that LoadRows, the templates and CheckRows all rely on.
void CLjFcDlg::SetUpColumns()
{
    struct Column {
        CInputColumn column;
        int width;
        const char* tip;
        // Tells what an empty cell stands for, in step with CheckRows: an empty crossfall is a
        // transition, and an empty median treatment repeats the one above.
        const char* hint;
    };
    using inspection_columns::kLayerPreset;
    const Column columns[] = {
        {{"序号", 0}, 60, "", ""},
        {kLayerPreset[0], 75, "具有相同属性的一组分层可以一次性定义，输入该层数", ""},
        {kLayerPreset[1], 75, "输入每层的厚度，单位米。", ""},
        {kLayerPreset[2], 75, "输入分层的压实度。", ""},
        {kLayerPreset[3], 75, "输入分层线的横坡计算方式。可以选择或直接输入指定的横坡值。不输则根据上下行的数据过渡", "过渡"},
        {kLayerPreset[4], 75,
         "中分带横坡处理方式。“不变”指同路面中分带设计横坡，“从中线起算”是指按指定的横坡方式从中线开始计算中分带的横坡与高程",
         "同上"},
    };
    m_grid.Reset();
    // Sized before the loop, which takes references to its elements.
    m_grid.m_arrColAttrib.SetSize(7);
    for (int col = 0; col < static_cast<int>(std::size(columns)); ++col) {
        m_grid.InsertColumn(col, columns[col].column.heading, LVCFMT_LEFT, columns[col].width, -1);
        CListEx::CColAttrib& attrib = m_grid.m_arrColAttrib[col];
        // A column without a type of its own, such as the row number, keeps the grid's default.
        if (columns[col].column.type)
            attrib.m_nType = columns[col].column.type;
        attrib.m_strTip = columns[col].tip;
        attrib.m_strHint = columns[col].hint;
    }
    const auto choices = [this](int col, std::initializer_list<const char*> texts) {
        for (const char* text : texts)
            m_grid.m_arrColAttrib[col].m_arrChoices.Add(text);
    };
    choices(2, {"0.15", "0.20", "0.25", "0.30", "0.35", "0.40", "0.50"});
    choices(3, {"97", "96", "95", "94", "93", "92", "91", "90"});
    choices(4, {"按车道"});
    // A divided subgrade can follow one lane only where the riro has it.
    if (g_pPmZdView && g_pPmZdView->m_BzhHdm.m_nLeftCarriageway >= 0)
        choices(4, {"按左车道"});
    if (g_pPmZdView && g_pPmZdView->m_BzhHdm.m_nRightCarriageway >= 0)
        choices(4, {"按右车道"});
    // Different crossfalls for the two sides are parted by a semicolon, because the comma
    // separates the fields of a stored row. These calls append, so column 4 ends up with one list
    // in this order.
    choices(4, {"-2", "-3", "-4", "-3;3", "3;-3"});
    choices(5, {"不变", "从中线起算"});
}

// Splits each stored text over columns 1 to 5: "4,0.2,96,按车道,不变" fills all five. A shorter text
// fills the columns it has, and fields past the fifth are dropped.
void CLjFcDlg::LoadRows()
{
    CStringArray fields;
    m_grid.SetRows(m_layerRows.GetSize(), [&](int row, CStringArray& cells) {
        SplitString(m_layerRows[row], fields, ',');
        for (int i = 0; i < 5 && i < fields.GetSize(); ++i)
            cells[i + 1] = fields[i];
    });
    m_grid.FitColumnWidths();
}

void CLjFcDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, m_editStructure, m_structureThickness);
    DDX_Text(pDX, m_editBackDig, m_backDigDepth);
    DDX_CBString(pDX, m_cbStart, m_startStation);
    DDX_CBString(pDX, m_cbEnd, m_endStation);
    DDX_Text(pDX, m_cbBackSlope, m_cutBackSlope);
    DDX_Text(pDX, m_editTotalLayers, m_totalLayers);
    DDX_Text(pDX, m_editMinThickness, m_minLayerThickness);
    // Stands directly after the exchange of its own field, as MFC's validation requires, so that a
    // value outside 0.02 to 1.0 is reported on that control.
    DDV_MinMaxDouble(pDX, m_minLayerThickness, 0.02, 1.0);
}

void CLjFcDlg::OnSelchangeTemplate()
{
    const int chosen = m_cbTemplate->currentIndex();
    // Covers both the blank first entry, 0, and no selection, -1; the grid then stays as it is.
    if (chosen <= 0)
        return;
    // A field that fails shows its message; the template is applied all the same.
    UpdateData(TRUE);
    std::vector<const LayeringTemplateRow*> rows;
    for (const LayeringTemplateRow& row : kLayeringTemplateRows)
        if (row.layeringTemplate == chosen)
            rows.push_back(&row);
    // Replaces the whole grid, so rows typed before are gone.
    m_grid.SetRows(static_cast<int>(rows.size()), [&](int row, CStringArray& cells) {
        for (int i = 0; i < 5; ++i)
            cells[i + 1] = rows[row]->cells[i];
    });
    // Writes the members back into the fields. Without the save above, this would return whatever
    // was typed since the last exchange to its older value.
    UpdateData(FALSE);
}

// Tests the grid row by row and rebuilds m_layerRows on the way. It returns the first fault, or an
// empty text when all rows pass; until then m_layerRows may hold just the rows ahead of the faulty
// one, so it is to be used after an empty result.
CString CLjFcDlg::CheckRows()
{
    // The grid's last row is not counted: five rows in the grid give four to check.
    const int count = m_grid.GetRowCount() - 1;
    if (count <= 0)
        return "请输入分层序列";
    m_layerRows.RemoveAll();
    // Carries the median's treatment down to rows that leave it empty: 不变, empty, 从中线起算 are stored
    // as 不变, 不变, 从中线起算.
    CString median;
    for (int row = 0; row < count; ++row) {
        const int number = row + 1;
        const CString& mode = m_grid.GetCellText(row, 4);
        // A comma inside a cell would be taken for a field separator when the row is next loaded
        // and would push the later cells one column on.
        for (int col = 1; col <= 5; ++col)
            if (m_grid.GetCellText(row, col).Find(',') >= 0)
                return LayeringRowFault(number, "行中不能输入逗号，两侧横坡请用“;”分隔");
        CStringArray cells;
        for (int col = 1; col <= inspection_columns::kLayerPresetNumbers; ++col)
            cells.Add(m_grid.GetCellText(row, col));
        double numbers[inspection_columns::kLayerPresetNumbers] = {};
        if (const CString fault = inspection_columns::ReadLayerPresetNumbers(cells, numbers); !fault.IsEmpty())
            return LayeringRowFault(number, "行中" + fault);
        if (numbers[0] < 1)
            return LayeringRowFault(number, "行中层数必须输入一个大于0的整数");
        if (numbers[1] < 0.01)
            return LayeringRowFault(number, "行中层厚必须输入");
        // The degree of compaction is a percentage, so 0.96 typed for 96 is refused here.
        if (numbers[2] < 50)
            return LayeringRowFault(number, "行中压实度必须正确输入");
        // A transition needs a given crossfall above and below it, so the outer rows must have
        // one; a single row is both first and last.
        if ((row == 0 || row == count - 1) && mode.IsEmpty())
            return LayeringRowFault(number, "行有误，横坡方式首行及最后一行必须 输入，其他行不输可表示过渡");
        if (!m_grid.GetCellText(row, 5).IsEmpty())
            median = m_grid.GetCellText(row, 5);
        // The cells are stored as typed, not as the numbers read from them, so "0.20" comes back
        // as "0.20". The order must stay that of LoadRows.
        m_layerRows.Add(m_grid.GetCellText(row, 1) + "," + m_grid.GetCellText(row, 2) + "," +
                        m_grid.GetCellText(row, 3) + "," + mode + "," + median);
    }
    return CString();
}

void CLjFcDlg::OnOK()
{
    // A field that fails keeps the dialog open, and the rows are not checked yet.
    if (!UpdateData(TRUE))
        return;
    const CString fault = CheckRows();
    if (!fault.IsEmpty()) {
        MessageBox(fault);
        return;
    }
    EndDialog(IDOK);
}

void CLjFcDlg::OnHelp()
{
    // Without a main frame there is nothing to show the topic, and the button does nothing.
    if (g_pMainFrame)
        g_pMainFrame->ShowHelpTopic(HELP_TOPIC, CString(), this);
}
