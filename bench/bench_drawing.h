#pragma once

// The main drawing view of a benchmark: bare, as the model side of the view draws into it.

#include "app/process_objects.h"
#include "graphics/draw_view.h"

namespace bench_drawing {

inline CDrawView& MainDrawing()
{
    static CDrawView drawing;
    g_pDrawView = &drawing;
    return drawing;
}

} // namespace bench_drawing
