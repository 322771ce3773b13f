#include "alignment/file/section_line_reader.h"

#include "geometry/number_text.h"
#include "platform/c_locale.h"

#include <cstddef>
#include <string>

#include <string_view>
#include <utility>

bool HoldsComma(const CString& line)
{
    return line.view().find(',') != std::string_view::npos;
}

bool CSectionLineReader::Next(CString& line, bool plainRow)
{
    if (m_file.GetKey().IsEmpty())
        return m_file.ReadString(line, FALSE);
    if (!m_file.ReadString(m_raw, FALSE))
        return false;
    if (plainRow && m_nVersion >= kPlainRowsVersion && HoldsComma(m_raw)) {
        // Traded rather than copied: the next line is read into the room of this one.
        std::swap(line, m_raw);
        return true;
    }
    if (!CCryptFile::Decipher(m_raw, m_file.GetKey(), line)) {
        line.Empty();
        ++m_status.m_nRefusedLines;
    }
    return true;
}

namespace {

CString RowPlace(const CString& block, int rowsRead)
{
    return block + "第" + FormatInt(rowsRead + 1) + "行";
}

} // namespace

bool CutOffRow(const CCryptFile& file, CSectionReadStatus& status, const CString& block, int rowsRead)
{
    if (!file.IsLastLineUnended())
        return false;
    status.NoteCutRow(RowPlace(block, rowsRead));
    return true;
}

bool IsUnreadableNumber(std::string_view field)
{
    while (!field.empty() && (field.back() == ' ' || field.back() == '\t'))
        field.remove_suffix(1);
    if (field.empty())
        return false;
    // Read in place, as the readers read it, up to the separator; a field that does not end at
    // a byte no number reads through is read again on its own.
    char* end = nullptr;
    strtod_c(field.data(), &end);
    std::ptrdiff_t read = end - field.data();
    if (read > static_cast<std::ptrdiff_t>(field.size())) {
        const std::string alone(field);
        strtod_c(alone.c_str(), &end);
        read = end - alone.c_str();
    }
    return read != static_cast<std::ptrdiff_t>(field.size());
}

void NoteUnreadNumber(CSectionReadStatus& status, const CString& block, int rowsRead)
{
    status.NoteUnreadNumber(RowPlace(block, rowsRead));
}

bool CSectionLineReader::CutOffRow(const CString& block, int rowsRead)
{
    return ::CutOffRow(m_file, m_status, block, rowsRead);
}
