// The whole-line station list: whole stations in each chain-break segment, the chain breaks, the
// extra stations typed, and every station where something of the riro changes or stands, each
// with its label and kind bits.

#include "alignment/input_columns.h"
#include "geometry/number_text.h"
#include "alignment/pm_element.h"
#include "geometry/plane_geometry.h"
#include "alignment/profile_records.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

const char* const kRangeMissing =
    "您选择的是计算指定区间的数据，\n但该区间起始桩号不存在，请重新指定。";
const char* const kNoDesignData = "全线测设的“平面设计线”及“纵断面设计线”均未输入数据。";
const char* const kOutOfMemory =
    "内存不足！可能存在以下原因：\n1、线路太长，设置的桩号间隔过密；\n2、平面、纵断面设计线桩号"
    "不匹配，输入错误，请检查。\n3、当前系统运行有程序占据大量内存空间，请退出这些程序后重试。";

// The station kinds of the list; the result tables choose by the same bits.
enum {
    KindChainBreak = 0x1,
    KindWholeStation = 0x2,
    KindMainPoint = 0x4,
    KindRangeEnd = 0x6,
    KindVerticalCurve = 0x8,
    KindWidthChange = 0x10,
    KindCrossfallChange = 0x20,
    KindGroundPoint = 0x40,
    // A junction's centre is listed as an extra station is.
    KindJunctionCentre = 0x80,
    KindExtraStation = 0x80,
    KindCulvert = 0x100,
    KindStructure = 0x200,
    KindPier = 0x400,
    KindKink = 0x1000,
};

// A corner that has no curve or chamfer on either edge leaves the riro's edge unbroken.
bool HasCorner(const CPmZdView::CJchk::CCorner& corner)
{
    return !(corner.m_dTangent[0] < 0.0 && corner.m_dTangent[1] < 0.0);
}

// How near a station must lie to a listed one to be merged into it.
double MergeTolerance(const CPmZdView& view, int useTolerance)
{
    return useTolerance ? view.m_dStationTolerance : 0.000001;
}

// A station merged into a listed one: its kind bits, codes, structures and label join the entry's.
void MergeStation(CZh& entry, const CZh& station)
{
    entry.kind |= station.kind;
    if (station.sourceIndex >= 0)
        entry.sourceIndex = station.sourceIndex;
    if (station.profileCode > -3)
        entry.profileCode = station.profileCode;
    // A station shared by several structures lists each of them once.
    for (int index : station.indexList) {
        if (std::find(entry.indexList.begin(), entry.indexList.end(), index) == entry.indexList.end())
            entry.indexList.Add(index);
    }
    if (!station.text.IsEmpty()) {
        if (entry.text.IsEmpty())
            entry.text = station.text;
        else if (entry.text[0] != '=')
            entry.text += " " + station.text;
    }
}

// The station list while stations are put into it where their places in it are wanted at once:
// its spare entries are kept as a gap at the place of the latest insertion. A table's stations
// come in rising order, so the gap travels the list about once, where shifting the later entries
// at every insertion made the list's building grow with stations times insertions.
class CStationGapList {
public:
    // Entries 0 .. last of list are in use, the rest are spare.
    CStationGapList(CArray<CZh>& list, int last)
        : m_list(list), m_count(last + 1), m_gapStart(m_count), m_gapEnd(list.GetSize())
    {
    }

    int Count() const { return m_count; }
    CZh& operator[](int i) { return m_list[i < m_gapStart ? i : i + (m_gapEnd - m_gapStart)]; }

    // The station merged into the first entry within the tolerance of it, or else put before the
    // first entry past it; its index.
    int Insert(CZh station, double tolerance)
    {
        const double m = station.station;
        // Every entry before the first that can match lies at least the tolerance below.
        int k = 0;
        int past = m_count;
        while (k < past) {
            const int middle = k + (past - k) / 2;
            if ((*this)[middle].station > m - tolerance)
                past = middle;
            else
                k = middle + 1;
        }
        for (; k < m_count; ++k) {
            CZh& entry = (*this)[k];
            if (std::fabs(m - entry.station) < tolerance) {
                MergeStation(entry, station);
                return k;
            }
            if (entry.station > m)
                break;
        }
        Place(k, std::move(station));
        return k;
    }

    // The gap back at the end, its entries blank as spare ones are; the count of entries in use.
    int Close()
    {
        MoveGapTo(m_count);
        for (int i = m_gapStart; i < m_gapEnd; ++i)
            m_list[i].Reset();
        return m_count;
    }

private:
    void Place(int k, CZh&& station)
    {
        if (m_gapStart == m_gapEnd) {
            // No spare entry left: an empty gap may stand anywhere, so it goes to the end and grows.
            const int size = m_list.GetSize();
            m_list.SetSize(std::max(size + 100, 2 * size));
            m_gapStart = size;
            m_gapEnd = m_list.GetSize();
        }
        MoveGapTo(k);
        m_list[m_gapStart++] = std::move(station);
        ++m_count;
    }

    void MoveGapTo(int k)
    {
        CZh* entries = m_list.GetData();
        const int gap = m_gapEnd - m_gapStart;
        // Without a gap every entry stands where it belongs; one moved onto itself loses its arrays.
        if (gap > 0 && k < m_gapStart)
            std::move_backward(entries + k, entries + m_gapStart, entries + m_gapEnd);
        else if (gap > 0 && k > m_gapStart)
            std::move(entries + m_gapEnd, entries + k + gap, entries + m_gapStart);
        m_gapStart = k;
        m_gapEnd = k + gap;
    }

    CArray<CZh>& m_list;
    int m_count;
    int m_gapStart;
    int m_gapEnd;
};

// The station list while its tables are put into it: the stations appended first stay where they
// are, and each inserted later is kept with the others that stand between the same two appended
// ones, so that an insertion costs a short search and the list's entries move once, when Close
// merges them, instead of once per table. Each station merges into or goes before the entry it
// would meet in the list of both, as if put into it.
class CStationMerge {
public:
    // room holds the inserted stations until Close; its records are written over, not freed, so
    // that a long line's list is built again without asking the system for fresh memory.
    CStationMerge(CArray<CZh>& list, CArray<CZh>& room) : m_list(list), m_inserted(room)
    {
        m_stations.reserve(static_cast<size_t>(list.GetSize()));
    }

    // Before any insertion, in rising order.
    void Append(const CZh& station)
    {
        if (m_count == m_list.GetSize())
            m_list.SetSize(std::max(m_count + 100, 2 * m_count));
        m_list[m_count++] = station;
        m_stations.push_back(station.station);
    }

    // The station merged into the first entry within the tolerance of it, or else put before the
    // first entry past it.
    void Insert(const CZh& station, double tolerance)
    {
        if (m_first.empty())
            m_first.assign(m_count + 1, -1);
        const double m = station.station;
        // Every entry before the first that can match lies at least the tolerance below; the list
        // holds before each appended entry those inserted ones that stand before it.
        const double low = m - tolerance;
        for (int before = FirstAppendedAbove(low); before <= m_count; ++before) {
            int previous = -1;
            int at = m_first[before];
            for (; at >= 0; previous = at, at = m_next[at]) {
                CZh& entry = m_inserted.GetData()[at];
                if (!(entry.station > low))
                    continue;
                if (std::fabs(m - entry.station) < tolerance) {
                    MergeStation(entry, station);
                    return;
                }
                if (entry.station > m)
                    break;
            }
            if (at < 0 && before < m_count) {
                const double appended = m_stations[before];
                if (std::fabs(m - appended) < tolerance) {
                    MergeStation(m_list[before], station);
                    return;
                }
                if (appended <= m)
                    continue;
            }
            const int added = static_cast<int>(m_next.size());
            if (added == m_inserted.GetSize())
                m_inserted.SetSize(std::max(added + 100, 2 * added));
            m_inserted.GetData()[added] = station;
            m_next.push_back(at);
            (previous < 0 ? m_first[before] : m_next[previous]) = added;
            return;
        }
    }

    // The inserted stations merged in among the appended ones, from the end of the list back; the
    // spare entries after them stay as they are. Entries are copied, not moved, so that each place
    // in the list keeps the room of its plates: freed, or moved along with the records, that room
    // would end up scattered through memory on a long line. The count of entries in use.
    int Close()
    {
        const int count = m_count + static_cast<int>(m_next.size());
        if (count > m_list.GetSize())
            m_list.SetSize(count);
        std::vector<int> group;
        int to = count;
        // Entries before the first inserted station stay where they are.
        size_t left = m_next.size();
        for (int before = m_count; left > 0; --before) {
            if (before < m_count)
                m_list[--to] = m_list[before];
            group.clear();
            for (int i = m_first[before]; i >= 0; i = m_next[i])
                group.push_back(i);
            for (auto i = group.rbegin(); i != group.rend(); ++i, --left)
                m_list[--to] = m_inserted.GetData()[*i];
        }
        m_count = count;
        m_stations.clear();
        m_next.clear();
        m_first.clear();
        return count;
    }

private:
    // The first appended entry above low, or the count, searched outward from the one found last:
    // a table's stations come in rising order, so it lies near.
    int FirstAppendedAbove(double low)
    {
        const auto above = [&](int i) { return i >= m_count || m_stations[i] > low; };
        int lo = 0, hi = 0;   // the entry lies in (lo, hi]
        if (m_finger > 0 && above(m_finger - 1)) {
            hi = m_finger - 1;
            for (int step = 1;; step *= 2) {
                lo = hi - step;
                if (lo < 0 || !above(lo))
                    break;
                hi = lo;
            }
            lo = std::max(lo, -1);
        } else {
            lo = m_finger - 1;
            hi = m_finger;
            for (int step = 1; !above(hi); step *= 2) {
                lo = hi;
                hi = std::min(hi + step, m_count);
            }
        }
        while (hi - lo > 1) {
            const int middle = lo + (hi - lo) / 2;
            (above(middle) ? hi : lo) = middle;
        }
        m_finger = hi;
        return hi;
    }

    CArray<CZh>& m_list;
    int m_count = 0;
    // The appended entries' stations, which a search reads without the rest of each entry.
    std::vector<double> m_stations;
    int m_finger = 0;
    CArray<CZh>& m_inserted;   // the first m_next.size() of its records
    std::vector<int> m_next;    // per inserted station, the next one before the same appended one, or -1
    std::vector<int> m_first;   // per appended entry, and the end, the first inserted station before it
};

} // namespace

int CPmZdView::InsertStation(CZh station, int& last, int useTolerance)
{
    CStationGapList list(m_arrZh, last);
    const int k = list.Insert(std::move(station), MergeTolerance(*this, useTolerance));
    last = list.Close() - 1;
    return k;
}

int CPmZdView::BuildStationList()
{
    const double interval = m_dStationInterval;
    // A zero or absurd interval would never advance the whole stations.
    if (!(interval >= 0.01 && interval <= 1000000.0)) {
        ActivateTable("", "桩号间隔（" + FormatDouble(interval, -6) +
                              "米）应在0.01米至1000000米之间，请在项目设置中重新输入。");
        return 0;
    }
    if (!CheckAllData())
        return 0;
    // An extra station is listed where its whole text says, or not at all.
    for (int r = 0; r < m_arrJzh.GetSize(); ++r) {
        const CString untaken = UntakenTextFaults<CJzh>(m_arrJzh[r], whole_line_columns::kExtraStations);
        if (!untaken.IsEmpty()) {
            ActivateTable("", RowFaultHead("加桩数据", r + 1, "名称", m_arrJzh[r].m_strName) + "\n" + untaken);
            return 0;
        }
    }

    const double tol = m_dStationTolerance;
    const int elementCount = m_arrPmElement.GetSize();
    const int pointCount = m_arrBpd.GetSize();

    double start = 1e20;
    double end = -1e20;
    if (elementCount > 0) {
        start = m_arrPmElement[0].m_dStartMileage;
        const double last = m_arrPmElement[elementCount - 1].m_dStartMileage;
        if (last >= 0.0)
            end = last;
    }
    if (pointCount > 0) {
        start = std::min(start, m_arrBpd[0].m_dMileage);
        end = std::max(end, m_arrBpd[pointCount - 1].m_dMileage);
    }

    if (m_bIntervalOnly) {
        const double s = ParseStation(m_strIntervalStart);
        if (!(s > -1e9)) {
            ActivateTable("", kRangeMissing);
            return 0;
        }
        start = std::max(start, s);
        const double e = ParseStation(m_strIntervalEnd);
        if (!(e > -1e9)) {
            ActivateTable("", kRangeMissing);
            return 0;
        }
        end = std::min(end, e);
        if (start + 1e-6 >= end) {
            ActivateTable("", kRangeMissing);
            return 0;
        }
    } else {
        if (start + 1e-6 >= end) {
            ActivateTable("", kNoDesignData);
            return 0;
        }
        m_strIntervalStart = FormatStation(start, 0, m_nStationDecimals);
        m_strIntervalEnd = FormatStation(end, 0, m_nStationDecimals);
    }

    // One reservation for the whole stations, which are appended without growing the list.
    double estimate = 2.0 * elementCount + 10.0 + std::trunc((end - start) / interval) +
                      3.0 * pointCount + m_arrJzh.GetSize() + m_arrHpData.GetSize() +
                      m_arrLkData.GetSize() + m_arrZdmDmx.GetSize() + m_arrDlQj.GetSize() +
                      m_QhData.m_arrBody.GetSize();
    for (const CQlSdData& structure : m_arrQlSd)
        estimate += structure.m_arrSpans.GetSize() + 2;
    // The new list is written over the old records where they stand, rather than over blank ones
    // after freeing them, so that each keeps the room of its plates for this computation: freeing
    // a long line's plates cost more than building the rest of its list. A spare entry is left as
    // it stands: the list is cut back to the entries in use before anything reads it.
    try {
        if (!(estimate < INT_MAX - 200))
            throw std::length_error("station list");
        m_arrZh.SetSize(static_cast<int>(estimate));
    } catch (const std::bad_alloc&) {
        m_arrZh.RemoveAll();
        ActivateTable("", kOutOfMemory);
        return 0;
    } catch (const std::length_error&) {
        m_arrZh.RemoveAll();
        ActivateTable("", kOutOfMemory);
        return 0;
    }
    CStationMerge merge(m_arrZh, m_arrInsertedZhRoom);
    end += 1e-8;

    CZh zh;
    auto append = [&](double station, int kind) {
        zh.station = station;
        zh.kind = kind;
        merge.Append(zh);
    };
    auto insert = [&](int useTolerance) { merge.Insert(zh, MergeTolerance(*this, useTolerance)); };

    // Whole stations are multiples of the interval in each segment's own numbering; counting
    // them keeps the rounding of a long run of additions out of the stations. The chain break
    // stands at either end of a segment, so no whole station is listed within the tolerance of
    // it: one there would be a second row at the break's mileage, written as its back station.
    double cur = start;
    const int segmentCount = m_arrDlQj.GetSize();
    for (int i = 0; i < segmentCount; ++i) {
        const CDlQj& segment = m_arrDlQj[i];
        if (cur > segment.m_dEndMileage)
            continue;
        double n = std::trunc((cur - segment.m_dOffset) / interval);
        double w = n * interval + segment.m_dOffset;
        // A whole ahead station may come out of the division one interval short.
        while (w < start - tol || w < segment.m_dStartMileage + tol) {
            n += 1.0;
            w = n * interval + segment.m_dOffset;
        }
        if (w > end + tol)
            break;
        zh.text.Empty();
        const double segmentEnd = std::min(segment.m_dEndMileage, end);
        while (w < segmentEnd - tol) {
            append(w, KindWholeStation);
            n += 1.0;
            w = n * interval + segment.m_dOffset;
        }
        if (end >= segment.m_dEndMileage && i + 1 < segmentCount) {
            const CDlQj& next = m_arrDlQj[i + 1];
            zh.text = "=";
            if (m_bStationPrefix)
                zh.text += next.m_strPrefix;
            zh.text += FormatStationK(next.m_dStartStation, m_nStationDecimals);
            append(segment.m_dEndMileage, KindChainBreak);
            zh.text.Empty();
            cur = segment.m_dEndMileage;
        } else {
            cur = w;
        }
    }

    zh.Reset();
    if (elementCount > 2) {
        zh.kind = KindRangeEnd;
        if (start > m_arrPmElement[0].m_dStartMileage - 1e-5) {
            zh.station = start;
            insert(1);
        }
        if (m_arrPmElement[elementCount - 1].m_dStartMileage + 1e-5 > end) {
            zh.station = end;
            insert(1);
        }
    }

    // Plan main points. An element that starts before the range still names the main point
    // after it, and its arc middle is listed when it lies in the range.
    const double lo = start - 1e-5;
    const double hi = end + 1e-5;
    char previousType = 'Z';
    for (int j = 0; j < elementCount; ++j) {
        CPmElement& element = m_arrPmElement[j];
        if (element.m_dStartMileage < lo) {
            previousType = element.m_cType;
            const double mid = element.m_dStartMileage + element.m_dLength * 0.5;
            if (element.m_cType == 'Y' && start <= mid && mid <= end) {
                zh.Reset();
                zh.station = mid;
                zh.kind = KindMainPoint;
                zh.text = "QZ";
                insert(1);
            }
            continue;
        }
        if (element.m_dStartMileage > hi)
            break;
        double at = element.m_dStartMileage;
        zh.Reset();
        if (j > 0) {
            CPmElement& before = m_arrPmElement[j - 1];
            if (!before.IsEndComputed())
                before.ComputeEnd();
            if (std::fabs(AngleDifference(before.m_dEndAzimuth, element.m_dStartAzimuth, 0)) >
                0.01) {
                const double beforeEnd = before.m_dStartMileage + before.m_dLength;
                zh.station = beforeEnd - 1e-5;
                zh.kind = KindKink;
                insert(0);
                at = std::max(beforeEnd + 1e-5, element.m_dStartMileage);
            }
        }
        if (j == 0) {
            zh.text = "QD";
        } else if (j == elementCount - 1) {
            zh.text = "ZD";
        } else {
            zh.text = previousType;
            zh.text += element.m_cType;
        }
        previousType = element.m_cType;
        zh.station = at;
        zh.kind = KindMainPoint;
        insert(0);
        if (element.m_cType == 'Y') {
            const double mid = element.m_dStartMileage + element.m_dLength * 0.5;
            if (mid > end)
                break;
            zh.station = mid;
            zh.text = "QZ";
            insert(1);
        }
    }

    // Grade points and the ends of their vertical curves.
    for (int k = 0; k < pointCount; ++k) {
        const CBpd& point = m_arrBpd[k];
        if (point.m_dT > 1e-6) {
            if (start > point.m_dMileage + point.m_dT2)
                continue;
            const double b = point.m_dMileage - point.m_dT1;
            if (b > end)
                break;
            if (b >= start) {
                const bool joined = k > 0 && m_arrBpd[k - 1].m_dT2 > 1e-10 &&
                                    std::fabs(m_arrBpd[k - 1].m_dMileage + m_arrBpd[k - 1].m_dT2 -
                                              b) < tol;
                if (!joined) {
                    zh.Reset();
                    zh.station = b;
                    zh.kind = KindVerticalCurve;
                    zh.profileCode = k;
                    zh.text = "SZY";
                    insert(1);
                }
            }
            const double e = point.m_dMileage + point.m_dT2;
            if (start <= e && e <= end) {
                zh.Reset();
                zh.station = e;
                zh.kind = KindVerticalCurve;
                zh.text = "SYZ";
                zh.profileCode = -1;
                if (k + 1 < pointCount && m_arrBpd[k + 1].m_dT1 > 1e-10) {
                    const CBpd& next = m_arrBpd[k + 1];
                    const double gap = next.m_dMileage - next.m_dT1 - e;
                    if (std::fabs(gap) < tol) {
                        zh.text = "SYY";
                        zh.profileCode = k;
                    } else if (gap <= -tol) {
                        zh.text = "SYY";
                        zh.profileCode = k + 1;
                    }
                }
                insert(1);
            }
        }
        if (start <= point.m_dMileage && point.m_dMileage <= end) {
            zh.Reset();
            zh.station = point.m_dMileage;
            zh.kind = KindVerticalCurve;
            zh.profileCode = -2;
            if (k > 0 && k < pointCount - 1)
                zh.text = "SJD";
            const bool close = k > 0 && point.m_dMileage - m_arrBpd[k - 1].m_dMileage < tol + 0.001;
            insert(close ? 0 : 1);
        }
    }

    zh.Reset();
    zh.kind = KindGroundPoint;
    for (const CZdmDmx& row : m_arrZdmDmx) {
        if (row.m_dMileage < start)
            continue;
        if (row.m_dMileage > end)
            break;
        zh.station = row.m_dMileage;
        insert(1);
    }

    for (int table = 0; table < 2; ++table) {
        const CArray<CLkHpData>& rows = table == 0 ? m_arrLkData : m_arrHpData;
        zh.Reset();
        zh.kind = table == 0 ? KindWidthChange : KindCrossfallChange;
        for (int r = 0; r < rows.GetSize(); ++r) {
            const double station = rows[r].m_dStation;
            if (station < start)
                continue;
            if (station > end)
                break;
            const bool close = r > 0 && std::fabs(station - rows[r - 1].m_dStation) < tol + 0.002;
            zh.station = station;
            insert(close ? 0 : 1);
        }
    }

    // A culvert that cannot be placed has no station; the drawings built from the list name it.
    m_QhData.m_arrLeftOut.RemoveAll();
    for (int b = 0; b < m_QhData.m_arrBody.GetSize(); ++b) {
        const CString fault = m_QhData.PlaceBody(b);
        if (!fault.IsEmpty()) {
            m_QhData.m_arrLeftOut.Add(fault);
            continue;
        }
        const CQhBody& body = m_QhData.m_arrBody[b];
        const double station = body.m_zhStation.station;
        if (start <= station && station <= end) {
            zh.Reset();
            zh.station = station;
            zh.kind = KindCulvert;
            zh.sourceIndex = b;
            zh.text = body.Label();
            insert(1);
        }
    }

    for (int m = 0; m < m_arrQlSd.GetSize(); ++m) {
        const CQlSdData& structure = m_arrQlSd[m];
        zh.Reset();
        zh.indexList.Add(m);
        zh.kind = KindStructure;
        const struct {
            double station;
            CString label;
        } marks[] = {{structure.m_dStartStation, structure.m_strName + "起点"},
                     {structure.m_dCenterStation, structure.m_strName},
                     {structure.m_dEndStation, structure.m_strName + "终点"}};
        for (const auto& mark : marks) {
            if (start <= mark.station && mark.station <= end) {
                zh.station = mark.station;
                zh.text = mark.label;
                insert(1);
            }
        }
        if (structure.m_strType == "桥梁") {
            zh.text.Empty();
            zh.kind = KindPier;
            double pier = structure.m_dFirstSpanStation;
            for (int p = 0; p <= structure.m_arrSpans.GetSize(); ++p) {
                if (p > 0)
                    pier += structure.m_arrSpans[p - 1];
                if (start <= pier && pier <= end) {
                    zh.station = pier;
                    insert(1);
                }
            }
        }
    }

    // Extra stations go in rising order, so that the insertions walk the list once.
    std::vector<std::pair<double, int>> extras;
    extras.reserve(m_arrJzh.GetSize());
    for (int r = 0; r < m_arrJzh.GetSize(); ++r) {
        CString text = m_arrJzh[r].m_strStation;
        text.Trim();
        if (text.IsEmpty())
            continue;
        const double station = ParseStation(text);
        if (start <= station && station <= end)
            extras.emplace_back(station, r);
    }
    std::stable_sort(extras.begin(), extras.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [station, r] : extras) {
        zh.Reset();
        zh.station = station;
        zh.kind = KindExtraStation;
        zh.text = m_arrJzh[r].m_strName;
        zh.text.Trim();
        insert(1);
    }

    // A junction marks the entries between its stations by their places in the list, so junctions
    // go into the merged list.
    CStationGapList list(m_arrZh, merge.Close() - 1);
    auto insertPlaced = [&] { return list.Insert(zh, MergeTolerance(*this, 1)); };
    for (const CJchk& junction : m_arrJchk) {
        const double a = junction.m_dZoneStart;
        const double c = junction.m_dStation;
        const double b = junction.m_dZoneEnd;
        if (a + 0.001 > b || a >= end || start >= b)
            continue;
        zh.Reset();
        int iA = -1;
        int iC = -1;
        int iB = -1;
        if (a > start) {
            zh.station = a;
            iA = insertPlaced();
        }
        if (start < c && c < end) {
            zh.station = c;
            zh.kind = KindJunctionCentre;
            iC = insertPlaced();
        }
        zh.kind = 0;
        if (b < end) {
            zh.station = b;
            iB = insertPlaced();
        }

        using CJchk = CPmZdView::CJchk;
        // The half behind the centre; when the centre lies before the range, so does this half.
        if (c > start) {
            int sides = 3;
            if (HasCorner(junction.m_Corners[CJchk::LeftBehind]))
                sides = 2;
            if (HasCorner(junction.m_Corners[CJchk::RightBehind]))
                sides ^= 2;
            const int to = iC == -1 ? list.Count() - 1 : iC;
            for (int i = std::max(iA, 0) + 1; i <= to; ++i) {
                list[i].sideMask = sides;
                list[i].text += junction.m_strName;
            }
        }
        if (!(iC == -1 && iB <= 0)) {
            int sides = 3;
            if (HasCorner(junction.m_Corners[CJchk::LeftAhead]))
                sides = 2;
            if (HasCorner(junction.m_Corners[CJchk::RightAhead]))
                sides ^= 2;
            const int to = iB == -1 ? list.Count() - 1 : iB;
            for (int i = std::max(iC, 0) + 1; i < to; ++i) {
                list[i].sideMask = sides;
                list[i].text += junction.m_strName;
            }
        }
        CZh& centre = list[std::max(iC, 0)];
        if (centre.text.Find(junction.m_strName) < 0)
            centre.text += junction.m_strName;
    }

    m_arrZh.SetSize(list.Close());
    return 1;
}
