// The design section layout check: each row's station range and its start and end sections of
// the library, which must share their form in the stages a transition is built for.

#include "geometry/number_text.h"
#include "model/model_host.h"
#include "tunnel/input_columns.h"
#include "tunnel/sui_dao.h"

#include <cmath>

namespace {

// A transition is built between the outlines of these stages only.
constexpr int kTransitionStages = 3;

// Why two sections cannot change into each other along a row, "" when they can.
CString TransitionFault(const CSuiDao::CSdShjDmK& start, const CSuiDao::CSdShjDmK& end, const CString& number)
{
    // A stage with no elements in either section passes, since the counts are both 0; one with
    // elements on one side only is refused by the count test, which also keeps end[i] in range
    // below.
    for (int stage = 0; stage < kTransitionStages; ++stage) {
        const CArray<CSuiDao::CSdElement>& from = start.m_Outline[stage].m_arElement;
        const CArray<CSuiDao::CSdElement>& to = end.m_Outline[stage].m_arElement;
        const CString head = "第" + number + "行数据发现错误：终点处断面与起点处不同，此时起、终点处的设计" +
                             GetTunnelStageName(stage) + "断面形式应当相同，变化前后断面的";
        const CString formFault = head + "线条数量一样且一一对应(直线变化后仍为直线，圆变化后仍为圆），只有尺寸不同。";
        if (from.GetSize() != to.GetSize())
            return formFault;
        for (int i = 0; i < from.GetSize(); ++i) {
            const CSuiDao::CSdElement& a = from[i];
            const CSuiDao::CSdElement& b = to[i];
            // Radius 0 marks a straight line. Radii 0 and 5.2 differ in form and are refused; 5.2
            // and 6.0 pass, as only the size changes.
            if ((a.m_dRadius == 0.0) != (b.m_dRadius == 0.0))
                return formFault;
            if (a.IsArc() && b.IsArc() && a.m_nTurn != b.m_nTurn)
                return head + "圆曲线转向应当相同。";
        }
    }
    return CString();
}

} // namespace

// Linear search for an exact name, -1 when there is none. The index is a position in m_arShjDmK,
// so it holds only while the library keeps its order.
int CSuiDao::FindLibraryEntry(const CString& name) const
{
    for (int i = 0; i < m_arShjDmK.GetSize(); ++i)
        if (m_arShjDmK[i].m_strName == name)
            return i;
    return -1;
}

// Walks the rows in order, fills in their stations and library indices, and stops at the first
// fault. Returns 1 only when all rows pass.
int CSuiDao::CheckSectionLayout()
{
    // Cleared first, so every early return leaves the layout unchecked and the result pages run
    // this check again.
    m_bSectionLayoutChecked = 0;
    model_host::ShowNoDrawingText(CString());
    // The library check runs first because it builds the outlines that TransitionFault compares.
    if (!CheckSectionLibrary() || m_arShjDmK.IsEmpty()) {
        model_host::ShowNoDrawingText("请先在隧道设计断面库中输入设计断面。");
        return 0;
    }

    if (const CString untaken = FirstUntakenRowFault<CSdShjDmSet>(
            m_arShjDmSet, tunnel_input_columns::kSectionRanges, "设计断面布置数据", "隧道名称",
            [](const CSdShjDmSet& row) { return row.m_strTunnelName; });
        !untaken.IsEmpty()) {
        model_host::MarkTunnelTable(model_host::TunnelTable::Layout, false);
        model_host::ShowNoDrawingText(untaken);
        return 0;
    }
    CString fault;
    for (int i = 0; i < m_arShjDmSet.GetSize() && fault.IsEmpty(); ++i) {
        CSdShjDmSet& row = m_arShjDmSet[i];
        const CString number = FormatInt(i + 1);
        const CString head = "第" + number + "行数据发现错误：";
        // Values of an earlier run must not survive in a row that fails partway: -1e10 lies below
        // the -1e9 limit that means no station, and -1 is no library index.
        row.m_dStartStation = row.m_dEndStation = -1e10;
        row.m_nStartSection = row.m_nEndSection = -1;
        if (row.m_strStartStation.IsEmpty()) {
            fault = head + "超点桩号尚未输入。";
            break;
        }
        row.m_dStartStation = model_host::ParseStation(row.m_strStartStation);
        if (row.m_dStartStation < -1e9) {
            fault = head + "超点桩号不存在，请检查桩号及全线测设中断链数据。";
            break;
        }
        // The row above has passed, so its end is valid. After an end of 1500, a start of 1500 or
        // 1520 is accepted, gaps being allowed, but 1499.9 is refused.
        if (i > 0 && row.m_dStartStation < m_arShjDmSet[i - 1].m_dEndStation - 1e-6) {
            fault = head + "超点桩号不应小于上一行数据的终点桩号。";
            break;
        }
        if (row.m_strEndStation.IsEmpty()) {
            fault = head + "终点桩号必须输入。";
            break;
        }
        row.m_dEndStation = model_host::ParseStation(row.m_strEndStation);
        if (row.m_dEndStation < -1e9) {
            fault = head + "终点桩号不存在，请检查桩号及全线测设中断链数据。";
            break;
        }
        if (row.m_dEndStation <= row.m_dStartStation) {
            fault = head + "终点处里程应大于起点处里程。";
            break;
        }
        if (row.m_strStartSection.IsEmpty()) {
            fault = head + "起点处断面名称必须选择。";
            break;
        }
        row.m_nStartSection = FindLibraryEntry(row.m_strStartSection);
        if (row.m_nStartSection < 0) {
            fault = head + "起点处断面名称未在隧道设计断面库中找到。";
            break;
        }
        // An empty end name means the section stays constant along the row.
        if (row.m_strEndSection.IsEmpty()) {
            row.m_nEndSection = row.m_nStartSection;
        } else {
            row.m_nEndSection = FindLibraryEntry(row.m_strEndSection);
            if (row.m_nEndSection < 0) {
                fault = head + "终点处断面名称未在隧道设计断面库中找到。如与起点处相同，请勿输入或选择与起点处相同的断面名称";
                break;
            }
        }
        // Equal indices need no comparison. A fault found here ends the loop through its
        // condition.
        if (row.m_nEndSection != row.m_nStartSection)
            fault = TransitionFault(m_arShjDmK[row.m_nStartSection], m_arShjDmK[row.m_nEndSection], number);
    }

    model_host::MarkTunnelTable(model_host::TunnelTable::Layout, fault.IsEmpty());
    if (!fault.IsEmpty()) {
        model_host::ShowNoDrawingText("隧道断面布置数据" + fault);
        return 0;
    }
    m_bSectionLayoutChecked = 1;
    return 1;
}
