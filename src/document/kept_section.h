#pragma once
// A section of the project file whose owner cannot read it yet: its lines are kept as read and
// written back unchanged, so that opening and saving a project never loses another subsystem's
// data. Each marker met keeps its own block, the old inspection marker included.

#include "platform/cstring.h"
#include "platform/cstringarray.h"
#include "platform/types.h"

#include <vector>

class CCryptFile;

class CKeptSection {
public:
    explicit CKeptSection(const char* marker) : m_marker(marker) {}

    void Reset() { m_blocks.clear(); }
    bool IsEmpty() const { return m_blocks.empty(); }
    int GetLineCount() const;

    // Reads the lines after a marker line up to the section-end line, deciphering them. A line
    // that starts another section ends this one as well; it is handed back in next (nextFound set)
    // for the caller to dispatch. TRUE when the section-end line was met.
    BOOL Read(CCryptFile* file, const CString& marker, CString& next, BOOL& nextFound);
    // The kept blocks, each with its marker and section-end line; an empty section when nothing
    // was read, so that the file keeps every marker.
    void Write(CCryptFile* file) const;

private:
    struct Block {
        CString marker;
        CStringArray lines;
    };

    const char* m_marker;
    std::vector<Block> m_blocks;
};
