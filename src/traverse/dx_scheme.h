#pragma once
// The adjustment scheme defined once: key, member, text form, default and valid range of every
// value. The reset, the traverse section's reader and writer and the scheme dialog's copy in and
// out all walk this one table.

#include "platform/cstring.h"
#include "traverse/dx_model.h"

#include <span>

// How the section writes a value: "%d", "%f" (written so that it reads back equal) or "%.11f".
enum class DxSchemeForm { Int, Real, FineReal };

struct DxSchemeValue {
    const char* key;
    DxSchemeForm form;
    int CDxModel::*integer;    // exactly one of the two is set
    double CDxModel::*real;
    double defaultValue;
    double min;                // valid range, both ends included
    double max;
};

// In the order of the section's key lines.
std::span<const DxSchemeValue> DxSchemeValues();
// The value a key names; null for none.
const DxSchemeValue* FindDxSchemeValue(const CString& key);

// Whether a number is in the value's range (a non-finite number never is).
bool IsValidDxSchemeNumber(const DxSchemeValue& value, double number);
