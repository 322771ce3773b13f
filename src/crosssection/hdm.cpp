#include "crosssection/hdm.h"

void CHdm::SetDefaults()
{
    m_nGroundOffsetType = 0;
    m_nGroundHeightType = 2;
    m_nShgXInputMode = 0;
    for (CArray<CTinPt>& points : m_arTinPt)
        points.RemoveAll();
    for (CArray<CTinPt>& points : m_arTinQuery)
        points.RemoveAll();
    m_arTinQuery12.RemoveAll();
    m_arGridBoundary.RemoveAll();
    m_arDmx.RemoveAll();
    m_arEditSjx.RemoveAll();
    m_arZhdSjx.RemoveAll();
    m_arChqwJc.RemoveAll();
    for (int side = 0; side < 2; ++side) {
        m_arDqSet[side].RemoveAll();
        m_arDqFyData[side].RemoveAll();
        m_arHmqSet[side].RemoveAll();
        m_arChaoTian[side].RemoveAll();
        m_arPsgLp[side].RemoveAll();
        m_arDrainDepth[side].RemoveAll();
    }
    m_arXgHdm.RemoveAll();
    m_arDzhFyD.RemoveAll();
    m_arDzhFyLx.RemoveAll();
    m_arHdmDdFy.RemoveAll();
    m_arHdmDzhFy.RemoveAll();
    m_arShgX.SetSize(2);
    m_arShgX[0] = CShgX();
    m_arShgX[1] = CShgX();
    m_arShgX[0].m_strName = "一期";
    m_arShgX[1].m_strName = "二期";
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
    // The measured-section part, the grid-earthwork part and the inspection view's layering join
    // the model later; what exists of the results is its state and the section records.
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
    m_arDDmSj.RemoveAll();
}

CHdm::CMbData* CHdm::FindTemplate(CString text)
{
    if (text.IsEmpty())
        return nullptr;
    for (int i = 0; i < m_arMbLib.GetSize(); ++i)
        if ("[" + m_arMbLib[i].m_strName + "]" == text)
            return &m_arMbLib[i];
    return nullptr;
}

int CHdm::ListTemplatesForTable(CString key, CStringArray& out)
{
    // The keys of the slopes beyond the ditch also hold "TBP" or "WBP": they are tried first.
    static const char* const kKinds[][2] = {
        {"GWTBP", "沟外填边坡"}, {"GWWBP", "沟外挖边坡"}, {"TBP", "填方边坡"}, {"WBP", "挖方边坡"},
        {"BG", "边沟"},          {"PSG", "排水沟"},        {"JSG", "截水沟"},
    };
    CString kind = key;
    for (const auto& [part, name] : kKinds) {
        if (key.Find(part, 1) >= 0) {
            kind = name;
            break;
        }
    }
    out.RemoveAll();
    for (int i = 0; i < m_arMbLib.GetSize(); ++i)
        if (m_arMbLib[i].m_strType == kind)
            out.Add("[" + m_arMbLib[i].m_strName + "]");
    return 1;
}
