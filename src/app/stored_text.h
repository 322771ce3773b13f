#pragma once
// Texts the program keeps encoded with the text codec's alphabet 1 and decodes where it shows them.

#include "platform/cstring.h"

CString StoredText(const char* encoded);
