#pragma once
// The data blocks of the cross-section section of the project file, described once for its
// writer and its reader, in the order they are written: opening and closing line, the table, how
// a reader finds the block's end, whether its rows stand plain in an enciphered file, and the
// fields of a row in the file's order. The writer walks the description in order, the reader
// finds a block by its opening line.

#include "alignment/file/section_row_fields.h"
#include "crosssection/hdm.h"
#include "crosssection/input_columns.h"
#include "platform/cstringarray.h"

#include <span>
#include <tuple>

namespace cross_section_file {

inline constexpr const char* kMarker = "--------横断面及土石方量--------";
inline constexpr const char* kSettingsOpening = "[项目设置]";
inline constexpr const char* kSettingsClosing = "[项目设置结束]";

// How a reader finds the end of a block.
enum class BlockEnd {
    Closing,    // its own closing line
    NoComma,    // the first line without a comma: every row holds one
    DataEnd,    // the first line holding "数据结束]" after its first character
};

// Rows that files of older versions laid out otherwise, or that carry codes of their own.
enum class RowRule {
    None,
    TemplateLibrary,
    WallLibrary,
    WallStakeout,
    EditedDesignLines,
    ContinuousStakeout,
    FixedStakeStakeout,
    FixedPointStakeout,
};

// A row of texts alone: the record's members in the file's order, then judged by its table's
// columns. Terrain points and ground lines, which run to millions of rows, are such rows: their
// reader sets each text straight from the split row and judges it from the classes of its bytes
// that the split found, knowing each column's field from the block's start.
template <class Record>
struct TextRow {
    std::span<CString Record::* const> texts;
    std::span<const CKeptColumn<Record>> columns;
};

template <class Record>
void TextRowFields(SectionRowFields& row, Record& r, const TextRow<Record>& layout)
{
    for (CString Record::* text : layout.texts)
        row.Text(r.*text);
    row.Judged<Record>(r, layout.columns);
}

template <class Record>
struct TableBlock {
    const char* opening;
    const char* closing;
    CArray<Record>& (*table)(CHdm& model);
    void (*fields)(SectionRowFields& row, Record& record);
    int fieldCount;
    BlockEnd end;
    bool plainRows;
    // The file's fields (bit 0 field 1, bit 1 field 2) that files of version 510 or lower marked
    // the repeated stake of a long chain break in with "-".
    int stakeFields = 0;
    RowRule rule = RowRule::None;
    // Read as this block, never written; null for none.
    const char* oldOpening = nullptr;
    // The terrain model (0 or 1) whose points these are: a backup leaves the block out with the
    // model when the points are many.
    int modelPoints = -1;
    // The row's texts, where it holds texts alone and fields lays them out through it.
    const TextRow<Record>* textRow = nullptr;
};

// A terrain model in its own text ("[数模1数据]").
struct ModelBlock {
    const char* opening;
    const char* closing;
    int model;
};

// Riro-trough depths, a row "stake|left values|right values" sized to the plates.
struct TroughBlock {
    const char* opening;
    const char* closing;
};

// The trough depths of older files, a value for each of the ten plate positions; never written.
struct OldTroughBlock {
    const char* opening;
    const char* closing;
};

// One block per construction line: a header row, then a row per stake.
struct ConstructionLineBlocks {
    const char* opening;
    const char* closing;
};

// The terrain-model point tables' rows: name, X, Y, H and code, as many as the block has fields.
inline constexpr CString CHdm::CTinPt::* kTinPointTexts[] = {&CHdm::CTinPt::m_strName, &CHdm::CTinPt::m_strX,
                                                            &CHdm::CTinPt::m_strY, &CHdm::CTinPt::m_strH,
                                                            &CHdm::CTinPt::m_strCode};
inline constexpr TextRow<CHdm::CTinPt> kTinPointRow{kTinPointTexts, cross_section_columns::kTerrainPoints};
// The centre elevation comes after the two lines, unlike the table's columns.
inline constexpr CString CHdm::CStrDmx::* kGroundLineTexts[] = {
    &CHdm::CStrDmx::m_strStation, &CHdm::CStrDmx::m_strGroundL,  &CHdm::CStrDmx::m_strGroundR,
    &CHdm::CStrDmx::m_strCenterElev, &CHdm::CStrDmx::m_strFillCutL, &CHdm::CStrDmx::m_strFillCutR,
    &CHdm::CStrDmx::m_strOldRiroL, &CHdm::CStrDmx::m_strOldRiroR};
inline constexpr TextRow<CHdm::CStrDmx> kGroundLineRow{kGroundLineTexts, cross_section_columns::kGroundLines};

void TinPointFields(SectionRowFields& row, CHdm::CTinPt& r);
void GroundLineFields(SectionRowFields& row, CHdm::CStrDmx& r);
void SlopeFields(SectionRowFields& row, CHdm::CMbData& r);
void DitchFields(SectionRowFields& row, CHdm::CMbData& r);

// The table of a member of the model, and the table of index I of a member that holds several.
template <auto Table>
auto& TableOf(CHdm& h)
{
    return h.*Table;
}

template <auto Tables, int I>
auto& TableAt(CHdm& h)
{
    return (h.*Tables)[I];
}

void DrainSlopeFields(SectionRowFields& row, CHdm::CPsgLp& r);
void InterceptingDitchFields(SectionRowFields& row, CHdm::CMbJsg& r);
void WallPlacementFields(SectionRowFields& row, CHdm::CDqSet& r);
void WallStakeoutFields(SectionRowFields& row, CHdm::CDqFyData& r);
void FaceWallPlacementFields(SectionRowFields& row, CHdm::CHmqSet& r);
void OverfillFields(SectionRowFields& row, CHdm::CChaoTian& r);

// Every block after the settings, in the order written.
inline const auto& Blocks()
{
    using H = CHdm;
    static const auto blocks = std::make_tuple(
        TableBlock<H::CTinPt>{"[数模1坐标数据]", "[数模1坐标数据结束]", TableAt<&H::m_arTinPt, 0>, TinPointFields, 5,
                              BlockEnd::NoComma, true, 0, RowRule::None, "[数字地面模型数据]", 0, &kTinPointRow},
        ModelBlock{"[数模1数据]", "[数模1数据结束]", 0},
        TableBlock<H::CTinPt>{"[数模1查询数据]", "[数模1查询数据结束]", TableAt<&H::m_arTinQuery, 0>, TinPointFields, 4,
                              BlockEnd::NoComma, true, 0, RowRule::None, "[数字地面模型查询数据]", -1, &kTinPointRow},
        TableBlock<H::CTinPt>{"[数模2坐标数据]", "[数模2坐标数据结束]", TableAt<&H::m_arTinPt, 1>, TinPointFields, 5,
                              BlockEnd::NoComma, true, 0, RowRule::None, nullptr, 1, &kTinPointRow},
        ModelBlock{"[数模2数据]", "[数模2数据结束]", 1},
        TableBlock<H::CTinPt>{"[数模2查询数据]", "[数模2查询数据结束]", TableAt<&H::m_arTinQuery, 1>, TinPointFields, 4,
                              BlockEnd::NoComma, true, 0, RowRule::None, nullptr, -1, &kTinPointRow},
        TableBlock<H::CTinPt>{"[两期数模查询数据]", "[两期数模查询数据结束]",
                              TableOf<&H::m_arTinQuery12>, TinPointFields, 3,
                              BlockEnd::NoComma, true, 0, RowRule::None, nullptr, -1, &kTinPointRow},
        TableBlock<H::CTinPt>{"[方格网土方计算边界数据]", "[方格网土方计算边界数据结束]",
                              TableOf<&H::m_arGridBoundary>, TinPointFields,
                              3, BlockEnd::Closing, false, 0, RowRule::None, nullptr, -1, &kTinPointRow},
        TableBlock<H::CStrDmx>{"[横断面地面线数据]", "[横断面地面线数据结束]",
                               TableOf<&H::m_arDmx>, GroundLineFields, 8,
                               BlockEnd::NoComma, true, 1, RowRule::None, nullptr, -1, &kGroundLineRow},
        TableBlock<H::CFlKchQj>{"[横断面方量扣除数据]", "[横断面方量扣除数据结束]",
                                TableOf<&H::m_arFlKchQj>,
                                [](SectionRowFields& row, H::CFlKchQj& r) {
                                    row.Text(r.m_strStartStation).Text(r.m_strEndStation).Text(r.m_strName);
                                    row.Judged<H::CFlKchQj>(r, cross_section_columns::kDeductions);
                                },
                                3, BlockEnd::Closing, false},
        TableBlock<H::CMbData>{"[横断面模板数据]", "[横断面模板数据结束]",
                               TableOf<&H::m_arMbLib>,
                               [](SectionRowFields& row, H::CMbData& r) {
                                   row.Text(r.m_strName).Text(r.m_strType).Text(r.m_strDesignLine);
                                   row.Text(r.m_strLiningLine).Judged<H::CMbData>(r, cross_section_columns::kTemplateLibrary);
                               },
                               4, BlockEnd::Closing, false, 0, RowRule::TemplateLibrary},
        TableBlock<H::CMbData>{"[左填边坡数据]", "[左填边坡数据结束]", TableAt<&H::m_arMb, 0>, SlopeFields, 3,
                               BlockEnd::Closing, false, 1},
        TableBlock<H::CMbData>{"[右填边坡数据]", "[右填边坡数据结束]", TableAt<&H::m_arMb, 1>, SlopeFields, 3,
                               BlockEnd::Closing, false, 1},
        TableBlock<H::CMbData>{"[左挖边坡数据]", "[左挖边坡数据结束]", TableAt<&H::m_arMb, 2>, SlopeFields, 3,
                               BlockEnd::Closing, false, 1},
        TableBlock<H::CMbData>{"[右挖边坡数据]", "[右挖边坡数据结束]", TableAt<&H::m_arMb, 3>, SlopeFields, 3,
                               BlockEnd::Closing, false, 1},
        TableBlock<H::CMbData>{"[左边沟数据]", "[左边沟数据结束]", TableAt<&H::m_arMb, 4>, DitchFields, 3,
                               BlockEnd::Closing, false, 1},
        TableBlock<H::CMbData>{"[右边沟数据]", "[右边沟数据结束]", TableAt<&H::m_arMb, 5>, DitchFields, 3,
                               BlockEnd::Closing, false, 1},
        TableBlock<H::CMbData>{"[左排水沟数据]", "[左排水沟数据结束]", TableAt<&H::m_arMb, 6>, DitchFields, 3,
                               BlockEnd::Closing, false, 1},
        TableBlock<H::CMbData>{"[右排水沟数据]", "[右排水沟数据结束]", TableAt<&H::m_arMb, 7>, DitchFields, 3,
                               BlockEnd::Closing, false, 1},
        TableBlock<H::CMbData>{"[左沟外填边坡数据]", "[左沟外填边坡数据结束]", TableAt<&H::m_arMb, 8>, SlopeFields, 3,
                               BlockEnd::Closing, false, 1},
        TableBlock<H::CMbData>{"[右沟外填边坡数据]", "[右沟外填边坡数据结束]", TableAt<&H::m_arMb, 9>, SlopeFields, 3,
                               BlockEnd::Closing, false, 1},
        TableBlock<H::CMbData>{"[左沟外挖边坡数据]", "[左沟外挖边坡数据结束]", TableAt<&H::m_arMb, 10>, SlopeFields, 3,
                               BlockEnd::Closing, false, 1},
        TableBlock<H::CMbData>{"[右沟外挖边坡数据]", "[右沟外挖边坡数据结束]", TableAt<&H::m_arMb, 11>, SlopeFields, 3,
                               BlockEnd::Closing, false, 1},
        TableBlock<H::CPsgLp>{"[左排水沟拉坡数据]", "[左排水沟拉坡数据结束]", TableAt<&H::m_arPsgLp, 0>, DrainSlopeFields,
                              4, BlockEnd::Closing, false, 3},
        TableBlock<H::CPsgLp>{"[右排水沟拉坡数据]", "[右排水沟拉坡数据结束]", TableAt<&H::m_arPsgLp, 1>, DrainSlopeFields,
                              4, BlockEnd::Closing, false, 3},
        TableBlock<H::CMbJsg>{"[左截水沟数据]", "[左截水沟数据结束]", TableAt<&H::m_arJsg, 0>,
                              InterceptingDitchFields, 5, BlockEnd::Closing, false, 3},
        TableBlock<H::CMbJsg>{"[右截水沟数据]", "[右截水沟数据结束]", TableAt<&H::m_arJsg, 1>,
                              InterceptingDitchFields, 5, BlockEnd::Closing, false, 3},
        TableBlock<H::CDqMb>{"[挡墙库]", "[挡墙库数据结束]", TableOf<&H::m_arDqMb>,
                             [](SectionRowFields& row, H::CDqMb& r) {
                                 row.Text(r.m_strName).Text(r.m_strType).Text(r.m_strFillHeight);
                                 row.Text(r.m_strExposedHeight).Text(r.m_strOutline);
                                 row.Judged<H::CDqMb>(r, cross_section_columns::kWallLibrary);
                             },
                             5, BlockEnd::Closing, false, 0, RowRule::WallLibrary},
        TableBlock<H::CHmqMb>{"[护面墙库]", "[护面墙库数据结束]",
                              TableOf<&H::m_arHmqMb>,
                              [](SectionRowFields& row, H::CHmqMb& r) {
                                  row.Text(r.m_strName).Trimmed(r.m_dHeight).Trimmed(r.m_dBaseDepth);
                                  row.Trimmed(r.m_dBaseSlope).Trimmed(r.m_dTopWidth).Trimmed(r.m_dBaseWidth);
                                  row.Text(r.m_strHeightMode).Trimmed(r.m_dEarSpacing).Trimmed(r.m_dEarBaseWidth);
                              },
                              9, BlockEnd::Closing, false},
        TableBlock<H::CDqSet>{"[左挡墙数据]", "[左挡墙数据结束]", TableAt<&H::m_arDqSet, 0>, WallPlacementFields, 8,
                              BlockEnd::Closing, false, 3},
        TableBlock<H::CDqSet>{"[右挡墙数据]", "[右挡墙数据结束]", TableAt<&H::m_arDqSet, 1>, WallPlacementFields, 8,
                              BlockEnd::Closing, false, 3},
        TableBlock<H::CDqFyData>{"[左挡墙放样数据]", "[左挡墙放样数据结束]", TableAt<&H::m_arDqFyData, 0>,
                                 WallStakeoutFields, 5, BlockEnd::Closing, false, 0, RowRule::WallStakeout},
        TableBlock<H::CDqFyData>{"[右挡墙放样数据]", "[右挡墙放样数据结束]", TableAt<&H::m_arDqFyData, 1>,
                                 WallStakeoutFields, 5, BlockEnd::Closing, false, 0, RowRule::WallStakeout},
        TableBlock<H::CHmqSet>{"[左护面墙数据]", "[左护面墙数据结束]", TableAt<&H::m_arHmqSet, 0>,
                               FaceWallPlacementFields, 3, BlockEnd::Closing, false, 3},
        TableBlock<H::CHmqSet>{"[右护面墙数据]", "[右护面墙数据结束]", TableAt<&H::m_arHmqSet, 1>,
                               FaceWallPlacementFields, 3, BlockEnd::Closing, false, 3},
        TableBlock<H::CZhdJk>{"[占地加宽数据]", "[占地加宽数据结束]",
                              TableOf<&H::m_arZhdJk>,
                              [](SectionRowFields& row, H::CZhdJk& r) {
                                  row.Text(r.m_strStation).Trimmed(r.m_dFillWidenL).Trimmed(r.m_dCutWidenL);
                                  row.Trimmed(r.m_dFillWidenR).Trimmed(r.m_dCutWidenR);
                                  row.Judged<H::CZhdJk>(r, cross_section_columns::kLandTakeWidening);
                              },
                              5, BlockEnd::Closing, false, 1},
        TroughBlock{"[横断面路槽深度数据]", "[横断面路槽深度数据结束]"},
        OldTroughBlock{"[路槽深度数据]", "[路槽深度数据结束]"},
        TableBlock<H::CChaoTian>{"[左超填数据]", "[左超填数据结束]", TableAt<&H::m_arChaoTian, 0>, OverfillFields, 2,
                                 BlockEnd::Closing, false, 1},
        TableBlock<H::CChaoTian>{"[右超填数据]", "[右超填数据结束]", TableAt<&H::m_arChaoTian, 1>, OverfillFields, 2,
                                 BlockEnd::Closing, false, 1},
        TableBlock<H::CQchBt>{"[清除表土数据]", "[清除表土数据结束]",
                              TableOf<&H::m_arQchBt>,
                              [](SectionRowFields& row, H::CQchBt& r) {
                                  row.Text(r.m_strStartStation).Text(r.m_strEndStation).Trimmed(r.m_dThickness);
                                  row.Text(r.m_strClearStartL).Text(r.m_strClearEndL);
                                  row.Text(r.m_strClearStartR).Text(r.m_strClearEndR);
                              },
                              7, BlockEnd::Closing, false, 3},
        TableBlock<H::CTshFlBl>{"[土石分类数据]", "[土石分类数据结束]",
                                TableOf<&H::m_arTshFlBl>,
                                [](SectionRowFields& row, H::CTshFlBl& r) {
                                    row.Text(r.m_strStation);
                                    for (double& percent : r.m_dPercent)
                                        row.Trimmed(percent);
                                    row.Judged<H::CTshFlBl>(r, cross_section_columns::kSoilRockRatios);
                                },
                                7, BlockEnd::Closing, false, 1},
        TableBlock<H::CStrSjx>{"[编辑单断面设计线数据]", "[编辑单断面设计线数据结束]",
                               TableOf<&H::m_arEditSjx>,
                               [](SectionRowFields& row, H::CStrSjx& r) {
                                   row.Text(r.m_strStation).Text(r.m_strDesignL).Text(r.m_strTroughL);
                                   row.Text(r.m_strClearL).Text(r.m_strDesignR).Text(r.m_strTroughR);
                                   row.Text(r.m_strClearR).Text(r.m_strOtherLines);
                                   row.Judged<H::CStrSjx>(r, cross_section_columns::kDesignLines);
                               },
                               8, BlockEnd::NoComma, true, 1, RowRule::EditedDesignLines},
        TableBlock<H::CXgHdm>{"[修改横断面数据]", "[修改横断面数据结束]",
                              TableOf<&H::m_arXgHdm>,
                              [](SectionRowFields& row, H::CXgHdm& r) {
                                  row.Text(r.m_strStation).Text(r.m_strFillArea).Text(r.m_strCutArea);
                                  row.Text(r.m_strToeOffsetL).Text(r.m_strToeElevL).Text(r.m_strToeOffsetR);
                                  row.Text(r.m_strToeElevR).Text(r.m_strLandWidthL).Text(r.m_strLandWidthR);
                                  row.Text(r.m_strRemark);
                                  row.Judged<H::CXgHdm>(r, cross_section_columns::kModifiedSections);
                              },
                              10, BlockEnd::Closing, false},
        TableBlock<H::CDzhFyD>{"[单桩号定桩横断放样数据]", "[单桩号定桩横断放样数据结束]",
                               TableOf<&H::m_arDzhFyD>,
                               [](SectionRowFields& row, H::CDzhFyD& r) {
                                   row.Text(r.m_strStation).Text(r.m_strOffsets).Text(r.m_strConstructionDz);
                                   row.Text(r.m_strCrossfallMode).Text(r.m_strMedianCrossfall);
                                   row.Text(r.m_strRemark).Text(r.m_strMeasuredElev);
                               },
                               7, BlockEnd::DataEnd, false},
        TableBlock<H::CDzhFyLx>{"[连续定桩横断放样数据]", "[连续定桩横断放样数据结束]",
                                TableOf<&H::m_arDzhFyLx>,
                                [](SectionRowFields& row, H::CDzhFyLx& r) {
                                    row.Text(r.m_strStartStation).Text(r.m_strEndStation).Text(r.m_strIncrement);
                                    row.Text(r.m_strOffsets).Text(r.m_strConstructionDz);
                                    row.Text(r.m_strCrossfallMode).Text(r.m_strMedianCrossfall);
                                    row.Text(r.m_strDisplayMode).Text(r.m_strRemark);
                                },
                                9, BlockEnd::DataEnd, false, 0, RowRule::ContinuousStakeout},
        TableBlock<H::CHdmDzhFy>{"[定桩横断放样数据]", "[定桩横断放样数据结束]",
                                 TableOf<&H::m_arHdmDzhFy>,
                                 [](SectionRowFields& row, H::CHdmDzhFy& r) {
                                     row.Text(r.m_strPointName).Text(r.m_strStation).Text(r.m_strOffset);
                                     row.Text(r.m_strH).Text(r.m_strWidenOrDitch).Text(r.m_strSlopeTemplate);
                                     row.Text(r.m_strConstructionDz).Text(r.m_strCrossfallMode);
                                     row.Text(r.m_strMedianCrossfall).Text(r.m_strFillCut).Text(r.m_strWall);
                                 },
                                 11, BlockEnd::DataEnd, false, 0, RowRule::FixedStakeStakeout},
        TableBlock<H::CHdmDdFy>{"[定点横断放样数据]", "[定点横断放样数据结束]",
                                TableOf<&H::m_arHdmDdFy>,
                                [](SectionRowFields& row, H::CHdmDdFy& r) {
                                    row.Text(r.m_strPointName).Text(r.m_strX).Text(r.m_strY).Text(r.m_strH);
                                    row.Text(r.m_strWidenOrDitch).Text(r.m_strSlopeTemplate);
                                    row.Text(r.m_strConstructionDz).Text(r.m_strCrossfallMode);
                                    row.Text(r.m_strMedianCrossfall).Text(r.m_strZoneStation);
                                    row.Text(r.m_strFillCut).Text(r.m_strWall).Text(r.m_strSide);
                                },
                                13, BlockEnd::DataEnd, false, 0, RowRule::FixedPointStakeout,
                                "[边坡放样与检查数据]"},
        TableBlock<H::CHdmChqwJc>{"[横断面超欠挖检测数据]", "[横断面超欠挖检测数据结束]",
                                  TableOf<&H::m_arChqwJc>,
                                  [](SectionRowFields& row, H::CHdmChqwJc& r) {
                                      row.Text(r.m_strStation).Text(r.m_strCheckDz).Text(r.m_strCrossfallMode);
                                      row.Text(r.m_strMedianCrossfall).Text(r.m_strSlopeL).Text(r.m_strSlopeR);
                                      row.Text(r.m_strMeasured);
                                  },
                                  7, BlockEnd::NoComma, true},
        ConstructionLineBlocks{"[施工线数据]", "[施工线数据结束]"});
    return blocks;
}

} // namespace cross_section_file
