/*
 * Turns a table of texts into one string and back. The writer appends cells in the order of its
 * Add calls and the reader returns them in that same order, so both sides must walk the table
 * alike.
 */
#include "table/cell_snapshot.h"
#include "geometry/number_text.h"


CCellSnapshotWriter::CCellSnapshotWriter(int rows, int cellsPerRow)
{
    m_snapshot.reserve(static_cast<size_t>(rows) * cellsPerRow * 12 + 16);
    m_snapshot += std::to_string(rows);
}

void CCellSnapshotWriter::Add(const CString& text)
{
    m_snapshot += ',';
    for (const char ch : text.view()) {
        if (ch == '\\' || ch == ',')
            m_snapshot += '\\';
        m_snapshot += ch;
    }
}

// The reader keeps only a view of the text, so the snapshot passed in must outlive it.
CCellSnapshotReader::CCellSnapshotReader(const CString& snapshot)
    : m_snapshot(snapshot.view()), m_nRows(ReadOwnInteger(snapshot))
{
    m_pos = m_snapshot.find(',');
}

CString CCellSnapshotReader::Next()
{
    // A snapshot without a comma leaves m_pos at npos, which also ends here.
    if (m_pos >= m_snapshot.size())
        return CString();
    ++m_pos;
    std::string text;
    while (m_pos < m_snapshot.size() && m_snapshot[m_pos] != ',') {
        if (m_snapshot[m_pos] == '\\' && m_pos + 1 < m_snapshot.size())
            ++m_pos;
        text += m_snapshot[m_pos++];
    }
    return CString(text);
}
