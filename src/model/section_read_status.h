#pragma once
// What a reader of a section of the project file could take in. The document collects one per
// section read and names the damaged ones to the user.

#include "platform/cstring.h"

struct CSectionReadStatus {
    bool m_bEnded = false;   // the section-end line was found
    int m_nRefusedLines = 0; // lines the cipher refused
    int m_nUnplacedLines = 0; // lines no block of the section could take
    int m_nCutBlocks = 0;    // blocks that ended without their closing line
    CString m_strCutBlock;   // the first of them by its opening line, e.g. "[图形设置]"
    int m_nCutRows = 0;      // rows the file ends inside, none of them taken as a row
    CString m_strCutRow;     // where the first of them stood, e.g. "交点数据第2577行"
    int m_nUnreadNumbers = 0; // fields meant to hold a number that held something else
    CString m_strUnreadNumber; // where the first of them stood, e.g. "左超填数据第1行"
    int m_nRefusedNames = 0;  // file names that would lead out of their folder, not taken
    CString m_strRefusedName; // the first of them by its key, e.g. "项目设置“路基分层EXCEL模板”"

    bool IsWhole() const
    {
        return m_bEnded && m_nRefusedLines == 0 && m_nUnplacedLines == 0 && m_nCutBlocks == 0 &&
               m_nCutRows == 0 && m_nUnreadNumbers == 0 && m_nRefusedNames == 0;
    }

    // Whole but for fields meant to hold a number that held something else: a reader that keeps
    // such a field as the text it was writes it back so, and a saved copy reads back with it.
    bool IsWholeButUnreadNumbers() const
    {
        CSectionReadStatus rest = *this;
        rest.m_nUnreadNumbers = 0;
        return rest.IsWhole();
    }

    void NoteCutBlock(const CString& opening) { Note(m_nCutBlocks, m_strCutBlock, opening); }
    void NoteCutRow(const CString& place) { Note(m_nCutRows, m_strCutRow, place); }
    void NoteUnreadNumber(const CString& place) { Note(m_nUnreadNumbers, m_strUnreadNumber, place); }
    void NoteRefusedName(const CString& place) { Note(m_nRefusedNames, m_strRefusedName, place); }

    // Adds what another read of the same section found: a section read twice is whole only when
    // both reads were.
    void Merge(const CSectionReadStatus& other)
    {
        m_bEnded = m_bEnded && other.m_bEnded;
        m_nRefusedLines += other.m_nRefusedLines;
        m_nUnplacedLines += other.m_nUnplacedLines;
        MergeNoted(m_nCutBlocks, m_strCutBlock, other.m_nCutBlocks, other.m_strCutBlock);
        MergeNoted(m_nCutRows, m_strCutRow, other.m_nCutRows, other.m_strCutRow);
        MergeNoted(m_nUnreadNumbers, m_strUnreadNumber, other.m_nUnreadNumbers, other.m_strUnreadNumber);
        MergeNoted(m_nRefusedNames, m_strRefusedName, other.m_nRefusedNames, other.m_strRefusedName);
    }

private:
    // Only the first place of each kind of damage is named.
    static void Note(int& count, CString& first, const CString& place)
    {
        if (count++ == 0)
            first = place;
    }

    static void MergeNoted(int& count, CString& first, int otherCount, const CString& otherFirst)
    {
        if (count == 0)
            first = otherFirst;
        count += otherCount;
    }
};
