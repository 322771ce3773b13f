#include "alignment/file/section_line_reader.h"

#include "geometry/number_text.h"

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

bool CSectionLineReader::CutOffRow(const CString& block, int rowsRead)
{
    if (!m_file.IsLastLineUnended())
        return false;
    if (m_status.m_nCutRows++ == 0)
        m_status.m_strCutRow = block + "第" + FormatInt(rowsRead + 1) + "行";
    return true;
}
