// Where a retaining wall stands at a stake: the shape of a side's wall at a chainage, blended
// between the start and end walls of its placement row, its insertion point and outline on an
// evaluated station by the wall's type, and the capping steps that place it into one side of a
// section and join it to the ground.

#include "crosssection/hdm.h"

#include "alignment/pmzd_view.h"
#include "alignment/station_records.h"
#include "crosssection/input_columns.h"
#include "crosssection/section_lines.h"
#include "geometry/number_text.h"
#include "model/model_host.h"

#include <algorithm>
#include <cmath>

namespace {

// A chainage this close to a row's end takes that end's wall as it is.
constexpr double kWallAtRowEnd = 0.001;
// A slope step that falls by less than this no longer reaches down.
constexpr double kStillFalling = 1e-6;
// A chainage at a row's end within this still lies in the row.
constexpr double kRowEndSlack = 1e-10;

CString WallStationText(double chainage)
{
    CPmZdView* line = model_host::WholeLineModel();
    return line ? line->FormatStation(chainage, 1, -100) : CString();
}

// Down the fill slope from (x, y) until it has fallen by the fill height h, a last step still
// falling extended down to that level; every step's end goes to path, and (x, y) becomes the last.
// FALSE when the steps stop falling before.
bool WalkDownToFillHeight(const CArray<CDataUnit>& steps, double h, double& x, double& y, CArray<CDataUnit>& path)
{
    const double top = y;
    double stepX = x;
    double stepY = y;
    for (int j = 0; j < steps.GetSize(); ++j) {
        const CDataUnit& step = steps[j];
        stepX += step.x;
        stepY += step.y;
        const bool lastStep = j + 1 == steps.GetSize();
        if (h <= top - stepY || (lastStep && step.y < -kStillFalling)) {
            x = stepX + (top - h - stepY) * step.x / step.y;
            y = top - h;
            path.Add(CDataUnit{x, y});
            return true;
        }
        if (lastStep)
            return false;
        path.Add(CDataUnit{stepX, stepY});
        x = stepX;
        y = stepY;
    }
    return false;
}

// The wall's outline from its insertion point (x, y), one point per corner.
void PlaceOutline(const CHdm::CDqMb& wall, double x, double y, CArray<CDataUnit>& outline)
{
    outline.RemoveAll();
    outline.Add(CDataUnit{x, y});
    for (const CDataUnit& vector : wall.m_arrOutline) {
        x += vector.x;
        y += vector.y;
        outline.Add(CDataUnit{x, y});
    }
}

// Points first … last of a placed outline, in rising or falling order; none when the order is
// the other way round.
void AppendRising(CArray<CDataUnit>& line, const CArray<CDataUnit>& outline, int first, int last)
{
    for (int k = std::max(first, 0); k <= last; ++k)
        line.Add(outline[k]);
}

void AppendFalling(CArray<CDataUnit>& line, const CArray<CDataUnit>& outline, int first, int last)
{
    for (int k = first; k >= std::max(last, 0); --k)
        line.Add(outline[k]);
}

// Where a wall's outline crosses the ground: the segments and their crossings, -1 for none.
struct CGroundCrossings {
    int first = -1;
    int second = -1;
    CDataUnit firstPoint;
    CDataUnit secondPoint;
};

// The first two outline segments that cross the ground, walked from segment from towards segment
// to.
CGroundCrossings FindGroundCrossings(const CArray<CDataUnit>& outline, const CArray<CDataUnit>& ground, int from, int to)
{
    CGroundCrossings found;
    const int step = from <= to ? 1 : -1;
    for (int k = from; k != to + step && found.second < 0; k += step) {
        CDataUnit h;
        if (!IntersectPolylineSegment(ground, outline[k].x, outline[k].y, outline[k + 1].x, outline[k + 1].y, h.x, h.y))
            continue;
        if (found.first < 0) {
            found.first = k;
            found.firstPoint = h;
        } else {
            found.second = k;
            found.secondPoint = h;
        }
    }
    return found;
}

// The ground between two crossings, from the first to the second, the crossings included.
void AppendGroundBetween(CArray<CDataUnit>& line, const CArray<CDataUnit>& ground, const CGroundCrossings& found)
{
    line.Add(found.firstPoint);
    for (const CDataUnit& point : ground)
        if (found.firstPoint.x <= point.x && point.x <= found.secondPoint.x)
            line.Add(point);
    line.Add(found.secondPoint);
}

// The wall blended at t between two walls of one type and one form.
std::unique_ptr<CHdm::CDqMb> BlendWalls(const CHdm::CDqMb& start, const CHdm::CDqMb& end, double t)
{
    auto blend = [t](double a, double b) { return a + (b - a) * t; };
    auto wall = std::make_unique<CHdm::CDqMb>();
    wall->m_strType = start.m_strType;
    wall->m_dFillHeight = blend(start.m_dFillHeight, end.m_dFillHeight);
    wall->m_dExposedX = blend(start.m_dExposedX, end.m_dExposedX);
    wall->m_dExposedY = blend(start.m_dExposedY, end.m_dExposedY);
    wall->m_nExposedSegment = start.m_nExposedSegment;
    const int count = start.m_arrOutline.GetSize();
    wall->m_arrOutline.SetSize(count);
    for (int i = 0; i < count; ++i) {
        const CDataUnit& a = start.m_arrOutline[i];
        const CDataUnit& b = end.m_arrOutline[i];
        wall->m_arrOutline[i] = CDataUnit{blend(a.x, b.x), blend(a.y, b.y)};
    }
    return wall;
}

// The insertion point lies on or above the side's ground, or beyond it.
bool StandsOnGround(CHdm& model, int i, int side, double x, double y)
{
    double elevation = 0.0;
    return !(model.GetSideLineElevation(i, side, x, elevation) && elevation > y);
}

// A wall placed into one side of a section: its outline in the wall line, the side line that runs
// round or along it, and the slope-surface line that keeps its bare face.
struct CWallJoin {
    CHdm::CDDmSj& section;
    const int sideIndex;
    CArray<CDataUnit>& side;
    CArray<CDataUnit>& surface;
    CArray<CDataUnit>& outline;
    int n = 0;                  // the outline's last point
    const int e;                // the segment holding the exposed point, -1 none
    const CDataUnit exposed;
    CDataUnit end;              // where the side goes on, at first the insertion point

    CWallJoin(CHdm::CDDmSj& s, int sideOfSection, const CHdm::CDqMb& wall, double x, double y)
        : section(s), sideIndex(sideOfSection), side(s.SideLine(sideOfSection)), surface(s.FaceWall(sideOfSection)),
          outline(sideOfSection ? s.m_arWallL : s.m_arWallR), e(wall.m_nExposedSegment),
          exposed{x + wall.m_dExposedX, y + wall.m_dExposedY}, end{x, y}
    {
        PlaceOutline(wall, x, y, outline);
        n = outline.GetSize() - 1;
    }
    // The face above the exposed point shows; the side line ends on that point.
    void EndAtExposedPoint()
    {
        end = exposed;
        side.Add(end);
        AppendFalling(surface, outline, n, e + 1);
        surface.Add(end);
    }
    // Without two crossings of the ground: a wall standing on the ground is run round from its
    // insertion point, a buried one is followed back from its end.
    void RoundOrAlongToExposedPoint(bool onGround)
    {
        if (onGround) {
            AppendRising(side, outline, 0, e);
        } else {
            AppendFalling(side, outline, n, e + 1);
        }
        EndAtExposedPoint();
    }
    // The side line has reached point on segment k; the face beyond it shows.
    void EndOnFace(int k, const CDataUnit& point)
    {
        end = point;
        AppendFalling(surface, outline, n, k + 1);
        surface.Add(end);
    }
    void Finish(double& x, double& y)
    {
        x = end.x;
        y = end.y;
        section.OuterPoint(sideIndex).x = x;
        section.OuterPoint(sideIndex).y = y;
    }
};

} // namespace

int CHdm::CDqSet::GetWallAt(double chainage, CDqMb*& wall, std::unique_ptr<CDqMb>& made)
{
    wall = nullptr;
    if (std::fabs(chainage - m_dStartStation) < kWallAtRowEnd) {
        wall = &m_StartWall;
        return 1;
    }
    if (std::fabs(chainage - m_dEndStation) < kWallAtRowEnd) {
        wall = &m_EndWall;
        return 1;
    }
    if (!(m_dStartStation < chainage && chainage < m_dEndStation))
        return 0;
    if (m_StartWall.m_strName == m_EndWall.m_strName && m_StartWall.m_dFillHeight == m_EndWall.m_dFillHeight &&
        TakenNumber(m_StartWall, &CDqMb::m_strExposedHeight, cross_section_columns::kWallLibrary) ==
            TakenNumber(m_EndWall, &CDqMb::m_strExposedHeight, cross_section_columns::kWallLibrary)) {
        wall = &m_StartWall;
        return 1;
    }
    made = BlendWalls(m_StartWall, m_EndWall, (chainage - m_dStartStation) / (m_dEndStation - m_dStartStation));
    wall = made.get();
    return 2;
}

int CHdm::GetWallAt(double chainage, int side, BOOL cut, CDqMb*& wall, std::unique_ptr<CDqMb>& made)
{
    wall = nullptr;
    const int index = side ? 0 : 1;
    CArray<CDqSet>& rows = m_arDqSet[index];
    // The rows rise without overlap: the first that does not end before the chainage is the only
    // one that can hold it. Sections are asked for in rising order, so the row found last or the
    // next one is that row far more often than not, and a search is needed only otherwise.
    CDqSet* first = rows.GetData();
    const int count = rows.GetSize();
    const auto endsBefore = [chainage](const CDqSet& r) { return chainage >= r.m_dEndStation + kRowEndSlack; };
    const auto isFirstNotEndingBefore = [&](int i) {
        return i >= 0 && i <= count && (i == count || !endsBefore(first[i])) && (i == 0 || endsBefore(first[i - 1]));
    };
    int& k = m_nWallRowHint[index];
    if (!isFirstNotEndingBefore(k) && !isFirstNotEndingBefore(++k))
        k = static_cast<int>(std::partition_point(first, first + count, endsBefore) - first);
    if (k == count || chainage < first[k].m_dStartStation - model_host::StationTolerance())
        return 0;
    CDqSet* row = first + k;
    // A stretch holds either cutting walls or fill walls.
    if ((row->m_StartWall.m_strType == "路堑墙") != (cut != FALSE))
        return 0;
    return row->GetWallAt(chainage, wall, made);
}

CString CHdm::PlaceRetainingWall(CZh* station, BOOL left, CDqSet* row, CArray<CDataUnit>& outline,
                                 CArray<CDataUnit>& path, BOOL insertionPointOnly)
{
    path.RemoveAll();
    outline.RemoveAll();
    if (!row)
        return "挡墙布置错误";
    double x = left ? station->leftWidth : station->rightWidth;
    if (row->m_StartWall.m_strType == "护脚墙")
        return "护脚墙无法使用本功能，可改路堤墙并指定填土高度。";
    double y = station->GetSideEdgeElevation(left);
    path.Add(CDataUnit{x, y});

    CDqMb* wall = nullptr;
    std::unique_ptr<CDqMb> made;
    if (row->GetWallAt(station->station, wall, made) == 0)
        return "获取挡墙模板错误，桩号:" + WallStationText(station->station);

    if (wall->m_strType == "路堑墙") {
        // The wall stands at the outer end of the side ditch, at the riro edge without one.
        const int k = FindSideDitchRow(station->station, left ? 1 : 0);
        if (k >= 0) {
            for (const CDataUnit& step : m_arMb[left ? 4 : 5][k].m_arDesignPts) {
                x += step.x;
                y += step.y;
                path.Add(CDataUnit{x, y});
            }
        }
    } else if (wall->m_strType == "路堤墙" && wall->m_dFillHeight > 0.0) {
        CArray<CDataUnit> steps;
        GetSlopeSteps(station->station, left, FALSE, steps, FALSE);
        if (steps.IsEmpty())
            return WallStationText(station->station) + " 未找到填方边坡模板";
        if (!WalkDownToFillHeight(steps, wall->m_dFillHeight, x, y, path))
            return "填方边坡模板无法达到挡墙填土高度";
    }

    if (insertionPointOnly) {
        outline.Add(CDataUnit{x, y});
    } else {
        PlaceOutline(*wall, x, y, outline);
    }
    return CString();
}

BOOL CHdm::CapFillWall(int i, int side, CDqMb* wall, double& x, double& y)
{
    if (!wall || wall->m_arrOutline.IsEmpty())
        return TRUE;
    CDDmSj& section = m_arDDmSj[i];
    if (wall->m_strType == "路堑墙") {
        section.m_strCapError = side ? "左侧挡墙戴帽失败，填方挡墙类型不可为路堑墙" : "右侧挡墙戴帽失败，填方挡墙类型不可为路堑墙";
        return FALSE;
    }
    int& kind = side ? section.m_nWallKindL : section.m_nWallKindR;
    if (wall->m_strType == "护脚墙") {
        if (!CapFillSlopeOverToeWall(i, side, wall, x, y))
            return FALSE;
        kind = 4;
    } else if (wall->m_strType == "路堤墙") {
        kind = 3;
    } else if (wall->m_strType == "路肩墙") {
        kind = 2;
    }
    CArray<CDataUnit> ground;
    GetSectionGroundLine(i, ground, side != 0);
    CString& report = section.m_strCapReport[side];
    const double chainage = section.m_Zh.station;
    const double fillHeight = wall->m_dFillHeight;
    if (wall->m_strType == "路堤墙" && fillHeight > 0.001) {
        report += "填边坡戴帽至路堤墙填土高度:" + FormatDouble(fillHeight, -4) + "\r\n";
        CArray<CDataUnit> steps;
        GetSlopeSteps(chainage, side, FALSE, steps, FALSE);
        if (!WalkDownToFillHeight(steps, fillHeight, x, y, section.SideLine(side))) {
            section.m_strCapError += WallStationText(chainage) + (side ? "左侧" : "右侧") +
                                     "设置了路堤挡墙，指定有填土高度，但相应的填方边坡模板无法达到该填土高度，请检查相应的"
                                     "填方边坡模板设置。";
            return FALSE;
        }
    }
    if (wall->m_nExposedSegment >= 0) {
        report += wall->m_strType + "戴帽至外露高度:" + FormatDouble(wall->m_dExposedY, -4) + "\r\n";
    } else {
        report += wall->m_strType + "戴帽\r\n";
    }
    section.FaceWall(side).Append(section.SideLine(side));
    CWallJoin join(section, side, *wall, x, y);
    const int n = join.n;
    const int e = join.e;
    if (m_bFillWallNoBuriedVolume) {
        const CGroundCrossings found = FindGroundCrossings(join.outline, ground, 0, n - 1);
        if (found.second >= 0) {
            // The buried part of the wall stays out: the line follows the ground between crossings.
            AppendRising(join.side, join.outline, 0, found.first);
            AppendGroundBetween(join.side, ground, found);
            if (e < 0) {
                join.EndOnFace(found.second, found.secondPoint);
            } else {
                AppendRising(join.side, join.outline, found.second + 1, e);
                AppendFalling(join.side, join.outline, found.second, e + 1);
                join.EndAtExposedPoint();
            }
        } else if (e >= 0) {
            join.RoundOrAlongToExposedPoint(StandsOnGround(*this, i, side, x, y));
        } else if (StandsOnGround(*this, i, side, x, y)) {
            section.m_strCapError = WallStationText(chainage) + (side ? "左侧挡墙不可悬空。高度设置有误或应设置外露高度。"
                                                                      : "右侧挡墙不可悬空。高度设置有误或应设置外露高度。");
            return FALSE;
        }
    } else if (e >= 0) {
        join.RoundOrAlongToExposedPoint(true);
    } else {
        // The wall's face shows down to where its outline, back from its end, first meets the
        // clearing line; its first segment stands on the insertion point and is not tried.
        CDataUnit h;
        int k = n - 1;
        while (k >= 1 && !IntersectGround(i, side, join.outline[k].x, join.outline[k].y,
                                          join.outline[k + 1].x - join.outline[k].x,
                                          join.outline[k + 1].y - join.outline[k].y, h.x, h.y, 0))
            --k;
        if (k < 1) {
            section.m_strCapError = WallStationText(chainage) +
                                    (side ? "左侧挡墙不可悬空或全埋在地面线下，高度设置有误或应设置外露高度。"
                                          : "右侧挡墙不可悬空或全埋在地面线下，高度设置有误或应设置外露高度。");
            return FALSE;
        }
        AppendRising(join.side, join.outline, 0, k);
        join.side.Add(h);
        join.EndOnFace(k, h);
    }
    join.Finish(x, y);
    return TRUE;
}

BOOL CHdm::CapCuttingWall(int i, int side, CDqMb* wall, double& x, double& y)
{
    if (!wall || wall->m_arrOutline.IsEmpty())
        return TRUE;
    CDDmSj& section = m_arDDmSj[i];
    // The log says the wall was capped only once its type allows it.
    if (wall->m_strType != "路堑墙") {
        section.m_strCapError = side ? "左侧挡墙戴帽失败，挖方挡墙类型必须为路堑墙" : "右侧挡墙戴帽失败，挖方挡墙类型必须为路堑墙";
        return FALSE;
    }
    section.m_strCapReport[side] += "路堑墙戴帽\r\n";
    CArray<CDataUnit> ground;
    GetSectionGroundLine(i, ground, side != 0);
    section.FaceWall(side).RemoveAll();
    CWallJoin join(section, side, *wall, x, y);
    const int n = join.n;
    const int e = join.e;
    if (!m_bCutWallNoVolume) {
        // The cut runs round the wall's base and back up to its top, or to the ground on the way.
        CGroundCrossings found;
        if (m_bCutWallAboveGround && e > 0)
            found = FindGroundCrossings(join.outline, ground, e, 1);
        if (found.first >= 0) {
            AppendRising(join.side, join.outline, 1, found.first);
            join.end = found.firstPoint;
            join.side.Add(join.end);
        } else {
            AppendRising(join.side, join.outline, 1, e);
            if (e >= 1)
                join.end = join.outline[e];
        }
        AppendFalling(join.surface, join.outline, n, e + 1);
    } else {
        // The wall is not counted: the line runs down its face instead of round its back.
        const CGroundCrossings found = FindGroundCrossings(join.outline, ground, n - 1, 0);
        if (found.second < 0) {
            join.RoundOrAlongToExposedPoint(StandsOnGround(*this, i, side, x, y));
        } else {
            AppendFalling(join.side, join.outline, n, found.first + 1);
            AppendGroundBetween(join.side, ground, found);
            if (m_bCutWallAboveGround && join.exposed.y >= found.secondPoint.y && found.second <= e) {
                AppendFalling(join.surface, join.outline, n, e + 1);
                join.surface.Add(join.exposed);
                join.end = found.secondPoint;
            } else {
                AppendFalling(join.side, join.outline, found.second, e + 1);
                AppendRising(join.side, join.outline, found.second + 1, e);
                join.EndAtExposedPoint();
            }
        }
    }
    join.Finish(x, y);
    (side ? section.m_nWallKindL : section.m_nWallKindR) = -1;
    return TRUE;
}
