/*
 * Turns the bytes of an ASCII DXF file into a CDxfDrawing. DxfGroupReader cuts the bytes into
 * pairs of code and value, and DxfFileReader walks the sections with it, one method per section. A
 * method that has read too far pushes the "0" group back for its caller. The first fault is kept
 * in the group reader and stops every loop, so errors need no passing up. HEADER has to come
 * before the sections with texts, because it settles their encoding. Values are views into the
 * bytes, which must outlive the reading, while the drawing holds copies.
 */
#include "graphics/dxf_reader.h"

#include "platform/cfile.h"
#include "platform/codepage.h"
#include "platform/file_paths.h"
#include "platform/memory_shortage.h"

#include <QFile>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <string>
#include <utility>

namespace {

// Group codes are padded with blanks on the left, and a file with CR LF leaves a CR on the right;
// both must go before a code or keyword is compared.
std::string_view TrimDxf(std::string_view s)
{
    while (!s.empty() && (s.back() == '\r' || s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    return s;
}

// The number of a numeric group's value, read whole: false for a value holding anything else
// (a number read from its first digits would be another number) or a number no double holds. An
// empty value reads as 0.
bool ReadDxfNumber(std::string_view value, double& result)
{
    value = TrimDxf(value);
    // from_chars takes a minus sign but no plus sign, so "+2.5" would be refused without this.
    if (!value.empty() && value.front() == '+')
        value.remove_prefix(1);
    result = 0.0;
    if (value.empty())
        return true;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), result);
    // from_chars also accepts "inf" and "nan", hence the test for a finite result.
    return ec == std::errc() && end == value.data() + value.size() && std::isfinite(result);
}

// Tries a plain integer first and falls back on the real number, so "1e3" gives 1000 and "2.7"
// gives 2. An empty value takes the same way round and gives 0.
bool ReadDxfInteger(std::string_view value, int& result)
{
    value = TrimDxf(value);
    if (!value.empty() && value.front() == '+')
        value.remove_prefix(1);
    result = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), result);
    if (ec == std::errc() && end == value.data() + value.size())
        return true;
    // "1.0" where an integer belongs.
    double real = 0.0;
    // Casting a double outside the range of int is undefined. The bounds lie one beyond the range
    // and are excluded themselves, because the cast cuts towards zero: 2147483647.5 still fits,
    // 2147483648 does not.
    if (!ReadDxfNumber(value, real) || real <= INT_MIN - 1.0 || real >= INT_MAX + 1.0)
        return false;
    result = static_cast<int>(real);
    return true;
}

// One group: its code, its value (the line without its end) and where its code line starts.
struct DxfGroup {
    int code = 0;
    // A view into the file's bytes, blanks included. Whoever compares it with a keyword trims it
    // first.
    std::string_view value;
    long long offset = 0;
    long long valueLine = 0;   // the number of the value's line, from 1
};

// Steps through the group pairs of the file's bytes.
class DxfGroupReader {
public:
    explicit DxfGroupReader(std::string_view bytes) : m_bytes(bytes) {}

    // FALSE at the end of the bytes; a code line that is not a number sets the error.
    bool Next(DxfGroup& group)
    {
        // Assumed failed until a group is handed out, so that each early return below also disarms
        // PushBack.
        m_lastFailed = true;
        if (!m_error.IsEmpty())
            return false;
        // Only one group can be given back. The position in the bytes was never moved back, so
        // m_last is simply handed out once more and reading goes on behind it.
        if (m_pushedBack) {
            m_pushedBack = false;
            group = m_last;
            m_lastFailed = false;
            return true;
        }
        if (m_pos >= m_bytes.size())
            return false;
        m_last.offset = static_cast<long long>(m_pos);
        const std::string_view codeLine = TrimDxf(Line());
        // A blank line at the very end is the end of the file and no fault. A blank code line
        // further up fails the number test below.
        if (m_pos >= m_bytes.size() && codeLine.empty())
            return false;
        const auto [end, ec] = std::from_chars(codeLine.data(), codeLine.data() + codeLine.size(),
                                               m_last.code);
        // The whole line has to be a number: "10x" is a fault, since a lost or extra line earlier
        // shifts codes and values against each other.
        if (ec != std::errc() || end != codeLine.data() + codeLine.size()) {
            m_error.Format("DXF文件第%lld行不是组码，无法读取。", m_lines);
            return false;
        }
        if (m_pos >= m_bytes.size()) {
            m_error = "DXF文件不完整，无法读取。";
            return false;
        }
        m_last.value = Line();
        m_last.valueLine = m_lines;
        // Only the CR goes, because blanks at either end of a text value are part of the text.
        if (!m_last.value.empty() && m_last.value.back() == '\r')
            m_last.value.remove_suffix(1);
        group = m_last;
        m_lastFailed = false;
        return true;
    }
    // The group read last is read again by the next call. After a call that read none (the end,
    // or a fault) there is nothing to read again: the stale group would be read for ever.
    void PushBack() { m_pushedBack = !m_lastFailed; }
    const CString& Error() const { return m_error; }
    // Ends the reading with reason, unless a fault ended it already.
    void Refuse(const CString& reason)
    {
        // The first reason is the one reported. Next looks at the error before anything else, so a
        // refusal ends all the loops that read through it.
        if (m_error.IsEmpty())
            m_error = reason;
    }
    // The offset of the value line of the group read last.
    long long ValueOffset() const
    {
        // The value is always a piece of m_bytes, so the distance between the two pointers is its
        // offset in the file.
        return static_cast<long long>(m_last.value.data() - m_bytes.data());
    }

private:
    std::string_view Line()
    {
        ++m_lines;
        const std::size_t end = m_bytes.find('\n', m_pos);
        // The last line may lack its line feed; it then reaches to the end of the bytes and the
        // position stops there.
        const std::size_t stop = end == std::string_view::npos ? m_bytes.size() : end;
        const std::string_view line = m_bytes.substr(m_pos, stop - m_pos);
        m_pos = end == std::string_view::npos ? m_bytes.size() : end + 1;
        return line;
    }

    std::string_view m_bytes;
    std::size_t m_pos = 0;
    bool m_lastFailed = false;
    long long m_lines = 0;
    DxfGroup m_last;
    bool m_pushedBack = false;
    CString m_error;
};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The object coordinate system of a planar entity with extrusion direction n, turned into world
// coordinates by the arbitrary axis rule of the format.
struct Ocs {
    double ax[3] = {1.0, 0.0, 0.0};
    double ay[3] = {0.0, 1.0, 0.0};
    double n[3] = {0.0, 0.0, 1.0};
    bool identity = true;

    explicit Ocs(const double extrusion[3])
    {
        const double length = std::sqrt(extrusion[0] * extrusion[0] + extrusion[1] * extrusion[1] +
                                         extrusion[2] * extrusion[2]);
        // A zero extrusion, or one straight up of whatever length, leaves the world axes in place,
        // so the coordinates of ordinary flat drawings pass through without any rounding.
        if (length < 1e-12 || (extrusion[0] == 0.0 && extrusion[1] == 0.0 && extrusion[2] > 0.0))
            return;
        identity = false;
        for (int i = 0; i < 3; ++i)
            n[i] = extrusion[i] / length;
        // Close to the z axis the product of world z and n would shrink towards zero and lose its
        // direction, so world y is used there. For n = (0, 0, -1) this gives ax = (-1, 0, 0) and
        // ay = (0, 1, 0), and the point (5, 3, 2) becomes (-5, 3, -2).
        const double limit = 1.0 / 64.0;
        if (std::fabs(n[0]) < limit && std::fabs(n[1]) < limit)
            Cross(0.0, 1.0, 0.0, n, ax); // world y x n
        else
            Cross(0.0, 0.0, 1.0, n, ax); // world z x n
        Normalise(ax);
        Cross(n[0], n[1], n[2], ax, ay);
        Normalise(ay);
    }
    void ToWorld(CDxfVertex& v) const
    {
        if (identity)
            return;
        // Copied first, because v is overwritten while its old coordinates are still needed.
        const double x = v.x, y = v.y, z = v.z;
        v.x = x * ax[0] + y * ay[0] + z * n[0];
        v.y = x * ax[1] + y * ay[1] + z * n[1];
        v.z = x * ax[2] + y * ay[2] + z * n[2];
    }
    // Seen from above, a turn of the object system runs the other way.
    bool Mirrored() const { return !identity && n[2] < 0.0; }

private:
    static void Cross(double a0, double a1, double a2, const double b[3], double out[3])
    {
        out[0] = a1 * b[2] - a2 * b[1];
        out[1] = a2 * b[0] - a0 * b[2];
        out[2] = a0 * b[1] - a1 * b[0];
    }
    static void Normalise(double v[3])
    {
        const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
        if (length > 0.0)
            for (int i = 0; i < 3; ++i)
                v[i] /= length;
    }
};

constexpr double kDegree = 3.14159265358979323846 / 180.0;

// Entities that belong to the entity before them, never standing alone in a drawing.
bool IsEntityPart(std::string_view type)
{
    return type == "ATTRIB" || type == "VERTEX" || type == "SEQEND";
}

// The class CAD gives an entity the stand-in does not read: the last class marker of the file
// (R13 and later); an R12 file has none, so its commonest kinds are named here and any other
// keeps its DXF type.
CString ClassOfEntity(std::string_view type, std::string_view subclass)
{
    // "AcDbEntity" marks the data common to all entities and says nothing about the kind, so it
    // counts as no marker at all.
    if (!subclass.empty() && subclass != "AcDbEntity")
        return CString(subclass);
    // POLYFACE and POLYMESH are the names under which ReadPolyline asks for its meshes; in the
    // file both are POLYLINE entities.
    static constexpr std::pair<std::string_view, const char*> kR12Classes[] = {
        {"3DFACE", "AcDbFace"},     {"SOLID", "AcDbTrace"},   {"TRACE", "AcDbTrace"},
        {"SHAPE", "AcDbShape"},     {"ATTDEF", "AcDbAttributeDefinition"},
        {"DIMENSION", "AcDbDimension"}, {"VIEWPORT", "AcDbViewport"},
        {"POLYFACE", "AcDbPolyFaceMesh"}, {"POLYMESH", "AcDbPolygonMesh"},
    };
    for (const auto& [name, className] : kR12Classes)
        if (type == name)
            return className;
    return CString(type);
}

// Serves two entry points: Read takes a whole file and resets the drawing, while ReadLayerEntries
// takes bare table entries and adds to the drawing as it stands.
class DxfFileReader {
public:
    DxfFileReader(std::string_view bytes, CDxfDrawing& drawing, bool layoutOnly)
        : m_bytes(bytes), m_groups(bytes), m_drawing(drawing), m_bLayoutOnly(layoutOnly)
    {
    }

    CString Read()
    {
        m_drawing = CDxfDrawing();
        m_drawing.m_strVersion = "AC1009";
        const std::size_t firstEnd = m_bytes.find('\n');
        // The first line speaks for the whole file: a CR before its line feed means CR LF.
        m_drawing.m_layout.crlf = firstEnd != std::string_view::npos && firstEnd > 0 &&
                                  m_bytes[firstEnd - 1] == '\r';
        bool sawSection = false;
        bool sawEof = false;
        DxfGroup g;
        while (m_groups.Next(g)) {
            // Between sections only "0" groups matter; others, such as comments, are passed over.
            if (g.code != 0)
                continue;
            const std::string_view word = TrimDxf(g.value);
            if (word == "EOF") {
                sawEof = true;
                break;
            }
            if (word != "SECTION")
                continue;
            sawSection = true;
            if (!m_groups.Next(g) || g.code != 2)
                break;
            const std::string_view name = TrimDxf(g.value);
            bool closed = false;
            if (name == "HEADER")
                closed = ReadHeader();
            else if (name == "TABLES")
                closed = ReadTables();
            else if (name == "ENTITIES")
                closed = ReadEntities();
            else
                closed = SkipSection();
            // A section that does not reach its ENDSEC leaves the loop with sawEof still false, so
            // the file is refused below as incomplete and not taken in part.
            if (!closed)
                break;
        }
        // Asked first, because a fault also leaves the loop without an EOF and would otherwise be
        // reported as an incomplete file.
        if (!m_groups.Error().IsEmpty())
            return m_groups.Error();
        if (!sawSection)
            return "文件不是DXF格式的图形文件，无法读取。";
        if (!sawEof)
            return "DXF文件不完整，无法读取。";
        // Layers the table lacks are CAD's defaults.
        m_drawing.AddLayer(CDxfLayer{"0", 7, true, false});
        // Counted after "0" is sure to be there and before the entities add theirs: layers from
        // this index on are named by model space entities alone.
        m_drawing.m_layout.tableLayers = m_drawing.Layers().size();
        // Neighbouring entities mostly share a layer, so a name equal to the one before is not
        // looked up again. The first entity is always looked up, since m_lastLayer still holds the
        // name read last. Layers used in paper space alone are not added.
        for (const CDxfEntity& entity : m_drawing.m_entities)
            if (&entity == &m_drawing.m_entities.front() || entity.layer != m_lastLayer)
                m_drawing.AddLayer(CDxfLayer{m_lastLayer = entity.layer, 7, true, false});
        return CString();
    }

    // LAYER table entries alone, each joining the drawing as a reading of the whole file takes it.
    void ReadLayerEntries()
    {
        // There is no HEADER in these bytes, so the encoding comes from the version and code page
        // the drawing already carries.
        m_encoding = m_drawing.TextEncoding();
        DxfGroup g;
        while (m_groups.Next(g))
            if (g.code == 0 && TrimDxf(g.value) == "LAYER")
                ReadLayer();
    }

private:
    CString Text(std::string_view value) const
    {
        return DecodeDxfText(value, m_encoding);
    }

    // A numeric group's value; one that does not read whole refuses the file.
    double Number(const DxfGroup& g)
    {
        double value = 0.0;
        if (!ReadDxfNumber(g.value, value))
            RefuseNumber(g);
        return value;
    }
    int Integer(const DxfGroup& g)
    {
        int value = 0;
        if (!ReadDxfInteger(g.value, value))
            RefuseNumber(g);
        return value;
    }
    void RefuseNumber(const DxfGroup& g)
    {
        // The caller still stores the value it gets, but the next call of Next fails, Read returns
        // this reason and ReadDxf empties the drawing, so it goes no further.
        CString reason;
        reason.Format("DXF文件第%lld行不是有效的数值，无法读取。", g.valueLine);
        m_groups.Refuse(reason);
    }

    bool SkipSection()
    {
        DxfGroup g;
        while (m_groups.Next(g))
            if (g.code == 0 && TrimDxf(g.value) == "ENDSEC")
                return true;
        return false;
    }

    bool ReadHeader()
    {
        DxfGroup g;
        std::string_view variable;
        while (m_groups.Next(g)) {
            if (g.code == 0 && TrimDxf(g.value) == "ENDSEC") {
                // Settled at the end of the section, because the encoding depends on both the
                // version and the code page, which may come in either order. Without a HEADER the
                // encoding stays null and the texts are taken as GBK.
                m_encoding = m_drawing.TextEncoding();
                return true;
            }
            if (g.code == 9) {
                // A group 9 names the variable, and the groups after it hold its value until the
                // next 9.
                variable = TrimDxf(g.value);
            } else if (variable == "$ACADVER" && g.code == 1) {
                m_drawing.m_strVersion = CString(TrimDxf(g.value));
            } else if (variable == "$DWGCODEPAGE" && g.code == 3) {
                m_drawing.m_strCodePage = CString(TrimDxf(g.value));
            } else if (variable == "$HANDSEED" && g.code == 5) {
                const std::string_view seed = TrimDxf(g.value);
                CDxfFileLayout& layout = m_drawing.m_layout;
                // Offset and length cover the value as it stands in the file, blanks included and
                // CR left out, so that exactly these bytes can be replaced. The seed itself is
                // hexadecimal: "1F4" is 500.
                layout.handSeedValue = m_groups.ValueOffset();
                layout.handSeedLength = static_cast<long long>(g.value.size());
                std::from_chars(seed.data(), seed.data() + seed.size(), layout.handSeed, 16);
            }
        }
        return false;
    }

    bool ReadTables()
    {
        DxfGroup g;
        std::string_view table;
        while (m_groups.Next(g)) {
            if (g.code != 0)
                continue;
            const std::string_view word = TrimDxf(g.value);
            if (word == "ENDSEC")
                return true;
            if (word == "TABLE") {
                if (!m_groups.Next(g))
                    return false;
                table = g.code == 2 ? TrimDxf(g.value) : std::string_view();
                // The table's own handle follows its name.
                while (m_groups.Next(g) && g.code != 0)
                    if (table == "LAYER" && (g.code == 5 || g.code == 105))
                        m_drawing.m_layout.layerTableHandle = CString(TrimDxf(g.value));
                // The loop above stops on a "0" group that is the table's first entry or, in an
                // empty table, its ENDTAB. The main loop has to see it.
                m_groups.PushBack();
            } else if (word == "ENDTAB") {
                if (table == "LAYER")
                    m_drawing.m_layout.layerTableEnd = g.offset;
                table = {};
            } else if (word == "LAYER" && table == "LAYER") {
                ReadLayer();
            } else if (word == "BLOCK_RECORD" && table == "BLOCK_RECORD") {
                ReadBlockRecord();
            }
        }
        return false;
    }

    // Takes the groups up to the next "0", which it leaves for the caller. An entry without a name
    // is dropped.
    void ReadLayer()
    {
        CDxfLayer layer;
        DxfGroup g;
        while (m_groups.Next(g) && g.code != 0) {
            switch (g.code) {
            case 2: layer.name = Text(TrimDxf(g.value)); break;
            case 62: {
                const int colour = Integer(g);
                // The sign of the colour is the layer's switch: -3 is colour 3 on a layer that is
                // off.
                layer.on = colour >= 0;
                layer.color = colour < 0 ? -colour : colour;
                break;
            }
            // Only the lowest bit means frozen, so 1 and 5 freeze the layer and 4 does not.
            case 70: layer.frozen = (Integer(g) & 1) != 0; break;
            default: break;
            }
        }
        m_groups.PushBack();
        // 0 and 256 stand for "by block" and "by layer", which mean nothing for a layer itself;
        // they and anything larger become 7.
        if (layer.color == 0 || layer.color > 255)
            layer.color = 7;
        if (!layer.name.IsEmpty())
            m_drawing.AddLayer(layer);
    }

    // The handle usually comes before the name, so both are collected first and the handle is kept
    // only once the record proves to be that of model space.
    void ReadBlockRecord()
    {
        CString handle;
        CString name;
        DxfGroup g;
        while (m_groups.Next(g) && g.code != 0) {
            if (g.code == 5)
                handle = CString(TrimDxf(g.value));
            else if (g.code == 2)
                name = CString(TrimDxf(g.value));
        }
        m_groups.PushBack();
        if (name.CompareNoCase("*Model_Space") == 0)
            m_drawing.m_layout.modelSpaceHandle = handle;
    }

    bool ReadEntities()
    {
        DxfGroup g;
        if (!m_groups.Next(g))
            return false;
        // Each turn starts with a group in g. After ReadEntity that is the "0" group it pushed
        // back, so entities follow each other without one being skipped.
        while (true) {
            if (g.code != 0) {
                if (!m_groups.Next(g))
                    return false;
                continue;
            }
            const std::string_view word = TrimDxf(g.value);
            if (word == "ENDSEC") {
                m_drawing.m_layout.entitiesEnd = g.offset;
                return true;
            }
            // EOF before ENDSEC means that the section was cut off; returning false makes Read
            // refuse the file.
            if (word == "EOF") {
                m_groups.PushBack();
                return false;
            }
            // For the layout alone the entities' groups are stepped over.
            if (!m_bLayoutOnly && !ReadEntity(word))
                return false;
            if (!m_groups.Next(g))
                return false;
        }
    }

    // Common groups of an entity: layer, visibility, space, extrusion.
    struct Common {
        // What an entity has when it leaves these groups out: layer "0", visible, in model space,
        // extruded straight up.
        CString layer = "0";
        bool visible = true;
        bool paperSpace = false;
        double extrusion[3] = {0.0, 0.0, 1.0};
    };

    // Returns true for a group it has used up, so the switches over an entity's own codes never
    // see it.
    bool TakeCommon(const DxfGroup& g, Common& common)
    {
        switch (g.code) {
        case 8: {
            // Runs of entities share a layer: its name is decoded once per run.
            const std::string_view name = TrimDxf(g.value);
            // The raw bytes are compared, not the decoded name; m_lastLayer belongs to
            // m_lastLayerValue, and the two change together.
            if (name != m_lastLayerValue) {
                m_lastLayerValue = name;
                m_lastLayer = Text(name);
            }
            common.layer = m_lastLayer;
            return true;
        }
        case 60: common.visible = Integer(g) == 0; return true;
        case 67: common.paperSpace = Integer(g) == 1; return true;
        case 210: common.extrusion[0] = Number(g); return true;
        case 220: common.extrusion[1] = Number(g); return true;
        case 230: common.extrusion[2] = Number(g); return true;
        default: return false;
        }
    }

    // Layer and visibility are set only here, so they also reach an entity that was replaced on
    // the way, as ReadPolyline does with a mesh.
    void Keep(CDxfEntity&& entity, const Common& common)
    {
        entity.layer = common.layer;
        entity.visible = common.visible;
        if (common.paperSpace)
            m_drawing.m_paperSpace.push_back(std::move(entity));
        else
            m_drawing.m_entities.push_back(std::move(entity));
    }

    // Reads one entity whose type line was just read; the next "0" group is left to be read.
    bool ReadEntity(std::string_view type)
    {
        // A POLYLINE spreads over several "0" groups, which the loop below, ending at the first
        // one, could not follow.
        if (type == "POLYLINE")
            return ReadPolyline();
        CDxfEntity e;
        if (type == "LINE") e.type = DxfEntityType::Line;
        else if (type == "LWPOLYLINE") e.type = DxfEntityType::LwPolyline;
        else if (type == "ARC") e.type = DxfEntityType::Arc;
        else if (type == "CIRCLE") e.type = DxfEntityType::Circle;
        else if (type == "POINT") e.type = DxfEntityType::Point;
        else if (type == "TEXT") e.type = DxfEntityType::Text;
        else if (type == "MTEXT") e.type = DxfEntityType::MText;
        else if (type == "SPLINE") e.type = DxfEntityType::Spline;
        else if (type == "INSERT") e.type = DxfEntityType::Insert;
        else if (IsEntityPart(type))
            return SkipEntity();
        else
            e.type = DxfEntityType::Other;

        Common common;
        CDxfVertex first, second;
        // A long MTEXT is cut into groups 3 with the rest in group 1. The raw pieces are joined
        // before decoding, since a cut may fall inside a character or an escape.
        std::string mtext;
        std::string_view subclass;
        // The groups after 101 describe an embedded object (an MTEXT's columns and axes): they
        // repeat codes of the entity's own and are none of its data.
        bool embeddedObject = false;
        bool rotationGiven = false;
        DxfGroup g;
        while (m_groups.Next(g) && g.code != 0) {
            embeddedObject = embeddedObject || g.code == 101;
            if (embeddedObject || TakeCommon(g, common))
                continue;
            const int code = g.code;
            if (e.type == DxfEntityType::LwPolyline) {
                switch (code) {
                // Group 10 starts a vertex, and 20 and 42 complete the one started last. Without
                // the test for empty, a 20 ahead of the first 10 would write into no vertex at
                // all.
                case 10: e.points.push_back({Number(g), 0.0, 0.0, 0.0}); break;
                case 20: if (!e.points.empty()) e.points.back().y = Number(g); break;
                case 42: if (!e.points.empty()) e.points.back().bulge = Number(g); break;
                case 38: e.elevation = Number(g); break;
                // The count only sets memory aside; the vertices come from the groups 10. It is
                // held between 0 and 1048576, so a wrong count can neither turn into a huge size
                // nor claim endless memory.
                case 90: e.points.reserve(static_cast<std::size_t>(std::max(0, std::min(Integer(g), 1 << 20)))); break;
                case 70: e.closed = (Integer(g) & 1) != 0; break;
                default: break;
                }
                continue;
            }
            if (e.type == DxfEntityType::Spline) {
                switch (code) {
                // Control points (10, 20, 30) and fit points (11, 21, 31) are two separate lists,
                // each filled in the manner of the polyline's vertices. A spline without fit
                // points leaves points empty.
                case 10: e.controlPoints.push_back({Number(g), 0.0, 0.0, 0.0}); break;
                case 20: if (!e.controlPoints.empty()) e.controlPoints.back().y = Number(g); break;
                case 30: if (!e.controlPoints.empty()) e.controlPoints.back().z = Number(g); break;
                case 11: e.points.push_back({Number(g), 0.0, 0.0, 0.0}); break;
                case 21: if (!e.points.empty()) e.points.back().y = Number(g); break;
                case 31: if (!e.points.empty()) e.points.back().z = Number(g); break;
                case 70: e.closed = (Integer(g) & 1) != 0; break;
                default: break;
                }
                continue;
            }
            switch (code) {
            case 10: first.x = Number(g); break;
            case 20: first.y = Number(g); break;
            case 30: first.z = Number(g); break;
            case 11: second.x = Number(g); break;
            case 21: second.y = Number(g); break;
            case 31: second.z = Number(g); break;
            // The same code is a height for the two kinds of text and a radius for an arc or
            // circle.
            case 40: (e.type == DxfEntityType::Text || e.type == DxfEntityType::MText ? e.height : e.radius) = Number(g); break;
            case 50:
                if (e.type == DxfEntityType::Arc)
                    e.startAngle = Number(g);
                else
                    e.rotation = Number(g);
                rotationGiven = true;
                break;
            case 51: if (e.type == DxfEntityType::Arc) e.endAngle = Number(g); break;
            case 1:
                if (e.type == DxfEntityType::MText)
                    mtext.append(g.value);
                else if (e.type == DxfEntityType::Text)
                    e.text = Text(g.value);
                break;
            case 3: if (e.type == DxfEntityType::MText) mtext.append(g.value); break;
            case 2: if (e.type == DxfEntityType::Insert) e.text = Text(TrimDxf(g.value)); break;
            // Markers run from the general class to the particular one, so the last one is kept:
            // "AcDbEntity" and then "AcDbFace" leaves "AcDbFace".
            case 100: if (e.type == DxfEntityType::Other) subclass = TrimDxf(g.value); break;
            default: break;
            }
        }
        m_groups.PushBack();
        if (e.type == DxfEntityType::Other)
            e.className = ClassOfEntity(type, subclass);

        const Ocs ocs(common.extrusion);
        switch (e.type) {
        case DxfEntityType::Line:
            // The format gives lines, points and MTEXT in world coordinates, so these are not
            // turned by the extrusion.
            e.points = {first, second};
            break;
        case DxfEntityType::LwPolyline:
            for (CDxfVertex& v : e.points) {
                // The elevation is the z of the object system, so it has to be in place before the
                // turn.
                v.z = e.elevation;
                ocs.ToWorld(v);
                // A bulge is positive for a counter-clockwise arc. Seen from above, a mirrored
                // system runs the other way, so a half circle of bulge 1 becomes one of -1.
                if (ocs.Mirrored())
                    v.bulge = -v.bulge;
            }
            break;
        case DxfEntityType::Arc: {
            // The ends are turned into the world and the angles taken from them there.
            CDxfVertex centre = first, start = first, end = first;
            start.x += e.radius * std::cos(e.startAngle * kDegree);
            start.y += e.radius * std::sin(e.startAngle * kDegree);
            end.x += e.radius * std::cos(e.endAngle * kDegree);
            end.y += e.radius * std::sin(e.endAngle * kDegree);
            ocs.ToWorld(centre);
            ocs.ToWorld(start);
            ocs.ToWorld(end);
            // In an unturned arc the angles stay as the file has them; atan2 would bring them into
            // -180 to 180 degrees.
            if (!ocs.identity) {
                // Arcs run counter-clockwise from start to end, so mirroring exchanges the ends.
                // With extrusion (0, 0, -1), centre (0, 0), radius 10 and angles 0 to 90, the ends
                // turn into (-10, 0) and (0, 10); exchanged, they give 90 to 180, again a quarter
                // circle.
                if (ocs.Mirrored())
                    std::swap(start, end);
                e.startAngle = std::atan2(start.y - centre.y, start.x - centre.x) / kDegree;
                e.endAngle = std::atan2(end.y - centre.y, end.x - centre.x) / kDegree;
            }
            e.points = {centre};
            break;
        }
        case DxfEntityType::Circle:
        case DxfEntityType::Text:
        case DxfEntityType::Insert:
            ocs.ToWorld(first);
            e.points = {first};
            break;
        case DxfEntityType::Point:
        case DxfEntityType::MText:
            e.points = {first};
            break;
        default:
            break;
        }
        if (e.type == DxfEntityType::MText) {
            e.text = Text(mtext);
            // Most writers turn an MTEXT by its x axis (11/21/31, in the world) alone.
            if (!rotationGiven && (second.x != 0.0 || second.y != 0.0))
                e.rotation = std::atan2(second.y, second.x) / kDegree;
        }
        Keep(std::move(e), common);
        return true;
    }

    // Passes over the groups up to the next "0" and gives that one back; false when the bytes end
    // first.
    bool SkipEntity()
    {
        DxfGroup g;
        while (m_groups.Next(g))
            if (g.code == 0) {
                m_groups.PushBack();
                return true;
            }
        return false;
    }

    // A POLYLINE with its VERTEX entities up to SEQEND; a mesh is kept by its class alone.
    bool ReadPolyline()
    {
        CDxfEntity e;
        Common common;
        int flags = 0;
        std::string_view subclass;
        // A read that finds no group (the end, or a fault) leaves g as it was, possibly the
        // "0" group before it: the polyline ends there rather than take that group again.
        DxfGroup g;
        while (true) {
            if (!m_groups.Next(g))
                return false;
            if (g.code == 0)
                break;
            if (TakeCommon(g, common))
                continue;
            if (g.code == 30)
                e.elevation = Number(g);
            else if (g.code == 70)
                flags = Integer(g);
            else if (g.code == 100)
                subclass = TrimDxf(g.value);
        }
        // The flags are bits: 1 closed, 8 a 3D polyline, 16 a polygon mesh, 64 a polyface mesh. A
        // value of 9 is thus a closed 3D polyline.
        const bool is3d = (flags & 8) != 0;
        const bool mesh = (flags & (16 | 64)) != 0;
        e.type = is3d ? DxfEntityType::Polyline3d : DxfEntityType::Polyline2d;
        e.closed = (flags & 1) != 0;
        const Ocs ocs(common.extrusion);
        // Here g holds the "0" group that ended the loop before, and the loop inside leaves the
        // next one in it. The first word other than VERTEX ends the list.
        while (TrimDxf(g.value) == "VERTEX") {
            CDxfVertex v;
            int vertexFlags = 0;
            while (true) {
                if (!m_groups.Next(g))
                    return false;
                if (g.code == 0)
                    break;
                switch (g.code) {
                case 10: v.x = Number(g); break;
                case 20: v.y = Number(g); break;
                case 30: v.z = Number(g); break;
                case 42: v.bulge = Number(g); break;
                case 70: vertexFlags = Integer(g); break;
                default: break;
                }
            }
            // Control points of a spline-fit polyline are not on it.
            if (!(vertexFlags & 16)) {
                // The vertices of a 2D polyline lie in its plane, so they take its elevation in
                // place of their own z and are turned with it. Those of a 3D polyline are in world
                // coordinates already.
                if (!is3d) {
                    v.z = e.elevation;
                    ocs.ToWorld(v);
                    if (ocs.Mirrored())
                        v.bulge = -v.bulge;
                }
                e.points.push_back(v);
            }
        }
        // SEQEND has groups of its own, which must be passed over. If another entity follows
        // without a SEQEND, its "0" group is already in g and goes back, or that entity would be
        // lost.
        if (TrimDxf(g.value) == "SEQEND") {
            if (!SkipEntity())
                return false;
        } else {
            m_groups.PushBack();
        }
        if (mesh) {
            // A fresh entity drops the mesh's vertices and flags; only the class name is filled
            // in, and Keep adds layer and visibility.
            e = CDxfEntity();
            e.type = DxfEntityType::Other;
            e.className = ClassOfEntity((flags & 64) != 0 ? "POLYFACE" : "POLYMESH", subclass);
        }
        Keep(std::move(e), common);
        return true;
    }

    std::string_view m_bytes;
    DxfGroupReader m_groups;
    CDxfDrawing& m_drawing;
    // Only the header, the tables and where the entities end: what an insertion needs.
    bool m_bLayoutOnly;
    // The raw name that m_lastLayer was decoded from, as a view into the file's bytes.
    std::string_view m_lastLayerValue;
    CString m_lastLayer;
    const char* m_encoding = nullptr;
};

} // namespace

// Writes the code point as UTF-8 by hand and lets the converter do the rest: 0x4E2D becomes the
// bytes E4 B8 AD. Lone halves of surrogate pairs and values above 0x10FFFF are no characters and
// give "?".
CString GbkOfCodePoint(unsigned codePoint)
{
    if ((codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF)
        return "?";
    char utf8[4];
    int n = 0;
    if (codePoint < 0x80) {
        utf8[n++] = static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        utf8[n++] = static_cast<char>(0xC0 | (codePoint >> 6));
        utf8[n++] = static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        utf8[n++] = static_cast<char>(0xE0 | (codePoint >> 12));
        utf8[n++] = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        utf8[n++] = static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        utf8[n++] = static_cast<char>(0xF0 | (codePoint >> 18));
        utf8[n++] = static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        utf8[n++] = static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        utf8[n++] = static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    return CString(Utf8ToGbk(std::string_view(utf8, static_cast<std::size_t>(n))));
}

// Characters beyond 0xFFFF are written as two escapes in a row. Returns 0 when next does not begin
// with the fitting second half; a joined pair is at least 0x10000, so 0 cannot be mistaken for
// one.
unsigned JoinSurrogateEscape(unsigned high, std::string_view next)
{
    if (high < 0xD800 || high > 0xDBFF || next.size() < 7 || next[0] != '\\' ||
        (next[1] != 'U' && next[1] != 'u') || next[2] != '+')
        return 0;
    unsigned low = 0;
    const auto [end, error] = std::from_chars(next.data() + 3, next.data() + 7, low, 16);
    if (error != std::errc() || end != next.data() + 7 || low < 0xDC00 || low > 0xDFFF)
        return 0;
    // Each half carries ten bits: D83D followed by \U+DE00 gives 0x10000 + 0xF400 + 0x200 =
    // 0x1F600.
    return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

CString DecodeDxfText(std::string_view value, const char* encoding)
{
    // Most values are plain ASCII without a backslash, which reads the same in any of the
    // encodings, so they skip both conversion and scan.
    bool plain = true;
    for (const char c : value)
        if (static_cast<unsigned char>(c) >= 0x80 || c == '\\') {
            plain = false;
            break;
        }
    if (plain)
        return CString(value);
    const std::string gbk = !encoding                              ? std::string(value)
                            : std::string_view(encoding) == "UTF-8" ? Utf8ToGbk(value)
                                                                    : CodePageToGbk(value, encoding);
    // The escapes are looked for after the conversion, in GBK. A backslash found here may still be
    // the second byte of a character, which the loop below sorts out.
    if (gbk.find('\\') == std::string::npos)
        return CString(gbk);
    std::string out;
    out.reserve(gbk.size());
    for (std::size_t i = 0; i < gbk.size(); ++i) {
        const char c = gbk[i];
        // The second byte of a GBK character can be 0x5C, the backslash. Taking both bytes
        // together keeps it from being read as the start of an escape.
        if (IsGbkLeadByte(static_cast<unsigned char>(c)) && i + 1 < gbk.size()) {
            out += c;
            out += gbk[++i];
        } else if (c == '\\' && i + 6 < gbk.size() && (gbk[i + 1] == 'U' || gbk[i + 1] == 'u') &&
                   gbk[i + 2] == '+' && IsHexDigit(gbk[i + 3]) && IsHexDigit(gbk[i + 4]) &&
                   IsHexDigit(gbk[i + 5]) && IsHexDigit(gbk[i + 6])) {
            // Four hexadecimal digits were checked above, so stoul cannot throw. Other backslash
            // codes, such as the formatting of an MTEXT, stay in the text.
            unsigned codePoint = static_cast<unsigned>(std::stoul(gbk.substr(i + 3, 4), nullptr, 16));
            i += 6;
            if (const unsigned joined = JoinSurrogateEscape(codePoint, std::string_view(gbk).substr(i + 1))) {
                codePoint = joined;
                // The second escape is seven characters long and has been used up by the join.
                i += 7;
            }
            out += GbkOfCodePoint(codePoint).str();
        } else {
            out += c;
        }
    }
    return CString(out);
}

CString ReadDxf(std::string_view bytes, CDxfDrawing& drawing, bool layoutOnly)
{
    // Binary DXF and DWG files are told apart first, so that the user learns what to do instead of
    // hearing that some line is no group code.
    if (bytes.substr(0, 18) == "AutoCAD Binary DXF")
        return "这是二进制DXF文件，请在CAD中另存为ASCII格式的DXF文件后再打开。";
    // A DWG file, whatever its name, begins with its version ("AC1015").
    if (bytes.size() >= 6 && bytes.substr(0, 4) == "AC10" && IsDigit(bytes[4]) && IsDigit(bytes[5]))
        return "这是DWG格式的图形文件，请在CAD中另存为DXF格式后再打开。";
    CString error = ReadWithinMemory([&] { return DxfFileReader(bytes, drawing, layoutOnly).Read(); });
    // After an error the drawing is empty, never half read.
    if (!error.IsEmpty())
        drawing = CDxfDrawing();
    return error;
}

// The drawing is not reset, and its version and code page must be set beforehand, since they
// choose the encoding of the names. A name it already has keeps its old layer.
void ReadDxfLayerEntries(std::string_view entries, CDxfDrawing& drawing)
{
    DxfFileReader(entries, drawing, true).ReadLayerEntries();
}

// Calls use with the file's bytes and returns its answer. When the file cannot be opened, use is
// not called and the reason is returned.
CString UseDxfFileBytes(const CString& path, const std::function<CString(std::string_view)>& use)
{
    {
        // Opened through CFile first only for the message it gives on failure; it is gone again
        // before the file is opened for mapping.
        CFile file;
        CFileException exception;
        if (!file.Open(path, CFile::modeRead | CFile::typeBinary, &exception))
            return exception.GetErrorMessage();
    }
    // The file is read where the system keeps it: no copy, and no memory of its size to fill.
    QFile file(QString::fromStdString(ToLinuxPath(path)));
    if (!file.open(QIODevice::ReadOnly))
        return CFileException(CFileException::accessDenied, -1, path).GetErrorMessage();
    // A file of no bytes cannot be mapped, so it is handed on as an empty view.
    if (file.size() == 0)
        return use(std::string_view());
    // The mapping lasts only while file is open, that is, until this method returns, so use must
    // not keep the view.
    const uchar* bytes = file.map(0, file.size());
    // Where mapping is not possible, the file is read into memory, and the array lives until use
    // has returned.
    if (!bytes) {
        const QByteArray all = file.readAll();
        return use(std::string_view(all.constData(), static_cast<std::size_t>(all.size())));
    }
    return use(std::string_view(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(file.size())));
}

CString ReadDxfFile(const CString& path, CDxfDrawing& drawing)
{
    return UseDxfFileBytes(path, [&](std::string_view bytes) { return ReadDxf(bytes, drawing); });
}
