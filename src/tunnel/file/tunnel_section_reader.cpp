// The reader of the tunnel section of the project file: the settings, every block the writer
// produces, and the block names, row layouts and repeated rows of older versions.
//
// A block cut short does not take the lines behind it: it ends at the section's end line, at a
// section marker, which is left for the document, and at the opening line of another block of
// the section, which then opens its block. Such a section, and one holding lines the cipher
// refuses or that no writer produces, is read as far as it goes; the read status says what was
// missing.

#include "alignment/file/section_block_loop.h"
#include "alignment/file/section_line_reader.h"
#include "alignment/file/whole_line_section_format.h"
#include "geometry/number_text.h"
#include "model/crypt_file.h"
#include "model/model_host.h"
#include "model/section_read_status.h"
#include "platform/c_locale.h"
#include "tunnel/file/tunnel_section_blocks.h"
#include "tunnel/sui_dao.h"
#include "tunnel/tunnel_settings.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace {

using namespace tunnel_file;
using ReadEnd = BlockReadEnd;

// Versions whose files hold rows or values otherwise than today's.
constexpr int kNoChainageDiffVersion = 670;     // and lower: "消除里程差" off
constexpr int kFourFieldLibraryVersion = 721;   // and lower
constexpr int kOldBuiltInSectionsVersion = 751; // and lower
constexpr int kRepeatedRowsVersion = 960;       // and lower
constexpr int kElevenFieldQueryVersion = 1005;  // from here on
constexpr int kSlopeCodeVersion = 1010;         // and lower
constexpr int kCentimetreUnitVersion = 1183;    // below: unit 1 stood for millimetres
constexpr int kCircleFitLiftVersion = 982;      // from here on

// Up to the version with the runaway guard, rows of stages 3 and 4 could repeat the block from its
// first row on; this many were taken before a repeat of the first one ended the block.
// The settings block as a damaged place is named.
constexpr const char* kSettingsPlace = "隧道项目设置";
constexpr int kRepeatedPointsLimit = 20001;
constexpr int kRepeatedHolesLimit = 10001;

// Built-in design sections of older versions, and what they are now.
const char* const kOldBuiltInSections[][2] = {
    {"5.4;6.59|-5.24;-6.9483;5.45;|5.24;-6.9483;5.45;",
     "5.4;6.59|-5.24;-6.9483;5.45;;5.24;0;;|5.24;-6.9483;5.45;;-5.24;0;;"},
    {"0;10.45|;;10.6;45;;;7.6;60|;;10.6;45;;;7.6;60",
     "0;10.45|;;10.6;45;;;7.6;60;9.4624;0;;|;;10.6;45;;;7.6;60;-9.4624;-0;;"},
    {"0;7.97|;;4.5;30;;;5.54;35.42;;;5.41;24.18;;;7.39;20.4553;0.5;0;;;1.5;-1.247;2.3;|;;4.5;30;;;5.54;35.42;;;5.41;"
     "24.18;;;7.39;20.4553;-0.5;0;;;-1.5;-1.247;2.3;",
     "0;7.97|;;4.5;30;;;5.54;35.42;;;5.41;24.18;;;7.39;20.4553;0.5;0;;;1.5;-1.247;2.3;;2.5285;0;;|;;4.5;30;;;5.54;"
     "35.42;;;5.41;24.18;;;7.39;20.4553;-0.5;0;;;-1.5;-1.247;2.3;;-2.5285;-0;;"},
};

constexpr const char* kHoleBlockClosingName = "连续断面炮眼数据结束]";

class TunnelSectionReader {
public:
    TunnelSectionReader(CSuiDao& tunnel, CCryptFile& file, int version, CSectionReadStatus& status)
        : m_tunnel(tunnel), m_file(file), m_nVersion(version), m_status(status), m_lines(file, version, status)
    {
    }

    void Read();
    // Files up to the runaway guard's version may hold rows of stages 3 and 4 twice.
    void RemoveRepeatedRows();

private:
    // The next line into m_line; false at the end of the file.
    bool Next(bool plainRow = false) { return m_lines.Next(m_line, plainRow); }

    static bool EndsUnfinishedBlock(const CString& line)
    {
        return IsSectionFrameLine(line, IsTunnelBlockOpening);
    }

    bool CutOffRow(const CString& block, int rowsRead) { return m_lines.CutOffRow(block, rowsRead); }

    ReadEnd ReadSettings();
    ReadEnd ReadBlock(const TunnelBlock& block, int stage, const CString& opening);
    // Whether this version's rows of the block are laid out otherwise than today's.
    bool HoldsOlderLayout(RowRule rule) const;
    // Fits the fields of a row of an older layout to today's, in m_fields.
    void ConvertRow(const TunnelBlock& block);
    // Files up to 751 hold three built-in design sections in an older form.
    void ReplaceOldBuiltInSection(const TunnelBlock& block);

    CSuiDao& m_tunnel;
    CCryptFile& m_file;
    const int m_nVersion;
    CSectionReadStatus& m_status;

    CSectionLineReader m_lines;
    CString m_line;
    CStringArray m_fields;
    std::vector<std::string_view> m_views;   // the fields of the row in hand
};

void TunnelSectionReader::Read()
{
    ReadSectionBlocks(
        m_line, m_file, m_status, [this](CString&) { return Next(); },
        [](const CString& text) { return text == kSectionTerminator; },
        [this](const CString& text) -> std::optional<ReadEnd> {
            if (text == kSettingsOpening)
                return ReadSettings();
            int stage = 0;
            const TunnelBlock* block = FindOpenedBlock(text, stage);
            if (!block)
                return std::nullopt;
            // Reading the block moves the line in hand on.
            const CString opening = text;
            return ReadBlock(*block, stage, opening);
        });
}

ReadEnd TunnelSectionReader::ReadSettings()
{
    for (int lines = 0;; ++lines) {
        if (!Next())
            return ReadEnd::EndOfFile;
        if (m_line.IsEmpty())
            continue;
        if (m_line == kSettingsClosing)
            return ReadEnd::Closed;
        if (EndsUnfinishedBlock(m_line))
            return ReadEnd::Interrupted;
        if (CutOffRow(kSettingsPlace, lines))
            return ReadEnd::EndOfFile;
        if (!IsWrittenSectionText(m_line)) {
            ++m_status.m_nUnplacedLines;
            continue;
        }
        const int colon = m_line.Find(':');
        if (colon <= 0)
            continue;
        const CSdSetting* setting = FindTunnelSetting(m_line.Left(colon));
        if (!setting)
            continue;
        CString value = m_line.Mid(colon + 1);
        int unit = 0;
        // Unit 1 stood for millimetres before centimetres were offered.
        if (setting->integer == &CSuiDao::m_nOverUnderUnit && m_nVersion < kCentimetreUnitVersion &&
            ReadFileInteger(value.view(), unit) && unit == 1)
            value = "2";
        if (!ReadTunnelSetting(m_tunnel, *setting, value))
            NoteUnreadSetting(m_status, kSettingsPlace, lines, setting->key, value,
                              setting->integer ? m_tunnel.*setting->integer : m_tunnel.*setting->real);
    }
}

ReadEnd TunnelSectionReader::ReadBlock(const TunnelBlock& block, int stage, const CString& opening)
{
    const CString closing = opening.Left(opening.GetLength() - 1) + "结束]";
    const CString name = opening.Mid(1, opening.GetLength() - 2);
    const bool guarded = m_nVersion <= kRepeatedRowsVersion && (stage == 3 || stage == 4) &&
                         (block.rule == RowRule::RepeatedPoints || block.rule == RowRule::RepeatedHoles);
    const int takenBeforeGuard = block.rule == RowRule::RepeatedPoints ? kRepeatedPointsLimit : kRepeatedHolesLimit;
    CString firstRow;
    bool repeating = false;
    m_views.resize(static_cast<size_t>(block.fieldCount));
    for (int rows = 0;;) {
        if (!Next(block.plainRows))
            return ReadEnd::EndOfFile;
        if (m_line.IsEmpty())
            continue;
        if (m_line == closing)
            return ReadEnd::Closed;
        if (EndsUnfinishedBlock(m_line))
            return ReadEnd::Interrupted;
        // Split in the pass that finds whether a writer can have written it, which counts its
        // commas too.
        const int found = SplitWrittenRow(m_line, ',', m_views.data(), block.fieldCount);
        const bool holdsComma = found >= 0 ? found > 1 : HoldsComma(m_line);
        if ((block.end == RowsEnd::NoComma && !holdsComma) ||
            (block.end == RowsEnd::HoleEnd && HoldsAfterFirst(m_line, kHoleBlockClosingName))) {
            // Another block's end: this one lost its own.
            m_status.NoteCutBlock(opening);
            return ReadEnd::Closed;
        }
        if (CutOffRow(name, rows))
            return ReadEnd::EndOfFile;
        if (found < 0) {
            ++m_status.m_nUnplacedLines;
            continue;
        }
        if (guarded) {
            if (rows == 0)
                firstRow = m_line;
            else if (rows >= takenBeforeGuard && m_line == firstRow)
                repeating = true;
            if (repeating)
                continue;
        }
        const int count = block.fieldCount;
        if (HoldsOlderLayout(block.rule)) {
            SplitString(m_line, m_fields, ',');
            ConvertRow(block);
            m_fields.SetSize(count);
            for (int i = 0; i < count; ++i)
                m_views[i] = m_fields[i].view();
        } else {
            // Rows laid out as today's are taken straight from the line, field by field.
            std::fill(m_views.begin() + std::min(found, count), m_views.end(), std::string_view(""));
        }
        SectionRowFields fields(m_views);
        block.row(fields, m_tunnel, stage, block.rowCount(m_tunnel, stage));
        if (fields.UnreadNumber())
            NoteUnreadNumber(m_status, name, rows);
        ReplaceOldBuiltInSection(block);
        ++rows;
    }
}

bool TunnelSectionReader::HoldsOlderLayout(RowRule rule) const
{
    switch (rule) {
    case RowRule::Library:
        return m_nVersion <= kFourFieldLibraryVersion;
    case RowRule::PointQuery:
        return m_nVersion <= kSlopeCodeVersion;
    case RowRule::CircleFit:
        return m_nVersion < kCircleFitLiftVersion;
    default:
        return false;
    }
}

void TunnelSectionReader::ConvertRow(const TunnelBlock& block)
{
    CStringArray& f = m_fields;
    switch (block.rule) {
    case RowRule::Library:
        // Name, then the crown, the left and the right side of the excavation's outline.
        if (m_nVersion <= kFourFieldLibraryVersion) {
            f.SetSize(4);
            const CString outline = f[1] + ";" + f[2] + "|" + f[3];
            f.SetSize(2);
            f[1] = outline;
        }
        break;
    case RowRule::PointQuery:
        if (m_nVersion < kElevenFieldQueryVersion) {
            // Name, X, Y, H, the structure's offset, height difference, thickness and lift flag.
            f.SetSize(8);
            f.InsertAt(4, CString());
        } else if (m_nVersion <= kSlopeCodeVersion) {
            f.SetSize(block.fieldCount);
            // A code that does not read whole is kept as it stood.
            if (!f[9].IsEmpty() && !IsUnreadableNumber(f[9].view()))
                f[9] = GetSlopeCorrectionText(atoi_c(f[9]));
        }
        break;
    case RowRule::CircleFit:
        // Without the lift's field before the radius.
        if (m_nVersion < kCircleFitLiftVersion) {
            f.SetSize(5);
            f.InsertAt(3, CString());
        }
        break;
    default:
        break;
    }
}

void TunnelSectionReader::ReplaceOldBuiltInSection(const TunnelBlock& block)
{
    if (block.rule != RowRule::Library || m_nVersion > kOldBuiltInSectionsVersion)
        return;
    CArray<CSuiDao::CSdShjDmK>& library = m_tunnel.m_arShjDmK;
    CString& excavation = library[library.GetSize() - 1].m_strStage[0];
    for (const auto& [old, now] : kOldBuiltInSections)
        if (excavation == old)
            excavation = now;
}

// The rows of a table without those equal to a row before them, moved up in place. Equal rows
// have equal hashes; a row without a hash equals no other.
template <class Record, class Hash, class Equal>
void KeepFirstOfEqualRows(CArray<Record>& table, Hash hash, Equal equal)
{
    const int n = table.GetSize();
    // The kept rows by hash, open addressing at most half full.
    size_t tableSize = 16;
    while (tableSize < 2 * static_cast<size_t>(n))
        tableSize *= 2;
    std::vector<int> keptAt(tableSize, -1);
    int kept = 0;
    for (int i = 0; i < n; ++i) {
        Record& row = table[i];
        if (const std::optional<size_t> h = hash(row)) {
            size_t slot = *h & (tableSize - 1);
            while (keptAt[slot] >= 0 && !equal(table[keptAt[slot]], row))
                slot = (slot + 1) & (tableSize - 1);
            if (keptAt[slot] >= 0)
                continue;
            keptAt[slot] = kept;
        }
        if (kept != i)
            table[kept] = std::move(row);
        ++kept;
    }
    table.SetSize(kept);
}

size_t HashOfTexts(std::initializer_list<const CString*> texts)
{
    size_t h = 0;
    for (const CString* text : texts)
        h = (h ^ std::hash<std::string_view>()(text->view())) * 0x9E3779B97F4A7C15ull;
    return h;
}

size_t HashOfNumber(double value)
{
    // Equal numbers, zero of either sign among them, give equal hashes.
    return std::hash<double>()(value + 0.0);
}

void TunnelSectionReader::RemoveRepeatedRows()
{
    if (m_nVersion > kRepeatedRowsVersion)
        return;
    for (int stage = 3; stage < CSuiDao::StageCount; ++stage) {
        KeepFirstOfEqualRows(
            m_tunnel.m_arLxClPt[stage],
            [](const CSuiDao::CSdLxClPt& r) -> std::optional<size_t> {
                return HashOfTexts({&r.m_strX, &r.m_strY, &r.m_strH});
            },
            [](const CSuiDao::CSdLxClPt& a, const CSuiDao::CSdLxClPt& b) {
                return a.m_strX == b.m_strX && a.m_strY == b.m_strY && a.m_strH == b.m_strH;
            });
        KeepFirstOfEqualRows(
            m_tunnel.m_arLxDdChx[stage],
            [](const CSuiDao::CSdDdChx& r) -> std::optional<size_t> {
                return HashOfTexts({&r.m_strX, &r.m_strY, &r.m_strH, &r.m_strThickness, &r.m_strStructureOffset,
                                    &r.m_strStructureHeightDiff});
            },
            [](const CSuiDao::CSdDdChx& a, const CSuiDao::CSdDdChx& b) {
                return a.m_strX == b.m_strX && a.m_strY == b.m_strY && a.m_strH == b.m_strH &&
                       a.m_strThickness == b.m_strThickness && a.m_strStructureOffset == b.m_strStructureOffset &&
                       a.m_strStructureHeightDiff == b.m_strStructureHeightDiff;
            });
        KeepFirstOfEqualRows(
            m_tunnel.m_arLxDmPy[stage],
            [](const CSuiDao::CSdDmPy& r) -> std::optional<size_t> {
                // A number that is no number equals none.
                if (std::isnan(r.m_dHoleSpacing) || std::isnan(r.m_dRadialOffset))
                    return std::nullopt;
                return HashOfTexts({&r.m_strStation}) ^ HashOfNumber(r.m_dHoleSpacing) * 31 ^
                       HashOfNumber(r.m_dRadialOffset) * 131 ^ static_cast<size_t>(r.m_bFeaturePoints);
            },
            [](const CSuiDao::CSdDmPy& a, const CSuiDao::CSdDmPy& b) {
                return a.m_strStation == b.m_strStation && a.m_bFeaturePoints == b.m_bFeaturePoints &&
                       a.m_dHoleSpacing == b.m_dHoleSpacing && a.m_dRadialOffset == b.m_dRadialOffset;
            });
    }
}

} // namespace

CString GetSlopeCorrectionText(int code)
{
    switch (code) {
    case 1:
        return "自动校正";
    case 2:
        return "前坡校正";
    case 3:
        return "后坡校正";
    default:
        return "不校正";
    }
}

int CSuiDao::ReadSection(CCryptFile& file, CSectionReadStatus* status)
{
    const int version = model_host::FileVersion();
    // What the file does not hold is a new project's, but for the sample section.
    SetSampleData();
    m_arShjDmK.RemoveAll();
    if (version <= kNoChainageDiffVersion)
        m_bEliminateChainageDiff = 0;
    CSectionReadStatus read;
    TunnelSectionReader reader(*this, file, version, read);
    reader.Read();
    reader.RemoveRepeatedRows();
    if (status)
        *status = read;
    return 1;
}
