// The reader of the cross-section section of the project file: the settings, every block the
// writer produces, the block names, keys and row layouts of older versions, and the outside-ditch
// settings of old files turned into template rows once the section is read.
//
// A block cut short does not take the lines behind it: it ends at the section's end line, at a
// section marker, which is left for the document, and at the opening line of another block of
// the section, which then opens its block. Such a section, and one holding lines the cipher
// refuses or that no writer produces, is read as far as it goes; the read status says what was
// missing.

#include "alignment/file/section_block_loop.h"
#include "alignment/file/section_line_reader.h"
#include "alignment/file/whole_line_section_format.h"
#include "alignment/pmzd_view.h"
#include "crosssection/file/cross_section_blocks.h"
#include "crosssection/hdm_settings.h"
#include "crosssection/input_columns.h"
#include "geometry/number_text.h"
#include "model/crypt_file.h"
#include "model/model_host.h"
#include "model/section_read_status.h"
#include "platform/c_locale.h"
#include "platform/huge_pages.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <string_view>
#include <vector>

namespace {

using namespace cross_section_file;

// Files before this version had no key for three settings, which then read as off.
constexpr int kAllSettingsKeyedVersion = 13500;

using ReadEnd = BlockReadEnd;

template <class Block>
bool Opens(const Block& block, const CString& line)
{
    return line == block.opening;
}

template <class Record>
bool Opens(const TableBlock<Record>& block, const CString& line)
{
    return line == block.opening || (block.oldOpening && line == block.oldOpening);
}

bool IsOpening(const CString& line)
{
    if (line == kSettingsOpening)
        return true;
    return std::apply([&](const auto&... block) { return (Opens(block, line) || ...); }, Blocks());
}

// Crossfall modes of fixed-point rows of files of version 691 or lower.
void MapOldFixedPointCrossfall(CString& crossfallMode, CString& medianMode)
{
    if (crossfallMode == "全按车道") {
        crossfallMode = "按车道";
        medianMode = "从中线起算";
    } else if (crossfallMode == "车道外板块按车道") {
        crossfallMode = "按车道";
        medianMode = "不变";
    } else if (crossfallMode == "全按板块") {
        crossfallMode = "按各板块";
        medianMode.Empty();
    }
}

// One side of an edited design line of files of version 1131 or lower: the side ditch, slope and
// ditch pieces, each marked with its kind, joined into one line.
CString OldDesignLine(const CString& sideDitch, const CString& slope, const CString& ditch,
                      const CString& ditchSetting)
{
    // A setting that does not read whole stays with the line, whose check then names it.
    double distance = 0.0;
    const bool drain = ReadTextNumber(ditchSetting, distance).IsEmpty() && distance == 0.0;
    const CString ditchKind = drain ? CString(";排水沟") : ";截水沟" + ditchSetting;
    const CString pieces[][2] = {{sideDitch, ";边沟"}, {slope, ";边坡"}, {ditch, ditchKind}};
    CString line;
    for (const auto& [piece, kind] : pieces) {
        if (piece.IsEmpty())
            continue;
        const int bar = piece.Find('|');
        const CString marked = bar > 0 ? piece.Left(bar) + kind + piece.Mid(bar) : piece + kind;
        if (!line.IsEmpty() && line[line.GetLength() - 1] != '|')
            line += "|";
        line += marked;
    }
    return line;
}

// The template row that files of version 921 or lower made of their outside-ditch settings: a
// platform of width, when there is one, then the slope down (fill) or up (cut).
CString OldOutsideDitchLine(double width, double slope, const char* height)
{
    const CString slopeStep = FormatDouble(slope, -8) + height;
    return width > 0 ? "0%;" + FormatDouble(width, -8) + "|" + slopeStep : slopeStep;
}

class CrossSectionReader {
public:
    CrossSectionReader(CHdm& hdm, CCryptFile& file, int version, CSectionReadStatus& status)
        : m_hdm(hdm), m_file(file), m_nVersion(version), m_status(status), m_lines(file, version, status)
    {
        if (CPmZdView* view = model_host::WholeLineModel()) {
            m_pStandard = &view->m_BzhHdm;
            m_nLeftPlates = view->m_BzhHdm.m_nLeftCount;
            m_nRightPlates = view->m_BzhHdm.m_nRightCount;
        }
    }

    void Read();
    void Finish();

private:
    // The next line into m_line; false at the end of the file.
    bool Next(bool plainRow = false) { return m_lines.Next(m_line, plainRow); }

    // A line that no row of this section can be: the block in hand was cut short.
    static bool EndsUnfinishedBlock(const CString& line) { return IsSectionFrameLine(line, IsOpening); }

    // The file ends inside the line in hand: what is there of it is no row.
    bool CutOffRow(const char* opening, int rowsRead) { return CutOffBlockRow(m_file, m_status, opening, rowsRead); }

    // A field of the row in hand meant to hold a number, noted when it does not read as one.
    const CString& Checked(const CString& field)
    {
        m_bUnreadNumber = m_bUnreadNumber || IsUnreadableNumber(field.view());
        return field;
    }

    // Rows up to the block's end, each handed to onRow as a view valid until the next row; they
    // are named from the block's line firstRow on. Once a block runs long (terrain points and
    // ground lines run to millions of rows), its lines are read where they stand, and onLong is
    // told once, before the next row, how many more rows the rest of the file may hold at the
    // length of the rows so far.
    template <class OnRow, class OnLong>
    ReadEnd ReadRows(const char* opening, const char* closing, BlockEnd end, bool plainRows, OnRow onRow,
                     OnLong onLong, int firstRow = 0)
    {
        const std::string_view closingLine(closing);
        int rows = firstRow;
        // Whether the line in hand ends the block, and how; a row is handed on, a line that is none
        // passed over. (Neither a returned optional nor a view taken by value: both went through
        // memory in pieces and back whole, which stalls every row.)
        const auto ends = [&](const std::string_view& text, bool unended, ReadEnd& outcome) {
            if (text.empty())
                return false;
            if (text == closingLine)
                return outcome = ReadEnd::Closed, true;
            if (IsSectionFrameLine(text, IsOpening))
                return outcome = ReadEnd::Interrupted, true;
            // Split into m_views, with the classes of their bytes, in the pass that finds whether a
            // writer can have written it, which also tells a row written with a comma (no comma lies
            // inside a character).
            m_nRowFields = SplitWrittenRow(text, ',', m_views.data(), static_cast<int>(m_views.size()), m_classes.data());
            const bool comma = m_nRowFields < 0 ? text.find(',') != std::string_view::npos : m_nRowFields > 1;
            if ((end == BlockEnd::NoComma && !comma) ||
                (end == BlockEnd::DataEnd && HoldsAfterFirst(CString(text), "数据结束]"))) {
                // Another block's end: this one lost its own.
                m_status.NoteCutBlock(opening);
                return outcome = ReadEnd::Closed, true;
            }
            if (unended) {
                NoteCutBlockRow(m_status, opening, rows);
                return outcome = ReadEnd::EndOfFile, true;
            }
            if (m_nRowFields < 0) {
                ++m_status.m_nUnplacedLines;
                return false;
            }
            m_bUnreadNumber = false;
            onRow(text);
            if (m_bUnreadNumber)
                NoteUnreadBlockNumber(m_status, opening, rows);
            ++rows;
            return false;
        };
        ReadEnd ended = ReadEnd::Closed;
        constexpr int kRowsBeforeInPlace = 4096;
        const ULONGLONG start = m_file.GetPosition();
        while (rows - firstRow < kRowsBeforeInPlace) {
            if (!Next(plainRows))
                return ReadEnd::EndOfFile;
            if (const std::string_view text = m_line.view(); ends(text, m_file.IsLastLineUnended(), ended))
                return ended;
        }
        const ULONGLONG position = m_file.GetPosition();
        const double perRow = static_cast<double>(position - start) / (rows - firstRow);
        onLong(static_cast<int>(std::min<double>(static_cast<double>(m_file.GetLength() - position) / perRow + 1, INT_MAX)));
        CCryptFile::CLinesInPlace lines(m_file);
        std::string_view text;
        for (;;) {
            if (!m_lines.NextInPlace(lines, text, plainRows)) {
                lines.Finish();
                return ReadEnd::EndOfFile;
            }
            if (ends(text, lines.IsLastLineUnended(), ended)) {
                // The line it ended at stays in hand.
                m_line.SetString(text.data(), static_cast<int>(text.size()));
                lines.Finish();
                return ended;
            }
        }
    }

    template <class OnRow>
    ReadEnd ReadRows(const char* opening, const char* closing, BlockEnd end, bool plainRows, OnRow onRow,
                     int firstRow = 0)
    {
        return ReadRows(opening, closing, end, plainRows, onRow, [](int) {}, firstRow);
    }

    // A row read in place, as a text of its own for the readers that split it themselves.
    const CString& RowText(std::string_view row)
    {
        m_row.SetString(row.data(), static_cast<int>(row.size()));
        return m_row;
    }

    CStringArray& SplitFilled(const CString& row, int count, char separator = ',')
    {
        SplitString(row, m_fields, separator);
        m_fields.SetSize(count);
        return m_fields;
    }

    // Files of version 510 or lower marked the repeated stake after a long chain break with "-".
    void MarkStake(CString& stake) const
    {
        if (m_nVersion <= 510)
            stake.Replace('-', '*');
    }

    ReadEnd ReadSettings();
    void ApplySetting(const CString& key, const CString& value, int rowsRead);

    template <class Record>
    ReadEnd ReadBlock(const TableBlock<Record>& block);
    // Fits the fields of a row of an older layout, or with codes of its own, to the current layout.
    template <class Record>
    void ConvertRow(const TableBlock<Record>& block, CStringArray& fields, const CArray<Record>& table);
    ReadEnd ReadBlock(const ModelBlock& block);
    ReadEnd ReadBlock(const TroughBlock& block);
    ReadEnd ReadBlock(const OldTroughBlock& block);
    ReadEnd ReadBlock(const ConstructionLineBlocks& block);
    // The values of one side of a trough-depth row, one per plate, 0 where the row has none.
    void FillDepths(CArray<double>& depths, const CStringArray& values, int plates);

    CHdm& m_hdm;
    CCryptFile& m_file;
    const int m_nVersion;
    CSectionReadStatus& m_status;
    CPmZdView::CBzhHdm* m_pStandard = nullptr;
    int m_nLeftPlates = 0;
    int m_nRightPlates = 0;

    CSectionLineReader m_lines;
    CString m_line;
    CString m_row;   // a row read in place, where a reader needs it as a text
    CStringArray m_fields;
    std::vector<std::string_view> m_views;   // the fields of the row in hand, as many as its block lays out
    std::vector<CByteClasses> m_classes;     // and the classes of their bytes
    int m_nRowFields = 0;                    // and how many it holds
    bool m_bUnreadNumber = false;            // in the row in hand
    CStringArray m_parts;
    CStringArray m_left;
    CStringArray m_right;

    // The outside-ditch settings of old files, kept only to make their template rows.
    double m_dFillPlatformWidth = 1.0;
    double m_dCutPlatformWidth = 1.0;
    double m_dFillSlope = 1.5;
    double m_dCutSlope = 0.5;
};

void CrossSectionReader::Read()
{
    ReadSectionBlocks(
        m_line, m_file, m_status, [this](CString&) { return Next(); },
        [](const CString& text) { return text == kSectionTerminator; },
        [this](const CString& text) -> std::optional<ReadEnd> {
            if (text == kSettingsOpening)
                return ReadSettings();
            // Reading a block moves the line in hand on.
            const CString opening = text;
            std::optional<ReadEnd> end;
            std::apply(
                [&](const auto&... block) {
                    (void)((Opens(block, opening) && (end = ReadBlock(block), true)) || ...);
                },
                Blocks());
            return end;
        });
}

ReadEnd CrossSectionReader::ReadSettings()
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
        if (CutOffRow(kSettingsOpening, lines))
            return ReadEnd::EndOfFile;
        const int colon = m_line.Find(':');
        if (colon <= 0)
            continue;
        ApplySetting(m_line.Left(colon), m_line.Mid(colon + 1), lines);
    }
}

void CrossSectionReader::ApplySetting(const CString& key, const CString& value, int rowsRead)
{
    const auto read = [&](auto& place) {
        ReadSettingInto(m_status, BlockNameOf(kSettingsOpening), rowsRead, key, value, place);
    };
    // Older versions kept the slopes beyond the ditches as settings.
    const struct {
        const char* key;
        double* first;
        double* second;
    } oldKeys[] = {
        {"排水沟外平台宽度", &m_dFillPlatformWidth, &m_dCutPlatformWidth},
        {"排水沟外填方平台宽度", &m_dFillPlatformWidth, nullptr},
        {"排水沟外挖方平台宽度", &m_dCutPlatformWidth, nullptr},
        {"排水沟外填坡度", &m_dFillSlope, nullptr},
        {"排水沟外挖坡度", &m_dCutSlope, nullptr},
    };
    for (const auto& old : oldKeys) {
        if (key == old.key) {
            read(*old.first);
            if (old.second)
                *old.second = *old.first;
            return;
        }
    }
    // Every key of the ground-line labels, older ones included, sets the one flag.
    if (key.Find("地面线标注") == 0) {
        read(m_hdm.m_bGroundLabel);
        return;
    }
    if (key == "挖台阶" && m_nVersion <= 951)
        return;
    for (const HdmSetting& setting : HdmSettings()) {
        if (key != setting.key)
            continue;
        if (setting.integer) {
            read(*setting.integer(m_hdm));
        } else if (double* place = setting.real(m_hdm)) {
            read(*place);
        }
        return;
    }
}

template <class Record>
ReadEnd CrossSectionReader::ReadBlock(const TableBlock<Record>& block)
{
    CArray<Record>& table = block.table(m_hdm);
    if (block.rule == RowRule::TemplateLibrary) {
        // Files of version 1121 or lower kept a library of their own: the defaults stay.
        if (m_nVersion <= 1121)
            return ReadRows(block.opening, block.closing, block.end, block.plainRows, [](std::string_view) {});
        table.RemoveAll();
    }
    // Rows laid out as today's are taken straight from the line, field by field.
    const bool asWritten = (block.rule == RowRule::None || block.rule == RowRule::TemplateLibrary) &&
                           !(m_nVersion <= 510 && block.stakeFields);
    m_views.resize(static_cast<size_t>(block.fieldCount));
    m_classes.resize(m_views.size());
    // A long block's table is given room once for the rows the rest of the file may hold, rather
    // than moving every record each time it grows.
    const auto reserve = [&](int more) { ReserveHugePaged(table, table.GetSize() + more); };
    if (asWritten && block.textRow) {
        // Its texts set straight from the split row, and judged from the classes of their bytes
        // through the field each column reads, found here once rather than looked for each row;
        // so are the columns that judge their texts at all (a name's or a code's does not).
        const TextRow<Record>& layout = *block.textRow;
        const size_t fields = std::min(layout.texts.size(), m_views.size());
        std::vector<CKeptColumn<Record>> judged;
        std::vector<int> fieldOf;
        for (const CKeptColumn<Record>& kept : layout.columns) {
            if (!kept.judged)
                continue;
            judged.push_back(kept);
            fieldOf.push_back(-1);
            for (size_t field = 0; field < fields; ++field)
                if (layout.texts[field] == kept.text)
                    fieldOf.back() = static_cast<int>(field);
        }
        const auto textRow = [&](std::string_view) {
            Record& record = table.AddNew();
            const size_t given = std::min(fields, static_cast<size_t>(m_nRowFields));
            for (size_t field = 0; field < given; ++field)
                (record.*layout.texts[field]).SetString(m_views[field].data(), static_cast<int>(m_views[field].size()));
            for (size_t field = given; field < fields; ++field)
                (record.*layout.texts[field]).Empty();
            m_bUnreadNumber = FirstUntakenText<Record>(record, judged, [&](size_t column, const CString&) {
                                  return fieldOf[column] < 0 ? nullptr : &m_classes[static_cast<size_t>(fieldOf[column])];
                              }) != nullptr;
        };
        return ReadRows(block.opening, block.closing, block.end, block.plainRows, textRow, reserve);
    }
    const auto row = [&](std::string_view text) {
        const int count = static_cast<int>(m_views.size());
        if (asWritten) {
            std::fill(m_views.begin() + std::min(m_nRowFields, count), m_views.end(), std::string_view(""));
        } else {
            SplitString(RowText(text), m_fields, ',');
            ConvertRow(block, m_fields, table);
            m_fields.SetSize(count);
            if (m_nVersion <= 510) {
                for (int field = 0; field < 2; ++field)
                    if (block.stakeFields & (1 << field))
                        MarkStake(m_fields[field]);
            }
            for (int i = 0; i < count; ++i)
                m_views[i] = m_fields[i].view();
        }
        // The record is made in its place in the table.
        Record& record = table.AddNew();
        // Texts converted from an older layout are no longer the fields the split classed.
        SectionRowFields fields(m_views, asWritten ? m_classes.data() : nullptr);
        block.fields(fields, record);
        m_bUnreadNumber = fields.UnreadNumber();
    };
    return ReadRows(block.opening, block.closing, block.end, block.plainRows, row, reserve);
}

template <class Record>
void CrossSectionReader::ConvertRow(const TableBlock<Record>& block, CStringArray& f, const CArray<Record>& table)
{
    switch (block.rule) {
    case RowRule::None:
    case RowRule::TemplateLibrary:
        break;
    case RowRule::WallLibrary:
        // Files of version 920 or lower held name, fill height and outline; the type followed
        // from the name.
        if (m_nVersion <= 920) {
            f.SetSize(3);
            const CString type = f[0].Find("路堑") == 0   ? "路堑墙"
                                 : f[0].Find("路肩") == 0 ? "路肩墙"
                                                          : "路堤墙";
            f.InsertAt(1, type);
            f.InsertAt(3, CString());
        }
        break;
    case RowRule::WallStakeout:
        f.SetSize(block.fieldCount);
        if (m_nVersion < 12806)
            f[2].Replace(';', '|');
        if (m_nVersion < 12805)
            f[3].Replace(';', '|');
        break;
    case RowRule::EditedDesignLines:
        if (m_nVersion <= 1131) {
            f.SetSize(9);
            const CString left = OldDesignLine(f[7], f[1], f[2], f[3]);
            const CString right = OldDesignLine(f[8], f[4], f[5], f[6]);
            CStringArray current;
            current.SetSize(block.fieldCount);
            current[0] = f[0];
            current[1] = left;
            current[4] = right;
            f = current;
        }
        break;
    case RowRule::ContinuousStakeout:
        f.SetSize(block.fieldCount);
        if (f[7] == "0")
            f[7] = "横向带坐标";
        else if (f[7] == "1")
            f[7] = "竖向";
        break;
    case RowRule::FixedStakeStakeout:
    case RowRule::FixedPointStakeout:
        // Rows of files of version 592 or lower carried no number of their own.
        if (m_nVersion <= 592)
            f.InsertAt(0, FormatInt(table.GetSize() + 1));
        if (block.rule == RowRule::FixedPointStakeout) {
            f.SetSize(block.fieldCount);
            if (f[8] == "是")
                f[8] = "不变";
            else if (f[8] == "否")
                f[8] = "从中线起算";
            if (m_nVersion <= 691)
                MapOldFixedPointCrossfall(f[7], f[8]);
        }
        break;
    }
}

ReadEnd CrossSectionReader::ReadBlock(const ModelBlock& block)
{
    // The model's lines are read plain by the model itself, up to its first line of one field;
    // the lines of the section's frame stop it short, and so does a line the file ends inside.
    const CString key = m_file.GetKey();
    bool closed = false;
    bool stopped = false;
    bool endedByOtherLine = false;
    bool cut = false;
    int lines = 0;
    m_file.SetPlainLineStop([&](const CString& raw) {
        if (m_file.IsLastLineUnended()) {
            cut = true;
            return true;
        }
        ++lines;
        if (raw.IsEmpty() || HoldsComma(raw))
            return false;
        CString text;
        if (CCryptFile::Decipher(raw, key, text) && text == block.closing) {
            closed = true;
            return false;
        }
        if (EndsUnfinishedBlock(text)) {
            stopped = true;
            return true;
        }
        endedByOtherLine = true;
        return false;
    });
    CTin& tin = m_hdm.m_tin[block.model];
    const BOOL read = tin.ReadText(m_file, 0);
    m_file.SetPlainLineStop({});
    // A model that does not read whole keeps its points, from which it is built again. The line
    // the file ends inside is named for what is missing after it.
    if (read && !cut)
        m_hdm.m_bTinBuilt[block.model] = 1;
    else if (!read && !cut && !tin.GetReadFault(1).IsEmpty())
        m_status.NoteUnreadNumber(BlockNameOf(block.opening) + tin.GetReadFault(1));
    if (cut) {
        // Taken off the file, so that no one reads it later.
        CutOffRow(block.opening, lines);
        Next();
        return ReadEnd::EndOfFile;
    }
    if (stopped)
        return Next() ? ReadEnd::Interrupted : ReadEnd::EndOfFile;
    if (closed)
        return ReadEnd::Closed;
    if (endedByOtherLine) {
        m_status.NoteCutBlock(block.opening);
        return ReadEnd::Closed;
    }
    return ReadEnd::EndOfFile;
}

void CrossSectionReader::FillDepths(CArray<double>& depths, const CStringArray& values, int plates)
{
    depths.SetSize(plates);
    for (int j = 0; j < plates; ++j)
        depths[j] = j < values.GetSize() ? atof_c(Checked(values[j])) : 0.0;
}

ReadEnd CrossSectionReader::ReadBlock(const TroughBlock& block)
{
    return ReadRows(block.opening, block.closing, BlockEnd::Closing, false, [&](std::string_view row) {
        CStringArray& parts = SplitFilled(RowText(row), 3, '|');
        CHdm::CLcShd r;
        r.m_strStation = parts[0];
        MarkStake(r.m_strStation);
        SplitString(parts[1], m_left, ',');
        SplitString(parts[2], m_right, ',');
        FillDepths(r.m_arDepthL, m_left, m_nLeftPlates);
        FillDepths(r.m_arDepthR, m_right, m_nRightPlates);
        m_hdm.m_arLcShd.Add(std::move(r));
    });
}

ReadEnd CrossSectionReader::ReadBlock(const OldTroughBlock& block)
{
    return ReadRows(block.opening, block.closing, BlockEnd::Closing, false, [&](std::string_view row) {
        SplitString(RowText(row), m_parts, ',');
        CHdm::CLcShd r;
        r.m_strStation = m_parts.IsEmpty() ? CString() : m_parts[0];
        MarkStake(r.m_strStation);
        // The values of the ten plate positions of the standard section.
        CStringArray& positions = m_fields;
        positions.SetSize(10);
        for (int j = 0; j < 10; ++j)
            positions[j] = j + 1 < m_parts.GetSize() ? m_parts[j + 1] : CString();
        m_left.RemoveAll();
        m_right.RemoveAll();
        if (m_pStandard)
            m_pStandard->SplitPlateColumns(positions, m_left, m_right);
        FillDepths(r.m_arDepthL, m_left, m_nLeftPlates);
        FillDepths(r.m_arDepthR, m_right, m_nRightPlates);
        m_hdm.m_arLcShd.Add(std::move(r));
    });
}

ReadEnd CrossSectionReader::ReadBlock(const ConstructionLineBlocks& block)
{
    if (!Next(true))
        return ReadEnd::EndOfFile;
    if (EndsUnfinishedBlock(m_line))
        return ReadEnd::Interrupted;
    if (CutOffRow(block.opening, 0))
        return ReadEnd::EndOfFile;
    // A header without a comma is no construction line: the section is not read on.
    if (!HoldsComma(m_line))
        return ReadEnd::Stopped;
    CHdm::CShgX line;
    CStringArray& f = SplitFilled(m_line, 6);
    line.m_strName = f[0];
    line.m_strText2 = f[1];
    m_bUnreadNumber = false;
    line.m_nOffsetType = atoi_c(Checked(f[2]));
    line.m_nHeightType = atoi_c(Checked(f[3]));
    if (!f[4].IsEmpty()) {
        line.m_dSetting1 = atof_c(Checked(f[4]));
        line.m_dSetting2 = atof_c(Checked(f[5]));
    }
    if (m_bUnreadNumber)
        NoteUnreadBlockNumber(m_status, block.opening, 0);
    const ReadEnd outcome = ReadRows(block.opening, block.closing, BlockEnd::NoComma, true, [&](std::string_view row) {
        CStringArray& r = SplitFilled(RowText(row), 4);
        CHdm::CStrDmx stake;
        stake.m_strStation = r[0];
        stake.m_strCenterElev = r[1];
        stake.m_strGroundL = r[2];
        stake.m_strGroundR = r[3];
        m_bUnreadNumber = FirstUntakenText<CHdm::CStrDmx>(stake, cross_section_columns::kConstructionLines) != nullptr;
        line.m_arDmx.Add(std::move(stake));
    }, 1);
    m_hdm.m_arShgX.Add(std::move(line));
    return outcome;
}

void CrossSectionReader::Finish()
{
    // Files of version 921 or lower gave the slopes beyond the ditches as settings.
    if (m_nVersion > 921 || !m_hdm.m_arMb[8].IsEmpty())
        return;
    const CString fill = OldOutsideDitchLine(m_dFillPlatformWidth, m_dFillSlope, ";-6");
    const CString cut = OldOutsideDitchLine(m_dCutPlatformWidth, m_dCutSlope, ";6");
    for (int table = 8; table < 12; ++table) {
        CHdm::CMbData row;
        row.m_strStation = "0";
        row.m_strDesignLine = table < 10 ? fill : cut;
        m_hdm.m_arMb[table].RemoveAll();
        m_hdm.m_arMb[table].Add(row);
    }
}

} // namespace

int CHdm::ReadText(CCryptFile& file, CSectionReadStatus* status)
{
    const int version = model_host::FileVersion();
    // Tables a new project fills with ready-made rows hold what the file holds, or nothing.
    for (CArray<CMbData>& table : m_arMb)
        table.RemoveAll();
    for (CArray<CMbJsg>& table : m_arJsg)
        table.RemoveAll();
    m_arZhdJk.RemoveAll();
    m_arLcShd.RemoveAll();
    m_arTshFlBl.RemoveAll();
    m_arDqMb.RemoveAll();
    m_arHmqMb.RemoveAll();
    m_arShgX.RemoveAll();
    if (version < kAllSettingsKeyedVersion) {
        m_bBenching = 0;
        m_bDrainSlopeAsFill = 0;
        m_bCutWallNoVolume = 0;
    }

    CSectionReadStatus read;
    CrossSectionReader reader(*this, file, version, read);
    reader.Read();
    reader.Finish();
    if (status)
        *status = read;
    return read.IsWhole() ? 1 : 0;
}
