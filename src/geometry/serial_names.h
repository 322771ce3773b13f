#pragma once
// Serial names of generated points and rows: a prefix followed by a serial part that counts up,
// either a trailing number (kind 0), an upper-case letter (kind 1) or a lower-case letter (kind 2).

#include "platform/cstring.h"

// A name without a serial part (empty, or ending in any other character) gives the whole name as
// prefix, kind 0 and value 1. A letter serial's value is its character code.
void SplitSerialName(const CString& name, CString& prefix, int& value, int& kind);
// Letters count on past Z as AA, AB ...; numbers are written without zero padding.
CString MakeSerialName(const CString& prefix, int value, int kind, int step);
CString NextSerialName(const CString& name, int step);
