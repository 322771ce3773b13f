#pragma once
// A DXF drawing as the CAD stand-in holds it: the layer table and the entities the system reads
// (lines, polylines, arcs, circles, points, texts, splines, block references), in world
// coordinates (x east, y north), and every other entity by its class alone, so that what is not
// read can be named. Texts are GBK whatever the file's encoding was.

#include "platform/cstring.h"

#include <cstddef>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

struct CDxfVertex {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double bulge = 0.0; // of the segment that starts here
};

enum class DxfEntityType {
    Line,       // points: start, end
    LwPolyline, // points: vertices at the elevation
    Polyline2d, // points: vertices at the elevation
    Polyline3d, // points: vertices
    Arc,        // points: centre; radius, start and end angle (degrees, counter-clockwise)
    Circle,     // points: centre; radius
    Point,      // points: position
    Text,       // points: insertion point; text, height, rotation
    MText,      // as Text, the text with its formatting codes
    Spline,     // points: fit points, else control points
    Insert,     // points: insertion point; block name, rotation
    Other,      // a kind the stand-in keeps without reading it: its class name alone
};

struct CDxfEntity {
    DxfEntityType type = DxfEntityType::Line;
    CString layer = "0";
    bool visible = true;
    std::vector<CDxfVertex> points;
    std::vector<CDxfVertex> controlPoints; // of a spline
    bool closed = false;
    double elevation = 0.0;
    double radius = 0.0;
    double startAngle = 0.0;
    double endAngle = 0.0;
    double height = 0.0;
    double rotation = 0.0; // degrees
    CString text;          // of a text; the block name of a block reference
    CString className;     // of an Other entity, as CAD names its class ("AcDbFace")
};

struct CDxfLayer {
    CString name;
    int color = 7; // CAD colour index, positive
    bool on = true;
    bool frozen = false;
};

// Where the stand-in inserts into the file it read, as byte offsets of the group lines there;
// -1 where the file has no such place.
struct CDxfFileLayout {
    long long entitiesEnd = -1;  // the "0" line of ENDSEC closing ENTITIES
    long long layerTableEnd = -1; // the "0" line of ENDTAB closing the LAYER table
    long long handSeedValue = -1; // the value line of $HANDSEED
    long long handSeedLength = 0; // its length without the line end
    unsigned long long handSeed = 0;
    CString layerTableHandle;      // owner of new layers
    CString modelSpaceHandle;      // owner of new entities (the *Model_Space block record)
    bool crlf = false;             // the file ends its lines with CR LF
    // The layers the LAYER table names, with CAD's "0", come first in the drawing's list: so many.
    std::size_t tableLayers = 0;
};

class CDxfDrawing {
public:
    // Version text of the file ("AC1009" R12 .. "AC1032" R2018); new drawings are written as R12.
    CString m_strVersion = "AC1009";
    CString m_strCodePage = "ANSI_936";
    // Model space, invisible entities included. A deque keeps every entity where it is while
    // entities are added, so references to them stay valid.
    std::deque<CDxfEntity> m_entities;
    std::vector<CDxfEntity> m_paperSpace;
    CDxfFileLayout m_layout;

    // Adds the layer unless the table has one of that name; its index either way.
    int AddLayer(const CDxfLayer& layer);
    // Index of the named layer, -1 when the table lacks it.
    int FindLayer(const CString& name) const;
    const std::vector<CDxfLayer>& Layers() const { return m_layers; }
    CDxfLayer& Layer(int index) { return m_layers[static_cast<std::size_t>(index)]; }
    // Shown: visible, on a layer that is on and not frozen.
    bool IsShown(const CDxfEntity& entity) const;
    // R2007 and later keep their texts in UTF-8.
    bool IsUtf8() const;
    // The iconv name of the code page the file's texts are in; null for GBK, which a file that
    // names ANSI_936, no code page or one unknown here is taken to hold.
    const char* TextEncoding() const;
    // R13 and later mark the data of each class of an entity ("AcDbEntity", "AcDbLine").
    bool HasSubclassMarkers() const;
    // The file numbers its objects: new objects need handles above the seed.
    bool HasHandles() const { return m_layout.handSeedValue >= 0; }

private:
    std::vector<CDxfLayer> m_layers;
    std::unordered_map<std::string, int> m_layerIndex;
};
