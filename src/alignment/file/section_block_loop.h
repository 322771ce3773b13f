#pragma once
// The walk every section reader of the project file shares: blocks one after another until the
// section's end line, another section's marker or the end of the file.

#include "alignment/file/whole_line_section_format.h"
#include "model/crypt_file.h"
#include "model/section_read_status.h"
#include "platform/cstring.h"

#include <optional>

// How the reading of one block ended.
enum class BlockReadEnd {
    Closed,       // the block's closing line was read
    Interrupted,  // the line in hand belongs to the section's frame: the block was cut short
    EndOfFile,
    Stopped,      // nothing more of the section can be read
};

// The next line of a section into line; false at the end of the file. A line the cipher refuses
// comes back empty and is counted.
inline bool ReadSectionLine(CCryptFile& file, CString& line, CSectionReadStatus& status)
{
    if (file.ReadString(line, TRUE))
        return true;
    if (!file.IsLastLineDamaged())
        return false;
    line.Empty();
    ++status.m_nRefusedLines;
    return true;
}

// next(line) reads the next line into line, false at the end of the file; endsSection(line) knows
// the section's end line; readBlock(line) reads the block that line opens, leaving in line the
// line it stopped at, and says how it ended, or gives no value when no block opens with it.
template <class NextLine, class EndsSection, class ReadBlock>
void ReadSectionBlocks(CString& line, CCryptFile& file, CSectionReadStatus& status, NextLine next,
                       EndsSection endsSection, ReadBlock readBlock)
{
    if (!next(line))
        return;
    CString opening;
    for (;;) {
        if (line.IsEmpty()) {
            if (!next(line))
                return;
            continue;
        }
        if (endsSection(line)) {
            status.m_bEnded = true;
            return;
        }
        if (IsSectionMarkerLine(line)) {
            // Another section begins: this one was cut short, and the document reads that one.
            file.PutBack(line);
            return;
        }
        // Reading the block moves the line in hand on; the opening names a block cut short.
        opening = line;
        const std::optional<BlockReadEnd> end = readBlock(line);
        if (!end) {
            ++status.m_nUnplacedLines;
        } else if (*end == BlockReadEnd::EndOfFile || *end == BlockReadEnd::Stopped) {
            return;
        } else if (*end == BlockReadEnd::Interrupted) {
            // The line in hand ended the block: it is read again as the section's own.
            status.NoteCutBlock(opening);
            continue;
        }
        if (!next(line))
            return;
    }
}
