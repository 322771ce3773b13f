#pragma once
// Parsers of the one-line texts that the cross-section tables hold their geometry in. Each fills
// a list and returns the message of the first fault, empty on success; the list then keeps what
// was parsed before the fault.

#include "geometry/data_unit.h"
#include "platform/carray.h"
#include "platform/cstring.h"

// A chain of steps "坡度;高度或宽度|...", the slope as m of 1:m, into one (run, rise) step per
// group: |m| >= 1000 is horizontal and v its width, 1 < |m| < 1000 gives the width v and the
// rise |v| / m, |m| <= 1 gives the height v and the run |v| * m. Blanks are ignored, trailing "|"
// dropped; an empty text is an empty chain.
CString ParseSlopeSegments(CString text, CArray<CDataUnit>& units);
