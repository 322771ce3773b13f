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
    // The file ended inside this section: the sections written after it are lost with the end.
    void NoteFileEndsInside(int section) { m_nCutSection = section; }

    bool IsWhole() const;
    // Whole but for the fields that held no number where one was meant (see CSectionReadStatus).
    bool IsWholeButUnreadNumbers() const;
    // The damaged sections in file order with their damage, e.g. "全线测设（缺少结束行，3行无法
    // 解密）", joined by "、"; empty for a file read whole.
    CString Describe() const;
    // For a file that ends inside a section, the sections after it that the file does not hold,
    // e.g. "文件在“横断面及土石方量”一节中截断，以下各节不在文件中：检测资料、图形。"; empty
    // otherwise, and when the file ends inside the last section.
    CString DescribeLostSections() const;

private:
    CSectionReadStatus m_sections[ProjectSectionCount];
    bool m_bRead[ProjectSectionCount] = {};
    int m_nStrayLines = 0;
    int m_nCutSection = -1;
};

// What went wrong in one section, e.g. "缺少结束行，3行无法解密"; empty when it was read whole.
CString DescribeSectionDamage(const CSectionReadStatus& status);
// The name of a section as the user knows it: its marker without the hyphens.
CString ProjectSectionName(int section);
