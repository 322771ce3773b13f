#include "crosssection/file/cross_section_blocks.h"

#include "alignment/file/whole_line_section_format.h"
#include "geometry/number_text.h"
#include "platform/c_locale.h"

namespace cross_section_file {

RowFields::RowFields(CString& line, int count, int safeFlags)
    : m_pLine(&line), m_nCount(count), m_nSafeFlags(safeFlags)
{
    line.Empty();
}

RowFields::RowFields(std::span<const std::string_view> fields)
    : m_pRead(fields.data()), m_nCount(static_cast<int>(fields.size()))
{
}

const std::string_view* RowFields::NextRead()
{
    if (m_nNext >= m_nCount)
        return nullptr;
    return &m_pRead[m_nNext++];
}

bool RowFields::NextWrite()
{
    if (m_nNext >= m_nCount)
        return false;
    if (m_nNext++ > 0)
        *m_pLine += ',';
    return true;
}

void RowFields::Append(const CString& field)
{
    *m_pLine += field;
}

RowFields& RowFields::Text(CString& member)
{
    if (m_pRead) {
        if (const std::string_view* field = NextRead())
            member.SetString(field->data(), static_cast<int>(field->size()));
    } else if (NextWrite()) {
        if (MakeSectionTextSafe(member, m_nSafeFlags))
            m_bChanged = true;
        Append(member);
    }
    return *this;
}

RowFields& RowFields::Trimmed(double& member)
{
    if (m_pRead) {
        if (const std::string_view* field = NextRead())
            member = atof_c(field->data());
    } else if (NextWrite()) {
        Append(FormatDouble(member, -8));
    }
    return *this;
}

RowFields& RowFields::Fixed3(double& member)
{
    if (m_pRead) {
        if (const std::string_view* field = NextRead())
            member = atof_c(field->data());
    } else if (NextWrite()) {
        Append(FormatDouble(member, 3));
    }
    return *this;
}

RowFields& RowFields::Int(int& member)
{
    if (m_pRead) {
        if (const std::string_view* field = NextRead())
            member = atoi_c(field->data());
    } else if (NextWrite()) {
        Append(FormatInt(member));
    }
    return *this;
}

void TinPointFields(RowFields& row, CHdm::CTinPt& r)
{
    row.Text(r.m_strName).Text(r.m_strX).Text(r.m_strY).Text(r.m_strH).Text(r.m_strCode);
}

void GroundLineFields(RowFields& row, CHdm::CStrDmx& r)
{
    // The centre elevation comes after the two lines, unlike the table's columns.
    row.Text(r.m_strStation).Text(r.m_strGroundL).Text(r.m_strGroundR).Text(r.m_strCenterElev);
    row.Text(r.m_strFillCutL).Text(r.m_strFillCutR).Text(r.m_strOldRiroL).Text(r.m_strOldRiroR);
}

void SlopeFields(RowFields& row, CHdm::CMbData& r)
{
    row.Text(r.m_strStation).Text(r.m_strDesignLine).Int(r.m_bTransition);
}

void DitchFields(RowFields& row, CHdm::CMbData& r)
{
    row.Text(r.m_strStation).Text(r.m_strDesignLine).Text(r.m_strLiningLine);
}

void DrainSlopeFields(RowFields& row, CHdm::CPsgLp& r)
{
    row.Text(r.m_strStartStation).Text(r.m_strEndStation).Trimmed(r.m_dStartElev).Trimmed(r.m_dEndElev);
}

void InterceptingDitchFields(RowFields& row, CHdm::CMbJsg& r)
{
    row.Text(r.m_strStation).Text(r.m_strEndStation).Fixed3(r.m_dSlopeTopDistance);
    row.Text(r.m_strDesignLine).Text(r.m_strLiningLine);
}

void WallPlacementFields(RowFields& row, CHdm::CDqSet& r)
{
    row.Text(r.m_strStartStation).Text(r.m_strEndStation).Text(r.m_strStartWall).Text(r.m_strEndWall);
    row.Text(r.m_strStartFillHeight).Text(r.m_strEndFillHeight);
    row.Text(r.m_strStartExposedHeight).Text(r.m_strEndExposedHeight);
}

void WallStakeoutFields(RowFields& row, CHdm::CDqFyData& r)
{
    // The check before the extra stakes and the name last, unlike the table's columns.
    row.Text(r.m_strStartStation).Text(r.m_strEndStation).Text(r.m_strCheck).Text(r.m_strExtraStakes);
    row.Text(r.m_strName);
}

void FaceWallPlacementFields(RowFields& row, CHdm::CHmqSet& r)
{
    row.Text(r.m_strStartStation).Text(r.m_strEndStation).Text(r.m_strWalls);
}

void OverfillFields(RowFields& row, CHdm::CChaoTian& r)
{
    row.Text(r.m_strStation).Trimmed(r.m_dWidth);
}

} // namespace cross_section_file
