#pragma once
// Plain text of a multi-line CAD text: its formatting codes removed, its special characters and
// character codes turned into GBK characters.

#include "platform/cstring.h"

CString CleanCadText(CString text);
