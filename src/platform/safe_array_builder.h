#pragma once
// Builders of the array arguments of automation calls: each makes a new one-dimensional SAFEARRAY
// of n values at indexes 0 to n-1 and stores it with its type in the VARIANT, whose clearing frees
// it. The number of dimensions is always 1.

#include "platform/cstring.h"
#include "platform/oleauto.h"

// VT_ARRAY|VT_R8.
void MakeSafeArrayR8(const double* values, int dimensions, int count, VARIANT* out);
// VT_ARRAY|VT_I2.
void MakeSafeArrayI2(const short* values, int dimensions, int count, VARIANT* out);
// VT_ARRAY|VT_VARIANT, each element a VT_BSTR of its own copy of the text.
void MakeSafeArrayVariant(const CString* values, int dimensions, int count, VARIANT* out);

// The same builders as an object without state, one in each CAD connection.
class CSafeArrayBuilder {
public:
    void FromDoubles(const double* values, int dimensions, int count, VARIANT* out) const
    {
        MakeSafeArrayR8(values, dimensions, count, out);
    }
    void FromShorts(const short* values, int dimensions, int count, VARIANT* out) const
    {
        MakeSafeArrayI2(values, dimensions, count, out);
    }
    void FromStrings(const CString* values, int dimensions, int count, VARIANT* out) const
    {
        MakeSafeArrayVariant(values, dimensions, count, out);
    }
};
