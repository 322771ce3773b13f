#pragma once

#include "platform/carray.h"
#include "platform/cstring.h"

using CStringArray = CArray<CString>;
using CUIntArray = CArray<UINT>;
using CDWordArray = CArray<DWORD>;
