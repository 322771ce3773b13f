// Measured points of a lining stage taken from a scanned tunnel: at each station, the scan's points
// that lie in the section's plane and near its design outline, in order along the outline and
// thinned to an even spacing.

#include "alignment/pmzd_view.h"
#include "crosssection/tin/tin_indexes.h"
#include "crosssection/tin/vertex.h"
#include "geometry/number_text.h"
#include "model/model_host.h"
#include "tunnel/sui_dao.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// A scan point belongs to a section within this distance of its plane, square to the route
// through the tunnel centre, and within the second of the section's design outline; of points
// closer than the third along the outline only the first is kept.
constexpr double kCloudPlaneReach = 0.05;
constexpr double kCloudOutlineReach = 1.0;
constexpr double kCloudPointSpacing = 0.1;
// Stations of a stretch lie at least this far apart.
constexpr double kLeastCloudStationStep = 0.2;
// Scan points per cell of the plan grid.
constexpr double kCloudPointsPerCell = 8.0;

// The scan's points by plan cell, so that a section reads only the points near its line.
class CloudCells {
public:
    explicit CloudCells(const CArray<CVertex>& points) : m_points(points)
    {
        double minX = std::numeric_limits<double>::max(), minY = minX;
        double maxX = std::numeric_limits<double>::lowest(), maxY = maxX;
        for (const CVertex& p : points) {
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
        if (points.IsEmpty())
            minX = minY = maxX = maxY = 0.0;
        m_cells.Fit(minX, minY, maxX, maxY, std::max(1.0, points.GetSize() / kCloudPointsPerCell));
        // Counting sort: the points of a cell follow one another.
        m_start.assign(m_cells.Count() + 1, 0);
        std::vector<size_t> cellOf(static_cast<size_t>(points.GetSize()));
        for (int i = 0; i < points.GetSize(); ++i) {
            cellOf[i] = m_cells.Cell(m_cells.CellX(points[i].x), m_cells.CellY(points[i].y));
            ++m_start[cellOf[i] + 1];
        }
        for (size_t c = 1; c < m_start.size(); ++c)
            m_start[c] += m_start[c - 1];
        m_index.resize(static_cast<size_t>(points.GetSize()));
        std::vector<int> next(m_start.begin(), m_start.end() - 1);
        for (int i = 0; i < points.GetSize(); ++i)
            m_index[next[cellOf[i]]++] = i;
    }

    // Each point whose cell meets the box.
    template <class Visit>
    void ForEachNear(double minX, double minY, double maxX, double maxY, Visit visit) const
    {
        const int x0 = m_cells.CellX(minX), x1 = m_cells.CellX(maxX);
        const int y0 = m_cells.CellY(minY), y1 = m_cells.CellY(maxY);
        for (int cy = y0; cy <= y1; ++cy)
            for (int cx = x0; cx <= x1; ++cx) {
                const size_t cell = m_cells.Cell(cx, cy);
                for (int k = m_start[cell]; k < m_start[cell + 1]; ++k)
                    visit(m_points[m_index[k]]);
            }
    }

private:
    const CArray<CVertex>& m_points;
    CPlanCells m_cells;
    std::vector<int> m_start;
    std::vector<int> m_index;
};

// A list item that can give a station; ParseStation would read any other text as the line's start.
bool HoldsDigit(const CString& item)
{
    return item.view().find_first_of("0123456789") != std::string_view::npos;
}

} // namespace

void CSuiDao::MeasuredPointsFromCloud(const CArray<CVertex>& cloud, const CArray<double>& stations, int stage,
                                      CArray<CSdLxClPt>& points, CString& withoutOutline)
{
    CPmZdView* line = model_host::WholeLineModel();
    if (!line || stage < 0 || stage >= StageCount)
        return;
    const CloudCells cells(cloud);
    std::vector<std::pair<double, const CVertex*>> near;
    for (int k = 0; k < stations.GetSize(); ++k) {
        const double station = stations[k];
        double offset = 0.0, x = 0.0, y = 0.0, h = 0.0, azimuth = 0.0;
        const int found = EvaluateTunnelCentre(station, offset, x, y, h, azimuth, 1);
        CSdShjDmX* outline = nullptr;
        const int kind = (found & CentreLevelFound) ? MatchDesignSection(station, CString(), stage, outline)
                                                    : int(CSdDmFx::NoOutline);
        if (kind == CSdDmFx::NoOutline || outline->m_arElement.IsEmpty()) {
            if (kind == CSdDmFx::OwnedOutline)
                delete outline;
            withoutOutline += (withoutOutline.IsEmpty() ? "" : "、") + line->FormatStation(station);
            continue;
        }
        // Along the route and square to it, to the right.
        const double fx = std::cos(azimuth), fy = std::sin(azimuth);
        const double rx = -fy, ry = fx;
        const double left = outline->m_dMinOffset - kCloudOutlineReach;
        const double right = outline->m_dMaxOffset + kCloudOutlineReach;
        const double ax = x + rx * left, ay = y + ry * left, bx = x + rx * right, by = y + ry * right;
        near.clear();
        cells.ForEachNear(std::min(ax, bx) - kCloudPlaneReach, std::min(ay, by) - kCloudPlaneReach,
                          std::max(ax, bx) + kCloudPlaneReach, std::max(ay, by) + kCloudPlaneReach,
                          [&](const CVertex& p) {
                              const double dx = p.x - x, dy = p.y - y;
                              if (std::fabs(dx * fx + dy * fy) > kCloudPlaneReach)
                                  return;
                              double footOffset, footHeight, normal, direction;
                              int element;
                              const double along = outline->ProjectMeasuredPoint(
                                  dx * rx + dy * ry, p.z - h, &footOffset, &footHeight, &normal, &direction, &element);
                              if (along > -1e9 && std::fabs(normal) <= kCloudOutlineReach)
                                  near.emplace_back(along, &p);
                          });
        if (kind == CSdDmFx::OwnedOutline)
            delete outline;
        std::sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        const CString code = line->FormatStation(station, 0, -100);
        double lastKept = -1e10;
        int n = 0;
        for (const auto& [along, p] : near) {
            if (along - lastKept < kCloudPointSpacing)
                continue;
            lastKept = along;
            CSdLxClPt point;
            point.m_strName = FormatInt(k + 1) + "-" + FormatInt(++n);
            point.m_strX = FormatDouble(p->x, 4);
            point.m_strY = FormatDouble(p->y, 4);
            point.m_strH = FormatDouble(p->z, 4);
            point.m_strCode = code;
            points.Add(std::move(point));
        }
    }
}

CString CSuiDao::CloudSectionStations(BOOL custom, CString list, const CString& start, const CString& end,
                                      double interval, CArray<double>& stations)
{
    stations.RemoveAll();
    CPmZdView* line = model_host::WholeLineModel();
    if (!line)
        return CString();
    if (custom) {
        if (list.IsEmpty())
            return "您选择了自定义桩号，但没有输入桩号。";
        list.Remove('\r');
        list.Replace(',', '\n');
        CStringArray items;
        SplitString(list, items, '\n');
        for (int i = 0; i < items.GetSize(); ++i) {
            const double station = HoldsDigit(items[i]) ? line->ParseStation(items[i]) : -1e10;
            if (station > -1e9)
                stations.Add(station);
        }
        return CString();
    }
    // The stretch is kept within the layout, which the design sections are taken from.
    double first = line->ParseStation(start);
    double last = line->ParseStation(end);
    if (!m_arShjDmSet.IsEmpty()) {
        const double layoutStart = m_arShjDmSet[0].m_dStartStation;
        const double layoutEnd = m_arShjDmSet[m_arShjDmSet.GetSize() - 1].m_dEndStation;
        first = first > -1e9 ? std::max(first, layoutStart) : layoutStart;
        last = last > -1e9 ? std::min(last, layoutEnd) : layoutEnd;
    }
    if (first > last)
        return "终点桩号不应小于起点桩号。";
    const double step = std::max(kLeastCloudStationStep, interval);
    for (double s = first; s <= last; s += step)
        stations.Add(s);
    return CString();
}
