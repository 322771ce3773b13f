/*
 * Lays out rows whose form several blocks share, such as the left and right tables of one kind.
 * Blocks() holds pointers to these functions, and the order of calls on the row is the order of
 * fields in the file. A field added or moved here therefore changes the format and must agree with
 * the block's fieldCount and stakeFields.
 */
#include "crosssection/file/cross_section_blocks.h"

#include "crosssection/input_columns.h"

namespace cross_section_file {

void TinPointFields(SectionRowFields& row, CHdm::CTinPt& r)
{
    TextRowFields(row, r, kTinPointRow);
}

void GroundLineFields(SectionRowFields& row, CHdm::CStrDmx& r)
{
    TextRowFields(row, r, kGroundLineRow);
}

void SlopeFields(SectionRowFields& row, CHdm::CMbData& r)
{
    row.Text(r.m_strStation).Text(r.m_strDesignLine).Int(r.m_bTransition);
    row.Judged<CHdm::CMbData>(r, cross_section_columns::kTemplateStretches);
}

// Serves m_arMb tables 4 to 7; the others use SlopeFields, whose third field is the transition
// flag, not the lining line.
void DitchFields(SectionRowFields& row, CHdm::CMbData& r)
{
    row.Text(r.m_strStation).Text(r.m_strDesignLine).Text(r.m_strLiningLine);
    row.Judged<CHdm::CMbData>(r, cross_section_columns::kTemplateStretches);
}

void DrainSlopeFields(SectionRowFields& row, CHdm::CPsgLp& r)
{
    row.Text(r.m_strStartStation).Text(r.m_strEndStation).Trimmed(r.m_dStartElev).Trimmed(r.m_dEndElev);
}

void InterceptingDitchFields(SectionRowFields& row, CHdm::CMbJsg& r)
{
    row.Text(r.m_strStation).Text(r.m_strEndStation).Fixed3(r.m_dSlopeTopDistance);
    row.Text(r.m_strDesignLine).Text(r.m_strLiningLine).Judged<CHdm::CMbJsg>(r, cross_section_columns::kInterceptingDitches);
}

void WallPlacementFields(SectionRowFields& row, CHdm::CDqSet& r)
{
    // Both stations stay first because stakeFields 3 marks fields 1 and 2.
    row.Text(r.m_strStartStation).Text(r.m_strEndStation).Text(r.m_strStartWall).Text(r.m_strEndWall);
    row.Text(r.m_strStartFillHeight).Text(r.m_strEndFillHeight);
    row.Text(r.m_strStartExposedHeight).Text(r.m_strEndExposedHeight);
    row.Judged<CHdm::CDqSet>(r, cross_section_columns::kWallStretches);
}

void WallStakeoutFields(SectionRowFields& row, CHdm::CDqFyData& r)
{
    // The check before the extra stakes and the name last, unlike the table's columns.
    row.Text(r.m_strStartStation).Text(r.m_strEndStation).Text(r.m_strCheck).Text(r.m_strExtraStakes);
    row.Text(r.m_strName);
}

void FaceWallPlacementFields(SectionRowFields& row, CHdm::CHmqSet& r)
{
    // A list such as "A;B;-" is one field; the wall indices are left out, since
    // CheckFaceWallPlacement derives them from it.
    row.Text(r.m_strStartStation).Text(r.m_strEndStation).Text(r.m_strWalls);
    row.Judged<CHdm::CHmqSet>(r, cross_section_columns::kFaceWallStretches);
}

void OverfillFields(SectionRowFields& row, CHdm::CChaoTian& r)
{
    row.Text(r.m_strStation).Trimmed(r.m_dWidth);
}

} // namespace cross_section_file
