#include "inspection/file/jc_section.h"

#include "alignment/file/section_block_loop.h"
#include "alignment/file/section_line_reader.h"
#include "alignment/file/whole_line_section_format.h"
#include "geometry/field_scan.h"
#include "geometry/number_text.h"
#include "inspection/input_columns.h"
#include "model/crypt_file.h"
#include "model/section_read_status.h"
#include "platform/c_locale.h"
#include "platform/file_name_text.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

namespace {

constexpr const char* kInspectionMarker = "--------检测资料--------";
constexpr const char* kJcSettingsOpening = "[项目设置]";
constexpr const char* kJcSettingsClosing = "[项目设置结束]";
constexpr const char* kPresetsOpening = "[分层设置数据]";
constexpr const char* kBatchesOpening = "[断面分批数据]";

// The fields of a record row, in file order.
using LayerField = CString CJcModel::CFcJc::*;
using StructureField = CString CJcModel::CJgwJc::*;
const LayerField kNineFields[] = {&CJcModel::CFcJc::m_layerName,    &CJcModel::CFcJc::m_startStation,
                                  &CJcModel::CFcJc::m_endStation,   &CJcModel::CFcJc::m_positions,
                                  &CJcModel::CFcJc::m_data,         &CJcModel::CFcJc::m_stationPoint,
                                  &CJcModel::CFcJc::m_backsightPoint, &CJcModel::CFcJc::m_tableName,
                                  &CJcModel::CFcJc::m_date};
const LayerField kSevenFields[] = {&CJcModel::CFcJc::m_layerName, &CJcModel::CFcJc::m_startStation,
                                   &CJcModel::CFcJc::m_endStation, &CJcModel::CFcJc::m_positions,
                                   &CJcModel::CFcJc::m_data,      &CJcModel::CFcJc::m_tableName,
                                   &CJcModel::CFcJc::m_date};
const LayerField kSixFields[] = {&CJcModel::CFcJc::m_layerName, &CJcModel::CFcJc::m_startStation,
                                 &CJcModel::CFcJc::m_endStation, &CJcModel::CFcJc::m_data,
                                 &CJcModel::CFcJc::m_tableName, &CJcModel::CFcJc::m_date};
// The texts of a structure row; the ID follows them.
const StructureField kStructureSeven[] = {&CJcModel::CJgwJc::m_workElement,   &CJcModel::CJgwJc::m_tolerance,
                                          &CJcModel::CJgwJc::m_data,          &CJcModel::CJgwJc::m_stationPoint,
                                          &CJcModel::CJgwJc::m_backsightPoint, &CJcModel::CJgwJc::m_tableName,
                                          &CJcModel::CJgwJc::m_date};
const StructureField kStructureFive[] = {&CJcModel::CJgwJc::m_workElement, &CJcModel::CJgwJc::m_tolerance,
                                         &CJcModel::CJgwJc::m_data, &CJcModel::CJgwJc::m_tableName,
                                         &CJcModel::CJgwJc::m_date};

// One block of record rows.
struct CJcBlock {
    const char* opening;
    const char* closing;
    int kind;              // LayerKind or StructureKind
    bool structure;
    bool spotCheck;
    const void* fields;    // LayerField[] or StructureField[]
    int texts;             // the texts of a row; a structure row's ID follows them
    CJudgedParts points;   // the fields of each of its measured points
};

const CJcBlock kJcBlocks[] = {
    {"[分层全站仪放样数据]", "[分层全站仪放样数据结束]", CJcModel::LayerStakeout, false, false, kNineFields, 9,
     CJudgedParts(inspection_columns::kLayerStakeout)},
    {"[分层平面位置检测数据]", "[分层平面位置检测数据结束]", CJcModel::LayerPlan, false, false, kNineFields, 9,
     CJudgedParts(inspection_columns::kLayerPlan)},
    {"[分层水准检测数据]", "[分层水准检测数据结束]", CJcModel::LayerLevelling, false, false, kSevenFields, 7,
     CJudgedParts(inspection_columns::kLayerLevelling)},
    {"[分层横坡检测数据]", "[分层横坡检测数据结束]", CJcModel::LayerCrossSlope, false, false, kSevenFields, 7,
     CJudgedParts(inspection_columns::kLayerCrossSlope)},
    {"[分层宽度检测数据]", "[分层宽度检测数据结束]", CJcModel::LayerWidth, false, false, kSixFields, 6,
     CJudgedParts(inspection_columns::kLayerWidth)},
    {"[分层全站仪放样抽检数据]", "[分层全站仪放样抽检数据结束]", CJcModel::LayerStakeout, false, true, kNineFields, 9,
     CJudgedParts(inspection_columns::kLayerStakeout)},
    {"[分层平面位置抽检数据]", "[分层平面位置抽检数据结束]", CJcModel::LayerPlan, false, true, kNineFields, 9,
     CJudgedParts(inspection_columns::kLayerPlan)},
    {"[分层水准抽检数据]", "[分层水准抽检数据结束]", CJcModel::LayerLevelling, false, true, kSevenFields, 7,
     CJudgedParts(inspection_columns::kLayerLevelling)},
    {"[分层横坡抽检数据]", "[分层横坡抽检数据结束]", CJcModel::LayerCrossSlope, false, true, kSevenFields, 7,
     CJudgedParts(inspection_columns::kLayerCrossSlope)},
    {"[分层宽度抽检数据]", "[分层宽度抽检数据结束]", CJcModel::LayerWidth, false, true, kSixFields, 6,
     CJudgedParts(inspection_columns::kLayerWidth)},
    {"[结构物全站仪放样数据]", "[结构物全站仪放样数据结束]", CJcModel::StructureStakeout, true, false, kStructureSeven, 7,
     CJudgedParts(inspection_columns::kStructureStakeout)},
    {"[结构物平面位置检测数据]", "[结构物平面位置检测数据结束]", CJcModel::StructurePlan, true, false, kStructureSeven, 7,
     CJudgedParts(inspection_columns::kStructurePlan)},
    {"[结构物水准检测数据]", "[结构物水准检测数据结束]", CJcModel::StructureLevelling, true, false, kStructureFive, 5,
     CJudgedParts(inspection_columns::kStructureLevelling)},
    {"[结构物全站仪放样抽检数据]", "[结构物全站仪放样抽检数据结束]", CJcModel::StructureStakeout, true, true, kStructureSeven, 7,
     CJudgedParts(inspection_columns::kStructureStakeout)},
    {"[结构物平面位置检测抽检数据]", "[结构物平面位置检测抽检数据结束]", CJcModel::StructurePlan, true, true, kStructureSeven, 7,
     CJudgedParts(inspection_columns::kStructurePlan)},
    {"[结构物水准检测抽检数据]", "[结构物水准检测抽检数据结束]", CJcModel::StructureLevelling, true, true, kStructureFive, 5,
     CJudgedParts(inspection_columns::kStructureLevelling)},
};

const LayerField* LayerFields(const CJcBlock& block)
{
    return static_cast<const LayerField*>(block.fields);
}

const StructureField* StructureFields(const CJcBlock& block)
{
    return static_cast<const StructureField*>(block.fields);
}

// Text p of a record row in file order.
CString& JcRowField(const CJcBlock& block, CJcModel::CFcJc& record, int p)
{
    return record.*LayerFields(block)[p];
}

CString& JcRowField(const CJcBlock& block, CJcModel::CJgwJc& record, int p)
{
    return record.*StructureFields(block)[p];
}

CString PresetsClosing()
{
    return "[分层设置数据结束]";
}

CString BatchesClosing()
{
    return "[断面分批数据结束]";
}

bool IsJcOpening(const CString& line)
{
    if (line == kJcSettingsOpening || line == kPresetsOpening || line == kBatchesOpening)
        return true;
    return std::any_of(std::begin(kJcBlocks), std::end(kJcBlocks),
                       [&](const CJcBlock& block) { return line == block.opening; });
}

// A preset line that reads as an opening, a marker or the terminator would end its block when the
// file is opened again: its first character is written in its full-width form.
bool MakeFrameLineSafe(CString& line)
{
    if (!IsSectionFrameLine(line, IsJcOpening))
        return false;
    line = CString(line[0] == '[' ? "［" : "－") + line.Mid(1);
    return true;
}

class CJcSectionWriter {
public:
    CJcSectionWriter(CCryptFile& file, CJcModel& model, CJcTableSettings& table)
        : m_file(file), m_model(model), m_table(table)
    {
    }

    void Write()
    {
        Line(kInspectionMarker);
        Line(kJcSettingsOpening);
        for (const CJcSetting& setting : JcSettings()) {
            MakeSafe(setting);
            Line(CString(setting.key) + ":" + setting.Value(m_model, m_table));
        }
        Line(kJcSettingsClosing);

        Line(kPresetsOpening);
        for (int r = 0; r < m_model.m_layerPresets.GetSize(); ++r) {
            const bool closes = MakeSectionTextSafe(m_model.m_layerPresets[r], SafeClosingMark);
            const bool frames = MakeFrameLineSafe(m_model.m_layerPresets[r]);
            if (closes || frames)
                m_places.NoteRow("分层设置数据", r + 1);
            Line(m_model.m_layerPresets[r]);
        }
        Line(PresetsClosing());

        Line(kBatchesOpening);
        // One write keeps the text whole: an enciphered file holds it as one line.
        CString batches = m_model.m_sectionBatches;
        if (!batches.IsEmpty()) {
            if (batches[batches.GetLength() - 1] != '\n')
                batches += "\n";
            m_file.WriteString(batches, TRUE);
        }
        Line(BatchesClosing());

        for (const CJcBlock& block : kJcBlocks) {
            Line(block.opening);
            if (block.structure)
                Rows(block, m_model.StructureRows(CJcModel::StructureKind(block.kind), block.spotCheck));
            else
                Rows(block, m_model.LayerRows(CJcModel::LayerKind(block.kind), block.spotCheck));
            Line(block.closing);
        }
        Line(kSectionTerminator);
        m_places.Report("检测资料");
    }

private:
    void Line(const CString& text) { m_file.WriteString(text + "\n", TRUE); }

    // Texts of the settings block: the header texts are joined by ",", the others stand alone
    // on their line.
    void MakeSafe(const CJcSetting& setting)
    {
        if (setting.form == CJcSetting::SignOff) {
            for (int i = 0; i < CJcTableSettings::HeaderTextCount; ++i)
                if (MakeSectionTextSafe(m_table.headerTexts[i], SafeComma))
                    m_places.Note(CString(setting.key) + "第" + FormatInt(i + 1) + "项");
            return;
        }
        CString* text = nullptr;
        if (auto member = std::get_if<CString CJcModel::*>(&setting.member))
            text = &(m_model.*(*member));
        else if (auto tableMember = std::get_if<CString CJcTableSettings::*>(&setting.member))
            text = &(m_table.*(*tableMember));
        if (text && MakeSectionTextSafe(*text, 0))
            m_places.Note(setting.key);
    }

    template <class Record>
    void Rows(const CJcBlock& block, CArray<Record>& rows)
    {
        for (int r = 0; r < rows.GetSize(); ++r) {
            Record& record = rows[r];
            // The texts are looked at one by one only when the row as a whole is not safe. The row
            // is joined before the line is looked at: joining may move the line's buffer.
            const size_t joined = Join(block, record);
            if (!IsSectionRowSafe(m_line.view().substr(0, joined), block.texts)) {
                bool changed = false;
                for (int p = 0; p < block.texts; ++p)
                    changed = MakeSectionTextSafe(JcRowField(block, record, p), SafeComma) || changed;
                if (changed)
                    m_places.NoteRow(block.opening, r + 1);
                Join(block, record);
            }
            m_file.WriteString(m_line, FALSE);
        }
    }

    // The row's texts in file order joined by ",", a structure row's ID after them and the line
    // end, into m_line, which every row of a large section is joined in; returns the length of the
    // joined texts.
    template <class Record>
    size_t Join(const CJcBlock& block, Record& record)
    {
        char id[16];
        size_t idLength = 0;
        if constexpr (std::is_same_v<Record, CJcModel::CJgwJc>) {
            id[0] = ',';
            idLength = static_cast<size_t>(std::to_chars(id + 1, std::end(id), record.m_id).ptr - id);
        }
        size_t texts = static_cast<size_t>(block.texts - 1);
        for (int p = 0; p < block.texts; ++p)
            texts += static_cast<size_t>(JcRowField(block, record, p).GetLength());
        char* out = m_line.GetBufferSetLength(static_cast<int>(texts + idLength + 1));
        for (int p = 0; p < block.texts; ++p) {
            const CString& text = JcRowField(block, record, p);
            if (p)
                *out++ = ',';
            std::memcpy(out, text.GetString(), static_cast<size_t>(text.GetLength()));
            out += text.GetLength();
        }
        std::memcpy(out, id, idLength);
        out[idLength] = '\n';
        return texts;
    }

    CCryptFile& m_file;
    CJcModel& m_model;
    CJcTableSettings& m_table;
    CString m_line;
    CChangedTextPlaces m_places;
};

class CJcSectionReader {
public:
    CJcSectionReader(CCryptFile& file, int version, CJcModel& model, CJcTableSettings& table,
                     CSectionReadStatus& status, CJcRowRoom& room)
        : m_file(file), m_nVersion(version), m_model(model), m_table(table), m_status(status), m_room(room)
    {
    }

    void Read()
    {
        if (m_nVersion <= 13200)
            m_model.m_showAllPoints = 1;
        m_model.m_layerPresets.RemoveAll();
        m_lines.emplace(m_file);
        ReadSectionBlocks(
            m_line, m_file, m_status,
            [this](CString&) {
                const bool read = Next(TRUE);
                LeaveAtMarker();
                return read;
            },
            [](const CString& line) { return line == kSectionTerminator; },
            [this](const CString& text) {
                const std::optional<BlockReadEnd> end = ReadBlock(text);
                LeaveAtMarker();
                return end;
            });
        if (m_lines)
            m_lines->Finish();
        for (const CJcBlock& block : kJcBlocks)
            if (block.structure && !block.spotCheck)
                NumberUnnumbered(m_model.StructureRows(CJcModel::StructureKind(block.kind), false));
    }

private:
    std::optional<BlockReadEnd> ReadBlock(const CString& text)
    {
        if (text == kJcSettingsOpening)
            return ReadSettings();
        if (text == kPresetsOpening)
            return ReadLines(kPresetsOpening, [this](const CString& line) {
                if (line.IsEmpty())
                    return;
                CStringArray fields;
                SplitString(line, fields, ',');
                double numbers[inspection_columns::kLayerPresetNumbers];
                if (!inspection_columns::ReadLayerPresetNumbers(fields, numbers).IsEmpty())
                    NoteUnreadBlockNumber(m_status, kPresetsOpening, m_model.m_layerPresets.GetSize());
                m_model.m_layerPresets.Add(line);
            });
        if (text == kBatchesOpening)
            return ReadLines(kBatchesOpening,
                             [this](const CString& line) { m_model.m_sectionBatches += line + "\n"; });
        for (const CJcBlock& block : kJcBlocks) {
            if (text != block.opening)
                continue;
            const int spot = block.spotCheck ? 1 : 0;
            if (block.structure)
                return ReadRows(block, m_model.StructureRows(CJcModel::StructureKind(block.kind), block.spotCheck),
                                m_room.structureRows[block.kind][spot], kStructureSeven);
            return ReadRows(block, m_model.LayerRows(CJcModel::LayerKind(block.kind), block.spotCheck),
                            m_room.layerRows[spot][block.kind], kNineFields);
        }
        return std::nullopt;
    }

    // Another section's marker in hand is handed back to the file for the document, which reads
    // on from where the lines read in place end; the rest of the section, if anything still reads
    // it, is read from the file.
    void LeaveAtMarker()
    {
        if (m_lines && IsSectionMarkerLine(m_line)) {
            m_lines->Finish();
            m_lines.reset();
        }
    }

    // The next line, deciphered when asked in a file with a key, valid until the next; false at
    // the end of the file. A line the cipher refuses comes back empty and is counted.
    bool NextLine(BOOL decipher, std::string_view& line)
    {
        if (!m_lines) {
            if (!m_file.ReadString(m_line, decipher)) {
                if (!m_file.IsLastLineDamaged())
                    return false;
                m_line.Empty();
                ++m_status.m_nRefusedLines;
            }
            line = m_line.view();
            return true;
        }
        if (!m_lines->Next(line))
            return false;
        if (decipher && !m_file.DecipherInPlace(line, m_plain))
            ++m_status.m_nRefusedLines;
        return true;
    }

    // The next line into m_line.
    bool Next(BOOL decipher)
    {
        std::string_view line;
        if (!NextLine(decipher, line))
            return false;
        if (line.data() != m_line.GetString())
            m_line.SetString(line.data(), static_cast<int>(line.size()));
        return true;
    }

    // The file ends inside the line just read: what is there of it is no row.
    bool CutOff(const char* opening, int rowsRead)
    {
        if (!(m_lines ? m_lines->IsLastLineUnended() : m_file.IsLastLineUnended()))
            return false;
        NoteCutBlockRow(m_status, opening, rowsRead);
        return true;
    }

    bool Interrupts() const { return IsSectionFrameLine(m_line, IsJcOpening); }

    BlockReadEnd ReadSettings()
    {
        for (int lines = 0;; ++lines) {
            if (!Next(TRUE))
                return BlockReadEnd::EndOfFile;
            if (m_line == kJcSettingsClosing)
                return BlockReadEnd::Closed;
            if (Interrupts())
                return BlockReadEnd::Interrupted;
            if (CutOff(kJcSettingsOpening, lines))
                return BlockReadEnd::EndOfFile;
            const int colon = m_line.Find(':');
            if (colon <= 0)
                continue;
            const CJcSetting* setting = FindJcSetting(m_line.Left(colon));
            if (!setting)
                continue;
            const CString value = m_line.Mid(colon + 1);
            // A template is a file of the template folder: a name leading elsewhere, or one holding
            // bytes of no character (which a save would write as '?'), is not taken, and the template
            // chosen before stays.
            if (setting->form == CJcSetting::FileName && !value.IsEmpty()
                && (!IsPlainFileName(value) || !IsSectionTextSafe(value, 0))) {
                m_status.NoteRefusedName(BlockNameOf(kJcSettingsOpening) + "“" + setting->key + "”");
                continue;
            }
            if (!setting->Set(m_model, m_table, value)) {
                NoteUnreadSetting(m_status, BlockNameOf(kJcSettingsOpening), lines, setting->key, value,
                                  ReadOwnNumber(setting->Value(m_model, m_table)));
                continue;
            }
            if (setting->oldRule == CJcSetting::StylePlusOne12601To12610 && m_nVersion >= 12601 &&
                m_nVersion <= 12610)
                setting->Set(m_model, m_table, FormatInt(m_model.m_crossSlopeStyle + 1));
        }
    }

    // The lines of a block that ends at any line holding "结束]" after its first character.
    template <class Take>
    BlockReadEnd ReadLines(const char* opening, Take take)
    {
        for (int lines = 0;; ++lines) {
            if (!Next(TRUE))
                return BlockReadEnd::EndOfFile;
            if (HoldsAfterFirst(m_line, "结束]"))
                return BlockReadEnd::Closed;
            if (Interrupts())
                return BlockReadEnd::Interrupted;
            if (CutOff(opening, lines))
                return BlockReadEnd::EndOfFile;
            take(m_line);
        }
    }

    // The rows of a record block, each cut into the values the block holds, padded or cut to
    // them; a line without a comma, normally its closing line, ends it. The first block of a list
    // reads its rows over the spare ones in their places, every text in its own room; a list read
    // twice reads on after the rows of the first block.
    template <class Record, size_t kTexts>
    BlockReadEnd ReadRows(const CJcBlock& block, CArray<Record>& rows, CArray<Record>& spare,
                          CString Record::* const (&texts)[kTexts])
    {
        const BOOL decipher = m_nVersion < kPlainRowsVersion;
        const int before = rows.GetSize();
        if (before == 0)
            std::swap(rows, spare);
        // The spare rows the block leaves go when it ends, however it ends.
        struct CReadRows {
            CArray<Record>& rows;
            int count;
            ~CReadRows() { rows.SetSize(count); }
        } read{rows, before};
        // The line a block ends at is the one in hand for the section.
        const auto endAt = [this](std::string_view line, BlockReadEnd end) {
            m_line.SetString(line.data(), static_cast<int>(line.size()));
            return end;
        };
        for (;;) {
            std::string_view line;
            CRowValue values[kMaxValues];
            int count = 0;
            if (!NextRow(block, decipher, line, values, count))
                return endAt({}, BlockReadEnd::EndOfFile);
            if (line.empty())
                continue;
            // A comma after a lone lead byte splits nothing and still makes the line a row.
            if (count == 1 && line.find(',') == std::string_view::npos) {
                // Rows stand plain, the lines around them enciphered: a line that is no row is
                // read as the others are.
                if (!decipher && !m_file.GetKey().IsEmpty() && CCryptFile::Decipher(line, m_file.GetKey(), m_plain))
                    line = m_plain.view();
                return endAt(line, line == block.closing ? BlockReadEnd::Closed : BlockReadEnd::Interrupted);
            }
            if (IsSectionFrameLine(line, IsJcOpening))
                return endAt(line, BlockReadEnd::Interrupted);
            if (CutOff(block.opening, read.count - before))
                return endAt(line, BlockReadEnd::EndOfFile);
            // Filled straight from the line: no record or text is copied.
            if (read.count == rows.GetSize())
                rows.SetSize(read.count + 1);
            else
                Clear(block, std::min(count, block.texts), rows.GetData()[read.count], texts);
            Record& record = rows.GetData()[read.count++];
            if (!Fill(block, line, values, count, record))
                NoteUnreadBlockNumber(m_status, block.opening, read.count - 1 - before);
        }
    }

    // A spare record as a new one is but for the first `filled` texts of the block, which its row
    // fills: its texts keep their room.
    template <class Record, size_t kTexts>
    static void Clear(const CJcBlock& block, int filled, Record& record, CString Record::* const (&texts)[kTexts])
    {
        static_assert(sizeof(Record) == kTexts * sizeof(CString) + 8, "every member is cleared");
        if (block.texts == static_cast<int>(kTexts)) {
            // The block holds every text of a record.
            for (int p = filled; p < block.texts; ++p)
                JcRowField(block, record, p).Empty();
        } else {
            for (CString Record::*text : texts)
                (record.*text).Empty();
        }
        if constexpr (std::is_same_v<Record, CJcModel::CFcJc>)
            record.m_reserved = 0;
        else
            record.m_id = 0;
    }

    // A value of the line in hand, the bytes [from, to) of it, as it stands. Left uninitialised
    // in a row's list of them, which only a split fills.
    struct CRowValue {
        size_t from;
        size_t to;
    };
    // The values a row's texts and ID come from: nine texts of a layer row and one more.
    static constexpr int kMaxValues = 10;

    // The next line of a block, as NextLine gives it, and its fields, the first block.texts + 1 of
    // them into values (the texts and a structure row's ID), as they stand, and how many it holds
    // into count. A row read in place and standing plain is split in the pass that finds its end.
    bool NextRow(const CJcBlock& block, BOOL decipher, std::string_view& line, CRowValue (&values)[kMaxValues],
                 int& count)
    {
        const auto keep = [&values, &count, kept = block.texts + 1](size_t from, size_t to, const CByteClasses&) {
            if (count < kept)
                values[count] = {from, to};
            ++count;
        };
        if (!m_lines || (decipher && !m_file.GetKey().IsEmpty())) {
            if (!NextLine(decipher, line))
                return false;
            count = 0;
            ForEachClassedField(line, ',', keep);
            return true;
        }
        if (!m_lines->Next(line, [&](std::string_view text) {
                count = 0;
                return ForEachClassedFieldOfLine(text, ',', keep);
            }))
            return false;
        // The last field ends with the line, without the CR of a CR LF line end.
        if (count > 0 && count <= block.texts + 1)
            values[count - 1].to = std::min(values[count - 1].to, line.size());
        return true;
    }

    // The values of a row into a record as a new one is; fields no value reaches stay empty. False
    // when a structure row's ID is no number.
    template <class Record>
    static bool Fill(const CJcBlock& block, std::string_view line, const CRowValue (&values)[kMaxValues], int count,
                     Record& record)
    {
        const int texts = std::min(count, block.texts);
        for (int p = 0; p < texts; ++p) {
            const std::string_view text = TrimmedField(line, values[p].from, values[p].to);
            JcRowField(block, record, p).SetString(text.data(), static_cast<int>(text.size()));
        }
        bool read = true;
        if constexpr (std::is_same_v<Record, CJcModel::CJgwJc>) {
            if (count > block.texts)
                read = ReadId(line.substr(values[block.texts].from, values[block.texts].to - values[block.texts].from),
                              record.m_id);
        }
        // The points are judged as the point dialog's columns take them.
        return read && TakesKeptText(inspection_columns::kPointData, block.points, record.m_data);
    }

    // A structure row's ID as it stands in the line, up to its separator; false when it is no
    // number. Digits alone, as every writer puts them, are read here.
    static bool ReadId(std::string_view value, int& id)
    {
        if (!value.empty() && value.size() <= 9 &&
            std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            id = 0;
            for (char c : value)
                id = id * 10 + (c - '0');
            return true;
        }
        id = atoi_c(value.data());
        return !IsUnreadableNumber(TrimmedField(value, 0, value.size()));
    }

    // Self-check tables read without an ID are numbered above the largest ID of their list, once
    // the whole list is read, so that no later row's ID is given twice.
    static void NumberUnnumbered(CArray<CJcModel::CJgwJc>& rows)
    {
        int largest = 0;
        for (int r = 0; r < rows.GetSize(); ++r)
            largest = std::max(largest, rows[r].m_id);
        for (int r = 0; r < rows.GetSize(); ++r)
            if (rows[r].m_id <= 0)
                rows[r].m_id = ++largest;
    }

    CCryptFile& m_file;
    const int m_nVersion;
    CJcModel& m_model;
    CJcTableSettings& m_table;
    CSectionReadStatus& m_status;
    CJcRowRoom& m_room;
    // The section's lines are read where they stand until another section's marker is met.
    std::optional<CCryptFile::CLinesInPlace> m_lines;
    CString m_line;    // the line in hand
    CString m_plain;   // a line deciphered
};

} // namespace

void WriteJcSection(CCryptFile& file, CJcModel& model, CJcTableSettings& table)
{
    CJcSectionWriter(file, model, table).Write();
}

CJcRowRoom TakeJcRows(CJcModel& model)
{
    CJcRowRoom room;
    for (int spot = 0; spot < 2; ++spot) {
        for (int kind = 0; kind < CJcModel::LayerKindCount; ++kind)
            room.layerRows[spot][kind] = std::move(model.m_layerRows[spot][kind]);
        for (int kind = 0; kind < CJcModel::StructureKindCount; ++kind)
            room.structureRows[kind][spot] = std::move(model.m_structureRows[kind][spot]);
    }
    return room;
}

void ReadJcSection(CCryptFile& file, int version, CJcModel& model, CJcTableSettings& table,
                   CSectionReadStatus& status, CJcRowRoom room)
{
    CJcSectionReader(file, version, model, table, status, room).Read();
    model.RefreshStructureTableLinks();
}
