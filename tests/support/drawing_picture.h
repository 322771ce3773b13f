#pragma once
// A drawing view's drawing as it paints it, on a white picture of the view's size at 96 dots an
// inch.

#include "graphics/draw_view.h"
#include "platform/cdc.h"

#include <QImage>

inline QImage PaintedDrawing(CDrawView& drawing)
{
    QImage image(drawing.width(), drawing.height(), QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    CDC dc(&image);
    drawing.OnDraw(&dc);
    dc.DeleteDC();
    return image;
}
