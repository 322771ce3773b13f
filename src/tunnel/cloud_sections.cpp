// Measured points of a lining stage taken from a scanned tunnel: at each station, the scan's points
// that lie in the section's plane and near its design outline, in order along the outline and
// thinned to an even spacing.

#include "alignment/pmzd_view.h"
#include "crosssection/tin/vertex.h"
#include "geometry/number_text.h"
#include "model/model_host.h"
#include "platform/prefetch.h"
#include "tunnel/sui_dao.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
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
// Scan points per cell of the plan grid; the grid's extent is taken from about so many of them.
constexpr double kCloudPointsPerCell = 8.0;
constexpr int kCloudExtentSamples = 4096;
// Band cells a cell side is split into: a band cell of a dense scan is then about as wide as the
// band about a plane.
constexpr int kCloudBandCellsPerCell = 4;
// Scan points whose cells are found at once, ahead of the few that lie in a crossed cell, and
// the points in a section's plane that are then taken to its outline at once.
constexpr int kCloudBlock = 256;
constexpr int kCloudBlockHits = 256;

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
// each point only to the sections whose plane passes its cell. Each cell is split further into
// band cells, kCloudBandCellsPerCell a side, marked where a plane's band passes: a cell is a few
// times wider than the band, and most of its points lie outside it.
class SectionCells {
public:
    SectionCells(const CArray<CVertex>& cloud, const std::vector<CloudSection>& sections)
    {
        if (sections.empty() || cloud.IsEmpty())
            return;
        // The stretch of each plane within reach of its outline: no point beyond it belongs to any.
        double stretchMinX = std::numeric_limits<double>::max(), stretchMinY = stretchMinX;
        double stretchMaxX = std::numeric_limits<double>::lowest(), stretchMaxY = stretchMaxX;
        for (const CloudSection& s : sections)
            for (const double offset : {s.left, s.right}) {
                stretchMinX = std::min(stretchMinX, s.x + s.rx * offset - kCloudPlaneReach);
                stretchMaxX = std::max(stretchMaxX, s.x + s.rx * offset + kCloudPlaneReach);
                stretchMinY = std::min(stretchMinY, s.y + s.ry * offset - kCloudPlaneReach);
                stretchMaxY = std::max(stretchMaxY, s.y + s.ry * offset + kCloudPlaneReach);
            }
        // The grid spans that stretch within the scan's extent, taken from a sample of its points:
        // it only sizes the cells, as a point beyond the grid falls in the ring of cells about it.
        double minX = std::numeric_limits<double>::max(), minY = minX;
        double maxX = std::numeric_limits<double>::lowest(), maxY = maxX;
        const CVertex* points = cloud.GetData();
        const int every = std::max(1, cloud.GetSize() / kCloudExtentSamples);
        for (int i = 0; i < cloud.GetSize(); i += every) {
            minX = std::min(minX, points[i].x);
            minY = std::min(minY, points[i].y);
            maxX = std::max(maxX, points[i].x);
            maxY = std::max(maxY, points[i].y);
        }
        if (!(stretchMinX <= stretchMaxX && stretchMinY <= stretchMaxY))
            return;
        double gridMinX = std::max(stretchMinX, minX), gridMinY = std::max(stretchMinY, minY);
        double gridMaxX = std::min(stretchMaxX, maxX), gridMaxY = std::min(stretchMaxY, maxY);
        if (!(gridMinX <= gridMaxX)) {
            gridMinX = stretchMinX;
            gridMaxX = stretchMaxX;
        }
        if (!(gridMinY <= gridMaxY)) {
            gridMinY = stretchMinY;
            gridMaxY = stretchMaxY;
        }
        // Square cells, about as many as the scan has points per cell, and a ring of cells about
        // them: there lie the points beyond the grid, and those whose coordinates are no numbers,
        // which only a plane passing beyond the grid marks.
        const double width = gridMaxX - gridMinX, height = gridMaxY - gridMinY;
        const double cells = std::max(1.0, cloud.GetSize() / kCloudPointsPerCell);
        const double size = std::max({std::sqrt(width * height / cells), width / cells, height / cells, 1e-6});
        m_originX = gridMinX - size;
        m_originY = gridMinY - size;
        m_scale = kCloudBandCellsPerCell / size;
        m_nX = static_cast<int>(std::min(width / size, cells)) + 3;
        m_nY = static_cast<int>(std::min(height / size, cells)) + 3;
        m_nBandX = m_nX * kCloudBandCellsPerCell;
        m_nBandY = m_nY * kCloudBandCellsPerCell;
        m_band.assign((BandCount() + 63) / 64, 0);
        // Each plane's stretch walked in steps, the band cells of a box about each step marked and
        // the cells holding them given the section: a point within reach of the plane lies within
        // both reaches of the nearest step, so in its box (a tenth of a millimetre covers rounding).
        const double step = kCloudPlaneReach;
        const double half = std::hypot(kCloudPlaneReach, step / 2.0) + 1e-4;
        std::vector<int> lastMarked(Count(), -1);
        std::vector<std::pair<size_t, int>> marks;
        for (int k = 0; k < static_cast<int>(sections.size()); ++k) {
            const CloudSection& s = sections[static_cast<size_t>(k)];
            const double span = s.right - s.left;
            const int steps = span > 0.0 ? static_cast<int>(std::ceil(std::min(span / step, 1e7))) : 0;
            for (int i = 0; i <= steps; ++i) {
                const double offset = std::min(s.left + step * i, s.right);
                const double cx = s.x + s.rx * offset, cy = s.y + s.ry * offset;
                const int x0 = BandX(cx - half), x1 = BandX(cx + half);
                const int y0 = BandY(cy - half), y1 = BandY(cy + half);
                for (int by = y0; by <= y1; ++by)
                    for (int bx = x0; bx <= x1; ++bx) {
                        const size_t band = BandCell(bx, by);
                        m_band[band / 64] |= std::uint64_t{1} << (band % 64);
                    }
                for (int gy = y0 / kCloudBandCellsPerCell; gy <= y1 / kCloudBandCellsPerCell; ++gy)
                    for (int gx = x0 / kCloudBandCellsPerCell; gx <= x1 / kCloudBandCellsPerCell; ++gx) {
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

    // Of a block of points, those in a marked band cell, with their cells; returns how many.
    // The band cells of all first, in straight-line code, as every scan point passes here.
    int InBand(const CVertex* points, int count, int* which, int* cells) const
    {
        const double originX = m_originX, originY = m_originY, scale = m_scale;
        const int nBandX = m_nBandX, nBandY = m_nBandY;
        int bandX[kCloudBlock], bandY[kCloudBlock];
        for (int j = 0; j < count; ++j) {
            bandX[j] = CellNumber((points[j].x - originX) * scale, nBandX);
            bandY[j] = CellNumber((points[j].y - originY) * scale, nBandY);
        }
        // The marks read for all before any is counted, so that the reads wait on no count.
        const std::uint64_t* band = m_band.data();
        int marked[kCloudBlock];
        int anyMarked = 0;
        for (int j = 0; j < count; ++j) {
            const size_t cell = BandCell(bandX[j], bandY[j]);
            marked[j] = static_cast<int>((band[cell / 64] >> (cell % 64)) & 1);
            anyMarked |= marked[j];
        }
        // Most blocks lie wholly outside every band.
        if (!anyMarked)
            return 0;
        int found = 0;
        for (int j = 0; j < count; ++j) {
            which[found] = j;
            found += marked[j];
        }
        for (int f = 0; f < found; ++f) {
            const int j = which[f];
            cells[f] = static_cast<int>(Cell(bandX[j] / kCloudBandCellsPerCell, bandY[j] / kCloudBandCellsPerCell));
        }
        return found;
    }
    bool Empty() const { return m_start.empty(); }
    // The sections whose planes pass a cell.
    const int* begin(int cell) const { return m_section.data() + m_start[static_cast<size_t>(cell)]; }
    const int* end(int cell) const { return m_section.data() + m_start[static_cast<size_t>(cell) + 1]; }

private:
    // Coordinates beyond the grid fall in its edge cells; no number, in the first.
    static int CellNumber(double t, int cells)
    {
        return static_cast<int>(std::min(std::max(0.0, t), cells - 1.0));
    }
    int BandX(double x) const { return CellNumber((x - m_originX) * m_scale, m_nBandX); }
    int BandY(double y) const { return CellNumber((y - m_originY) * m_scale, m_nBandY); }
    size_t BandCell(int bx, int by) const { return static_cast<size_t>(by) * m_nBandX + bx; }
    size_t BandCount() const { return static_cast<size_t>(m_nBandX) * m_nBandY; }
    size_t Cell(int cx, int cy) const { return static_cast<size_t>(cy) * m_nX + cx; }
    size_t Count() const { return static_cast<size_t>(m_nX) * m_nY; }

    double m_originX = 0.0, m_originY = 0.0;
    double m_scale = 1.0;   // band cells per metre
    int m_nX = 1, m_nY = 1;
    int m_nBandX = 1, m_nBandY = 1;
    std::vector<std::uint64_t> m_band;   // a bit a band cell
    std::vector<int> m_start;
    std::vector<int> m_section;
};

// A scan point of a block within a section's plane and reach across.
struct PlaneHit {
    int point;   // in the block
    int section;
    double across;
};

// The hits of a block that lie near their section's outline, with their places along it.
void NearOutline(std::vector<CloudSection>& sections, const CVertex* scan, int base, const PlaneHit* hits, int count)
{
    for (int h = 0; h < count; ++h) {
        CloudSection& s = sections[static_cast<size_t>(hits[h].section)];
        const int i = base + hits[h].point;
        double normal;
        const double along = s.outline->OutlineParameter(hits[h].across, scan[i].z - s.h, &normal);
        if (along > -1e9 && std::fabs(normal) <= kCloudOutlineReach)
            s.near.emplace_back(along, i);
    }
}

// Points come ring by ring, each ring in order round the profile, so that their places along the
// outline mostly run in a few stretches already in order, up or down: such stretches are turned
// and merged rather than sorted anew. Each point comes once, so no two entries are equal.
void SortAlongOutline(std::vector<std::pair<double, int>>& near)
{
    constexpr size_t kMostStretches = 64;
    const auto at = [&](size_t place) { return near.begin() + static_cast<std::ptrdiff_t>(place); };
    size_t ends[kMostStretches];
    size_t stretches = 0;
    for (size_t start = 0; start < near.size(); start = ends[stretches++]) {
        if (stretches == kMostStretches) {
            std::sort(near.begin(), near.end());
            return;
        }
        size_t end = start + 1;
        if (end < near.size() && near[end] < near[start]) {
            while (end < near.size() && near[end] < near[end - 1])
                ++end;
            std::reverse(at(start), at(end));
        } else {
            while (end < near.size() && !(near[end] < near[end - 1]))
                ++end;
        }
        ends[stretches] = end;
    }
    // Neighbouring stretches merged in pairs, as the last passes of a merge sort.
    for (size_t width = 1; width < stretches; width *= 2)
        for (size_t k = 0; k + width < stretches; k += 2 * width)
            std::inplace_merge(at(k == 0 ? 0 : ends[k - 1]), at(ends[k + width - 1]),
                               at(ends[std::min(k + 2 * width, stretches) - 1]));
}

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

    // One pass over the scan, block by block: the points of a block in a plane's band first, in
    // straight-line code, then those against the planes of their cells.
    const SectionCells cells(cloud, sections);
    const CVertex* scan = cloud.GetData();
    const int count = cells.Empty() ? 0 : cloud.GetSize();
    int crossing[kCloudBlock];
    int cellOf[kCloudBlock];
    PlaneHit hits[kCloudBlockHits];
    for (int base = 0; base < count; base += kCloudBlock) {
        // The next block is asked for while this one's hits are taken to their outlines, which
        // leaves the memory idle.
        if (base + 2 * kCloudBlock <= count)
            PrefetchBytes(scan + base + kCloudBlock, kCloudBlock * sizeof(CVertex));
        const int crossed = cells.InBand(scan + base, std::min(kCloudBlock, count - base), crossing, cellOf);
        // Each point against the planes of its cell, without branches: most miss.
        int tried = 0;
        for (int c = 0; c < crossed; ++c) {
            const int j = crossing[c];
            const CVertex& p = scan[base + j];
            for (const int* k = cells.begin(cellOf[c]); k != cells.end(cellOf[c]); ++k) {
                const CloudSection& s = sections[static_cast<size_t>(*k)];
                const double dx = p.x - s.x, dy = p.y - s.y;
                const double across = dx * s.rx + dy * s.ry;
                if (tried == kCloudBlockHits)
                    NearOutline(sections, scan, base, hits, std::exchange(tried, 0));
                hits[tried] = {j, *k, across};
                tried += static_cast<int>(std::fabs(dx * s.fx + dy * s.fy) <= kCloudPlaneReach) &
                         static_cast<int>(across >= s.left) & static_cast<int>(across <= s.right);
            }
        }
        NearOutline(sections, scan, base, hits, tried);
    }

    for (CloudSection& s : sections) {
        // Points at one place along the outline keep the scan's order.
        SortAlongOutline(s.near);
        const CString code = line->FormatStation(s.station, 0, -100);
        const CString prefix = FormatInt(s.number) + "-";
        double lastKept = -1e10;
        int n = 0;
        for (const auto& [along, i] : s.near) {
            if (along - lastKept < kCloudPointSpacing)
                continue;
            lastKept = along;
            // Each row is written in place.
            const CVertex& p = scan[i];
            CSdLxClPt& point = points[points.Add(CSdLxClPt())];
            point.m_strName = prefix;
            point.m_strName += FormatInt(++n);
            FormatDoubleInto(point.m_strX, p.x, 4);
            FormatDoubleInto(point.m_strY, p.y, 4);
            FormatDoubleInto(point.m_strH, p.z, 4);
            point.m_strCode = code;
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
