/*
 * Copies and refills the rows of the template tables and of the intercepting-ditch tables. A copy
 * carries the typed lines together with their parsed points, while a refill drops the points, so
 * the row must go through CheckTemplates before they can be used again. Assignment builds its
 * value with the copy constructor, so what that leaves out is not carried over.
 */
#include "crosssection/intercepting_ditch_row.h"

namespace {

// The points of a template line as a copied row carries them: x and y of each.
void CopyTemplatePoints(CArray<CDataUnit>& target, const CArray<CDataUnit>& source)
{
    target.SetSize(source.GetSize());
    for (int i = 0; i < source.GetSize(); ++i) {
        // Resets whatever else the unit holds to its defaults. The two arrays must be different
        // ones, or this would wipe the source before it is read.
        target[i] = CDataUnit();
        target[i].x = source[i].x;
        target[i].y = source[i].y;
    }
}

} // namespace

// A field added to the row must be added here too, or copies lose it.
CHdm::CMbData::CMbData(const CMbData& other)
    : m_strName(other.m_strName),
      m_strType(other.m_strType),
      m_strStation(other.m_strStation),
      m_strDesignLine(other.m_strDesignLine),
      m_bTransition(other.m_bTransition),
      m_strLiningLine(other.m_strLiningLine),
      m_dStation(other.m_dStation)
{
    CopyTemplatePoints(m_arDesignPts, other.m_arDesignPts);
    CopyTemplatePoints(m_arLiningPts, other.m_arLiningPts);
}

CHdm::CMbData& CHdm::CMbData::operator=(const CMbData& other)
{
    if (this != &other)
        *this = CMbData(other);
    return *this;
}

// The base is built empty, not copied: name, type and transition flag stay at their defaults, and
// the base fields a ditch row does carry are assigned in the body.
CHdm::CMbJsg::CMbJsg(const CMbJsg& other)
    : CMbData(),
      m_strEndStation(other.m_strEndStation),
      m_dEndStation(other.m_dEndStation),
      m_dSlopeTopDistance(other.m_dSlopeTopDistance)
{
    m_strStation = other.m_strStation;
    m_dStation = other.m_dStation;
    m_strDesignLine = other.m_strDesignLine;
    CopyTemplatePoints(m_arDesignPts, other.m_arDesignPts);
    m_strLiningLine = other.m_strLiningLine;
    CopyTemplatePoints(m_arLiningPts, other.m_arLiningPts);
}

CHdm::CMbJsg& CHdm::CMbJsg::operator=(const CMbJsg& other)
{
    if (this != &other)
        *this = CMbJsg(other);
    return *this;
}

// The numeric station is left as it was until CheckTemplates parses the new text.
void CHdm::CMbData::Set(CString station, CString designLine, CString transition, CString liningLine)
{
    m_strName.Empty();
    m_strType.Empty();
    m_strStation = station;
    m_strDesignLine = designLine;
    m_strLiningLine = liningLine;
    m_arDesignPts.RemoveAll();
    m_arLiningPts.RemoveAll();
    // Only the exact text "是" sets the flag; a blank or other answer gives 0.
    m_bTransition = transition == "是" ? 1 : 0;
}

// Both numeric stations keep their old values until the ditch check parses the new texts.
void CHdm::CMbJsg::Set(CString startStation, CString endStation, double slopeTopDistance,
                          CString designLine, CString liningLine)
{
    m_strStation = startStation;
    m_strEndStation = endStation;
    m_dSlopeTopDistance = slopeTopDistance;
    m_strDesignLine = designLine;
    m_strLiningLine = liningLine;
    m_arDesignPts.RemoveAll();
    m_arLiningPts.RemoveAll();
}
