#pragma once
// The 256 colour indexes of the CAD colour-index scheme as colours.

#include "platform/colorref.h"

// Indexes outside 0..255 give white, the colour of index 0.
COLORREF AciToRgb(int index);
