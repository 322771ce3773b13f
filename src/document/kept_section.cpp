#include "document/kept_section.h"

#include "document/crypt_file.h"
#include "document/project_file_format.h"

int CKeptSection::GetLineCount() const
{
    int count = 0;
    for (const Block& block : m_blocks)
        count += block.lines.GetSize();
    return count;
}

BOOL CKeptSection::Read(CCryptFile* file, const CString& marker, CString& next, BOOL& nextFound)
{
    nextFound = FALSE;
    next.Empty();
    m_blocks.push_back(Block{marker, {}});
    CStringArray& lines = m_blocks.back().lines;
    CString line;
    for (;;) {
        if (!file->ReadString(line, TRUE)) {
            // A line the cipher refuses keeps its place as an empty line.
            if (!file->IsLastLineDamaged())
                return FALSE;
        }
        if (line == kSectionEndLine)
            return TRUE;
        if (FindSectionMarker(line, true) >= 0) {
            next = line;
            nextFound = TRUE;
            return FALSE;
        }
        lines.Add(line);
    }
}

void CKeptSection::Write(CCryptFile* file) const
{
    const CString end = CString(kSectionEndLine) + "\n";
    if (m_blocks.empty()) {
        file->WriteString(CString(m_marker) + "\n", TRUE);
        file->WriteString(end, TRUE);
        return;
    }
    for (const Block& block : m_blocks) {
        file->WriteString(block.marker + "\n", TRUE);
        for (int i = 0; i < block.lines.GetSize(); ++i)
            file->WriteString(block.lines[i] + "\n", TRUE);
        file->WriteString(end, TRUE);
    }
}
