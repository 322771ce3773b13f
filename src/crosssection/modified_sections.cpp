// The sections modified by hand: every row must name a prepared section by a stake that exists,
// with both areas and the slope ends and land widths that the stake-out and the land use read.
// A sound table's values replace what capping computed for those sections.

#include "crosssection/hdm.h"

#include "crosssection/input_columns.h"
#include "geometry/number_text.h"
#include "model/model_host.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

using cross_section_columns::kModifiedSections;

// The fault of a row's own texts, under the row's head; empty when sound.
CString ModifiedRowFault(CHdm::CXgHdm& row, int number)
{
    const CString head = "第" + FormatInt(number) + "行修改横断面数据发现错误：";
    if (row.m_strStation.IsEmpty())
        return head + "桩号必须输入";
    if (row.m_strFillArea.IsEmpty())
        return head + "填方面积必须输入";
    if (row.m_strCutArea.IsEmpty())
        return head + "挖方面积必须输入";
    if (const CString fault = FirstUntakenTextFault<CHdm::CXgHdm>(row, kModifiedSections); !fault.IsEmpty())
        return head + fault;
    row.m_dStation = model_host::ParseStation(row.m_strStation);
    if (row.m_dStation < -1e9)
        return head + "桩号不存在";
    for (const CString* text : {&row.m_strToeOffsetL, &row.m_strToeElevL, &row.m_strToeOffsetR, &row.m_strToeElevR,
                                &row.m_strLandWidthL, &row.m_strLandWidthR})
        if (text->IsEmpty())
            return head + "修改横断面后，为更新坡口坡脚放样及道路用地数据请完整填写左右坡口坡脚平"
                          "距、高程及左右用地宽度数据。";
    return CString();
}

// A number of a row whose texts passed, read through its column.
double ModifiedNumber(const CHdm::CXgHdm& row, CString CHdm::CXgHdm::*text)
{
    return TakenNumber(row, text, kModifiedSections);
}

// The slope end of a side as the only point of its side line, and its outer point.
void SetModifiedSlopeEnd(CHdm::CDDmSj& section, int side, const CHdm::CXgHdm& row, CString CHdm::CXgHdm::*offset,
                         CString CHdm::CXgHdm::*elevation)
{
    const CDataUnit end{ModifiedNumber(row, offset), ModifiedNumber(row, elevation)};
    CArray<CDataUnit>& line = section.SideLine(side);
    line.SetSize(1);
    line[0].x = end.x;
    line[0].y = end.y;
    section.OuterPoint(side) = end;
    section.Outer(side).RemoveAll();
}

} // namespace

CString CHdm::ApplyModifiedSections()
{
    const double tolerance = model_host::StationTolerance();
    const CDDmSj* sections = m_arDDmSj.GetData();
    const CDDmSj* end = sections + m_arDDmSj.GetSize();
    CString message;
    // Rows are written only once every row has passed, so that a faulty table changes nothing.
    std::vector<std::pair<int, int>> matches;
    for (int i = 0; i < m_arXgHdm.GetSize(); ++i) {
        CXgHdm& row = m_arXgHdm[i];
        message = ModifiedRowFault(row, i + 1);
        if (!message.IsEmpty())
            break;
        // The first section not before the row's stake by the tolerance; one inside an earthwork
        // deduction is passed over, and a row before the next section has none.
        const CDDmSj* k = std::upper_bound(sections, end, row.m_dStation - tolerance,
                                           [](double c, const CDDmSj& s) { return c < s.m_Zh.station; });
        for (; k != end; ++k) {
            if (std::fabs(k->m_Zh.station - row.m_dStation) < tolerance) {
                if (k->m_nCapKind >= 0) {
                    matches.emplace_back(i, static_cast<int>(k - sections));
                    break;
                }
                continue;
            }
            message.Format("第%d行横断面不存在，也可能位于桥梁隧道段内。", i + 1);
            break;
        }
    }
    if (!message.IsEmpty())
        return message;
    for (const auto& [r, s] : matches) {
        const CXgHdm& row = m_arXgHdm[r];
        CDDmSj& section = m_arDDmSj[s];
        section.m_nXgHdm = r;
        section.m_strCapError.Empty();
        section.m_dCutArea = ModifiedNumber(row, &CXgHdm::m_strCutArea);
        section.m_dFillArea = ModifiedNumber(row, &CXgHdm::m_strFillArea);
        SetModifiedSlopeEnd(section, 1, row, &CXgHdm::m_strToeOffsetL, &CXgHdm::m_strToeElevL);
        SetModifiedSlopeEnd(section, 0, row, &CXgHdm::m_strToeOffsetR, &CXgHdm::m_strToeElevR);
        section.m_dLandL = ModifiedNumber(row, &CXgHdm::m_strLandWidthL);
        section.m_dLandR = ModifiedNumber(row, &CXgHdm::m_strLandWidthR);
        section.m_dOverfillArea = section.m_dTopsoilArea = 0.0;
        section.m_dLowY = section.m_dHighY = 0.0;
    }
    return message;
}

int CHdm::CheckModifiedSections()
{
    if (!m_bPrepared && !PrepareSections())
        return 0;
    const CString message = ApplyModifiedSections();
    model_host::ShowNoDrawingText(message);
    return message.IsEmpty() ? 1 : 0;
}
