// The single measured sections: each row's tunnel centre, stage outline and measured points in
// the section frame, checked row by row until the first faulty row.

#include "geometry/angle_text.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "model/drawing_builder.h"
#include "model/model_host.h"
#include "platform/cstringarray.h"
#include "tunnel/input_columns.h"
#include "tunnel/sui_dao.h"

#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <unordered_map>

namespace {

// Measured points farther than this from the centre, in distance or height, are not of it.
constexpr double kSectionReach = 100.0;

struct SectionCentre {
    double x;
    double y;
    double h;
    double azimuth;
};

// A number of a row that the row check found its column to take.
double RowNumber(const CSuiDao::CSdDClDm& row, int column)
{
    const CKeptColumn<CSuiDao::CSdDClDm>& kept = tunnel_input_columns::kMeasuredSections[column];
    return TakenNumber(kept.column, row.*kept.text);
}

// The centre point of a row moved by the tunnel offset, to the right of the forward direction
// for a positive offset.
SectionCentre CentreOf(const CSuiDao::CSdDClDm& row)
{
    SectionCentre centre{RowNumber(row, 1), RowNumber(row, 2), RowNumber(row, 3), ParseAngleText(row.m_strAzimuth)};
    if (std::fabs(row.m_dTunnelOffset) > 1e-6)
        PolarPoint(centre.x, centre.y, centre.azimuth + std::numbers::pi / 2.0, row.m_dTunnelOffset,
                   &centre.x, &centre.y);
    return centre;
}

// The row of an earlier section at a station, within the line's station tolerance; -1 for none.
int RowAtStation(const std::map<double, int>& rowOfStation, double station)
{
    const double tolerance = model_host::StationTolerance();
    const auto near = rowOfStation.lower_bound(station - tolerance);
    return near != rowOfStation.end() && near->first <= station + tolerance ? near->second : -1;
}

} // namespace

CString CSuiDao::CSdDClDm::ParseMeasuredPoints(CArray<CSdClPt>& points) const
{
    const SectionCentre centre = CentreOf(*this);
    const double forwardX = std::cos(centre.azimuth), forwardY = std::sin(centre.azimuth);
    points.RemoveAll();
    CStringArray items;
    SplitString(m_strMeasuredPoints, items, '|');
    // With room for the closing copy the analysis adds.
    points.Reserve(items.GetSize() + 1);
    points.SetSize(items.GetSize());
    for (int i = 0; i < items.GetSize(); ++i) {
        CSdClPt& point = points[i];
        CString x, y, h;
        SplitInto(items[i], ';', {&point.m_strName, &x, &y, &h});
        if (!ReadKeptNumber(tunnel_input_columns::kPoint[1], x, point.m_dX) ||
            !ReadKeptNumber(tunnel_input_columns::kPoint[2], y, point.m_dY) ||
            !ReadKeptNumber(tunnel_input_columns::kPoint[3], h, point.m_dH))
            return KeptTextFault(tunnel_input_columns::kMeasuredSections[8].column, tunnel_input_columns::kPoint,
                                 items[i]);
        const double dx = point.m_dX - centre.x, dy = point.m_dY - centre.y;
        double distance = std::sqrt(dx * dx + dy * dy);
        if (distance > kSectionReach)
            return "断面实测点坐标有误，或与中桩点坐标不匹配。";
        // The offset keeps the full horizontal distance; a point left of forward (its direction
        // turned by more than a half turn from it) is negative, one straight behind is not.
        if (dy * forwardX - dx * forwardY < 0.0)
            distance = -distance;
        point.m_dOffset = distance;
        point.m_dHeight = point.m_dH - centre.h;
        if (std::fabs(point.m_dHeight) > kSectionReach)
            return "断面实测点高程有误，或与中桩点高程不匹配。";
    }
    return CString();
}

int CSuiDao::CheckSingleSections()
{
    m_bSingleSectionResult[SingleSectionsChecked] = 0;
    if (CDrawingBuilder* drawing = model_host::MainDrawing())
        drawing->NewDrawing(20);
    if (!CheckSectionLibrary() || m_arShjDmK.IsEmpty()) {
        model_host::ShowResultPaneText("请先在隧道设计断面库中输入设计断面。");
        return 0;
    }

    std::unordered_map<std::string, int> libraryIndex;
    for (int i = m_arShjDmK.GetSize() - 1; i >= 0; --i)
        libraryIndex[m_arShjDmK[i].m_strName.str()] = i;
    // A station typed "K2+480" is the one typed "2480.000".
    std::map<double, int> rowOfStation;

    m_arDClDmFx.SetSize(m_arDClDm.GetSize());
    CString report;
    for (int i = 0; i < m_arDClDm.GetSize() && report.IsEmpty(); ++i) {
        const CSdDClDm& row = m_arDClDm[i];
        CSdDmFx& result = m_arDClDmFx[i];
        const CString number = "第" + FormatInt(i + 1);
        result.Reset();
        const int stage = GetTunnelStageIndex(row.m_strStage);
        // Nothing of the row is computed from a text typing cannot give.
        if (const CString untaken = UntakenTextFaults<CSdDClDm>(row, tunnel_input_columns::kMeasuredSections);
            !untaken.IsEmpty()) {
            report = RowFaultHead("单断面实测数据", i + 1, "桩号", row.m_strStation) + "\n" + untaken;
            break;
        }

        if (row.m_strStation.IsEmpty()) {
            report += number + "行数据需输入实测断面的桩号;\r\n";
        } else {
            result.m_dStation = model_host::ParseStation(row.m_strStation);
            if (!(result.m_dStation > -1e9))
                report += number + "行数据桩号不存在，请与断链数据校核;\r\n";
            else if (const int first = RowAtStation(rowOfStation, result.m_dStation); first >= 0)
                report += number + "行数据桩号不应与第" + FormatInt(first + 1) + "行数据桩号相同;\r\n";
            else
                rowOfStation.emplace(result.m_dStation, i);
        }

        if (row.m_strCentreX.IsEmpty() || row.m_strCentreY.IsEmpty() || row.m_strCentreH.IsEmpty() ||
            row.m_strAzimuth.IsEmpty())
            report += number + "行数据中桩的坐标X、Y、高程H及方位角必须输入;\r\n";
        result.m_strTunnelName = row.m_strTunnelName;
        const SectionCentre centre = CentreOf(row);
        result.m_dResult[CSdDmFx::CentreX] = centre.x;
        result.m_dResult[CSdDmFx::CentreY] = centre.y;
        result.m_dResult[CSdDmFx::CentreH] = centre.h;
        result.m_dResult[CSdDmFx::Azimuth] = centre.azimuth;
        result.m_dResult[CSdDmFx::TunnelOffset] = row.m_dTunnelOffset;

        if (row.m_strDesignSection.IsEmpty()) {
            report += number + "行数据中设计断面必须选择;\r\n";
        } else {
            const auto found = libraryIndex.find(row.m_strDesignSection.str());
            if (found != libraryIndex.end()) {
                result.m_pOutline = &m_arShjDmK[found->second].m_Outline[stage];
                result.m_bOutlineValid = result.m_pOutline->m_arElement.IsEmpty() ? 0 : 1;
            }
            if (!result.m_bOutlineValid)
                report += number + "行数据中设计断面没有在设计断面库中找到;\r\n";
        }

        if (row.m_strMeasuredPoints.IsEmpty()) {
            report += number + "行数据中实测断面数据必须输入;\r\n";
        } else {
            const CString fault = row.ParseMeasuredPoints(result.m_arPoint);
            if (!fault.IsEmpty())
                report += number + "行数据中实测断面数据中" + fault + "\r\n";
        }
    }

    model_host::ShowResultPaneText(report);
    model_host::MarkTunnelCurrentNode(report.IsEmpty());
    if (!report.IsEmpty())
        return 0;
    m_bSingleSectionResult[SingleSectionsChecked] = 1;
    return 1;
}
