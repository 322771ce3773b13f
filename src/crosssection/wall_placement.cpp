// Where a retaining wall stands at a stake: the shape of a side's wall at a chainage, blended
// between the start and end walls of its placement row, and its insertion point and outline on
// an evaluated station by the wall's type.

#include "crosssection/hdm.h"

#include "alignment/pmzd_view.h"
#include "alignment/station_records.h"
#include "model/model_host.h"
#include "platform/c_locale.h"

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
        atof_c(m_StartWall.m_strExposedHeight.GetString()) == atof_c(m_EndWall.m_strExposedHeight.GetString())) {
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
        // Down the fill slope until it has fallen by the fill height.
        CArray<CDataUnit> steps;
        GetSlopeSteps(station->station, left, FALSE, steps, FALSE);
        if (steps.IsEmpty())
            return WallStationText(station->station) + " 未找到填方边坡模板";
        const double h = wall->m_dFillHeight;
        const double yTop = y - h;
        double stepX = x;
        double stepY = y;
        for (int j = 0;; ++j) {
            const CDataUnit& step = steps[j];
            stepX += step.x;
            stepY += step.y;
            const bool lastStep = j + 1 == steps.GetSize();
            // A last step still falling is extended down to the level.
            if (h <= y - stepY || (lastStep && step.y < -kStillFalling)) {
                x = stepX + (yTop - stepY) * step.x / step.y;
                y = yTop;
                path.Add(CDataUnit{x, y});
                break;
            }
            if (lastStep)
                return "填方边坡模板无法达到挡墙填土高度";
            path.Add(CDataUnit{stepX, stepY});
        }
    }

    outline.Add(CDataUnit{x, y});
    if (!insertionPointOnly)
        for (const CDataUnit& vector : wall->m_arrOutline) {
            const CDataUnit& previous = outline[outline.GetSize() - 1];
            outline.Add(CDataUnit{previous.x + vector.x, previous.y + vector.y});
        }
    return CString();
}
