#pragma once
// The drawing settings the graphics section of the project file carries, defined once for the
// reset, the reader and the writer.

#include "graphics/draw_view.h"

#include <span>

struct CDrawingSetting {
    const char* key;
    double CDrawView::*number; // a scale or text height, or
    int CDrawView::*whole;     // the screen text height, a whole number
    double defaultValue;
    const char* oldKey; // read as well, never written
};

// In the order of the section.
std::span<const CDrawingSetting> DrawingFileSettings();
