#include "document/kept_section.h"

#include "document/project_file_format.h"
#include "model/crypt_file.h"
#include "model/section_read_status.h"

#include <span>

namespace {

// The blocks whose rows their owners write with the cipher off, so that the bulky measured data
// stand plain in every file. A line opens such a block when it starts with "[" and ends with one of
// these texts.
const char* const kInspectionPlainRowBlocks[] = {
    "[分层全站仪放样数据]",
    "[分层平面位置检测数据]",
    "[分层水准检测数据]",
    "[分层横坡检测数据]",
    "[分层宽度检测数据]",
    "[分层全站仪放样抽检数据]",
    "[分层平面位置抽检数据]",
    "[分层水准抽检数据]",
    "[分层横坡抽检数据]",
    "[分层宽度抽检数据]",
    "[结构物全站仪放样数据]",
    "[结构物平面位置检测数据]",
    "[结构物水准检测数据]",
    "[结构物全站仪放样抽检数据]",
    "[结构物平面位置检测抽检数据]",
    "[结构物水准检测抽检数据]",
};

std::span<const char* const> PlainRowBlocksOf(int section)
{
    switch (section) {
    case SectionInspection:
        return kInspectionPlainRowBlocks;
    default:
        return {};
    }
}

// The closing line of the block that text opens when that block's rows are plain; empty when
// text opens no such block.
CString PlainRowBlockClosing(int section, const CString& text)
{
    if (text.IsEmpty() || text[0] != '[')
        return CString();
    for (const char* name : PlainRowBlocksOf(section)) {
        const CString ending(name);
        if (text.GetLength() >= ending.GetLength() && text.Right(ending.GetLength()) == ending)
            return text.Left(text.GetLength() - 1) + "结束]";
    }
    return CString();
}

} // namespace

int CKeptSection::GetLineCount() const
{
    int count = 0;
    for (const Block& block : m_blocks)
        count += block.lines.GetCount() - 1 - (block.ended ? 1 : 0);
    return count;
}

BOOL CKeptSection::Read(CCryptFile* file, const CString& markerLine, CString& next, BOOL& nextFound,
                        CSectionReadStatus& status)
{
    status = CSectionReadStatus();
    nextFound = FALSE;
    next.Empty();
    m_blocks.emplace_back();
    Block& block = m_blocks.back();
    const CString key = file->GetKey();
    block.lines.Reset(key);
    block.lines.Add(markerLine);
    CString plainRowsEnd; // the closing line of the plain-row block in hand
    CString line;
    CString text;
    // Lines are counted from the section's marker, line 1.
    for (int lines = 2; file->ReadString(line, FALSE); ++lines) {
        // A line that does not decipher (a plain row, a damaged line) is kept as it stands.
        const bool deciphered = CCryptFile::Decipher(line, key, text);
        if (deciphered && text == kSectionEndLine) {
            block.lines.Add(line);
            block.ended = true;
            status.m_bEnded = true;
            return TRUE;
        }
        if (deciphered && FindSectionMarker(text, true) >= 0) {
            next = line;
            nextFound = TRUE;
            return FALSE;
        }
        // The file ends inside this line: kept, it would be written back as a whole row.
        if (file->IsLastLineUnended()) {
            status.m_nCutRows = 1;
            status.m_strCutRow.Format("该部分第%d行", lines);
            return FALSE;
        }
        if (!plainRowsEnd.IsEmpty()) {
            const bool closing = deciphered && text == plainRowsEnd;
            block.lines.Add(line, !closing);
            if (closing)
                plainRowsEnd.Empty();
            continue;
        }
        if (deciphered)
            plainRowsEnd = PlainRowBlockClosing(m_nSection, text);
        block.lines.Add(line);
    }
    return FALSE;
}

void CKeptSection::Write(CCryptFile* file) const
{
    const CString end = CString(kSectionEndLine) + "\n";
    if (m_blocks.empty()) {
        file->WriteString(CString(ProjectSectionMarker(m_nSection)) + "\n", TRUE);
        file->WriteString(end, TRUE);
        return;
    }
    for (const Block& block : m_blocks) {
        block.lines.Write(*file);
        if (!block.ended)
            file->WriteString(end, TRUE);
    }
}
