#pragma once
// What a reader of a section of the project file could take in. The document collects one per
// section read and names the damaged ones to the user.

#include "platform/cstring.h"

struct CSectionReadStatus {
    bool m_bEnded = false;   // the section-end line was found
    int m_nRefusedLines = 0; // lines the cipher refused
    int m_nUnplacedLines = 0; // lines no block of the section could take
    int m_nCutBlocks = 0;    // blocks that ended without their closing line
    int m_nCutRows = 0;      // rows the file ends inside, none of them taken as a row
    CString m_strCutRow;     // where the first of them stood, e.g. "交点数据第2577行"

    bool IsWhole() const
    {
        return m_bEnded && m_nRefusedLines == 0 && m_nUnplacedLines == 0 && m_nCutBlocks == 0 &&
               m_nCutRows == 0;
    }

    // Adds what another read of the same section found: a section read twice is whole only when
    // both reads were.
    void Merge(const CSectionReadStatus& other)
    {
        m_bEnded = m_bEnded && other.m_bEnded;
        m_nRefusedLines += other.m_nRefusedLines;
        m_nUnplacedLines += other.m_nUnplacedLines;
        m_nCutBlocks += other.m_nCutBlocks;
        if (m_nCutRows == 0)
            m_strCutRow = other.m_strCutRow;
        m_nCutRows += other.m_nCutRows;
    }
};
