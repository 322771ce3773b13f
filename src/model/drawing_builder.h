#pragma once
// The building operations of a drawing that model code draws through: a drawing view answers
// them, so that a model adds its entities without knowing the window that shows them.

#include "platform/cstring.h"

class CDrawingBuilder {
public:
    // While not empty the view shows this reason instead of the drawing.
    virtual void SetNoDrawingText(CString strText) = 0;
    // A new empty polyline on the named layer; its index.
    virtual int AddPolyLine(CString strLayer) = 0;
    // Appends a vertex to polyline n (negative: the last one); the bulge is that of the segment
    // that starts there, negative for a clockwise arc.
    virtual void AddPolyLineVertex(double x, double y, double dBulge, int n) = 0;
    // Fits the drawing's extents into the view.
    virtual void ZoomAll() = 0;

protected:
    CDrawingBuilder() = default;
    CDrawingBuilder(const CDrawingBuilder&) = default;
    CDrawingBuilder& operator=(const CDrawingBuilder&) = default;
    ~CDrawingBuilder() = default;
};
