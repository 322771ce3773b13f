#pragma once
// A section of the project file whose owner cannot read it yet: its lines are kept as they stand
// in the file and written back unchanged (re-keyed only when the password changed), so that
// opening and saving a project never loses another subsystem's data. Each marker met keeps its
// own block, the old inspection marker included.

#include "model/kept_lines.h"
#include "platform/cstring.h"
#include "platform/types.h"

#include <vector>

class CCryptFile;
struct CSectionReadStatus;

class CKeptSection {
public:
    // The section of the project file's order (ProjectSection) whose lines this keeps.
    explicit CKeptSection(int section) : m_nSection(section) {}

    void Reset() { m_blocks.clear(); }
    bool IsEmpty() const { return m_blocks.empty(); }
    // The lines kept between the marker lines and the section-end lines.
    int GetLineCount() const;

    // Reads the lines after markerLine (the marker line as it stands in the file) up to the
    // section-end line. Markers and the section end are looked for in the deciphered lines. A line
    // that starts another section ends this one as well; it is handed back in next, as it stands
    // in the file (nextFound set), for the caller to dispatch. Every line is kept and written back
    // as it stood, so only a missing section-end line makes the read status less than whole; a
    // line the cipher refuses is left for its owner to judge. TRUE when the section-end line was
    // met.
    BOOL Read(CCryptFile* file, const CString& markerLine, CString& next, BOOL& nextFound,
              CSectionReadStatus& status);
    // The kept blocks, each with its marker and section-end line; an empty section when nothing
    // was read, so that the file keeps every marker.
    void Write(CCryptFile* file) const;

private:
    struct Block {
        CKeptLines lines; // the marker line first, the section-end line last once met
        bool ended = false;
    };

    int m_nSection;
    std::vector<Block> m_blocks;
};
