#pragma once
// Station text: "K12+345.678", kilometres and metres. The chain-break aware forms, which turn a
// continuous mileage into text and back, are operations of CPmZdView.

#include "platform/cstring.h"

// The metres are padded to three integer digits and their rounding carries into the next
// kilometre; a negative value gets "-" in front; negative decimals strip trailing zeros.
CString FormatStationK(double station, int decimals);
