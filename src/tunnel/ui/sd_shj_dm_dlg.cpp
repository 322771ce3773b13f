/*
 * Edits a tunnel's design section: the crown's offset and height and, for each side, a grid of
 * segments starting at the crown. m_strText holds it as one text, which SetGridsFromText spreads
 * over fields and grids and GridsText joins again from them. Samples, CAD polylines and pasted
 * vertices can fill the grids too, and one side can be mirrored into the other. CheckDesignLines
 * walks both sides and compares their ends: OnOK accepts the section only when they meet, and
 * OnCloseDesignLine lets CloseEnds adjust the rows, then checks again.
 */
#include "tunnel/ui/sd_shj_dm_dlg.h"

#include "app/main_frame.h"
#include "app/process_objects.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "graphics/cad_link.h"
#include "model/kept_columns.h"
#include "platform/codepage.h"
#include "platform/cstringarray.h"
#include "platform/data_exchange.h"
#include "platform/user_interaction.h"
#include "platform/window_styles.h"
#include "table/grid_columns.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <iterator>

namespace {

// Ends closer than this close the outline; the assisted closure leaves ends closer than the
// second alone, joins ends this far apart or more by a straight to the centre line, and moves
// nearer ends to their middle, onto the centre line when the left end lies this near it.
constexpr double kClosedGap = 0.004;
// Smaller than kClosedGap on purpose of the two tests: ends 0.003 apart already pass as closed,
// yet the assisted closure still brings them together.
constexpr double kUntouchedGap = 0.002;
constexpr double kStraightToCentreGap = 0.2;
constexpr double kOnCentreLine = 0.003;

// Names and texts are parallel arrays: the combo box index picks the text, so an entry must be
// added to both at the same place.
const char* const kSampleNames[] = {"不使用", "直墙拱", "圆形隧道", "单心圆无仰拱", "单心圆设仰拱", "三心圆无仰拱", "三心圆设仰拱"};
// Crown offset and height, then the left and the right side, parted by "|"; each segment is
// d;h;R;a with unused places left blank. In the second text the left side starts at the crown,
// turns 90° with radius 5.48 to 5.48 left and 5.48 down, drops 1.99, then runs 5.48 back to the
// centre line, where the mirrored right side ends as well.
const char* const kSampleTexts[] = {
    "",
    "0;5.48|;;5.48;90;0;-1.99;;;5.48;0;;|;;5.48;90;-0;-1.99;;;-5.48;0;;",
    "0;5.2|;;3.1;180|;;3.1;180",
    "0;9.97|;;6.65;120;5.7591;0;;|;;6.65;120;-5.7591;0;;",
    "0;9.97|;;6.65;120;1.6517;-1.1967;2.5;;4.1074;-0.4263;20;|;;6.65;120;-1.6517;-1.1967;2.5;;-4.1074;-0.4263;20;",
    "0;10.45|;;10.6;45;;;7.6;60;9.4624;0;;|;;10.6;45;;;7.6;60;-9.4624;0;;",
    "0;10.45|;;10.6;45;;;7.6;60;1.4081;-1.6413;2.5;;8.0543;-1.6935;20;|;;10.6;45;;;7.6;60;-1.4081;-1.6413;2.5;;-8.0543;-1.6935;20;",
};

constexpr const char* kHelpText =
    "简要帮助：\r\n　　一、可以先选择一个样板断面以作参考或在其基础上修改。\r\n　　二、填写拱顶与隧道中心的水平距离，拱顶如在隧道中心左边则水平距离为负，否则为正。再填写拱顶相对于隧道中心的高差，为正值。\r\n　　三、左右侧数据均从拱顶开始输入，如对称则可只输入一侧然后单击“左=>或”或“右=>左”自动填写对称数据。\r\n  　四、水平距离d与高差h，表示该线段的终点相对于该线段的起点的平距与高差，平距左负右正，高差低负高正，通常为负。\r\n  　五、直线只需输入d与h。\r\n  　六、圆曲线可以有两种方式，一是输入d、h及半径R三个数据，二是输入半径R与圆心角a两个数据，后一种方式只有在该圆曲线起点处与前一线段相切时才可以使用。\r\n  　七、按确定返回主窗口后生成图形用于对照。如果软件提示设计线没有闭合，则应检查数据的正确性，如果因为设计数据的小数位不足导致的误差，且误差大小在可以忽略的范围内，可以尝试使用“闭合设计线”功能进行辅助闭合";

// The column order is fixed by GridRows and SetGridRows, which address d, h, R and a as columns 1
// to 4.
void SetUpSideGrid(CListEx& grid)
{
    SetUpGrid(grid, {
                        {"序号", 30, 0, "", {}},
                        {"d(m)", 60, 4, "本线段的终点相对于起点的平距，左-右+。", {}},
                        {"h(m)", 60, 4, "本线段的终点相对于起点的高差，低-高+，通常为负。", {}},
                        {"R(m)", 60, 4,
                         "该线段为圆时，输入其半径，当圆凸向外侧时半径为正，凹向内侧时半径前加负号，直线段请勿输入。", {}},
                        {"a(°'\")", 60, 7, "该线段为圆时，输入其对应的圆心角，直线段请勿输入。在“度”后加小数点表示", {}},
                    });
}

// The vertices of pasted lines "X,Y" or "X,Y,bulge", blank lines passed over; the first line
// that is no vertex stops the reading, its number (from 1) in badLine and its text in badText.
CArray<CCadPt> PastedVertices(const CString& text, int& badLine, CString& badText)
{
    CArray<CCadPt> vertices;
    CString lines = text;
    // Without this, text with Windows line ends would leave a return character on the last field
    // of each row.
    lines.Remove('\r');
    CStringArray rows;
    SplitString(lines, rows, '\n');
    CStringArray fields;
    badLine = 0;
    for (int i = 0; i < rows.GetSize(); ++i) {
        // Trimmed in a copy, so that the message can quote the row as it was pasted.
        CString row = rows[i];
        if (row.Trim().IsEmpty())
            continue;
        SplitString(rows[i], fields, ',');
        // Two fields make a vertex with bulge 0, a third gives the bulge; "1", "1,2,3,4" and "1,x"
        // are all refused.
        if (fields.GetSize() < 2 || fields.GetSize() > 3 || !IsNumericText(fields[0]) || !IsNumericText(fields[1]) ||
            (fields.GetSize() == 3 && !IsNumericText(fields[2]))) {
            // Blank lines count as well, so the number matches the line the user sees in the
            // pasted text.
            badLine = i + 1;
            badText = rows[i];
            // The vertices read so far are dropped, so a bad line never leads to half an import.
            return {};
        }
        AddCadPt(vertices, TakenNumber(fields[0]), TakenNumber(fields[1]), CCadPt::kUnsetZ,
                 fields.GetSize() == 3 ? TakenNumber(fields[2]) : 0.0, CString());
    }
    return vertices;
}

} // namespace

CSdShjDmDlg::CSdShjDmDlg(QWidget* parent) : CCellTextDlg(IDD, parent)
{
    SetWindowText("隧道设计断面模板");
    // The object name carries the control's number, by which OnInitDialog finds the control for
    // its tip. The command is a member pointer, so a virtual one such as OnOK still reaches an
    // override.
    const auto makeButton = [this](int id, const char* caption, void (CSdShjDmDlg::*command)()) {
        auto* button = new QPushButton(ToQString(caption), this);
        button->setObjectName(QString::number(id));
        connect(button, &QPushButton::clicked, this, [this, command] { (this->*command)(); });
        return button;
    };
    m_cbTemplate = new QComboBox(this);
    m_cbTemplate->setObjectName(QString::number(IDC_TEMPLATE));
    for (const char* name : kSampleNames)
        m_cbTemplate->addItem(ToQString(name));
    // The activated signal comes only from the user's choice, so setting the index by code, as
    // OnSelchangeTemplate does after a refusal, does not start the handler again.
    connect(m_cbTemplate, &QComboBox::activated, this, [this] { OnSelchangeTemplate(); });
    for (auto [grid, id] : {std::pair{&m_gridLeft, int(IDC_LEFT_GRID)}, std::pair{&m_gridRight, int(IDC_RIGHT_GRID)}})
        grid->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA, CRect(0, 0, 280, 220),
                     this, id);
    m_editCrownOffset = new QLineEdit(this);
    m_editCrownOffset->setObjectName(QString::number(IDC_CROWN_OFFSET));
    m_editCrownHeight = new QLineEdit(this);
    m_editCrownHeight->setObjectName(QString::number(IDC_CROWN_HEIGHT));
    m_staticCrownHeight = new QLabel(ToQString("拱顶高差(m)："), this);
    m_staticCrownHeight->setObjectName(QString::number(IDC_CROWN_HEIGHT_LABEL));
    m_editHelp = new QPlainTextEdit(this);
    m_editHelp->setObjectName(QString::number(IDC_HELP_TEXT));
    m_editHelp->setReadOnly(true);

    auto* head = new QHBoxLayout;
    head->addWidget(new QLabel(ToQString("断面样板："), this));
    head->addWidget(m_cbTemplate);
    head->addWidget(new QLabel(ToQString("拱顶平距(m)："), this));
    head->addWidget(m_editCrownOffset);
    head->addWidget(m_staticCrownHeight);
    head->addWidget(m_editCrownHeight);
    head->addWidget(makeButton(IDC_CAD_MEASURE, "CAD量取", &CSdShjDmDlg::OnMeasureInCad));
    auto* grids = new QGridLayout;
    grids->addWidget(new QLabel(ToQString("左侧（从拱顶开始向左输入）："), this), 0, 0);
    grids->addWidget(new QLabel(ToQString("右侧（从拱顶开始向右输入）："), this), 0, 1);
    grids->addWidget(&m_gridLeft, 1, 0);
    grids->addWidget(&m_gridRight, 1, 1);
    auto* commands = new QHBoxLayout;
    commands->addWidget(makeButton(IDC_LEFT_TO_RIGHT, "左=>右", &CSdShjDmDlg::OnLeftToRight));
    commands->addWidget(makeButton(IDC_RIGHT_TO_LEFT, "右=>左", &CSdShjDmDlg::OnRightToLeft));
    commands->addWidget(makeButton(IDC_CLOSE_LINE, "闭合设计线", &CSdShjDmDlg::OnCloseDesignLine));
    commands->addWidget(makeButton(IDC_CAD_IMPORT, "CAD拾取导入", &CSdShjDmDlg::OnImportFromCad));
    commands->addWidget(makeButton(IDC_LIST_IMPORT, "LIST查询导入", &CSdShjDmDlg::OnImportFromList));
    commands->addStretch();
    commands->addWidget(makeButton(IDC_HELP, "帮助", &CSdShjDmDlg::OnHelp));
    QPushButton* ok = makeButton(IDOK, "确定", &CSdShjDmDlg::OnOK);
    ok->setDefault(true);
    commands->addWidget(ok);
    commands->addWidget(makeButton(IDCANCEL, "取消", &CSdShjDmDlg::OnCancel));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addLayout(grids, 1);
    layout->addWidget(m_editHelp);
    layout->addLayout(commands);
    resize(640, 520);
}

BOOL CSdShjDmDlg::OnInitDialog()
{
    m_tip.CreateStandard(this);
    const std::pair<int, const char*> tips[] = {
        {IDC_TEMPLATE, "选择一个样板断面以供参考或直接在此基础上修改。"},
        {IDC_CROWN_OFFSET, "拱顶与隧道中心的偏距。拱顶如在左边则水平距离为负，否则为正。一般为0，隧道拱顶位置相对于中线突变时可输入该值。"},
        {IDC_CROWN_HEIGHT, "拱顶与隧道中心的的高差。一般为正值"},
        {IDC_CAD_IMPORT, "在CAD中绘制隧道，将左右侧各自连接成多段线，单击该命令导入。如对称则只导入左或右一侧即可。"},
        {IDC_CAD_MEASURE, "在CAD中量取拱顶相对于隧道中心的偏距与高差。"},
        {IDC_LEFT_TO_RIGHT, "输入完本隧道的左侧部分后，单击本命令自动按对称填写右侧数据。"},
        {IDC_RIGHT_TO_LEFT, "输入完本隧道的右侧部分后，单击本命令自动按对称填写左侧数据。"},
        {IDC_CLOSE_LINE, "经检查数据无误后，由于数据精度问题导致隧道设计线不封闭，在误差可以忽略的情况下，使用本功能辅助封闭。"},
    };
    for (const auto& [id, tip] : tips)
        if (QWidget* control = findChild<QWidget*>(QString::number(id)))
            m_tip.AddTool(control, tip);
    m_editHelp->setPlainText(ToQString(kHelpText));
    // The columns must exist before SetGridsFromText fills the rows.
    SetUpSideGrid(m_gridLeft);
    SetUpSideGrid(m_gridRight);
    SetGridsFromText();
    // Taken from the grids and not from m_strText, so that OnCancel compares two texts joined in
    // the same way and a mere difference in form does not count as an edit.
    m_strOpenedText = GridsText();
    return TRUE;
}

// The crown values travel as plain text. The grids take no part in the exchange; GridRows reads
// them directly.
void CSdShjDmDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_CBIndex(pDX, m_cbTemplate, m_nTemplate);
    DDX_Text(pDX, m_editCrownOffset, m_strCrownOffset);
    DDX_Text(pDX, m_editCrownHeight, m_strCrownHeight);
}

void CSdShjDmDlg::SetGridsFromText()
{
    const CSdSectionText parts = SplitDesignSectionText(m_strText);
    m_strCrownOffset = parts.crownOffset;
    m_strCrownHeight = parts.crownHeight;
    // The first snapshot is the text as it came, which the assisted closure's undo returns to.
    SetGridRows(m_gridLeft, parts.side[0], true);
    SetGridRows(m_gridRight, parts.side[1], true);
    // This sends m_nTemplate to the combo box too, so a caller that changes the choice must set
    // that member first.
    UpdateData(FALSE);
}

CArray<CSdSegmentText> CSdShjDmDlg::GridRows(const CListEx& grid) const
{
    CArray<CSdSegmentText> rows;
    // The last row is the blank one kept for typing and is left out: three rows in the grid give
    // two segments, one row gives none. A grid without that blank row would lose its last segment.
    for (int row = 0; row + 1 < grid.GetRowCount(); ++row) {
        CSdSegmentText segment;
        segment.d = grid.GetCellText(row, 1);
        segment.h = grid.GetCellText(row, 2);
        segment.r = grid.GetCellText(row, 3);
        segment.a = grid.GetCellText(row, 4);
        rows.Add(segment);
    }
    return rows;
}

// With undo set, the snapshot is taken after the filling, so it holds the new rows, and the state
// to go back to is the snapshot before it.
void CSdShjDmDlg::SetGridRows(CListEx& grid, const CArray<CSdSegmentText>& rows, bool undo)
{
    grid.SetRows(rows.GetSize(), [&rows](int row, CStringArray& cells) {
        cells[1] = rows[row].d;
        cells[2] = rows[row].h;
        cells[3] = rows[row].r;
        cells[4] = rows[row].a;
    });
    if (undo)
        grid.PushUndo();
}

// Mode 0 only judges and returns the fault, empty when the ends meet. Mode 1 has CloseEnds change
// the rows and returns empty whether or not that closed the outline, so its caller must check
// again. In both modes a side that cannot be walked returns its fault first.
CString CSdShjDmDlg::CheckDesignLines(int closureMode)
{
    // GridRows drops the last row and CloseEnds finds the last segment just above it, so each grid
    // must end in exactly one blank row from here on.
    m_gridLeft.KeepOneBlankRow();
    m_gridRight.KeepOneBlankRow();
    const CArray<CSdSegmentText> rows[2] = {GridRows(m_gridLeft), GridRows(m_gridRight)};
    CArray<CSdWalkStep> steps[2];
    for (int side = 0; side < 2; ++side) {
        // The walk gets the rows alone, without the crown's offset and height, so the end points
        // in the message do not include them.
        const CString fault = WalkDesignSide(rows[side], side == 0, steps[side]);
        if (!fault.IsEmpty())
            return fault;
    }
    // These two tests must stand before the last steps are read, as an empty side would give index
    // -1.
    if (rows[0].IsEmpty())
        return "左侧未输入断面数据。";
    if (rows[1].IsEmpty())
        return "右侧未输入断面数据。";
    const CSdWalkStep& left = steps[0][steps[0].GetSize() - 1];
    const CSdWalkStep& right = steps[1][steps[1].GetSize() - 1];
    double azimuth = 0.0, gap = 0.0;
    InverseAzimuth(left.y, left.x, right.y, right.x, &azimuth, &gap);
    if (closureMode == 1) {
        // A gap that is not a number fails this comparison and the one below: mode 1 then leaves
        // the rows alone and mode 0 reports the outline as open.
        if (gap >= kUntouchedGap)
            CloseEnds(steps, gap);
        return CString();
    }
    if (gap < kClosedGap)
        return CString();
    return "隧道断面未能闭合，左侧终点是（" + FormatDouble(left.x, 4) + "," + FormatDouble(left.y, 4) + "）\n,右侧终点是（" +
           FormatDouble(right.x, 4) + ", " + FormatDouble(right.y, 4) + "）";
}

// Moves both ends to one common point by adding or rewriting a last row on each side. The steps
// must come from the grids as they stand, one for each row, because a row number also serves as
// the index of its step.
void CSdShjDmDlg::CloseEnds(const CArray<CSdWalkStep> (&steps)[2], double gap)
{
    const CSdWalkStep& left = steps[0][steps[0].GetSize() - 1];
    const CSdWalkStep& right = steps[1][steps[1].GetSize() - 1];
    // An end that is no number cannot be moved to.
    if (!std::isfinite(gap))
        return;
    const double ym = (left.y + right.y) / 2.0;
    CListEx* grids[2] = {&m_gridLeft, &m_gridRight};
    // Ends at (-3, -2) and (3, -2.1) have the middle height -2.05: the left side gains d 3, h
    // -0.05 and the right side d -3, h 0.05, and both then end at (0, -2.05). Ends that have
    // crossed over go to the other branch however wide the gap, since their sides already overlap.
    if (left.x <= right.x && gap >= kStraightToCentreGap) {
        // A straight from each end to the centre line at the middle height.
        for (int side = 0; side < 2; ++side) {
            const CSdWalkStep& end = side == 0 ? left : right;
            CListEx& grid = *grids[side];
            // Inserted above the blank row, which has to stay last.
            const int row = grid.InsertRow(grid.GetRowCount() - 1, CString());
            grid.SetCellText(row, 1, FormatDouble(-end.x, 4));
            grid.SetCellText(row, 2, FormatDouble(ym - end.y, 4));
        }
    } else {
        // With the left end at 0.002 the target is 0, wherever the right end lies; ends at -0.01
        // and 0.03 meet at 0.01.
        const double xm = std::fabs(left.x) < kOnCentreLine ? 0.0 : (left.x + right.x) / 2.0;
        for (int side = 0; side < 2; ++side) {
            CListEx& grid = *grids[side];
            const int row = grid.GetRowCount() - 2;
            const CSdWalkStep& last = steps[side][row];
            if (!grid.GetCellText(row, 1).IsEmpty()) {
                // d and h are counted afresh from the segment's start, not corrected by the gap. A
                // last straight from x -5.48 with d 5.478 ends at -0.002, so the target is 0 and d
                // becomes 5.48. An arc given by d, h and R keeps its radius.
                grid.SetCellText(row, 1, FormatDouble(xm - last.x0, 4));
                grid.SetCellText(row, 2, FormatDouble(ym - last.y0, 4));
                continue;
            }
            // A tangent arc keeps its start and radius and takes the angle whose chord reaches
            // the target; a target out of its reach leaves the row as it is.
            double azimuth = 0.0, chord = 0.0;
            // Only the distance to the target counts here, not its direction, so the arc may still
            // end beside it; the check after the closure decides. Radius 5 and chord 5 give 60°,
            // and a chord over 10 is out of reach.
            InverseAzimuth(last.y0, last.x0, ym, xm, &azimuth, &chord);
            CString angle;
            // The sides were walked, their numbers read whole, before the rows close.
            if (ArcAngleForChord(chord, TakenNumber(grid.GetCellText(row, 3)), angle))
                grid.SetCellText(row, 4, angle);
        }
    }
    // Both grids get a snapshot even if only one has changed, so that one undo on each brings the
    // two sides back together.
    m_gridLeft.PushUndo();
    m_gridRight.PushUndo();
}

void CSdShjDmDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    const CString fault = CheckDesignLines(0);
    if (!fault.IsEmpty()) {
        MessageBox("隧道设计线没有闭合，如果检查数据无误，可尝试使用“闭合设计线”功能进行辅助闭合。\n\n" + fault);
        return;
    }
    if (m_strCrownHeight.IsEmpty()) {
        MessageBox("请输入拱顶高差（拱顶高程-隧道中心高程）。");
        return;
    }
    // Written only after all checks, so a refused OK leaves m_strText as it was.
    m_strText = GridsText();
    EndDialog(IDOK);
}

void CSdShjDmDlg::OnCancel()
{
    // GridsText takes the crown values from the members, so they are fetched from the fields
    // before the comparison. Text typed and then put back as it was raises no question.
    UpdateData(TRUE);
    if (GridsText() != m_strOpenedText &&
        MessageBox("设计断面数据已修改，是否放弃修改并关闭？", nullptr, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    CCellTextDlg::OnCancel();
}

CString CSdShjDmDlg::GridsText() const
{
    CSdSectionText parts;
    parts.crownOffset = m_strCrownOffset;
    parts.crownHeight = m_strCrownHeight;
    parts.side[0] = GridRows(m_gridLeft);
    parts.side[1] = GridRows(m_gridRight);
    return JoinDesignSectionText(parts);
}

void CSdShjDmDlg::OnCloseDesignLine()
{
    CheckDesignLines(1);
    // The changed rows are walked again from the start, so this also finds a side that could not
    // be walked at all. Success closes without a message.
    if (CheckDesignLines(0).IsEmpty())
        return;
    if (MessageBox("隧道设计线辅助闭合失败，请自行检查数据，建议在CAD中画好设计断面再从CAD中导入软件。\n\n是否撤回修改？",
                   nullptr, MB_YESNO) == IDYES) {
        m_gridLeft.OnUndo();
        m_gridRight.OnUndo();
    }
}

// Replaces the whole right side, whatever it held; the crown fields stay.
void CSdShjDmDlg::OnLeftToRight()
{
    SetGridRows(m_gridRight, MirrorSegments(GridRows(m_gridLeft)), false);
}

void CSdShjDmDlg::OnRightToLeft()
{
    SetGridRows(m_gridLeft, MirrorSegments(GridRows(m_gridRight)), false);
}

void CSdShjDmDlg::OnSelchangeTemplate()
{
    // Read before the exchange below, which writes the newly chosen index into m_nTemplate; later
    // the previous choice would be lost.
    const int previous = m_nTemplate;
    const int chosen = m_cbTemplate->currentIndex();
    // The first entry is no sample: choosing it only records the choice and leaves fields and
    // grids alone.
    if (chosen <= 0 || chosen >= static_cast<int>(std::size(kSampleTexts))) {
        m_nTemplate = chosen;
        return;
    }
    // A sample replaces what was typed: only with the user's word, and so that undo brings it back.
    UpdateData(TRUE);
    // Rows of an earlier sample count as typed too, while a crown offset alone does not.
    const bool typed = !m_strCrownHeight.IsEmpty() || !GridRows(m_gridLeft).IsEmpty() ||
                       !GridRows(m_gridRight).IsEmpty();
    if (typed && MessageBox("选择样板断面将替换当前输入的断面数据，是否继续？", nullptr, MB_YESNO) != IDYES) {
        // The combo box already shows the refused sample and the exchange has stored it, so both
        // are set back.
        m_nTemplate = previous;
        m_cbTemplate->setCurrentIndex(previous);
        return;
    }
    m_nTemplate = chosen;
    m_strText = kSampleTexts[chosen];
    SetGridsFromText();
}

void CSdShjDmDlg::OnMeasureInCad()
{
    // Both points must be picked before either field changes. A centre at (100, 50) and a crown at
    // (100, 55.2) give offset 0 and height 5.2; the z values are not used.
    CCadLink link;
    RunCadCommand(link, [&] {
        if (!ConnectOrTell(link))
            return;
        link.ActivateApp();
        double cx = 0.0, cy = 0.0, cz = 0.0;
        if (!link.GetPoint(cx, cy, cz, "请拾取隧道中心（设计高程水平线与隧道中线交点）：")) {
            // CAD is put away before the message, as its window could otherwise cover it.
            link.MinimizeApp();
            MessageBox("未拾取到隧道中心");
            return;
        }
        double px = 0.0, py = 0.0, pz = 0.0;
        if (!link.GetPoint(px, py, pz, "请拾取拱顶：")) {
            link.MinimizeApp();
            MessageBox("未拾取到隧道拱顶");
            return;
        }
        m_strCrownOffset = FormatDouble(px - cx, -4);
        m_strCrownHeight = FormatDouble(py - cy, -4);
        m_editCrownOffset->setText(ToQString(m_strCrownOffset));
        m_editCrownHeight->setText(ToQString(m_strCrownHeight));
        link.MinimizeApp();
    });
}

void CSdShjDmDlg::OnImportFromCad()
{
    CCadLink link;
    RunCadCommand(link, [&] {
        if (!ConnectOrTell(link))
            return;
        link.ActivateApp();
        CString layer, className;
        CArray<CCadPt> left;
        // A polyline needs two vertices to make one segment. The left side is required; without it
        // nothing is imported.
        if (!link.PickPolyline(layer, className, left, "请选择隧道左侧断面多段线：", 0) || left.GetSize() < 2) {
            link.MinimizeApp();
            MessageBox("未拾取到隧道左侧断面多段线");
            return;
        }
        CArray<CCadPt> right;
        // Pressing Enter, or picking a line with fewer than two vertices, counts as no right side,
        // and TakePolylines then mirrors the left one.
        const bool haveRight =
            link.PickPolyline(layer, className, right, "请选择隧道右侧断面多段线，左右对称则直接回车：", 0) &&
            right.GetSize() >= 2;
        link.MinimizeApp();
        TakePolylines(&left, haveRight ? &right : nullptr);
    });
}

void CSdShjDmDlg::OnImportFromList()
{
    CString text;
    GetClipboardText(text);
    int badLine = 0;
    CString badText;
    const CArray<CCadPt> vertices = PastedVertices(text, badLine, badText);
    // This comes before the count, because a bad line also returns no vertices and would otherwise
    // get the message for an empty clipboard.
    if (badLine > 0) {
        MessageBox("复制的第" + FormatInt(badLine) + "行“" + badText
                   + "”不是顶点坐标，每行一个顶点，格式为“X,Y”或“X,Y,凸度”。未导入任何数据。");
        return;
    }
    if (vertices.GetSize() < 2) {
        MessageBox("请先复制多段线各顶点的坐标，每行一个顶点，格式为“X,Y”或“X,Y,凸度”，自拱顶开始。");
        return;
    }
    // Pasted vertices describe one side only; the direction they run decides which, and the other
    // side is mirrored from it.
    if (PolylineRunsLeft(vertices))
        TakePolylines(&vertices, nullptr);
    else
        TakePolylines(nullptr, &vertices);
}

// At least one side must be given; a null side is the mirror image of the other. Both grids are
// replaced and get a snapshot, while the crown offset and height stay as they were and may still
// have to be entered before OK.
void CSdShjDmDlg::TakePolylines(const CArray<CCadPt>* left, const CArray<CCadPt>* right)
{
    const CArray<CSdSegmentText> leftRows = left ? SegmentsOfPolyline(*left, true) : CArray<CSdSegmentText>();
    const CArray<CSdSegmentText> rightRows = right ? SegmentsOfPolyline(*right, false) : CArray<CSdSegmentText>();
    SetGridRows(m_gridLeft, left ? leftRows : MirrorSegments(rightRows), true);
    SetGridRows(m_gridRight, right ? rightRows : MirrorSegments(leftRows), true);
}

void CSdShjDmDlg::OnHelp()
{
    if (g_pMainFrame)
        g_pMainFrame->ShowHelpTopic(HELP_TOPIC, CString(), this);
}
