#pragma once
// The settings of the cross-section section's "[项目设置]" block, defined once: key, place in the
// model, type and a new project's value. The new project, the section reader and the section
// writer all walk this one table, in the block's order.

#include <span>

class CHdm;

struct HdmSetting {
    const char* key;
    // Where the value lives: exactly one of the two is set. A value of the drawing view is
    // nowhere in a process without one.
    int* (*integer)(CHdm& model);
    double* (*real)(CHdm& model);
    double defaultValue;
    bool drawingView;   // the drawing view's, which its own defaults reset
};

std::span<const HdmSetting> HdmSettings();
