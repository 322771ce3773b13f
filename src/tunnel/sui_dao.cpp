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

void CSuiDao::ResetData()
{
    m_arAlert.RemoveAll();
    m_arDClDm.RemoveAll();
    m_arDDmPy.RemoveAll();
    m_arDgZtKzh.RemoveAll();
    m_arDgZtZero.RemoveAll();
    m_arShjDmSet.RemoveAll();
    m_arDzhSdJgwFy.RemoveAll();
    m_arFit.RemoveAll();
    m_arFsDsh.RemoveAll();
    m_arGpZtKzh.RemoveAll();
    for (int stage = 0; stage < StageCount; ++stage) {
        m_arLxClPt[stage].RemoveAll();
        m_arLxDdChx[stage].RemoveAll();
        m_arLxDmPy[stage].RemoveAll();
    }
    m_arLxSdJgwFy.RemoveAll();
    m_arShjDmK.RemoveAll();
    m_arUpDown.RemoveAll();
    m_arZhx.RemoveAll();
    m_arYp.RemoveAll();
    Reset();
}
