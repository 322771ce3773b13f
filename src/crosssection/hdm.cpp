#include "crosssection/hdm.h"

void CHdm::SetDefaults()
{
    for (CArray<CTinPt>& points : m_arTinPt)
        points.RemoveAll();
    m_arDmx.RemoveAll();
    m_arFlKchQj.RemoveAll();
    m_arQchBt.RemoveAll();
    m_arLcShd.RemoveAll();
    m_arZhdJk.RemoveAll();
    m_arTshFlBl.RemoveAll();
    for (CArray<CMbData>& templates : m_arMb)
        templates.RemoveAll();
    for (CArray<CMbJsg>& ditches : m_arJsg)
        ditches.RemoveAll();
    ResetResults();
}

void CHdm::ResetResults()
{
    // The measured-section part, the grid-earthwork part, the section records and the inspection
    // view's layering join the model later; what exists of the results is its state.
    m_bTinPtChecked[0] = m_bTinPtChecked[1] = 0;
    m_bGridEarthworkDone = 0;
    m_bWallLibChecked = 0;
    m_bPrepared = 0;
    m_bDesignLinesMade = 0;
    m_bStakeDataReady = 0;
    m_bCapped = 0;
    m_bStagedDone = 0;
    m_bLcShdChecked = 0;
    m_nCalcFirst = m_nCalcLast = m_nStagedFirst = m_nStagedLast = m_nShgXShown = -1;
}
