// The fill and cut slopes of a capped side: the side's slope template fitted row by row from the
// current outer point until it meets the clearing line (or, on a fill side beside a pulled drain
// ditch, the level the ditch must start at), with face walls laid on the steep levels of a cut.

#include "crosssection/hdm.h"

#include "crosssection/slope_template.h"

#include <cmath>

namespace {

constexpr const char* kFaceWallLine = "横断面护面墙";

// A row that drops or rises less than this cannot be carried to a level.
constexpr double kTooFlat = 0.001;

// A row falling (fill) or rising (cut) more than 0.2 and steeper than 1:3, worth lengthening.
bool IsSteepRow(const CDataUnit& row, bool cut)
{
    const double rise = cut ? row.y : -row.y;
    return rise > 0.2 && rise > std::fabs(row.x) / 3.0;
}

// A minimum-height row would end the slope too close to its start: the last steep row before it
// is lengthened instead, the rows after that dropped. Each row applied before row current left
// its end in points, the last one last; a slope-change row left none, so the search stops there.
// The steep row's end point k and the row; FALSE when there is none.
bool FindRowToLengthen(const CArray<CDataUnit>& steps, int current, const CArray<CDataUnit>& points, bool cut,
                       int& k, const CDataUnit*& row)
{
    k = points.GetSize() - 1;
    for (int r = current - 1; r >= 0 && k >= 1; --r, --k) {
        if (steps[r].nType == SlopeStepChange)
            return false;
        if (IsSteepRow(steps[r], cut)) {
            row = &steps[r];
            return true;
        }
    }
    return false;
}

void EndAt(CArray<CDataUnit>& points, int k, double x, double y)
{
    points.SetSize(k);
    points.Add(CDataUnit{x, y});
}

// The slope from points' only point, the start, row by row until a row meets the side's clearing
// line; points gets each row's end and the crossing. FALSE when even the last row lengthened a
// hundred times misses the ground; its full end is then the last point.
bool WalkToGround(CHdm& model, int i, int side, const CArray<CDataUnit>& steps, bool cut, CArray<CDataUnit>& points)
{
    const int last = steps.GetSize() - 1;
    double x = points[0].x;
    double y = points[0].y;
    for (int r = 0; r <= last; ++r) {
        const CDataUnit& row = steps[r];
        if (row.nType != SlopeStepForced) {
            double run = 0.0;
            double rise = 0.0;
            GetGroundTestVector(row, run, rise);
            double hx = 0.0;
            double hy = 0.0;
            if (model.IntersectGround(i, side, x, y, run, rise, hx, hy, 0)) {
                int k = 0;
                const CDataUnit* steep = nullptr;
                double lx = 0.0;
                double ly = 0.0;
                if (row.nType == SlopeStepMinHeight && row.dHeight > std::fabs(hy - y) &&
                    FindRowToLengthen(steps, r, points, cut, k, steep) &&
                    model.IntersectGround(i, side, points[k].x, points[k].y, steep->x, steep->y, lx, ly, 0)) {
                    EndAt(points, k, lx, ly);
                } else {
                    points.Add(CDataUnit{hx, hy});
                }
                return true;
            }
            if (r == last) {
                if (model.IntersectGround(i, side, x, y, row.x, row.y, hx, hy, 1)) {
                    points.Add(CDataUnit{hx, hy});
                    return true;
                }
                points.Add(CDataUnit{x + row.x, y + row.y});
                return false;
            }
        }
        if (row.nType != SlopeStepChange) {
            x += row.x;
            y += row.y;
            points.Add(CDataUnit{x, y});
        }
    }
    return true;
}

// The fill slope from points' only point, the start, down to level; points gets each row's end
// and the end at the level. FALSE when the row to be cut at the level is too flat to reach it.
bool WalkToLevel(const CArray<CDataUnit>& steps, double level, CArray<CDataUnit>& points)
{
    const int last = steps.GetSize() - 1;
    double x = points[0].x;
    double y = points[0].y;
    for (int r = 0; r <= last; ++r) {
        const CDataUnit& row = steps[r];
        if (level >= y) {
            points.Add(CDataUnit{x, y});
            return true;
        }
        double run = 0.0;
        double rise = 0.0;
        GetGroundTestVector(row, run, rise);
        const bool passesBelow = y + rise < level;
        if (passesBelow || r == last) {
            if (std::fabs(row.y) < kTooFlat)
                return false;
            int k = 0;
            const CDataUnit* steep = nullptr;
            if (passesBelow && row.nType == SlopeStepMinHeight && row.dHeight > std::fabs(y - level) &&
                FindRowToLengthen(steps, r, points, false, k, steep)) {
                EndAt(points, k, points[k].x + steep->x * (level - points[k].y) / steep->y, level);
            } else {
                // The row, lengthened or shortened, ends at the level.
                points.Add(CDataUnit{x + row.x * (level - y) / row.y, level});
            }
            return true;
        }
        if (row.nType != SlopeStepChange) {
            x += row.x;
            y += row.y;
            points.Add(CDataUnit{x, y});
        }
    }
    return true;
}

CString GroundTooNarrow(int side, const char* slope, int extendMode)
{
    return CString(side ? "左" : "右") + slope + "戴帽失败,地面线宽度不足" +
           (extendMode ? "且最外侧一条线太陡或边坡设计线太平,地面线延伸后仍无法与边坡设计线相交。"
                       : "，可尝试设置地面线延伸方式。");
}

// The points a slope step reached after its start, onto the side line, and onto the slope-surface
// line too when that already holds a wall's bare face, so that both still end where the slope
// does.
void AppendReached(CHdm::CDDmSj& section, int side, const CArray<CDataUnit>& points)
{
    const bool surfaceFollows = !section.FaceWall(side).IsEmpty();
    for (int k = 1; k < points.GetSize(); ++k) {
        section.SideLine(side).Add(points[k]);
        if (surfaceFollows)
            section.FaceWall(side).Add(points[k]);
    }
}

void SetCatchPoint(CHdm::CDDmSj& section, int side, double x, double y)
{
    section.OuterPoint(side).x = x;
    section.OuterPoint(side).y = y;
}

} // namespace

BOOL CHdm::CapFillSlope(int i, int side, int drainRow, double& x, double& y)
{
    CDDmSj& section = m_arDDmSj[i];
    double ground = 0.0;
    if (!GetSideLineElevation(i, side, x, ground)) {
        section.m_strCapError += side ? "左地面线不足，边坡戴帽失败。" : "右地面线不足，边坡戴帽失败。";
        return FALSE;
    }
    const double chainage = section.m_Zh.station;
    CArray<CDataUnit> steps;
    GetSlopeSteps(chainage, side, FALSE, steps, FALSE);
    CString& report = section.m_strCapReport[side];
    CArray<CDataUnit> points;
    points.Add(CDataUnit{x, y});
    double level = 0.0;
    if (drainRow >= 0 && GetDrainSlopeLevel(chainage, side, level)) {
        report += "填边坡戴帽至排水沟拉坡后高程\r\n";
        // The slope ends where the drain ditch's bottom, pulled to its level, lets the ditch start.
        const CArray<double>& depths = m_arDrainDepth[side ? 0 : 1];
        const double target = level + (drainRow < depths.GetSize() ? depths[drainRow] : 0.0);
        const bool reached = WalkToLevel(steps, target, points);
        AppendReached(section, side, points);
        if (!reached) {
            section.m_strCapError = side ? "左填方边坡模板最外侧边坡太平，无法进行排水沟拉坡"
                                         : "右填方边坡模板最外侧边坡太平，无法进行排水沟拉坡";
            return FALSE;
        }
    } else {
        if (report.Find("护脚墙") < 0)
            report += "填边坡戴帽至地面线\r\n";
        const bool reached = WalkToGround(*this, i, side, steps, false, points);
        AppendReached(section, side, points);
        if (!reached) {
            section.m_strCapError += GroundTooNarrow(side, "填边坡", m_nGroundExtendMode);
            return FALSE;
        }
    }
    x = points[points.GetSize() - 1].x;
    y = points[points.GetSize() - 1].y;
    SetCatchPoint(section, side, x, y);
    return TRUE;
}

BOOL CHdm::CapCutSlope(int i, int side, double& x, double& y)
{
    CDDmSj& section = m_arDDmSj[i];
    const double chainage = section.m_Zh.station;
    CArray<CDataUnit> points;
    points.Add(CDataUnit{x, y});
    CString& report = section.m_strCapReport[side];
    report += "挖边坡戴帽至地面线\r\n";
    const int wallRow = FindFaceWallRow(chainage, side);
    const CHmqSet* walls = wallRow >= 0 ? &m_arHmqSet[side ? 0 : 1][wallRow] : nullptr;
    if (walls)
        report += "护面墙戴帽\r\n";
    CArray<CDataUnit> steps;
    GetSlopeSteps(chainage, side, TRUE, steps, FALSE);
    if (!WalkToGround(*this, i, side, steps, true, points)) {
        section.m_strCapError += GroundTooNarrow(side, "挖边坡", m_nGroundExtendMode);
        for (int k = 1; k < points.GetSize(); ++k)
            section.SideLine(side).Add(points[k]);
        return FALSE;
    }
    x = points[points.GetSize() - 1].x;
    y = points[points.GetSize() - 1].y;

    // Face walls stand on the steep levels, counted from the foot; a wall row lists them level by
    // level, then names one wall for every further level.
    CArray<CDataUnit>& sideLine = section.SideLine(side);
    int level = 0;
    for (int k = 1; k < points.GetSize(); ++k) {
        const CDataUnit& from = points[k - 1];
        const CDataUnit& to = points[k];
        const double h = to.y - from.y;
        int wall = -1;
        if (walls && h > 0.5 * (to.x - from.x) && h > 0.2) {
            wall = level < walls->m_arLevelWalls.GetSize() ? walls->m_arLevelWalls[level] : walls->m_nFurtherWall;
            ++level;
        }
        CHdmx faceWall;
        if (wall >= 0)
            m_arHmqMb[wall].BuildOutline(from.x, from.y, to.x, to.y, faceWall.m_arPts);
        CArray<CDataUnit>& outline = faceWall.m_arPts;
        if (outline.IsEmpty()) {
            sideLine.Add(to);
            continue;
        }
        if (m_bCutWallNoVolume) {
            sideLine.Add(outline[outline.GetSize() - 1]);
        } else {
            sideLine.Append(outline);
            section.FaceWall(side).Add(outline[0]);
            section.FaceWall(side).Add(outline[outline.GetSize() - 1]);
        }
        outline.Add(outline[0]);
        faceWall.m_nKind = side;
        faceWall.m_strName = kFaceWallLine;
        section.m_arExtraLine.Add(faceWall);
    }
    SetCatchPoint(section, side, x, y);
    return TRUE;
}
