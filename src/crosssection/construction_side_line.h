#pragma once
// One side's construction line of a capped section, generated from the section and written as the
// line text of a construction line's offset and height types.

#include "crosssection/hdm.h"
#include "geometry/data_unit.h"
#include "model/cad_pt.h"
#include "platform/carray.h"
#include "platform/cstring.h"

class CZh;

// How a side's line is generated, with the side's own values already picked.
struct CSideLineChoice {
    // 0 by crossfall, 1 by the edge-stake elevation, 2 the entered line to the design line, 3 the
    // trough line, 4 the clearing line.
    int method = 0;
    // 0 each plate's, 1 the carriageway's outside it, 2 the carriageway's throughout, 3 the given.
    int crossfallMode = 3;
    double crossfallPercent = -3.0;
    double edgeElevation = 0.0;
    // The current construction line's types, in which an entered line is read.
    int offsetType = 0;
    int heightType = 2;
};

// Builds side (1 left, 0 right) of capped section i into points, the centre (0, centre) first.
// The trough-line and clearing-line methods replace centre; the entered line is read only by
// method 2. Empty on success, else the message; points may then hold a partial line.
CString GenerateConstructionSide(CHdm& model, int i, int side, const CSideLineChoice& choice, double& centre,
                                 CArray<CDataUnit>& points, const CString& entered);

// Starts loading what generating side lines reads of the sections after section i: the records two
// on, the lines of the next. A run over thousands of capped sections, more than any cache holds,
// then does not wait on each section's memory in turn.
void LoadSectionsAhead(CHdm& model, int i, int side);

// A CAD polyline as one side's points from the centre outward: its first vertex (after the
// polyline is turned to run outward) stands for the centre at elevation centre.
void ConstructionSideFromPolyline(CArray<CCadPt>& vertices, int side, double centre, CArray<CDataUnit>& points);

// The decimals the line text is written with.
struct CLineTextDecimals {
    int distance = 3;
    int coordinate = 3;
    int elevation = 3;
};

// The points after the centre as a line text in the offset and height types; coordinates lie
// square to the stake's azimuth, to the left for side 1. Returns 1.
int FormatConstructionSide(const CZh& stake, double centre, const CArray<CDataUnit>& points, CString& line, int side,
                           int offsetType, int heightType, const CLineTextDecimals& decimals);
