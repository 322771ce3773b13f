#include "alignment/plan_chain_index.h"
#include "alignment/query_stakeout_records.h"
#include "alignment/pm_element.h"
#include "alignment/station_search.h"
#include "model/pending_entry_points.h"

#include <cmath>

namespace {

// Ids of the result tables the switchers report; none is the id of an input table's tree node.
constexpr const char* kStakeoutTable1 = "DZHFY_TABLE1";
constexpr const char* kStakeoutTable2 = "DZHFY_TABLE2";
constexpr const char* kStakeoutTable3 = "DZHFY_TABLE3";
constexpr const char* kStructureTable = "SBXJGW_TABLE";

} // namespace

int CPmZdView::ComputePlan()
{
    m_bPlanDone = 0;
    const int checked = m_nPlanDataType != 0 ? CheckElementData() : CheckJdData();
    return checked && ComputeCheckedPlan();
}

int CPmZdView::ComputeCheckedPlan()
{
    m_bPlanDone = 0;
    if (!(m_nPlanDataType != 0 ? ComputePlanByElements() : ComputePlanByJd()))
        return 0;
    m_bPlanDone = 1;
    // Built with the chain, so that the lookups only read.
    PlanChainIndex();
    return 1;
}

int CPmZdView::GetPlanElementCount()
{
    if (!m_bPlanDone && !ComputePlan())
        return 0;
    return m_arrPmElement.GetSize();
}

int CPmZdView::FindPlanElement(double mileage)
{
    if (!m_bPlanDone && !ComputePlan())
        return -2;
    const int count = m_arrPmElement.GetSize();
    if (count == 0)
        return -2;
    // Elements that start more than 0.001 before the mileage never stop the scan.
    const double from = mileage - 0.001;
    const int first =
        PlanChainIndex().FirstReaching(from - StationSlack(from), CPlanChainIndex::kUnbounded);
    for (int k = first; k < count; ++k) {
        const double start = m_arrPmElement[k].m_dStartMileage;
        if (std::fabs(mileage - start) < 0.001)
            return k;
        if (start > mileage)
            return k - 1;
    }
    // Past the start of the closing element every mileage belongs to it, so that a caller may
    // read the element at the index it gets.
    return count - 1;
}

BOOL CPmZdView::ActivateCodedTable1()
{
    pending_entry_points::Called("CPmZdView::ActivateCodedTable1");
    ActivateTable(kStakeoutTable1, "");
    return TRUE;
}

BOOL CPmZdView::ActivateCodedTable2(int row)
{
    pending_entry_points::Called("CPmZdView::ActivateCodedTable2", {row});
    ActivateTable(kStakeoutTable2, "");
    return TRUE;
}

BOOL CPmZdView::ActivateCodedTable3()
{
    pending_entry_points::Called("CPmZdView::ActivateCodedTable3");
    ActivateTable(kStakeoutTable3, "");
    return TRUE;
}

BOOL CPmZdView::ActivateCodedStructureTable()
{
    pending_entry_points::Called("CPmZdView::ActivateCodedStructureTable");
    if (m_arrSbxJgw.IsEmpty())
        return FALSE;
    ActivateTable(kStructureTable, "");
    return TRUE;
}
