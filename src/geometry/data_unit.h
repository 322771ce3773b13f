#pragma once
// One point of a section line or one step of a template: a pair of coordinates (or of increments)
// and, for template steps, the control height and control type.

struct CDataUnit {
    double x = 0.0;      // offset, run or first coordinate
    double y = 0.0;      // elevation, rise or second coordinate
    double dHeight = 0.0; // control height of a template step
    int nType = 0;       // control type of a template step, 0 free
};
