// Ground lines and excavation-check sections assembled from files of single points (import
// formats 1, 2 and 4): the points are placed on the line, ordered by station and gathered into
// sections or check groups, one row each.

#include "datainput/data_view.h"
#include "datainput/import_rows.h"

#include "alignment/pmzd_view.h"
#include "alignment/station_records.h"
#include "app/process_objects.h"
#include "crosssection/ui/data_in_set_dlg.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using CSwPoint = CDataView::CSwPoint;

enum PointListColumn { SectionStationColumn = 1, SectionCentreColumn = 2, SectionLeftColumn = 3, SectionRightColumn = 4 };

constexpr double kPointOffTheLine = -1e10;
constexpr double kLowestStation = -1e9;
// A side point nearer the centre line than this is the centre point; in format 1 a station this
// near the one evaluated last is the same station.
constexpr double kCentreDistance = 0.2;
constexpr double kSameStation = 0.2;

const char* const kIncompleteOffset = "平距、高程不全";
const char* const kOffTheLine = "不在路线范围内";

CString TargetText(const CStringArray& fields, const CArray<int>& columnMap, int target)
{
    const int n = target < columnMap.GetSize() ? columnMap[target] : 0;
    return n >= 1 && n <= fields.GetSize() ? fields[n - 1] : CString();
}

// The reason when a text that must be a number is not one; empty texts are judged elsewhere.
CString FirstNonNumber(std::initializer_list<const CString*> texts)
{
    for (const CString* text : texts) {
        double value = 0.0;
        if (!text->IsEmpty() && !ParseImportNumber(*text, value))
            return NotANumberReason(*text);
    }
    return CString();
}

double PointNumber(const CString& text)
{
    double value = 0.0;
    ParseImportNumber(text, value);
    return value;
}

// Reads the points of the file in its order; FALSE when the file is refused.
class PointReader {
public:
    PointReader(const CDataInSetDlg& settings, const CImportRows& rows, CImportDrops& drops)
        : m_settings(settings), m_rows(rows), m_drops(drops) { m_evaluated.station = kPointOffTheLine; }

    BOOL Read(CImportLineReader& lines, std::vector<CSwPoint>& points, CImportRefusal& refusal)
    {
        CStringArray fields;
        while (lines.NextFields(fields)) {
            CSwPoint point;
            CString reason = m_settings.m_nFormat == 4 ? TakeOffsetPoint(fields, point)
                                                       : TakeCoordinatePoint(fields, point);
            if (reason.IsEmpty() && point.m_dStation < kLowestStation)
                reason = kOffTheLine;
            if (reason.IsEmpty()) {
                points.push_back(point);
                continue;
            }
            if (reason == kIncompleteCoordinatesReason || reason == kIncompleteOffset || reason == kOffTheLine) {
                m_drops.Add(lines.GetLineNumber(), reason);
                continue;
            }
            refusal.Set(lines.GetLineNumber(), reason);
            return FALSE;
        }
        return TRUE;
    }

private:
    // Format 4: station, offset, elevation; a point without a station has the one read last.
    CString TakeOffsetPoint(const CStringArray& fields, CSwPoint& point)
    {
        const CArray<int>& columns = m_settings.m_aColMap;
        point.m_strText1 = TargetText(fields, columns, 1);
        point.m_strText2 = TargetText(fields, columns, 2);
        point.m_strText3 = TargetText(fields, columns, 3);
        // The station is read as its column takes typing, so that no text of it reads as 0.
        CString reason = m_rows.Take(SectionStationColumn, point.m_strText1);
        if (reason.IsEmpty())
            reason = FirstNonNumber({&point.m_strText2, &point.m_strText3});
        if (!reason.IsEmpty())
            return reason;
        point.m_dOffset = PointNumber(point.m_strText2);
        point.m_strText2.TrimLeft('-');
        if (point.m_strText2.IsEmpty() || point.m_strText3.IsEmpty())
            return kIncompleteOffset;
        if (!point.m_strText1.IsEmpty())
            m_lastStation = g_pPmZdView->ParseStation(point.m_strText1);
        point.m_dStation = m_lastStation;
        return CString();
    }

    // Formats 1 and 2: name, X, Y, elevation and, in format 1, the station as attribute.
    CString TakeCoordinatePoint(const CStringArray& fields, CSwPoint& point)
    {
        const CArray<int>& columns = m_settings.m_aColMap;
        point.m_strName = TargetText(fields, columns, 1);
        point.m_strText1 = TargetText(fields, columns, 2);
        point.m_strText2 = TargetText(fields, columns, 3);
        point.m_strText3 = TargetText(fields, columns, 4);
        const int attributeField = columns.GetSize() > 5 ? columns[5] : 0;
        if (attributeField >= 1 && attributeField <= fields.GetSize())
            m_strAttribute = fields[attributeField - 1];
        point.m_strAttribute = m_strAttribute;
        // In format 1 the attribute is the point's station.
        CString reason = m_settings.m_nFormat == 1 ? m_rows.Take(SectionStationColumn, point.m_strAttribute) : CString();
        if (reason.IsEmpty())
            reason = FirstNonNumber({&point.m_strText1, &point.m_strText2, &point.m_strText3});
        if (!reason.IsEmpty())
            return reason;
        if (point.m_strText1.IsEmpty() || point.m_strText2.IsEmpty() || point.m_strText3.IsEmpty())
            return kIncompleteCoordinatesReason;
        const double x = PointNumber(point.m_strText1);
        const double y = PointNumber(point.m_strText2);
        if (m_settings.m_nFormat == 2) {
            if (!g_pPmZdView->PointToStationOffset(x, y, &point.m_dStation, &point.m_dOffset))
                point.m_dStation = kPointOffTheLine;
            return CString();
        }
        double s = m_evaluated.station;
        if (!point.m_strAttribute.IsEmpty()) {
            s = g_pPmZdView->ParseStation(point.m_strAttribute);
            if (m_evaluated.station >= 0.0 && std::fabs(s - m_evaluated.station) < kSameStation)
                s = m_evaluated.station;
        }
        point.m_dStation = s;
        // A station before the line's start has nothing to measure the offset from.
        if (s < 0.0) {
            point.m_dStation = kPointOffTheLine;
            return CString();
        }
        if (std::fabs(s - m_evaluated.station) >= kSameStation) {
            m_evaluated.station = s;
            g_pPmZdView->EvaluatePlan(m_evaluated, true);
        }
        if (!(m_evaluated.doneFlags & 1)) {
            point.m_dStation = kPointOffTheLine;
            return CString();
        }
        double azimuth = 0.0;
        double distance = 0.0;
        InverseAzimuth(m_evaluated.x, m_evaluated.y, x, y, &azimuth, &distance);
        double turn = azimuth - m_evaluated.azimuth;
        NormalizeAngle(&turn);
        point.m_dOffset = turn > M_PI ? -distance : distance;
        return CString();
    }

    const CDataInSetDlg& m_settings;
    const CImportRows& m_rows;
    CImportDrops& m_drops;
    CZh m_evaluated;
    double m_lastStation = 0.0;
    CString m_strAttribute;
};

// A point as its side's text gives it: coordinates as X;Y;H, offsets as offset;elevation.
CString SidePointText(const CSwPoint& point, int format)
{
    if (format == 4)
        return point.m_strText2 + ";" + point.m_strText3;
    return point.m_strText1 + ";" + point.m_strText2 + ";" + point.m_strText3;
}

CString JoinSide(const std::vector<const CSwPoint*>& side, int format)
{
    CString text;
    for (const CSwPoint* point : side)
        text += (text.IsEmpty() ? "" : "|") + SidePointText(*point, format);
    return text;
}

CString StationText(double station)
{
    return g_pPmZdView->FormatStation(station, 0, -100);
}

// One section's row: the centre point or the centre interpolated between the nearest points of
// both sides, then both sides from the centre outwards.
void WriteSectionRow(const std::vector<const CSwPoint*>& section, int format, CStringArray& row)
{
    std::vector<const CSwPoint*> left;
    std::vector<const CSwPoint*> right;
    for (const CSwPoint* point : section)
        (point->m_dOffset < 0.0 ? left : right).push_back(point);
    // A point that ties with others goes after them.
    std::stable_sort(left.begin(), left.end(),
                     [](const CSwPoint* a, const CSwPoint* b) { return a->m_dOffset > b->m_dOffset; });
    std::stable_sort(right.begin(), right.end(),
                     [](const CSwPoint* a, const CSwPoint* b) { return a->m_dOffset < b->m_dOffset; });
    auto takeCentre = [&row](std::vector<const CSwPoint*>& side) {
        row[SectionStationColumn] = StationText(side.front()->m_dStation);
        row[SectionCentreColumn] = side.front()->m_strText3;
        side.erase(side.begin());
    };
    if (!left.empty() && !right.empty()) {
        const double a = std::fabs(left.front()->m_dOffset);
        const double b = std::fabs(right.front()->m_dOffset);
        if (std::min(a, b) < kCentreDistance) {
            takeCentre(b > a ? left : right);
        } else {
            const CSwPoint& l0 = *left.front();
            const CSwPoint& r0 = *right.front();
            const double hl = PointNumber(l0.m_strText3);
            const double hr = PointNumber(r0.m_strText3);
            row[SectionStationColumn] = StationText((l0.m_dStation + r0.m_dStation) * 0.5);
            row[SectionCentreColumn] = FormatDouble(hl + (hr - hl) / (r0.m_dOffset - l0.m_dOffset) * a, 3);
        }
    } else {
        std::vector<const CSwPoint*>& side = left.empty() ? right : left;
        if (std::fabs(side.front()->m_dOffset) < kCentreDistance)
            takeCentre(side);
        else
            row[SectionStationColumn] = StationText(side.front()->m_dStation);
    }
    row[SectionLeftColumn] = JoinSide(left, format);
    row[SectionRightColumn] = JoinSide(right, format);
}

// Sections: the points within the tolerance above the station of a section's first point.
void WriteSections(const std::vector<CSwPoint>& points, int format, double tolerance, CImportRows& rows)
{
    std::vector<const CSwPoint*> section;
    for (const CSwPoint& point : points) {
        if (!section.empty() && point.m_dStation - section.front()->m_dStation > tolerance) {
            WriteSectionRow(section, format, rows.AddRow());
            section.clear();
        }
        section.push_back(&point);
    }
    if (!section.empty())
        WriteSectionRow(section, format, rows.AddRow());
}

// Check groups: consecutive points within the tolerance above the group's running mean station.
void WriteCheckGroups(const std::vector<CSwPoint>& points, double tolerance, CImportRows& rows)
{
    CString measured;
    double sum = 0.0;
    int count = 0;
    auto close = [&] {
        CStringArray& row = rows.AddRow();
        row[1] = StationText(sum / count);
        row[2] = measured;
    };
    for (const CSwPoint& point : points) {
        if (count > 0 && point.m_dStation - sum / count > tolerance) {
            close();
            measured.Empty();
            sum = 0.0;
            count = 0;
        }
        measured += (count ? "|" : "") + point.m_strName + ";" + point.m_strText1 + ";"
                    + point.m_strText2 + ";" + point.m_strText3;
        sum += point.m_dStation;
        ++count;
    }
    if (count > 0)
        close();
}

} // namespace

void CImportDrops::Add(int line, const CString& reason)
{
    if (m_nCount++ == 0) {
        m_nFirstLine = line;
        m_strFirstReason = reason;
    }
}

CString CImportDrops::GetQuestion() const
{
    CString text;
    text.Format("有%d个点无法导入（如文件第%d行：%s），按“是”导入其余的点，按“否”不导入。", m_nCount,
                m_nFirstLine, static_cast<const char*>(m_strFirstReason));
    return text;
}

void ReadPointListFile(CImportLineReader& lines, const CDataInSetDlg& settings, const CString& key,
                       CImportRows& rows, CImportRefusal& refusal, CImportDrops& drops)
{
    std::vector<CSwPoint> points;
    PointReader reader(settings, rows, drops);
    if (!reader.Read(lines, points, refusal))
        return;
    std::stable_sort(points.begin(), points.end(),
                     [](const CSwPoint& a, const CSwPoint& b) { return a.m_dStation < b.m_dStation; });
    const double tolerance = settings.m_nFormat == 2 ? settings.m_dStationTol : 0.2;
    if (key == "HDM_CHQWJC")
        WriteCheckGroups(points, tolerance, rows);
    else
        WriteSections(points, settings.m_nFormat, tolerance, rows);
}
