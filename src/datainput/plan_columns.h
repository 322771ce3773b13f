#pragma once
// The texts the plan tables' columns 1.. show and store, in grid order: the records keep them in
// another order.

#include "alignment/pmzd_view.h"

extern CString CPmZdView::CJd::*const kPiColumns[9];
extern CString CPmZdView::CJm::*const kElementColumns[7];
