// The result pages of a lining stage's continuous sections, point queries and blast holes, and of
// the single sections' analysis and blast holes: a table in the whole line's result pane and the
// sections drawn side by side, at the tunnel drawings' scale, in the main drawing view. Section
// points are drawn at (height, offset), height up the page.

#include "alignment/pmzd_view.h"
#include "crosssection/hdm.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "model/drawing_builder.h"
#include "model/label_space.h"
#include "model/model_host.h"
#include "platform/cstringarray.h"
#include "tunnel/input_columns.h"
#include "tunnel/sui_dao.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace {

using Outline = CSuiDao::CSdShjDmX;
using Element = CSuiDao::CSdElement;

// A blast hole is drawn as a circle this big.
constexpr double kHoleMark = 0.05;
// Holes and element ends closer than this along the outline are one.
constexpr double kSameHole = 1e-6;

constexpr const char* kMeasuredLayer = "实测断面";
constexpr const char* kLeftOutLayer = "实测断面未计段";
// The thin dashed pen of a layer's line style.
constexpr int kDashedLine = 1;
constexpr const char* kPointNameLayer = "实测点名";
constexpr const char* kOverUnderLayer = "超欠挖值";
constexpr const char* kHoleLayer = "炮眼";
constexpr const char* kStationLayer = "隧道断面文字";
// Texts are written centred over their point.
constexpr int kCentredOver = 3;

// A normal distance (positive inside the outline: under-excavation) as the settings show it: in
// their unit, with the distance decimals less two for centimetres and three for millimetres, as
// "超"/"欠" and the size, or signed with over positive or over negative.
CString OverUnderText(const CSuiDao& tunnel, double normal, int distanceDecimals)
{
    const double scale = tunnel.m_nOverUnderUnit == 1 ? 100.0 : tunnel.m_nOverUnderUnit == 2 ? 1000.0 : 1.0;
    const int less = tunnel.m_nOverUnderUnit == 1 ? 2 : tunnel.m_nOverUnderUnit == 2 ? 3 : 0;
    const int decimals = std::max(distanceDecimals - less, 0);
    const double size = std::fabs(normal) * scale;
    switch (tunnel.m_nOverUnderSign) {
    case 0:
        if (normal == 0.0)
            return FormatDouble(0.0, decimals);
        return (normal < 0.0 ? "超" : "欠") + FormatDouble(size, decimals);
    case 1:
        return FormatDouble(RoundToDecimals(-normal * scale, decimals) + 0.0, decimals);
    default:
        return FormatDouble(RoundToDecimals(normal * scale, decimals) + 0.0, decimals);
    }
}

// The outline's point at a length along it and its direction of travel there; false beyond it.
bool PointAlong(const Outline& outline, double along, double& offset, double& height, double& direction)
{
    for (const Element& element : outline.m_arElement) {
        const double into = along - element.m_dStartParameter;
        if (into < -kSameHole || into > element.m_dLength + kSameHole)
            continue;
        element.PointAt(into, offset, height, direction);
        return true;
    }
    return false;
}

// The tunnel centre and the design outline of a stage at a station, the outline owned when it was
// built for the station.
struct StationSection {
    double x = 0.0;
    double y = 0.0;
    double h = 0.0;
    double azimuth = 0.0;
    int kind = CSuiDao::CSdDmFx::NoOutline;
    Outline* outline = nullptr;

    StationSection() = default;
    StationSection(const StationSection&) = delete;
    StationSection& operator=(const StationSection&) = delete;
    ~StationSection()
    {
        if (kind == CSuiDao::CSdDmFx::OwnedOutline)
            delete outline;
    }
    bool IsUsable() const { return outline && !outline->m_arElement.IsEmpty(); }
};

// The centre at a station, then its outline: false without the centre's elevation.
bool FindStationSection(CSuiDao& tunnel, double station, const CString& name, int stage, StationSection& section)
{
    double offset = 0.0;
    const int found = tunnel.EvaluateTunnelCentre(station, offset, section.x, section.y, section.h, section.azimuth, 1);
    if (!(found & CSuiDao::CentreLevelFound))
        return false;
    section.kind = tunnel.MatchDesignSection(station, name, stage, section.outline);
    return true;
}

// A point of the section plane in the world: offset to the right of the forward direction.
void SectionToWorld(double cx, double cy, double ch, double azimuth, double offset, double height, double& x,
                    double& y, double& h)
{
    PolarPoint(cx, cy, azimuth + std::numbers::pi / 2.0, offset, &x, &y);
    h = ch + height;
}

struct BlastHole {
    double offset;
    double height;
};

// Holes along the outline every spacing from its start, the element ends too when asked, each
// moved inward along the normal (right of the outline's clockwise run) by the radial offset.
std::vector<BlastHole> BlastHoles(const Outline& outline, double spacing, double inward, bool featurePoints)
{
    std::vector<double> along;
    if (spacing > 0.0)
        for (double t = 0.0; t < outline.m_dPerimeter - kSameHole; t += spacing)
            along.push_back(t);
    if (featurePoints)
        for (const Element& element : outline.m_arElement)
            along.push_back(element.m_dStartParameter);
    std::sort(along.begin(), along.end());
    along.erase(std::unique(along.begin(), along.end(), [](double a, double b) { return b - a < kSameHole; }),
                along.end());
    std::vector<BlastHole> holes;
    for (double t : along) {
        double offset = 0.0, height = 0.0, direction = 0.0;
        if (!PointAlong(outline, t, offset, height, direction))
            continue;
        const double normal = direction + std::numbers::pi / 2.0;
        holes.push_back({offset + inward * std::sin(normal), height + inward * std::cos(normal)});
    }
    return holes;
}

// The holes of one row drawn on its outline, the section's centre line at the shift.
void DrawHoles(CDrawingBuilder& drawing, const Outline& outline, const std::vector<BlastHole>& holes, double shift,
               const CString& label)
{
    outline.Draw(0, shift, 0.0);
    for (const BlastHole& hole : holes)
        drawing.AddCircle(kHoleLayer, hole.height, hole.offset + shift, kHoleMark);
    drawing.AddText(kStationLayer, label, outline.m_dMinHeight - 2.0, shift, 3, 0.0, 1);
}

struct HoleRow {
    CString station;
    int hole;
    BlastHole at;
    double x;
    double y;
    double h;
};

// The blast-hole table: station, hole number, offset, height difference, X, Y, H.
void FillHoleTable(CPmZdView& line, const CString& title, const std::vector<HoleRow>& rows)
{
    if (rows.empty() || !line.CreateTable(static_cast<int>(rows.size()), 7, title, TRUE)) {
        line.ActivateTable("", "无炮眼数据。");
        return;
    }
    const char* const headings[][2] = {{"桩号", ""}, {"孔号", ""}, {"偏距", "(m)"}, {"高差", "(m)"},
                                       {"X", "(m)"}, {"Y", "(m)"}, {"H", "(m)"}};
    for (int c = 0; c < 7; ++c)
        line.SetColumn(c + 1, headings[c][0], headings[c][1], 1, 4);
    line.SetPointColumns(2, 1, 5, 6, 7, 3, 0, 0, 0);
    for (size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        const HoleRow& row = rows[i];
        line.SetCellText(r, 1, row.station);
        line.SetCellInt(r, 2, row.hole, 0);
        line.SetCellDouble(r, 3, row.at.offset, line.m_nDistanceDecimals);
        line.SetCellDouble(r, 4, row.at.height, line.m_nHeightDiffDecimals);
        line.SetCellDouble(r, 5, row.x, line.m_nCoordDecimals);
        line.SetCellDouble(r, 6, row.y, line.m_nCoordDecimals);
        line.SetCellDouble(r, 7, row.h, line.m_nElevationDecimals);
    }
}

// The holes of one section in the table's rows and the drawing.
void AddSectionHoles(std::vector<HoleRow>& rows, CDrawingBuilder* drawing, const CString& station, const Outline& outline,
                     double cx, double cy, double ch, double azimuth, const CSuiDao::CSdDmPy& setting, double shift)
{
    const std::vector<BlastHole> holes =
        BlastHoles(outline, setting.m_dHoleSpacing, setting.m_dRadialOffset, setting.m_bFeaturePoints != 0);
    for (size_t k = 0; k < holes.size(); ++k) {
        HoleRow row{station, static_cast<int>(k) + 1, holes[k], 0.0, 0.0, 0.0};
        SectionToWorld(cx, cy, ch, azimuth, holes[k].offset, holes[k].height, row.x, row.y, row.h);
        rows.push_back(row);
    }
    if (drawing)
        DrawHoles(*drawing, outline, holes, shift, station);
}

// The unit of over- and under-excavation values, as "超欠挖单位" chose it, as a heading.
const char* OverUnderUnit(const CSuiDao& tunnel)
{
    return tunnel.m_nOverUnderUnit == 1 ? "(cm)" : tunnel.m_nOverUnderUnit == 2 ? "(mm)" : "(m)";
}

// The decimals of areas ("面积取位"); a new project's without the cross-section model.
int AreaDecimals()
{
    const CHdm* sections = model_host::CrossSectionModel();
    return sections ? sections->m_nAreaDecimals : 3;
}

// A text centred beyond a section point in a direction (a unit vector of offset and height), half
// a height clear of it, and the point its text is written at, centred over it. Its box is the
// line of text as drawn, upright in the drawing's frame (the height up the page, the offset
// across it).
struct TextBeyond {
    LabelBox box;
    double x = 0.0;
    double y = 0.0;

    TextBeyond() = default;
    TextBeyond(const CString& text, double offset, double height, double towardsOffset, double towardsHeight,
               double textHeight, double lineHeight)
    {
        const double length = text.GetLength() * kByteWidth * textHeight;
        const double reach = std::fabs(towardsOffset) * length / 2.0 + std::fabs(towardsHeight) * lineHeight / 2.0 +
                             textHeight / 2.0;
        TextCorner corner;
        PlacedTextCorner(kCentredOver, text.GetLength(), textHeight, corner);
        x = height + towardsHeight * reach - corner.up + lineHeight / 2.0;
        y = offset + towardsOffset * reach - corner.along - length / 2.0;
        box = TextLineBox(x, y, std::numbers::pi / 2.0, corner, length, lineHeight, 0.0);
    }

    void Move(double offset, double height)
    {
        box.x += height;
        box.y += offset;
        x += height;
        y += offset;
    }
};

// A point that claims room for its labels and, at a measured run's end, the point next to it in
// the run, toward which its labels may move off the left-out span beside it (-1 elsewhere); and
// whether it is one of its run's extremes or ends, which a reader looks for.
struct PointClaim {
    int point;
    int inward;
    bool sought;
};

// The order in which a section's points claim room for their labels: of each measured run the
// largest over- and under-excavation first, then the run's end points, then the others from the
// largest deviation down. A line closed without a left-out span is one run without ends.
std::vector<PointClaim> PointClaimOrder(const CSuiDao::CSdDmFx& section, const CSuiDao::CMeasuredLine& measured)
{
    const int count = std::max(section.m_arPoint.GetSize() - 1, 0);
    const auto normal = [&](int i) { return section.m_arPoint[i].m_dNormalDistance; };
    // Runs start after a left-out span, the closing one included; without any, at the first point.
    int start = 0;
    for (int i = 0; i < count; ++i)
        if (measured.spanLeftOut[i])
            start = (i + 1) % count;
    const bool closed = std::none_of(measured.spanLeftOut.begin(), measured.spanLeftOut.end(), [](char c) { return c != 0; });
    std::vector<PointClaim> first, ends, rest;
    for (int walked = 0; walked < count;) {
        std::vector<int> run;
        int i = (start + walked) % count;
        for (;;) {
            run.push_back(i);
            ++walked;
            if (measured.spanLeftOut[i] || walked == count)
                break;
            i = (i + 1) % count;
        }
        int over = -1, under = -1;
        for (const int j : run) {
            if (normal(j) < 0.0 && (over < 0 || normal(j) < normal(over)))
                over = j;
            if (normal(j) > 0.0 && (under < 0 || normal(j) > normal(under)))
                under = j;
        }
        const size_t last = run.size() - 1;
        for (size_t k = 0; k <= last; ++k) {
            const int j = run[k];
            const bool end = !closed && (k == 0 || k == last);
            const int inward = !end || last == 0 ? -1 : run[k == 0 ? 1 : last - 1];
            const bool extreme = j == over || j == under;
            (extreme ? first : end ? ends : rest).push_back({j, inward, extreme || end});
        }
    }
    std::stable_sort(rest.begin(), rest.end(), [&](const PointClaim& a, const PointClaim& b) {
        return std::fabs(normal(a.point)) > std::fabs(normal(b.point));
    });
    first.insert(first.end(), ends.begin(), ends.end());
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

// Where a point's labels stand when they find no room beside it: the name moved out and the
// value in by whole lines, as far as two; or both slid along the outline by half heights, as far
// as a height either way, and then moved out and in by a line at most. A run's end slides toward
// its run only, as far as two heights.
struct LabelStep {
    int out = 0;
    int in = 0;
    int along = 0;
};
constexpr int kStackedLines = 2;
constexpr int kSlideSteps = 2;
constexpr int kEndSteps = 4;

// The steps a point's labels try, the places nearest beside the point first; a label moves out or
// in only where it is shown.
std::vector<LabelStep> LabelSteps(bool names, bool values, bool end, double textHeight, double lineHeight)
{
    std::vector<LabelStep> steps;
    for (int along = end ? 0 : -kSlideSteps; along <= (end ? kEndSteps : kSlideSteps); ++along) {
        const int lines = along == 0 ? kStackedLines : 1;
        for (int out = 0; out <= (names ? lines : 0); ++out)
            for (int in = 0; in <= (values ? lines : 0); ++in)
                steps.push_back({out, in, along});
    }
    const auto moved = [&](const LabelStep& step) {
        return (step.out + step.in) * lineHeight + std::abs(step.along) * textHeight / 2.0;
    };
    std::stable_sort(steps.begin(), steps.end(),
                     [&](const LabelStep& a, const LabelStep& b) { return moved(a) < moved(b); });
    return steps;
}

// The outline in chords that stray from its arcs by no more than the tolerance.
void KeepOutlineClear(CLabelClaims& claims, const Outline& outline, double shift, double tolerance)
{
    for (const Element& element : outline.m_arElement) {
        int chords = 1;
        if (element.IsArc() && element.m_dRadius > tolerance) {
            const double chordTurn = 2.0 * std::acos(1.0 - tolerance / element.m_dRadius);
            chords = std::max(1, static_cast<int>(std::ceil(element.m_dLength / element.m_dRadius / chordTurn)));
        }
        double offset = element.m_dStartOffset, height = element.m_dStartHeight;
        for (int k = 1; k <= chords; ++k) {
            double nextOffset = element.m_dEndOffset, nextHeight = element.m_dEndHeight, direction = 0.0;
            if (k < chords)
                element.PointAt(element.m_dLength * k / chords, nextOffset, nextHeight, direction);
            claims.KeepClear(height, offset + shift, nextHeight, nextOffset + shift);
            offset = nextOffset;
            height = nextHeight;
        }
    }
}

// A place for a label away from its point, a leader drawn to it from the point.
struct LeaderPlace {
    TextBeyond text;
    LabelBox leader;
    double endX = 0.0;
    double endY = 0.0;
};
// A leader reaches this many lines at most.
constexpr int kLeaderReach = 20;

// The places of a label whose point has no room beside it, nearest first: beyond the points of
// rings round the point half a line apart, on the label's side of the outline (a name outside,
// towards 1), each ring from the label's own direction round both ways.
std::vector<LeaderPlace> LeaderPlaces(const Outline& outline, const CString& text, double x, double y, double shift,
                                      int towards, double outOffset, double outHeight, double textHeight,
                                      double lineHeight)
{
    std::vector<LeaderPlace> places;
    const double own = std::atan2(towards * outOffset, towards * outHeight);
    for (int ring = 2; ring <= 2 * kLeaderReach; ++ring) {
        const double radius = ring * lineHeight / 2.0;
        // Ring points a height apart.
        const int count = std::max(8, static_cast<int>(std::ceil(2.0 * std::numbers::pi * radius / textHeight)));
        for (int k = 0; k < count; ++k) {
            // 0, 1, -1, 2, -2, ... steps round from the label's own direction.
            const int step = k % 2 ? (k + 1) / 2 : -(k / 2);
            const double turn = own + 2.0 * std::numbers::pi * step / count;
            const double towardsOffset = std::sin(turn), towardsHeight = std::cos(turn);
            LeaderPlace place;
            place.endX = x + radius * towardsHeight;
            place.endY = y + radius * towardsOffset;
            place.text = TextBeyond(text, place.endY, place.endX, towardsOffset, towardsHeight, textHeight, lineHeight);
            double normal = 0.0;
            outline.OutlineParameter(place.text.y - shift, place.text.x, &normal);
            if (towards > 0 ? normal >= 0.0 : normal <= 0.0)
                continue;
            place.leader = PathBox(x, y, place.endX, place.endY);
            place.leader.path = false;
            place.leader.leader = true;
            places.push_back(place);
        }
    }
    return places;
}

// One analysed section drawn with its centre line at the shift: the outline, the measured line
// (a span the areas leave out thin and dashed), each point's name outside both the point and the
// outline and its value inside both, across the outline at the point's foot (round a corner along
// the corner's direction to the point), and the station under all. No label meets another, the
// outline or a dashed span: where a point's labels have no room beside it they move farther out
// and in or slide along the outline, a run's end toward its run, and where they would still
// meet, a point that claims room later goes without them; a run's extreme or end never does,
// its name and value then each taking the nearest free place, with a leader where it is away.
void DrawSectionAnalysis(const CSuiDao& tunnel, CDrawingBuilder& drawing, const CSuiDao::CSdDmFx& section,
                         const CString& station, double shift, int decimals)
{
    const Outline& outline = *section.m_pOutline;
    outline.Draw(0, shift, 0.0);
    const CSuiDao::CMeasuredLine measured = tunnel.GetMeasuredLine(section);
    const double textHeight = drawing.GetScale() / 10000.0 * drawing.GetTextHeight();
    const double lineHeight = drawing.GetTextLineHeight();
    CLabelClaims clearOfLines;
    KeepOutlineClear(clearOfLines, outline, shift, textHeight / 100.0);
    const int spans = static_cast<int>(measured.spanLeftOut.size());
    for (int i = 0; i < spans; ++i) {
        const int from = measured.pointVertex[i], to = measured.pointVertex[i + 1];
        if (measured.spanLeftOut[i]) {
            drawing.AddLine(kLeftOutLayer, measured.height[from], measured.offset[from] + shift, measured.height[to],
                            measured.offset[to] + shift);
            clearOfLines.KeepClear(measured.height[from], measured.offset[from] + shift, measured.height[to],
                                   measured.offset[to] + shift);
            continue;
        }
        if (i == 0 || measured.spanLeftOut[i - 1]) {
            drawing.AddPolyLine(kMeasuredLayer);
            drawing.AddPolyLineVertex(measured.height[from], measured.offset[from] + shift, 0.0, -1);
        }
        for (int v = from + 1; v <= to; ++v)
            drawing.AddPolyLineVertex(measured.height[v], measured.offset[v] + shift, 0.0, -1);
    }
    const bool names = tunnel.m_bShowPointNames, values = tunnel.m_bShowOverUnder;
    const std::vector<LabelStep> besideSteps = LabelSteps(names, values, false, textHeight, lineHeight);
    const std::vector<LabelStep> endSteps = LabelSteps(names, values, true, textHeight, lineHeight);
    // Labels slid a height off a point stay nearer it than its neighbours where they stand two
    // heights off; a point crowded closer keeps its labels beside it or goes without, unless it
    // is one a reader looks for.
    const std::vector<LabelStep> crowdedSteps(1);
    const int count = section.m_arPoint.GetSize() - 1;
    const auto crowded = [&](int i) {
        const CSuiDao::CSdClPt& point = section.m_arPoint[i];
        for (const int j : {(i + count - 1) % count, (i + 1) % count}) {
            const CSuiDao::CSdClPt& next = section.m_arPoint[j];
            const double apart = std::hypot(next.m_dOffset - point.m_dOffset, next.m_dHeight - point.m_dHeight);
            if (j != i && apart < 2.0 * textHeight)
                return true;
        }
        return false;
    };
    double bottom = outline.m_dMinHeight;
    // Each point's labels, name and value, beside the point, in the order the points claim room for
    // them, with the steps they try: the name moves out and the value in along the point's own
    // direction, and both slide across it, a run's end toward the next point of its run.
    struct PointLabels {
        int count = 0;
        bool sought = false;
        double x = 0.0, y = 0.0;   // the point in the drawing
        const char* layers[2] = {};
        CString texts[2];
        TextBeyond beside[2];
        int towards[2] = {};
        double outOffset = 0.0, outHeight = 0.0;
        double alongOffset = 0.0, alongHeight = 0.0;
        const std::vector<LabelStep>* steps = nullptr;
        std::vector<LeaderPlace> leaders[2];

        TextBeyond Place(const LabelStep& step, int k, double textHeight, double lineHeight) const
        {
            TextBeyond place = beside[k];
            const double lines = (towards[k] > 0 ? step.out : step.in) * lineHeight * towards[k];
            const double along = step.along * textHeight / 2.0;
            place.Move(lines * outOffset + along * alongOffset, lines * outHeight + along * alongHeight);
            return place;
        }
    };
    std::vector<PointLabels> labelled;
    for (const PointClaim& claim : PointClaimOrder(section, measured)) {
        const CSuiDao::CSdClPt& point = section.m_arPoint[claim.point];
        bottom = std::min(bottom, point.m_dHeight);
        double footOffset = 0.0, footHeight = 0.0, direction = 0.0;
        if ((!names && !values) || !PointAlong(outline, point.m_dParameter, footOffset, footHeight, direction))
            continue;
        PointLabels labels;
        labels.sought = claim.sought;
        labels.x = point.m_dHeight;
        labels.y = point.m_dOffset + shift;
        // Outwards is left of the outline's clockwise travel.
        labels.outOffset = -std::cos(direction);
        labels.outHeight = std::sin(direction);
        const double outside = -point.m_dNormalDistance;
        const double fromCorner = std::hypot(point.m_dOffset - footOffset, point.m_dHeight - footHeight);
        if (outline.CornerOf(point) >= 0 && fromCorner > 0.0) {
            const double away = outside > 0.0 ? 1.0 : -1.0;
            labels.outOffset = away * (point.m_dOffset - footOffset) / fromCorner;
            labels.outHeight = away * (point.m_dHeight - footHeight) / fromCorner;
        }
        const auto add = [&](const char* layer, const CString& text, double along, int towards) {
            labels.layers[labels.count] = layer;
            labels.texts[labels.count] = text;
            labels.towards[labels.count] = towards;
            labels.beside[labels.count++] =
                TextBeyond(text, footOffset + labels.outOffset * along + shift, footHeight + labels.outHeight * along,
                           towards * labels.outOffset, towards * labels.outHeight, textHeight, lineHeight);
        };
        if (names)
            add(kPointNameLayer, point.m_strName, std::max(outside, 0.0), 1);
        if (values)
            add(kOverUnderLayer, OverUnderText(tunnel, point.m_dNormalDistance, decimals), std::min(outside, 0.0), -1);
        // Slides go along the outline, a quarter turn from outwards; a run's end's toward its run.
        labels.steps = !claim.sought && crowded(claim.point) ? &crowdedSteps : &besideSteps;
        labels.alongOffset = labels.outHeight;
        labels.alongHeight = -labels.outOffset;
        if (claim.inward >= 0) {
            const CSuiDao::CSdClPt& next = section.m_arPoint[claim.inward];
            const double toward = std::hypot(next.m_dOffset - point.m_dOffset, next.m_dHeight - point.m_dHeight);
            if (toward > 0.0) {
                labels.steps = &endSteps;
                labels.alongOffset = (next.m_dOffset - point.m_dOffset) / toward;
                labels.alongHeight = (next.m_dHeight - point.m_dHeight) / toward;
            }
        }
        labelled.push_back(std::move(labels));
    }
    // A point a reader looks for whose labels find no room together beside it claims room for
    // each alone, beside it or else at the nearest place a leader reaches: first in what the
    // other points leave, and where that has none, before them, so that they give way.
    enum Claiming : char { Together, InRoomLeft, BeforeOthers };
    struct Claimed {
        size_t point;
        int label;   // -1: all the point's labels together
    };
    const auto claimRoom = [&](CLabelClaims& claims, const PointLabels& labels, int only, Claiming how) {
        claims.Claim(how == InRoomLeft ? 1 : 0);
        const int first = only < 0 ? 0 : only, last = only < 0 ? labels.count : only + 1;
        const int boxCount = last - first;
        for (const LabelStep& step : *labels.steps) {
            // A label moved past the outline crosses it on its way: it stays on its own side.
            const bool moved = step.out || step.in || step.along;
            LabelBox boxes[4];
            for (int k = first; k < last; ++k) {
                boxes[k - first] = labels.Place(step, k, textHeight, lineHeight).box;
                const LabelBox& from = labels.beside[k].box;
                if (moved)
                    boxes[boxCount + k - first] = PathBox(from.x, from.y, boxes[k - first].x, boxes[k - first].y);
            }
            claims.Offer(boxes, moved ? 2 * boxCount : boxCount);
        }
        if (only >= 0)
            for (const LeaderPlace& place : labels.leaders[only]) {
                const LabelBox boxes[2] = {place.text.box, place.leader};
                claims.Offer(boxes, 2);
            }
    };
    std::vector<Claiming> claiming(labelled.size(), Together);
    std::vector<Claimed> claimed;
    std::vector<int> places;
    for (bool again = true; again;) {
        CLabelClaims claims = clearOfLines;
        claimed.clear();
        for (size_t c = 0; c < labelled.size(); ++c) {
            const bool together = claiming[c] == Together;
            for (int k = together ? -1 : 0; k < (together ? 0 : labelled[c].count); ++k) {
                claimRoom(claims, labelled[c], k, claiming[c]);
                claimed.push_back({c, k});
            }
        }
        places = claims.Settle(2.0 * textHeight);
        again = false;
        for (size_t i = 0; i < claimed.size(); ++i) {
            const size_t c = claimed[i].point;
            PointLabels& labels = labelled[c];
            if (places[i] >= 0 || !labels.sought || claiming[c] == BeforeOthers)
                continue;
            again = true;
            if (claiming[c] == InRoomLeft) {
                claiming[c] = BeforeOthers;
                continue;
            }
            claiming[c] = InRoomLeft;
            for (int k = 0; k < labels.count; ++k)
                labels.leaders[k] = LeaderPlaces(outline, labels.texts[k], labels.x, labels.y, shift,
                                                 labels.towards[k], labels.outOffset, labels.outHeight, textHeight,
                                                 lineHeight);
        }
    }
    const double stationHeight = drawing.GetScale() / 10000.0 * (drawing.GetTextHeight() + 10.0);
    for (size_t i = 0; i < claimed.size(); ++i) {
        if (places[i] < 0)
            continue;
        const PointLabels& labels = labelled[claimed[i].point];
        const int only = claimed[i].label;
        const int steps = static_cast<int>(labels.steps->size());
        for (int k = only < 0 ? 0 : only; k < (only < 0 ? labels.count : only + 1); ++k) {
            TextBeyond place;
            if (places[i] < steps) {
                place = labels.Place((*labels.steps)[places[i]], k, textHeight, lineHeight);
            } else {
                const LeaderPlace& leader = labels.leaders[k][places[i] - steps];
                place = leader.text;
                drawing.AddLine(labels.layers[k], labels.x, labels.y, leader.endX, leader.endY);
            }
            drawing.AddText(labels.layers[k], labels.texts[k], place.x, place.y, kCentredOver, 0.0, 0);
            // The station stays a height below a label moved down the page.
            bottom = std::min(bottom, place.box.x - place.box.halfHeight + textHeight + stationHeight);
        }
    }
    drawing.AddText(kStationLayer, station, bottom - 2.0 * textHeight - 1.5 * stationHeight, shift, 3, 0.0, 1);
}

// The length of the chord that closes a section's measured line where the areas count the
// unmeasured part behind it: longer than the area interval without "计算局部面积"; 0 otherwise.
double UnmeasuredClosingChord(const CSuiDao& tunnel, const CSuiDao::CSdDmFx& section)
{
    const int n = section.m_arPoint.GetSize() - 1;
    if (tunnel.m_bPartialAreas || n < 2)
        return 0.0;
    const CSuiDao::CSdClPt& last = section.m_arPoint[n - 1];
    const CSuiDao::CSdClPt& first = section.m_arPoint[n];
    const double chord = std::hypot(first.m_dOffset - last.m_dOffset, first.m_dHeight - last.m_dHeight);
    return chord > tunnel.m_dAreaInterval ? chord : 0.0;
}

// The analysis table of analysed sections under the title, a row per point and one per section
// with its largest values and its areas, and the sections drawn side by side at the tunnel scale.
// A section closed by a long chord has a note row: its underbreak holds all the chord cuts off.
void ShowSectionAnalysis(const CSuiDao& tunnel, CPmZdView& line, const CArray<CSuiDao::CSdDmFx>& sections,
                         const CStringArray& stations, const CString& title)
{
    int rows = 0;
    // The analysed points, without the copy that closes the measured line, and a summary.
    for (const CSuiDao::CSdDmFx& section : sections)
        rows += std::max(section.m_arPoint.GetSize() - 1, 0) + 1 + (UnmeasuredClosingChord(tunnel, section) > 0.0);
    line.ActivateTable("", "");
    if (!line.CreateTable(rows, 5, title, TRUE))
        return;
    const char* const headings[][2] = {
        {"桩号", ""}, {"点号", ""}, {"偏距", "(m)"}, {"高差", "(m)"}, {"超欠挖", OverUnderUnit(tunnel)}};
    for (int c = 0; c < 5; ++c)
        line.SetColumn(c + 1, headings[c][0], headings[c][1], 1, 4);
    CDrawingBuilder* drawing = model_host::MainDrawing();
    if (drawing) {
        drawing->NewDrawing(20);
        drawing->SetLayer(kLeftOutLayer, -1, 0, kDashedLine, 1);
    }
    const int decimals = line.m_nDistanceDecimals, areaDecimals = AreaDecimals();
    int row = 1;
    for (int k = 0; k < sections.GetSize(); ++k) {
        const CSuiDao::CSdDmFx& section = sections[k];
        const CString& station = stations[k];
        const int count = std::max(section.m_arPoint.GetSize() - 1, 0);
        double mostOver = 0.0, mostUnder = 0.0;
        for (int i = 0; i < count; ++i, ++row) {
            const CSuiDao::CSdClPt& point = section.m_arPoint[i];
            line.SetCellText(row, 1, station);
            line.SetCellText(row, 2, point.m_strName);
            line.SetCellDouble(row, 3, point.m_dOffset, decimals);
            line.SetCellDouble(row, 4, point.m_dHeight, line.m_nHeightDiffDecimals);
            line.SetCellText(row, 5, OverUnderText(tunnel, point.m_dNormalDistance, decimals));
            mostOver = std::min(mostOver, point.m_dNormalDistance);
            mostUnder = std::max(mostUnder, point.m_dNormalDistance);
        }
        double over = 0.0, under = 0.0;
        tunnel.GetExcavationAreas(section, over, under);
        line.SetCellText(row, 1, "本断面");
        line.SetCellText(row, 2, "最大超挖" + OverUnderText(tunnel, mostOver, decimals));
        line.SetCellText(row, 3, "最大欠挖" + OverUnderText(tunnel, mostUnder, decimals));
        line.SetCellText(row, 4, "超挖面积" + FormatDouble(over, areaDecimals));
        line.SetCellText(row, 5, "欠挖面积" + FormatDouble(under, areaDecimals));
        ++row;
        if (const double chord = UnmeasuredClosingChord(tunnel, section); chord > 0.0) {
            line.SetCellText(row, 1, "注");
            line.SetCellText(row, 2, station + "：闭合弦长" + FormatDouble(chord, 1) + "m，未测部分计入欠挖");
            ++row;
        }
        if (drawing && section.m_pOutline)
            DrawSectionAnalysis(tunnel, *drawing, section, station, k * tunnel.m_dDrawingSpacing, decimals);
    }
}

} // namespace

void CSuiDao::ShowContinuousSectionPage(int stage)
{
    CPmZdView* line = model_host::WholeLineModel();
    if (!line || stage < 0 || stage >= StageCount || !m_bStageResult[stage][StagePointsSplit] ||
        m_arLxDmFx[stage].IsEmpty())
        return;
    CArray<CSdDmFx>& sections = m_arLxDmFx[stage];
    CStringArray stations;
    for (CSdDmFx& section : sections) {
        section.Compute(m_nPointOrdering);
        stations.Add(line->FormatStation(section.m_dStation));
    }
    ShowSectionAnalysis(*this, *line, sections, stations, GetTunnelStageName(stage) + "隧道断面分析数据表");
}

void CSuiDao::ShowStageSectionResults(int stage)
{
    if (stage < 0 || stage >= StageCount)
        return;
    if (!m_bStageResult[stage][StagePointsSplit] && !SplitContinuousSections(stage))
        return;
    ShowContinuousSectionPage(stage);
}

void CSuiDao::ShowSingleSectionResults()
{
    CPmZdView* line = model_host::WholeLineModel();
    if (!line)
        return;
    if (m_arDClDm.IsEmpty()) {
        line->ActivateTable("", "无单断面实测数据。");
        return;
    }
    if (!m_bSingleSectionResult[SingleSectionsChecked] && !CheckSingleSections())
        return;
    CStringArray stations;
    for (int i = 0; i < m_arDClDmFx.GetSize(); ++i) {
        m_arDClDmFx[i].Compute(m_nPointOrdering);
        stations.Add(line->FormatStation(m_arDClDmFx[i].m_dStation));
    }
    ShowSectionAnalysis(*this, *line, m_arDClDmFx, stations, "单断面分析数据表");
}

void CSuiDao::ShowPointQueryPage(int stage, int row)
{
    CPmZdView* line = model_host::WholeLineModel();
    if (!line || stage < 0 || stage >= StageCount)
        return;
    model_host::ShowDrawingSwitchButtons(1);
    CDrawingBuilder* drawing = model_host::MainDrawing();
    if (drawing)
        drawing->NewDrawing(20);
    CArray<CSdDdChx>& queries = m_arLxDdChx[stage];
    if (queries.IsEmpty()) {
        line->ResetTable(TRUE);
        return;
    }
    line->ActivateTable("", "");
    if ((!m_bLibraryChecked && !CheckSectionLibrary()) || (!m_bSectionLayoutChecked && !CheckSectionLayout()) ||
        (!m_bOffsetTableChecked && !CheckOffsetTable()) || (!m_bLiftTableChecked && !CheckLiftTable())) {
        line->ActivateTable("", "隧道设计断面、断面布置、中线偏移或升降数据有误，无法查询。");
        return;
    }
    if (const CString untaken = FirstUntakenRowFault<CSdDdChx>(
            queries, tunnel_input_columns::kPointQueries, GetTunnelStageName(stage) + "连续断面单点查询数据", "点号",
            [](const CSdDdChx& query) { return query.m_strName; });
        !untaken.IsEmpty()) {
        line->ActivateTable("", untaken);
        return;
    }
    if (!line->CreateTable(queries.GetSize(), 10, GetTunnelStageName(stage) + "隧道单点查询表", TRUE))
        return;
    const char* const headings[][2] = {{"点号", ""},       {"桩号", ""},
                                       {"隧中偏距", "(m)"}, {"隧中高差", "(m)"},
                                       {"设计断面", ""},     {"超欠挖", OverUnderUnit(*this)},
                                       {"横向偏差", "(m)"}, {"竖向偏差", "(m)"},
                                       {"纵坡校正", ""},     {"断面朝向", ""}};
    for (int c = 0; c < 10; ++c)
        line->SetColumn(c + 1, headings[c][0], headings[c][1], 1, 4);
    const int decimals = line->m_nDistanceDecimals;
    const auto number = [](const CSdDdChx& query, int c) {
        const auto& kQuery = tunnel_input_columns::kPointQueries[c];
        return TakenNumber(kQuery.column, query.*kQuery.text);
    };
    CString correction, facing;
    for (int i = 0; i < queries.GetSize(); ++i) {
        CSdDdChx& query = queries[i];
        const int r = i + 1;
        line->SetCellText(r, 1, query.m_strName);
        // An empty correction or facing is the row's above.
        if (!query.m_strGradeCorrection.IsEmpty())
            correction = query.m_strGradeCorrection;
        if (!query.m_strFacing.IsEmpty())
            facing = query.m_strFacing;
        line->SetCellText(r, 9, correction);
        line->SetCellText(r, 10, facing);
        query.m_dStation = -1e10;
        double station = -1e10, lineOffset = 0.0;
        if (query.m_strX.IsEmpty() || query.m_strY.IsEmpty() || query.m_strH.IsEmpty() ||
            !line->PointToStationOffset(number(query, 1), number(query, 2), &station, &lineOffset)) {
            line->SetCellText(r, 2, "无法求得桩号");
            continue;
        }
        query.m_dStation = station;
        line->SetCellText(r, 2, line->FormatStation(station));
        StationSection section;
        const CString name = query.m_strDesignSection.IsEmpty() ? CString("自动匹配") : query.m_strDesignSection;
        if (!FindStationSection(*this, station, name, stage, section)) {
            line->SetCellText(r, 3, "无法求得隧道中心");
            continue;
        }
        const double offset = lineOffset - GetOffset(station);
        const double height = number(query, 3) - section.h;
        line->SetCellDouble(r, 3, offset, decimals);
        line->SetCellDouble(r, 4, height, line->m_nHeightDiffDecimals);
        if (!section.IsUsable()) {
            line->SetCellText(r, 5, "未找到设计断面");
            continue;
        }
        line->SetCellText(r, 5, query.m_strDesignSection.IsEmpty() ? CString("自动匹配") : section.outline->m_strName);
        double footOffset, footHeight, normal, direction;
        int element;
        section.outline->ProjectMeasuredPoint(offset, height, &footOffset, &footHeight, &normal, &direction, &element);
        // Against the surface the structure layer leaves inside the outline.
        line->SetCellText(r, 6, OverUnderText(*this, normal - number(query, 5), decimals));
        if (!query.m_strStructureOffset.IsEmpty() || !query.m_strStructureHeightDiff.IsEmpty()) {
            const double lift = query.m_bStructureWithLift ? GetLift(station) : 0.0;
            line->SetCellDouble(r, 7, offset - number(query, 6), decimals);
            line->SetCellDouble(r, 8, height - number(query, 7) - lift,
                                line->m_nHeightDiffDecimals);
        }
        if (drawing && i == row) {
            section.outline->Draw(0, 0.0, 0.0);
            drawing->AddCircle(kMeasuredLayer, height, offset, kHoleMark);
            drawing->AddText(kPointNameLayer, query.m_strName, height, offset, 1, 0.0, 0);
        }
    }
}

void CSuiDao::ShowContinuousOffsetPage(int stage, int)
{
    CPmZdView* line = model_host::WholeLineModel();
    if (!line || stage < 0 || stage >= StageCount)
        return;
    line->ActivateTable("", "");
    CDrawingBuilder* drawing = model_host::MainDrawing();
    if (drawing)
        drawing->NewDrawing(20);
    if ((!m_bLibraryChecked && !CheckSectionLibrary()) || (!m_bSectionLayoutChecked && !CheckSectionLayout()) ||
        (!m_bOffsetTableChecked && !CheckOffsetTable()) || (!m_bLiftTableChecked && !CheckLiftTable())) {
        line->ActivateTable("", "隧道设计断面、断面布置、中线偏移或升降数据有误，无法计算炮眼。");
        return;
    }
    std::vector<HoleRow> rows;
    const CArray<CSdDmPy>& settings = m_arLxDmPy[stage];
    for (int i = 0; i < settings.GetSize(); ++i) {
        const CSdDmPy& setting = settings[i];
        const double station = line->ParseStation(setting.m_strStation);
        StationSection section;
        if (station < -1e9 || !FindStationSection(*this, station, CString(), stage, section) || !section.IsUsable()) {
            line->ActivateTable("", "第" + FormatInt(i + 1) + "行数据有误：桩号不存在或该处没有" +
                                        GetTunnelStageName(stage) + "设计断面。");
            return;
        }
        AddSectionHoles(rows, drawing, line->FormatStation(station), *section.outline, section.x, section.y, section.h,
                        section.azimuth, setting, i * m_dDrawingSpacing);
    }
    FillHoleTable(*line, GetTunnelStageName(stage) + "隧道周边炮眼坐标表", rows);
}

int CSuiDao::ShowSingleOffsetTablePage(int)
{
    CPmZdView* line = model_host::WholeLineModel();
    if (!line)
        return 0;
    CDrawingBuilder* drawing = model_host::MainDrawing();
    if (m_arDDmPy.IsEmpty())
        return 0;
    if (!m_bSingleSectionResult[SingleSectionsChecked] && !CheckSingleSections())
        return 0;
    line->ActivateTable("", "");
    if (drawing)
        drawing->NewDrawing(20);
    std::vector<HoleRow> rows;
    for (int i = 0; i < m_arDDmPy.GetSize(); ++i) {
        const CSdDmPy& setting = m_arDDmPy[i];
        // The section is found by its station, however either was typed.
        const double station = line->ParseStation(setting.m_strStation);
        int found = -1;
        for (int k = 0; k < m_arDClDmFx.GetSize() && found < 0 && station > -1e9; ++k)
            if (std::fabs(m_arDClDmFx[k].m_dStation - station) <= line->m_dStationTolerance)
                found = k;
        if (found < 0 || !m_arDClDmFx[found].m_pOutline) {
            line->ActivateTable("", "第" + FormatInt(i + 1) + "行数据有误：该桩号没有单断面实测数据。");
            return 0;
        }
        const CSdDmFx& section = m_arDClDmFx[found];
        AddSectionHoles(rows, drawing, setting.m_strStation, *section.m_pOutline, section.m_dResult[CSdDmFx::CentreX],
                        section.m_dResult[CSdDmFx::CentreY], section.m_dResult[CSdDmFx::CentreH],
                        section.m_dResult[CSdDmFx::Azimuth], setting, i * m_dDrawingSpacing);
    }
    FillHoleTable(*line, "单断面周边炮眼坐标表", rows);
    return 0;
}
