// The reader of the whole-line section of the project file: the settings, every block the writer
// produces, the blocks and keys of older versions with their conversions, and the work done once
// the section has been read.
//
// A block or a section that is cut short does not take the lines behind it: a block ends at the
// section's terminator, at any section marker and at the opening line of another block, and a
// foreign section marker is left in the file for the document. Such a section, and one holding
// lines the cipher refuses or lines that no writer produces, is read as far as it goes; the read
// status says what was missing.

#include "alignment/file/section_block_loop.h"
#include "alignment/file/section_line_reader.h"
#include "alignment/file/whole_line_section_format.h"
#include "alignment/file/whole_line_settings.h"
#include "alignment/header_text_presets.h"
#include "alignment/input_columns.h"
#include "alignment/pmzd_view.h"
#include "bridge/bridge.h"
#include "bridge/input_columns.h"
#include "crosssection/hdm.h"
#include "geometry/angle_text.h"
#include "geometry/clothoid.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "model/crypt_file.h"
#include "model/model_host.h"
#include "model/section_read_status.h"
#include "platform/c_locale.h"
#include "platform/cstringarray.h"
#include "platform/huge_pages.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string_view>

namespace {

enum class Block {
    Settings,
    LeftPlates,
    RightPlates,
    ChainBreaks,
    Jd,
    Jm,
    GroundLine,
    ProfileDesign,
    Widths,
    OldWidths,
    LeftEdgeLines,
    RightEdgeLines,
    Crossfalls,
    OldCrossfalls,
    OldCulverts,
    BridgesTunnels,
    Junctions,
    ControlPoints,
    ExtraStations,
    StationQueries,
    PointQueries,
    PlateQueries,
    LineCross1,
    LineCross2,
    PolarStakeout,
    Quadrilaterals,
    CulvertBodies,
    WingWalls,
    CulvertCones,
    SkewSideStakes,
    SingleStakeout,
    ContinuousStakeout,
    GroupedStakeout,
    StructureCoordinates,
    OldBridgeTemplates,
    PileCoordinates,
    OldBridges,
    OldSubgradeElevations,
    PointStakeout,
    TrackAdjustment,
    JunctionStakeout,
    ConeStakeout,
    ConeCheck,
};

struct BlockOpening {
    const char* line;
    Block block;
};

// Every opening line the reader knows, current and old names alike.
const BlockOpening kOpenings[] = {
    {"[项目设置]", Block::Settings},
    {"[左标准板块数据]", Block::LeftPlates},
    {"[右标准板块数据]", Block::RightPlates},
    {"[断链数据]", Block::ChainBreaks},
    {"[交点数据]", Block::Jd},
    {"[线元数据]", Block::Jm},
    {"[纵断面地面线数据]", Block::GroundLine},
    {"[纵断面设计数据]", Block::ProfileDesign},
    {"[路幅宽度数据]", Block::Widths},
    {"[路宽数据]", Block::OldWidths},
    {"[左道路边线数据]", Block::LeftEdgeLines},
    {"[右道路边线数据]", Block::RightEdgeLines},
    {"[路幅横坡数据]", Block::Crossfalls},
    {"[横坡数据]", Block::OldCrossfalls},
    {"[涵洞通道数据]", Block::OldCulverts},
    {"[桥梁隧道数据]", Block::BridgesTunnels},
    {"[交叉口数据]", Block::Junctions},
    {"[控制点数据]", Block::ControlPoints},
    {"[加桩数据]", Block::ExtraStations},
    {"[定桩查询数据]", Block::StationQueries},
    {"[桩号查询数据]", Block::StationQueries},
    {"[定点查询数据]", Block::PointQueries},
    {"[坐标查询数据]", Block::PointQueries},
    {"[板块宽度横坡查询数据]", Block::PlateQueries},
    {"[直线求交1数据]", Block::LineCross1},
    {"[直线求交2数据]", Block::LineCross2},
    {"[极坐标放样数据]", Block::PolarStakeout},
    {"[四边形结构放样数据]", Block::Quadrilaterals},
    {"[桥涵放样数据]", Block::Quadrilaterals},
    {"[小桥涵主体数据]", Block::CulvertBodies},
    {"[八字墙数据]", Block::WingWalls},
    {"[小桥涵锥坡数据]", Block::CulvertCones},
    {"[斜交边桩数据]", Block::SkewSideStakes},
    {"[单桩号定桩放样数据]", Block::SingleStakeout},
    {"[连续边桩数据]", Block::ContinuousStakeout},
    {"[连续定桩放样数据]", Block::ContinuousStakeout},
    {"[分组边桩数据]", Block::GroupedStakeout},
    {"[分组定桩放样数据]", Block::GroupedStakeout},
    {"[结构物坐标数据]", Block::StructureCoordinates},
    {"[桥梁结构模板数据]", Block::OldBridgeTemplates},
    {"[桥桩坐标数据]", Block::PileCoordinates},
    {"[桥梁数据]", Block::OldBridges},
    {"[路基施工高程数据]", Block::OldSubgradeElevations},
    {"[定点放样数据]", Block::PointStakeout},
    {"[路基测量检查数据]", Block::PointStakeout},
    {"[轨道粗调数据]", Block::TrackAdjustment},
    {"[交叉口放样数据]", Block::JunctionStakeout},
    {"[锥坡放样数据]", Block::ConeStakeout},
    {"[锥坡超欠挖数据]", Block::ConeCheck},
};

const BlockOpening* FindOpening(const CString& line)
{
    const int n = line.GetLength();
    if (n < 3 || line[0] != '[' || line[n - 1] != ']')
        return nullptr;
    for (const BlockOpening& opening : kOpenings) {
        if (line == opening.line)
            return &opening;
    }
    return nullptr;
}

CString ClosingLineOf(const char* opening)
{
    CString name(opening);
    return name.Left(name.GetLength() - 1) + "结束]";
}

using Outcome = BlockReadEnd;

// How a block treats an empty line: skipped, or a row of its own.
enum class EmptyLines { Skip, AreRows };

void Fill(CStringArray& fields, int count)
{
    fields.SetSize(count);
}

// Trailing ";" characters, which the old offset lists end with.
CString WithoutTrailingSemicolons(CString text)
{
    text.TrimRight(';');
    return text;
}

CString ShowModeText(const CString& field)
{
    if (field == "0")
        return "横向带坐标";
    if (field == "1")
        return "竖向";
    return field;
}

// Old crossfall modes of side-stake rows (files of version 691 or lower).
void MapOldCrossfallMode(CString& crossfallMode, CString& medianMode)
{
    if (crossfallMode == "全按车道") {
        crossfallMode = "按车道";
        medianMode = "从中线起算";
    } else if (crossfallMode == "车道外板块按车道") {
        crossfallMode = "按车道";
        medianMode = "不变";
    } else if (crossfallMode == "全按板块") {
        crossfallMode = "按各板块";
        medianMode = "不变";
    }
}

class SectionReader {
public:
    SectionReader(CPmZdView& view, CCryptFile* file, int version, CSectionReadStatus& status)
        : m_view(view), m_file(file), m_nVersion(version), m_status(status)
    {
    }

    // Reads up to the terminator, or as far as the section goes.
    void ReadBlocks();
    void FinishRead();

private:
    // The next line; false at the end of the file. A line the cipher refuses comes back empty
    // and is counted.
    bool Next(CString& line)
    {
        m_bDamaged = false;
        CString& raw = Keyless() ? line : m_strRaw;
        if (!m_file->ReadString(raw, FALSE))
            return false;
        if (&raw == &line || CCryptFile::Decipher(raw, m_file->GetKey(), line))
            return true;
        line.Empty();
        m_bDamaged = true;
        ++m_status.m_nRefusedLines;
        return true;
    }

    // A file without a key holds its lines as they are read: they are read straight into the
    // caller's line, without a copy each.
    bool Keyless() const { return m_file->GetKey().IsEmpty(); }

    // A line no writer produces (random bytes, a line cut inside a character) is counted and
    // passed over.
    bool Unplaced(const CString& line)
    {
        if (IsWrittenSectionText(line))
            return false;
        ++m_status.m_nUnplacedLines;
        return true;
    }

    // A line that no row of this section can be: the block in hand was cut short.
    static bool EndsUnfinishedBlock(const CString& line)
    {
        return IsSectionFrameLine(line, IsWholeLineBlockOpening);
    }

    // The line in hand is the last of a file that was cut off inside it: it is no row, and is
    // counted unless the cipher refused it already.
    bool CutOffRow(int rowsRead)
    {
        if (!m_file->IsLastLineUnended())
            return false;
        if (!m_bDamaged)
            ::CutOffRow(*m_file, m_status, BlockNameOf(m_pszBlock), rowsRead);
        return true;
    }

    // The numbers of the row in hand; one that does not read is noted for the row.
    int Int(const CString& text)
    {
        m_bUnreadNumber = m_bUnreadNumber || IsUnreadableNumber(text.view());
        return atoi_c(text);
    }

    double Real(const CString& text)
    {
        m_bUnreadNumber = m_bUnreadNumber || IsUnreadableNumber(text.view());
        return atof_c(text);
    }

    // The texts the row in hand keeps are judged as typing them into their columns would be.
    template <class T, size_t N>
    void JudgeKeptTexts(const T& record, const CKeptColumn<T> (&columns)[N])
    {
        m_bUnreadNumber = m_bUnreadNumber || FirstUntakenText<T>(record, columns) != nullptr;
    }

    // A row whose texts a routine of its own judges: fault is its refusal, empty when it has none.
    void JudgeKeptTexts(const CString& fault) { m_bUnreadNumber = m_bUnreadNumber || !fault.IsEmpty(); }

    // The row in hand, read, is noted when one of its numbers did not read.
    void NoteUnreadNumbers(int rowsRead)
    {
        if (m_bUnreadNumber)
            NoteUnreadBlockNumber(m_status, m_pszBlock, rowsRead);
        m_bUnreadNumber = false;
    }

    template <class Closing, class OnRow>
    Outcome ReadRows(CString& line, Closing isClosing, EmptyLines empty, OnRow onRow)
    {
        return ReadRows(line, isClosing, empty, [this](const CString& l) { return !Unplaced(l); }, onRow);
    }

    // As above, with isPlaced telling a line a writer can have written, and counting the others.
    template <class Closing, class IsPlaced, class OnRow>
    Outcome ReadRows(CString& line, Closing isClosing, EmptyLines empty, IsPlaced isPlaced, OnRow onRow)
    {
        for (int rows = 0;;) {
            if (!Next(line))
                return Outcome::EndOfFile;
            if (!line.IsEmpty()) {
                if (isClosing(line))
                    return Outcome::Closed;
                if (EndsUnfinishedBlock(line))
                    return Outcome::Interrupted;
            }
            if (CutOffRow(rows))
                return Outcome::EndOfFile;
            // A refused line still holds the place of its edge line.
            if (line.IsEmpty() ? empty == EmptyLines::Skip : !isPlaced(line))
                continue;
            onRow(line);
            NoteUnreadNumbers(rows);
            ++rows;
        }
    }

    template <class OnRow>
    Outcome ReadExact(CString& line, const char* opening, OnRow onRow,
                      EmptyLines empty = EmptyLines::Skip)
    {
        const CString closing = ClosingLineOf(opening);
        return ReadRows(line, [&](const CString& l) { return l == closing; }, empty, onRow);
    }

    // The next line of a block read in place, deciphered into m_strPlain in a file with a key, as
    // Next gives it.
    bool NextInPlace(CCryptFile::CLinesInPlace& lines, std::string_view& line)
    {
        m_bDamaged = false;
        if (!lines.Next(line))
            return false;
        if (!m_file->DecipherInPlace(line, m_strPlain)) {
            m_bDamaged = true;
            ++m_status.m_nRefusedLines;
        }
        return true;
    }

    // Rows of fields separated by ",", read as ReadExact reads its rows, but in place: each line
    // is split into m_rowFields in the pass that finds whether a writer can have written it, and
    // onRow(fields, lines) gets the number of fields it holds.
    template <class OnRow>
    Outcome ReadExactSplit(CString& line, const char* opening, OnRow onRow)
    {
        const CString closing = ClosingLineOf(opening);
        CCryptFile::CLinesInPlace lines(*m_file);
        const auto end = [&](std::string_view last, Outcome outcome) {
            line.SetString(last.data(), static_cast<int>(last.size()));
            lines.Finish();
            return outcome;
        };
        std::string_view text;
        for (int rows = 0;;) {
            if (!NextInPlace(lines, text))
                return end({}, Outcome::EndOfFile);
            if (!text.empty()) {
                if (text == closing.view())
                    return end(text, Outcome::Closed);
                if (IsSectionFrameLine(text, IsWholeLineBlockOpening))
                    return end(text, Outcome::Interrupted);
            }
            if (lines.IsLastLineUnended()) {
                if (!m_bDamaged)
                    NoteCutBlockRow(m_status, m_pszBlock, rows);
                return end(text, Outcome::EndOfFile);
            }
            if (text.empty())
                continue;
            const int fields = SplitWrittenRow(text, ',', m_rowFields, kRowFieldRoom);
            if (fields < 0) {
                ++m_status.m_nUnplacedLines;
                continue;
            }
            onRow(fields, lines);
            NoteUnreadNumbers(rows);
            ++rows;
        }
    }

    // The i-th field of the row split last, empty beyond the fields it holds.
    std::string_view RowField(int fields, int i) const { return i < fields ? m_rowFields[i] : std::string_view(); }

    template <class OnRow>
    Outcome ReadUntilHolding(CString& line, const char* closingText, OnRow onRow)
    {
        return ReadRows(
            line, [&](const CString& l) { return HoldsAfterFirst(l, closingText); },
            EmptyLines::Skip, onRow);
    }

    Outcome ReadBlock(const BlockOpening& opening, CString& line);
    Outcome ReadSettings(CString& line);
    Outcome ReadGroundLine(CString& line, const char* opening);
    void ApplySetting(const CString& key, const CString& value, int rowsRead);
    // A setting of an older file into place, read whole.
    template <class T>
    void OldSetting(const CString& key, const CString& text, int rowsRead, T& place)
    {
        ReadSettingInto(m_status, BlockNameOf(m_pszBlock), rowsRead, key, text, place);
    }
    void ApplyOldPlateList(const CString& key, const CString& value);
    Outcome ReadPlates(CString& line, const char* opening, bool left);
    Outcome ReadWidthRows(CString& line, const char* opening, bool crossfall);
    Outcome ReadOldWidthRows(CString& line, const char* opening, bool crossfall);
    Outcome ReadCulvertBodies(CString& line);
    Outcome ReadOldBridges(CString& line);
    Outcome ReadPileCoordinates(CString& line);
    void AddStationQuery(const CString& line);
    void AddPolarStakeout(const CString& line);
    void AddSkewSideStake(const CString& line);
    void AddContinuousStakeout(const CString& line);
    void AddGroupedStakeout(const CString& line);
    void AddOldSubgradeElevation(const CString& line);
    void AddPointStakeout(const CString& line);

    CStringArray& Split(const CString& line, char separator = ',')
    {
        SplitString(line, m_fields, separator);
        return m_fields;
    }
    CStringArray& SplitFilled(const CString& line, int count, char separator = ',')
    {
        SplitString(line, m_fields, separator);
        Fill(m_fields, count);
        return m_fields;
    }

    // Old files marked the repeated station after a long chain break with "-".
    CString Station(CString text) const
    {
        MarkStation(text);
        return text;
    }
    void MarkStation(CString& text) const
    {
        if (m_nVersion <= 510)
            text.Replace('-', '*');
    }

    // The per-plate texts of one side of a width or crossfall row, one per standard plate.
    static void FillPlateValues(CArray<CPmZdView::CLkHpData::CBk>& entries, CStringArray& values,
                                int count)
    {
        count = std::max(count, 0);
        values.SetSize(count);
        entries.SetSize(count);
        for (int j = 0; j < count; ++j)
            entries[j].m_strText = values[j];
    }

    CPmZdView& m_view;
    CCryptFile* m_file;
    const int m_nVersion;
    CSectionReadStatus& m_status;
    CString m_strRaw; // the line last read, as it stands in a file with a key
    CString m_strPlain; // the line last read in place, deciphered
    bool m_bDamaged = false;
    const char* m_pszBlock = ""; // the opening line of the block being read
    bool m_bUnreadNumber = false; // in the row in hand

    CStringArray m_fields;
    static constexpr int kRowFieldRoom = 2;
    std::string_view m_rowFields[kRowFieldRoom];
    CStringArray m_parts;
    CStringArray m_values;

    // Settings that files of old versions kept and that the end of the read applies.
    double m_dStartAzimuth = 0.0;
    double m_dStartX = 0.0;
    double m_dStartY = 0.0;
    CString m_strStartStation;
    int m_nWideningTransition = 0;
    int m_nSuperelevationTransition = 0;
};

void SectionReader::ReadBlocks()
{
    CString line;
    ReadSectionBlocks(
        line, *m_file, m_status, [this](CString& text) { return Next(text); },
        [](const CString& text) { return text == kSectionTerminator; },
        [this](CString& text) -> std::optional<Outcome> {
            if (const BlockOpening* opening = FindOpening(text))
                return ReadBlock(*opening, text);
            return std::nullopt;
        });
}

// Measured ground lines run to millions of rows, read in one pass. The table is not grown row by
// row (each growth moves every row and holds two tables at once): once the first rows fill its
// room, it is given room for as many rows as the rest of the file holds at their length.
Outcome SectionReader::ReadGroundLine(CString& line, const char* opening)
{
    CArray<CPmZdView::CZdmDmx>& table = m_view.m_arrZdmDmx;
    constexpr int kSampleRows = 4096;
    const int first = table.GetSize();
    const ULONGLONG start = m_file->GetPosition();
    const ULONGLONG end = m_file->GetLength();
    ReserveHugePaged(table, first + kSampleRows);
    // Rows shorter than the format are padded, so the check can point at them.
    return ReadExactSplit(line, opening, [&](int fields, const CCryptFile::CLinesInPlace& lines) {
        const int size = table.GetSize();
        if (size == table.GetRoom()) {
            // The row in hand is read already. Should the rows grow longer on the way, half as
            // many again at least.
            const ULONGLONG position = lines.GetPosition();
            const double perRow = static_cast<double>(position - start) / (size - first + 1);
            const double more = static_cast<double>(end - position) / perRow * 1.03 + 1;
            ReserveHugePaged(table, static_cast<int>(std::min<double>(size + std::max<double>(more, size / 2 + 1), INT_MAX)));
        }
        // Made in its place in the table: a text moved right after it is written waits for the
        // write.
        table.SetSize(size + 1);
        CPmZdView::CZdmDmx& r = table[size];
        const std::string_view station = RowField(fields, 0), elevation = RowField(fields, 1);
        r.m_strStation.SetString(station.data(), static_cast<int>(station.size()));
        r.m_strElevation.SetString(elevation.data(), static_cast<int>(elevation.size()));
        MarkStation(r.m_strStation);
        JudgeKeptTexts(r, whole_line_columns::kGroundProfile);
    });
}

Outcome SectionReader::ReadBlock(const BlockOpening& opening, CString& line)
{
    CPmZdView& v = m_view;
    const char* name = opening.line;
    m_pszBlock = name;
    switch (opening.block) {
    case Block::Settings:
        return ReadSettings(line);
    case Block::LeftPlates:
        return ReadPlates(line, name, true);
    case Block::RightPlates:
        return ReadPlates(line, name, false);
    case Block::ChainBreaks:
        return ReadExact(line, name, [&](const CString& row) {
            CStringArray& f = SplitFilled(row, 3);
            CPmZdView::CDuanLian r;
            r.m_strBackStation = f[0];
            r.m_strAheadStation = f[1];
            r.m_strPrefix = f[2];
            JudgeKeptTexts(r, whole_line_columns::kChainBreakStations);
            v.m_arrDuanLian.Add(r);
        });
    case Block::Jd:
        return ReadExact(line, name, [&](const CString& row) {
            CPmZdView::CJd r;
            if (m_nVersion > 650) {
                CStringArray& f = SplitFilled(row, 9);
                r.m_strName = f[0];
                r.m_strStation = f[1];
                r.m_strX = f[2];
                r.m_strY = f[3];
                r.m_strLs1 = f[4];
                r.m_strRadius = f[5];
                r.m_strLs2 = f[6];
                r.m_strStartRadius = f[7];
                r.m_strEndRadius = f[8];
            } else {
                CStringArray& f = SplitFilled(row, 8);
                r.m_strName = f[0];
                r.m_strX = f[1];
                r.m_strY = f[2];
                r.m_strLs1 = f[3];
                r.m_strRadius = f[4];
                r.m_strLs2 = f[5];
                r.m_strStartRadius = f[6];
                r.m_strEndRadius = f[7];
            }
            JudgeKeptTexts(r, whole_line_columns::kIntersectionPoints);
            JudgeKeptTexts(whole_line_columns::SpecialCurveFault(r));
            v.m_arrJd.Add(r);
        });
    case Block::Jm:
        return ReadExact(line, name, [&](const CString& row) {
            CStringArray& f = SplitFilled(row, 7);
            CPmZdView::CJm r;
            r.m_strStation = Station(f[0]);
            if (m_nVersion > 1110) {
                r.m_strX = f[1];
                r.m_strY = f[2];
                r.m_strAzimuth = f[3];
                r.m_strKind = f[4];
                r.m_strStartRadius = f[5];
                r.m_strEndRadius = f[6];
            } else if (m_nVersion > 650) {
                r.m_strX = f[1];
                r.m_strY = f[2];
                r.m_strAzimuth = f[3];
                r.m_strStartRadius = f[4];
                r.m_strKind = f[5];
            } else {
                r.m_strStartRadius = f[1];
                r.m_strKind = f[2];
            }
            JudgeKeptTexts(r, whole_line_columns::kElements);
            v.m_arrJm.Add(r);
        });
    case Block::GroundLine:
        return ReadGroundLine(line, name);
    case Block::ProfileDesign:
        return ReadExact(line, name, [&](const CString& row) {
            CStringArray& f = SplitFilled(row, 3);
            CPmZdView::CZdmShj r;
            r.m_strStation = Station(f[0]);
            r.m_strElevation = f[1];
            r.m_strRadius = f[2];
            JudgeKeptTexts(r, whole_line_columns::kGradePoints);
            v.m_arrZdmShj.Add(r);
        });
    case Block::Widths:
        return ReadWidthRows(line, name, false);
    case Block::Crossfalls:
        return ReadWidthRows(line, name, true);
    case Block::OldWidths:
        return ReadOldWidthRows(line, name, false);
    case Block::OldCrossfalls:
        return ReadOldWidthRows(line, name, true);
    case Block::LeftEdgeLines:
    case Block::RightEdgeLines: {
        CArray<CDlBx>& lines =
            opening.block == Block::LeftEdgeLines ? v.m_arrDlBxLeft : v.m_arrDlBxRight;
        return ReadExact(
            line, name,
            [&](const CString& row) {
                CDlBx edge;
                edge.m_strInput = row;
                JudgeKeptTexts(whole_line_columns::EdgeLineFault(row));
                lines.Add(edge);
            },
            EmptyLines::AreRows);
    }
    case Block::OldCulverts:
    case Block::OldBridgeTemplates:
        return ReadExact(line, name, [](const CString&) {});
    case Block::BridgesTunnels:
        return ReadExact(line, name, [&](const CString& row) {
            CStringArray& f = SplitFilled(row, 9);
            CPmZdView::CQlSdData r;
            r.m_strLabelStation = f[0];
            r.m_strStartStation = f[1];
            r.m_strEndStation = f[2];
            r.m_strType = f[3];
            r.m_strName = f[4];
            r.m_strAngle = f[5];
            r.m_strSpans = f[6];
            r.m_strLeftWidth = f[7];
            r.m_strRightWidth = f[8];
            JudgeKeptTexts(r, whole_line_columns::kBridgesTunnels);
            v.m_arrQlSd.Add(r);
            // Old versions took the earthwork of bridges and tunnels out in the cross-sections.
            CHdm* crossSection = model_host::CrossSectionModel();
            if (m_nVersion < 13100 && crossSection) {
                CHdm::CFlKchQj range;
                range.m_strStartStation = f[1];
                range.m_strEndStation = f[2];
                range.m_strName = f[4].IsEmpty() ? f[3] : f[4];
                crossSection->m_arFlKchQj.Add(range);
            }
        });
    case Block::Junctions:
        return ReadExact(line, name, [&](const CString& row) {
            CStringArray& f = SplitFilled(row, 3);
            CPmZdView::CJchk r;
            r.m_strName = f[0];
            r.m_strStation = f[1];
            r.m_strData = f[2];
            JudgeKeptTexts(r, whole_line_columns::kJunctions);
            v.m_arrJchk.Add(r);
        });
    case Block::ControlPoints:
        return ReadExact(line, name, [&](const CString& row) {
            CStringArray& f = SplitFilled(row, 6);
            CPmZdView::CKzd r;
            r.m_strName = f[0];
            r.m_strX = f[1];
            r.m_strY = f[2];
            r.m_strH = f[3];
            r.m_strRemark = f[4];
            r.m_strStation = f[5];
            JudgeKeptTexts(r, whole_line_columns::kControlPoints);
            v.m_arrKzd.Add(r);
        });
    case Block::ExtraStations:
        return ReadExact(line, name, [&](const CString& row) {
            CStringArray& f = SplitFilled(row, 2);
            CPmZdView::CJzh r;
            r.m_strStation = f[0];
            r.m_strName = f[1];
            JudgeKeptTexts(r, whole_line_columns::kExtraStations);
            v.m_arrJzh.Add(r);
        });
    case Block::StationQueries:
        return ReadUntilHolding(line, "数据结束]", [&](const CString& row) { AddStationQuery(row); });
    case Block::PointQueries:
        return ReadUntilHolding(line, "数据结束]", [&](const CString& row) {
            CPmZdView::CDdChx r;
            if (m_nVersion >= 1022 && m_nVersion <= 1122) {
                CStringArray& f = SplitFilled(row, 4);
                r.m_strName = f[0];
                r.m_strX = f[1];
                r.m_strY = f[2];
                r.m_strZoneStation = f[3];
            } else {
                CStringArray& f = SplitFilled(row, 5);
                r.m_strName = f[0];
                r.m_strX = f[1];
                r.m_strY = f[2];
                r.m_strH = f[3];
                r.m_strZoneStation = f[4];
            }
            JudgeKeptTexts(r, whole_line_columns::kPointQueries);
            v.m_arrDdChx.Add(r);
        });
    case Block::PlateQueries:
        return ReadUntilHolding(line, "数据结束]", [&](const CString& row) {
            CStringArray& f = SplitFilled(row, 2);
            CPmZdView::CJzh r;
            r.m_strStation = f[0];
            r.m_strName = f[1];
            JudgeKeptTexts(r, whole_line_columns::kPlateQueries);
            v.m_arrBkChx.Add(r);
        });
    case Block::LineCross1:
        // Shorter rows than the format are padded like the rows of the other blocks.
        return ReadExact(line, name, [&](const CString& row) {
            CStringArray& f = SplitFilled(row, 6);
            CPmZdView::CZhxQj r;
            r.m_strStartX = f[0];
            r.m_strStartY = f[1];
            r.m_strEndX = f[2];
            r.m_strEndY = f[3];
            r.m_strAzimuth = f[4];
            r.m_strRemark = f[5];
            JudgeKeptTexts(r, whole_line_columns::kCrossingLines);
            v.m_arrZhxQj.Add(r);
        });
    case Block::LineCross2:
        return ReadExact(line, name, [&](const CString& row) {
            CStringArray& f = SplitFilled(row, 9);
            CPmZdView::CZhxQjFy r;
            r.m_strStationX = f[0];
            r.m_strStationY = f[1];
            r.m_strBacksightX = f[2];
            r.m_strBacksightY = f[3];
            r.m_strStartAngle = f[4];
            r.m_strStartDistance = f[5];
            r.m_strEndAngle = f[6];
            r.m_strEndDistance = f[7];
            r.m_strRemark = f[8];
            JudgeKeptTexts(r, whole_line_columns::kObservedCrossingLines);
            v.m_arrZhxQjFy.Add(r);
        });
    case Block::PolarStakeout:
        return ReadExact(line, name, [&](const CString& row) { AddPolarStakeout(row); });
    case Block::Quadrilaterals:
        return ReadUntilHolding(line, "结束]", [&](const CString& row) {
            CStringArray& f = SplitFilled(row, 12);
            CPmZdView::CSbxJgw r;
            r.m_strStation = Station(f[0]);
            r.m_strAngle = f[1];
            r.m_strOffset = f[2];
            r.m_strFront = f[3];
            r.m_strBack = f[4];
            r.m_strLeft = f[5];
            r.m_strRight = f[6];
            r.m_strRemark = f[7];
            r.m_strMode = f[8];
            if (r.m_strMode == "0")
                r.m_strMode = "斜做斜宽";
            else if (r.m_strMode == "1")
                r.m_strMode = "斜做垂宽";
            else if (r.m_strMode == "2")
                r.m_strMode = "正做";
            r.m_strCenterElevation = f[9];
            r.m_strCrossSlope = f[10];
            r.m_strDisplay = f[11];
            JudgeKeptTexts(r, whole_line_columns::kQuadrilaterals);
            v.m_arrSbxJgw.Add(r);
        });
    case Block::CulvertBodies:
        return ReadCulvertBodies(line);
    case Block::WingWalls:
        return ReadUntilHolding(line, "结束]", [&](const CString& row) {
            CStringArray& f = SplitFilled(row, 14);
            CQhBzq r;
            r.m_strCenterStation = f[0];
            r.m_strWingWallPosition = f[1];
            r.m_strFlareAngle = f[2];
            r.m_strWingWallLength = f[3];
            r.m_dWallTopWidth = Real(f[4]);
            r.m_dWallBackSlope = Real(f[5]);
            r.m_dRearWallHeight = Real(f[6]);
            r.m_dFrontWallHeight = Real(f[7]);
            r.m_dFoundationThickness = Real(f[8]);
            r.m_dFrontApronWidth = Real(f[9]);
            r.m_dBackApronWidth = Real(f[10]);
            r.m_strDisplay = f[11];
            r.m_strFlowGrade = f[12];
            r.m_strOpeningHeightDiff = f[13];
            JudgeKeptTexts(r, whole_line_columns::kWingWallTexts);
            v.m_QhData.m_arrBzq.Add(r);
        });
    case Block::CulvertCones:
        return ReadUntilHolding(line, "结束]", [&](const CString& row) {
            CStringArray& f = SplitFilled(row, 6);
            CQhZhp r;
            r.m_strCenterStation = f[0];
            r.m_strConePosition = f[1];
            r.m_strConeHeight = f[2];
            r.m_strLongAxisLength = f[3];
            r.m_strTransAxisLength = f[4];
            r.m_strPointSpacing = f[5];
            JudgeKeptTexts(r, whole_line_columns::kCulvertCones);
            v.m_QhData.m_arrZhp.Add(r);
        });
    case Block::SkewSideStakes:
        return ReadExact(line, name, [&](const CString& row) { AddSkewSideStake(row); });
    case Block::SingleStakeout:
        return ReadUntilHolding(line, "数据结束]", [&](const CString& row) {
            CStringArray& f = SplitFilled(row, 9);
            CPmZdView::CDzhFyD r;
            r.m_strStation = f[0];
            r.m_strAngle = f[1];
            r.m_strOffsets = f[2];
            r.m_strHeightDiff = f[3];
            r.m_strCrossfallMode = f[4];
            r.m_strMedianMode = f[5];
            r.m_strRotation = f[6];
            r.m_strRemark = f[7];
            r.m_strMeasuredElevation = f[8];
            JudgeKeptTexts(r, whole_line_columns::kStakesAtStation);
            v.m_arrDzhFyD.Add(r);
        });
    case Block::ContinuousStakeout:
        return ReadUntilHolding(line, "数据结束]",
                                [&](const CString& row) { AddContinuousStakeout(row); });
    case Block::GroupedStakeout:
        return ReadUntilHolding(line, "数据结束]",
                                [&](const CString& row) { AddGroupedStakeout(row); });
    case Block::StructureCoordinates:
        return ReadExact(line, name, [&](const CString& row) {
            CStringArray& f = SplitFilled(row, 4);
            CPmZdView::CJgwZb r;
            r.m_strStation = Station(f[0]);
            r.m_strAnglesDistances = f[1];
            r.m_strName = f[2];
            r.m_bShow = (f[3].IsEmpty() || Int(f[3]) > 0) ? 1 : 0;
            JudgeKeptTexts(r, whole_line_columns::kStructureOutlines);
            v.m_arrJgwZb.Add(r);
        });
    case Block::PileCoordinates:
        return ReadPileCoordinates(line);
    case Block::OldBridges:
        // Read into the bridge model, which writes them in its own section.
        return ReadOldBridges(line);
    case Block::OldSubgradeElevations:
        return ReadExact(line, name, [&](const CString& row) { AddOldSubgradeElevation(row); });
    case Block::PointStakeout:
        return ReadRows(
            line,
            [](const CString& l) { return l == "[定点放样数据结束]" || l == "[路基测量检查数据结束]"; },
            EmptyLines::Skip, [&](const CString& row) { AddPointStakeout(row); });
    case Block::TrackAdjustment:
        return ReadExact(line, name, [&](const CString& row) {
            CStringArray& f = SplitFilled(row, 6);
            CPmZdView::CGdJzhCht r;
            r.m_strName = f[0];
            r.m_strX = f[1];
            r.m_strY = f[2];
            r.m_strH = f[3];
            r.m_strFormworkOffset = f[4];
            r.m_strHeightDiff = f[5];
            JudgeKeptTexts(r, whole_line_columns::kBasePiles);
            v.m_arrGdJzhCht.Add(r);
        });
    case Block::JunctionStakeout:
        return ReadExact(line, name, [&](const CString& row) {
            CStringArray& f = SplitFilled(row, 5);
            CPmZdView::CJchkFy r;
            r.m_strStationPoint = f[0];
            r.m_strBacksightPoint = f[1];
            r.m_strJunctionName = f[2];
            r.m_dCurveSpacing = Real(f[3]);
            r.m_dStraightSpacing = Real(f[4]);
            v.m_arrJchkFy.Add(r);
        });
    case Block::ConeStakeout:
        // The fields stand in the order the writer puts them (centre station before position);
        // reading them in another order would swap the two at every save and open.
        return ReadExact(line, name, [&](const CString& row) {
            CStringArray& f = SplitFilled(row, 8);
            CPmZdView::CZhpFy r;
            r.m_strName = f[0];
            r.m_strCenterStation = f[1];
            r.m_strPosition = f[2];
            r.m_strAngle = f[3];
            r.m_dEdgeOffset = Real(f[4]);
            r.m_dTransLength = Real(f[5]);
            r.m_dLongLength = Real(f[6]);
            r.m_dPointSpacing = Real(f[7]);
            JudgeKeptTexts(r, whole_line_columns::kConeStakeoutTexts);
            v.m_arrZhpFy.Add(r);
        });
    case Block::ConeCheck:
        // As the writer puts them: the B-axis angle before the A-axis slope.
        return ReadExact(line, name, [&](const CString& row) {
            CStringArray& f = SplitFilled(row, 10);
            CPmZdView::CZhpChqw r;
            r.m_strName = f[0];
            r.m_strApexX = f[1];
            r.m_strApexY = f[2];
            r.m_strApexH = f[3];
            r.m_strAAzimuth = f[4];
            r.m_strBAngle = f[5];
            r.m_strASlope = f[6];
            r.m_strBSlope = f[7];
            r.m_strBSlopeDirection = f[8];
            r.m_strMeasured = f[9];
            JudgeKeptTexts(r, whole_line_columns::kConeChecks);
            v.m_arrZhpChqw.Add(r);
        });
    }
    return Outcome::Closed;
}

Outcome SectionReader::ReadSettings(CString& line)
{
    for (int settings = 0;;) {
        if (!Next(line))
            return Outcome::EndOfFile;
        if (line.IsEmpty())
            continue;
        if (line == "[项目设置结束]")
            return Outcome::Closed;
        const int colon = line.Find(':');
        // Without its closing line the block must not take the blocks behind it.
        if (colon < 0 && EndsUnfinishedBlock(line))
            return Outcome::Interrupted;
        if (CutOffRow(settings))
            return Outcome::EndOfFile;
        if (colon <= 0 || !IsWrittenSectionText(line)) {
            ++m_status.m_nUnplacedLines;
            continue;
        }
        ApplySetting(line.Left(colon), line.Mid(colon + 1), settings);
        NoteUnreadNumbers(settings);
        ++settings;
    }
}

void SectionReader::ApplySetting(const CString& key, const CString& value, int rowsRead)
{
    if (const WholeLineSetting* setting = FindWholeLineSetting(key)) {
        CUnreadSetting unread;
        if (!ReadWholeLineSetting(m_view, *setting, value, m_nVersion, unread))
            NoteUnreadSetting(m_status, BlockNameOf(m_pszBlock), rowsRead, key, unread.text, unread.kept);
        return;
    }
    // Keys of old files that the end of the read turns into rows and plates.
    CPmZdView::CBzhHdm& plates = m_view.m_BzhHdm;
    const auto is = [&key](const char* name) { return key == name; };
    if (is("起点方位角"))
        OldSetting(key, value, rowsRead, m_dStartAzimuth);
    else if (is("起点坐标X"))
        OldSetting(key, value, rowsRead, m_dStartX);
    else if (is("起点坐标Y"))
        OldSetting(key, value, rowsRead, m_dStartY);
    else if (is("起点桩号")) {
        CString station = Station(value);
        if (station.Find('.') > 0) {
            station.TrimRight('0');
            if (station[station.GetLength() - 1] == '.')
                station.Delete(station.GetLength() - 1);
        }
        m_strStartStation = station;
    } else if (is("人行道高度"))
        OldSetting(key, value, rowsRead, plates.m_dLegacySidewalkKerb);
    else if (is("分隔带高度"))
        OldSetting(key, value, rowsRead, plates.m_dLegacySeparatorKerb);
    else if (is("板块名称") || is("板块设置") || is("板块显示") || is("板块宽度") || is("板块横坡"))
        ApplyOldPlateList(key, value);
    else if (is("加宽过渡方式"))
        OldSetting(key, value, rowsRead, m_nWideningTransition);
    else if (is("超高过渡方式"))
        OldSetting(key, value, rowsRead, m_nSuperelevationTransition);
}

// The plate keys of old files describe ten fixed plate slots: 0 to 4 on the left (4 nearest the
// centre line), 5 to 9 on the right (5 nearest). Items that address a plate not present (keys in
// another order than old files wrote them) are passed over.
void SectionReader::ApplyOldPlateList(const CString& key, const CString& value)
{
    CPmZdView::CBzhHdm& plates = m_view.m_BzhHdm;
    CStringArray& items = Split(value);
    Fill(items, 10);

    if (key == "板块名称") {
        for (int i = 0; i < 10; ++i) {
            CPmZdView::CBzhHdm::CBk plate;
            const CString& name = items[i];
            plate.m_strName = name;
            if (name.Find("车行道") >= 0 || name.Find("行车道") >= 0 || name.Find("机动车道") >= 0) {
                plate.m_strKind = "车道";
            } else if (name.Find("中分带") >= 0) {
                plate.m_strKind = "中分带";
                plate.m_dKerbHeight = plates.m_dLegacySeparatorKerb;
            } else if (name.Find("侧分带") >= 0) {
                plate.m_strKind = "绿化带";
                plate.m_dKerbHeight = plates.m_dLegacySeparatorKerb;
            } else if (name.Find("人行道") >= 0) {
                plate.m_strKind = "人行道";
                plate.m_dKerbHeight = plates.m_dLegacySidewalkKerb;
            } else {
                plate.m_strKind = "其它";
            }
            if (i < 5)
                plates.m_arrLeft.InsertAt(0, plate);
            else
                plates.m_arrRight.Add(plate);
        }
        return;
    }

    if (key == "板块设置") {
        int k = 5;
        for (int i = 0; i < 10; ++i) {
            if (items[i] != "0") {
                plates.m_bLegacySlots[i] = 1;
                continue;
            }
            plates.m_bLegacySlots[i] = 0;
            if (i < 5) {
                const int index = 4 - i;
                if (index < plates.m_arrLeft.GetSize())
                    plates.m_arrLeft.RemoveAt(index);
            } else {
                const int index = i - k;
                if (index >= 0 && index < plates.m_arrRight.GetSize()) {
                    plates.m_arrRight.RemoveAt(index);
                    ++k;
                }
            }
        }
        plates.m_nLeftCount = plates.m_arrLeft.GetSize();
        plates.m_nRightCount = plates.m_arrRight.GetSize();
        return;
    }

    plates.SplitPlateColumns(items, m_parts, m_values);
    const auto apply = [this, &key](CArray<CPmZdView::CBzhHdm::CBk>& side, const CStringArray& values) {
        const int n = std::min(side.GetSize(), values.GetSize());
        for (int j = 0; j < n; ++j) {
            if (key == "板块显示")
                side[j].m_bShown = Int(values[j]) != 0 ? 1 : 0;
            else if (key == "板块宽度")
                side[j].m_dWidth = Real(values[j]);
            else
                side[j].m_dCrossfall = Real(values[j]);
        }
    };
    apply(plates.m_arrLeft, m_parts);
    apply(plates.m_arrRight, m_values);
}

Outcome SectionReader::ReadPlates(CString& line, const char* opening, bool left)
{
    CPmZdView::CBzhHdm& standard = m_view.m_BzhHdm;
    CArray<CPmZdView::CBzhHdm::CBk>& plates = left ? standard.m_arrLeft : standard.m_arrRight;
    const Outcome outcome = ReadExact(line, opening, [&](const CString& row) {
        CStringArray& f = SplitFilled(row, 6);
        CPmZdView::CBzhHdm::CBk plate;
        plate.m_strName = f[0];
        plate.m_strKind = f[1];
        plate.m_bShown = Int(f[2]) != 0 ? 1 : 0;
        plate.m_dWidth = Real(f[3]);
        plate.m_dCrossfall = Real(f[4]);
        plate.m_dKerbHeight = Real(f[5]);
        plates.Add(plate);
    });
    // The width and crossfall rows that follow take one value per plate.
    if (left)
        standard.m_nLeftCount = plates.GetSize();
    else
        standard.m_nRightCount = plates.GetSize();
    return outcome;
}

Outcome SectionReader::ReadWidthRows(CString& line, const char* opening, bool crossfall)
{
    CPmZdView& v = m_view;
    return ReadExact(line, opening, [&](const CString& row) {
        SplitString(row, m_parts, '|');
        Fill(m_parts, crossfall ? 5 : 4);
        CPmZdView::CLkHpData data;
        data.m_strStation = Station(m_parts[0]);
        SplitString(m_parts[1], m_values, ',');
        FillPlateValues(data.m_arrLeft, m_values, v.m_BzhHdm.m_nLeftCount);
        SplitString(m_parts[2], m_values, ',');
        FillPlateValues(data.m_arrRight, m_values, v.m_BzhHdm.m_nRightCount);
        if (crossfall) {
            data.m_strCircleImprovement = m_parts[3];
            data.m_strTransition = m_parts[4];
            v.m_arrHpData.Add(data);
        } else {
            data.m_strTransition = m_parts[3];
            v.m_arrLkData.Add(data);
        }
        JudgeKeptTexts(whole_line_columns::PlateRowFault(data, crossfall));
    });
}

// Old width and crossfall rows: a station, then one value for each of the ten plate slots.
Outcome SectionReader::ReadOldWidthRows(CString& line, const char* opening, bool crossfall)
{
    CPmZdView& v = m_view;
    return ReadExact(line, opening, [&](const CString& row) {
        CStringArray& f = Split(row);
        CPmZdView::CLkHpData data;
        data.m_strStation = Station(f[0]);
        CStringArray slotValues;
        for (int i = 1; i < f.GetSize(); ++i)
            slotValues.Add(f[i]);
        Fill(slotValues, 10);
        if (crossfall) {
            if (slotValues[1].IsEmpty())
                slotValues[1] = slotValues[3];
            if (slotValues[8].IsEmpty())
                slotValues[8] = slotValues[6];
        }
        v.m_BzhHdm.SplitPlateColumns(slotValues, m_parts, m_values);
        FillPlateValues(data.m_arrLeft, m_parts, v.m_BzhHdm.m_nLeftCount);
        FillPlateValues(data.m_arrRight, m_values, v.m_BzhHdm.m_nRightCount);
        JudgeKeptTexts(whole_line_columns::PlateRowFault(data, crossfall));
        (crossfall ? v.m_arrHpData : v.m_arrLkData).Add(data);
    });
}

Outcome SectionReader::ReadCulvertBodies(CString& line)
{
    const int d = std::max(4, m_view.m_nDistanceDecimals);
    const int e = std::max(3, m_view.m_nElevationDecimals);
    return ReadUntilHolding(line, "结束]", [&](const CString& row) {
        CStringArray& f = SplitFilled(row, 13);
        CQhBody r;
        r.m_strCenterStation = Station(f[0]);
        r.m_strAngle = f[1];
        r.m_strCenterOffset = f[2];
        r.m_strWidth = f[3];
        r.m_strEdgeLines = f[4];
        r.m_strLeftLength = f[5];
        r.m_strRightLength = f[6];
        r.m_strRemark = f[7];
        r.m_strOpeningDirection = f[8];
        r.m_strLeftElevation = f[9];
        r.m_strRightElevation = f[10];
        r.m_strStructureForm = f[11];
        r.m_strDisplay = f[12];

        // The row is kept as its texts; older layouts are worked out from their numbers, and a
        // number that does not read whole is named and its texts kept as they stood.
        const auto reads = [](const CString& text) { return !IsUnreadableNumber(text.view()); };
        // Fields 3 and 4 were the two part widths of the opening.
        const bool oldWidths = m_nVersion <= 1220;
        const bool widthsRead = oldWidths && reads(f[3]) && reads(f[4]);
        const double a = oldWidths ? Real(f[3]) : 0.0;
        const double b = oldWidths ? Real(f[4]) : 0.0;
        if (oldWidths) {
            r.m_strWidth = widthsRead && std::fabs(a - b) < 0.0001 ? FormatDouble(a + b, -d) : f[3] + ";" + f[4];
            r.m_strEdgeLines.Empty();
        }
        // Fields 9 and 10 were a centre elevation and a cross grade in percent.
        if (m_nVersion <= 1213 && !f[9].IsEmpty()) {
            const bool read = reads(f[9]) && reads(f[10]) && reads(r.m_strLeftLength) && reads(r.m_strRightLength);
            const double elevation = Real(f[9]);
            const double grade = Real(f[10]);
            if (read && !r.m_strLeftLength.IsEmpty())
                r.m_strLeftElevation =
                    FormatDouble(elevation - Real(r.m_strLeftLength) * grade / 100.0, -e);
            if (read && !r.m_strRightLength.IsEmpty())
                r.m_strRightElevation =
                    FormatDouble(elevation + Real(r.m_strRightLength) * grade / 100.0, -e);
        }
        // The opening direction was a code, and skew widths were measured along the axis.
        if (m_nVersion <= 1212) {
            const CString code = r.m_strOpeningDirection;
            if (code == "0") {
                r.m_strOpeningDirection = "斜交斜做";
                if (!r.m_strAngle.IsEmpty()) {
                    double angle = ParseAngleText(r.m_strAngle);
                    NormalizeAngle(&angle);
                    if (angle > std::numbers::pi)
                        angle -= std::numbers::pi;
                    if (widthsRead && angle > 1e-5 && std::fabs(angle - std::numbers::pi / 2) > 1e-5) {
                        const double s = std::sin(angle);
                        const double w1 = s * a;
                        const double w2 = s * b;
                        r.m_strWidth = std::fabs(w1 - w2) < 0.0001
                                           ? FormatDouble(w1 + w2, -d)
                                           : FormatDouble(w1, -d) + ";" + FormatDouble(w2, -d);
                    }
                }
            } else if (code == "2") {
                r.m_strOpeningDirection = "斜交正做";
            } else {
                r.m_strOpeningDirection = "斜交斜做";
            }
        }
        JudgeKeptTexts(r, whole_line_columns::kCulvertBodies);
        m_view.m_QhData.m_arrBody.Add(r);
    });
}

// Bridges of old files, a bridge line followed by its piers and abutments. Empty lines count:
// they start a bridge of their own.
Outcome SectionReader::ReadOldBridges(CString& line)
{
    CString carried[3];
    const CString closing = "[桥梁数据结束]";
    for (int rows = 0;; ++rows) {
        if (!Next(line))
            return Outcome::EndOfFile;
        if (m_bDamaged)
            continue;
        if (line == closing)
            return Outcome::Closed;
        if (!line.IsEmpty() && EndsUnfinishedBlock(line))
            return Outcome::Interrupted;
        if (CutOffRow(rows))
            return Outcome::EndOfFile;
        CStringArray& f = Split(line);
        CBridge* bridgeModel = model_host::BridgeModel();
        if (!bridgeModel)
            continue;
        CArray<CBridge::CQl>& bridges = bridgeModel->m_aQl;
        if (f.GetSize() <= 2) {
            CBridge::CQl bridge;
            bridge.m_strName = f.GetSize() == 0 ? CString("大桥") : f[0];
            if (f.GetSize() == 2)
                bridge.m_strRemark = f[1];
            bridges.Add(bridge);
            for (CString& text : carried)
                text.Empty();
            continue;
        }
        Fill(f, 7);
        for (int i = 0; i < 3; ++i) {
            if (!f[i].IsEmpty())
                carried[i] = f[i];
        }
        CBridge::CQlDt pier;
        pier.m_strName = carried[0];
        pier.m_strStation = carried[1];
        pier.m_strCenter = carried[2];
        pier.m_strJg = f[3];
        pier.m_strElev = f[4];
        JudgeKeptTexts(bridge_columns::PierTextFault(pier));
        NoteUnreadNumbers(rows);
        if (bridges.IsEmpty()) {
            CBridge::CQl bridge;
            bridge.m_strName = "大桥";
            bridges.Add(bridge);
        }
        bridges[bridges.GetSize() - 1].m_aDt.Add(pier);
    }
}

// Pile rows of old files become bridges of the bridge model, which writes them in its own section.
Outcome SectionReader::ReadPileCoordinates(CString& line)
{
    CBridge* model = model_host::BridgeModel();
    std::optional<CBridge> scratch;
    if (!model)
        model = &scratch.emplace();
    if (model->ReadPileCoordinates(*m_file, &m_status))
        return Outcome::Closed;
    // The line that cut the block short, if any, was left in the file for the section.
    return Next(line) ? Outcome::Interrupted : Outcome::EndOfFile;
}

void SectionReader::AddStationQuery(const CString& row)
{
    CPmZdView& v = m_view;
    CPmZdView::CDzhChx r;
    if (m_nVersion > 1161) {
        CStringArray& f = SplitFilled(row, 5);
        r.m_strStation = f[0];
        r.m_strAngle = f[1];
        r.m_strOffsets = f[2];
        r.m_strRemark = f[3];
        JudgeKeptTexts(r, whole_line_columns::kStationQueries);
        v.m_arrDzhChx.Add(r);
        return;
    }
    CStringArray& f = SplitFilled(row, 3);
    r.m_strStation = Station(f[0]);
    r.m_strRemark = f[1];
    // The old switch asked for the side stakes of every plate, or for the centre stake only.
    r.m_strOffsets = Int(f[2]) > 0 ? CString() : CString("0");
    v.m_arrDzhChx.Add(r);
    if (m_nVersion <= 582 && !f[1].IsEmpty()) {
        CPmZdView::CJzh extra;
        extra.m_strStation = f[0];
        extra.m_strName = f[1];
        v.m_arrJzh.Add(extra);
    }
}

void SectionReader::AddPolarStakeout(const CString& row)
{
    CPmZdView::CJzbFy r;
    if (m_nVersion > 540) {
        CStringArray& f = SplitFilled(row, 6);
        r.m_strStationPoint = f[0];
        r.m_strBacksightPoint = f[1];
        r.m_strStartStation = f[2];
        r.m_strEndStation = f[3];
        r.m_strRemark = f[4];
        r.m_bShowSideStakes = Int(f[5]);
    } else {
        CStringArray& f = SplitFilled(row, 7);
        r.m_strStationPoint = f[0] + ";" + f[1];
        r.m_strBacksightPoint = f[2] + ";" + f[3];
        r.m_strStartStation = Station(f[4]);
        r.m_strEndStation = Station(f[5]);
        r.m_strRemark = f[6];
    }
    JudgeKeptTexts(r, whole_line_columns::kPolarStakeouts);
    m_view.m_arrJzbFy.Add(r);
}

// Skew side stakes of old files become single-station side stakes.
void SectionReader::AddSkewSideStake(const CString& row)
{
    CPmZdView::CDzhFyD r;
    if (m_nVersion < 220) {
        CStringArray& f = SplitFilled(row, 4);
        r.m_strStation = f[0];
        r.m_strAngle = f[1];
        r.m_strOffsets = f[2];
        r.m_strRemark = f[3];
    } else if (m_nVersion <= 1021) {
        CStringArray& f = SplitFilled(row, 5);
        r.m_strStation = Station(f[0]);
        r.m_strAngle = f[1];
        r.m_strOffsets =
            WithoutTrailingSemicolons(CPmZdView::NegateOffsetList(f[2]) + f[3]);
        r.m_strRemark = f[4];
    } else {
        // No version wrote this block after 1021; its rows would only be empty records.
        return;
    }
    JudgeKeptTexts(r, whole_line_columns::kStakesAtStation);
    m_view.m_arrDzhFyD.Add(r);
}

void SectionReader::AddContinuousStakeout(const CString& row)
{
    CPmZdView::CDzhFyLx r;
    if (m_nVersion > 1021) {
        CStringArray& f = SplitFilled(row, 11);
        r.m_strStartStation = f[0];
        r.m_strEndStation = f[1];
        r.m_strIncrement = f[2];
        r.m_strAngle = f[3];
        r.m_strOffsets = f[4];
        r.m_strHeightDiff = f[5];
        r.m_strCrossfallMode = f[6];
        r.m_strMedianMode = f[7];
        r.m_strRotation = f[8];
        r.m_strDisplayMode = ShowModeText(f[9]);
        r.m_strRemark = f[10];
    } else {
        const bool oldest = m_nVersion <= 540;
        CStringArray& f = SplitFilled(row, oldest ? 12 : 10);
        r.m_strStartStation = oldest ? Station(f[0]) : f[0];
        r.m_strEndStation = oldest ? Station(f[1]) : f[1];
        r.m_strIncrement = (!f[3].IsEmpty() && f[3] != "同逐桩表") ? f[2] : f[3];
        if (oldest && (r.m_strIncrement == "整桩距" || r.m_strIncrement == "整桩号"))
            r.m_strIncrement = "起点递增";
        r.m_strAngle = f[4];
        r.m_strOffsets = oldest
                             ? CPmZdView::NegateOffsetList(f[5]) + f[6]
                             : CPmZdView::NegateOffsetList(f[4]) + f[5];
        r.m_strOffsets = WithoutTrailingSemicolons(r.m_strOffsets);
        r.m_strRemark = oldest ? f[11] : f[9];
    }
    JudgeKeptTexts(r, whole_line_columns::kStakeRanges);
    m_view.m_arrDzhFyLx.Add(r);
}

void SectionReader::AddGroupedStakeout(const CString& row)
{
    CPmZdView::CDzhFyFz r;
    CStringArray& f = SplitFilled(row, 8);
    r.m_strName = f[0];
    if (m_nVersion > 1021) {
        r.m_nCount = Int(f[1]);
        r.m_strDisplayMode = ShowModeText(f[2]);
        r.m_strHeightDiff = f[3];
        r.m_strCrossfallMode = f[4];
        r.m_strMedianMode = f[5];
        r.m_strRotation = f[6];
        r.m_strData = f[7];
    } else {
        r.m_nCount = Int(f[3]) + Int(f[4]);
        // Groups of four items: two texts, then the left offsets (mirrored) and the right ones.
        CStringArray items;
        SplitString(f[5], items, '|');
        CString data;
        for (int g = 0; 4 * g + 3 < items.GetSize(); ++g) {
            if (g > 0)
                data += "|";
            data += items[4 * g] + "|" + items[4 * g + 1] + "|" +
                    CPmZdView::NegateOffsetList(items[4 * g + 2]) + items[4 * g + 3];
        }
        r.m_strData = data;
        r.m_strDisplayMode = ShowModeText(f[6]);
    }
    JudgeKeptTexts(r, whole_line_columns::kStakeGroups);
    m_view.m_arrDzhFyFz.Add(r);
}

// Subgrade construction elevations of old files become continuous side stakes.
void SectionReader::AddOldSubgradeElevation(const CString& row)
{
    CStringArray& f = SplitFilled(row, 10);
    CPmZdView::CDzhFyLx r;
    r.m_strStartStation = Station(f[0]);
    r.m_strEndStation = Station(f[1]);
    r.m_strRemark = f[2];
    r.m_strHeightDiff = f[3];
    // Read as the continuous stakes it becomes: a display code would otherwise turn into its text
    // only at the next save and open.
    r.m_strDisplayMode = ShowModeText(f[4]);
    r.m_strOffsets = CPmZdView::NegateOffsetList(f[5]) + f[6];
    r.m_strCrossfallMode = f[7];
    r.m_strMedianMode = f[9];
    if (r.m_strMedianMode == "1")
        r.m_strMedianMode = "不变";
    else if (r.m_strMedianMode == "0")
        r.m_strMedianMode = "从中线起算";
    if (m_nVersion <= 691)
        MapOldCrossfallMode(r.m_strCrossfallMode, r.m_strMedianMode);
    JudgeKeptTexts(r, whole_line_columns::kStakeRanges);
    m_view.m_arrDzhFyLx.Add(r);
}

void SectionReader::AddPointStakeout(const CString& row)
{
    CStringArray& f = SplitFilled(row, 10);
    CPmZdView::CDdFy r;
    r.m_strName = f[0];
    r.m_strX = f[1];
    r.m_strY = f[2];
    r.m_strH = f[3];
    r.m_strDesignOffset = f[4];
    r.m_strHeightDiff = f[5];
    r.m_strCrossfallMode = f[6];
    r.m_strMedianMode = f[7];
    r.m_strRotation = f[8];
    r.m_strZoneStation = f[9];
    if (r.m_strMedianMode == "是")
        r.m_strMedianMode = "不变";
    else if (r.m_strMedianMode == "否")
        r.m_strMedianMode = "从中线起算";
    if (m_nVersion <= 691)
        MapOldCrossfallMode(r.m_strCrossfallMode, r.m_strMedianMode);
    JudgeKeptTexts(r, whole_line_columns::kCheckPoints);
    m_view.m_arrDdFy.Add(r);
}

void SectionReader::FinishRead()
{
    CPmZdView& v = m_view;

    // The title-block texts the table offers name the parties of the project just read; a
    // quiet read is of another route and leaves the open project's.
    if (!model_host::IsQuietLoad()) {
        CStringArray presets;
        BuildHeaderTextPresets(v, presets);
        v.ResetInPlaceCombo(presets);
    }

    v.m_BzhHdm.ComputeOffsets();
    v.m_BzhHdm.CheckPlates();

    // Old versions kept the start point of the line among the settings.
    if (m_nVersion <= 650) {
        if (!v.m_arrJm.IsEmpty()) {
            CPmZdView::CJm& first = v.m_arrJm[0];
            first.m_strX = FormatDouble(m_dStartX, -8);
            first.m_strY = FormatDouble(m_dStartY, -8);
            first.m_strAzimuth = FormatDouble(m_dStartAzimuth, -8);
        } else if (!v.m_arrJd.IsEmpty()) {
            v.m_arrJd[0].m_strStation = m_strStartStation;
        }
    }

    if (v.m_BzhHdm.m_nWidthType == 1) {
        v.BindEdgeLinesToPlates();
        // Old files gave the plates' offsets in the width table.
        v.ConvertLegacyWidthRows();
    } else {
        v.CompleteOldWidthRows(m_nWideningTransition, m_nSuperelevationTransition);
    }
}

} // namespace

bool IsWholeLineBlockOpening(const CString& line)
{
    return FindOpening(line) != nullptr;
}

int CPmZdView::ReadProjectSection(CCryptFile* file, CSectionReadStatus* status)
{
    const int version = model_host::FileVersion();
    SetDefaultSettings();
    m_BzhHdm.Reset();
    // A read starts with none of the previous project's pier or variable-section templates.
    if (CBridge* bridges = model_host::BridgeModel()) {
        bridges->m_aJgMb.RemoveAll();
        bridges->m_aBjmMb.RemoveAll();
    }

    CSectionReadStatus read;
    SectionReader reader(*this, file, version, read);
    reader.ReadBlocks();
    reader.FinishRead();
    if (status)
        *status = read;
    return read.IsWhole() ? TRUE : FALSE;
}
