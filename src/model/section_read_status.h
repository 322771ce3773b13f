#pragma once
// What a reader of a section of the project file could take in. The document collects one per
// section read and names the damaged ones to the user.

struct CSectionReadStatus {
    bool m_bEnded = false;   // the section-end line was found
    int m_nRefusedLines = 0; // lines the cipher refused
    int m_nUnplacedLines = 0; // lines no block of the section could take
    int m_nCutBlocks = 0;    // blocks that ended without their closing line

    bool IsWhole() const
    {
        return m_bEnded && m_nRefusedLines == 0 && m_nUnplacedLines == 0 && m_nCutBlocks == 0;
    }

    // Adds what another read of the same section found: a section read twice is whole only when
    // both reads were.
    void Merge(const CSectionReadStatus& other)
    {
        m_bEnded = m_bEnded && other.m_bEnded;
        m_nRefusedLines += other.m_nRefusedLines;
        m_nUnplacedLines += other.m_nUnplacedLines;
        m_nCutBlocks += other.m_nCutBlocks;
    }
};
