#pragma once
// The span list of a bridge from its span description, such as "20m+4*25m+20m".

#include "platform/carray.h"
#include "platform/cstring.h"

// Fills spans and their total; returns the faults found, each a line of the bridge table's row
// report, or the empty text. A description that does not read whole gives no span.
CString ParseBridgeSpans(const CString& description, CArray<double>& spans, double& total);
