/*
 * Gathers what the reader reports for each section and turns it into a verdict and a text for the
 * user. The Add and Note methods fill the state, while IsWhole and the Describe methods only read
 * it, so their answers hold for the file once reading is over. The lost sections are worked out on
 * each call from the place of the cut and from what was read or skipped.
 */
#include "document/project_read_status.h"

void CProjectReadStatus::Add(int section, const CSectionReadStatus& status)
{
    // An inspection section can come in two pieces, one of them under the old marker, so a later
    // status is merged into the first instead of replacing it.
    if (m_bRead[section])
        m_sections[section].Merge(status);
    else
        m_sections[section] = status;
    m_bRead[section] = true;
}

bool CProjectReadStatus::IsWhole() const
{
    // A section that was not read is not judged here; its absence counts only when LostSections
    // finds it cut off.
    for (int section = 0; section < ProjectSectionCount; ++section) {
        if (m_bRead[section] && !m_sections[section].IsWhole())
            return false;
    }
    return m_nStrayLines == 0 && LostSections().IsEmpty();
}

bool CProjectReadStatus::IsWholeButUnreadNumbers() const
{
    for (int section = 0; section < ProjectSectionCount; ++section) {
        if (m_bRead[section] && !m_sections[section].IsWholeButUnreadNumbers())
            return false;
    }
    return m_nStrayLines == 0 && LostSections().IsEmpty();
}

// Lost sections are not named here, so the text can be empty although IsWhole is false;
// DescribeLostSections covers them.
CString CProjectReadStatus::Describe() const
{
    CString text;
    const auto add = [&text](const CString& item) {
        if (!text.IsEmpty())
            text += "、";
        text += item;
    };
    for (int section = 0; section < ProjectSectionCount; ++section) {
        if (m_bRead[section] && !m_sections[section].IsWhole())
            add(ProjectSectionName(section) + "（" + DescribeSectionDamage(m_sections[section]) +
                "）");
    }
    if (m_nStrayLines > 0) {
        CString stray;
        stray.Format("各部分之外（%d行无法识别）", m_nStrayLines);
        add(stray);
    }
    return text;
}

CString CProjectReadStatus::LostSections() const
{
    if (m_nCutSection < 0)
        return CString();
    // A file that lacks a section before the last one is no save of this version cut short.
    if (!m_bCutInside) {
        for (int section = 0; section < m_nCutSection; ++section)
            if (!Holds(section))
                return CString();
    }
    CString lost;
    // After a cut inside section 3 with only 0 to 3 held, this lists 4 to 8; a cut after the last
    // section lists nothing.
    for (int section = m_nCutSection + 1; section < ProjectSectionCount; ++section) {
        if (Holds(section))
            continue;
        if (!lost.IsEmpty())
            lost += "、";
        lost += ProjectSectionName(section);
    }
    return lost;
}

CString CProjectReadStatus::DescribeLostSections() const
{
    const CString lost = LostSections();
    if (lost.IsEmpty())
        return CString();
    return "文件在“" + ProjectSectionName(m_nCutSection) + (m_bCutInside ? "”一节中截断" : "”一节之后截断") +
           "，以下各节不在文件中：" + lost + "。";
}

CString DescribeSectionDamage(const CSectionReadStatus& status)
{
    CString text;
    const auto add = [&text](const CString& item) {
        if (!text.IsEmpty())
            text += "，";
        text += item;
    };
    // One buffer serves all the counts. addPlaced reads it by reference, so each Format has to
    // come before its add.
    CString item;
    if (!status.m_bEnded)
        add("缺少结束行");
    if (status.m_nRefusedLines > 0) {
        item.Format("%d行无法解密", status.m_nRefusedLines);
        add(item);
    }
    if (status.m_nUnplacedLines > 0) {
        item.Format("%d行无法识别", status.m_nUnplacedLines);
        add(item);
    }
    // A count is followed by the place of its first item where the reader named one.
    const auto addPlaced = [&add, &item](const CString& place) {
        add(place.IsEmpty() ? item : item + "：" + place);
    };
    if (status.m_nCutBlocks > 0) {
        item.Format("%d个数据块不完整", status.m_nCutBlocks);
        addPlaced(status.m_strCutBlock);
    }
    if (status.m_nCutRows > 0) {
        item.Format("%d行不完整", status.m_nCutRows);
        addPlaced(status.m_strCutRow);
    }
    if (status.m_nUnreadNumbers > 0) {
        item.Format("%d个数值无法读取", status.m_nUnreadNumbers);
        addPlaced(status.m_strUnreadNumber);
    }
    if (status.m_nRefusedNames > 0) {
        item.Format("%d个文件名无法使用", status.m_nRefusedNames);
        addPlaced(status.m_strRefusedName);
    }
    return text;
}

CString ProjectSectionName(int section)
{
    // An index out of range has an empty marker and so gets an empty name.
    CString name = ProjectSectionMarker(section);
    name.Trim('-');
    return name;
}
