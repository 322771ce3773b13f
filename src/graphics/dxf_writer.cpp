/*
 * Builds DXF text in one growing buffer, m_out, as pairs of a code line and a value line. A whole
 * drawing runs from BeginDrawing through the entity methods to EndDrawing; entities and layers
 * meant for an existing file follow SetInsertionForm instead, which takes over that file's
 * handles, markers, encoding and line ends. Entity methods widen the running extents as they
 * write, and EndDrawing puts them into fixed-width slots reserved in the header. The buffer may be
 * taken away in parts through DataTaken, so slots are kept as offsets in the whole output. Saving
 * goes through a safe-save helper and reports failure as text, with an empty result for success.
 */
#include "graphics/dxf_writer.h"

#include "platform/cfile.h"
#include "platform/codepage.h"
#include "platform/safe_file_save.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <utility>

namespace {

// Room for the longest text of WriteReal ("-1.2345678901234567e-308").
constexpr std::size_t kSlotWidth = 24;
// Of the view a drawing opens in: width over height, and the margin around the extents.
constexpr double kViewAspect = 1.5;
// A factor on the view's height: 1.05 leaves five percent more than the extents need.
constexpr double kViewMargin = 1.05;

// Room WriteReal needs to write in.
constexpr std::size_t kRealRoom = 32;

// The shortest text that reads back as the same double, with a point or an exponent as a real's
// group needs, written at out (kRealRoom bytes); its end. A whole number of 23 characters
// ("-2583333333333333508096") would take 25 with its point: it is written in the scientific form,
// which is no longer than 24.
char* WriteReal(char* out, double value)
{
    // Zero is written without its sign.
    const double written = value == 0.0 ? 0.0 : value;
    // to_chars ignores the locale, so the decimal sign stays a point whatever the system's
    // settings.
    char* end = std::to_chars(out, out + kRealRoom, written).ptr;
    // The 'n' catches "inf" and "nan", which must not get ".0" appended. 0.1 and 1e+30 leave here
    // too; 5 goes on and becomes "5.0".
    for (const char* p = out; p != end; ++p)
        if (*p == '.' || *p == 'e' || *p == 'n')
            return end;
    if (end - out + 2 <= static_cast<std::ptrdiff_t>(kSlotWidth)) {
        *end++ = '.';
        *end++ = '0';
        return end;
    }
    return std::to_chars(out, out + kRealRoom, written, std::chars_format::scientific).ptr;
}

// A number that fills its slot: zeros after the sign, which every reader skips.
std::string SlotNumber(double value)
{
    // The result has to be exactly kSlotWidth long, because EndDrawing overwrites a slot in place
    // and any other length would shift what follows. -1.5 has 4 characters, so 20 zeros go in
    // after the sign. The min keeps the unsigned subtraction from wrapping.
    char buffer[kRealRoom];
    std::string text(buffer, WriteReal(buffer, value));
    const std::size_t sign = text[0] == '-' ? 1 : 0;
    text.insert(sign, kSlotWidth - std::min(kSlotWidth, text.size()), '0');
    return text;
}

// The text with each character its code page lacks (every one beyond ASCII, or only those beyond
// GBK) written as CAD programs write it: "\U+XXXX" for each of its UTF-16 units.
std::string EscapedText(std::string_view text, bool gbkCodePage)
{
    // Alternates between a run that can be copied as it stands and one character that has to be
    // escaped, until the text is used up.
    std::string out;
    out.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size();) {
        std::size_t plain = 0;
        if (gbkCodePage)
            plain = GbkPrefixLength(text.substr(i));
        else
            while (i + plain < text.size() && static_cast<unsigned char>(text[i + plain]) < 0x80)
                ++plain;
        out.append(text, i, plain);
        i += plain;
        if (i == text.size())
            break;
        // The whole character is converted at once, since cutting a multibyte one would give wrong
        // units. One beyond the basic plane yields two units and so two escapes, the form
        // JoinSurrogateEscape puts together again.
        const std::size_t length = CharacterLengthAt(text, i);
        for (const QChar unit : ToQString(CString(text.substr(i, length)))) {
            if (unit.unicode() < 0x80) {
                out += static_cast<char>(unit.unicode());
                continue;
            }
            // Seven characters of "\U+XXXX" and the terminating null fill these 8 bytes exactly; a
            // UTF-16 unit has at most four hex digits.
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\U+%04X", static_cast<unsigned>(unit.unicode()));
            out += buffer;
        }
        i += length;
    }
    return out;
}

} // namespace

// Call this before writing anything for the file, as it changes how later groups are formed and
// not those already in the buffer. BeginDrawing sets handles, markers and encoding back to its own
// form, so the two are not combined for one output.
void CDxfWriter::SetInsertionForm(const CDxfDrawing& file)
{
    m_handles = file.HasHandles();
    m_subclassMarkers = file.HasSubclassMarkers();
    // New handles count up from the file's seed, so m_nextHandle ends as the first one still free.
    m_nextHandle = file.m_layout.handSeed;
    m_entityOwner = file.m_layout.modelSpaceHandle;
    m_layerOwner = file.m_layout.layerTableHandle;
    // UTF-8 is asked first and wins over whatever the code page says. With a code page other than
    // ANSI_936, everything beyond ASCII goes out as escapes, which do not depend on the code page.
    if (file.IsUtf8())
        m_encoding = DxfTextEncoding::Utf8;
    else if (file.m_strCodePage.CompareNoCase("ANSI_936") == 0)
        m_encoding = DxfTextEncoding::Gbk;
    else
        m_encoding = DxfTextEncoding::Escaped;
    m_lineEnd = file.m_layout.crlf ? "\r\n" : "\n";
}

// Each group's code line, and its value line but for a text's, go to the buffer in one append.
char* CDxfWriter::WriteCode(char* out, int code) const
{
    return WriteLineEnd(std::to_chars(out, out + kCodeRoom, code).ptr);
}

// Needs room for two bytes at out, the longer of the line ends; the "+ 2" in the callers' buffers
// is for this.
char* CDxfWriter::WriteLineEnd(char* out) const
{
    return std::copy(m_lineEnd.begin(), m_lineEnd.end(), out);
}

void CDxfWriter::Code(int code)
{
    char buffer[kCodeRoom + 2];
    m_out.append(buffer, WriteCode(buffer, code));
}

// The value goes out unchanged, so it must hold no line break. Text from outside belongs in
// TextGroup, which replaces control characters.
void CDxfWriter::Group(int code, std::string_view value)
{
    Code(code);
    m_out.append(value);
    m_out += m_lineEnd;
}

void CDxfWriter::Group(int code, double value)
{
    // Room for code, line end, real and line end in turn. A change to any of the parts has to be
    // matched here, as the writes are not checked against the buffer's end.
    char buffer[kCodeRoom + 2 + kRealRoom + 2];
    char* end = WriteReal(WriteCode(buffer, code), value);
    m_out.append(buffer, WriteLineEnd(end));
}

void CDxfWriter::Group(int code, int value)
{
    char buffer[kCodeRoom + 2 + kCodeRoom + 2];
    char* valueAt = WriteCode(buffer, code);
    char* end = std::to_chars(valueAt, valueAt + kCodeRoom, value).ptr;
    m_out.append(buffer, WriteLineEnd(end));
}

// A text value: a control character would end the line and let the rest of the text be read as
// groups of its own, so each becomes a space.
void CDxfWriter::TextGroup(int code, const CString& text)
{
    // Working on single bytes is possible because the later bytes of a GBK character are all above
    // 0x1F, so no half of a character is turned into a space.
    std::string value = text.str();
    for (char& c : value)
        if (static_cast<unsigned char>(c) < 0x20)
            c = ' ';
    switch (m_encoding) {
    case DxfTextEncoding::Gbk:
        // Text that GBK holds completely is the usual case and skips the escaping; otherwise only
        // the characters outside GBK are escaped.
        Group(code, GbkPrefixLength(value) == value.size() ? value : EscapedText(value, true));
        break;
    case DxfTextEncoding::Utf8:
        Group(code, GbkToUtf8(value));
        break;
    case DxfTextEncoding::Escaped:
        Group(code, EscapedText(value, false));
        break;
    }
}

// DXF spaces the axes ten codes apart: code 10 gives groups 10, 20 and 30, code 11 gives 11, 21
// and 31.
void CDxfWriter::Coordinates(int code, double x, double y, double z)
{
    Group(code, x);
    Group(code + 10, y);
    Group(code + 20, z);
}

// Upper-case hexadecimal without leading zeros: 255 becomes "FF". A 64-bit handle has at most 16
// digits, so 24 bytes are enough.
CString DxfHandleText(unsigned long long handle)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, handle, 16);
    for (char* p = buffer; p != result.ptr; ++p)
        *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
    return CString(buffer, static_cast<int>(result.ptr - buffer));
}

// Uses up one handle per call, and does nothing for a drawing without handles. The owner is
// written only along with subclass markers, and only when it is known.
void CDxfWriter::Handle(const CString& owner)
{
    if (!m_handles)
        return;
    Group(5, DxfHandleText(m_nextHandle++).str());
    if (m_subclassMarkers && !owner.IsEmpty())
        Group(330, owner.str());
}

// Group order matters here: type, handle and owner, the common marker, the layer, then the marker
// of the entity's own class, under which the caller's geometry groups belong. An empty layer name
// becomes "0", the layer every drawing has.
void CDxfWriter::BeginEntity(const char* type, const CString& layer, const char* subclass)
{
    Group(0, type);
    Handle(m_entityOwner);
    if (m_subclassMarkers)
        Group(100, "AcDbEntity");
    TextGroup(8, layer.IsEmpty() ? CString("0") : layer);
    if (m_subclassMarkers && subclass)
        Group(100, subclass);
}

// To be called once the contents of m_out have been stored elsewhere, since they are dropped here.
// Counting them keeps slot offsets valid: with 1000 bytes taken, a slot at 1200 lies at 200 in the
// buffer.
void CDxfWriter::DataTaken()
{
    m_takenBytes += m_out.size();
    m_out.clear();
}

// Reserves room for a number known only at the end. Slots are told apart by their order alone, so
// the calls in BeginDrawing must match the values array in EndDrawing: six extents, two of the
// view's centre, then its height.
void CDxfWriter::HeaderSlot(int code)
{
    Code(code);
    // Taken after the code line, so that the offset points at the value itself.
    m_headerSlots.push_back(m_takenBytes + m_out.size());
    m_out.append(kSlotWidth, '0');
    m_out += m_lineEnd;
}

void CDxfWriter::Include(double x, double y, double z)
{
    const double point[3] = {x, y, z};
    // One infinite or NaN coordinate leaves out the whole point; otherwise it would spoil the
    // extents and the view for the entire drawing.
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z))
        return;
    // The first point sets both bounds, so what m_min and m_max held before does not matter.
    for (int i = 0; i < 3; ++i) {
        m_min[i] = m_hasExtents ? std::min(m_min[i], point[i]) : point[i];
        m_max[i] = m_hasExtents ? std::max(m_max[i], point[i]) : point[i];
    }
    m_hasExtents = true;
}

// Angles are in degrees, and a negative sweep runs clockwise. It is turned into the same arc run
// the other way: start 90 with sweep -90 becomes start 0 with sweep 90, which the quadrant loop
// needs to count upwards.
void CDxfWriter::IncludeArc(double x, double y, double z, double radius, double start, double sweep)
{
    if (sweep < 0.0) {
        start += sweep;
        sweep = -sweep;
    }
    const auto at = [&](double degrees) {
        const double a = degrees * std::numbers::pi / 180.0;
        Include(x + radius * std::cos(a), y + radius * std::sin(a), z);
    };
    // The ends alone can miss the outermost point. From 45 with sweep 90 they lie at 45 and 135,
    // while the top of the arc is at 90, which the loop below adds.
    at(start);
    at(start + sweep);
    // The quadrant points the arc passes.
    for (double quadrant = std::ceil(start / 90.0) * 90.0; quadrant < start + sweep; quadrant += 90.0)
        at(quadrant);
}

void CDxfWriter::IncludeText(double x, double y, double z, double height, double rotation, const CString& text,
                             int horizontal, int vertical)
{
    // An estimate, as no font is measured: half the height for each unit of the text's length. A
    // text of length 4 and height 2 counts as 4 wide and, when centred, reaches from -2 to 2
    // before rotation.
    const double width = 0.5 * height * text.GetLength();
    const double left = horizontal == DXF_TEXT_CENTER ? -width / 2.0 : horizontal == DXF_TEXT_RIGHT ? -width : 0.0;
    const double bottom = vertical == DXF_TEXT_MIDDLE ? -height / 2.0 : vertical == DXF_TEXT_TOP ? -height : 0.0;
    const double a = rotation * std::numbers::pi / 180.0;
    // All four corners are rotated about the text's point, because any of them can be the
    // outermost once the text is turned.
    for (const double u : {left, left + width})
        for (const double v : {bottom, bottom + height})
            Include(x + u * std::cos(a) - v * std::sin(a), y + u * std::sin(a) + v * std::cos(a), z);
}

// Starts a complete R12 drawing, which needs neither handles nor subclass markers, and leaves the
// ENTITIES section open for the entity methods. EndDrawing must follow to close it and fill the
// slots.
void CDxfWriter::BeginDrawing(const std::vector<CDxfLayer>& layers,
                              const std::vector<CDxfLineType>& lineTypes,
                              const std::vector<CString>& layerLineTypes)
{
    m_handles = false;
    m_subclassMarkers = false;
    m_encoding = DxfTextEncoding::Gbk;
    // Slots, patches and extents of an earlier drawing are forgotten, or EndDrawing would mix them
    // into this one.
    m_headerSlots.clear();
    m_takenPatches.clear();
    m_hasExtents = false;
    Group(0, "SECTION");
    Group(2, "HEADER");
    Group(9, "$ACADVER");
    Group(1, "AC1009");
    Group(9, "$DWGCODEPAGE");
    Group(3, "ANSI_936");
    Group(9, "$INSBASE");
    Coordinates(10, 0.0, 0.0, 0.0);
    for (const char* extent : {"$EXTMIN", "$EXTMAX"}) {
        Group(9, extent);
        for (const int code : {10, 20, 30})
            HeaderSlot(code);
    }
    Group(0, "ENDSEC");

    Group(0, "SECTION");
    Group(2, "TABLES");
    // The view CAD opens the drawing in.
    Group(0, "TABLE");
    Group(2, "VPORT");
    Group(70, 1);
    Group(0, "VPORT");
    Group(2, "*ACTIVE");
    Group(70, 0);
    Group(10, 0.0);
    Group(20, 0.0);
    Group(11, 1.0);
    Group(21, 1.0);
    // The view's centre, and further down its height in group 40, depend on entities not yet
    // written, so they are slots as well.
    HeaderSlot(12);
    HeaderSlot(22);
    Group(13, 0.0);
    Group(23, 0.0);
    Group(14, 1.0);
    Group(24, 1.0);
    Group(15, 0.0);
    Group(25, 0.0);
    Coordinates(16, 0.0, 0.0, 1.0);
    Coordinates(17, 0.0, 0.0, 0.0);
    HeaderSlot(40);
    Group(41, kViewAspect);
    Group(42, 50.0);
    Group(43, 0.0);
    Group(44, 0.0);
    Group(50, 0.0);
    Group(51, 0.0);
    const std::pair<int, int> flags[] = {{71, 0}, {72, 100}, {73, 1}, {74, 3}, {75, 0}, {76, 0}, {77, 0}, {78, 0}};
    for (const auto& [code, value] : flags)
        Group(code, value);
    Group(0, "ENDTAB");
    Group(0, "TABLE");
    Group(2, "LTYPE");
    // One more than the list, for the CONTINUOUS type written first, which layers without a line
    // type refer to.
    Group(70, 1 + static_cast<int>(lineTypes.size()));
    Group(0, "LTYPE");
    Group(2, "CONTINUOUS");
    Group(70, 0);
    Group(3, "Solid line");
    Group(72, 65);
    Group(73, 0);
    Group(40, 0.0);
    for (const CDxfLineType& type : lineTypes) {
        Group(0, "LTYPE");
        TextGroup(2, type.name);
        Group(70, 0);
        TextGroup(3, type.description);
        Group(72, 65);
        Group(73, static_cast<int>(type.pattern.size()));
        // Group 40 is the length of one repeat. Gaps are negative in the pattern, so absolute
        // values are summed: 5, -2 gives 7, not 3.
        double length = 0.0;
        for (const double element : type.pattern)
            length += std::abs(element);
        Group(40, length);
        for (const double element : type.pattern)
            Group(49, element);
    }
    Group(0, "ENDTAB");

    // Layer "0" must exist, as entities without a layer are put on it. It is added only when the
    // list lacks it, so that it is not defined twice, and the count in group 70 follows suit.
    bool hasZero = false;
    for (const CDxfLayer& layer : layers)
        hasZero = hasZero || layer.name == "0";
    Group(0, "TABLE");
    Group(2, "LAYER");
    Group(70, static_cast<int>(layers.size()) + (hasZero ? 0 : 1));
    if (!hasZero)
        Layer(CDxfLayer{"0", 7, true, false});
    // Line types are matched to layers by index. The list may be shorter or empty; layers past its
    // end get an empty name, which Layer turns into CONTINUOUS.
    for (std::size_t i = 0; i < layers.size(); ++i)
        Layer(layers[i], i < layerLineTypes.size() ? layerLineTypes[i] : CString());
    Group(0, "ENDTAB");

    // Chinese texts need the big font beside the standard shapes.
    Group(0, "TABLE");
    Group(2, "STYLE");
    Group(70, 1);
    Group(0, "STYLE");
    Group(2, "STANDARD");
    Group(70, 0);
    Group(40, 0.0);
    Group(41, 0.7);
    Group(50, 0.0);
    Group(71, 0);
    Group(42, 2.5);
    Group(3, "txt");
    Group(4, "gbcbig");
    Group(0, "ENDTAB");
    Group(0, "ENDSEC");

    Group(0, "SECTION");
    Group(2, "BLOCKS");
    Group(0, "ENDSEC");
    Group(0, "SECTION");
    Group(2, "ENTITIES");
}

// Call after the last entity, when the extents are final.
void CDxfWriter::EndDrawing()
{
    Group(0, "ENDSEC");
    Group(0, "EOF");
    // Halves first, and the view's height at most the largest double: extents near the limits of
    // a double still give finite numbers, which every reader reads.
    const double width = m_max[0] / 2.0 - m_min[0] / 2.0;
    const double height = m_max[1] / 2.0 - m_min[1] / 2.0;
    // In the order of the HeaderSlot calls. Width and height are halves here, hence the factor 2:
    // extents of 300 by 100 give 150 and 50, the width decides with 150 / 1.5 = 100, and the view
    // is 210 high and so 315 wide. The 0.5 keeps a view of some height for a single point.
    const double values[] = {m_min[0], m_min[1], m_min[2], m_max[0], m_max[1], m_max[2],
                             m_min[0] / 2.0 + m_max[0] / 2.0, m_min[1] / 2.0 + m_max[1] / 2.0,
                             std::min(std::max({height, width / kViewAspect, 0.5}) * (2.0 * kViewMargin),
                                      std::numeric_limits<double>::max())};
    for (std::size_t i = 0; i < m_headerSlots.size() && i < std::size(values); ++i) {
        std::string text = SlotNumber(values[i]);
        // A slot is written in one go between two calls of DataTaken, so it lies wholly in the
        // buffer or wholly in what was taken. For the latter the bytes are out of reach, and
        // m_takenPatches tells the caller what to write at which offset.
        if (m_headerSlots[i] >= m_takenBytes)
            m_out.replace(static_cast<std::size_t>(m_headerSlots[i] - m_takenBytes), kSlotWidth, text);
        else
            m_takenPatches.push_back({m_headerSlots[i], std::move(text)});
    }
    m_headerSlots.clear();
}

void CDxfWriter::Layer(const CDxfLayer& layer, const CString& lineType)
{
    Group(0, "LAYER");
    Handle(m_layerOwner);
    if (m_subclassMarkers) {
        Group(100, "AcDbSymbolTableRecord");
        Group(100, "AcDbLayerTableRecord");
    }
    TextGroup(2, layer.name);
    Group(70, layer.frozen ? 1 : 0);
    // A layer that is off is marked by a negative colour, so zero could not carry the mark. Zero
    // and values beyond 255 become 7; colour 3 is written as 3 when on and -3 when off.
    const int colour = layer.color > 0 && layer.color <= 255 ? layer.color : 7;
    Group(62, layer.on ? colour : -colour);
    TextGroup(6, lineType.IsEmpty() ? CString("CONTINUOUS") : lineType);
}

void CDxfWriter::Line(const CString& layer, double x1, double y1, double z1, double x2, double y2,
                      double z2)
{
    BeginEntity("LINE", layer, "AcDbLine");
    Coordinates(10, x1, y1, z1);
    Coordinates(11, x2, y2, z2);
    Include(x1, y1, z1);
    Include(x2, y2, z2);
}

void CDxfWriter::Circle(const CString& layer, double x, double y, double z, double radius)
{
    BeginEntity("CIRCLE", layer, "AcDbCircle");
    Coordinates(10, x, y, z);
    Group(40, radius);
    IncludeArc(x, y, z, radius, 0.0, 360.0);
}

void CDxfWriter::Arc(const CString& layer, double x, double y, double z, double radius,
                     double startAngle, double endAngle)
{
    BeginEntity("ARC", layer, "AcDbCircle");
    Coordinates(10, x, y, z);
    Group(40, radius);
    // An arc is a circle with angles added: centre and radius belong under the circle's marker,
    // the angles under this one.
    if (m_subclassMarkers)
        Group(100, "AcDbArc");
    Group(50, startAngle);
    Group(51, endAngle);
    // Arcs run counterclockwise, possibly through zero: from 350 to 10 the difference is -340, and
    // adding 360 gives a sweep of 20. Equal angles give a full circle.
    double sweep = std::fmod(endAngle - startAngle, 360.0);
    if (sweep <= 0.0)
        sweep += 360.0;
    IncludeArc(x, y, z, radius, startAngle, sweep);
}

void CDxfWriter::Point(const CString& layer, double x, double y, double z)
{
    BeginEntity("POINT", layer, "AcDbPoint");
    Coordinates(10, x, y, z);
    Include(x, y, z);
}

void CDxfWriter::Text(const CString& layer, double x, double y, double z, double height,
                      double rotation, const CString& text)
{
    BeginEntity("TEXT", layer, "AcDbText");
    Coordinates(10, x, y, z);
    Group(40, height);
    TextGroup(1, text);
    if (rotation != 0.0)
        Group(50, rotation);
    // TEXT carries its class marker twice, the second time ahead of the vertical justification,
    // even when that group is absent.
    if (m_subclassMarkers)
        Group(100, "AcDbText");
    IncludeText(x, y, z, height, rotation, text, DXF_TEXT_LEFT, DXF_TEXT_BASELINE);
}

void CDxfWriter::Text(const CString& layer, double x, double y, double height, double rotation,
                      const CString& text, int horizontal, int vertical)
{
    // The default justification needs no alignment point, so the plain form is enough.
    if (horizontal == DXF_TEXT_LEFT && vertical == DXF_TEXT_BASELINE) {
        Text(layer, x, y, 0.0, height, rotation, text);
        return;
    }
    // CAD places a justified text by its alignment point and works the insertion point out
    // itself; readers that ignore justification find the text there too.
    BeginEntity("TEXT", layer, "AcDbText");
    Coordinates(10, x, y, 0.0);
    Group(40, height);
    TextGroup(1, text);
    if (rotation != 0.0)
        Group(50, rotation);
    if (horizontal != DXF_TEXT_LEFT)
        Group(72, horizontal);
    Coordinates(11, x, y, 0.0);
    // Group 73 belongs under the second marker, whereas 72 and the alignment point come under the
    // first.
    if (m_subclassMarkers)
        Group(100, "AcDbText");
    if (vertical != DXF_TEXT_BASELINE)
        Group(73, vertical);
    IncludeText(x, y, 0.0, height, rotation, text, horizontal, vertical);
}

void CDxfWriter::WidePolyline(const CString& layer, const CDxfVertex* vertices, std::size_t count,
                              bool closed, double width)
{
    PolylineOfWidth(layer, vertices, count, closed, false, width);
}

void CDxfWriter::PolylineOfWidth(const CString& layer, const CDxfVertex* vertices, std::size_t count,
                                 bool closed, bool is3d, double width)
{
    // A flat polyline has one elevation, that of its first vertex; z of the others is ignored in
    // the output and the extents alike.
    const double elevation = count > 0 && !is3d ? vertices[0].z : 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const CDxfVertex& from = vertices[i];
        const double z = is3d ? from.z : elevation;
        Include(from.x, from.y, z);
        // The segment's far end: the next vertex, the first again after the last of a closed
        // polyline, or count when there is no segment.
        const std::size_t next = i + 1 < count ? i + 1 : closed ? 0 : count;
        if (next == count || from.bulge == 0.0 || is3d)
            continue;
        // The arc of a bulge: its centre lies off the chord's middle to the left for a positive one.
        const CDxfVertex& to = vertices[next];
        const double dx = to.x - from.x;
        const double dy = to.y - from.y;
        const double b = from.bulge;
        // A bulge is the tangent of a quarter of the arc's angle. From (0,0) to (2,0) with bulge
        // 0.5, offset is 0.75 / 2 = 0.375, the centre is (1, 0.75) and the radius 1.25. With bulge
        // 1 offset is 0, and the sweep is 4 * 45 = 180 degrees.
        const double offset = (1.0 - b * b) / (4.0 * b);
        const double cx = from.x + dx / 2.0 - dy * offset;
        const double cy = from.y + dy / 2.0 + dx * offset;
        const double start = std::atan2(from.y - cy, from.x - cx) * 180.0 / std::numbers::pi;
        IncludeArc(cx, cy, z, std::hypot(from.x - cx, from.y - cy), start,
                   4.0 * std::atan(b) * 180.0 / std::numbers::pi);
    }
    // With subclass markers a flat polyline fits in a single LWPOLYLINE. Drawings without them,
    // and 3D polylines, take the older form of a POLYLINE with separate VERTEX entities.
    if (m_subclassMarkers && !is3d) {
        BeginEntity("LWPOLYLINE", layer, "AcDbPolyline");
        Group(90, static_cast<int>(count));
        Group(70, closed ? 1 : 0);
        if (elevation != 0.0)
            Group(38, elevation);
        if (width > 0.0)
            Group(43, width);
        for (std::size_t i = 0; i < count; ++i) {
            Group(10, vertices[i].x);
            Group(20, vertices[i].y);
            if (vertices[i].bulge != 0.0)
                Group(42, vertices[i].bulge);
        }
        return;
    }
    // Must be read before BeginEntity, which gives this very handle to the polyline and moves on.
    // The vertices and SEQEND name it as their owner.
    const CString polyline = DxfHandleText(m_nextHandle);
    BeginEntity("POLYLINE", layer, is3d ? "AcDb3dPolyline" : "AcDb2dPolyline");
    Group(66, 1);
    Coordinates(10, 0.0, 0.0, elevation);
    // Flag bits: 1 for closed, 8 for 3D, so a closed 3D polyline has 9. Its vertices carry a flag
    // of their own, 32.
    Group(70, (closed ? 1 : 0) | (is3d ? 8 : 0));
    if (width > 0.0) {
        Group(40, width);
        Group(41, width);
    }
    for (std::size_t i = 0; i < count; ++i) {
        Group(0, "VERTEX");
        Handle(polyline);
        if (m_subclassMarkers) {
            Group(100, "AcDbEntity");
            TextGroup(8, layer.IsEmpty() ? CString("0") : layer);
            Group(100, "AcDbVertex");
            Group(100, is3d ? "AcDb3dPolylineVertex" : "AcDb2dVertex");
        } else {
            TextGroup(8, layer.IsEmpty() ? CString("0") : layer);
        }
        Coordinates(10, vertices[i].x, vertices[i].y, is3d ? vertices[i].z : elevation);
        if (vertices[i].bulge != 0.0)
            Group(42, vertices[i].bulge);
        if (is3d)
            Group(70, 32);
    }
    // Ends the list of vertices that group 66 announced. It takes a handle too, so n vertices in
    // this form use n + 2 handles.
    Group(0, "SEQEND");
    Handle(polyline);
    if (m_subclassMarkers)
        Group(100, "AcDbEntity");
    TextGroup(8, layer.IsEmpty() ? CString("0") : layer);
}

void CDxfWriter::Entity(const CDxfEntity& e)
{
    // A missing point reads as a default vertex, so an entity with too few points does not reach
    // past the end of the list.
    const auto at = [&e](std::size_t i) { return i < e.points.size() ? e.points[i] : CDxfVertex(); };
    switch (e.type) {
    case DxfEntityType::Line:
        Line(e.layer, at(0).x, at(0).y, at(0).z, at(1).x, at(1).y, at(1).z);
        break;
    case DxfEntityType::LwPolyline:
    case DxfEntityType::Polyline2d:
    case DxfEntityType::Polyline3d:
        Polyline(e.layer, e.points.data(), e.points.size(), e.closed,
                 e.type == DxfEntityType::Polyline3d);
        break;
    case DxfEntityType::Arc:
        Arc(e.layer, at(0).x, at(0).y, at(0).z, e.radius, e.startAngle, e.endAngle);
        break;
    case DxfEntityType::Circle:
        Circle(e.layer, at(0).x, at(0).y, at(0).z, e.radius);
        break;
    case DxfEntityType::Point:
        Point(e.layer, at(0).x, at(0).y, at(0).z);
        break;
    case DxfEntityType::Text:
        Text(e.layer, at(0).x, at(0).y, at(0).z, e.height, e.rotation, e.text);
        break;
    // These kinds write nothing and use no handle, so the output can hold fewer entities than were
    // passed in.
    case DxfEntityType::MText:
    case DxfEntityType::Spline:
    case DxfEntityType::Insert:
    case DxfEntityType::Other:
        break;
    }
}

CString SaveDxfBytes(const CString& path, std::string_view bytes)
{
    return SaveDxfPieces(path, {bytes});
}

// Writes the pieces one after another as one file, so the caller need not join them in memory. The
// views must stay valid until the return.
CString SaveDxfPieces(const CString& path, const std::vector<std::string_view>& pieces)
{
    CSafeFileSave save;
    CFile file;
    CFileException error;
    if (!save.Begin(path, file, CFile::typeBinary, &error))
        return error.GetErrorMessage();
    try {
        for (const std::string_view piece : pieces)
            file.Write(piece.data(), static_cast<UINT>(piece.size()));
    } catch (const CFileException& e) {
        // Given up before the message is made, so a save that failed halfway is not committed.
        save.Abandon(file);
        // Named after the drawing: the temporary file is no name the user knows.
        CFileException named(e);
        named.m_strFileName = path;
        return named.GetErrorMessage();
    }
    // The save counts only once Commit succeeds, so its failure is reported like one in writing.
    if (!save.Commit(file, &error))
        return error.GetErrorMessage();
    return CString();
}

// Saves what the buffer holds now. After DataTaken that is only the rest, and the parts taken have
// to be saved along with it through SaveDxfPieces.
CString CDxfWriter::SaveToFile(const CString& path) const
{
    return SaveDxfBytes(path, m_out);
}
