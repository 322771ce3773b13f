/*
 * Fetches a section's lines in readable form and names the places where the file is damaged. Next
 * and NextInPlace pass a plain row through or have the line deciphered, and count refusals in the
 * shared read status. The cut-row checks ask the file about the line last read, so they must come
 * before the next read.
 */
#include "alignment/file/section_line_reader.h"

#include "geometry/number_text.h"
#include "platform/byte_words.h"

#include <charconv>
#include <iterator>
#include <string_view>
#include <utility>

namespace {

// A row's first field is short: its comma is looked for in the first eight bytes without a call.
bool HoldsComma(std::string_view line)
{
    // LoadWord takes eight bytes at once, so a shorter line goes straight to find.
    if (line.size() >= 8 && BytesEqualTo(LoadWord(line.data()), ',') != 0)
        return true;
    return line.find(',') != std::string_view::npos;
}

} // namespace

bool HoldsComma(const CString& line)
{
    return HoldsComma(line.view());
}

bool CSectionLineReader::Next(CString& line, bool plainRow)
{
    if (m_file.GetKey().IsEmpty())
        return m_file.ReadString(line, FALSE);
    if (!m_file.ReadString(m_raw, FALSE))
        return false;
    // The caller asks for a row before it knows whether the block has ended, so the comma decides:
    // "12,3.5" is taken as it stands, a closing line goes on to be deciphered.
    if (plainRow && m_nVersion >= kPlainRowsVersion && HoldsComma(m_raw)) {
        // Traded rather than copied: the next line is read into the room of this one.
        std::swap(line, m_raw);
        return true;
    }
    if (!CCryptFile::Decipher(m_raw, m_file.GetKey(), line)) {
        line.Empty();
        ++m_status.m_nRefusedLines;
    }
    // A refused line still returns true: false would tell the caller that the file had ended, and
    // the rest of the section would go unread.
    return true;
}

bool CSectionLineReader::NextInPlace(CCryptFile::CLinesInPlace& lines, std::string_view& line, bool plainRow)
{
    if (!lines.Next(line))
        return false;
    if (plainRow && m_nVersion >= kPlainRowsVersion && HoldsComma(line))
        return true;
    if (!m_file.DecipherInPlace(line, m_raw))
        ++m_status.m_nRefusedLines;
    return true;
}

namespace {

CString RowPlace(const CString& block, int rowsRead)
{
    // rowsRead counts the rows before this one: with 4 read, block "交点数据" gives "交点数据第5行".
    return block + "第" + FormatInt(rowsRead + 1) + "行";
}

} // namespace

CString BlockNameOf(const char* opening)
{
    CString name(opening);
    name.Trim("[]");
    return name;
}

bool CutOffRow(const CCryptFile& file, CSectionReadStatus& status, const CString& block, int rowsRead)
{
    if (!file.IsLastLineUnended())
        return false;
    NoteCutRow(status, block, rowsRead);
    return true;
}

bool CutOffBlockRow(const CCryptFile& file, CSectionReadStatus& status, const char* opening, int rowsRead)
{
    return file.IsLastLineUnended() && CutOffRow(file, status, BlockNameOf(opening), rowsRead);
}

void NoteCutBlockRow(CSectionReadStatus& status, const char* opening, int rowsRead)
{
    NoteCutRow(status, BlockNameOf(opening), rowsRead);
}

void NoteCutRow(CSectionReadStatus& status, const CString& block, int rowsRead)
{
    status.NoteCutRow(RowPlace(block, rowsRead));
}

void NoteUnreadNumber(CSectionReadStatus& status, const CString& block, int rowsRead)
{
    // Only the first place is named: the others are counted, their places never made.
    status.NoteUnreadNumber(status.m_nUnreadNumbers > 0 ? CString() : RowPlace(block, rowsRead));
}

void NoteUnreadBlockNumber(CSectionReadStatus& status, const char* opening, int rowsRead)
{
    status.NoteUnreadNumber(status.m_nUnreadNumbers > 0 ? CString() : RowPlace(BlockNameOf(opening), rowsRead));
}

void NoteUnreadSetting(CSectionReadStatus& status, const CString& block, int rowsRead, const CString& key,
                       const CString& text, double kept)
{
    // The fewest digits that read back as the value, without an exponent.
    char digits[400];
    // The buffer holds every finite double in this form: the largest has 309 digits before the
    // point, the smallest ones need about 324 after it.
    const char* const end = std::to_chars(std::begin(digits), std::end(digits), kept, std::chars_format::fixed).ptr;
    CString held = text;
    held.Trim();
    status.NoteUnreadNumber(RowPlace(block, rowsRead) + key + "“" + held + "”取默认值" +
                            CString(digits, static_cast<int>(end - digits)));
}

bool CSectionLineReader::CutOffRow(const CString& block, int rowsRead)
{
    // The :: is needed because the member's name hides the free function of the same name.
    return ::CutOffRow(m_file, m_status, block, rowsRead);
}
