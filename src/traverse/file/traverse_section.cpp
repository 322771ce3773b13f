#include "traverse/file/traverse_section.h"

#include "alignment/file/section_block_loop.h"
#include "alignment/file/section_line_reader.h"
#include "alignment/file/whole_line_section_format.h"
#include "alignment/file/whole_line_settings.h"
#include "geometry/field_scan.h"
#include "geometry/number_text.h"
#include "model/crypt_file.h"
#include "model/section_read_status.h"
#include "platform/cstringarray.h"
#include "traverse/input_columns.h"
#include "traverse/dx_scheme.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string_view>

CString CDxModel::CUnit::* const kDxRowTexts[DxRowTextCount] = {
    &CDxModel::CUnit::name,          &CDxModel::CUnit::textAngle,        &CDxModel::CUnit::textSide,
    &CDxModel::CUnit::textHeightDiff, &CDxModel::CUnit::textWeight,      &CDxModel::CUnit::textX,
    &CDxModel::CUnit::textY,         &CDxModel::CUnit::textH,            &CDxModel::CUnit::remark,
    &CDxModel::CUnit::textObservedX, &CDxModel::CUnit::textObservedY,    &CDxModel::CUnit::textObservedH,
    &CDxModel::CUnit::textBacksight, &CDxModel::CUnit::textIntermediate, &CDxModel::CUnit::textForesight,
};

namespace {

using CTraverseRow = CDxModel::CUnit;

constexpr const char* kDxSectionMarker = "--------导线平差--------";
constexpr const char* kDxSchemeOpening = "[计算方案]";
constexpr const char* kDxSchemeClosing = "[计算方案结束]";
constexpr const char* kDxRowsOpening = "[数据]";
constexpr const char* kDxRowsClosing = "[数据结束]";
constexpr const char* kDxSignOffKey = "签署栏";
constexpr const char* kDxRowsPlace = "导线数据";
// Files up to this version counted the coordinate systems from 0 without the custom ellipsoid.
constexpr int kDxOldCoordinateSystemVersion = 680;

// The drawing's and the tables' values of the scheme block, after the scheme's own, in their
// written order: a double is written "%f", an int "%d". A value read outside its range is passed
// over.
struct CDxTableValue {
    const char* key;
    double* real;
    int* integer;
    double min;
    double max;
};

std::array<CDxTableValue, 13> DxTableValues(CDxTableSettings& table)
{
    return {{
        {"已知点类型", nullptr, &table.knownPointType, 0, 3},
        {"未知点类型", nullptr, &table.otherPointType, 0, 3},
        {"椭圆比例", &table.ellipseScale, nullptr, 0.01, 10000.0},
        {"角度单位", nullptr, &table.angleUnit, 0, 5},
        {"角度取位", nullptr, &table.angleDecimals, 0, 6},
        {"距离取位", nullptr, &table.distanceDecimals, 0, 6},
        {"坐标取位", nullptr, &table.coordDecimals, 0, 6},
        {"高差取位", nullptr, &table.heightDiffDecimals, 0, 6},
        {"高程取位", nullptr, &table.elevationDecimals, 0, 6},
        {"适应纸宽", nullptr, &table.fitPaperWidth, 0, 1},
        {"适应纸高", nullptr, &table.fitPaperHeight, 0, 1},
        {"上方行数", nullptr, &table.rowsAbove, 0, 3},
        {"下方行数", nullptr, &table.rowsBelow, 0, 1},
    }};
}

CString DxSchemeLine(const CDxModel& model, const DxSchemeValue& value)
{
    CString line;
    switch (value.form) {
    case DxSchemeForm::Int:
        line.Format("%s:%d", value.key, model.*value.integer);
        break;
    case DxSchemeForm::Real:
        line = CString(value.key) + ":" + FormatSettingReal(model.*value.real);
        break;
    case DxSchemeForm::FineReal:
        line.Format("%s:%.11f", value.key, model.*value.real);
        break;
    }
    return line;
}

class CDxSectionWriter {
public:
    explicit CDxSectionWriter(CCryptFile& file) : m_file(file) {}

    void Line(const CString& text) { m_file.WriteString(text + "\n", TRUE); }

    void Scheme(CDxModel& model, CDxTableSettings& table)
    {
        Line(kDxSchemeOpening);
        for (const DxSchemeValue& value : DxSchemeValues())
            Line(DxSchemeLine(model, value));
        for (const CDxTableValue& value : DxTableValues(table)) {
            CString line;
            if (value.real)
                line = CString(value.key) + ":" + FormatSettingReal(*value.real);
            else
                line.Format("%s:%d", value.key, *value.integer);
            Line(line);
        }
        CString signOff = CString(kDxSignOffKey) + ":";
        for (int i = 0; i < CDxTableSettings::HeaderTextCount; ++i) {
            if (MakeSectionTextSafe(table.headerTexts[i], SafeComma))
                m_places.Note(kDxSignOffKey + CString("第") + FormatInt(i + 1) + "项");
            if (i > 0)
                signOff += ",";
            signOff += table.headerTexts[i];
        }
        Line(signOff);
        Line(kDxSchemeClosing);
    }

    void Rows(CArray<CTraverseRow>& rows)
    {
        Line(kDxRowsOpening);
        for (int r = 0; r < rows.GetSize(); ++r) {
            CTraverseRow& row = rows.ElementAt(r);
            Join(row);
            // The texts are looked at one by one only when the row as a whole is not safe.
            if (!IsSectionRowSafe(m_line.view().substr(0, m_line.GetLength() - 1), DxRowTextCount)) {
                bool changed = false;
                for (CString CTraverseRow::*text : kDxRowTexts)
                    changed = MakeSectionTextSafe(row.*text, SafeComma) || changed;
                if (changed)
                    m_places.NoteRow(kDxRowsPlace, r + 1);
                Join(row);
            }
            m_file.WriteString(m_line, TRUE);
        }
        Line(kDxRowsClosing);
    }

    void ReportChangedTexts() const { m_places.Report("导线平差数据"); }

private:
    // The row's texts joined by "," and ended, into m_line, which every row reuses.
    void Join(const CTraverseRow& row)
    {
        int length = DxRowTextCount;   // the separators and the line end
        for (CString CTraverseRow::*text : kDxRowTexts)
            length += (row.*text).GetLength();
        char* out = m_line.GetBufferSetLength(length);
        for (int p = 0; p < DxRowTextCount; ++p) {
            const CString& text = row.*kDxRowTexts[p];
            std::memcpy(out, text.GetString(), static_cast<std::size_t>(text.GetLength()));
            out += text.GetLength();
            *out++ = p + 1 < DxRowTextCount ? ',' : '\n';
        }
    }

    CCryptFile& m_file;
    CString m_line;
    CChangedTextPlaces m_places;
};

bool EndsDxSection(const CString& line)
{
    return line == kSectionTerminator;
}

bool IsDxBlockOpening(const CString& line)
{
    return line == kDxSchemeOpening || line == kDxRowsOpening;
}

// Where a row's field goes, in file order, and how its column judges it.
struct CDxRowField {
    CString CTraverseRow::*text;
    CKeptFieldRule rule;
};

std::array<CDxRowField, DxRowTextCount> DxRowFields(bool byStations)
{
    // Each text is judged whole, as no column of the rows holds a compound text.
    static_assert(std::ranges::all_of(traverse_columns::kRowTexts, [](const auto& kept) { return kept.parts.empty(); }));
    std::array<CDxRowField, DxRowTextCount> fields{};
    for (int p = 0; p < DxRowTextCount; ++p) {
        fields[p].text = kDxRowTexts[p];
        const CInputColumn* column = nullptr;
        if (kDxRowTexts[p] == &CTraverseRow::textWeight)
            column = &traverse_columns::WeightColumn(byStations);
        for (const CKeptColumn<CTraverseRow>& kept : traverse_columns::kRowTexts)
            if (kept.text == kDxRowTexts[p])
                column = &kept.column;
        if (column)
            fields[p].rule = CKeptFieldRule(*column);
    }
    return fields;
}

// The model's rows as a read appends them, made in the records of the rows it held before, whose
// values are reset as they are reached and whose texts their new row sets, every one, in the room
// they have; records it does not reach go when the read ends, however it ends.
class CDxReadRows {
public:
    CDxReadRows(CArray<CTraverseRow>& rows, CArray<CTraverseRow> room) : m_rows(rows), m_nRead(rows.GetSize())
    {
        if (m_rows.IsEmpty())
            m_rows = std::move(room);
    }
    CDxReadRows(const CDxReadRows&) = delete;
    CDxReadRows& operator=(const CDxReadRows&) = delete;
    ~CDxReadRows() { m_rows.SetSize(m_nRead); }

    int Read() const { return m_nRead; }

    // A new row after those read, whose texts the caller sets.
    CTraverseRow& Next()
    {
        if (m_nRead == m_rows.GetSize()) {
            m_rows.SetSize(m_nRead + 1);
            return m_rows.ElementAt(m_nRead++);
        }
        // A table of rows is many times the cache: the record some rows on is asked for now, so
        // that it is at hand when its row comes instead of stalling every row on memory.
        constexpr int kRowsAhead = 8;
        if (m_nRead + kRowsAhead < m_rows.GetSize()) {
            const char* ahead = reinterpret_cast<const char*>(m_rows.GetData() + m_nRead + kRowsAhead);
            for (size_t at = 0; at < sizeof(CTraverseRow); at += 64)
                __builtin_prefetch(ahead + at, 1);
        }
        CTraverseRow& row = m_rows.ElementAt(m_nRead++);
        static_cast<CDxModel::CUnitValues&>(row) = CDxModel::CUnitValues();
        return row;
    }

private:
    CArray<CTraverseRow>& m_rows;
    int m_nRead;
};

class CDxSectionReader {
public:
    CDxSectionReader(CCryptFile& file, int version, CDxModel& model, CDxTableSettings& table,
                     CSectionReadStatus& status, CArray<CTraverseRow> room)
        : m_file(file), m_nVersion(version), m_model(model), m_table(table), m_status(status),
          m_rows(model.rows, std::move(room))
    {
    }

    void Read()
    {
        ReadSectionBlocks(
            m_line, m_file, m_status, [this](CString&) { return Next(); }, EndsDxSection,
            [this](const CString& text) -> std::optional<ReadEnd> {
                if (text == kDxSchemeOpening)
                    return ReadScheme();
                if (text == kDxRowsOpening)
                    return ReadRows();
                // Any other line between the blocks is passed over.
                return ReadEnd::Closed;
            });
    }

private:
    using ReadEnd = BlockReadEnd;

    // The next line into m_line; false at the end of the file. A line the cipher refuses comes
    // back empty and is counted.
    bool Next()
    {
        if (m_file.ReadString(m_line, TRUE))
            return true;
        if (!m_file.IsLastLineDamaged())
            return false;
        m_line.Empty();
        ++m_status.m_nRefusedLines;
        return true;
    }

    bool Interrupts() const { return IsSectionFrameLine(m_line, IsDxBlockOpening); }

    ReadEnd ReadScheme()
    {
        const ReadEnd end = ReadSchemeLines();
        // Errors of both distance constants at zero would weigh every distance infinitely.
        if (!m_model.HasDistanceError()) {
            for (const char* key : {"测距A值", "测距B值"}) {
                const DxSchemeValue& value = *FindDxSchemeValue(key);
                m_model.*value.real = value.defaultValue;
            }
        }
        m_model.SetUpGeodesy();
        return end;
    }

    ReadEnd ReadSchemeLines()
    {
        const std::array<CDxTableValue, 13> tableValues = DxTableValues(m_table);
        for (int lines = 0;; ++lines) {
            if (!Next())
                return ReadEnd::EndOfFile;
            if (m_line.IsEmpty())
                continue;
            if (m_line == kDxSchemeClosing)
                return ReadEnd::Closed;
            if (Interrupts())
                return ReadEnd::Interrupted;
            if (CutOffBlockRow(m_file, m_status, kDxSchemeOpening, lines))
                return ReadEnd::EndOfFile;
            const int colon = m_line.Find(':');
            if (colon < 0)
                continue;
            const CString key = m_line.Left(colon);
            const CString value = m_line.Mid(colon + 1);
            if (key == kDxSignOffKey) {
                ReadSignOff(value);
                continue;
            }
            const DxSchemeValue* scheme = FindDxSchemeValue(key);
            const auto table = std::find_if(tableValues.begin(), tableValues.end(),
                                            [&key](const CDxTableValue& t) { return key == t.key; });
            if (!scheme && table == tableValues.end())
                continue;
            double number = 0.0;
            if (!ReadFileNumber(value.view(), scheme ? scheme->integer != nullptr : table->integer != nullptr, number)) {
                const double kept = scheme ? (scheme->integer ? m_model.*scheme->integer : m_model.*scheme->real)
                                           : (table->integer ? *table->integer : *table->real);
                NoteUnreadSetting(m_status, BlockNameOf(kDxSchemeOpening), lines, key, value, kept);
            } else if (scheme) {
                ReadSchemeValue(*scheme, number);
            } else {
                ReadTableValue(*table, number);
            }
        }
    }

    void ReadSchemeValue(const DxSchemeValue& scheme, double number)
    {
        if (scheme.integer == &CDxModel::m_nCoordinateSystem && m_nVersion <= kDxOldCoordinateSystemVersion)
            number += 1;
        if (!IsValidDxSchemeNumber(scheme, number))
            number = scheme.defaultValue;
        if (scheme.integer)
            m_model.*scheme.integer = static_cast<int>(number);
        else
            m_model.*scheme.real = number;
    }

    static void ReadTableValue(const CDxTableValue& table, double number)
    {
        if (!std::isfinite(number) || number < table.min || number > table.max)
            return;
        if (table.integer)
            *table.integer = static_cast<int>(number);
        else
            *table.real = number;
    }

    // The header texts by index; those the line does not reach keep theirs.
    void ReadSignOff(const CString& value)
    {
        SplitString(value, m_pieces, ',');
        const int n = std::min<int>(m_pieces.GetSize(), CDxTableSettings::HeaderTextCount);
        for (int i = 0; i < n; ++i)
            m_table.headerTexts[i] = m_pieces[i];
    }

    // The rows are kept as the texts they hold, each judged as its line is split. A block of
    // tens of thousands of rows is read where its lines stand, without a copy of each.
    ReadEnd ReadRows()
    {
        // The scheme, read before the rows, says how the heights are weighted.
        const std::array<CDxRowField, DxRowTextCount> fields = DxRowFields(m_model.m_nLevellingWeight == 1);
        CCryptFile::CLinesInPlace lines(m_file);
        const auto end = [&](std::string_view last, ReadEnd how) {
            m_line.SetString(last.data(), static_cast<int>(last.size()));
            lines.Finish();
            return how;
        };
        std::string_view line;
        for (;;) {
            if (!NextInPlace(lines, line))
                return end({}, ReadEnd::EndOfFile);
            if (line.empty())
                continue;
            // Told apart by its length first: no row's bytes are compared.
            if (line == std::string_view(kDxRowsClosing))
                return end(line, ReadEnd::Closed);
            if (IsSectionFrameLine(line, IsDxBlockOpening))
                return end(line, ReadEnd::Interrupted);
            if (lines.IsLastLineUnended()) {
                NoteCutRow(m_status, kDxRowsPlace, m_rows.Read());
                return end(line, ReadEnd::EndOfFile);
            }
            if (!ReadRow(m_rows.Next(), line, fields))
                NoteUnreadBlockNumber(m_status, kDxRowsOpening, m_rows.Read() - 1);
        }
    }

    // The next line read in place as Next gives it, deciphered into m_plain in a file with a key.
    bool NextInPlace(CCryptFile::CLinesInPlace& lines, std::string_view& line)
    {
        if (!lines.Next(line))
            return false;
        // A line the cipher refuses comes back empty and is counted.
        if (!m_file.DecipherInPlace(line, m_plain))
            ++m_status.m_nRefusedLines;
        return true;
    }

    // Sets every text of a new row straight from the line: no record or text is copied. Whether
    // every text is one its column takes.
    static bool ReadRow(CTraverseRow& row, std::string_view line, const std::array<CDxRowField, DxRowTextCount>& fields)
    {
        bool taken = true;
        size_t p = 0;
        // Each field is judged from the classes of its bytes that the walk found splitting it.
        ForEachClassedField(line, ',', [&](size_t from, size_t to, const CByteClasses& bytes) {
            if (p < DxRowTextCount) {
                const std::string_view text = TrimmedField(line, from, to);
                (row.*fields[p].text).SetString(text.data(), static_cast<int>(text.size()));
                taken = taken && fields[p].rule.Takes(text, TrimmedFieldClasses(line, from, to, text, bytes));
            }
            ++p;
        });
        // The fields the line lacks.
        for (; p < DxRowTextCount; ++p)
            (row.*fields[p].text).Empty();
        return taken;
    }

    CCryptFile& m_file;
    const int m_nVersion;
    CDxModel& m_model;
    CDxTableSettings& m_table;
    CSectionReadStatus& m_status;
    CString m_line;
    CString m_plain;   // the row just read, deciphered
    CStringArray m_pieces;
    CDxReadRows m_rows;
};

} // namespace

void WriteTraverseSection(CCryptFile& file, CDxModel& model, CDxTableSettings& table)
{
    CDxSectionWriter out(file);
    out.Line(kDxSectionMarker);
    out.Scheme(model, table);
    out.Rows(model.rows);
    out.Line(kSectionTerminator);
    out.ReportChangedTexts();
}

void ReadTraverseSection(CCryptFile& file, int version, CDxModel& model, CDxTableSettings& table,
                         CSectionReadStatus& status, CArray<CDxModel::CUnit> room)
{
    CDxSectionReader(file, version, model, table, status, std::move(room)).Read();
}
