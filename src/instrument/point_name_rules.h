#pragma once
// The names points get on their way to an instrument, which may not take Chinese text or long
// names: 0 as they stand, 1 the sequence number from 1, 2 the station with "K" and "+" taken out
// ("K12+345.678" 12345.678) and a side suffix shortened ("左5m" L5, "右" R, "中" C), 3 as 2 with
// the station rounded to the metre. The grid keeps the names as the table gives them.

#include "platform/cstring.h"

enum { NameAsTyped = 0, NameSequence = 1, NameStation = 2, NameStationRounded = 3 };

// sequence is the point's place in the list, from 1.
CString ConvertPointName(const CString& name, int rule, int sequence);

// A station text: its first "K" is the first or second character and its first "+" the third or
// later ("K12+345", "AK0+050").
bool IsStationText(const CString& text);
