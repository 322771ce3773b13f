/*
 * Copies carry the rows, change points and binding but not the built flag, so a newly constructed
 * copy rebuilds at first use; Reset drops change points and flag, keeping the rows.
 */
#include "alignment/edge_line.h"

CDlBx::CDlBx(const CDlBx& other)
    : m_strInput(other.m_strInput),
      m_arrElements(other.m_arrElements),
      m_nSide(other.m_nSide),
      m_nPlate(other.m_nPlate),
      m_pOwner(other.m_pOwner)
{
}

CDlBx& CDlBx::operator=(const CDlBx& other)
{
    if (this != &other) {
        m_strInput = other.m_strInput;
        m_arrElements = other.m_arrElements;
        m_nSide = other.m_nSide;
        m_nPlate = other.m_nPlate;
        m_pOwner = other.m_pOwner;
    }
    return *this;
}

void CDlBx::Reset()
{
    m_arrElements.RemoveAll();
    m_bBuilt = 0;
}
