// The continuous measured points of a lining stage split into sections: each point given its
// station on the line, consecutive points grouped by the project's split mode, and each group
// prepared as one section.

#include "alignment/pmzd_view.h"
#include "geometry/number_text.h"
#include "model/model_host.h"
#include "platform/c_locale.h"
#include "tunnel/input_columns.h"
#include "tunnel/sui_dao.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

// Split modes.
enum { SplitByStation = 0, SplitByCode = 1, SplitByGivenStation = 2 };

// A point with no code of its own lies no farther than this from its section's station, in the
// modes where codes open sections.
constexpr double kLeastCodeReach = 1.0;

bool IsSetStation(double station)
{
    return station > -1e9;
}

// What the design needs before points can be split, one line per missing part: "" when nothing.
CString MissingPrerequisites(CSuiDao& tunnel, CPmZdView& line)
{
    CString lines;
    if (!line.CheckAllData())
        lines += "全线测设计算失败，请先仔细检查“全线测设”数据\r\n";
    if ((!tunnel.m_bLibraryChecked && !tunnel.CheckSectionLibrary()) || tunnel.m_arShjDmK.IsEmpty())
        lines += "必须先输入隧道设计断面数据\r\n";
    if ((!tunnel.m_bSectionLayoutChecked && !tunnel.CheckSectionLayout()) || tunnel.m_arShjDmSet.IsEmpty())
        lines += "必须先输入隧道设计断面布置数据\r\n";
    if (!tunnel.m_bOffsetTableChecked && !tunnel.CheckOffsetTable())
        lines += "隧道中线偏移数据有误\r\n";
    if (!tunnel.m_bLiftTableChecked && !tunnel.CheckLiftTable())
        lines += "隧道升降数据有误\r\n";
    return lines;
}

// A code that can give a station: it holds a digit, where ParseStation would read any other text
// as the line's start.
bool IsStationCode(const CString& code)
{
    return code.view().find_first_of("0123456789") != std::string_view::npos;
}

} // namespace

int CSuiDao::SplitContinuousSections(int stage)
{
    if (stage < 0 || stage >= StageCount)
        return 0;
    m_bStageResult[stage][StagePointsSplit] = 0;
    CPmZdView* line = model_host::WholeLineModel();
    if (!line)
        return 0;
    line->ActivateTable("", "");
    line->ResetTable(TRUE);
    // A track's tunnel is levelled from its design profile.
    if (line->IsTrackLine())
        m_nCrownHeightMode = 1;
    CArray<CSdLxClPt>& points = m_arLxClPt[stage];
    if (points.IsEmpty())
        return 0;
    const CString missing = MissingPrerequisites(*this, *line);
    if (!missing.IsEmpty()) {
        line->ActivateTable("", missing);
        model_host::MarkTunnelTable(model_host::TunnelTable::StagePoints, false, stage);
        return 0;
    }
    // A point is placed where its whole texts say, or not at all.
    for (int i = 0; i < points.GetSize(); ++i) {
        const CString untaken = UntakenTextFaults<CSdLxClPt>(points[i], tunnel_input_columns::kMeasuredPoints);
        if (!untaken.IsEmpty()) {
            line->ActivateTable("", RowFaultHead(GetTunnelStageName(stage) + "连续断面实测数据", i + 1, "点号",
                                                 points[i].m_strName) + "\n" + untaken);
            model_host::MarkTunnelTable(model_host::TunnelTable::StagePoints, false, stage);
            return 0;
        }
    }
    ClearContinuousSections(stage);

    for (CSdLxClPt& p : points) {
        p.m_dStation = -1e10;
        if (p.m_strX.IsEmpty() || p.m_strY.IsEmpty() || p.m_strH.IsEmpty())
            continue;
        ReadKeptNumber(tunnel_input_columns::kPoint[1], p.m_strX, p.m_dX);
        ReadKeptNumber(tunnel_input_columns::kPoint[2], p.m_strY, p.m_dY);
        ReadKeptNumber(tunnel_input_columns::kPoint[3], p.m_strH, p.m_dH);
        line->PointToStationOffset(p.m_dX, p.m_dY, &p.m_dStation, &p.m_dOffset);
    }

    CString message;
    if (m_nSplitMode == SplitByGivenStation && points[0].m_strCode.IsEmpty())
        message = "您选择的连续断面实测点分解方式是在断面首点编码处输入桩号，则每个断面的第一个测点的编码处应输入桩号，"
                  "以实数表示。第一行数据的编码必须填写。\r\n";
    const double reach = std::max(kLeastCodeReach, m_dSplitTolerance);
    const double tolerance = model_host::StationTolerance();
    double sectionStation = -1e10;   // where the open section was opened
    int first = -1;
    int count = 0;
    double stationSum = 0.0;
    // Closes the open section, whose last row is last; "" or why it could not be prepared.
    const auto close = [&](int last) {
        const double station = m_nSplitMode == SplitByGivenStation ? sectionStation : stationSum / count;
        return PrepareContinuousSection(station, stage, first, last);
    };
    for (int i = 0; i < points.GetSize() && message.IsEmpty(); ++i) {
        CSdLxClPt& p = points[i];
        // Named only when refused: formatting every row's number costs more than its sums.
        const auto row = [i] { return "第" + FormatInt(i + 1); };
        const double s = p.m_dStation;
        if (!IsSetStation(s)) {
            message = row() + (p.m_strX.IsEmpty() || p.m_strY.IsEmpty() || p.m_strH.IsEmpty()
                                   ? "行数据输入尚不完整：X、Y、H三维坐标数据必须输入完整。"
                                   : "行数据输入有误：该点无法在全线测设线路中求得桩号，请检查该点坐标与全线测设数据是否一致。");
            break;
        }
        if (m_bEliminateChainageDiff) {
            double offset = 0.0, x = 0.0, y = 0.0, h = 0.0, azimuth = 0.0;
            const int found = EvaluateTunnelCentre(s, offset, x, y, h, azimuth, 1);
            if (!(found & CentrePlanFound)) {
                message = row() + "行数据输入有误：该点查找对应中桩失败。";
                break;
            }
            if (!(found & CentreLevelFound)) {
                message = row() + "行数据输入有误：该点未找到对应设计高程。";
                break;
            }
            p.m_dOffset -= offset;
            p.m_dHeight = p.m_dH - h;
        }
        bool opens = i == 0;
        double opensAt = s;
        const auto tooFar = [&](const char* advice) {
            return row() + "行数据输入有误：该点桩号为" + line->FormatStation(s) + ",与断面指定桩号(" +
                   line->FormatStation(sectionStation) + ")相差太大，" + advice;
        };
        if (m_nSplitMode == SplitByStation) {
            opens = std::fabs(s - sectionStation) > m_dSplitTolerance;
        } else if (m_nSplitMode == SplitByCode) {
            if (!opens && p.m_strCode == m_strSplitCode) {
                opens = true;
            } else if (!opens && std::fabs(s - sectionStation) > reach) {
                message = tooFar("请检查数据或在该点属性中指定为新的断面。");
                break;
            }
        } else if (!p.m_strCode.IsEmpty()) {
            const double given = IsStationCode(p.m_strCode) ? line->ParseStation(p.m_strCode) : -1e10;
            if (!IsSetStation(given)) {
                message = row() + "行数据输入有误：该点指定有桩号，但桩号不存在，请检查与全线测设断链等数据是否一致。";
                break;
            }
            opens = std::fabs(given - sectionStation) > tolerance;
            opensAt = given;
        } else if (std::fabs(s - sectionStation) > reach) {
            message = tooFar("请检查数据或为该点输入新的断面桩号。");
            break;
        }
        if (opens) {
            if (i > 0) {
                message = close(i - 1);
                if (!message.IsEmpty())
                    break;
            }
            first = i;
            count = 1;
            stationSum = s;
            sectionStation = opensAt;
        } else {
            ++count;
            stationSum += s;
        }
        if (i == points.GetSize() - 1)
            message = close(i);
    }

    if (!message.IsEmpty()) {
        line->ActivateTable("", "隧道连续断面实测数据有误或尚未输入完整：\r\n" + message);
        model_host::MarkTunnelTable(model_host::TunnelTable::StagePoints, false, stage);
        return 0;
    }
    line->ActivateTable("", "");
    model_host::MarkTunnelTable(model_host::TunnelTable::StagePoints, true, stage);
    m_bStageResult[stage][StagePointsSplit] = 1;
    return 1;
}
