#pragma once
// Where a drawing or a table goes when it leaves for CAD: a DXF file on disk, or the drawing open
// in the CAD program through the link. Coordinates are CAD's (x east, y north, drawing units);
// the layers are given once, and entities name them by their index in that list.

#include "graphics/dxf_drawing.h"
#include "graphics/dxf_writer.h"
#include "platform/cdc.h"
#include "platform/cfile.h"
#include "platform/cstring.h"
#include "platform/safe_file_save.h"

#include <QImage>

#include <vector>

class CCadLink;

struct CCadLayerStyle {
    CString name;
    int color = 7;     // CAD colour index 1-255
    bool on = true;
    int lineStyle = 0; // the view's: 0 solid, 1-4 dashed kinds, 11-20 pens of (style - 10) tenths of a millimetre
};

// A text about its alignment point, justified as DXF groups 72 and 73 say.
struct CCadTextPlacement {
    double x = 0.0;
    double y = 0.0;
    double height = 0.0;
    double rotation = 0.0; // degrees counter-clockwise from the x axis
    int horizontal = DXF_TEXT_LEFT;
    int vertical = DXF_TEXT_BASELINE;
};

class CCadOutput {
public:
    virtual ~CCadOutput() = default;

    virtual void Line(int layer, double x1, double y1, double x2, double y2) = 0;
    // Bulges as DXF has them: of the segment that starts at the vertex, positive counter-clockwise.
    virtual void Polyline(int layer, const std::vector<CDxfVertex>& vertices, bool closed) = 0;
    // Counter-clockwise from the start angle to the end angle, in degrees.
    virtual void Arc(int layer, double x, double y, double radius, double startAngle, double endAngle) = 0;
    virtual void Circle(int layer, double x, double y, double radius) = 0;
    virtual void Point(int layer, double x, double y) = 0;
    virtual void Text(int layer, const CCadTextPlacement& placement, const CString& text) = 0;
};

// A whole R12 DXF drawing written to the path through a temporary file, in pieces as it grows.
// Layers keep their colour, switch and line type (dashes at the paper's scale, wide pens as
// polylines of that width, since R12 has no line weights).
class CDxfFileOutput : public CCadOutput {
public:
    // unitsPerMillimetre: drawing units per millimetre of paper.
    CDxfFileOutput(const CString& path, const std::vector<CCadLayerStyle>& layers, double unitsPerMillimetre);
    ~CDxfFileOutput() override;
    CDxfFileOutput(const CDxfFileOutput&) = delete;
    CDxfFileOutput& operator=(const CDxfFileOutput&) = delete;

    void Line(int layer, double x1, double y1, double x2, double y2) override;
    void Polyline(int layer, const std::vector<CDxfVertex>& vertices, bool closed) override;
    void Arc(int layer, double x, double y, double radius, double startAngle, double endAngle) override;
    void Circle(int layer, double x, double y, double radius) override;
    void Point(int layer, double x, double y) override;
    void Text(int layer, const CCadTextPlacement& placement, const CString& text) override;

    // Ends the drawing and puts the file in place; the reason when it failed (the path then
    // holds what it held before), "" otherwise.
    CString Finish();

private:
    // Pen width of the layer in drawing units, 0 for a thin pen.
    double Width(int layer) const;
    // After each entity: the buffer goes to the file once it is large.
    void Written();
    void Flush();
    void Fail(const CString& reason);

    CSafeFileSave m_save;
    CFile m_file;
    bool m_bOpen = false;
    CString m_strError;
    CDxfWriter m_writer;
    std::vector<CString> m_layerNames;
    std::vector<double> m_widths; // pen width of each layer in drawing units, 0 for a thin pen
};

// Into the drawing open in CAD through a connected link, which adds lines, circles, points and
// texts only: polylines and arcs go as chords, texts by their insertion point.
class CCadLinkOutput : public CCadOutput {
public:
    CCadLinkOutput(CCadLink& link, const std::vector<CCadLayerStyle>& layers);

    void Line(int layer, double x1, double y1, double x2, double y2) override;
    void Polyline(int layer, const std::vector<CDxfVertex>& vertices, bool closed) override;
    void Arc(int layer, double x, double y, double radius, double startAngle, double endAngle) override;
    void Circle(int layer, double x, double y, double radius) override;
    void Point(int layer, double x, double y) override;
    void Text(int layer, const CCadTextPlacement& placement, const CString& text) override;

private:
    // Chords of the arc about (x, y) from angle a0 to a1 (radians, counter-clockwise).
    void ArcChords(int layer, double x, double y, double radius, double a0, double a1);

    CCadLink& m_link;
    std::vector<CString> m_layerNames;
};

// A printing context that turns what a painter draws into CAD entities: logical point (lx, ly)
// becomes (x0 + lx * scale, y0 + ly * yScale); fonts' heights scale alike. The layer is what the
// painter said last, texts on their own layer while one is named.
// The image the context needs for its mapping; nothing is painted on it.
struct CCadOutputDevice {
    QImage m_device{1, 1, QImage::Format_RGB32};
};

class CCadOutputDC : private CCadOutputDevice, public CDC {
public:
    struct Mapping {
        double x0 = 0.0;
        double y0 = 0.0;
        double scale = 1.0;
        double yScale = 1.0; // negative where the painter's y runs down the page
    };

    CCadOutputDC(CCadOutput& output, const Mapping& mapping);

    void SetPenLayer(int layer) { m_nPenLayer = layer; }
    void SetTextLayer(int layer) { m_nTextLayer = layer; }

    BOOL LineTo(int x, int y) override;
    BOOL Polyline(const CPoint* points, int count) override;
    BOOL PolyPolyline(const CPoint* points, const DWORD* counts, int polylines) override;
    BOOL Polygon(const CPoint* points, int count) override;
    BOOL Ellipse(int x1, int y1, int x2, int y2) override;
    BOOL PolyBezier(const CPoint* points, int count) override;
    COLORREF SetPixel(int x, int y, COLORREF colour) override;
    int DrawText(const CString& text, CRect* rect, UINT format) override;
    BOOL TextOut(int x, int y, const CString& text) override;

private:
    double X(double lx) const { return m_map.x0 + lx * m_map.scale; }
    double Y(double ly) const { return m_map.y0 + ly * m_map.yScale; }
    CDxfVertex Vertex(const CPoint& point) const { return CDxfVertex{X(point.x), Y(point.y), 0.0, 0.0}; }
    int TextLayer() const { return m_nTextLayer >= 0 ? m_nTextLayer : m_nPenLayer; }
    // The selected font's height in drawing units and its turn in degrees.
    void FontOf(double* height, double* rotation) const;

    CCadOutput& m_output;
    Mapping m_map;
    int m_nPenLayer = 0;
    int m_nTextLayer = -1;
};
