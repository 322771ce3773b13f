#pragma once

// The drawing views of a benchmark: bare, as the model side of the views draws into them. Each
// benchmark source of a program draws into views of its own, found by the caller's file. They are
// widgets, never destroyed, as the line models are (bench_line.h).

#include "app/process_objects.h"
#include "graphics/draw_view.h"

#include <map>
#include <source_location>
#include <string>

namespace bench_drawing {

inline CDrawView& MainDrawing(std::source_location caller = std::source_location::current())
{
    static std::map<std::string, CDrawView*> drawings;
    CDrawView*& drawing = drawings[caller.file_name()];
    if (!drawing)
        drawing = new CDrawView();
    g_pDrawView = drawing;
    return *drawing;
}

inline CDrawView& SecondDrawing(std::source_location caller = std::source_location::current())
{
    static std::map<std::string, CDrawView*> drawings;
    CDrawView*& drawing = drawings[caller.file_name()];
    if (!drawing)
        drawing = new CDrawView();
    g_pDrawView2 = drawing;
    return *drawing;
}

} // namespace bench_drawing
