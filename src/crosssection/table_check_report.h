#pragma once
// What the cross-section table checks share: the unknown station, how close rows of a stretch
// table may come, and how a check gives its verdict.

#include "model/model_host.h"
#include "platform/cstring.h"

// A station below this does not exist on the line.
constexpr double kMissingStation = -1e9;
// A row may start this much before the row above it ends.
constexpr double kTouchingRows = 1e-6;

// The fault in place of the main drawing (an empty one shows the drawing again) and the table's
// node marked, with selectFault also selected while the cross-section tree is shown; 1 when
// message is empty.
inline int ReportTableCheck(const CString& key, const CString& message, bool selectFault = true)
{
    model_host::ShowNoDrawingText(message);
    model_host::MarkCrossSectionTable(key, !message.IsEmpty(), selectFault);
    return message.IsEmpty() ? 1 : 0;
}
