#pragma once

// The drawing views of a benchmark: bare, as the model side of the views draws into them.

#include "app/process_objects.h"
#include "graphics/draw_view.h"

namespace bench_drawing {

inline CDrawView& MainDrawing()
{
    static CDrawView drawing;
    g_pDrawView = &drawing;
    return drawing;
}

inline CDrawView& SecondDrawing()
{
    static CDrawView drawing;
    g_pDrawView2 = &drawing;
    return drawing;
}

} // namespace bench_drawing
