// The check of the sections modified by hand: every row must name a prepared section by a stake
// that exists, with both areas and the slope ends and land widths that the stake-out and the
// land use read.

#include "crosssection/hdm.h"

#include "model/model_host.h"

#include <cmath>

int CHdm::CheckModifiedSections()
{
    if (!m_bPrepared && !PrepareSections())
        return 0;
    const double tolerance = model_host::StationTolerance();
    CString message;
    for (int i = 0; i < m_arXgHdm.GetSize(); ++i) {
        CXgHdm& row = m_arXgHdm[i];
        const char* fault = nullptr;
        if (row.m_strStation.IsEmpty()) {
            fault = "第%d行修改横断面数据发现错误：桩号必须输入";
        } else if (row.m_strFillArea.IsEmpty()) {
            fault = "第%d行修改横断面数据发现错误：填方面积必须输入";
        } else if (row.m_strCutArea.IsEmpty()) {
            fault = "第%d行修改横断面数据发现错误：挖方面积必须输入";
        } else {
            row.m_dStation = model_host::ParseStation(row.m_strStation);
            if (row.m_dStation < -1e9) {
                fault = "第%d行修改横断面数据发现错误：桩号不存在";
            } else {
                for (const CString* text : {&row.m_strToeOffsetL, &row.m_strToeElevL, &row.m_strToeOffsetR,
                                            &row.m_strToeElevR, &row.m_strLandWidthL, &row.m_strLandWidthR})
                    if (text->IsEmpty())
                        fault = "第%d行修改横断面数据发现错误：修改横断面后，为更新坡口坡脚放样及道路用地数据请完整"
                                "填写左右坡口坡脚平距、高程及左右用地宽度数据。";
            }
        }
        if (fault) {
            message.Format(fault, i + 1);
            break;
        }
        // A section inside a deduction range is passed over; a row whose stake lies before the
        // next section has none, and the check goes on with the next row.
        for (int s = 0; s < m_arDDmSj.GetSize(); ++s) {
            const CDDmSj& section = m_arDDmSj[s];
            if (std::fabs(section.m_Zh.station - row.m_dStation) < tolerance) {
                if (section.m_nCapKind >= 0)
                    break;
                continue;
            }
            if (section.m_Zh.station > row.m_dStation) {
                message.Format("第%d行横断面不存在，也可能位于桥梁隧道段内。", i + 1);
                break;
            }
        }
    }
    model_host::ShowNoDrawingText(message);
    return message.IsEmpty() ? 1 : 0;
}
