#pragma once
// The slope-template text of slope and ditch templates: steps "坡度;高差" joined by "|", with an
// optional third field that says how the step is fitted to the ground.

#include "geometry/data_unit.h"
#include "platform/carray.h"
#include "platform/cstring.h"

// Control types of a template step, in the order of the third field's words.
enum SlopeStepControl {
    SlopeStepFree = 0,      // "自由" or none: cut at the ground, the last step extended
    SlopeStepForced = 1,    // "强制": drawn as typed
    SlopeStepChange = 2,    // "变坡": used only where the slope reaches the ground within it
    SlopeStepMaxHeight = 3, // "最大": may grow up to the limit
    SlopeStepMinHeight = 4  // "最小" or any other word: dropped below the limit
};

// Fills steps with one (run, rise, limit, control) per step; empty on success, else the first
// fault, the steps before it kept.
CString ParseSlopeTemplate(const CString& text, CArray<CDataUnit>& steps);

// The part of a step that is tested against the ground: the step itself, or a maximum-height step
// carried along its gradient to its limit. A level step has no gradient to carry its limit on and
// is tested as it stands.
void GetGroundTestVector(const CDataUnit& step, double& run, double& rise);
