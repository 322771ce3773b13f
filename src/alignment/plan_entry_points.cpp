#include "alignment/plan_chain_index.h"
#include "alignment/pm_element.h"
#include "alignment/station_search.h"

#include <cmath>

int CPmZdView::ComputePlan()
{
    m_bPlanDone = 0;
    if (m_nPlanDataType != 0) {
        if (!CheckElementData() || !ComputePlanByElements())
            return 0;
    } else {
        if (!CheckJdData() || !ComputePlanByJd())
            return 0;
    }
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
