/*
 * Edits the outline of a retaining wall template as a table of segments, each given by a slope and
 * a width or height. The outline text enters the table through LoadOutlineToGrid and returns to
 * m_strOutline when the dialog is accepted. RecalcRows works out the steps and end points and sets
 * m_strError; the commands that change segments call it, as does a notice from the grid. The
 * closure check and the preview read the computed cells, so they depend on RecalcRows having run
 * after the last change.
 */
#include "crosssection/ui/dq_set_dlg.h"

#include "app/dialog_units.h"
#include "app/main_frame.h"
#include "app/process_objects.h"
#include "crosssection/section_strings.h"
#include "crosssection/ui/section_cell_text.h"
#include "crosssection/ui/wall_transition_dlg.h"
#include "geometry/number_text.h"
#include "model/kept_columns.h"
#include "platform/cdc.h"
#include "platform/codepage.h"
#include "platform/data_exchange.h"
#include "platform/window_message.h"
#include "platform/window_styles.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

// These texts fill the type list and also serve as ready names in the editable name box.
const char* const kWallTypes[] = {"路堑墙", "路肩墙", "路堤墙", "护脚墙"};

// An outline is a list of "slope;length" segments parted by '|', starting at the insertion point.
// Entries are picked by the index of the sample box, so their order has to agree with the Sample
// constants. The entry 无 has no outline, and its null pointer must not reach m_strOutline.
struct SampleWall {
    const char* name;
    const char* outline;
};
// The entry's text of "仰斜式路堤墙 " keeps its trailing blank.
const SampleWall kSampleWalls[CDqSetDlg::SampleCount] = {
    {"无", nullptr},
    {"仰斜式路堑墙", "-0.3;-0.5|1000;-0.3|-0.3;-1|-5;1.7961|0.15;5.3592|1000;-0.8|-0.3;-3.5"},
    {"仰斜式路堤墙 ", "0.25;-6.9048|5;1.5238|-0.25;0.6|1000;-0.3|-0.25;6|1000;-1.3"},
    {"俯斜式", "-0.15;-7.2309|5;3.1546|0;0.6|1000;-0.4|-0.05;6|1000;-1.37"},
    {"衡重式", "-0.45;-2.64|1000;-1.48|0.25;-4.231|10;2.7103|0;0.6|1000;-0.3|-0.05;6|1000;-0.5"},
    {"护脚墙", "1000; -0.1 | 0; -1.5 | 1000; 0.875 | -0.25; 1.5 | 1000; -0.4"},
};

const char* const kHelpText =
    "简要帮助：\r\n"
    "　　一、挡墙名称宜易于识别和选用，填土高度适用于路堤墙，其他挡墙不填。\r\n"
    "  　二、可以选择一个样板挡墙用于参考或在此基础上修改。\r\n"
    "  　三、标准挡墙以右侧挡墙为样板，戴帽时会自动调用到左侧或右侧。如所输入的数据为左侧挡墙，请按“左右镜像”纠正为右侧模板。\r\n"
    "  　四、挡墙应逆时针顺序输入，如按顺时针输入了数据，请按“首尾反序”纠正。\r\n"
    "  　五、挡墙应从插入点开始输入，插入点路肩墙指接路基边的点，路堤墙指接填边坡的点，路堑墙指接路基边或边沟的点。如有误，请选择正确的插入点并按“设为插入点”纠正。\r\n"
    "  　六、数据输入中的坡度批1：x中的x，对于接近垂直的线段，向右为正向左为负，接近水平的线段，向上为正向下为负，高度或宽度当坡度大于1时（即接近水平时）指宽度，向右为正向左为负，否则（即接近垂直时）指高度，向上为正向下为负。\r\n"
    "  　七、相对前点的水平距离与高差以及相对插入点的坐标用于参考，软件自动计算，不需输入，通常挡墙应闭合，最后一行数据中坐标应为0,0。\r\n"
    "  　八、在序号一列中按右键可以进行插入、删除、复制、粘贴一行等操作。";

// Entries follow the Col constants, by which the grid and its attributes are indexed. The weight
// is handed over as a starting width, before FitColumnWidths adjusts the columns.
struct OutlineColumn {
    const char* heading;
    int weight;
    int type;
    const char* hint;
};
// Types: 4 a signed number typed in place, 12 derived (no editor).
const OutlineColumn kOutlineColumns[CDqSetDlg::ColCount] = {
    {"序号", 40, 8, nullptr},
    {"坡度1:x", 80, 4,
     "依次输入挡墙线段的坡度，垂直为0，水平为1000。接近竖直的线段，向右为正向左为负，接近水平的线段向上为正向下为负"},
    {"高度或宽度", 80, 4,
     "当坡度输入值>1时为该线段的水平宽度，否则为垂直高度。宽度向右为正、向左为负，高度向上为正、向下为负。不可输0"},
    {"d", 60, 12, "该线段终点相对于线段起点的水平距离，用于参考，软件自动计算，不需输入"},
    {"h", 60, 12, "该线段终点相对于线段起点的垂直高度，用于参考，软件自动计算，不需输入"},
    {"坐标d", 60, 12, "该线段终点相对于挡墙插入点的水平距离，用于参考，软件自动计算，不需输入"},
    {"坐标h", 60, 12, "该线段终点相对于挡墙插入点的垂直高度，用于参考，软件自动计算，不需输入"},
};

// The text has to begin with 行, as the number is put in front of it: index 2 gives "第3行" and the
// fault.
CString RowFault(int row, const char* text)
{
    return "第" + FormatInt(row + 1) + text;
}

} // namespace

CDqSetDlg::CDqSetDlg(QWidget* parent) : CDialog(IDD, parent)
{
    SetWindowText("挡墙模板数据");
    // Dialog units are measured by the dialog's font, so the font is set before the units object
    // is built.
    SetTemplateFont(this, m_font);
    const CDialogUnits units(this);

    units.AddLabel("从CAD图形中导入:", 7, 7, 70, 12);
    m_btnImportCad = units.AddButton(IDC_IMPORT_CAD, "从CAD导入", 87, 7, 48, 14);
    units.AddLabel("由两个同类型断面渐变生成:", 157, 7, 103, 12);
    m_btnGenerate = units.AddButton(IDC_GENERATE, "渐变生成", 270, 7, 58, 14);
    units.AddLabel("挡墙名称:", 7, 26, 37, 12);
    m_cbName = units.AddCombo(IDC_NAME, true, 55, 26, 122, 13);
    units.AddLabel("挡墙类型:", 195, 27, 37, 12);
    m_cbType = units.AddCombo(IDC_TYPE, false, 243, 26, 85, 13);
    for (const char* type : kWallTypes) {
        m_cbName->addItem(ToQString(type));
        m_cbType->addItem(ToQString(type));
    }
    units.AddLabel("填土高度:", 7, 43, 37, 12);
    m_editFillHeight = units.AddCentredEdit(IDC_FILL_HEIGHT, 55, 43, 35, 12);
    units.AddLabel("外露高度:", 104, 43, 37, 12);
    m_editExposedHeight = units.AddCentredEdit(IDC_EXPOSED_HEIGHT, 146, 43, 33, 12);
    units.AddLabel("样板挡墙:", 196, 43, 37, 12);
    m_cbSample = units.AddCombo(IDC_SAMPLE, false, 243, 43, 85, 13);
    for (const SampleWall& sample : kSampleWalls)
        m_cbSample->addItem(ToQString(sample.name));

    m_grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA, CRect(0, 0, 300, 200),
                  this, IDC_GRID);
    units.Place(&m_grid, 7, 63, 321, 102);
    m_editHelp = new QPlainTextEdit(this);
    m_editHelp->setObjectName(QString::number(IDC_HELP_TEXT));
    m_editHelp->setReadOnly(true);
    m_editHelp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    units.Place(m_editHelp, 7, 173, 194, 113);
    // Only marks where the preview is drawn.
    m_preview = new QWidget(this);
    m_preview->setObjectName(QString::number(IDC_PREVIEW));
    units.Place(m_preview, 206, 172, 122, 114);
    // The preview is painted on the dialog itself, and a visible child would cover it. The hidden
    // widget still keeps the geometry that OnInitDialog reads.
    m_preview->hide();

    m_btnHelp = units.AddButton(IDC_HELP, "帮助", 13, 295, 45, 14);
    m_btnSetInsertPoint = units.AddButton(IDC_SET_INSERT_POINT, "设为插入点", 67, 295, 45, 14);
    m_btnMirror = units.AddButton(IDC_MIRROR, "左右镜像", 121, 295, 45, 14);
    m_btnReverse = units.AddButton(IDC_REVERSE, "首尾反序", 175, 295, 45, 14);
    m_btnOK = units.AddButton(IDOK, "确定", 229, 295, 45, 14);
    m_btnOK->setDefault(true);
    m_btnCancel = units.AddButton(IDCANCEL, "取消", 283, 295, 45, 14);
    units.ResizeDialog(335, 316);

    // The activated signal comes from a choice by the user and not from setCurrentIndex, so
    // putting the box back to 无 inside the handler does not call it again.
    connect(m_cbSample, &QComboBox::activated, this, [this] { OnSelchangeSample(); });
    const std::pair<QPushButton*, void (CDqSetDlg::*)()> commands[] = {
        {m_btnImportCad, &CDqSetDlg::OnImportFromCad},     {m_btnGenerate, &CDqSetDlg::OnGenerateTransition},
        {m_btnHelp, &CDqSetDlg::OnHelp},                   {m_btnSetInsertPoint, &CDqSetDlg::OnSetInsertPoint},
        {m_btnMirror, &CDqSetDlg::OnMirror},               {m_btnReverse, &CDqSetDlg::OnReverseOrder},
        {m_btnOK, &CDqSetDlg::OnBnClickedOk},              {m_btnCancel, &CDqSetDlg::OnCancel},
    };
    // The handler is copied into the lambda under a name of its own: the copy outlives the loop,
    // and a structured binding cannot be captured directly in C++17.
    for (const auto& [button, handler] : commands)
        connect(button, &QPushButton::clicked, this, [this, h = handler] { (this->*h)(); });
}

void CDqSetDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_CBString(pDX, m_cbName, m_strName);
    DDX_CBIndex(pDX, m_cbSample, m_nSample);
    DDX_Text(pDX, m_editFillHeight, m_strFillHeight);
    DDX_Text(pDX, m_editExposedHeight, m_strExposedHeight);
    DDX_CBSelectedString(pDX, m_cbType, m_strType);
}

BOOL CDqSetDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_editHelp->setPlainText(ToQString(kHelpText));

    m_tooltip.Create(this);
    const std::pair<QWidget*, const char*> tips[] = {
        {m_cbName, "输入该挡墙名称，名称宜便于识别和选用"},
        {m_editFillHeight, "路堤墙请输入填土高度，其他挡墙不输"},
        {m_editExposedHeight,
         "挡墙露出地面的高度，护脚墙必须输入，路肩或路堤墙需要指定埋深时才输入，其他请务必留空。"},
        {m_cbSample, "选择一个样板挡墙以供参考或直接在此基础上修改。"},
        {m_btnImportCad, "在CAD中以多段线绘制挡墙，单击该命令导入。"},
        {m_btnSetInsertPoint, "挡墙应从插入点开始输入，如有误，请选中应该为插入点的一行数据，单击该命令设为插入点。"},
        {m_btnMirror, "挡墙应以右侧挡墙为样板，如果错误地按左侧挡墙输入。则单击该命令纠正。"},
        {m_btnReverse, "挡墙应以右侧挡墙为样板逆时针方向输入，如果错误地按顺时针方向输入。则单击该命令纠正。"},
        {m_btnOK, "完成设置。"},
        {m_btnCancel, "取消设置。"},
    };
    for (const auto& [control, tip] : tips)
        m_tooltip.Add(control, tip);

    m_grid.Reset();
    for (int col = 0; col < ColCount; ++col)
        m_grid.InsertColumn(col, kOutlineColumns[col].heading, LVCFMT_LEFT, kOutlineColumns[col].weight, -1);
    m_grid.FitColumnWidths();
    // Starts after the number column, which keeps its default attributes and has a null hint in
    // the table.
    for (int col = ColSlope; col < ColCount; ++col) {
        CListEx::CColAttrib& attrib = m_grid.m_arrColAttrib[col];
        attrib.m_strHint = kOutlineColumns[col].hint;
        attrib.m_strTip = kOutlineColumns[col].hint;
        attrib.m_nType = kOutlineColumns[col].type;
    }

    // CRect excludes its right and bottom edge, while QRect::right() is the last pixel inside.
    // Left plus width gives the right value: 10 and 100 make 110, not 109.
    const QRect preview = m_preview->geometry();
    m_rcPreview = CRect(preview.left(), preview.top(), preview.left() + preview.width(),
                        preview.top() + preview.height());
    // The table must be filled before the derived columns can be computed from it.
    LoadOutlineToGrid();
    RecalcRows();
    return TRUE;
}

void CDqSetDlg::LoadOutlineToGrid()
{
    // Works on a copy, so m_strOutline keeps its own text. Blanks go first, which lets "1000; -0.1
    // | 0; -1.5" split like "1000;-0.1|0;-1.5"; a trailing bar would make an empty segment.
    CString text = m_strOutline;
    text.Remove(' ');
    text.TrimRight('|');
    CStringArray pieces;
    if (!text.IsEmpty())
        SplitString(text, pieces, '|');
    m_grid.SetRows(pieces.GetSize(), [&](int row, CStringArray& cells) {
        SplitInto(pieces[row], ';', {&cells[ColSlope], &cells[ColLength]});
    });
}

void CDqSetDlg::RecalcRows()
{
    // The error text belongs to the last run: it is emptied here, names the first row at fault and
    // is read by the preview and by OnBnClickedOk.
    m_strError.Empty();
    const int n = DataRowCount();
    // Derived cells are cleared in all data rows first. The loop below stops at the first fault,
    // and the rows after it then show blanks instead of values from an earlier run.
    for (int k = 0; k < n; ++k)
        for (int col = ColStepD; col <= ColEndH; ++col)
            m_grid.SetCellText(k, col, CString());
    double d = 0.0;
    double h = 0.0;
    for (int k = 0; k < n; ++k) {
        const CString& slope = m_grid.GetCellText(k, ColSlope);
        const CString& length = m_grid.GetCellText(k, ColLength);
        if (slope.IsEmpty()) {
            m_strError = RowFault(k, "行第一列坡度必须输入");
            break;
        }
        if (length.IsEmpty()) {
            m_strError = RowFault(k, "行第二列“高度或宽度”必须输入");
            break;
        }
        double m = 0.0;
        double v = 0.0;
        CString fault = ReadTextNumber(slope, m);
        if (fault.IsEmpty())
            fault = ReadTextNumber(length, v);
        if (!fault.IsEmpty()) {
            m_strError = RowFault(k, "行" + fault);
            break;
        }
        // A segment of no length has no direction, so 0 is refused like a missing value.
        if (std::fabs(v) < 1e-6) {
            m_strError = RowFault(k, "行第二列“高度或宽度”必须输入，不可为0");
            break;
        }
        // With a slope above 1 in size the length is a width, otherwise a height. The segment
        // "5;2" moves 2 right and 0.4 up, and "-0.25;0.6" then moves 0.15 left and 0.6 up, so the
        // second end point is 1.85, 1.
        const CDataUnit step = SlopeSegmentStep(m, v);
        d += step.x;
        h += step.y;
        m_grid.SetCellText(k, ColStepD, FormatDouble(step.x, 4));
        m_grid.SetCellText(k, ColStepH, FormatDouble(step.y, 4));
        // The sums run on unrounded steps; only the shown text has 4 decimals, so rounding does
        // not build up along the outline.
        m_grid.SetCellText(k, ColEndD, FormatDouble(d, 4));
        m_grid.SetCellText(k, ColEndH, FormatDouble(h, 4));
    }
    m_grid.Invalidate();
    // Only the preview's rectangle is repainted, with the new end points or the new error text.
    update(QRect(m_rcPreview.left, m_rcPreview.top, m_rcPreview.Width(), m_rcPreview.Height()));
}

LRESULT CDqSetDlg::OnGridNotify()
{
    RecalcRows();
    return 0;
}

bool CDqSetDlg::event(QEvent* event)
{
    // NoticeIn gives null for other events, which go on to the base class.
    if (CWindowMessageEvent* notice = CListEx::NoticeIn(event)) {
        notice->m_result = OnGridNotify();
        return true;
    }
    return CDialog::event(event);
}

void CDqSetDlg::OnSelchangeSample()
{
    // More than one row means that data was typed beyond the blank end row. On refusal the box
    // returns to 无 and the table stays.
    if (m_grid.GetRowCount() > 1 &&
        MessageBox("选择挡墙样板将清空数据栏所输数据，是否继续？", nullptr, MB_YESNO) != IDYES) {
        m_cbSample->setCurrentIndex(SampleNone);
        return;
    }
    m_editFillHeight->clear();
    m_editExposedHeight->clear();
    const int sample = m_cbSample->currentIndex();
    // The lower limit keeps out an empty selection as well as 无, whose outline is a null pointer.
    if (sample > SampleNone && sample < SampleCount)
        m_strOutline = kSampleWalls[sample].outline;
    // The height is set in the member and in the edit, since UpdateData(TRUE) on 确定 reads the edit
    // back over the member.
    if (sample == SampleBalanceWeight) {
        m_strFillHeight = "3";
        m_editFillHeight->setText("3");
    } else if (sample == SampleToeWall) {
        m_strFillHeight.Empty();
        m_strExposedHeight = "0.7";
        m_editExposedHeight->setText("0.7");
    }
    LoadOutlineToGrid();
    RecalcRows();
    m_cbName->setFocus();
}

void CDqSetDlg::OnImportFromCad()
{
    CArray<CCadPt> vertices;
    // With no vertex there is nothing to convert, and the grid stays.
    if (!TakeCadPolyline(vertices))
        return;
    if (m_grid.GetRowCount() > 1 &&
        MessageBox("即将从CAD导入挡墙，将清空已输数据，是否继续？", nullptr, MB_YESNO) != IDYES)
        return;
    // The first vertex is copied because Add may move the array's storage while it takes its
    // argument. The reference to the last vertex is used only before that call.
    const CCadPt first = vertices[0];
    const CCadPt& last = vertices[vertices.GetSize() - 1];
    // An outline drawn open by more than 0.001 in x or y gets a closing segment back to its first
    // vertex.
    if (std::fabs(last.x - first.x) > 0.001 || std::fabs(last.y - first.y) > 0.001)
        vertices.Add(first);
    // Rows hold differences between neighbouring vertices, so the drawing's position drops out and
    // the first vertex becomes the insertion point. Four vertices of a closed triangle give three
    // rows.
    m_grid.SetRows(vertices.GetSize() - 1, [&](int row, CStringArray& cells) {
        const CString dx = FormatDouble(vertices[row + 1].x - vertices[row].x, -8);
        const CString dy = FormatDouble(vertices[row + 1].y - vertices[row].y, -8);
        // The rounded texts are read back, so that the slope is worked out from the same numbers
        // that are stored as lengths.
        const double a = ReadOwnNumber(dx);
        const double b = ReadOwnNumber(dy);
        // Nearly vertical and nearly horizontal segments get the fixed slopes 0 and 1000, which
        // also keeps b away from zero in the division below. A repeated vertex ends here with
        // length 0, and RecalcRows then names that row.
        if (std::fabs(a) < 0.0001) {
            cells[ColSlope] = "0";
            cells[ColLength] = dy;
        } else if (std::fabs(b) < 0.0001) {
            cells[ColSlope] = "1000";
            cells[ColLength] = dx;
        } else {
            // The sign of the slope says up or down on a flat segment, right or left on a steep one.
            const double q = std::fabs(a / b);
            const bool flat = q > 1.0;
            // A step of 2 and -0.5 has q = 4 and is flat: slope -4, length 2. A step of -0.2 and 1
            // has q = 0.2 and is steep: slope -0.2, length 1.
            cells[ColSlope] = FormatDouble((flat ? b : a) > 0.0 ? q : -q, -8);
            cells[ColLength] = flat ? dx : dy;
        }
    });
    RecalcRows();
}

void CDqSetDlg::OnGenerateTransition()
{
    CDqGenDlg generator;
    if (generator.DoModal() != IDOK)
        return;
    const CHdm::CDqMb& wall = generator.m_wallNew;
    m_strName = generator.m_strNewName;
    m_strFillHeight = wall.m_strFillHeight;
    m_strType = wall.m_strType;
    m_strExposedHeight = wall.m_strExposedHeight;
    m_strOutline = wall.m_strOutline;
    // The outline reaches the screen through the table, the other fields through
    // UpdateData(FALSE). RecalcRows comes last, when the new rows are in place.
    LoadOutlineToGrid();
    UpdateData(FALSE);
    RecalcRows();
}

// Rotates the segments so that the selected one comes first; its start is then the origin.
// Segments are stored as relative steps, so a closed outline keeps its shape.
void CDqSetDlg::OnSetInsertPoint()
{
    const int r = m_grid.GetCurRow();
    if (r < 0) {
        MessageBox("请先在数据中选择需要将该线段起点设为插入点的一行数据。");
        return;
    }
    if (r == 0)
        return;
    const int n = DataRowCount();
    // The blank end row is not part of the outline, so selecting it rotates nothing.
    if (r < n) {
        // The rotated order is collected first, because writing in place would overwrite rows
        // still to be read. With 5 rows and r = 2 the order becomes 2, 3, 4, 0, 1.
        std::vector<CStringArray> rows;
        for (int k = 0; k < n; ++k) {
            CStringArray cells;
            cells.SetSize(ColCount);
            cells[ColSlope] = m_grid.GetCellText((r + k) % n, ColSlope);
            cells[ColLength] = m_grid.GetCellText((r + k) % n, ColLength);
            rows.push_back(cells);
        }
        for (int k = 0; k < n; ++k) {
            m_grid.SetCellText(k, ColSlope, rows[k][ColSlope]);
            m_grid.SetCellText(k, ColLength, rows[k][ColLength]);
        }
    }
    // The selected segment has moved to row 0, and the selection follows it.
    m_grid.SetCurCell(0, 0);
    RecalcRows();
}

void CDqSetDlg::OnMirror()
{
    // One sign a row is enough to swap left and right: "5;2" becomes "5;-2", and "-0.25;0.6"
    // becomes "0.25;0.6". The order of the rows stays as it is.
    for (int k = 0; k < m_grid.GetRowCount(); ++k) {
        // A flat segment goes the other way by its width, a steep one by its slope.
        // A slope that does not read whole counts as none; the rows' check names it.
        const int col = std::fabs(TakenNumber(m_grid.GetCellText(k, ColSlope))) > 1.0 ? ColLength : ColSlope;
        m_grid.SetCellText(k, col, FlipSign(m_grid.GetCellText(k, col)));
    }
    RecalcRows();
}

void CDqSetDlg::OnReverseOrder()
{
    const int n = DataRowCount();
    CStringArray slopes;
    CStringArray lengths;
    for (int k = 0; k < n; ++k) {
        const CString& slope = m_grid.GetCellText(k, ColSlope);
        // Vertical and horizontal segments keep their slope; travelling back flips the rest.
        const double m = TakenNumber(slope);
        // A sloping segment travelled backwards changes both signs: "5;2", going right and up,
        // becomes "-5;-2", going left and down. For 0 and 1000 the length alone carries the
        // direction.
        slopes.Add(m == 0.0 || m >= 1000.0 ? slope : FlipSign(slope));
        lengths.Add(FlipSign(m_grid.GetCellText(k, ColLength)));
    }
    // Written in a second pass from the collected texts, last segment first, since the cells are
    // both source and target.
    for (int k = 0; k < n; ++k) {
        m_grid.SetCellText(k, ColSlope, slopes[n - 1 - k]);
        m_grid.SetCellText(k, ColLength, lengths[n - 1 - k]);
    }
    RecalcRows();
}

CDataUnit CDqSetDlg::EndPoint(int k) const
{
    CDataUnit point;
    // An index of -1 stands for the start of the first segment and gives the insertion point
    // itself. Other indexes read the cells rounded to 4 decimals, so they are valid only after
    // RecalcRows has filled them.
    if (k >= 0) {
        point.x = ReadOwnNumber(m_grid.GetCellText(k, ColEndD));
        point.y = ReadOwnNumber(m_grid.GetCellText(k, ColEndH));
    }
    return point;
}

bool CDqSetDlg::IsOutlineOpen() const
{
    const CDataUnit end = EndPoint(DataRowCount() - 1);
    // The limit of 0.01 absorbs rounded input. The 仰斜式路堑墙 sample, for example, ends about 0.00002
    // from its start and counts as closed.
    return std::fabs(end.x) > 0.01 || std::fabs(end.y) > 0.01;
}

void CDqSetDlg::JoinGridToOutline()
{
    m_strOutline.Empty();
    // Only the two typed columns are kept; the derived ones can be computed again from them.
    for (int k = 0; k < DataRowCount(); ++k)
        m_strOutline += m_grid.GetCellText(k, ColSlope) + ";" + m_grid.GetCellText(k, ColLength) + "|";
    m_strOutline.TrimRight('|');
}

void CDqSetDlg::OnBnClickedOk()
{
    // The rows are computed anew before the tests, so that m_strError and the end points belong to
    // the present table. A fault keeps the dialog open, an open outline needs a confirmation, and
    // m_strOutline is replaced only after both.
    if (!UpdateData(TRUE))
        return;
    RecalcRows();
    if (!m_strError.IsEmpty()) {
        MessageBox(m_strError);
        return;
    }
    // An emptied grid is an empty outline, which the wall library's check then reports.
    if (DataRowCount() > 0 && IsOutlineOpen() &&
        MessageBox("挡墙没有闭合，按“是”确认继续，按“否”返回重新编辑。", nullptr, MB_YESNO) != IDYES)
        return;
    JoinGridToOutline();
    CDialog::OnOK();
}

void CDqSetDlg::OnHelp()
{
    if (g_pMainFrame)
        g_pMainFrame->ShowHelpTopic(208, "DQMB", this);
}

int CDqSetDlg::PreviewFontHeight() const
{
    LOGFONT logFont;
    m_font.GetLogFont(&logFont);
    // A LOGFONT height can be negative, which means a character height; the preview needs the size
    // alone.
    return std::abs(static_cast<int>(logFont.lfHeight));
}

void CDqSetDlg::paintEvent(QPaintEvent* event)
{
    // The base class paints first, so the preview lies on top of the dialog's own painting.
    CDialog::paintEvent(event);
    CPaintDC dc(this);
    DrawPreview(dc);
}

void CDqSetDlg::DrawPreview(CDC& dc)
{
    CPen currentPen(PS_SOLID, 2, RGB(255, 0, 0));
    CPen outlinePen(PS_SOLID, 1, RGB(0, 0, 0));
    CPen markPen(PS_SOLID, 1, RGB(255, 0, 0));
    // The context is handed back as it came, before the pens selected into it go.
    struct Restore {
        CDC& dc;
        int level;
        ~Restore() { dc.RestoreDC(level); }
    } restore{dc, dc.SaveDC()};
    dc.SelectObject(&m_font);
    dc.FillSolidRect(m_rcPreview, RGB(255, 255, 255));
    dc.SetTextColor(RGB(0, 0, 0));
    const int f = PreviewFontHeight();
    // Leaves a margin of one text height on each side and a second one at the bottom, where
    // segment numbers are drawn below their points.
    CRect area = m_rcPreview;
    area.DeflateRect(f, f);
    area.bottom -= f;

    const int n = DataRowCount();
    if (n > 0 && !m_strError.IsEmpty()) {
        dc.DrawText(m_strError, &area, DT_LEFT | DT_TOP | DT_WORDBREAK);
        return;
    }
    // The bounds start at 0 and so include the insertion point, from which the outline is drawn
    // but which is not among the end points.
    double minD = 0.0;
    double maxD = 0.0;
    double minH = 0.0;
    double maxH = 0.0;
    for (int k = 0; k < n; ++k) {
        const CDataUnit end = EndPoint(k);
        minD = std::min(minD, end.x);
        maxD = std::max(maxD, end.x);
        minH = std::min(minH, end.y);
        maxH = std::max(maxH, end.y);
    }
    const double w = maxD - minD;
    const double h = maxH - minH;
    if (w < 0.01 && h < 0.01) {
        dc.DrawText("数据输入不完整，第" + FormatInt(n + 1) + "行第一与第二列应同时输入。", &area,
                    DT_LEFT | DT_TOP | DT_WORDBREAK);
        return;
    }
    // One scale serves both directions, so the wall is not distorted. An area of 200 by 100 and a
    // wall of 4 by 5 allow 50 and 20, and the smaller is taken. An extent below 0.01 is left out,
    // which avoids dividing by almost nothing.
    double s = 0.0;
    if (w < 0.01) {
        s = area.Height() / h;
    } else {
        s = area.Width() / w;
        if (h > 0.01)
            s = std::min(s, area.Height() / h);
    }
    const int cx = (area.left + area.right) / 2;
    const int cy = (area.top + area.bottom) / 2;
    const double dm = (maxD + minD) / 2.0;
    const double hm = (maxH + minH) / 2.0;
    // The middle of the wall falls on the middle of the area. With cx = 100, s = 20 and dm = 1, a
    // point at 3 lands on 140. The height is subtracted from hm because pixel rows grow downwards.
    const auto pixel = [&](const CDataUnit& point) {
        return CPoint(static_cast<int>(cx + s * (point.x - dm)), static_cast<int>(cy + s * (hm - point.y)));
    };

    const CPoint origin = pixel(CDataUnit());
    dc.SelectObject(&markPen);
    dc.MoveTo(origin.x - 3, origin.y - 3);
    dc.LineTo(origin.x + 3, origin.y - 3);
    dc.LineTo(origin.x + 3, origin.y + 3);
    dc.LineTo(origin.x - 3, origin.y + 3);
    dc.LineTo(origin.x - 3, origin.y - 3);

    dc.SelectObject(&outlinePen);
    CPoint start = origin;
    for (int k = 0; k < n; ++k) {
        const CPoint end = pixel(EndPoint(k));
        // The number stands at the start of its segment and equals the row number counted from 1,
        // so a line in the picture can be found in the table.
        dc.TextOut(start.x, start.y + f / 4, FormatInt(k + 1));
        dc.MoveTo(start);
        dc.LineTo(end);
        start = end;
    }

    // With no row selected the first segment is marked. The circle shows its start, the point that
    // OnSetInsertPoint would make the insertion point, and the thick line comes last so that it
    // covers the black outline.
    const int r = std::max(m_grid.GetCurRow(), 0);
    const CPoint from = r == 0 ? origin : pixel(EndPoint(r - 1));
    const CPoint to = pixel(EndPoint(r));
    dc.SelectObject(&markPen);
    dc.Ellipse(from.x - 3, from.y - 3, from.x + 3, from.y + 3);
    dc.SelectObject(&currentPen);
    dc.MoveTo(from);
    dc.LineTo(to);
}
