#include "tunnel/file/tunnel_section_blocks.h"

#include "alignment/file/section_line_reader.h"
#include "alignment/file/whole_line_section_format.h"
#include "tunnel/input_columns.h"

#include <type_traits>
#include <utility>

namespace tunnel_file {

namespace {

using S = CSuiDao;

void LibraryFields(SectionRowFields& row, S::CSdShjDmK& r)
{
    row.Text(r.m_strName);
    for (CString& text : r.m_strStage)
        row.Text(text).JudgedText(tunnel_input_columns::kStageOutline, tunnel_input_columns::kOutlineItems, text);
}

void OffsetFields(SectionRowFields& row, S::CSdZhx& r)
{
    row.Text(r.m_strStation).Text(r.m_strValue).Judged<S::CSdZhx>(r, tunnel_input_columns::kOffsets);
}

void LiftFields(SectionRowFields& row, S::CSdZhx& r)
{
    row.Text(r.m_strStation).Text(r.m_strValue).Judged<S::CSdZhx>(r, tunnel_input_columns::kLifts);
}

void LayoutFields(SectionRowFields& row, S::CSdShjDmSet& r)
{
    row.Text(r.m_strStartStation).Text(r.m_strEndStation).Text(r.m_strStartSection).Text(r.m_strEndSection);
    row.Text(r.m_strTunnelName).Judged<S::CSdShjDmSet>(r, tunnel_input_columns::kSectionRanges);
}

void MeasuredPointFields(SectionRowFields& row, S::CSdLxClPt& r)
{
    row.Text(r.m_strName).Text(r.m_strX).Text(r.m_strY).Text(r.m_strH).Text(r.m_strCode);
    row.Judged<S::CSdLxClPt>(r, tunnel_input_columns::kMeasuredPoints);
}

void PointQueryFields(SectionRowFields& row, S::CSdDdChx& r)
{
    // The structure's offset and height difference before its thickness, unlike the record.
    row.Text(r.m_strName).Text(r.m_strX).Text(r.m_strY).Text(r.m_strH).Text(r.m_strDesignSection);
    row.Text(r.m_strStructureOffset).Text(r.m_strStructureHeightDiff).Text(r.m_strThickness);
    row.Int(r.m_bStructureWithLift).Text(r.m_strGradeCorrection).Text(r.m_strFacing);
    row.Judged<S::CSdDdChx>(r, tunnel_input_columns::kPointQueries);
}

void BlastHoleFields(SectionRowFields& row, S::CSdDmPy& r)
{
    row.Text(r.m_strStation).Trimmed(r.m_dHoleSpacing).Trimmed(r.m_dRadialOffset).Int(r.m_bFeaturePoints);
}

void RangeStakeoutFields(SectionRowFields& row, S::CLxSdJgwFy& r)
{
    // The lift flag before the station and back-sight points, unlike the record.
    row.Text(r.m_strName).Text(r.m_strStartStation).Text(r.m_strEndStation).Text(r.m_strInterval);
    row.Text(r.m_strIncrementMode).Text(r.m_strOffsets).Text(r.m_strHeightDiff).Int(r.m_bWithLift);
    row.Text(r.m_strStationPoint).Text(r.m_strBacksightPoint);
    row.Judged<S::CLxSdJgwFy>(r, tunnel_input_columns::kRangeStakeouts);
}

void OldRangeStakeoutFields(SectionRowFields& row, S::CLxSdJgwFy& r)
{
    row.Text(r.m_strStartStation).Text(r.m_strEndStation).Text(r.m_strInterval).Text(r.m_strIncrementMode);
    row.Text(r.m_strStationPoint).Text(r.m_strBacksightPoint).Text(r.m_strName).Text(r.m_strOffsets);
    row.Judged<S::CLxSdJgwFy>(r, tunnel_input_columns::kRangeStakeouts);
}

void StationStakeoutFields(SectionRowFields& row, S::CDzhSdJgwFy& r)
{
    row.Text(r.m_strName).Text(r.m_strStation).Text(r.m_strOffsets).Text(r.m_strHeightDiff).Int(r.m_bWithLift);
    row.Judged<S::CDzhSdJgwFy>(r, tunnel_input_columns::kStationStakeouts);
}

void OldStationStakeoutFields(SectionRowFields& row, S::CDzhSdJgwFy& r)
{
    row.Text(r.m_strStation).Text(r.m_strName).Text(r.m_strOffsets);
    row.Judged<S::CDzhSdJgwFy>(r, tunnel_input_columns::kStationStakeouts);
}

void EmbeddedPartFields(SectionRowFields& row, S::CSdAlert& r)
{
    row.Text(r.m_strName).Text(r.m_strStation).Text(r.m_strOffset).Text(r.m_strHeightDiff).Text(r.m_strRemark);
    row.Judged<S::CSdAlert>(r, tunnel_input_columns::kEmbeddedParts);
}

void ChamberFields(SectionRowFields& row, S::CSDFsDsh& r)
{
    // The structure layer's thickness last, so that rows of older files read without it.
    row.Text(r.m_strName).Text(r.m_strDesignSection).Text(r.m_strStage).Text(r.m_strStation);
    row.Text(r.m_strAngle).Text(r.m_strEntranceDistance).Text(r.m_strEntranceElevation).Text(r.m_strGrade);
    row.Text(r.m_strMeasured).Text(r.m_strThickness).Judged<S::CSDFsDsh>(r, tunnel_input_columns::kSideChambers);
}

void PortalSlopeFields(SectionRowFields& row, S::CSdYp& r)
{
    row.Text(r.m_strName).Text(r.m_strX).Text(r.m_strY).Text(r.m_strH).Text(r.m_strSlopeData);
    row.Judged<S::CSdYp>(r, tunnel_input_columns::kSlopePoints);
}

void CircleFitFields(SectionRowFields& row, S::CSdFit& r)
{
    row.Text(r.m_strRemark).Text(r.m_strCentreOffset).Text(r.m_strCentreHeightDiff).Text(r.m_strWithLift);
    row.Text(r.m_strRadius).Text(r.m_strMeasured).Judged<S::CSdFit>(r, tunnel_input_columns::kCircleFits);
}

void InitialAttitudeFields(SectionRowFields& row, S::CDgZtZero& r)
{
    row.Text(r.m_strName).Text(r.m_strCoordinateData).Judged<S::CDgZtZero>(r, tunnel_input_columns::kShieldStarts);
}

void ShieldAttitudeFields(SectionRowFields& row, S::CDgZtKzh& r)
{
    row.Text(r.m_strName).Text(r.m_strCentreOffset).Text(r.m_strCentreHeightDiff).Text(r.m_strInitialAttitude);
    row.Text(r.m_strAttitudeData).Judged<S::CDgZtKzh>(r, tunnel_input_columns::kShieldAttitudes);
}

void SegmentAttitudeFields(SectionRowFields& row, S::CGpZtKzh& r)
{
    row.Text(r.m_strRing).Text(r.m_strCentreOffset).Text(r.m_strCentreHeightDiff).Text(r.m_strStaffHeightDiff);
    row.Text(r.m_strX).Text(r.m_strY).Text(r.m_strH).Judged<S::CGpZtKzh>(r, tunnel_input_columns::kSegmentRings);
}

void SingleSectionFields(SectionRowFields& row, S::CSdDClDm& r)
{
    // The stage, the tunnel's offset and its name after the measured points, unlike the record.
    row.Text(r.m_strStation).Text(r.m_strCentreX).Text(r.m_strCentreY).Text(r.m_strCentreH);
    row.Text(r.m_strAzimuth).Text(r.m_strDesignSection).Text(r.m_strMeasuredPoints).Trimmed(r.m_dTunnelOffset);
    row.Text(r.m_strStage).Text(r.m_strTunnelName);
    row.Judged<S::CSdDClDm>(r, tunnel_input_columns::kMeasuredSections);
}

// The table of a member of the model, or of a lining stage for a member that holds one per stage.
template <auto Table>
auto& TableOf(CSuiDao& tunnel, int stage)
{
    if constexpr (std::is_array_v<std::remove_reference_t<decltype(tunnel.*Table)>>)
        return (tunnel.*Table)[stage];
    else
        return tunnel.*Table;
}

template <auto Table>
int RowCount(CSuiDao& tunnel, int stage)
{
    return TableOf<Table>(tunnel, stage).GetSize();
}

template <auto Table, auto Fields>
void Row(SectionRowFields& fields, CSuiDao& tunnel, int stage, int i)
{
    auto& table = TableOf<Table>(tunnel, stage);
    if (i == table.GetSize())
        table.SetSize(i + 1);
    Fields(fields, table[i]);
}

template <auto Table, auto Fields>
constexpr TunnelBlock Block(const char* name, int fieldCount, RowsEnd end = RowsEnd::Closing, bool plainRows = false,
                            RowRule rule = RowRule::None)
{
    constexpr bool perStage = std::is_array_v<std::remove_reference_t<decltype(std::declval<S&>().*Table)>>;
    return {name,    perStage, fieldCount,          end, plainRows, rule, true, SafeComma,
            RowCount<Table>, Row<Table, Fields>};
}

template <auto Table, auto Fields>
constexpr TunnelBlock OldBlock(const char* name, int fieldCount)
{
    TunnelBlock block = Block<Table, Fields>(name, fieldCount);
    block.written = false;
    return block;
}

constexpr TunnelBlock HoleBlock()
{
    // A station holding the blocks' closing name would end its block.
    TunnelBlock block = Block<&S::m_arLxDmPy, BlastHoleFields>("连续断面炮眼数据", 4, RowsEnd::HoleEnd, false,
                                                              RowRule::RepeatedHoles);
    block.safeFlags |= SafeClosingMark;
    return block;
}

const TunnelBlock kBlocks[] = {
    Block<&S::m_arShjDmK, LibraryFields>("设计断面库数据", 6, RowsEnd::Closing, false, RowRule::Library),
    Block<&S::m_arZhx, OffsetFields>("隧道中线数据", 2),
    Block<&S::m_arUpDown, LiftFields>("隧道升降数据", 2),
    Block<&S::m_arShjDmSet, LayoutFields>("设计断面布置数据", 5),
    Block<&S::m_arLxClPt, MeasuredPointFields>("连续断面实测数据", 5, RowsEnd::NoComma, true,
                                               RowRule::RepeatedPoints),
    Block<&S::m_arLxDdChx, PointQueryFields>("连续断面单点查询数据", 11, RowsEnd::NoComma, true,
                                             RowRule::PointQuery),
    HoleBlock(),
    Block<&S::m_arLxSdJgwFy, RangeStakeoutFields>("连续隧道结构物放样数据", 10),
    Block<&S::m_arDzhSdJgwFy, StationStakeoutFields>("单桩号隧道结构物放样数据", 5),
    Block<&S::m_arAlert, EmbeddedPartFields>("隧道预埋数据", 5),
    Block<&S::m_arFsDsh, ChamberFields>("隧道附属洞室数据", 10),
    Block<&S::m_arYp, PortalSlopeFields>("隧道仰坡数据", 5),
    Block<&S::m_arFit, CircleFitFields>("隧道圆心拟合数据", 6, RowsEnd::NoComma, true, RowRule::CircleFit),
    Block<&S::m_arDgZtZero, InitialAttitudeFields>("隧道盾构初始姿态数据", 2),
    Block<&S::m_arDgZtKzh, ShieldAttitudeFields>("隧道盾构姿态控制数据", 5),
    Block<&S::m_arGpZtKzh, SegmentAttitudeFields>("隧道管片姿态控制数据", 7),
    Block<&S::m_arDClDm, SingleSectionFields>("单断面实测数据", 10, RowsEnd::NoComma, true),
    Block<&S::m_arDDmPy, BlastHoleFields>("单断面炮眼数据", 4),
    OldBlock<&S::m_arLxSdJgwFy, OldRangeStakeoutFields>("隧道中线放样数据", 8),
    OldBlock<&S::m_arDzhSdJgwFy, OldStationStakeoutFields>("隧道中线坐标查询数据", 3),
};

} // namespace

std::span<const TunnelBlock> TunnelBlocks()
{
    return kBlocks;
}

CString OpeningOf(const TunnelBlock& block, int stage)
{
    return "[" + (block.perStage ? GetTunnelStageName(stage) : CString()) + block.name + "]";
}

CString ClosingOf(const TunnelBlock& block, int stage)
{
    return "[" + (block.perStage ? GetTunnelStageName(stage) : CString()) + block.name + "结束]";
}

const TunnelBlock* FindOpenedBlock(const CString& line, int& stage)
{
    stage = 0;
    if (line.IsEmpty() || line[0] != '[')
        return nullptr;
    for (const TunnelBlock& block : kBlocks)
        if (!block.perStage && line == OpeningOf(block, 0))
            return &block;
    // A stage's block is known by its name after the stage's, the stage by the two characters
    // after the bracket. Rows always hold a comma, its lines never.
    if (HoldsComma(line))
        return nullptr;
    for (const TunnelBlock& block : kBlocks) {
        if (block.perStage && HoldsAfterFirst(line, (CString(block.name) + "]").GetString())) {
            stage = GetTunnelStageIndex(line.Mid(1, 4));
            return &block;
        }
    }
    return nullptr;
}

bool IsTunnelBlockOpening(const CString& line)
{
    int stage = 0;
    return line == kSettingsOpening || FindOpenedBlock(line, stage) != nullptr;
}

} // namespace tunnel_file
