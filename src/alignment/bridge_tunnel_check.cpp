/*
 * Turns the typed bridge and tunnel rows into stations, lengths, crossing angles, spans and
 * labels, and reports the first row that fails. The plan has to be done first, and a row's start
 * is compared with the previous row's, so rows are handled in table order. The faults of a row are
 * gathered into one text; the first faulty row ends the pass, and its text goes to the table
 * together with the failing result.
 */
#include "alignment/pmzd_view.h"

#include "alignment/bridge_spans.h"
#include "alignment/input_columns.h"
#include "geometry/angle_text.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "model/model_host.h"
#include "platform/user_interaction.h"

#include <algorithm>

namespace {

// A parsed station that is unset or not a number does not exist on the line.
bool IsMissingStation(double station) { return !(station >= -1e9); }

// Works on its own copy, so the row keeps the typed text for ParseBridgeSpans: 20+4*25 is labelled
// 20+4×25.
CString LabelSpans(CString spans)
{
    spans.Replace("＊", "×");
    spans.Replace("*", "×");
    return spans;
}

} // namespace

int CPmZdView::CheckBridgeTunnelData()
{
    ActivateTable("QLSD", "");
    if (m_arrQlSd.GetSize() == 0)
        return 1;
    if (!m_bPlanDone && !ComputePlan()) {
        // As a click on the plan data would: that is where the fault lies.
        model_host::SelectTableNode("PM");
        return 0;
    }
    if (m_arrPmElement.GetSize() == 0) {
        AfxMessageBox("输入桥梁隧道之前请先输入平面数据。");
        return 0;
    }

    CString result;
    for (int i = 0; i < m_arrQlSd.GetSize(); ++i) {
        CQlSdData& row = m_arrQlSd[i];
        // Nothing of the row is computed from a text typing cannot give.
        CString messages = UntakenTextFaults<CQlSdData>(row, whole_line_columns::kBridgesTunnels);
        // This break comes before any derived value of the row is written, so this row and those
        // after it keep what they held.
        if (!messages.IsEmpty()) {
            result.Format("桥梁隧道数据第%d点处发现错误：\r\n", i + 1);
            result += messages;
            break;
        }

        if (row.m_strStartStation.IsEmpty())
            messages += "  起点桩号必须输入；\r\n";
        else
            row.m_dStartStation = ParseStation(row.m_strStartStation);
        if (IsMissingStation(row.m_dStartStation))
            messages += "  起点桩号不存在，请校核；\r\n";

        if (row.m_strEndStation.IsEmpty())
            messages += "  终点桩号必须输入；\r\n";
        else
            row.m_dEndStation = ParseStation(row.m_strEndStation);
        if (IsMissingStation(row.m_dEndStation))
            messages += "  终点桩号不存在，请校核；\r\n";

        row.m_dLength = row.m_dEndStation - row.m_dStartStation;
        // Written as a negated test so that a length that is not a number fails too, along with
        // equal or reversed stations.
        if (!(row.m_dLength > 0.001))
            messages += "  起、终点桩号输入有误，终点里程应大于起点里程；\r\n";

        // Equal starts pass; only a start before the previous row's is refused.
        if (i > 0 && m_arrQlSd[i - 1].m_dStartStation > row.m_dStartStation)
            messages += "  该起点桩号不应小于前一行数据的起点桩号；\r\n";

        if (!row.m_strLabelStation.IsEmpty()) {
            row.m_dCenterStation = ParseStation(row.m_strLabelStation);
            if (IsMissingStation(row.m_dCenterStation))
                messages += "  该中心桩号不存在，请与断链数据校核；\r\n";
        } else {
            row.m_dCenterStation = (row.m_dStartStation + row.m_dEndStation) * 0.5;
        }

        if (row.m_strType.IsEmpty())
            messages += "  请选择构造物类型；\r\n";
        if (row.m_strName.IsEmpty())
            messages += "  桥梁或隧道名称必须输入；\r\n";

        // A blank angle leaves the crossing square to the line.
        row.m_dCrossingAngle = kHalfPi;
        // A blank span text adds one span further down without clearing, so a repeated check would
        // pile up spans if the list were not emptied here. A tunnel keeps the empty list.
        row.m_arrSpans.RemoveAll();

        if (row.m_strType == "桥梁") {
            if (!row.m_strAngle.IsEmpty()) {
                double angle = ParseAngleText(row.m_strAngle);
                NormalizeAngle(&angle);
                // The axis is a line, not a direction. The margin keeps an axis typed as 180°
                // at 180° although its degree text converts a hair above pi.
                if (angle - kPi > 1e-9)
                    angle -= kPi;
                row.m_dCrossingAngle = angle;
                if (!(angle >= 0.1))
                    messages += "  夹角太小；\r\n";
            }
            row.m_strLabel = LabelSpans(row.m_strSpans) + " " + row.m_strName;
            if (row.m_strSpans.IsEmpty()) {
                row.m_dFirstSpanStation = row.m_dStartStation;
                row.m_arrSpans.Add(row.m_dLength);
            } else {
                // The total also places the first span: with start 1000, label station 1050 and
                // total 80 it begins at 1010, while a total of 120 would give 990 and is held at
                // 1000.
                double total = 0.0;
                messages += ParseBridgeSpans(row.m_strSpans, row.m_arrSpans, total);
                if (total - m_dStationTolerance > row.m_dLength)
                    messages += "  桥梁按起、终点桩号计算的长度L1为" +
                                FormatDouble(row.m_dLength, -8) + "m，" +
                                "  按跨径计算的长度L2为" + FormatDouble(total, -8) +
                                "m，L1不应短于L2；\r\n";
                // The span faults and the length mismatch all contain this word, so one test adds
                // the hint for any of them.
                if (messages.Find("跨径") >= 0)
                    messages += "  桥梁跨径说明可以不输入，此时仅绘制桥梁起终点及标注桩号；\r\n";
                // The spans are centred on the label station but never begin before the start.
                row.m_dFirstSpanStation =
                    std::max(row.m_dStartStation, row.m_dCenterStation - total * 0.5);
            }
        } else {
            if (!row.m_strAngle.IsEmpty())
                messages += "  隧道不需输入夹角；\r\n";
            const CString length = row.m_strSpans.IsEmpty()
                                       ? FormatDouble(row.m_dLength, -8) + "m"
                                       : LabelSpans(row.m_strSpans);
            row.m_strLabel = length + " " + row.m_strName;
        }

        if (!messages.IsEmpty()) {
            result.Format("桥梁隧道数据第%d点处发现错误：\r\n", i + 1);
            result += messages;
            break;
        }
    }

    ActivateTable("QLSD", result);
    return result.IsEmpty() ? 1 : 0;
}
