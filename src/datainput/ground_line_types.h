#pragma once
// The pair of ground-line types a ground-line or construction-line table reads its point strings
// under: how offsets and how heights are given.

#include "platform/cstring.h"

struct CGroundLineTypes {
    int* offset = nullptr;
    int* height = nullptr;
    bool Exists() const { return offset != nullptr; }
};

// "HDM_DMX": the cross-section model's pair; "HDM_FQSHGX" + i: the pair of construction-line set
// i while that set exists, i read from the key as the data kinds read it; any other key: none.
CGroundLineTypes GroundLineTypesOf(const CString& key);
