#pragma once
// The texts offered when a title-block text of a result table is edited, built from the project
// settings once a project has been read.

#include "platform/cstringarray.h"

class CPmZdView;

// The 18 presets, in the order offered; the last one carries today's date.
void BuildHeaderTextPresets(const CPmZdView& view, CStringArray& presets);
