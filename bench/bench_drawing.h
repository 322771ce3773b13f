#pragma once

// The drawing views of a benchmark: bare, as the model side of the views draws into them. Each
// benchmark source of a program draws into views of its own, found by the caller's file.

#include "app/process_objects.h"
#include "graphics/draw_view.h"
#include "support/kept_per_source.h"

#include <map>
#include <source_location>
#include <string>

namespace bench_drawing {

inline CDrawView& MainDrawing(std::source_location caller = std::source_location::current())
{
    static std::map<std::string, CDrawView*> drawings;
    g_pDrawView = &KeptForSource(drawings, caller.file_name());
    return *g_pDrawView;
}

inline CDrawView& SecondDrawing(std::source_location caller = std::source_location::current())
{
    static std::map<std::string, CDrawView*> drawings;
    g_pDrawView2 = &KeptForSource(drawings, caller.file_name());
    return *g_pDrawView2;
}

} // namespace bench_drawing
