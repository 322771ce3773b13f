#pragma once
// The one font every grid, table, tree and drawing text of the program uses, SimSun at a size in
// points, with the pixel heights derived from it. Only CMainFrame::ApplyFontSize changes them;
// everybody else reads them when laying out or painting.

#include "platform/cfont.h"

extern CFont g_Font;          // holds no font until the frame applies the size
extern int g_nFontPt;         // size in points, 9 at start
extern int g_nTextHeight;     // pixel height of g_Font, 12 at start
extern int g_nRowHeight;      // the larger of 22 and 1.5 × g_nTextHeight + 6, 24 at start

// The row height for a text height.
int RowHeightForTextHeight(int textHeight);
