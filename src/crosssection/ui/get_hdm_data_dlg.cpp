/*
 * Builds and runs a dialog that edits one text of '|'-separated rows and ';'-separated fields as a
 * table. The constructor makes the controls, but OnInitDialog adds the columns, because headings
 * and switches are set between the two; FillGrid then splits the text into cells and OnOK joins
 * them again. The inserters, the reference template and the CAD import all write to the same grid,
 * which holds the working state until OK. Its last row is kept blank for typing, so loops over
 * data stop at the row count minus one.
 */
#include "crosssection/ui/get_hdm_data_dlg.h"

#include "app/process_objects.h"
#include "app/select_dlg.h"
#include "crosssection/hdm.h"
#include "crosssection/template_row.h"
#include "crosssection/ui/section_cell_text.h"
#include "geometry/number_text.h"
#include "platform/codepage.h"
#include "platform/data_exchange.h"
#include "platform/window_styles.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Lists shorter than 12 leave null pointers at the end of choices, and AddSegmentColumn skips
// these.
struct SegmentColumn {
    const char* choices[12];
    const char* tip;
};

const SegmentColumn kSlopeColumn = {
    {"0", "0.5", "0.75", "1", "1.5", "2", "3", "0%", "2%", "3%", "-2%", "-3%"},
    "坡度。坡面只输入坡比中的分母，如1:1.5只输入1.5,垂直可输入0。输入平台时可用横坡表示如0%表示水平，2%表示上2%的坡,-2%表示下2%的坡。",
};
const SegmentColumn kHeightColumn = {
    {"1", "2", "6", "-6", "8", "-8", "10", "-10", "12", "-12"},
    "高度或宽度。坡面输入坡高，如6表示向上6米，-6表示向下6米。输入平台用%表示横坡时，该值表示平台的宽度。",
};
const SegmentColumn kControlTypeColumn = {
    {"自由", "强制", "变坡", "最大8", "最大10", "最大12", "最大15", "最小1", "最小2", "最小3"},
    "“自由”类型是指边坡交到地面线自动截断,最后一级边坡可自动延伸,“强制”类型是指边坡不会在与地形线相交后截断。“变坡”指边坡坡高超过该值时忽略该级边坡模板使用下一级戴帽，“最大”指如果按指定的最大坡高可以戴帽到地面线，则不再进行下一级边坡戴帽，“最小”指如果坡高小于指定的最小坡高值，则取消该级边坡，使用上一级戴帽至地面线。",
};

// One labelled input box with its preset values. The presets member only refers to an array that
// lives as long as the static table below; copying an Inserter would not prolong that array's
// life.
struct Inserter {
    int id;
    const char* label;
    std::initializer_list<const char*> presets;
};
// The order is shared by index with boxes and groups in the constructor, so a new entry or a
// changed order has to be carried through all three.
const Inserter kInserters[] = {
    {CGetHdmDataDlg::IDC_SLOPE_RATIO, "坡度1：", {"0", "0.5", "0.75", "1", "1.5", "1.75", "2", "3"}},
    {CGetHdmDataDlg::IDC_SLOPE_HEIGHT, "坡高：", {"6", "-6", "8", "-8", "10", "-10", "12", "-12"}},
    {CGetHdmDataDlg::IDC_PLATFORM_SLOPE, "坡度(%)：", {"0", "1", "2", "3", "-1", "-2", "-3"}},
    {CGetHdmDataDlg::IDC_PLATFORM_WIDTH, "宽度：", {"0.5", "1", "1.5", "2", "3"}},
    {CGetHdmDataDlg::IDC_DITCH_TOP, "顶宽：", {"0.6", "0.8", "1", "1.5"}},
    {CGetHdmDataDlg::IDC_DITCH_BOTTOM, "底宽：", {"0.6", "0.8", "1", "1.5"}},
    {CGetHdmDataDlg::IDC_DITCH_DEPTH, "深度：", {"0.6", "0.8", "1", "1.5"}},
};

const char* const kFlipQuestion =
    "应当从CAD导入右侧模板，应用于左侧时软件会自动镜像。\r\n您所导入的模板，如果是左侧模板，请进行左右镜像；\r\n"
    "在CAD中绘制的模板多段线的顺序应从内侧到外侧，如顺序相反，请进行首尾反序。";

// Appends a column at the right end. A null column gives a plain heading without choices or tip.
void AddSegmentColumn(CListEx& grid, const CString& title, const SegmentColumn* column)
{
    const int index = grid.GetColumnCount();
    grid.InsertColumn(index, title, LVCFMT_LEFT, 90, -1);
    if (!column)
        return;
    // Fetched after the insertion, since index named no column before it.
    CListEx::CColAttrib& attrib = grid.m_arrColAttrib[index];
    attrib.m_nType = 9;
    for (const char* choice : column->choices)
        if (choice)
            attrib.m_arrChoices.Add(choice);
    attrib.m_strTip = column->tip;
}

// Typed sizes count as zero within a millionth, which also keeps the ditch depth usable as a
// divisor.
bool IsZero(double value)
{
    return std::fabs(value) < 1e-6;
}

CString Number3(double value)
{
    return FormatDouble(value, -3);
}

} // namespace

CGetHdmDataDlg::CGetHdmDataDlg() : CDialog(IDD)
{
    SetWindowText("填写横断面数据");
    m_grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA,
                  CRect(0, 0, 300, 240), this, IDC_GRID);
    m_edHint = new QPlainTextEdit(this);
    m_edHint->setObjectName(QString::number(IDC_HINT));
    m_edHint->setReadOnly(true);
    // Qt lets a focused auto-default button in a dialog take Enter; with that switched off, Enter
    // stays with the button marked by setDefault, here 确定.
    const auto button = [this](int id, const char* text, void (CGetHdmDataDlg::*handler)()) {
        auto* pushButton = new QPushButton(ToQString(text), this);
        pushButton->setObjectName(QString::number(id));
        pushButton->setAutoDefault(false);
        connect(pushButton, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
        return pushButton;
    };
    m_btnAddSlope = button(IDC_ADD_SLOPE, "<=添加", &CGetHdmDataDlg::OnAddSlope);
    m_btnAddPlatform = button(IDC_ADD_PLATFORM, "<=添加", &CGetHdmDataDlg::OnAddPlatform);
    m_btnAddDitch = button(IDC_ADD_DITCH, "<=添加", &CGetHdmDataDlg::OnAddDitch);
    m_btnImportCad = button(IDC_IMPORT_CAD, "从CAD导入", &CGetHdmDataDlg::OnImportFromCad);
    m_btnMirror = button(IDC_MIRROR, "左右镜像", &CGetHdmDataDlg::OnMirror);
    m_btnReverse = button(IDC_REVERSE, "首尾反序", &CGetHdmDataDlg::OnReverseOrder);
    m_btnOK = button(IDOK, "确定", &CGetHdmDataDlg::OnOK);
    m_btnOK->setDefault(true);
    m_btnCancel = button(IDCANCEL, "取消", &CGetHdmDataDlg::OnCancel);

    // Addresses of the member pointers, in the order of kInserters; the loop below fills them in.
    QComboBox** const boxes[] = {&m_cbSlopeRatio,    &m_cbSlopeHeight, &m_cbPlatformSlope, &m_cbPlatformWidth,
                                 &m_cbDitchTop,      &m_cbDitchBottom, &m_cbDitchDepth};
    QLabel* labels[std::size(kInserters)];
    for (std::size_t i = 0; i < std::size(kInserters); ++i) {
        auto* combo = new QComboBox(this);
        combo->setObjectName(QString::number(kInserters[i].id));
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        for (const char* preset : kInserters[i].presets)
            combo->addItem(QString::fromLatin1(preset));
        *boxes[i] = combo;
        labels[i] = new QLabel(ToQString(kInserters[i].label), this);
    }
    m_cbRefTemplate = new QComboBox(this);
    m_cbRefTemplate->setObjectName(QString::number(IDC_REF_TEMPLATE));
    connect(m_cbRefTemplate, &QComboBox::activated, this, [this] { OnSelchangeRefTemplate(); });

    auto* aids = new QGridLayout;
    aids->addWidget(new QLabel(ToQString("辅助输入："), this), 0, 0, 1, 3);
    // first and count pick a run of kInserters: the ditch's 4 and 3 cover indexes 4, 5 and 6.
    const struct {
        const char* title;
        int first;
        int count;
        QPushButton* add;
    } groups[] = {{"一、坡面：", 0, 2, m_btnAddSlope}, {"二、平台：", 2, 2, m_btnAddPlatform}, {"三、水沟：", 4, 3, m_btnAddDitch}};
    // Row 0 holds the heading. The slope group takes rows 1 to 3, the platform 4 to 6, the ditch 7
    // to 10 and the reference template 11.
    int row = 1;
    for (const auto& group : groups) {
        aids->addWidget(new QLabel(ToQString(group.title), this), row, 0);
        aids->addWidget(group.add, row++, 2);
        for (int i = group.first; i < group.first + group.count; ++i) {
            aids->addWidget(labels[i], row, 1);
            aids->addWidget(*boxes[i], row++, 2);
        }
    }
    aids->addWidget(new QLabel(ToQString("参考模板："), this), row, 0);
    aids->addWidget(m_cbRefTemplate, row++, 1, 1, 2);
    // row is now 12, an empty row that takes the spare height and keeps the rows above it
    // together.
    aids->setRowStretch(row, 1);

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(ToQString("模板数据："), this));
    // The grid is a member, so it is destroyed before the widget base class and has left the
    // parent by the time Qt deletes the remaining children.
    left->addWidget(&m_grid, 1);
    auto* panes = new QHBoxLayout;
    panes->addLayout(left, 3);
    panes->addLayout(aids, 2);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* pushButton : {m_btnImportCad, m_btnMirror, m_btnReverse})
        buttons->addWidget(pushButton);
    buttons->addStretch(1);
    buttons->addWidget(m_btnOK);
    buttons->addWidget(m_btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(panes, 1);
    layout->addWidget(m_edHint);
    layout->addLayout(buttons);
    resize(680, 480);
}

void CGetHdmDataDlg::DoDataExchange(CDataExchange* pDX)
{
    // The hint is read-only and travels only from member to control.
    if (!pDX->m_bSaveAndValidate)
        m_edHint->setPlainText(ToQString(m_strHint));
    // Exchanged ahead of the numbers, so the chosen name is read even when one of the sizes below
    // is not a valid number.
    DDX_CBSelectedString(pDX, m_cbRefTemplate, m_strRefTemplate);
    DDX_Text(pDX, m_cbSlopeRatio, m_dSlopeRatio);
    DDX_Text(pDX, m_cbSlopeHeight, m_dSlopeHeight);
    DDX_Text(pDX, m_cbPlatformSlope, m_dPlatformSlope);
    DDX_Text(pDX, m_cbPlatformWidth, m_dPlatformWidth);
    DDX_Text(pDX, m_cbDitchTop, m_dDitchTop);
    DDX_Text(pDX, m_cbDitchBottom, m_dDitchBottom);
    DDX_Text(pDX, m_cbDitchDepth, m_dDitchDepth);
}

BOOL CGetHdmDataDlg::OnInitDialog()
{
    // Fill and cut slopes start from their kind's usual slope and platform.
    const CString key = DataInputKey();
    // The search starts at index 1, so a key beginning with these letters does not match. This
    // branch differs from the initial member values only in the crossfall, -3 instead of 3; a key
    // matching neither branch keeps 1.5, -6 and 3.
    if (key.Find("TBP", 1) >= 0) {
        m_dSlopeRatio = 1.5;
        m_dSlopeHeight = -6.0;
        m_dPlatformSlope = -3.0;
    } else if (key.Find("WBP", 1) >= 0) {
        m_dSlopeRatio = 1.0;
        m_dSlopeHeight = 6.0;
        m_dPlatformSlope = 3.0;
    }
    // MFC's base version moves the members into the controls, so the starting values have to be
    // set before this call.
    CDialog::OnInitDialog();
    SetWindowText(m_strCaption);

    m_tooltip.Create(this);
    const std::pair<QWidget*, const char*> tips[] = {
        {m_btnImportCad, "在CAD中以PL命令绘制地面线或右侧模板，单击该命令导入。"},
        {m_btnMirror, "模板从CAD中应导入右侧模板，如应用于左侧，软件会自动镜像。如果导入了左侧模板，则单击该命令纠正。"},
        {m_btnReverse, "模板从CAD中导入的多段线顺序应为内侧到外侧，如果首尾顺序颠倒，可使用本命令调整模板首尾顺序。"},
        {m_btnAddSlope, "将该坡面添加到模板数据中"},
        {m_btnAddPlatform, "将该平台添加到模板数据中"},
        {m_btnAddDitch, "将该水沟添加到模板数据中"},
        {m_btnOK, "完成设置。"},
        {m_btnCancel, "取消设置。"},
    };
    for (const auto& [control, tip] : tips)
        m_tooltip.Add(control, tip);
    // Reversal is not tied to this switch and stays enabled.
    m_btnImportCad->setEnabled(m_bCadImport != 0);
    m_btnMirror->setEnabled(m_bCadImport != 0);

    m_grid.Reset();
    // Column 0 carries the row number, which is why field 1 of the text belongs to column 1
    // throughout.
    m_grid.InsertColumn(0, "序号", LVCFMT_LEFT, 50, -1);
    AddSegmentColumn(m_grid, m_strCol1Title, &kSlopeColumn);
    AddSegmentColumn(m_grid, m_strCol2Title, &kHeightColumn);
    // The control type takes precedence over a third heading set by the opener. With neither, the
    // grid has two data columns and a third field in the text is not taken over.
    if (m_bControlType) {
        m_strCol3Title = "控制类型";
        AddSegmentColumn(m_grid, m_strCol3Title, &kControlTypeColumn);
    } else if (!m_strCol3Title.IsEmpty()) {
        AddSegmentColumn(m_grid, m_strCol3Title, nullptr);
    }
    // Has to follow the column setup, because the number of columns decides how many fields of a
    // row are kept.
    FillGrid(m_strData);
    m_grid.FitColumnWidths();

    m_cbRefTemplate->clear();
    // The blank first entry stands for no template, and choosing it leaves the grid alone.
    m_cbRefTemplate->addItem(QString());
    if (g_pHdm) {
        CStringArray names;
        g_pHdm->ListTemplatesForTable(key, names);
        for (const CString& name : names)
            m_cbRefTemplate->addItem(ToQString(name));
    }
    return TRUE;
}

// Takes the text by value because it trims it. "1.5; -6|2%;3||" becomes the two rows 1.5, -6 and
// 2%, 3.
void CGetHdmDataDlg::FillGrid(CString text)
{
    text.Remove(' ');
    text.TrimRight('|');
    CStringArray pieces;
    if (!text.IsEmpty())
        SplitString(text, pieces, '|');
    m_grid.SetRows(pieces.GetSize(), [&](int row, CStringArray& cells) {
        CStringArray fields;
        SplitString(pieces[row], fields, ';');
        // Field col - 1 goes to column col. The loop ends at the shorter of the two: surplus
        // fields are dropped, and cells without a field are not written.
        for (int col = 1; col < cells.GetSize() && col <= fields.GetSize(); ++col)
            cells[col] = fields[col - 1];
    });
}

void CGetHdmDataDlg::OnOK()
{
    // Comes first because the loop below leaves out the last row; that row must be the blank one
    // or typed data would be lost.
    m_grid.KeepOneBlankRow();
    const int columns = m_grid.GetColumnCount();
    CSeparatorsInValues separators;
    m_strData.Empty();
    for (int r = 0; r < m_grid.GetRowCount() - 1; ++r) {
        if (r > 0)
            m_strData += "|";
        for (int c = 1; c < columns; ++c) {
            if (c > 1)
                m_strData += ";";
            CString place;
            place.Format("第%d行“%s”", r + 1, m_grid.GetColumnTitle(c).GetString());
            // A ';' or '|' inside a cell would split it when FillGrid reads the text back, so each
            // cell passes through Take together with its row number and heading.
            m_strData += separators.Take(m_grid.GetCellText(r, c), place);
        }
    }
    separators.Report();
    CDialog::OnOK();
}

int CGetHdmDataDlg::ChooseInsertRow()
{
    // Index of the blank row, equal to the number of data rows; the max covers a grid with no rows
    // at all.
    const int end = std::max(m_grid.GetRowCount() - 1, 0);
    const int current = m_grid.GetCurRow();
    // With the cursor on the blank row or nowhere, the end is the only sensible place and no
    // question is asked. With three data rows and the cursor on index 1, the choice is between 3
    // and 1, shown as before row 2.
    if (current < 0 || current >= end)
        return end;
    CSelectDlg position;
    position.SetPrompt("请选择添加到的位置：");
    position.AddItem("添加到末尾");
    position.AddItem("插入到第" + FormatInt(current + 1) + "行前");
    if (position.DoModal() != IDOK)
        return -1;
    switch (position.GetSelection()) {
    case 0: return end;
    case 1: return current;
    default: return -1;
    }
}

// Rows go in at rising indexes and so keep their order: three ditch rows at 2 occupy 2, 3 and 4,
// and the old row 2 moves to 5. Column 3 is not filled. The list must not be empty, or r - 1 would
// point before the insertion.
void CGetHdmDataDlg::InsertRows(int row, std::initializer_list<std::pair<CString, CString>> rows)
{
    int r = row;
    for (const auto& [slope, length] : rows) {
        m_grid.InsertRow(r, CString());
        m_grid.SetCellText(r, 1, slope);
        m_grid.SetCellText(r, 2, length);
        ++r;
    }
    m_grid.KeepOneBlankRow();
    m_grid.SelectCells(r - 1, 0, 0);
}

void CGetHdmDataDlg::OnAddSlope()
{
    if (!UpdateData(TRUE))
        return;
    // Only the height is checked, since a ratio of 0 is valid and means a vertical face. The
    // height's sign gives the direction: 1.5 with -6 is 6 down at 1:1.5.
    if (IsZero(m_dSlopeHeight)) {
        MessageBox("坡面中坡高不可为0，向上为正，向下为负。如为平台，请使用平台添加。");
        return;
    }
    const int row = ChooseInsertRow();
    if (row >= 0)
        InsertRows(row, {{Number3(m_dSlopeRatio), Number3(m_dSlopeHeight)}});
}

void CGetHdmDataDlg::OnAddPlatform()
{
    if (!UpdateData(TRUE))
        return;
    // A crossfall of 0 is a level platform and passes. The "%" appended below marks the row as a
    // platform, and OnMirror relies on it.
    if (IsZero(m_dPlatformWidth)) {
        MessageBox("平台宽度不可为0，如为垂直，请使用坡面添加。");
        return;
    }
    const int row = ChooseInsertRow();
    if (row >= 0)
        InsertRows(row, {{Number3(m_dPlatformSlope) + "%", Number3(m_dPlatformWidth)}});
}

void CGetHdmDataDlg::OnAddDitch()
{
    if (!UpdateData(TRUE))
        return;
    const std::pair<double, const char*> sizes[] = {
        {m_dDitchTop, "水沟顶宽不可为0，如为特殊水沟，请直接在模板数据中输入"},
        {m_dDitchBottom, "水沟底宽不可为0，如为特殊水沟，请直接在模板数据中输入"},
        {m_dDitchDepth, "水沟深不可为0，如为特殊水沟，请直接在模板数据中输入"},
    };
    // Stops at the first zero size with its own message. This runs before the division by the
    // depth further down.
    for (const auto& [size, message] : sizes) {
        if (IsZero(size)) {
            MessageBox(message);
            return;
        }
    }
    const int row = ChooseInsertRow();
    if (row < 0)
        return;
    // A symmetric trapezoid: down the inner wall, along the bed, up the outer wall.
    const CString side = Number3((m_dDitchTop - m_dDitchBottom) * 0.5 / m_dDitchDepth);
    // Top 1, bottom 0.6 and depth 0.8 give a side of 0.4 * 0.5 / 0.8 = 0.25, hence the rows
    // 0.25;-0.8, 0%;0.6 and 0.25;0.8. Their widths 0.2 + 0.6 + 0.2 add up to the top width again.
    InsertRows(row, {{side, Number3(-m_dDitchDepth)}, {"0%", Number3(m_dDitchBottom)}, {side, Number3(m_dDitchDepth)}});
}

void CGetHdmDataDlg::OnSelchangeRefTemplate()
{
    UpdateData(TRUE);
    if (m_strRefTemplate.IsEmpty() || m_strRefTemplate == " " || !g_pHdm)
        return;
    const CHdm::CMbData* found = g_pHdm->FindTemplate(m_strRefTemplate);
    if (!found || found->m_strDesignLine.IsEmpty())
        return;
    // A copy is cut, so the library's template keeps its full text.
    CString line = found->m_strDesignLine;
    // Whatever follows a comma is not part of the line.
    const int comma = line.Find(',');
    if (comma > 0)
        line = line.Left(comma);
    // Replaces all rows at once, without the question asked by the CAD import.
    FillGrid(line);
}

void CGetHdmDataDlg::OnImportFromCad()
{
    CArray<CCadPt> vertices;
    // With no vertex there is nothing to convert, and the grid stays.
    if (!TakeCadPolyline(vertices))
        return;
    const bool groundLine = DataInputKey() == "HDM_DMX";
    // A setting the import cannot serve is named before anything is asked or emptied.
    if (groundLine && g_pHdm) {
        // ImportGroundLine can produce offsets from the first point or, for type 1, from the
        // previous one; higher types are turned away. The height type is treated alike.
        if (g_pHdm->m_nGroundOffsetType > 1) {
            MessageBox("如从CAD导入，项目设置中地面线平距不可为坐标反算方式。只能是“相对中桩”或“相对前点”，请更改设置后再导入");
            return;
        }
        if (g_pHdm->m_nGroundHeightType > 1) {
            MessageBox("如从CAD导入，项目设置中地面线高差不可为绝对高程。只能是“相对中桩”或“相对前点”，请更改设置后再导入");
            return;
        }
    }
    // More than one row means there is data besides the blank row.
    if (m_grid.GetRowCount() > 1 &&
        MessageBox("即将从CAD导入，将清空已输数据，是否继续？", nullptr, MB_YESNO) != IDYES)
        return;
    if (groundLine)
        ImportGroundLine(vertices);
    else
        ImportTemplate(vertices);
}

// Needs at least one vertex, as the first and last are read directly. The array is taken by
// reference to be turned round in place.
void CGetHdmDataDlg::ImportGroundLine(CArray<CCadPt>& vertices)
{
    const int n = vertices.GetSize();
    const CListEx* dataGrid = DataInputGrid();
    // Column 3 of the data grid is the left side. Without a grid the line is treated as a right
    // one.
    const bool left = dataGrid && dataGrid->GetCurCol() == 3;
    // From the centre stake outwards: to smaller X on the left, to larger X on the right.
    const double run = vertices[n - 1].x - vertices[0].x;
    if ((left && run > 0.0) || (!left && run < 0.0))
        std::reverse(vertices.begin(), vertices.end());
    const bool offsetFromPrevious = g_pHdm && g_pHdm->m_nGroundOffsetType == 1;
    const bool heightFromPrevious = g_pHdm && g_pHdm->m_nGroundHeightType == 1;
    // The first vertex is the origin and gets no row. Vertices (100, 50), (103, 51), (107, 49)
    // give 3;1 and 7;-1 measured from the first point, or 3;1 and 4;-2 from the previous one.
    // Offset and height choose their base independently.
    m_grid.SetRows(n - 1, [&](int row, CStringArray& cells) {
        const CCadPt& point = vertices[row + 1];
        const CCadPt& offsetBase = offsetFromPrevious ? vertices[row] : vertices[0];
        const CCadPt& heightBase = heightFromPrevious ? vertices[row] : vertices[0];
        // Offsets lose their sign because the side is already known from the column; heights keep
        // theirs.
        cells[1] = Number3(std::fabs(point.x - offsetBase.x));
        cells[2] = Number3(point.y - heightBase.y);
    });
}

void CGetHdmDataDlg::ImportTemplate(const CArray<CCadPt>& vertices)
{
    const int n = vertices.GetSize();
    // One row per pair of neighbouring vertices, so n vertices give n - 1 rows.
    m_grid.SetRows(n - 1, [&](int row, CStringArray& cells) {
        const double dx = vertices[row + 1].x - vertices[row].x;
        const double dy = vertices[row + 1].y - vertices[row].y;
        // Tested first because the crossfall case divides by dx.
        if (std::fabs(dx) < 1e-6) {
            cells[1] = "0";
            cells[2] = FormatDouble(dy, -4);
        } else if (0.1 * std::fabs(dx) > std::fabs(dy)) {
            // Flatter than 1:10: a crossfall over a width.
            cells[1] = FormatDouble(100.0 * dy / std::fabs(dx), -2) + "%";
            // The width keeps the sign of dx while the crossfall is taken over its absolute value:
            // dx -2 and dy 0.04 give 2% and -2, still rising but running the other way.
            cells[2] = FormatDouble(dx, -4);
        } else {
            // Here the ratio carries the direction and the height the rise: dx 9 and dy -6 give
            // 1.5 and -6, while dx -9 gives -1.5 and -6. dy cannot be zero, being at least a tenth
            // of dx.
            cells[1] = FormatDouble(dx / std::fabs(dy), -4);
            cells[2] = FormatDouble(dy, -4);
        }
    });
    // A line ending left of its start is either a left-hand template or drawn backwards, which the
    // coordinates cannot tell apart, so the user decides. Both remedies work on the grid and
    // therefore come after it is filled.
    if (vertices[n - 1].x - vertices[0].x >= 0.0)
        return;
    switch (ShowMessageDlg("提示", kFlipQuestion, "不处理", "左右镜像", "首尾反序", "")) {
    case 1: OnMirror(); break;
    case 2: OnReverseOrder(); break;
    default: break;
    }
}

// Reverses the horizontal direction and leaves rises alone: 1.5;-6 becomes -1.5;-6, and 2%;3
// becomes 2%;-3. The sign rules are those of ImportTemplate.
void CGetHdmDataDlg::OnMirror()
{
    for (int r = 0; r < m_grid.GetRowCount() - 1; ++r) {
        // A crossfall row goes the other way by its width, a slope row by its ratio.
        const int col = m_grid.GetCellText(r, 1).Find('%') >= 0 ? 2 : 1;
        m_grid.SetCellText(r, col, FlipSign(m_grid.GetCellText(r, col)));
    }
    m_grid.Invalidate();
}

// Walks the line from its other end, which negates both dx and dy of a segment; both columns
// therefore change sign in slope and platform rows alike. 1.5;-6|2%;3 becomes -2%;-3|-1.5;6.
void CGetHdmDataDlg::OnReverseOrder()
{
    const int n = std::max(m_grid.GetRowCount() - 1, 0);
    std::vector<CStringArray> rows;
    for (int r = n - 1; r >= 0; --r) {
        CStringArray cells;
        for (int c = 0; c < m_grid.GetColumnCount(); ++c)
            cells.Add(m_grid.GetCellText(r, c));
        // The control type of column 3 travels with its row unchanged.
        cells[1] = FlipSign(cells[1]);
        cells[2] = FlipSign(cells[2]);
        rows.push_back(cells);
    }
    // The rows were copied out first, since SetRows rewrites the table they came from.
    m_grid.SetRows(n, [&](int row, CStringArray& cells) { cells = rows[row]; });
}
