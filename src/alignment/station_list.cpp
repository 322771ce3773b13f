// The whole-line station list: whole stations in each chain-break segment, the chain breaks, and
// every station where something of the riro changes or stands, each with its label and kind bits.

#include "geometry/number_text.h"
#include "alignment/pm_element.h"
#include "geometry/plane_geometry.h"
#include "alignment/profile_records.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <new>
#include <stdexcept>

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
    KindJunctionCentre = 0x80,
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

} // namespace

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
    m_arrZh.RemoveAll();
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
    int last = -1;
    end += 1e-8;

    CZh zh;
    auto append = [&](double station, int kind) {
        zh.station = station;
        zh.kind = kind;
        ++last;
        if (last >= m_arrZh.GetSize())
            m_arrZh.SetSize(last + 100);
        m_arrZh[last] = zh;
    };

    // Whole stations are multiples of the interval in each segment's own numbering; counting
    // them keeps the rounding of a long run of additions out of the stations.
    double cur = start;
    const int segmentCount = m_arrDlQj.GetSize();
    for (int i = 0; i < segmentCount; ++i) {
        const CDlQj& segment = m_arrDlQj[i];
        if (cur > segment.m_dEndMileage)
            continue;
        double n = std::trunc((cur - segment.m_dOffset) / interval);
        double w = n * interval + segment.m_dOffset;
        if (w < start - tol || w < segment.m_dStartMileage - 1e-6) {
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
            InsertStation(zh, last, 1);
        }
        if (m_arrPmElement[elementCount - 1].m_dStartMileage + 1e-5 > end) {
            zh.station = end;
            InsertStation(zh, last, 1);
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
                InsertStation(zh, last, 1);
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
                InsertStation(zh, last, 0);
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
        InsertStation(zh, last, 0);
        if (element.m_cType == 'Y') {
            const double mid = element.m_dStartMileage + element.m_dLength * 0.5;
            if (mid > end)
                break;
            zh.station = mid;
            zh.text = "QZ";
            InsertStation(zh, last, 1);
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
                    InsertStation(zh, last, 1);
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
                InsertStation(zh, last, 1);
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
            InsertStation(zh, last, close ? 0 : 1);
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
        InsertStation(zh, last, 1);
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
            InsertStation(zh, last, close ? 0 : 1);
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
            InsertStation(zh, last, 1);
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
                InsertStation(zh, last, 1);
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
                    InsertStation(zh, last, 1);
                }
            }
        }
    }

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
            iA = InsertStation(zh, last, 1);
        }
        if (start < c && c < end) {
            zh.station = c;
            zh.kind = KindJunctionCentre;
            iC = InsertStation(zh, last, 1);
        }
        zh.kind = 0;
        if (b < end) {
            zh.station = b;
            iB = InsertStation(zh, last, 1);
        }

        using CJchk = CPmZdView::CJchk;
        // The half behind the centre; when the centre lies before the range, so does this half.
        if (c > start) {
            int sides = 3;
            if (HasCorner(junction.m_Corners[CJchk::LeftBehind]))
                sides = 2;
            if (HasCorner(junction.m_Corners[CJchk::RightBehind]))
                sides ^= 2;
            const int to = iC == -1 ? last : iC;
            for (int i = std::max(iA, 0) + 1; i <= to; ++i) {
                m_arrZh[i].sideMask = sides;
                m_arrZh[i].text += junction.m_strName;
            }
        }
        if (!(iC == -1 && iB <= 0)) {
            int sides = 3;
            if (HasCorner(junction.m_Corners[CJchk::LeftAhead]))
                sides = 2;
            if (HasCorner(junction.m_Corners[CJchk::RightAhead]))
                sides ^= 2;
            const int to = iB == -1 ? last : iB;
            for (int i = std::max(iC, 0) + 1; i < to; ++i) {
                m_arrZh[i].sideMask = sides;
                m_arrZh[i].text += junction.m_strName;
            }
        }
        CZh& centre = m_arrZh[std::max(iC, 0)];
        if (centre.text.Find(junction.m_strName) < 0)
            centre.text += junction.m_strName;
    }

    m_arrZh.SetSize(last + 1);
    return 1;
}
