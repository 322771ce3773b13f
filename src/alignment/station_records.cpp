/*
 * Gives a station record its unset state and its deep copy, and reads a side's edge height from
 * the last entry of that side's plate list.
 */
#include "alignment/station_records.h"

CZh::CZh()
{
    Reset();
}

CZh::CZh(const CZh& other)
{
    Reset();
    Copy(other);
}

CZh::~CZh() = default;

CZh& CZh::Copy(const CZh& other)
{
    // Leaving here keeps the lists from being copied onto themselves.
    if (&other == this)
        return *this;
    elevation = other.elevation;
    grade = other.grade;
    station = other.station;
    x = other.x;
    y = other.y;
    centreLevel = other.centreLevel;
    azimuth = other.azimuth;
    offset = other.offset;
    leftWidth = other.leftWidth;
    rightWidth = other.rightWidth;
    text = other.text;
    doneFlags = other.doneFlags;
    kind = other.kind;
    sourceIndex = other.sourceIndex;
    profileCode = other.profileCode;
    sideMask = other.sideMask;
    indexList.Copy(other.indexList);
    leftPlates.Copy(other.leftPlates);
    rightPlates.Copy(other.rightPlates);
    return *this;
}

double CZh::GetSideEdgeElevation(int side) const
{
    // Side 0 is the right here; the plate table lookups count the other way, with 0 for the left.
    const CArray<CBk>& plates = side != 0 ? leftPlates : rightPlates;
    return plates.IsEmpty() ? elevation : plates[plates.GetSize() - 1].level;
}

double CZh::GetEdgeLevel(BOOL left) const
{
    const CArray<CBk>& plates = left ? leftPlates : rightPlates;
    return plates.IsEmpty() ? centreLevel : plates[plates.GetSize() - 1].level;
}

// Both constructors rely on this, since the numeric members have no initialisers; a new member
// must be set here and in Copy.
void CZh::Reset()
{
    sourceIndex = -3;
    profileCode = -3;
    indexList.RemoveAll();
    sideMask = 3;
    elevation = 0.0;
    grade = 0.0;
    station = -1e10;
    x = 0.0;
    y = 0.0;
    centreLevel = 0.0;
    azimuth = 0.0;
    offset = 0.0;
    leftWidth = 0.0;
    rightWidth = 0.0;
    text.Empty();
    doneFlags = 0;
    kind = 0;
    leftPlates.RemoveAll();
    rightPlates.RemoveAll();
}
