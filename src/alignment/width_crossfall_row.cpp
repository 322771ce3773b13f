/*
 * Copies the rows of the width and crossfall tables and empties their typed texts. Both copy
 * operations list the members by hand, so a field added to the row has to be added to each of
 * them, or copies silently lose it.
 */
#include "alignment/width_crossfall_row.h"

CPmZdView::CLkHpData::CLkHpData(const CLkHpData& other)
    : m_dStation(other.m_dStation),
      m_strStation(other.m_strStation),
      m_strCircleImprovement(other.m_strCircleImprovement),
      m_dCircleImprovement(other.m_dCircleImprovement),
      m_dCircleReach(other.m_dCircleReach),
      m_strTransition(other.m_strTransition),
      m_arrLeft(other.m_arrLeft),
      m_arrRight(other.m_arrRight)
{
}

// The target keeps the transition type it already had, whereas a copy-constructed row starts at 0
// (linear).
CPmZdView::CLkHpData& CPmZdView::CLkHpData::operator=(const CLkHpData& other)
{
    if (this != &other) {
        m_dStation = other.m_dStation;
        m_strStation = other.m_strStation;
        m_strCircleImprovement = other.m_strCircleImprovement;
        m_dCircleImprovement = other.m_dCircleImprovement;
        m_dCircleReach = other.m_dCircleReach;
        m_strTransition = other.m_strTransition;
        m_arrLeft = other.m_arrLeft;
        m_arrRight = other.m_arrRight;
    }
    return *this;
}

void CPmZdView::CLkHpData::ClearTexts()
{
    for (CArray<CBk>* side : {&m_arrLeft, &m_arrRight}) {
        for (int j = 0; j < side->GetSize(); ++j)
            (*side)[j].m_strText.Empty();
    }
}
