// The bridge drawings of the main drawing view: a pier's components with their numbers and cross
// lines, the piers of the bridges over the riro's centre line, and a pier template about a model
// pier centre.

#include "alignment/pmzd_view.h"
#include "bridge/bridge.h"
#include "bridge/bridge_geometry.h"
#include "bridge/bridge_output.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "model/drawing_builder.h"
#include "model/model_host.h"

#include <algorithm>

namespace {

// Point numbers sit on their point, turned along the text angle.
constexpr int kPointNumberPlacement = 12;
// The plan's kind of drawing, which the bridge drawings share.
constexpr int kPlanDrawingKind = 12;
constexpr const char* kPierAxisLayer = "墩台轴线方向";
// The template's axes reach this far beyond the outermost cross-line ends.
constexpr double kPierAxisOverhang = 3.0;

// Paints the components of one pier. The text angle is state shared between the methods: Paint
// sets it for each unit before anything is numbered. The drawing is held by reference and must
// outlive the painter.
class ComponentPainter {
public:
    ComponentPainter(CDrawingBuilder& drawing, int labelMode) : m_drawing(drawing), m_labelMode(labelMode) {}

    void Paint(const CBridge::CQlJg& component, const CBridge::CQlJgShow& show);

private:
    // The one place where label mode 0 suppresses numbers, so callers may ask for a number without
    // testing the mode. Marks that don't pass through here need their own test.
    void Number(const CString& layer, const CString& name, double x, double y)
    {
        if (m_labelMode > 0)
            m_drawing.AddText(layer, name, x, y, kPointNumberPlacement, m_textAngle, 0);
    }

    void CrossLines(const CString& part, const CBridge::CQlJgUnit& unit, const CBridge::CQlJgShow& show);
    void RoundedEnds(const CString& part, const CString& shape, const CBridge::CQlJgUnit& unit);

    CDrawingBuilder& m_drawing;
    int m_labelMode;
    double m_textAngle = 0.0;
};

// Expects units already placed, since their coordinates go to the drawing unchanged. Layer names
// are the part's name plus a suffix, which keeps outlines, numbers, centres and cross lines of
// each part on separate layers.
void ComponentPainter::Paint(const CBridge::CQlJg& component, const CBridge::CQlJgShow& show)
{
    const CString& part = component.m_strPart;
    const CString& shape = component.m_strForm;
    const bool alongAxis = m_labelMode == 2 || model_host::TurnsPlanStationLabels();
    for (const CBridge::CQlJgUnit& unit : component.m_aUnit) {
        // Without the along-axis setting the texts are turned by half a circle, so they read from
        // the opposite side.
        m_textAngle = alongAxis ? unit.m_dHzAzimuth : unit.m_dHzAzimuth + kPi;
        const CPtEx& centre = unit.m_ptCenter;
        // "圆端形" and "圆角形" share only the first character with "圆形", so they fail this test and are
        // drawn as outlines. A circle has no corners to number; its centre's number takes the
        // number layer instead.
        if (shape.Find("圆形") == 0) {
            m_drawing.AddCircle(part, centre.x, centre.y, unit.m_dRadius);
            if (show.m_bCenter)
                Number(part + "编号", centre.name, centre.x, centre.y);
            CrossLines(part, unit, show);
            continue;
        }
        // The mark is added directly and not through Number, hence the label mode is tested here
        // too.
        if (show.m_bCenter && m_labelMode > 0) {
            m_drawing.AddStationMark(part + "中心", centre.x, centre.y, CString(), CString(), 0, kHalfPi, 1, 0.0);
            Number(part + "中心", centre.name, centre.x, centre.y);
        }
        CrossLines(part, unit, show);
        const CArray<CCadPt>& corners = unit.m_aCorner;
        // Fewer than three corners enclose nothing, so such a unit shows only its centre and cross
        // lines.
        if (corners.GetSize() > 2) {
            m_drawing.AddPolyLine(part);
            for (const CCadPt& corner : corners) {
                m_drawing.AddPolyLineVertex(corner.x, corner.y, corner.bulge, -1);
                if (show.m_nCorner != 0)
                    Number(part + "编号", corner.name, corner.x, corner.y);
            }
            // Repeating the first corner closes the outline. The closing side takes its bulge from
            // the last corner in the loop; no side follows this vertex, so its own bulge is 0.
            m_drawing.AddPolyLineVertex(corners[0].x, corners[0].y, 0.0, -1);
        }
        // In mode 2 the four corners form a plain rectangle, and the curved shapes get their arcs
        // drawn over it. The count is tested because RoundedEnds reads corners 0 to 3 unchecked.
        if (show.m_nCorner == 2 && corners.GetSize() == 4)
            RoundedEnds(part, shape, unit);
    }
}

void ComponentPainter::CrossLines(const CString& part, const CBridge::CQlJgUnit& unit,
                                  const CBridge::CQlJgShow& show)
{
    // The ends come in pairs, 0 with 1 and 2 with 3, one pair per axis. Any count other than four
    // means there are no complete axes to draw.
    const CArray<CCadPt>& ends = unit.m_aCross;
    if (!show.m_bCross || ends.GetSize() != 4)
        return;
    m_drawing.AddLine(part + "十字线", ends[0].x, ends[0].y, ends[1].x, ends[1].y);
    m_drawing.AddLine(part + "十字线", ends[2].x, ends[2].y, ends[3].x, ends[3].y);
    for (const CCadPt& end : ends)
        Number(part + "十字线编号", end.name, end.x, end.y);
}

// Over the rectangle of "矩形角点", the true half circles or corner arcs.
void ComponentPainter::RoundedEnds(const CString& part, const CString& shape, const CBridge::CQlJgUnit& unit)
{
    const CArray<CCadPt>& k = unit.m_aCorner;
    const double r = unit.m_dRadius;
    const double t1 = unit.m_dHzAzimuth;
    const double t2 = unit.m_dZzAzimuth;
    if (shape.Find("圆端") == 0) {
        // Corners 0 and 1 bound one transverse end of the rectangle, corners 2 and 3 the other.
        // Each arc leaves its first corner heading outward along the transverse axis, t1 + kPi at
        // one end and t1 at the other, so the half circle bulges beyond the side.
        m_drawing.AddArcFromTangent(part, k[0].x, k[0].y, k[1].x, k[1].y, r, t1 + kPi, 1);
        m_drawing.AddArcFromTangent(part, k[2].x, k[2].y, k[3].x, k[3].y, r, t1, 1);
        return;
    }
    if (shape.Find("圆角") != 0)
        return;
    // Each corner's arc runs between the points a radius along its two sides.
    const struct {
        double startAzimuth;
        double endAzimuth;
        // The heading at the arc's start, the reverse of startAzimuth because the arc sets off
        // toward the corner. With t1 = 90°, t2 = 0, r = 0.5 and corner 0 at the origin, the arc
        // starts at (0, 0.5), heads along -Y and ends at (0.5, 0).
        double tangent;
    } arcs[4] = {
        {t1, t2, t1 + kPi},
        {t2 + kPi, t1, t2},
        {t1 + kPi, t2 + kPi, t1},
        {t2, t1 + kPi, t2 + kPi},
    };
    for (int c = 0; c < 4; ++c) {
        double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
        PolarPoint(k[c].x, k[c].y, arcs[c].startAzimuth, r, &x1, &y1);
        PolarPoint(k[c].x, k[c].y, arcs[c].endAzimuth, r, &x2, &y2);
        m_drawing.AddArcFromTangent(part, x1, y1, x2, y2, r, arcs[c].tangent, 1);
    }
}

// A new plan drawing whose texts keep their height in drawing units.
CDrawingBuilder* StartBridgeDrawing()
{
    // May be null, which is passed on to the caller to test before drawing.
    CDrawingBuilder* drawing = model_host::MainDrawing();
    if (drawing) {
        drawing->NewDrawing(kPlanDrawingKind);
        drawing->SetFixedTextHeight(0);
    }
    return drawing;
}

// A further row of the pier of the row before: the same name, centre text and remark.
bool ContinuesPier(const CArray<CBridge::CQlDt>& piers, int i)
{
    // Only the row directly before is compared, so rows of one pier must be adjacent to count as
    // one. A differing centre text or remark starts a new pier even under the same name.
    return i > 0 && piers[i].m_strRemark == piers[i - 1].m_strRemark && piers[i].m_strName == piers[i - 1].m_strName &&
           piers[i].m_strCenter == piers[i - 1].m_strCenter;
}

} // namespace

// Marks a pier at its centre with two texts, on the side to which it is offset. A positive offset
// is right and a negative one left; zeroOnRight decides for a pier exactly on the line. The pier
// must be placed already, as its centre, axis and line widths are read here.
void DrawPierMark(CDrawingBuilder& drawing, const CString& text1, const CString& text2, const CBridge::CQlDt& pier,
                  bool zeroOnRight)
{
    const bool perpendicular = pier.m_strOffsetMode.Find("垂直") == 0;
    const bool right = pier.m_dOffset > 0.0 || (zeroOnRight && pier.m_dOffset == 0.0);
    const double lineAzimuth = pier.m_zh.azimuth;
    double direction = 0.0;
    if (perpendicular)
        direction = right ? lineAzimuth + kPi : lineAzimuth;
    else
        direction = right ? pier.m_dHzAzimuth + kHalfPi : pier.m_dHzAzimuth - kHalfPi;
    // The distance from the pier's centre to the line's edge on its own side, plus 1. With a right
    // width of 6 and an offset of 2 it is 5; with a left width of 6 and an offset of -3 it is 4.
    const double reach = right ? pier.m_zh.rightWidth - pier.m_dOffset + 1.0 : pier.m_dOffset + pier.m_zh.leftWidth + 1.0;
    // A perpendicular offset is tied to its station by a line from the pier's centre to the point
    // on the line.
    if (perpendicular)
        drawing.AddLine("墩台标注", pier.m_dCenterX, pier.m_dCenterY, pier.m_zh.x, pier.m_zh.y);
    drawing.AddStationMark("墩台标注", pier.m_dCenterX, pier.m_dCenterY, text1, text2, 4, direction, 0, reach);
}

int CBridge::CQlDt::DrawComponents(int labelMode) const
{
    CDrawingBuilder* drawing = model_host::MainDrawing();
    CBridge* model = model_host::BridgeModel();
    if (!drawing)
        return 1;
    ComponentPainter painter(*drawing, labelMode);
    for (const CQlJg& component : m_aJg) {
        // Without a model every component is drawn by the default setting. With one, the lookup
        // may add a setting for a new part, so drawing can grow the settings list.
        const CQlJgShow show = model ? model->FindShowSetting(component.m_strPart) : CQlJgShow();
        if (show.m_bShow)
            painter.Paint(component, show);
    }
    return 1;
}

int CBridge::DrawBridgePlan(int bridgeIndex, int labelMode, int newDrawing)
{
    CPmZdView* line = model_host::WholeLineModel();
    if (!line || !line->CheckAllData() || line->GetPlanElementCount() == 0)
        return 0;
    // Structure texts are expanded from the templates, so these must be checked before any pier is
    // computed.
    if (!m_bJgMbChecked && !CheckStructureTemplates())
        return 0;
    if (newDrawing) {
        // The result is not needed here: the drawing is fetched again and tested below. With no
        // bridges in the model a new drawing still gets its centre line, though the call returns
        // 0.
        StartBridgeDrawing();
        line->DrawCenterLine(-1, FALSE);
    }
    CDrawingBuilder* drawing = model_host::MainDrawing();
    if (m_aQl.IsEmpty() || !drawing)
        return 0;
    // With three bridges, index 1 draws only the second, while -1 or 3 draws all of them.
    const bool one = bridgeIndex >= 0 && bridgeIndex < m_aQl.GetSize();
    const int first = one ? bridgeIndex : 0;
    const int last = one ? bridgeIndex : m_aQl.GetSize() - 1;
    for (int b = first; b <= last; ++b) {
        CQl& bridge = m_aQl[b];
        if (!bridge.m_bComputed) {
            // Each bridge is computed just before it is drawn. A fault therefore ends the plan
            // with the bridges before it already in the drawing.
            const CString fault = bridge.CheckAndCompute();
            if (!fault.IsEmpty()) {
                line->ActivateTable("", bridge.m_strName + "计算有误：" + fault);
                return 0;
            }
        }
        for (int i = 0; i < bridge.m_aDt.GetSize(); ++i) {
            const CQlDt& pier = bridge.m_aDt[i];
            // Further rows of a pier add their components but no second mark at the same centre.
            if (!ContinuesPier(bridge.m_aDt, i))
                DrawPierMark(*drawing, bridge.m_strName + pier.m_strName + " 偏距" + FormatDouble(pier.m_dOffset, -8, 0),
                             line->FormatStation(pier.m_zh.station, 1, -100), pier, false);
            bridge.m_aDt[i].DrawComponents(labelMode);
        }
    }
    return 1;
}

int CBridge::DrawPierTemplate(int row)
{
    // The new drawing is started before the checks, so a refused row leaves it without the
    // template.
    CDrawingBuilder* drawing = StartBridgeDrawing();
    CPmZdView* line = model_host::WholeLineModel();
    if (line)
        line->ActivateTable("", CString());
    if (!m_bJgMbChecked && !CheckStructureTemplates())
        return 0;
    if (row < 0 || row >= m_aJgMb.GetSize() || !drawing)
        return 0;

    // A model pier about the origin, its transverse axis along +Y.
    CQlDt pier;
    pier.m_dCenterX = 0.0;
    pier.m_dCenterY = 0.0;
    pier.m_dHzAzimuth = kHalfPi;
    // Read after the check, which fills in empty names. Naming the template without a part brings
    // in all its parts, whichever of its rows was chosen.
    const CString& name = m_aJgMb[row].m_strMbName;
    if (ParseStructureText(name, pier.m_aJg) == 0)
        return 0;
    // The first component's angle serves the whole pier; index 0 is valid because an empty result
    // has returned above.
    pier.m_dZzAzimuth = TemplateLongitudinalAzimuth(pier.m_aJg[0].m_strZzAngle);
    const CString fault = pier.PlaceComponents();
    if (!fault.IsEmpty()) {
        if (line)
            line->ActivateTable("QLJGMB", fault);
        return 0;
    }
    pier.DrawComponents(2);

    // The axes reach past every cross line, hidden parts included, and always pass the centre.
    double a1 = 0.0, a2 = 0.0, b1 = 0.0, b2 = 0.0;
    for (const CQlJg& component : pier.m_aJg)
        for (const CQlJgUnit& unit : component.m_aUnit) {
            const CArray<CCadPt>& ends = unit.m_aCross;
            if (ends.GetSize() < 4)
                continue;
            // a1 and a2 span the longitudinal ends in x, b1 and b2 the transverse ends in y.
            // Starting from 0 keeps a1 and b1 at or below zero and a2 and b2 at or above it, so
            // the origin stays inside.
            a1 = std::min({a1, ends[2].x, ends[3].x});
            a2 = std::max({a2, ends[2].x, ends[3].x});
            b1 = std::min({b1, ends[0].y, ends[1].y});
            b2 = std::max({b2, ends[0].y, ends[1].y});
        }
    const double zz = pier.m_dZzAzimuth;
    drawing->AddLine(kPierAxisLayer, 0.0, b1 - kPierAxisOverhang, 0.0, b2 + kPierAxisOverhang);
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    // A negative distance runs backwards along the azimuth. With a1 = -2.6 and a2 = 2.6 the axis
    // ends lie 5.6 from the centre on either side.
    PolarPoint(0.0, 0.0, zz, a1 - kPierAxisOverhang, &x1, &y1);
    PolarPoint(0.0, 0.0, zz, a2 + kPierAxisOverhang, &x2, &y2);
    drawing->AddLine(kPierAxisLayer, 0.0, 0.0, x1, y1);
    drawing->AddLine(kPierAxisLayer, 0.0, 0.0, x2, y2);
    drawing->AddText(kPierAxisLayer, "横轴方向", 0.0, b2 + kPierAxisOverhang, 1, 0.0, 0);
    drawing->AddText(kPierAxisLayer, "纵轴方向", x2, y2, 13, zz + kHalfPi, 0);
    // The template's name stands one unit beyond the overhang, at x = -6.6 for a1 = -2.6, clear of
    // the axis end.
    drawing->AddText(kPierAxisLayer, name, a1 - kPierAxisOverhang - 1.0, 0.0, 3, kHalfPi, 2);
    return 1;
}
