#pragma once
// One change-point row of the riro width table or of the crossfall table, with one entry per
// standard plate on each side.

#include "alignment/pmzd_view.h"

#include <limits>

class CPmZdView::CLkHpData {
public:
    class CBk {
    public:
        CString m_strText;      // as typed; empty: no value in this row
        double m_dValue = 0.0;
        int m_nNextRow = -1;    // next row that gives this plate a value
        int m_nPrevRow = -1;    // last row up to this one that gives it a value
    };

    CLkHpData() = default;
    // The transition type belongs to the check, which sets it again: a copy does not take it.
    CLkHpData(const CLkHpData& other);
    CLkHpData& operator=(const CLkHpData& other);
    // Moving (as a growing list does) keeps everything.
    CLkHpData(CLkHpData&& other) noexcept = default;
    CLkHpData& operator=(CLkHpData&& other) noexcept = default;
    ~CLkHpData() = default;

    // Empties every entry's text on both sides; the values stay.
    void ClearTexts();

    double m_dStation = 0.0;            // continuous
    CString m_strStation;
    CString m_strCircleImprovement;     // crossfall rows of a track line only
    double m_dCircleImprovement = 0.0;
    // Set by the check: the farthest station that a circle improvement of this row or of an
    // earlier one reaches (half its length past its row).
    double m_dCircleReach = -std::numeric_limits<double>::infinity();
    CString m_strTransition;            // empty: as the row above
    int m_nTransitionType = 0;          // 0 linear, 1 cubic, 2 quartic
    CArray<CBk> m_arrLeft;
    CArray<CBk> m_arrRight;
};
