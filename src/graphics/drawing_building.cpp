// The building operations of a drawing: starting and clearing it, layers by name, the adders
// with their extents, slot reservation, and the line edits of terrain-model drawings.

#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "graphics/draw_view.h"
#include "model/model_host.h"
#include "platform/prefetch.h"

#include <QFontMetricsF>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numbers>
#include <string_view>
#include <type_traits>
#include <utility>

namespace {

// Written to both coordinates of m_ptMark when a drawing is started or cleared. It differs from
// kNoQueryPoint, so the two can't be exchanged.
constexpr double kNoMark = -1e20;
constexpr double kNoQueryPoint = -1e21;
// Tolerance for each axis on its own, in drawing coordinates, used to recognise a line by its end
// points.
constexpr double kLineMatch = 0.0001;
// The characters CAD refuses in layer names.
constexpr const char* kForbiddenInLayerNames = "<>\\/\"':;?*|,=`\n";

// An entity point: the coordinates alone, as a new point holds them.
void SetPoint(CPtEx& point, double x, double y)
{
    // Slots are reused, so what an earlier entity left in the name and code has to go.
    point.name.Empty();
    point.code.Empty();
    point.x = x;
    point.y = y;
    // NaN marks the height as unset. It is unequal even to itself, so test it with isnan, not with
    // ==.
    point.z = std::numeric_limits<double>::quiet_NaN();
}

// Compares within a square, not a circle: offsets of 0.00009 on both axes still match. The height
// is ignored.
bool SamePoint(const CPtEx& point, double x, double y)
{
    return std::fabs(point.x - x) < kLineMatch && std::fabs(point.y - y) < kLineMatch;
}

} // namespace

void CDrawView::NewDrawing(int nKind)
{
    // On a quiet load the entities, counters and extents stay, and later adders append to them.
    if (!model_host::IsQuietLoad())
        ClearDrawing();
    setToolTip(QString());
    m_ptMark.x = m_ptMark.y = kNoMark;
    ResetFind();
    // Has to follow ClearDrawing, which puts the kind back to 1. StationMarkDirection reads it, so
    // the kind must be set before station marks are added.
    m_nDrawingKind = nKind;

    const bool track = model_host::IsTrackLine();
    // Reset here as well because a quiet load skips ClearDrawing; only the default case sets it
    // again.
    m_bFixedTextHeight = 0;
    switch (nKind) {
    case 10:
    case 14:
    case 16:
    case 17:
        m_dTextHeight = m_dOtherTextHeight;
        m_dScale = m_dOtherScale;
        break;
    case 11:
        m_dTextHeight = m_dOtherTextHeight;
        m_dScale = m_dPlanMediumScale;
        break;
    case 12:
        m_dTextHeight = m_dOtherTextHeight;
        m_dScale = m_dPlanLargeScale;
        break;
    case 13:
        m_dTextHeight = m_dGridTextHeight;
        m_dScale = m_dGridScale;
        break;
    case 18:
        m_dTextHeight = m_dSectionTextHeight;
        m_dScale = track ? m_dTrackSectionScale : m_dSectionScale;
        break;
    case 19:
        m_dTextHeight = m_dSectionTextHeight;
        m_dScale = track ? m_dTrackSectionScale : m_dTemplateScale;
        break;
    case 20:
        m_dTextHeight = m_dTunnelTextHeight;
        m_dScale = m_dTunnelScale;
        break;
    // Kinds without a case, such as 15, share the height and scale of kind 10 but get a fixed text
    // height.
    default:
        m_dTextHeight = m_dOtherTextHeight;
        m_dScale = m_dOtherScale;
        m_bFixedTextHeight = 1;
        break;
    }
    Redraw();
    m_nNewDrawingOriginX = m_nOriginX;
    m_nNewDrawingOriginY = m_nOriginY;
    m_dNewDrawingViewScale = m_dViewScale;
    // The zero timer fires once control is back in the event loop, after the caller has added its
    // entities in the same turn. The flag keeps several NewDrawing calls from queuing several
    // fits, and passing this as context drops the call if the view is destroyed first.
    if (!m_bFitQueued) {
        m_bFitQueued = true;
        QTimer::singleShot(0, this, [this] { FitNewDrawing(); });
    }
}

// Empties the vertices for reuse as a spare. The layer index is left alone, since AddPolyLine sets
// it on each polyline it hands out.
void CDrawView::CPolyLine::Clear()
{
    m_arrX.RemoveAll();
    m_arrY.RemoveAll();
    m_arrBulge.RemoveAll();
    m_reach = CReach();
}

void CDrawView::ClearDrawing()
{
    m_strNoDrawingText.Empty();
    Redraw();
    m_ptMark.x = m_ptMark.y = kNoMark;
    // These counters say how many slots of their lists are live. They have to fall to zero
    // together with the lists emptied below, or NextSlot would continue at the old position.
    m_nTextCount = m_nLineCount = m_nStationMarkCount = 0;
    m_strNoticeText.Empty();
    m_nSheetCount = 1;
    m_dSheetWidth = m_dSheetHeight = 0.0;
    m_ptDown = m_ptLast = CPoint(0, 0);
    m_rcQueryMark.SetRectEmpty();
    m_ptQueryFirst.x = m_ptQueryFirst.y = kNoQueryPoint;
    m_nDrawingKind = 1;
    m_bFixedTextHeight = 0;
    m_nTool = -1;
    m_nFindPos = -1;
    m_dMinX = m_dMaxX = m_dMinY = m_dMaxY = 0.0;
    // With the flag at 0 the zero limits mean nothing; the first point added replaces them.
    m_bHasExtents = 0;
    m_arrLines.RemoveAll();
    m_arrTexts.RemoveAll();
    // In reverse, so that the next drawing takes them back in their order.
    for (int i = m_arrPolyLines.GetSize() - 1; i >= 0; --i) {
        CPolyLine& polyLine = m_arrPolyLines[i];
        polyLine.Clear();
        // Polylines 0, 1, 2 are pushed as 2, 1, 0. AddPolyLine takes from the back, so it gets 0
        // first, along with the vertex room that polyline had.
        m_sparePolyLines.push_back(std::move(polyLine));
    }
    m_arrPolyLines.RemoveAll();
    m_arrControlPoints.RemoveAll();
    m_arrArcs.RemoveAll();
    m_arrStationMarks.RemoveAll();
    m_arrDetailPoints.RemoveAll();
    m_arrEllipses.RemoveAll();
    m_arrCircles.RemoveAll();
    m_arrDimensions.RemoveAll();
    // Layers stay in the table with their colour, style and on state, and their indexes remain
    // valid. Only the mark of being used by the current drawing is taken off.
    for (CLayer& layer : m_arrLayers)
        layer.m_bUsed = 0;
    m_arrModifyCommands.RemoveAll();
    UpdateModifyButton();
    ResetFind();
}

// Returns the index of the layer, adding it when the name is new. Cleaning can bring different
// names together: "A/B" and "A:B" both end as layer "AB".
int CDrawView::FindOrAddLayer(CString strName, int nMarkUsed)
{
    // Names enter the table cleaned, so a name found as given needs no cleaning.
    int index = LayerIndexOf(strName);
    if (index < 0) {
        // Single-byte characters only: the trail byte of a double-byte character may equal one.
        if (strName.FindOneOf(kForbiddenInLayerNames) >= 0)
            for (const char* c = kForbiddenInLayerNames; *c; ++c)
                strName.Remove(*c);
        // A name that is empty, or made of refused characters alone such as "?*", falls to layer
        // "0".
        if (strName.IsEmpty())
            strName += '0';
        // The cleaned name may already be in the table, so it is looked up again before a layer is
        // added.
        index = LayerIndexOf(strName);
    }
    if (index < 0) {
        CLayer layer;
        layer.m_strName = strName;
        index = m_arrLayers.Add(layer);
        // Array and map must grow together: LayerIndexOf compares their sizes and rebuilds the map
        // when they differ.
        m_layerIndex[strName.str()] = index;
    }
    // SetLayer passes 0, so giving a layer its properties does not count as drawing on it.
    if (nMarkUsed == 1)
        m_arrLayers[index].m_bUsed = 1;
    return index;
}

namespace {

// The slot of a layer name among 64: its length and its first and last eight bytes mixed, which
// tells apart the names a drawing uses together; the top six bits of the mix.
int RecentLayerSlot(std::string_view name)
{
    // Zeroed so that names shorter than eight bytes leave the remaining bytes defined.
    std::uint64_t head = 0, tail = 0;
    // A 12-byte name gives bytes 0 to 7 here and bytes 4 to 11 as the tail; the overlap does no
    // harm. Names sharing a slot are told apart by the caller, which compares the full name.
    std::memcpy(&head, name.data(), std::min<size_t>(name.size(), 8));
    if (name.size() > 8)
        std::memcpy(&tail, name.data() + name.size() - 8, 8);
    const std::uint64_t mixed = (head ^ (tail * 0x9e3779b97f4a7c15u) ^ name.size()) * 0xff51afd7ed558ccdu;
    return static_cast<int>(mixed >> 58);
}

} // namespace

// Looks in the small table of recent names first, then in the map, and rebuilds the map from the
// array if the two disagree. Returns -1 for an unknown name.
int CDrawView::LayerIndexOf(const CString& name)
{
    const int layers = m_arrLayers.GetSize();
    const bool mapInStep = static_cast<int>(m_layerIndex.size()) == layers;
    static_assert(std::extent_v<decltype(m_recentLayers)> == 64);
    int& recent = m_recentLayers[RecentLayerSlot(name.view())];
    // Entries hold the index plus one, so zero means none. An entry left from an earlier state of
    // the table fails the range check or the name comparison and is passed over.
    if (mapInStep && recent > 0 && recent <= layers && m_arrLayers[recent - 1].m_strName == name)
        return recent - 1;
    auto at = m_layerIndex.find(name.view());
    // A miss counts only while the sizes agree, and a hit only if the array still has that name at
    // that index.
    const bool inStep = mapInStep && (at == m_layerIndex.end() ||
                                      (at->second < layers && m_arrLayers[at->second].m_strName == name));
    if (!inStep) {
        // The table was changed directly: the first layer of a name counts, as a search would.
        m_layerIndex.clear();
        for (int i = 0; i < layers; ++i)
            m_layerIndex.emplace(m_arrLayers[i].m_strName.str(), i);
        at = m_layerIndex.find(name.view());
    }
    const int index = at == m_layerIndex.end() ? -1 : at->second;
    // Unknown names are not remembered, as they may be added right after this call.
    if (index >= 0)
        recent = index + 1;
    return index;
}

// Sets the properties of a layer, adding it if needed. A negative nOn or nLineStyle, or an nColor
// of zero or less, leaves that property as it is.
void CDrawView::SetLayer(CString strName, int nOn, int nColor, int nLineStyle, int bKeepExisting)
{
    if (strName.IsEmpty())
        return;
    // Taken before the lookup to tell old from new: with 5 layers an existing one has an index of
    // 0 to 4, a new one gets 5. With bKeepExisting only the new one is set up.
    const int count = m_arrLayers.GetSize();
    const int index = FindOrAddLayer(strName, 0);
    if (bKeepExisting && index < count)
        return;
    CLayer& layer = m_arrLayers[index];
    if (nOn >= 0)
        layer.m_bOn = nOn;
    if (nColor > 0)
        layer.m_nColor = nColor;
    if (nLineStyle >= 0)
        layer.m_nLineStyle = nLineStyle;
}

template <class T>
T& CDrawView::NextSlot(CArray<T>& list, int& count)
{
    // The list may be longer than the counter, and then an existing slot is handed out with its
    // old content, so the caller fills in the fields. The reference holds only until the list
    // grows again.
    if (count >= list.GetSize())
        list.SetSize(count + 1);
    return list[count++];
}

// Room, not slots: blank slots made ahead would each be written twice, which a drawing larger
// than the cache pays for in memory traffic. The room still grows by half at least, so that many
// small reservations do not move every entity each time.
template <class T>
int CDrawView::Reserve(CArray<T>& list, int count, int n)
{
    // Drops slots past the live count, so that NextSlot makes each one anew within the room.
    list.SetSize(count);
    const int room = list.GetRoom();
    // With room for 100, 90 live and 20 wanted, 110 exceeds 100 and the room becomes max(110, 150)
    // = 150. With 10 wanted nothing is moved.
    if (count + n > room)
        list.Reserve(std::max(count + n, room + room / 2));
    // The index the next added entity will get.
    return count;
}

void CDrawView::AddLine(CString strLayer, double x1, double y1, double x2, double y2)
{
    AddLineOn(FindOrAddLayer(std::move(strLayer), 1), x1, y1, x2, y2);
}

// Takes a layer index instead of a name, which spares the lookup for each line. The index has to
// come from FindOrAddLayer, and marking the layer as used is left to that call.
void CDrawView::AddLineOn(int layer, double x1, double y1, double x2, double y2)
{
    CLine& line = NextSlot(m_arrLines, m_nLineCount);
    line.m_nLayer = layer;
    SetPoint(line.m_ptStart, x1, y1);
    SetPoint(line.m_ptEnd, x2, y2);
    ExtendExtents(x1, y1);
    ExtendExtents(x2, y2);
}

int CDrawView::AddPolyLine(CString strLayer)
{
    // A large drawing's polylines and their spares' vertex rooms have left the cache since it was
    // drawn last. While this polyline takes its vertices, memory is asked for the slot and the
    // spare two polylines ahead, and for the next spare's vertex rooms, which that spare's record,
    // asked for two polylines ago, tells where to find.
    constexpr int kSlotsAhead = 2;
    const int index = m_arrPolyLines.GetSize();
    // Room beyond the list's size is allocated, so its address may be formed; past the room there
    // is nothing to ask for.
    if (index + kSlotsAhead < m_arrPolyLines.GetRoom())
        PrefetchBytes(m_arrPolyLines.GetData() + index + kSlotsAhead, sizeof(CPolyLine));
    m_arrPolyLines.SetSize(index + 1);
    CPolyLine& polyLine = m_arrPolyLines[index];
    if (!m_sparePolyLines.empty()) {
        // The spare was emptied by ClearDrawing but brings its vertex room, so adding vertices
        // need not allocate until that room is full.
        polyLine = std::move(m_sparePolyLines.back());
        m_sparePolyLines.pop_back();
        const size_t spares = m_sparePolyLines.size();
        // Keeps the index from going below zero: with 3 spares left it is 0, with 2 nothing is
        // asked for.
        if (spares > kSlotsAhead)
            PrefetchBytes(&m_sparePolyLines[spares - 1 - kSlotsAhead], sizeof(CPolyLine));
        if (spares > 0) {
            const CPolyLine& next = m_sparePolyLines.back();
            // At most the first 32 values of each array, 256 bytes, are asked for, however long
            // the polyline was.
            for (const CArray<double>* vertices : {&next.m_arrX, &next.m_arrY, &next.m_arrBulge})
                PrefetchBytes(vertices->GetData(), std::min<size_t>(vertices->GetRoom(), 32) * sizeof(double));
        }
    }
    polyLine.m_nLayer = FindOrAddLayer(strLayer, 1);
    return index;
}

// A negative n means the polyline added last, so one must exist. The three arrays grow together,
// and one index serves all of them for a vertex.
void CDrawView::AddPolyLineVertex(double x, double y, double dBulge, int n)
{
    CPolyLine& polyLine = m_arrPolyLines[n < 0 ? m_arrPolyLines.GetSize() - 1 : n];
    polyLine.m_arrX.Add(x);
    polyLine.m_arrY.Add(y);
    polyLine.m_arrBulge.Add(dBulge);
    ExtendExtents(x, y);
}

void CDrawView::AddText(CString strLayer, CString strText, double x, double y, int nAlign,
                        double dAngle, int nSize)
{
    // Tested before the lookup, so that an empty text neither creates a layer nor marks one as
    // used. AddTextOn tests again for callers that come with a layer index.
    if (strText.IsEmpty())
        return;
    AddTextOn(FindOrAddLayer(std::move(strLayer), 1), std::move(strText), x, y, nAlign, dAngle, nSize);
}

void CDrawView::AddTextOn(int layer, CString strText, double x, double y, int nAlign, double dAngle, int nSize)
{
    if (strText.IsEmpty())
        return;
    CText& text = NextSlot(m_arrTexts, m_nTextCount);
    text.m_nLayer = layer;
    text.m_strText = std::move(strText);
    SetPoint(text.m_pt, x, y);
    text.m_nAlign = nAlign;
    text.m_dAngle = dAngle;
    text.m_nSize = nSize;
    ExtendExtents(x, y);
}

// Adds half a turn in radians without bringing the result back into a range. AddStationMark stores
// the turned angle, so one read with GetStationMark and added again would be turned twice.
double CDrawView::StationMarkDirection(double dAngle) const
{
    // Station labels of plan drawings may face the other way.
    if (model_host::TurnsPlanStationLabels() && m_nDrawingKind >= 10 && m_nDrawingKind <= 14)
        return dAngle + std::numbers::pi;
    return dAngle;
}

void CDrawView::GetStationMark(int i, double* x, double* y, CString* text1, CString* text2, int* style,
                               double* direction, double* leader) const
{
    // The index is not checked here; it has to lie within the list.
    const CDlZh& mark = m_arrStationMarks[i];
    *x = mark.m_pt.x;
    *y = mark.m_pt.y;
    *text1 = mark.m_strText1;
    *text2 = mark.m_strText2;
    *style = mark.m_nStyle;
    *direction = mark.m_dAngle;
    *leader = mark.m_dLeader;
}

double CDrawView::GetTextLineHeight() const
{
    // As the painter measures a line: by the font's height, never less than the text height.
    CFont font;
    // A height of 1000 lets the division below turn the measured height into a ratio with fine
    // steps.
    font.CreateFont(1000, 500, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, "宋体");
    const double lines = std::max(1.0, QFontMetricsF(font.ToQFont()).height() / 1000.0);
    // A ratio of 1.2, a text height of 25 and a scale of 1000 give 1.2 * 25 * 1000 / 10000 = 3.0
    // in drawing coordinates.
    return lines * m_dTextHeight * m_dScale / 10000.0;
}

void CDrawView::AddStationMark(CString strLayer, double x, double y, CString strText1,
                               CString strText2, int nStyle, double dAngle, int bSymbol,
                               double dLeader)
{
    dAngle = StationMarkDirection(dAngle);
    const int layer = FindOrAddLayer(std::move(strLayer), 1);
    CDlZh& mark = NextSlot(m_arrStationMarks, m_nStationMarkCount);
    mark.m_nLayer = layer;
    SetPoint(mark.m_pt, x, y);
    mark.m_strText1 = std::move(strText1);
    mark.m_strText2 = std::move(strText2);
    mark.m_nStyle = nStyle;
    mark.m_dAngle = dAngle;
    mark.m_bSymbol = bSymbol;
    mark.m_dLeader = dLeader;
    ExtendExtents(x, y);
}

// Control points carry no layer, so adding one leaves the layer table untouched.
void CDrawView::AddControlPoint(CString strName, int nKind, double x, double y, CString strLabel,
                                double dEllipseA, double dEllipseB, double dEllipseAngle)
{
    CKzd point;
    SetPoint(point.m_pt, x, y);
    point.m_nKind = nKind;
    point.m_strName = strName;
    point.m_strLabel = strLabel;
    point.m_dEllipseA = dEllipseA;
    point.m_dEllipseB = dEllipseB;
    point.m_dEllipseAngle = dEllipseAngle;
    m_arrControlPoints.Add(point);
    ExtendExtents(x, y);
}

void CDrawView::AddDetailPoint(CString strLayer, CString strText1, CString strText2, double x,
                               double y, int nFlag)
{
    CSbd point;
    point.m_nLayer = FindOrAddLayer(strLayer, 1);
    SetPoint(point.m_pt, x, y);
    point.m_strText1 = strText1;
    point.m_strText2 = strText2;
    point.m_nFlag = nFlag;
    m_arrDetailPoints.Add(point);
    ExtendExtents(x, y);
}

void CDrawView::AddCircle(CString strLayer, double x, double y, double dRadius)
{
    // Leaves before the layer lookup, so a circle without a radius doesn't mark its layer as used.
    if (dRadius == 0.0)
        return;
    CCircle circle;
    circle.m_nLayer = FindOrAddLayer(strLayer, 1);
    SetPoint(circle.m_ptCenter, x, y);
    circle.m_dRadius = dRadius;
    m_arrCircles.Add(circle);
    ExtendExtents(x, y);
}

void CDrawView::AddArc(CString strLayer, double xc, double yc, double x1, double y1, double x2,
                       double y2, double dRadius, int nTurn)
{
    CArc arc;
    arc.m_nLayer = FindOrAddLayer(strLayer, 1);
    SetPoint(arc.m_ptCenter, xc, yc);
    arc.m_dRadius = dRadius;
    // Stored counter-clockwise on the map: a right-hand arc runs from its second point.
    if (nTurn < 0) {
        SetPoint(arc.m_ptStart, x1, y1);
        SetPoint(arc.m_ptEnd, x2, y2);
    } else {
        // An arc turning right from A to B is stored with start B and end A. A zero nTurn counts
        // as right, as it does in AddArcFromTangent.
        SetPoint(arc.m_ptStart, x2, y2);
        SetPoint(arc.m_ptEnd, x1, y1);
    }
    m_arrArcs.Add(arc);
    // Only the end points count. The centre of a flat arc can lie far from the drawing and would
    // swell the extents.
    ExtendExtents(x1, y1);
    ExtendExtents(x2, y2);
}

void CDrawView::AddArcFromTangent(CString strLayer, double x1, double y1, double x2, double y2,
                                  double dRadius, double dStartAzimuth, int nTurn)
{
    // The centre lies square to the tangent, to the right for nTurn >= 0. A start azimuth of 0
    // gives pi/2 for a right turn and -pi/2, before normalising, for a left one.
    double toCentre = dStartAzimuth + (nTurn >= 0 ? 1.0 : -1.0) * std::numbers::pi / 2.0;
    NormalizeAngle(&toCentre);
    double xc = 0.0;
    double yc = 0.0;
    PolarPoint(x1, y1, toCentre, dRadius, &xc, &yc);
    AddArc(strLayer, xc, yc, x1, y1, x2, y2, dRadius, nTurn);
}

void CDrawView::AddDimension(CString strLayer, double x1, double y1, double x2, double y2,
                             CString strText, int nStyle, int nFlag, double dOffset)
{
    double azimuth = 0.0;
    double distance = 0.0;
    InverseAzimuth(x1, y1, x2, y2, &azimuth, &distance);
    CDim dimension;
    // Without a text of its own the dimension shows the distance measured between its two points.
    dimension.m_strText = strText.IsEmpty() ? FormatDouble(distance, -3) : strText;
    dimension.m_nLayer = FindOrAddLayer(strLayer, 1);
    SetPoint(dimension.m_pt1, x1, y1);
    SetPoint(dimension.m_pt2, x2, y2);
    // Styles start at 1; zero and negative values become 1.
    dimension.m_nStyle = nStyle < 1 ? 1 : nStyle;
    dimension.m_dOffset = dOffset;
    dimension.m_nFlag = nFlag;
    dimension.m_dAzimuth = azimuth;
    m_arrDimensions.Add(dimension);
}

// Callers must look at the result: before the first point is added, all four values are -1e20 and
// FALSE is returned.
int CDrawView::GetExtents(double* minX, double* minY, double* maxX, double* maxY) const
{
    if (!m_bHasExtents) {
        *minX = *minY = *maxX = *maxY = -1e20;
        return FALSE;
    }
    *minX = m_dMinX;
    *minY = m_dMinY;
    *maxX = m_dMaxX;
    *maxY = m_dMaxY;
    return TRUE;
}

void CDrawView::ExtendExtents(double x, double y)
{
    // The first point sets all four limits. Comparing it with the zeros left by ClearDrawing would
    // pull the origin into the extents.
    if (!m_bHasExtents) {
        m_dMinX = m_dMaxX = x;
        m_dMinY = m_dMaxY = y;
        m_bHasExtents = 1;
    } else {
        if (x < m_dMinX)
            m_dMinX = x;
        if (x > m_dMaxX)
            m_dMaxX = x;
        if (y < m_dMinY)
            m_dMinY = y;
        if (y > m_dMaxY)
            m_dMaxY = y;
    }
    // Adders that extend the extents rely on this for their redraw request, so it is made even
    // when no limit moved.
    Redraw();
}

int CDrawView::ReserveLines(int n)
{
    return Reserve(m_arrLines, m_nLineCount, n);
}

// Brings the list back to the live lines. FindLine goes by the list's length, not the counter, and
// would also search slots left past it.
void CDrawView::TrimLines()
{
    m_arrLines.SetSize(m_nLineCount);
}

int CDrawView::ReserveTexts(int n)
{
    return Reserve(m_arrTexts, m_nTextCount, n);
}

void CDrawView::TrimTexts()
{
    m_arrTexts.SetSize(m_nTextCount);
}

int CDrawView::ReserveStationMarks(int n)
{
    return Reserve(m_arrStationMarks, m_nStationMarkCount, n);
}

void CDrawView::TrimStationMarks()
{
    m_arrStationMarks.SetSize(m_nStationMarkCount);
}

// Matches a line in either direction and returns the first in list order, so of two equal lines
// the later one is not reached.
int CDrawView::FindLine(double x1, double y1, double x2, double y2) const
{
    for (int i = 0; i < m_arrLines.GetSize(); ++i) {
        const CLine& line = m_arrLines[i];
        if ((SamePoint(line.m_ptStart, x1, y1) && SamePoint(line.m_ptEnd, x2, y2)) ||
            (SamePoint(line.m_ptStart, x2, y2) && SamePoint(line.m_ptEnd, x1, y1)))
            return i;
    }
    return -1;
}

void CDrawView::MoveLine(double x1, double y1, double x2, double y2, double xn1, double yn1,
                         double xn2, double yn2)
{
    const int index = FindLine(x1, y1, x2, y2);
    if (index >= 0) {
        // The new ends are stored in the order given, even if the line was found reversed. Its
        // layer is kept.
        SetPoint(m_arrLines[index].m_ptStart, xn1, yn1);
        SetPoint(m_arrLines[index].m_ptEnd, xn2, yn2);
    }
    RedrawAll();
}

void CDrawView::DeleteLine(double x1, double y1, double x2, double y2)
{
    const int index = FindLine(x1, y1, x2, y2);
    if (index >= 0) {
        // Later lines move down by one, so line indexes taken before this call no longer fit.
        m_arrLines.RemoveAt(index);
        // Outside a reservation the counter stays the list's length: a counter past the end
        // would turn the next reservation's unset slots into live lines.
        if (index < m_nLineCount)
            --m_nLineCount;
    }
    RedrawAll();
}
