/*
 * Gives the CAD dialogs one interface for writing entities to a drawing, picking from it and
 * reading entities back as plain points and values. Connect or ConnectForOutput sets m_document,
 * which the other calls work on, and Disconnect saves and releases it. The Add methods each build
 * a CDxfEntity and pass it through Add; the picking methods go through the CAD program and hand
 * out pointers to entities, which the Read methods then unpack. The derived classes at the end
 * supply their own message texts.
 */
#include "graphics/cad_connection.h"

#include "graphics/cad_text.h"
#include "platform/user_interaction.h"

#include <cmath>

namespace {

// Entities keep their angles in degrees while callers of this class use radians, so AddText
// divides by this factor and ReadArc multiplies by it.
constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

CCadPt CadPointOf(const CDxfVertex& v)
{
    CCadPt pt;
    pt.x = v.x;
    pt.y = v.y;
    pt.z = v.z;
    pt.bulge = v.bulge;
    return pt;
}

// The vertices as points, the first repeated at the end of a closed polyline.
void PolylinePoints(const CDxfEntity& entity, bool withBulges, CArray<CCadPt>& points)
{
    points.RemoveAll();
    points.Reserve(static_cast<int>(entity.points.size()) + 1);
    for (const CDxfVertex& v : entity.points) {
        CCadPt pt = CadPointOf(v);
        if (!withBulges)
            pt.bulge = 0.0;
        points.Add(pt);
    }
    // A closed triangle thus yields four points, and code walking from point to point gets the
    // closing side without a special case. The explicit copy keeps Add from being handed a
    // reference into the array it is growing.
    if (entity.closed && points.GetSize() > 0)
        points.Add(CCadPt(points[0]));
}

// An entity without points gives a default vertex instead of an access past the end of an empty
// vector.
CDxfVertex Position(const CDxfEntity& entity)
{
    return entity.points.empty() ? CDxfVertex() : entity.points[0];
}

} // namespace

// Success is the empty string; any other result is the message to show. This is the reverse of the
// int methods here, where nonzero means success.
CString CCadConnection::Connect()
{
    m_document = GetCadProgram().RequireDrawing();
    m_bMadeDrawing = FALSE;
    if (!m_document)
        return "CAD中没有打开的图形，请先打开要使用的DXF图形文件。";
    return CString();
}

// With a nonzero newDrawing a fresh drawing is made, otherwise the open one is used. The choice is
// remembered in m_bMadeDrawing, since Disconnect brings the CAD program forward only for a drawing
// made here.
int CCadConnection::ConnectForOutput(int newDrawing)
{
    CCadProgram& program = GetCadProgram();
    m_bMadeDrawing = newDrawing != 0;
    m_document = m_bMadeDrawing ? program.NewDrawing() : program.RequireDrawing();
    return m_document != nullptr;
}

// Saves on every disconnect, also when the drawing was only read. The save and the test of
// m_bMadeDrawing must come before the reset, which clears what both depend on. A second call finds
// no document and does nothing.
void CCadConnection::Disconnect()
{
    if (!m_document)
        return;
    const CString error = m_document->Save();
    if (!error.IsEmpty())
        AfxMessageBox(error);
    if (m_bMadeDrawing)
        GetCadProgram().Activate();
    m_document.reset();
    m_bMadeDrawing = FALSE;
}

void CCadConnection::ActivateApp()
{
    if (m_document)
        GetCadProgram().Activate();
}

void CCadConnection::MinimizeApp()
{
    if (m_document)
        GetCadProgram().Minimize();
}

// Every Add method ends here, so the check for a missing document and the change notice to the CAD
// program are kept in one place. The entity is taken by value and moved into the document; callers
// must not use theirs afterwards.
void CCadConnection::Add(CDxfEntity entity)
{
    if (!m_document) {
        AfxMessageBox(m_wordings.writeFailed, MB_OK);
        return;
    }
    m_document->Add(std::move(entity));
    GetCadProgram().DrawingChanged();
}

void CCadConnection::AddLine(const CString& layer, double x1, double y1, double x2, double y2)
{
    CDxfEntity e;
    e.type = DxfEntityType::Line;
    e.layer = layer;
    e.points = {{x1, y1, 0.0, 0.0}, {x2, y2, 0.0, 0.0}};
    Add(std::move(e));
}

void CCadConnection::AddCircle(const CString& layer, double x, double y, double radius)
{
    CDxfEntity e;
    e.type = DxfEntityType::Circle;
    e.layer = layer;
    e.points = {{x, y, 0.0, 0.0}};
    e.radius = radius;
    Add(std::move(e));
}

void CCadConnection::AddPoint(const CString& layer, double x, double y, double z)
{
    CDxfEntity e;
    e.type = DxfEntityType::Point;
    e.layer = layer;
    e.points = {{x, y, z, 0.0}};
    Add(std::move(e));
}

// The rotation comes in radians and is stored in degrees: pi/2 becomes 90. Empty text adds no
// entity and raises no message.
void CCadConnection::AddText(const CString& layer, double x, double y, const CString& text,
                             double height, double rotation)
{
    if (text.IsEmpty())
        return;
    CDxfEntity e;
    e.type = DxfEntityType::Text;
    e.layer = layer;
    e.points = {{x, y, 0.0, 0.0}};
    e.text = text;
    e.height = height;
    e.rotation = rotation / kRadiansPerDegree;
    Add(std::move(e));
}

// Names are appended to the caller's array, which is not cleared first.
int CCadConnection::GetLayerNames(CStringArray& names) const
{
    if (!IsDrawingOpen())
        return 0;
    for (const CDxfLayer& layer : m_document->m_drawing.Layers())
        names.Add(layer.name);
    return names.GetSize() > 0;
}

// Unlike the picking methods, this one tells the user itself why it returns 0, with separate
// messages for no connection and for a drawing without entities.
int CCadConnection::GetModelSpaceEntities(CArray<CCadEntity>& entities) const
{
    entities.RemoveAll();
    if (!m_document) {
        AfxMessageBox(m_wordings.notConnected, MB_OK);
        return 0;
    }
    const auto& all = m_document->m_drawing.m_entities;
    if (all.empty()) {
        AfxMessageBox(m_wordings.noDrawing, MB_OK);
        return 0;
    }
    // The array receives addresses of the document's own entities, not copies. They are good only
    // while the document lives and its entity list is not changed.
    entities.Reserve(static_cast<int>(all.size()));
    for (const CDxfEntity& entity : all)
        entities.Add(&entity);
    return 1;
}

// Returns 0 and leaves x, y and z untouched when no drawing is open or the pick is cancelled.
int CCadConnection::GetPoint(double& x, double& y, double& z, const CString& prompt,
                             const CCadPt* basePoint)
{
    if (!IsDrawingOpen())
        return 0;
    ActivateApp();
    CDxfVertex point;
    // The base point goes in through the same variable that brings the picked point back. A base z
    // of -1e9 or below means no height and is replaced by 0, so the marker never enters the pick
    // as a coordinate.
    if (basePoint)
        point = {basePoint->x, basePoint->y, basePoint->z > -1e9 ? basePoint->z : 0.0, 0.0};
    if (!GetCadProgram().PickPoint(prompt, point))
        return 0;
    x = point.x;
    y = point.y;
    z = point.z;
    return 1;
}

// The program asks with its own prompt whatever the caller passed.
CString CCadConnection::GetString(const CString& /*prompt*/)
{
    // An empty result therefore stands for no open drawing as well as for no text entered.
    if (!IsDrawingOpen())
        return CString();
    CString text;
    GetCadProgram().GetText("请输入该点名称: ", text);
    return text;
}

// The result array is emptied first, so on 0 the caller holds no entities from an earlier
// selection. The pointers refer to entities of the open document and must not be kept beyond it.
int CCadConnection::SelectEntities(CArray<CCadEntity>& entities, const CString& prompt,
                                   int minimize)
{
    entities.RemoveAll();
    if (!m_document)
        return 0;
    CCadProgram& program = GetCadProgram();
    ActivateApp();
    std::vector<CCadEntity> chosen;
    program.Select(prompt, chosen);
    // Only visible entities pass the selection's filter.
    for (const CCadEntity entity : chosen)
        if (entity && entity->visible)
            entities.Add(entity);
    // An empty selection minimizes CAD even when the caller did not ask for it, which clears the
    // view for the caller's own window.
    if (minimize || entities.GetSize() == 0)
        MinimizeApp();
    return entities.GetSize() > 0;
}

// The first selected entity that yields at least two points wins; the rest are ignored. If none
// does, points comes back empty, but className and layer may still hold values from an entity that
// was tried and rejected.
int CCadConnection::PickPolyline(CString& layer, CString& className, CArray<CCadPt>& points,
                                 const CString& prompt, int minimize)
{
    if (!m_document)
        return 0;
    points.RemoveAll();
    CArray<CCadEntity> selected;
    // The result needs no check: an empty selection skips the loop and ends in the failure return
    // below.
    SelectEntities(selected, prompt, minimize);
    for (int i = 0; i < selected.GetSize(); ++i)
        if (ReadEntityPoints(selected[i], points, layer, className))
            return 1;
    points.RemoveAll();
    return 0;
}

// Only lines and the three polyline kinds yield points. For another type className is still set,
// layer stays as it was, and the result is 0.
int CCadConnection::ReadEntityPoints(CCadEntity entity, CArray<CCadPt>& points, CString& layer,
                                     CString& className) const
{
    points.RemoveAll();
    if (!entity)
        return 0;
    className = ClassNameOf(entity);
    switch (entity->type) {
    case DxfEntityType::LwPolyline: ReadLwPolyline(entity, layer, points); break;
    case DxfEntityType::Polyline2d: Read2dPolyline(entity, layer, points); break;
    case DxfEntityType::Polyline3d: Read3dPolyline(entity, layer, points); break;
    case DxfEntityType::Line: ReadLine(entity, layer, points); break;
    default: break;
    }
    // A single vertex has no side, so fewer than two points count as unreadable. A plain line with
    // its two ends passes.
    return points.GetSize() >= 2;
}

// These are the class names AutoCAD uses for its entities. AcDbPolyline is the lightweight
// polyline; the older vertex-list form is AcDb2dPolyline. Callers may compare these strings, so
// the spelling matters. A null entity or an unlisted type gives an empty string.
CString CCadConnection::ClassNameOf(CCadEntity entity)
{
    if (!entity)
        return CString();
    switch (entity->type) {
    case DxfEntityType::Line: return "AcDbLine";
    case DxfEntityType::LwPolyline: return "AcDbPolyline";
    case DxfEntityType::Polyline2d: return "AcDb2dPolyline";
    case DxfEntityType::Polyline3d: return "AcDb3dPolyline";
    case DxfEntityType::Arc: return "AcDbArc";
    case DxfEntityType::Circle: return "AcDbCircle";
    case DxfEntityType::Point: return "AcDbPoint";
    case DxfEntityType::Text: return "AcDbText";
    case DxfEntityType::MText: return "AcDbMText";
    case DxfEntityType::Spline: return "AcDbSpline";
    case DxfEntityType::Insert: return "AcDbBlockReference";
    }
    return CString();
}

int CCadConnection::GetEntityInfo(CCadEntity entity, CString& layer, CString& className,
                                  BOOL& visible)
{
    if (!entity)
        return 0;
    layer = entity->layer;
    className = ClassNameOf(entity);
    visible = entity->visible ? TRUE : FALSE;
    return 1;
}

// The one polyline reader that keeps bulges, so only here can a caller tell an arc segment from a
// straight one.
void CCadConnection::ReadLwPolyline(CCadEntity entity, CString& layer, CArray<CCadPt>& points)
{
    if (!entity)
        return;
    layer = entity->layer;
    PolylinePoints(*entity, true, points);
}

// The vertices of a 2-D polyline come without their bulges, as CAD's coordinate list gives them.
void CCadConnection::Read2dPolyline(CCadEntity entity, CString& layer, CArray<CCadPt>& points)
{
    if (!entity)
        return;
    layer = entity->layer;
    PolylinePoints(*entity, false, points);
}

// The segments of a 3-D polyline are straight, so the bulges are zeroed; the z of each vertex is
// kept.
void CCadConnection::Read3dPolyline(CCadEntity entity, CString& layer, CArray<CCadPt>& points)
{
    if (!entity)
        return;
    layer = entity->layer;
    PolylinePoints(*entity, false, points);
}

void CCadConnection::ReadLine(CCadEntity entity, CString& layer, CArray<CCadPt>& points)
{
    if (!entity)
        return;
    layer = entity->layer;
    points.RemoveAll();
    for (const CDxfVertex& v : entity->points)
        points.Add(CadPointOf(v));
}

// Gives three points in fixed order: start, end, centre. first receives the radius and second the
// sweep in radians. A null entity leaves all outputs unchanged.
void CCadConnection::ReadArc(CCadEntity entity, CString& layer, CArray<CCadPt>& points,
                             double& first, double& second)
{
    if (!entity)
        return;
    layer = entity->layer;
    const CDxfVertex centre = Position(*entity);
    const double start = entity->startAngle * kRadiansPerDegree;
    const double end = entity->endAngle * kRadiansPerDegree;
    // The point on the circle at an angle counted counterclockwise from the x axis, at the height
    // of the centre. With centre (10, 20), radius 5 and angle 0 it is (15, 20).
    const auto on = [&](double angle) {
        return CadPointOf({centre.x + entity->radius * std::cos(angle),
                           centre.y + entity->radius * std::sin(angle), centre.z, 0.0});
    };
    points.RemoveAll();
    points.Add(on(start));
    points.Add(on(end));
    points.Add(CadPointOf(centre));
    first = entity->radius;
    // Arcs run counterclockwise, so an end angle below the start means the arc crosses 0°. From
    // 350° to 10° the difference is -340°, and one full turn added gives 20°. Equal angles give a
    // full circle, not zero.
    double sweep = end - start;
    while (sweep <= 0.0)
        sweep += 2.0 * 3.14159265358979323846;
    second = sweep;
}

void CCadConnection::ReadCircle(CCadEntity entity, CString& layer, double& x, double& y,
                                double& z, double& radius)
{
    if (!entity)
        return;
    layer = entity->layer;
    const CDxfVertex centre = Position(*entity);
    x = centre.x;
    y = centre.y;
    z = centre.z;
    radius = entity->radius;
}

void CCadConnection::ReadPoint(CCadEntity entity, CString& layer, double& x, double& y,
                               double& z)
{
    if (!entity)
        return;
    layer = entity->layer;
    const CDxfVertex at = Position(*entity);
    x = at.x;
    y = at.y;
    z = at.z;
}

// The layer is set for any entity, but position and text only for the two text types. For others
// they keep the caller's values, so set them beforehand or check the type.
void CCadConnection::ReadText(CCadEntity entity, CString& layer, double& x, double& y,
                              double& z, CString& text)
{
    if (!entity)
        return;
    layer = entity->layer;
    if (entity->type != DxfEntityType::Text && entity->type != DxfEntityType::MText)
        return;
    const CDxfVertex at = Position(*entity);
    x = at.x;
    y = at.y;
    z = at.z;
    // Multi-line text can carry inline formatting codes in its stored string and goes through
    // CleanCadText; single-line text is passed on as stored.
    text = entity->type == DxfEntityType::MText ? CleanCadText(entity->text) : entity->text;
}

// Prefers the points stored on the spline and falls back to its control points when there are
// none. Control points generally lie off the curve, so the result may only approximate its shape.
// The return is 1 even if both lists are empty; check the size of points.
int CCadConnection::ReadSpline(CCadEntity entity, CArray<CCadPt>& points)
{
    points.RemoveAll();
    if (!entity)
        return 0;
    const std::vector<CDxfVertex>& source =
        entity->points.empty() ? entity->controlPoints : entity->points;
    for (const CDxfVertex& v : source)
        points.Add(CadPointOf(v));
    return 1;
}

// Reads only the insertion point. Unlike most readers here it does not report the layer;
// GetEntityInfo does.
int CCadConnection::ReadBlockReference(CCadEntity entity, double& x, double& y, double& z)
{
    if (!entity)
        return 0;
    const CDxfVertex at = Position(*entity);
    x = at.x;
    y = at.y;
    z = at.z;
    return 1;
}

// The texts are given in the order write failure, not connected, no drawing open. Add shows the
// first, GetModelSpaceEntities the other two, so swapping them would show the wrong message
// without any compile error.
CAutoCadConnection::CAutoCadConnection()
    : CCadConnection({"写入AutoCad的dwg格式时发生错误，请尝试使用dxf格式！", "CAD未连接成功。",
                      "CAD未打开图形。"})
{
}

CZwCadConnection::CZwCadConnection()
    : CCadConnection({"写入中望Cad的dwg格式时发生错误，请尝试使用dxf格式！", "中望CAD未连接成功。",
                      "中望CAD未打开图形。"})
{
}

CGstarCadConnection::CGstarCadConnection()
    : CCadConnection({"写入浩辰Cad的dwg格式时发生错误，请尝试使用dxf格式！", "浩辰CAD未连接成功。",
                      "浩辰CAD未打开图形。"})
{
}
