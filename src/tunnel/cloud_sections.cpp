// Measured points of a lining stage taken from a scanned tunnel: at each station, the scan's points
// that lie in the section's plane and near its design outline, in order along the outline and
// thinned to an even spacing.

#include "alignment/pmzd_view.h"
#include "crosssection/tin/vertex.h"
#include "geometry/number_text.h"
#include "model/model_host.h"
#include "tunnel/sui_dao.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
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

using Outline = CSuiDao::CSdShjDmX;

// A section to be taken from the scan: its frame at the station, its design outline, and the scan
// points found near that outline with their places along it.
struct CloudSection {
    int number = 0;   // in the station list, from 1
    double station = 0.0;
    double x = 0.0, y = 0.0, h = 0.0;
    double fx = 0.0, fy = 0.0;   // along the route
    double rx = 0.0, ry = 0.0;   // square to it, to the right
    double left = 0.0, right = 0.0;   // the offsets within reach of the outline
    const Outline* outline = nullptr;
    std::unique_ptr<Outline> owned;   // a transition or lifted outline made for the station
    std::vector<std::pair<double, int>> near;   // place along the outline, scan point
};

// The offsets within reach of an outline: its extent across, with the bulge of its arcs, widened
// by the reach, since a point farther across is farther than the reach from every point of it.
void AcrossReach(const Outline& outline, double& left, double& right)
{
    left = outline.m_dMinOffset;
    right = outline.m_dMaxOffset;
    for (const CSuiDao::CSdElement& element : outline.m_arElement) {
        left = std::min({left, element.m_dStartOffset, element.m_dEndOffset});
        right = std::max({right, element.m_dStartOffset, element.m_dEndOffset});
        if (element.IsArc()) {
            left = std::min(left, element.m_dCentreOffset - element.m_dRadius);
            right = std::max(right, element.m_dCentreOffset + element.m_dRadius);
        }
    }
    left -= kCloudOutlineReach;
    right += kCloudOutlineReach;
}

// The sections' planes over the scan's plan, cell by cell, so that one pass over the scan brings
// each point only to the sections whose plane passes its cell.
class SectionCells {
public:
    SectionCells(const CArray<CVertex>& cloud, const std::vector<CloudSection>& sections)
    {
        if (sections.empty() || cloud.IsEmpty())
            return;
        // The stretch of each plane within reach of its outline, within the scan's extent.
        m_minX = m_minY = std::numeric_limits<double>::max();
        m_maxX = m_maxY = std::numeric_limits<double>::lowest();
        for (const CloudSection& s : sections)
            for (const double offset : {s.left, s.right}) {
                m_minX = std::min(m_minX, s.x + s.rx * offset - kCloudPlaneReach);
                m_maxX = std::max(m_maxX, s.x + s.rx * offset + kCloudPlaneReach);
                m_minY = std::min(m_minY, s.y + s.ry * offset - kCloudPlaneReach);
                m_maxY = std::max(m_maxY, s.y + s.ry * offset + kCloudPlaneReach);
            }
        double minX = std::numeric_limits<double>::max(), minY = minX;
        double maxX = std::numeric_limits<double>::lowest(), maxY = maxX;
        for (const CVertex& p : cloud) {
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
        m_minX = std::max(m_minX, minX);
        m_minY = std::max(m_minY, minY);
        m_maxX = std::min(m_maxX, maxX);
        m_maxY = std::min(m_maxY, maxY);
        if (!(m_minX <= m_maxX && m_minY <= m_maxY))
            return;
        // Square cells, about as many as the scan has points per cell.
        const double width = m_maxX - m_minX, height = m_maxY - m_minY;
        const double cells = std::max(1.0, cloud.GetSize() / kCloudPointsPerCell);
        const double size = std::max({std::sqrt(width * height / cells), width / cells, height / cells, 1e-6});
        m_scale = 1.0 / size;
        m_nX = static_cast<int>(std::min(width / size, cells)) + 1;
        m_nY = static_cast<int>(std::min(height / size, cells)) + 1;
        // Each plane's stretch walked in steps, the cells of a box about each step taken: a point
        // within reach of the plane lies in the box of its nearest step.
        const double step = 2.0 * kCloudPlaneReach;
        const double half = kCloudPlaneReach + step / 2.0;
        std::vector<int> lastMarked(Count(), -1);
        std::vector<std::pair<size_t, int>> marks;
        for (int k = 0; k < static_cast<int>(sections.size()); ++k) {
            const CloudSection& s = sections[static_cast<size_t>(k)];
            const double span = s.right - s.left;
            const int steps = span > 0.0 ? static_cast<int>(std::ceil(std::min(span / step, 1e7))) : 0;
            for (int i = 0; i <= steps; ++i) {
                const double offset = std::min(s.left + step * i, s.right);
                const double cx = s.x + s.rx * offset, cy = s.y + s.ry * offset;
                const int x0 = CellX(cx - half), x1 = CellX(cx + half);
                const int y0 = CellY(cy - half), y1 = CellY(cy + half);
                for (int gy = y0; gy <= y1; ++gy)
                    for (int gx = x0; gx <= x1; ++gx) {
                        const size_t cell = Cell(gx, gy);
                        if (lastMarked[cell] != k) {
                            lastMarked[cell] = k;
                            marks.emplace_back(cell, k);
                        }
                    }
            }
        }
        // The sections of a cell follow one another, in station order.
        m_start.assign(Count() + 1, 0);
        for (const auto& mark : marks)
            ++m_start[mark.first + 1];
        for (size_t c = 1; c < m_start.size(); ++c)
            m_start[c] += m_start[c - 1];
        m_section.resize(marks.size());
        std::vector<int> next(m_start.begin(), m_start.end() - 1);
        for (const auto& [cell, k] : marks)
            m_section[static_cast<size_t>(next[cell]++)] = k;
    }

    // Each section whose plane passes near the point; nothing for a point beyond every plane.
    template <class Visit>
    void ForEachSectionNear(const CVertex& p, Visit visit) const
    {
        // Written so that a coordinate that is no number is beyond too.
        if (m_start.empty() || !(p.x >= m_minX && p.x <= m_maxX && p.y >= m_minY && p.y <= m_maxY))
            return;
        const size_t cell = Cell(CellX(p.x), CellY(p.y));
        for (int k = m_start[cell]; k < m_start[cell + 1]; ++k)
            visit(m_section[static_cast<size_t>(k)]);
    }

private:
    // Coordinates beyond the extent, or no number, fall in its border cells.
    static int CellNumber(double t, int cells)
    {
        if (!(t > 0.0))
            return 0;
        return t >= cells ? cells - 1 : static_cast<int>(t);
    }
    int CellX(double x) const { return CellNumber((x - m_minX) * m_scale, m_nX); }
    int CellY(double y) const { return CellNumber((y - m_minY) * m_scale, m_nY); }
    size_t Cell(int cx, int cy) const { return static_cast<size_t>(cy) * m_nX + cx; }
    size_t Count() const { return static_cast<size_t>(m_nX) * m_nY; }

    double m_minX = 0.0, m_minY = 0.0, m_maxX = 0.0, m_maxY = 0.0;
    double m_scale = 1.0;   // cells per metre
    int m_nX = 1, m_nY = 1;
    std::vector<int> m_start;
    std::vector<int> m_section;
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
    std::vector<CloudSection> sections;
    for (int k = 0; k < stations.GetSize(); ++k) {
        const double station = stations[k];
        double offset = 0.0, x = 0.0, y = 0.0, h = 0.0, azimuth = 0.0;
        const int found = EvaluateTunnelCentre(station, offset, x, y, h, azimuth, 1);
        CSdShjDmX* outline = nullptr;
        const int kind = (found & CentreLevelFound) ? MatchDesignSection(station, CString(), stage, outline)
                                                    : int(CSdDmFx::NoOutline);
        std::unique_ptr<CSdShjDmX> owned(kind == CSdDmFx::OwnedOutline ? outline : nullptr);
        if (kind == CSdDmFx::NoOutline || outline->m_arElement.IsEmpty()) {
            withoutOutline += (withoutOutline.IsEmpty() ? "" : "、") + line->FormatStation(station);
            continue;
        }
        CloudSection& s = sections.emplace_back();
        s.number = k + 1;
        s.station = station;
        s.x = x;
        s.y = y;
        s.h = h;
        s.fx = std::cos(azimuth);
        s.fy = std::sin(azimuth);
        s.rx = -s.fy;
        s.ry = s.fx;
        AcrossReach(*outline, s.left, s.right);
        s.outline = outline;
        s.owned = std::move(owned);
    }

    // One pass over the scan.
    const SectionCells cells(cloud, sections);
    for (int i = 0; i < cloud.GetSize(); ++i) {
        const CVertex& p = cloud[i];
        cells.ForEachSectionNear(p, [&](int k) {
            CloudSection& s = sections[static_cast<size_t>(k)];
            const double dx = p.x - s.x, dy = p.y - s.y;
            if (std::fabs(dx * s.fx + dy * s.fy) > kCloudPlaneReach)
                return;
            const double across = dx * s.rx + dy * s.ry;
            if (!(across >= s.left && across <= s.right))
                return;
            double footOffset, footHeight, normal, direction;
            int element;
            const double along = s.outline->ProjectMeasuredPoint(across, p.z - s.h, &footOffset, &footHeight,
                                                                 &normal, &direction, &element);
            if (along > -1e9 && std::fabs(normal) <= kCloudOutlineReach)
                s.near.emplace_back(along, i);
        });
    }

    for (CloudSection& s : sections) {
        // Points at one place along the outline keep the scan's order.
        std::stable_sort(s.near.begin(), s.near.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        const CString code = line->FormatStation(s.station, 0, -100);
        double lastKept = -1e10;
        int n = 0;
        for (const auto& [along, i] : s.near) {
            if (along - lastKept < kCloudPointSpacing)
                continue;
            lastKept = along;
            const CVertex& p = cloud[i];
            CSdLxClPt point;
            point.m_strName = FormatInt(s.number) + "-" + FormatInt(++n);
            point.m_strX = FormatDouble(p.x, 4);
            point.m_strY = FormatDouble(p.y, 4);
            point.m_strH = FormatDouble(p.z, 4);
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
