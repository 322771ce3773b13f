/*
 * Sets the model and its section records to their starting state and looks up topsoil rows and
 * library templates. ResetResults clears the flags and the section records together, because a
 * flag left set would vouch for sections that are gone. A section refers to its topsoil row by
 * index, which GetTopsoilRow turns into the row.
 */
#include "crosssection/hdm.h"

#include "geometry/random_in_range.h"
#include "model/model_host.h"

#include <ctime>
#include <vector>

CHdm::CHdm()
{
    // Until the document's reset runs, the settings still read as a new project's.
    ApplyDefaultSettings();
    SeedRandom(static_cast<unsigned int>(std::time(nullptr)));
}

// A second call in a row finds no sections and leaves the spare list as the first call filled it.
void CHdm::ResetResults()
{
    m_HdmFx.Clear();
    m_bTinPtChecked[0] = m_bTinPtChecked[1] = 0;
    m_GridEarthwork.Reset();
    m_bGridEarthworkDone = 0;
    m_bWallLibChecked = 0;
    m_bPrepared = 0;
    m_bGroundAsTyped = 0;
    m_bDesignLinesMade = 0;
    m_bStakeDataReady = 0;
    m_bCapped = 0;
    m_bStagedDone = 0;
    m_bLcShdChecked = 0;
    m_nCalcFirst = m_nCalcLast = m_nStagedFirst = m_nStagedLast = m_nShgXShown = -1;
    // Taken over by the next preparation, which resets them.
    if (!m_arDDmSj.IsEmpty())
        m_arSpareSections = std::move(m_arDDmSj);
    // Emptied outright, so that nothing depends on what the move leaves behind.
    m_arDDmSj.RemoveAll();
    // Layering and inspection results are built on the sections just dropped.
    model_host::ResetInspectionResults();
}

CHdm::CQchBt* CHdm::GetTopsoilRow(const CDDmSj& section)
{
    // The range is checked on both sides: -1 stands for no row, and an index past the end of a
    // shortened table gives null too.
    const int row = section.m_nTopsoil;
    return row >= 0 && row < m_arQchBt.GetSize() ? &m_arQchBt[row] : nullptr;
}

// Stretches go in by row order, so stretch k is row k. count must not exceed the table's size.
void CHdm::IndexTopsoilRows(int count)
{
    std::vector<CStretchIndex::CStretch> stretches;
    for (int k = 0; k < count; ++k)
        stretches.push_back({m_arQchBt[k].m_dStartStation, m_arQchBt[k].m_dEndStation});
    m_TopsoilIndex.Build(stretches);
}

CHdm::CDDmSj::CDDmSj()
{
    Reset();
}

// Serves new records and reused ones alike. A field left out here would carry the value of an
// earlier stake into the next one.
void CHdm::CDDmSj::Reset()
{
    m_Zh.Reset();
    m_strCapReport[0].Empty();
    m_strCapReport[1].Empty();
    m_nEditSjx = m_nXgHdm = -1;
    m_dGroundElev = m_dDesignElev = 0.0;
    m_dCutArea = m_dFillArea = 0.0;
    m_dStagedCutArea = m_dStagedFillArea = 0.0;
    m_dLandL = m_dLandR = 0.0;
    m_dOverfillArea = m_dStagedOverfillArea = m_dTopsoilArea = 0.0;
    m_dClearWidthL = m_dClearWidthR = 0.0;
    m_dBenchArea = 0.0;
    m_dLowY = m_dHighY = 0.0;
    // 0 would name the first topsoil row.
    m_nTopsoil = -1;
    m_dTopsoilDepth = 0.0;
    m_strCapError.Empty();
    m_bCutL = m_bCutR = 0;
    m_OuterL = CDataUnit();
    m_OuterR = CDataUnit();
    m_nWallKindL = m_nWallKindR = 0;
    for (CArray<CDataUnit>* line : {&m_arWallL, &m_arWallR, &m_arFaceWallL, &m_arFaceWallR, &m_arGroundL,
                                    &m_arGroundR, &m_arClearL, &m_arClearR, &m_arSurfaceL, &m_arSurfaceR,
                                    &m_arRiroL, &m_arRiroR, &m_arSideL, &m_arSideR, &m_arOuterL, &m_arOuterR,
                                    &m_arStage1L, &m_arStage1R, &m_arStage2L, &m_arStage2R})
        line->RemoveAll();
    m_arExtraLine.RemoveAll();
    m_nCapKind = 0;
    m_nSideDitchPtsL = m_nSideDitchPtsR = 0;
    m_nJoinL = m_nJoinR = -1;
    m_OldEdgeL = CDataUnit();
    m_OldEdgeR = CDataUnit();
}

// The brackets are part of the match: "[A1]" finds the template A1, plain "A1" finds none. The
// pointer leads into m_arMbLib, so it must not be kept across a change of the library.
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
        // The search starts at the second character. "HDM_RGWWBP" holds both "GWWBP" and "WBP";
        // the earlier entry wins and gives "沟外挖边坡", while "HDM_LTBP" falls through to "填方边坡".
        if (key.Find(part, 1) >= 0) {
            kind = name;
            break;
        }
    }
    // Old entries are dropped first, so a kind without templates leaves an empty list.
    out.RemoveAll();
    for (int i = 0; i < m_arMbLib.GetSize(); ++i)
        if (m_arMbLib[i].m_strType == kind)
            out.Add("[" + m_arMbLib[i].m_strName + "]");
    return 1;
}
