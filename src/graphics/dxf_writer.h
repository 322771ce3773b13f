#pragma once
// Writes ASCII DXF into a buffer: a whole R12 drawing (GBK texts, code page ANSI_936, the LTYPE,
// LAYER and STYLE tables), which every CAD reader opens, or single entities and layers in the
// form of a file they are inserted into (with handles and subclass markers for R13 and later).
// A character the file's code page lacks is written as "\U+XXXX", one for each UTF-16 unit.

#include "graphics/dxf_drawing.h"
#include "platform/cstring.h"

#include <string>
#include <string_view>
#include <vector>

enum class DxfTextEncoding {
    Gbk,     // R12 to R2004 files of code page ANSI_936
    Utf8,    // R2007 and later
    Escaped, // other code pages: every character beyond ASCII as "\U+XXXX"
};

// A dashed line type: dash lengths positive, gaps negative, dots 0, in drawing units.
struct CDxfLineType {
    CString name;
    CString description;
    std::vector<double> pattern;
};

// Where a text stands about its alignment point (DXF groups 72 and 73).
enum DxfTextJustify : int {
    DXF_TEXT_LEFT = 0,
    DXF_TEXT_CENTER = 1,
    DXF_TEXT_RIGHT = 2,
    DXF_TEXT_BASELINE = 0,
    DXF_TEXT_BOTTOM = 1,
    DXF_TEXT_MIDDLE = 2,
    DXF_TEXT_TOP = 3,
};

// A handle as the file writes it: upper-case hexadecimal.
CString DxfHandleText(unsigned long long handle);
// Saves bytes to the path through a temporary file beside it; the reason when that fails.
CString SaveDxfBytes(const CString& path, std::string_view bytes);
// The same for bytes that lie in pieces, written one after the other.
CString SaveDxfPieces(const CString& path, const std::vector<std::string_view>& pieces);

// A value of the header written over once the drawing's entities are known: where it lies in
// the drawing's bytes and its text.
struct CDxfPatch {
    unsigned long long offset = 0;
    std::string text;
};

class CDxfWriter {
public:
    CDxfWriter() = default;

    // The form of what follows for insertion into a file: handles from firstHandle on when the
    // file has handles, subclass markers with the owner handles for R13 and later.
    void SetInsertionForm(const CDxfDrawing& file);
    // The next handle not yet given out.
    unsigned long long NextHandle() const { return m_nextHandle; }
    void SetNextHandle(unsigned long long handle) { m_nextHandle = handle; }

    // A whole R12 drawing: header, tables with these layers (layer "0" added when missing),
    // empty blocks, and the ENTITIES section opened. EndDrawing closes it and fills in the
    // header's extents and the active viewport, fitted to the entities written. Layer i draws with
    // the line type layerLineTypes[i] when that is given and not empty, else CONTINUOUS;
    // lineTypes are those named besides CONTINUOUS.
    void BeginDrawing(const std::vector<CDxfLayer>& layers,
                      const std::vector<CDxfLineType>& lineTypes = {},
                      const std::vector<CString>& layerLineTypes = {});
    void EndDrawing();

    void Layer(const CDxfLayer& layer, const CString& lineType = CString());
    void Line(const CString& layer, double x1, double y1, double z1, double x2, double y2,
              double z2);
    void Circle(const CString& layer, double x, double y, double z, double radius);
    // Angles in degrees, counter-clockwise from start to end.
    void Arc(const CString& layer, double x, double y, double z, double radius,
             double startAngle, double endAngle);
    void Point(const CString& layer, double x, double y, double z);
    // A single-line text; rotation in degrees.
    void Text(const CString& layer, double x, double y, double z, double height, double rotation,
              const CString& text);
    // A text standing about (x, y) as the two justifications say.
    void Text(const CString& layer, double x, double y, double height, double rotation,
              const CString& text, int horizontal, int vertical);
    // Vertices with the bulges of their segments; a 2-D one at the first vertex's z.
    void Polyline(const CString& layer, const CDxfVertex* vertices, std::size_t count, bool closed,
                  bool is3d)
    {
        PolylineOfWidth(layer, vertices, count, closed, is3d, 0.0);
    }
    // A 2-D polyline drawn with a constant width (R12 has no line weights).
    void WidePolyline(const CString& layer, const CDxfVertex* vertices, std::size_t count,
                      bool closed, double width);
    // Any entity of the kinds above; multi-line texts, splines and block references are left out.
    void Entity(const CDxfEntity& entity);

    const std::string& Data() const { return m_out; }
    std::string& Data() { return m_out; }
    // The buffer was handed over (to a file, say): it empties, keeping its room for the bytes that
    // follow, and the drawing's bytes go on counting from its start.
    void DataTaken();
    // After EndDrawing: the header values that lay in data already taken, to be written over
    // at their offsets in what was taken.
    const std::vector<CDxfPatch>& PatchesOfTakenData() const { return m_takenPatches; }
    // Writes the buffer to the path through a temporary file; the reason when that fails.
    CString SaveToFile(const CString& path) const;

private:
    // Room for an int's text.
    static constexpr std::size_t kCodeRoom = 12;
    char* WriteCode(char* out, int code) const;
    char* WriteLineEnd(char* out) const;
    void Code(int code);
    void Group(int code, std::string_view value);
    void Group(int code, double value);
    void Group(int code, int value);
    void TextGroup(int code, const CString& text);
    void Coordinates(int code, double x, double y, double z);
    // The entity's type line, handle, owner and layer; subclass names the class marker after
    // AcDbEntity.
    void BeginEntity(const char* type, const CString& layer, const char* subclass);
    void Handle(const CString& owner);
    void End();
    void PolylineOfWidth(const CString& layer, const CDxfVertex* vertices, std::size_t count,
                         bool closed, bool is3d, double width);
    // A number of the header that EndDrawing fills in: its group with room for any value.
    void HeaderSlot(int code);
    void Include(double x, double y, double z);
    // Counter-clockwise from start through sweep degrees (a negative sweep runs clockwise).
    void IncludeArc(double x, double y, double z, double radius, double start, double sweep);
    // The box a single-line text takes, about half its height a byte wide.
    void IncludeText(double x, double y, double z, double height, double rotation, const CString& text,
                     int horizontal, int vertical);

    std::string m_out;
    bool m_handles = false;
    bool m_subclassMarkers = false;
    unsigned long long m_nextHandle = 0;
    CString m_entityOwner;
    CString m_layerOwner;
    DxfTextEncoding m_encoding = DxfTextEncoding::Gbk;
    std::string_view m_lineEnd = "\n";
    unsigned long long m_takenBytes = 0;
    std::vector<unsigned long long> m_headerSlots;
    std::vector<CDxfPatch> m_takenPatches;
    bool m_hasExtents = false;
    double m_min[3] = {0.0, 0.0, 0.0};
    double m_max[3] = {0.0, 0.0, 0.0};
};
