#include "setout/file/dlfy_section.h"

#include "alignment/file/section_block_loop.h"
#include "alignment/file/section_line_reader.h"
#include "alignment/file/whole_line_section_format.h"
#include "geometry/field_scan.h"
#include "geometry/number_text.h"
#include "model/crypt_file.h"
#include "model/section_read_status.h"
#include "platform/cstringarray.h"
#include "setout/dlfy_kind_columns.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace {

constexpr const char* kLocalSetoutMarker = "--------局部测设--------";
constexpr const char* kSettingsOpening = "[设置]";
constexpr const char* kSettingsClosing = "[设置结束]";
constexpr const char* kSignOffKey = "签署栏";
// Files up to this version wrote no end point in the arc and spiral rows.
constexpr int kNoEndPointVersion = 721;
// Files before this version wrote two side-stake values where later ones write four.
constexpr int kTwoSideValuesVersion = 220;
// Files up to this version kept no spacing of the cone slope's toe points.
constexpr int kNoConeSpacingVersion = 582;
// The most values any block's row holds.
constexpr int kMaxValues = 20;

// The straight line writes its station and backsight after the end point, the cone slope its
// remark before them.
const int kStraightFields[] = {0, 9, 3, 4, 5, 6, 7, 8, 1, 2, 10, 11, 12, 13};
const int kConeFields[] = {0, 1, 2, 3, 4, 5, 6, 9, 7, 8};

// Positions in kDlFyBlocks of the blocks with rules of their own.
enum BlockIndex { Arc = 1, Spiral = 2, Vertical = 12, Cone = 13, Junction = 15 };

int FieldAt(const CDlFyBlockFormat& block, int position)
{
    return block.fields ? block.fields[position] : position;
}

CString Opening(const CDlFyBlockFormat& block)
{
    return CString("[") + block.name + "]";
}

CString Closing(const CDlFyBlockFormat& block)
{
    return CString("[") + block.name + "结束]";
}

// Calls f with the row list of a block's kind.
template <class Model, class F>
void WithBlockRows(Model& model, const CDlFyBlockFormat& block, F&& f)
{
    const int kind = CDlFyModel::FindKind(block.key);
    int i = 0;
    CDlFyModel::ForEachKindList(model, [&](auto& rows) {
        if (i++ == kind)
            f(rows);
    });
}

// The numeric settings in their written order: a double is written "%f", an int "%d".
struct CSetting {
    const char* key;
    double* real;
    int* integer;
};

std::array<CSetting, 13> NumericSettings(CDlFyModel& model, CDlFyTableSettings& table)
{
    return {{
        {"桩号间隔", &model.m_dStakeInterval, nullptr},
        {"桩号递增方式", nullptr, &model.m_nIncrementMode},
        {"桩号允许偏差", &model.m_dStationTolerance, nullptr},
        {"角度取位", nullptr, &table.angleDecimals},
        {"距离取位", nullptr, &table.distanceDecimals},
        {"坐标取位", nullptr, &table.coordDecimals},
        {"高程取位", nullptr, &table.elevationDecimals},
        {"桩号取位", nullptr, &table.stationDecimals},
        {"坡度取位", nullptr, &table.slopeDecimals},
        {"适应纸宽", nullptr, &table.fitPaperWidth},
        {"适应纸高", nullptr, &table.fitPaperHeight},
        {"上方行数", nullptr, &table.rowsAbove},
        {"下方行数", nullptr, &table.rowsBelow},
    }};
}

class CSectionWriter {
public:
    explicit CSectionWriter(CCryptFile& file) : m_file(file) {}

    void Line(const CString& text) { m_file.WriteString(text + "\n", TRUE); }

    void Settings(CDlFyModel& model, CDlFyTableSettings& table)
    {
        Line(kSettingsOpening);
        for (const CSetting& setting : NumericSettings(model, table)) {
            CString line;
            if (setting.real)
                line.Format("%s:%f", setting.key, *setting.real);
            else
                line.Format("%s:%d", setting.key, *setting.integer);
            Line(line);
        }
        CString signOff = CString(kSignOffKey) + ":";
        for (int i = 0; i < CDlFyTableSettings::HeaderTextCount; ++i) {
            if (MakeSectionTextSafe(table.headerTexts[i], SafeComma))
                m_places.Note(kSignOffKey + CString("第") + FormatInt(i + 1) + "项");
            if (i > 0)
                signOff += ",";
            signOff += table.headerTexts[i];
        }
        Line(signOff);
        Line(kSettingsClosing);
    }

    template <class Record>
    void Block(const CDlFyBlockFormat& block, CArray<Record>& rows)
    {
        Line(Opening(block));
        for (int r = 0; r < rows.GetSize(); ++r) {
            CString* fields = rows[r].m_str;
            Join(block, fields);
            // The texts are looked at one by one only when the row as a whole is not safe.
            if (!IsSectionRowSafe(m_line.view().substr(0, m_line.GetLength() - 1), block.count)) {
                bool changed = false;
                for (int p = 0; p < block.count; ++p)
                    changed = MakeSectionTextSafe(fields[FieldAt(block, p)], SafeComma) || changed;
                if (changed)
                    m_places.NoteRow(block.name, r + 1);
                Join(block, fields);
            }
            m_file.WriteString(m_line, TRUE);
        }
        Line(Closing(block));
    }

    void ReportChangedTexts() const { m_places.Report("局部测设数据"); }

private:
    // The row's texts in file order, joined by "," and ended, into m_line; a section holds a
    // hundred thousand rows, each joined in the same room.
    void Join(const CDlFyBlockFormat& block, const CString* fields)
    {
        int length = block.count;   // the separators and the line end
        for (int p = 0; p < block.count; ++p)
            length += fields[FieldAt(block, p)].GetLength();
        char* out = m_line.GetBufferSetLength(length);
        for (int p = 0; p < block.count; ++p) {
            const CString& text = fields[FieldAt(block, p)];
            std::memcpy(out, text.GetString(), static_cast<std::size_t>(text.GetLength()));
            out += text.GetLength();
            *out++ = p + 1 < block.count ? ',' : '\n';
        }
    }

    CCryptFile& m_file;
    CString m_line;
    CChangedTextPlaces m_places;
};

// A line of 28 hyphens ends the section, whatever follows them.
bool EndsSection(const CString& line)
{
    return line.view().substr(0, 28) == kSectionTerminator;
}

bool IsOpening(const CString& line)
{
    if (line == kSettingsOpening)
        return true;
    return std::any_of(std::begin(kDlFyBlocks), std::end(kDlFyBlocks),
                       [&](const CDlFyBlockFormat& block) { return line == Opening(block); });
}

class CSectionReader {
public:
    CSectionReader(CCryptFile& file, int version, CDlFyModel& model, CDlFyTableSettings& table,
                   CSectionReadStatus& status)
        : m_file(file), m_nVersion(version), m_model(model), m_table(table), m_status(status)
    {
    }

    void Read()
    {
        ReadSectionBlocks(
            m_line, m_file, m_status, [this](CString&) { return Next(); }, EndsSection,
            [this](const CString& text) -> std::optional<ReadEnd> {
                if (text == kSettingsOpening)
                    return ReadSettings();
                const auto block = std::find_if(std::begin(kDlFyBlocks), std::end(kDlFyBlocks),
                                                [&](const CDlFyBlockFormat& b) { return text == Opening(b); });
                // A line that opens no block of this version is passed over.
                ReadEnd end = ReadEnd::Closed;
                if (block != std::end(kDlFyBlocks))
                    WithBlockRows(m_model, *block, [&](auto& rows) { end = ReadRows(*block, rows); });
                return end;
            });
    }

private:
    using ReadEnd = BlockReadEnd;

    bool Next() { return ReadSectionLine(m_file, m_line, m_status); }

    // A line no block can hold: the section's end, a section marker or an opening line. Rows
    // hold commas, which none of them does.
    bool Interrupts() const
    {
        return IsSectionFrameLine(m_line, IsOpening);
    }

    ReadEnd ReadSettings()
    {
        const std::array<CSetting, 13> settings = NumericSettings(m_model, m_table);
        for (int lines = 0;; ++lines) {
            if (!Next())
                return ReadEnd::EndOfFile;
            if (m_line.IsEmpty())
                continue;
            if (m_line == kSettingsClosing)
                return ReadEnd::Closed;
            if (Interrupts())
                return ReadEnd::Interrupted;
            if (CutOffBlockRow(m_file, m_status, kSettingsOpening, lines))
                return ReadEnd::EndOfFile;
            const int colon = m_line.Find(':');
            if (colon <= 0)
                continue;
            const CString key = m_line.Left(colon);
            const CString value = m_line.Mid(colon + 1);
            if (key == kSignOffKey) {
                ReadSignOff(value);
                continue;
            }
            for (const CSetting& setting : settings) {
                if (key != setting.key)
                    continue;
                if (setting.real)
                    ReadSettingInto(m_status, BlockNameOf(kSettingsOpening), lines, key, value, *setting.real);
                else
                    ReadSettingInto(m_status, BlockNameOf(kSettingsOpening), lines, key, value, *setting.integer);
            }
        }
    }

    // The header texts by index; those the line does not reach keep theirs.
    void ReadSignOff(const CString& value)
    {
        SplitString(value, m_pieces, ',');
        const int n = std::min<int>(m_pieces.GetSize(), CDlFyTableSettings::HeaderTextCount);
        for (int i = 0; i < n; ++i)
            m_table.headerTexts[i] = m_pieces[i];
    }

    // Where the values of a row go, by the rules of the file's version: worked out once a block,
    // as a block holds up to a hundred thousand rows.
    struct CRowLayout {
        int count = 0;               // the values read; those after them are passed over
        int fields[kMaxValues] = {}; // the field of each value, -1 for none
        int sharedSides = -1;        // older files' one side-stake list, copied to the left's field
        int leftSides = -1;
        int coneSpacing = -1;        // a field older files lack, set to "1"
    };

    CRowLayout LayoutOf(const CDlFyBlockFormat& block) const
    {
        const int index = static_cast<int>(&block - kDlFyBlocks);
        const int n = block.count;
        CRowLayout layout;
        layout.count = n;
        int positions[kMaxValues];
        for (int i = 0; i < n; ++i)
            positions[i] = i;
        if ((index == Arc || index == Spiral) && m_nVersion <= kNoEndPointVersion) {
            // No end X and Y: the values after the start point fill the fields from the start
            // azimuth on.
            layout.count -= 2;
            for (int i = 4; i < layout.count; ++i)
                positions[i] = i + 2;
        }
        const int count = layout.count;
        for (int i = 0; i < count; ++i)
            layout.fields[i] = FieldAt(block, positions[i]);
        if (index < Vertical && m_nVersion < kTwoSideValuesVersion) {
            // One side-stake list for both sides, then the extra stations, in the places of the
            // side-stake angle and the left list; there was no angle.
            layout.fields[count - 4] = FieldAt(block, n - 3);
            layout.fields[count - 3] = FieldAt(block, n - 1);
            layout.fields[count - 2] = -1;
            layout.fields[count - 1] = -1;
            layout.sharedSides = FieldAt(block, n - 3);
            layout.leftSides = FieldAt(block, n - 2);
        }
        if (index == Cone && m_nVersion <= kNoConeSpacingVersion)
            layout.coneSpacing = FieldAt(block, 6);
        return layout;
    }

    template <class Record>
    ReadEnd ReadRows(const CDlFyBlockFormat& block, CArray<Record>& rows)
    {
        static_assert(std::extent_v<decltype(Record::m_str)> <= kMaxValues);
        const CString closing = Closing(block);
        const CRowLayout layout = LayoutOf(block);
        const int before = rows.GetSize();
        for (;;) {
            if (!Next())
                return ReadEnd::EndOfFile;
            if (m_line.IsEmpty())
                continue;
            if (m_line == closing)
                return ReadEnd::Closed;
            if (Interrupts())
                return ReadEnd::Interrupted;
            if (CutOffRow(m_file, m_status, block.name, rows.GetSize() - before))
                return ReadEnd::EndOfFile;
            // Made in place and filled in place: no record or text is copied.
            rows.SetSize(rows.GetSize() + 1);
            CString* fields = rows.ElementAt(rows.GetUpperBound()).m_str;
            FillRecord(layout, fields);
            // A text kept as it stood is judged as typing it into its column would be.
            if (!UntakenSetoutTexts(block.key, fields).IsEmpty())
                NoteUnreadNumber(m_status, block.name, rows.GetSize() - 1 - before);
        }
    }

    // The values of the row in hand into the fields of a new record, each straight from the
    // line; fields no value reaches stay empty.
    void FillRecord(const CRowLayout& layout, CString* fields) const
    {
        const std::string_view line = m_line.view();
        int value = 0;
        ForEachField(line, ',', [&](size_t from, size_t to) {
            if (value < layout.count && layout.fields[value] >= 0) {
                const std::string_view text = TrimmedField(line, from, to);
                fields[layout.fields[value]].SetString(text.data(), static_cast<int>(text.size()));
            }
            ++value;
        });
        if (layout.sharedSides >= 0)
            fields[layout.leftSides] = fields[layout.sharedSides];
        if (layout.coneSpacing >= 0)
            fields[layout.coneSpacing] = "1";
    }

    CCryptFile& m_file;
    const int m_nVersion;
    CDlFyModel& m_model;
    CDlFyTableSettings& m_table;
    CSectionReadStatus& m_status;
    CString m_line;
    CStringArray m_pieces;
};

} // namespace

const CDlFyBlockFormat kDlFyBlocks[DlFyBlockCount] = {
    {"直线放样", "DLFY_ZHXFY", 14, kStraightFields},
    {"圆曲线放样", "DLFY_YQXFY", 16, nullptr},
    {"缓和曲线放样", "DLFY_HXXFY", 17, nullptr},
    {"圆曲线", "DLFY_YQX", 15, nullptr},
    {"对称基本型", "DLFY_DCHJBX", 16, nullptr},
    {"综合曲线", "DLFY_ZHQX", 19, nullptr},
    {"凸形曲线", "DLFY_TXQX", 17, nullptr},
    {"切基线", "DLFY_QJXQX", 16, nullptr},
    {"虚交点曲线", "DLFY_XJDQX", 17, nullptr},
    {"S型曲线", "DLFY_SXQX", 20, nullptr},
    {"圆外基线复曲线", "DLFY_YWFQX", 18, nullptr},
    {"圆外基线卵形线", "DLFY_YWLXX", 18, nullptr},
    {"竖曲线", "DLFY_SHQX", 8, nullptr},
    {"锥坡放样", "DLFY_ZHPFY", 10, kConeFields},
    {"平面圆心拟合", "DLFY_YXNH", 5, nullptr},
    {"交叉口竖向设计", "DLFY_JCHK", 7, nullptr},
};

void WriteDlFySection(CCryptFile& file, CDlFyModel& model, CDlFyTableSettings& table)
{
    CSectionWriter out(file);
    out.Line(kLocalSetoutMarker);
    out.Settings(model, table);
    for (int b = 0; b < DlFyBlockCount; ++b) {
        WithBlockRows(model, kDlFyBlocks[b], [&](auto& rows) {
            // Junction rows were never saved before; a project without any is written as before.
            if (b != Junction || rows.GetSize() > 0)
                out.Block(kDlFyBlocks[b], rows);
        });
    }
    out.Line(kSectionTerminator);
    out.ReportChangedTexts();
}

void ReadDlFySection(CCryptFile& file, int version, CDlFyModel& model, CDlFyTableSettings& table,
                     CSectionReadStatus& status)
{
    CSectionReader(file, version, model, table, status).Read();
}
