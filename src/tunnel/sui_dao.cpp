#include "tunnel/sui_dao.h"

#include "model/pending_entry_points.h"

void CSuiDao::MakeCentreEllipseTable()
{
    pending_entry_points::Called("CSuiDao::MakeCentreEllipseTable");
}

void CSuiDao::Reset()
{
    for (auto& stage : m_bStageResult)
        for (int& flag : stage)
            flag = 0;
    m_bSingleSectionResult[0] = m_bSingleSectionResult[1] = 0;
    m_bSectionLayoutChecked = 0;
}
