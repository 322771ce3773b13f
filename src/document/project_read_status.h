#pragma once
// What reading a project file left out: each section's read status, and the lines that stood
// outside every section. A file read whole describes to nothing.

#include "document/project_file_format.h"
#include "model/section_read_status.h"
#include "platform/cstring.h"

class CProjectReadStatus {
public:
    void Add(int section, const CSectionReadStatus& status);
    void AddStrayLine() { ++m_nStrayLines; }
    // A section the file holds that was passed over on purpose.
    void AddSkipped(int section) { m_bSkipped[section] = true; }
    // The file ended inside this section: the sections written after it are lost with the end.
    void NoteFileEndsInside(int section) { NoteCut(section, true); }
    // The file ended right after this section's end line, in a version whose every save writes
    // all sections in their order: when it holds the sections before this one, the sections after
    // it were cut off.
    void NoteFileEndsAfter(int section) { NoteCut(section, false); }

    bool IsWhole() const;
    // Whole but for the fields that held no number where one was meant (see CSectionReadStatus).
    bool IsWholeButUnreadNumbers() const;
    // The damaged sections in file order with their damage, e.g. "全线测设（缺少结束行，3行无法
    // 解密）", joined by "、"; empty for a file read whole.
    CString Describe() const;
    // For a file cut short, the sections after the cut that the file does not hold, e.g.
    // "文件在“横断面及土石方量”一节中截断，以下各节不在文件中：检测资料、图形。", or "…一节之后截断…"
    // for a cut after a section's end line; empty otherwise, and when no section is lost.
    CString DescribeLostSections() const;

private:
    void NoteCut(int section, bool inside)
    {
        m_nCutSection = section;
        m_bCutInside = inside;
    }
    bool Holds(int section) const { return m_bRead[section] || m_bSkipped[section]; }
    // The sections lost with the end of the file, joined by "、"; empty when none is.
    CString LostSections() const;

    CSectionReadStatus m_sections[ProjectSectionCount];
    bool m_bRead[ProjectSectionCount] = {};
    bool m_bSkipped[ProjectSectionCount] = {};
    int m_nStrayLines = 0;
    int m_nCutSection = -1;
    bool m_bCutInside = false;
};

// What went wrong in one section, e.g. "缺少结束行，3行无法解密"; empty when it was read whole.
CString DescribeSectionDamage(const CSectionReadStatus& status);
// The name of a section as the user knows it: its marker without the hyphens.
CString ProjectSectionName(int section);
