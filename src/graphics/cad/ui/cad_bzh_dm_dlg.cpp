/*
 * Draws elevation, offset and slope labels into a cross-section drawing through a CCadLink.
 * OnCalibrate picks a base point, lets a second dialog take its real values and stores the two
 * shifts that LabelPoint adds to drawing coordinates. OnStartLabel refuses to run without these
 * shifts, reads the settings from the controls once, then hands the link to PickPoints or
 * SelectLines according to m_nPickMode. Both loop until a pick or selection fails, pass their
 * points to LabelPoint and LabelSlope and keep the counts for the hint. The click handlers only
 * enable controls or preset the flat slope list; they draw nothing.
 */
#include "graphics/cad/ui/cad_bzh_dm_dlg.h"

#include "alignment/pmzd_view.h"
#include "app/main_frame.h"
#include "app/process_objects.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "graphics/cad/section_labels.h"
#include "graphics/cad/ui/cad_dm_jzh_dlg.h"
#include "graphics/cad/ui/label_dialog_controls.h"
#include "graphics/cad_link.h"
#include "platform/codepage.h"
#include "platform/data_exchange.h"
#include "platform/safe_array_builder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Point labels and slope labels go to separate layers, so that either kind can be hidden or
// selected in the drawing without the other.
const char* const kElevationLayer = "高程标注";
const char* const kSlopeLayer = "坡度标注";
const char* const kTemplateHint = "设置标注内容与样式，再校准后开始标注。";
constexpr int kHelpPage = 191;

// Also gives the decimals of the offsets in LabelPoint. Without a line view the value is 3.
int ElevationDecimals()
{
    return g_pPmZdView ? g_pPmZdView->m_nElevationDecimals : 3;
}

int SlopeDecimals()
{
    return g_pPmZdView ? g_pPmZdView->m_nSlopeDecimals : 3;
}

} // namespace

// The handlers hang on clicked and activated, which Qt emits for user actions only. A setChecked
// or setCurrentIndex from code therefore runs no handler, and code that changes a control this way
// has to set the dependent enabled states itself.
CCadBzhDmDlg::CCadBzhDmDlg(QWidget* parent) : CDialog(IDD, parent)
{
    SetWindowText("CAD断面图标注");
    m_chkLabelOffset = MakeIdControl<QCheckBox>(this, IDC_LABEL_OFFSET, "标注偏距高程");
    // The entries stand in the order of the STYLE_ values, because DoDataExchange stores the index
    // itself in m_nPointStyle. A new style needs its entry at the matching place.
    m_cbPointStyle = MakeIdCombo(this, IDC_POINT_STYLE, false,
                               {"偏距高程上方", "偏距高程下方", "高程上方", "高程下方",
                                "高程右引线", "高程左引线"});
    m_cbLeaderHeight = MakeIdCombo(this, IDC_LEADER_HEIGHT, true, {"0", "1", "2", "3", "4", "5"});
    m_chkLabelSlope = MakeIdControl<QCheckBox>(this, IDC_LABEL_SLOPE, "标注坡度");
    m_cbThreshold = MakeIdCombo(this, IDC_THRESHOLD, true, {"5", "10", "15", "20", "50", "100"});
    m_cbFlatSlope = MakeIdCombo(this, IDC_FLAT_SLOPE, false, {"不标", "标注为横坡"});
    // Index 0 puts the slope text above the segment; LabelSlope takes any other index as below.
    m_cbSlopePosition = MakeIdCombo(this, IDC_SLOPE_POSITION, false, {"上方", "下方"});
    m_rbPointByPoint = MakeIdControl<QRadioButton>(this, IDC_POINT_BY_POINT, "逐点标注");
    m_rbSelectLines = MakeIdControl<QRadioButton>(this, IDC_SELECT_LINES, "选线标注");
    m_cbTextHeight = MakeIdCombo(this, IDC_TEXT_HEIGHT, true, {"0.1", "0.2", "0.3", "0.5", "0.56", "0.75", "1", "2", "3"});
    m_stHint = MakeIdControl<QLabel>(this, IDC_HINT, "");
    m_stHint->setWordWrap(true);
    const auto button = [this](const char* text, int id, void (CCadBzhDmDlg::*handler)()) {
        auto* b = MakeIdControl<QPushButton>(this, id, text);
        connect(b, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
        return b;
    };
    m_btnHelp = button("帮助", IDC_HELP, &CCadBzhDmDlg::OnHelp);
    m_btnCalibrate = button("校准", IDC_CALIBRATE, &CCadBzhDmDlg::OnCalibrate);
    m_btnStart = button("开始标注", IDC_START, &CCadBzhDmDlg::OnStartLabel);
    m_btnStart->setDefault(true);
    m_btnExit = MakeIdControl<QPushButton>(this, IDCANCEL, "退出");
    connect(m_btnExit, &QPushButton::clicked, this, [this] { OnCancel(); });

    connect(m_chkLabelSlope, &QCheckBox::clicked, this, [this] { OnLabelSlopeCheck(); });
    connect(m_chkLabelOffset, &QCheckBox::clicked, this, [this] { OnLabelOffsetCheck(); });
    connect(m_cbPointStyle, &QComboBox::activated, this, [this] { OnLabelStyleChange(); });
    connect(m_rbPointByPoint, &QRadioButton::clicked, this, [this] { OnPointByPointMode(); });
    connect(m_rbSelectLines, &QRadioButton::clicked, this, [this] { OnSelectLinesMode(); });

    auto* offsetGroup = new QGroupBox(this);
    auto* offsetGrid = new QGridLayout(offsetGroup);
    offsetGrid->addWidget(m_chkLabelOffset, 0, 0, 1, 2);
    offsetGrid->addWidget(new QLabel(ToQString("标注方式："), this), 1, 0);
    offsetGrid->addWidget(m_cbPointStyle, 1, 1);
    offsetGrid->addWidget(new QLabel(ToQString("引线高度："), this), 2, 0);
    offsetGrid->addWidget(m_cbLeaderHeight, 2, 1);
    auto* slopeGroup = new QGroupBox(this);
    auto* slopeGrid = new QGridLayout(slopeGroup);
    slopeGrid->addWidget(m_chkLabelSlope, 0, 0, 1, 3);
    slopeGrid->addWidget(new QLabel(ToQString("当坡比<1/"), this), 1, 0);
    slopeGrid->addWidget(m_cbThreshold, 1, 1);
    slopeGrid->addWidget(m_cbFlatSlope, 1, 2);
    slopeGrid->addWidget(new QLabel(ToQString("标注方式："), this), 2, 0);
    slopeGrid->addWidget(m_cbSlopePosition, 2, 1, 1, 2);
    auto* modes = new QHBoxLayout;
    modes->addWidget(m_rbPointByPoint);
    modes->addWidget(m_rbSelectLines);
    modes->addStretch(1);
    modes->addWidget(new QLabel(ToQString("字高："), this));
    modes->addWidget(m_cbTextHeight);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_btnHelp);
    buttons->addStretch(1);
    buttons->addWidget(m_btnCalibrate);
    buttons->addWidget(m_btnStart);
    buttons->addWidget(m_btnExit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(offsetGroup);
    layout->addWidget(slopeGroup);
    layout->addLayout(modes);
    layout->addWidget(m_stHint);
    layout->addLayout(buttons);
}

// Every opening starts from the window as it was first made: these controls disabled until a
// click handler enables them, and "开始标注" until a calibration of this opening.
BOOL CCadBzhDmDlg::OnInitDialog()
{
    // The shifts of an earlier opening are still stored and would satisfy IsCalibrated, so it is
    // the disabled start button that asks for a new calibration, as each section has its own base
    // point.
    for (QWidget* control : std::initializer_list<QWidget*>{m_cbLeaderHeight, m_cbSlopePosition, m_cbThreshold,
                                                           m_cbFlatSlope, m_btnStart})
        control->setEnabled(false);
    m_stHint->setText(ToQString(kTemplateHint));
    return CDialog::OnInitDialog();
}

void CCadBzhDmDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Check(pDX, m_chkLabelSlope, m_bLabelSlope);
    DDX_Check(pDX, m_chkLabelOffset, m_bLabelOffset);
    DDX_Text(pDX, m_cbThreshold, m_dThreshold);
    DDX_Text(pDX, m_cbTextHeight, m_dTextHeight);
    DDX_Text(pDX, m_cbLeaderHeight, m_dLeaderHeight);
    // The list order gives the value: 0 for point by point, 1 for selected lines, as OnStartLabel
    // tests it.
    DDX_Radio(pDX, {m_rbPointByPoint, m_rbSelectLines}, m_nPickMode);
    DDX_CBIndex(pDX, m_cbPointStyle, m_nPointStyle);
    DDX_CBIndex(pDX, m_cbSlopePosition, m_nSlopePosition);
    DDX_CBIndex(pDX, m_cbFlatSlope, m_nFlatSlopeOption);
}

void CCadBzhDmDlg::ShowHint(const CString& text)
{
    m_stHint->setText(ToQString(text));
    m_stHint->repaint();
}

void CCadBzhDmDlg::ShowCounts(int points, int slopes)
{
    CString text;
    text.Format("已标注%d个点，%d个坡度。退出请在CAD中按ESC。", points, slopes);
    ShowHint(text);
}

// The geometry is placed at the raw drawing coordinates x and y; the shifts enter only the printed
// numbers. The first two styles draw a vertical line with both texts turned by 90 degrees, the
// other four a triangle with the elevation alone.
int CCadBzhDmDlg::LabelPoint(CCadLink& link, double x, double y)
{
    const double h = m_dTextHeight;
    const double offset = x + m_dOffsetShift;
    const double elevation = y + m_dElevationShift;
    const CString e = FormatDouble(elevation, ElevationDecimals());
    // The offset is printed without its sign, so points 3.5 left and 3.5 right of the axis get the
    // same text. The elevation keeps its sign.
    const CString o = FormatDouble(std::fabs(offset), ElevationDecimals());
    const double we = SectionTextWidth(e, h);
    if (m_nPointStyle == STYLE_BOTH_ABOVE || m_nPointStyle == STYLE_BOTH_BELOW) {
        const double wo = SectionTextWidth(o, h);
        // The line is as long as the wider text plus 2.1 text heights: with h = 0.56 and a width
        // of 2 it is 1.176 + 2 = 3.176. Below the point the length turns negative, and y + length
        // / 2 still gives the middle for centring both texts.
        double length = 2.1 * h + std::max(wo, we);
        if (m_nPointStyle == STYLE_BOTH_BELOW)
            length = -length;
        link.AddLine(kElevationLayer, x, y, x, y + length);
        // Text turned by 90 degrees extends to the left of its baseline. A baseline at x - 0.35h
        // thus leaves a gap of 0.35h left of the line, and one at x + 1.35h leaves the same gap on
        // the right, since the text takes up h of it.
        link.AddText(kElevationLayer, x - 0.35 * h, y + length / 2 - wo / 2, o, h, kHalfPi);
        link.AddText(kElevationLayer, x + 1.35 * h, y + length / 2 - we / 2, e, h, kHalfPi);
        return 1;
    }
    // A triangle with its apex on the point, opening away from the text.
    const double d = m_nPointStyle == STYLE_BELOW ? -0.7 * h : 0.7 * h;
    // The triangle is as wide as it is high, 0.7h, or 0.392 at the default text height. A negative
    // d mirrors it below the point.
    link.AddLine(kElevationLayer, x, y, x - d / 2, y + d);
    link.AddLine(kElevationLayer, x - d / 2, y + d, x + d / 2, y + d);
    link.AddLine(kElevationLayer, x + d / 2, y + d, x, y);
    // Used by the two leader styles only, where d is positive. The leader height is in drawing
    // units and does not grow with the text: at the defaults the top lies 0.392 + 3 = 3.392 above
    // the point.
    const double top = y + d + m_dLeaderHeight;
    switch (m_nPointStyle) {
    case STYLE_ABOVE: link.AddText(kElevationLayer, x - we / 2, y + d + 0.5 * h, e, h, 0.0); break;
    // The text hangs below its own baseline position by nothing, so 1.5h down leaves a gap of 0.5h
    // between its top and the triangle, the same gap as in the style above.
    case STYLE_BELOW: link.AddText(kElevationLayer, x - we / 2, y + d - 1.5 * h, e, h, 0.0); break;
    // The text starts h away from the leader and the horizontal line ends 0.5h beyond it, hence we
    // + 1.5h. The left leader in the default branch is the mirror image, with the text start moved
    // back by its own width.
    case STYLE_RIGHT_LEADER:
        link.AddLine(kElevationLayer, x, y + d, x, top);
        link.AddLine(kElevationLayer, x, top, x + we + 1.5 * h, top);
        link.AddText(kElevationLayer, x + h, top + 0.5 * h, e, h, 0.0);
        break;
    default:
        link.AddLine(kElevationLayer, x, y + d, x, top);
        link.AddLine(kElevationLayer, x, top, x - we - 1.5 * h, top);
        link.AddText(kElevationLayer, x - we - h, top + 0.5 * h, e, h, 0.0);
        break;
    }
    return 1;
}

// A return of 0 means that SectionSlopeText gave no text for this segment. The callers add the
// result to their count, so an unlabelled segment is not counted.
int CCadBzhDmDlg::LabelSlope(CCadLink& link, double x1, double y1, double x2, double y2)
{
    // From the left end, so that the order of the picks does not matter.
    if (x1 > x2) {
        // Both coordinates change places together; swapping x alone would reverse the sign of the
        // slope.
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    // The run is never negative after the swap, so the sign of the rise alone tells climbing from
    // falling, seen from left to right.
    const CString text = SectionSlopeText(x2 - x1, y2 - y1, m_dThreshold, m_nFlatSlopeOption, SlopeDecimals());
    if (text.IsEmpty())
        return 0;
    const double h = m_dTextHeight;
    double angle = 0.0, length = 0.0, px = 0.0, py = 0.0;
    InverseAzimuth(x1, y1, x2, y2, &angle, &length);
    // Half of the length left over by the text is the distance from the left end, which centres
    // it. For a length of 10 and a width of 4 the text starts at 3; for a length of 2 it starts at
    // -1, before the left end, and is still centred.
    PolarPoint(x1, y1, angle, (length - SectionTextWidth(text, h)) / 2, &px, &py);
    // The baseline moves at right angles to the segment: 0.5h up, or 1.5h down so that the top of
    // the text also clears the line by 0.5h. At h = 0.56 these are 0.28 and 0.84.
    if (m_nSlopePosition == 0)
        PolarPoint(px, py, angle + kHalfPi, 0.5 * h, &px, &py);
    else
        PolarPoint(px, py, angle - kHalfPi, 1.5 * h, &px, &py);
    link.AddText(kSlopeLayer, px, py, text, h, angle);
    return 1;
}

void CCadBzhDmDlg::OnStartLabel()
{
    if (!UpdateData(TRUE))
        return;
    // Both shifts start at -1e20, below the limit of -1e18 that IsCalibrated tests, so zero and
    // ordinary negative shifts count as calibrated.
    if (!IsCalibrated()) {
        if (AfxMessageBox("请先校准断面图后再标注。\n是否现在校准？", MB_YESNO) == IDYES)
            OnCalibrate();
        // Returns even after a successful calibration, because OnCalibrate itself calls this
        // method when the user chose to label at once. Going on here would start a second run.
        return;
    }
    CCadLink link;
    CString error;
    link.Connect(error);
    if (!error.IsEmpty()) {
        AfxMessageBox("请先打开CAD图，校准断面图后再标注,当前CAD无法连接:\n" + error);
        return;
    }
    RunCadCommand(link, [&] {
        link.ActivateApp();
        // The counts begin at zero in each run and are not carried over from an earlier one.
        int points = 0, slopes = 0;
        if (m_nPickMode == 0)
            PickPoints(link, points, slopes);
        else
            SelectLines(link, points, slopes);
        link.MinimizeApp();
    });
}

// With slopes on, one pass takes two picks and labels the pair; otherwise it takes one. A failed
// pick, such as ESC in CAD, is the normal way out.
void CCadBzhDmDlg::PickPoints(CCadLink& link, int& points, int& slopes)
{
    while (true) {
        double x1 = 0, y1 = 0, z1 = 0;
        if (m_bLabelSlope) {
            if (!link.GetPoint(x1, y1, z1, "请拾取要标注坡度的第一个点："))
                return;
            // The first point is labelled before the second is asked for, so its label stays in
            // the drawing when the second pick is cancelled.
            if (m_bLabelOffset) {
                LabelPoint(link, x1, y1);
                ++points;
            }
            // The first point is passed along as the base point of the second pick, packed as an
            // array of three doubles in a variant, the form in which CAD automation takes points.
            const double first[3] = {x1, y1, z1};
            COleVariant base;
            MakeSafeArrayR8(first, 1, 3, &base);
            double x2 = 0, y2 = 0, z2 = 0;
            if (!link.GetPoint(x2, y2, z2, "请点取文字的标注位置：", base))
                return;
            // Only a pair that agrees in both coordinates is turned away; a vertical pair goes on
            // to LabelSlope. The loop then starts again with a new first point.
            if (std::fabs(x2 - x1) < 1e-6 && std::fabs(y2 - y1) < 1e-6) {
                AfxMessageBox("两个点位置过于接近，无法计算坡度，请重新拾取");
                continue;
            }
            if (m_bLabelOffset) {
                LabelPoint(link, x2, y2);
                ++points;
            }
            slopes += LabelSlope(link, x1, y1, x2, y2);
        } else {
            if (!link.GetPoint(x1, y1, z1, "请拾取要标注的点："))
                return;
            if (m_bLabelOffset) {
                LabelPoint(link, x1, y1);
                ++points;
            }
        }
        ShowCounts(points, slopes);
    }
}

void CCadBzhDmDlg::SelectLines(CCadLink& link, int& points, int& slopes)
{
    ShowHint("请在CAD中选择要标注的图形，或在CAD中按“ESC”退出。");
    while (true) {
        CDispatchList entities;
        if (!link.SelectEntities(entities, "请选择要标注的图形：", 0))
            return;
        for (int i = 0; i < entities.GetSize(); ++i) {
            CString layer, className;
            BOOL visible = FALSE;
            link.GetEntityInfo(entities[i], layer, className, visible);
            // Made anew for each entity, so that a class without a reader below leaves it empty
            // and the size check skips the entity.
            CArray<CCadPt> vertices;
            if (className == "AcDbPolyline")
                link.ReadLwPolyline(entities[i], layer, vertices);
            else if (className == "AcDb2dPolyline")
                link.Read2dPolyline(entities[i], layer, vertices);
            else if (className == "AcDb3dPolyline")
                link.Read3dPolyline(entities[i], layer, vertices);
            else if (className == "AcDbLine")
                link.ReadLine(entities[i], layer, vertices);
            if (vertices.GetSize() < 2)
                continue;
            // The slope belongs to the segment that ends at vertex j, so the first vertex has
            // none: four vertices give four point labels and at most three slopes.
            for (int j = 0; j < vertices.GetSize(); ++j) {
                if (m_bLabelOffset) {
                    LabelPoint(link, vertices[j].x, vertices[j].y);
                    ++points;
                }
                if (m_bLabelSlope && j > 0)
                    slopes += LabelSlope(link, vertices[j - 1].x, vertices[j - 1].y, vertices[j].x, vertices[j].y);
            }
            ShowCounts(points, slopes);
        }
    }
}

void CCadBzhDmDlg::OnCalibrate()
{
    double x = 0, y = 0, z = 0;
    // Set as the last step of the command, so it stays false when the pick fails. The return
    // inside the lambda leaves only the lambda, and this flag carries the outcome to the code
    // after it.
    bool picked = false;
    {
        // The inner block ends the life of this link before the modal dialog opens and before
        // OnStartLabel makes a link of its own.
        CCadLink link;
        CString error;
        link.Connect(error);
        if (!error.IsEmpty()) {
            AfxMessageBox("需要打开CAD图再校准,当前CAD无法连接:\n" + error);
            return;
        }
        RunCadCommand(link, [&] {
            link.ActivateApp();
            if (!link.GetPoint(x, y, z, "请点取断面图中已知偏距高程的一个基准点:")) {
                AfxMessageBox("未拾取到断面图中的基准点");
                return;
            }
            link.MinimizeApp();
            picked = true;
        });
    }
    if (!picked)
        return;
    CCadDmJzhDlg dialog;
    dialog.m_dPickedX = x;
    dialog.m_dPickedY = y;
    if (dialog.DoModal() != IDOK)
        return;
    // A shift is the real value minus the drawing value. A base point picked at y = 120 with
    // elevation 455.5 gives 335.5, and a point at y = 118 is then labelled 453.5. Cancelling the
    // dialog leaves the earlier shifts as they were.
    m_dElevationShift = dialog.m_dElevation - y;
    m_dOffsetShift = dialog.m_dOffset - x;
    ShowHint("已拾取校准点，请输入该校准点对应的偏距和高程后开始标注");
    m_btnStart->setEnabled(true);
    // A result of 1 comes from the button that calibrates and labels. The shifts have to be stored
    // by now, because OnStartLabel tests them.
    if (dialog.m_nResult == 1)
        OnStartLabel();
}

// In point-by-point mode the flat slope choice is fixed to the crossfall label and locked; by its
// wording the other choice would leave a flat pair without a label after the user had picked it.
void CCadBzhDmDlg::OnLabelSlopeCheck()
{
    if (m_chkLabelSlope->isChecked()) {
        m_cbThreshold->setEnabled(true);
        m_cbSlopePosition->setEnabled(true);
        if (m_rbPointByPoint->isChecked()) {
            m_cbFlatSlope->setEnabled(false);
            m_cbFlatSlope->setCurrentIndex(FLAT_SLOPE_AS_CROSSFALL);
        } else {
            m_cbFlatSlope->setEnabled(true);
        }
    } else {
        m_cbThreshold->setEnabled(false);
        m_cbSlopePosition->setEnabled(false);
        m_cbFlatSlope->setEnabled(false);
    }
}

void CCadBzhDmDlg::OnLabelOffsetCheck()
{
    const bool on = m_chkLabelOffset->isChecked();
    m_cbPointStyle->setEnabled(on);
    // Only the two leader styles, which follow STYLE_BELOW in the enum, use a leader height. A
    // style inserted among them has to keep this order.
    m_cbLeaderHeight->setEnabled(on && m_cbPointStyle->currentIndex() > STYLE_BELOW);
}

// Does not look at the offset check box, because OnLabelOffsetCheck disables the style list while
// that box is off.
void CCadBzhDmDlg::OnLabelStyleChange()
{
    m_cbLeaderHeight->setEnabled(m_cbPointStyle->currentIndex() > STYLE_BELOW);
}

void CCadBzhDmDlg::OnPointByPointMode()
{
    m_cbFlatSlope->setCurrentIndex(FLAT_SLOPE_AS_CROSSFALL);
    m_cbFlatSlope->setEnabled(false);
}

// Unlocks the flat slope list only while slopes are labelled. The crossfall choice set by the
// other mode stays until the user changes it.
void CCadBzhDmDlg::OnSelectLinesMode()
{
    if (m_chkLabelSlope->isChecked())
        m_cbFlatSlope->setEnabled(true);
}

void CCadBzhDmDlg::OnHelp()
{
    if (g_pMainFrame)
        g_pMainFrame->ShowHelpTopic(kHelpPage, "CAD_BZH_DM", this);
}
