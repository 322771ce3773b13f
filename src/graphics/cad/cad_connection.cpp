/*
 * Drives a running CAD program over COM automation: it draws circles, lines, points and texts,
 * asks the user for points, strings and selections, and turns entities into arrays of points.
 * Connect must succeed first, since it attaches the application, document, utility, model space
 * and layer objects that the other member operations work through; Disconnect ends the session.
 * Writers pack coordinates into VARIANT arrays and pass them to AddEntity, which creates the
 * entity and sets its rotation and layer. Readers are static and need only an entity pointer, so
 * they work on whatever SelectEntities or ReadAllEntities handed out. The free helpers check the
 * returned arrays and raise a COleException for a wrong type or too few values.
 */
#include "graphics/cad/cad_connection.h"

#include "graphics/cad/cad_dispatch_ids.h"
#include "graphics/cad_program.h"
#include "graphics/cad_text.h"
#include "platform/tick_clock.h"
#include "platform/user_interaction.h"
#include "platform/window_handles.h"

namespace {

// Declared without a body, so using the messages for a product that has no specialization below
// fails to compile.
template <CCadProduct>
struct CCadWording;

template <>
struct CCadWording<CCadProduct::AutoCad> {
    // AddEntity shows this when the program returns no entity; it advises the user to try the dxf
    // format instead.
    static constexpr const char* writeFailed = "写入AutoCad的dwg格式时发生错误，请尝试使用dxf格式！";
    // ReadAllEntities shows this when no document is attached, and noDrawing when the model space
    // holds no entity.
    static constexpr const char* notConnected = "CAD未连接成功。";
    static constexpr const char* noDrawing = "CAD未打开图形。";
};

template <>
struct CCadWording<CCadProduct::ZwCad> {
    static constexpr const char* writeFailed = "写入中望Cad的dwg格式时发生错误，请尝试使用dxf格式！";
    static constexpr const char* notConnected = "中望CAD未连接成功。";
    static constexpr const char* noDrawing = "中望CAD未打开图形。";
};

template <>
struct CCadWording<CCadProduct::GstarCad> {
    static constexpr const char* writeFailed = "写入浩辰Cad的dwg格式时发生错误，请尝试使用dxf格式！";
    static constexpr const char* notConnected = "浩辰CAD未连接成功。";
    static constexpr const char* noDrawing = "浩辰CAD未打开图形。";
};

// Asks for the name of a point; GetString falls back on it when the caller's prompt is empty.
constexpr const char* kAskedName = "请输入该点名称: ";
// Keeps the number in a selection set's name below 50000000, so at most eight digits: tick
// 123456789 gives "Vaza23456789".
constexpr LONG kSelectionTickModulus = 50000000;
constexpr VARTYPE kDoubleArray = VT_ARRAY | VT_R8;

// The number of doubles an array VARIANT holds; a VARIANT of another type is a type error.
LONG DoubleCount(const VARIANT& v)
{
    // The vt test comes first because parray is meaningful only for an array VARIANT.
    if (v.vt != kDoubleArray || !v.parray)
        throw COleException(DISP_E_TYPEMISMATCH);
    // Reads one bound only, so it counts correctly for one-dimensional arrays, the form in which
    // points and coordinate lists are read here.
    return static_cast<LONG>(v.parray->rgsabound[0].cElements);
}

// Element i counted from zero, whatever the array's lower bound: with a lower bound of 1, i = 0
// reads index 1. Call DoubleCount on the VARIANT first, because the element type is not checked
// here and the value is copied straight into a double.
double DoubleAt(const VARIANT& v, LONG i)
{
    double value = 0.0;
    const LONG index = v.parray->rgsabound[0].lLbound + i;
    // SafeArrayGetElement checks the index against the bounds, so an index past the end becomes an
    // exception and not a stray read.
    const HRESULT hr = SafeArrayGetElement(v.parray, &index, &value);
    if (FAILED(hr))
        throw COleException(hr);
    return value;
}

// Reads a point property into x, y and z, one after the other.
void ReadPointProperty(const COleDispatchDriver& entity, DISPID id, double* x, double* y, double* z)
{
    COleVariant point;
    entity.GetProperty(id, VT_VARIANT, &point);
    // Tested before the outputs are written, so a short array leaves x, y and z as they were.
    if (DoubleCount(point) < 3)
        throw COleException(DISP_E_BADINDEX);
    *x = DoubleAt(point, 0);
    *y = DoubleAt(point, 1);
    *z = DoubleAt(point, 2);
}

// Appends the point that a property of the entity holds.
void AddPointOfProperty(const COleDispatchDriver& entity, DISPID id, CArray<CCadPt>* points)
{
    double x = 0.0, y = 0.0, z = 0.0;
    ReadPointProperty(entity, id, &x, &y, &z);
    // The last two arguments are the bulge and the name: such a point starts straight and unnamed.
    AddCadPt(*points, x, y, z, 0.0, CString());
}

// A closed polyline gets its first vertex again at the end.
void AppendClosingVertex(const COleDispatchDriver& entity, DISPID closedId, CArray<CCadPt>* points)
{
    // Must run after ReadBulges. The copy then carries the first vertex's bulge, and the program
    // is never asked for the bulge of a vertex it does not have. A closed square of 4 vertices
    // ends up as 5 points.
    BOOL closed = FALSE;
    entity.GetProperty(closedId, VT_BOOL, &closed);
    if (closed && points->GetSize() > 0) {
        // Copied out of the array before appending, since growing the array may move its storage
        // and leave a reference dangling.
        const CCadPt first = (*points)[0];
        AddCadPt(*points, first.x, first.y, first.z, first.bulge, first.name);
    }
}

// Vertices of a coordinate array of triples; z the elevation when given, else the third value.
void ReadTriples(const COleVariant& coordinates, const double* elevation, CArray<CCadPt>* points)
{
    // Whole triples only: 9 doubles give 3 vertices, the last from elements 6, 7 and 8, while 7
    // doubles give 2 and the seventh is ignored. A wrong type throws here, before the caller's
    // points are cleared.
    const LONG n = DoubleCount(coordinates) / 3;
    points->RemoveAll();
    points->Reserve(n);
    for (LONG i = 0; i < n; ++i)
        AddCadPt(*points, DoubleAt(coordinates, 3 * i), DoubleAt(coordinates, 3 * i + 1),
                 elevation ? *elevation : DoubleAt(coordinates, 3 * i + 2), 0.0, CString());
}

// The bulge of each vertex, by the polyline's method of that id.
void ReadBulges(const COleDispatchDriver& entity, DISPID bulgeId, CArray<CCadPt>* points)
{
    // One automation call per vertex, writing straight into the point's bulge. The index is passed
    // through a variable argument list described by VTS_I4, hence the cast to LONG.
    for (int i = 0; i < points->GetSize(); ++i)
        entity.InvokeHelper(bulgeId, DISPATCH_METHOD, VT_R8, &(*points)[i].bulge, VTS_I4, static_cast<LONG>(i));
}

// A polyline whose coordinates come in triples. A 2-D polyline's vertices lie at its elevation
// and carry their bulges, as an LWPOLYLINE's do; a 3-D polyline's lie at their own z.
void ReadTriplePolyline(IDispatch* entity, CString* layer, CArray<CCadPt>* points, bool planar, DISPID closedId)
{
    // planar and closedId must agree with the entity's class: id 6 is the bulge method on a 2-D
    // polyline but the closed flag on a 3-D one.
    const CCadEntity e(entity);
    *layer = e.GetLayer();
    COleVariant coordinates;
    e.GetProperty(CadDispId::PolylineCoordinates, VT_VARIANT, &coordinates);
    double elevation = 0.0;
    if (planar)
        e.GetProperty(CadDispId::PolylineElevation, VT_R8, &elevation);
    // Sets every bulge to 0.0, which is what a 3-D polyline keeps because ReadBulges is skipped
    // for it.
    ReadTriples(coordinates, planar ? &elevation : nullptr, points);
    if (planar)
        ReadBulges(e, CadDispId::Polyline2dBulge, points);
    AppendClosingVertex(e, closedId, points);
}

// The reference returned belongs to the caller, who hands it at once to a driver that releases it.
IDispatch* DispatchProperty(const COleDispatchDriver& object, DISPID id)
{
    IDispatch* result = nullptr;
    object.GetProperty(id, VT_DISPATCH, &result);
    return result;
}

// The index is zero-based. The caller owns the returned reference, either through a driver or by
// storing it in an entity list.
IDispatch* Item(const COleDispatchDriver& collection, LONG index)
{
    IDispatch* item = nullptr;
    collection.InvokeHelper(CadDispId::Item, DISPATCH_METHOD, VT_DISPATCH, &item, VTS_I4, index);
    return item;
}

} // namespace

CString CCadEntity::GetObjectName() const
{
    CString name;
    GetProperty(CadDispId::EntityObjectName, VT_BSTR, &name);
    return name;
}

CString CCadEntity::GetLayer() const
{
    CString layer;
    GetProperty(CadDispId::EntityLayer, VT_BSTR, &layer);
    return layer;
}

// Only drops references and sends the program no command. m_keepOpen stays as it is, so it is
// meaningful only while m_app is attached.
template <CCadProduct Product>
void CCadConnection<Product>::ReleaseAll()
{
    m_app.ReleaseDispatch();
    m_doc.ReleaseDispatch();
    m_utility.ReleaseDispatch();
    m_modelSpace.ReleaseDispatch();
    m_layers.ReleaseDispatch();
}

template <CCadProduct Product>
CString CCadConnection<Product>::Connect()
{
    // Connecting again starts from nothing, so objects of an earlier drawing cannot mix with the
    // new ones.
    ReleaseAll();
    CCadProgram& program = GetCadProgram();
    // Must be read before RequireDrawing, which may let the user open a drawing; afterwards a
    // drawing would be there in either case and Disconnect could not tell the two apart.
    const BOOL wasOpen = program.Document() != nullptr;
    if (!program.RequireDrawing())
        return "CAD中没有打开的图形，请先打开要使用的DXF图形文件。";
    try {
        // Each object comes from one attached before it: the document from the application, the
        // other three from the document. An exception at any step releases those already attached,
        // and its message becomes the result.
        m_app.AttachDispatch(GetActiveCadApplication(program, Product));
        m_doc.AttachDispatch(DispatchProperty(m_app, CadDispId::AppActiveDocument));
        m_utility.AttachDispatch(DispatchProperty(m_doc, CadDispId::DocUtility));
        m_modelSpace.AttachDispatch(DispatchProperty(m_doc, CadDispId::DocModelSpace));
        m_layers.AttachDispatch(DispatchProperty(m_doc, CadDispId::DocLayers));
    } catch (const CException& error) {
        ReleaseAll();
        return error.GetErrorMessage();
    }
    // Set only on success. After a failed Connect the old value does no harm, because Disconnect
    // looks at it only when m_app is attached.
    m_keepOpen = wasOpen;
    return CString();
}

template <CCadProduct Product>
void CCadConnection<Product>::Disconnect()
{
    // Without an application nothing is sent, so a second Disconnect or one after a failed Connect
    // only releases.
    if (m_app.m_lpDispatch) {
        if (m_keepOpen) {
            m_app.SetProperty(CadDispId::AppVisible, VT_BOOL, TRUE);
            m_app.InvokeHelper(CadDispId::AppKeepDrawing, DISPATCH_METHOD, VT_EMPTY, nullptr, VTS_NONE);
            // Needs m_app, so the release has to come after it.
            ActivateApp();
        } else {
            m_app.InvokeHelper(CadDispId::AppCloseDrawing, DISPATCH_METHOD, VT_EMPTY, nullptr, VTS_NONE);
        }
        m_app.ReleaseDispatch();
    }
    ReleaseAll();
}

// Shared last step of the writers. paramInfo must give the type of each argument in args, in the
// same order: WriteCircle passes VTS_VARIANT VTS_R8 for its centre and radius. When nothing is
// created, the user sees a message and the writer returns normally, so its caller gets no sign of
// it; an automation error is thrown instead.
template <CCadProduct Product>
template <class... Args>
void CCadConnection<Product>::AddEntity(const CString& layer, const double* angle, DISPID method,
                                        const char* paramInfo, const Args&... args)
{
    IDispatch* created = nullptr;
    m_modelSpace.InvokeHelper(method, DISPATCH_METHOD, VT_DISPATCH, &created, paramInfo, args...);
    if (!created) {
        AfxMessageBox(CCadWording<Product>::writeFailed, MB_OK);
        return;
    }
    // Takes over the reference returned by the program and releases it on leaving.
    const COleDispatchDriver entity(created);
    if (angle)
        entity.SetProperty(CadDispId::TextRotation, VT_R8, *angle);
    // With an empty layer name the entity stays on the layer the program gave it.
    if (!layer.IsEmpty()) {
        IDispatch* added = nullptr;
        // The layer is added before the entity is put on it, because an entity cannot be assigned
        // to a layer the drawing lacks. This runs for every entity, also when an earlier one used
        // the same layer.
        m_layers.InvokeHelper(CadDispId::LayersAdd, DISPATCH_METHOD, VT_DISPATCH, &added, VTS_BSTR, layer);
        // Exists only to release the reference to the layer that Add returned.
        const COleDispatchDriver unused(added);
        entity.SetProperty(CadDispId::EntityLayer, VT_BSTR, layer);
    }
}

// The centre lies at z 0, as do the ends of lines and the insertion points of texts; only
// WritePoint takes a z.
template <CCadProduct Product>
void CCadConnection<Product>::WriteCircle(CString layer, double x, double y, double radius)
{
    const double centre[3] = {x, y, 0.0};
    COleVariant point;
    m_arrays.FromDoubles(centre, 1, 3, &point);
    AddEntity(layer, nullptr, CadDispId::AddCircle, VTS_VARIANT VTS_R8, point, radius);
}

template <CCadProduct Product>
void CCadConnection<Product>::WriteLine(CString layer, double x1, double y1, double x2, double y2)
{
    const double start[3] = {x1, y1, 0.0};
    const double end[3] = {x2, y2, 0.0};
    COleVariant from, to;
    m_arrays.FromDoubles(start, 1, 3, &from);
    m_arrays.FromDoubles(end, 1, 3, &to);
    AddEntity(layer, nullptr, CadDispId::AddLine, VTS_VARIANT VTS_VARIANT, from, to);
}

template <CCadProduct Product>
void CCadConnection<Product>::WritePoint(CString layer, double x, double y, double z)
{
    const double at[3] = {x, y, z};
    COleVariant point;
    m_arrays.FromDoubles(at, 1, 3, &point);
    AddEntity(layer, nullptr, CadDispId::AddPoint, VTS_VARIANT, point);
}

template <CCadProduct Product>
void CCadConnection<Product>::WriteText(CString layer, double x, double y, CString text, double height,
                                        double angle)
{
    if (text.IsEmpty())
        return;
    const double at[3] = {x, y, 0.0};
    COleVariant point;
    m_arrays.FromDoubles(at, 1, 3, &point);
    // AddText takes no angle, so AddEntity sets it as a property afterwards. The pointer is never
    // null here, so the rotation is written even when it is 0.
    AddEntity(layer, &angle, CadDispId::AddText, VTS_BSTR VTS_VARIANT VTS_R8, text, point, height);
}

// Does nothing without an application. Otherwise it maximises the program's window and raises it
// to the top.
template <CCadProduct Product>
void CCadConnection<Product>::ActivateApp()
{
    if (!m_app.m_lpDispatch)
        return;
    m_app.SetProperty(CadDispId::AppWindowState, VT_I4, CadDispId::WindowMaximized);
    HWND window = 0;
    // The requested type must match the size of the variable that receives it: 4 bytes for VT_I4,
    // 8 for VT_I8.
    if constexpr (Product == CCadProduct::AutoCad) {
        LONG handle = 0;
        m_app.GetProperty(CadDispId::AppWindowHandle, VT_I4, &handle);
        window = static_cast<HWND>(handle);
    } else {
        // The handle comes as a 64-bit number of which a window handle takes the low half.
        LONGLONG handle = 0;
        m_app.GetProperty(CadDispId::AppWindowHandle, VT_I8, &handle);
        window = static_cast<HWND>(static_cast<ULONGLONG>(handle) & 0xFFFFFFFFu);
    }
    BringWindowToTop(window);
    // Blocks the calling thread for 200 ms, a delay that GetPoint, SelectEntities and a Disconnect
    // that keeps the drawing all include.
    Sleep(200);
}

template <CCadProduct Product>
void CCadConnection<Product>::MinimizeApp()
{
    // Unlike ActivateApp, this does not test m_app first; SelectEntities calls it only after
    // checking that a document is attached.
    m_app.SetProperty(CadDispId::AppWindowState, VT_I4, CadDispId::WindowMinimized);
}

template <CCadProduct Product>
void CCadConnection<Product>::Prompt(CString message)
{
    if (!m_utility.m_lpDispatch || message.IsEmpty())
        return;
    // The index is valid because empty messages have already returned. "Pick" is sent as
    // "\nPick\n", while "Pick\n" goes out unchanged, without a leading line break.
    if (message[message.GetLength() - 1] != '\n')
        message = "\n" + message + "\n";
    m_utility.InvokeHelper(CadDispId::UtilPrompt, DISPATCH_METHOD, VT_EMPTY, nullptr, VTS_BSTR, message);
}

// Waits until the user has picked. A missing connection, a cancelled pick and an automation error
// all give 0, and x, y and z are written only after the result proves to hold three doubles.
template <CCadProduct Product>
int CCadConnection<Product>::GetPoint(double* x, double* y, double* z, CString prompt, VARIANT basePoint)
{
    if (!IsDrawingOpen())
        return 0;
    try {
        ActivateApp();
        COleVariant text(prompt);
        COleVariant point;
        m_utility.InvokeHelper(CadDispId::UtilGetPoint, DISPATCH_METHOD, VT_VARIANT, &point,
                               VTS_VARIANT VTS_VARIANT, basePoint, text);
        text.Clear();
        if (DoubleCount(point) < 3)
            throw COleException(DISP_E_BADINDEX);
        *x = DoubleAt(point, 0);
        *y = DoubleAt(point, 1);
        *z = DoubleAt(point, 2);
        return 1;
    } catch (const CException&) {
        // Esc in the CAD program ends the pick this way.
        return 0;
    }
}

template <CCadProduct Product>
CString CCadConnection<Product>::GetString(CString prompt)
{
    if (!IsDrawingOpen())
        return CString();
    try {
        // Both branches must be a CString for the conditional to have one type.
        const COleVariant text(prompt.IsEmpty() ? CString(kAskedName) : prompt);
        CString typed;
        m_utility.InvokeHelper(CadDispId::UtilGetString, DISPATCH_METHOD, VT_BSTR, &typed,
                               VTS_I4 VTS_VARIANT, 0, text);
        return typed;
    } catch (const CException&) {
        // Esc in the CAD program: the caller sees no text, as when nothing was typed.
        return CString();
    }
}

// Lets the user select on screen through a new, named selection set. Returns 1 with at least one
// entity; returns 0 without a message when there is no document or the selection is empty, and 0
// with a message after an error.
template <CCadProduct Product>
int CCadConnection<Product>::SelectEntities(CArray<IDispatch*, IDispatch*>* entities, CString prompt,
                                            BOOL minimise)
{
    entities->RemoveAll();
    if (!m_doc.m_lpDispatch)
        return 0;
    try {
        ActivateApp();
        Prompt(prompt);
        const COleDispatchDriver sets(DispatchProperty(m_doc, CadDispId::DocSelectionSets));
        CString name;
        name.Format("Vaza%lu", static_cast<unsigned long>(GetTickCount() % kSelectionTickModulus));
        IDispatch* created = nullptr;
        sets.InvokeHelper(CadDispId::SelectionSetsAdd, DISPATCH_METHOD, VT_DISPATCH, &created, VTS_BSTR, name);
        const COleDispatchDriver set(created);
        // DXF group code 60 is an entity's visibility and the value 0 means visible, so hidden
        // entities are filtered out. The two arrays run in parallel, each code paired with the
        // value at the same position.
        const short code = 60;
        const CString visible = "0";
        COleVariant codes, values;
        m_arrays.FromShorts(&code, 1, 1, &codes);
        m_arrays.FromStrings(&visible, 1, 1, &values);
        set.InvokeHelper(CadDispId::SelectOnScreen, DISPATCH_METHOD, VT_EMPTY, nullptr,
                         VTS_VARIANT VTS_VARIANT, codes, values);
        codes.Clear();
        values.Clear();
        if (minimise)
            MinimizeApp();
        LONG n = 0;
        set.GetProperty(CadDispId::SelectionSetCount, VT_I4, &n);
        if (n <= 0) {
            // An empty selection minimises the program even when minimise is FALSE.
            MinimizeApp();
            return 0;
        }
        entities->SetSize(n);
        // Filled from the back: with n = 3, items 0, 1 and 2 go to slots 2, 1 and 0.
        for (LONG i = 0; i < n; ++i)
            (*entities)[n - 1 - i] = Item(set, i);
        return 1;
    } catch (const CException& error) {
        // Gives back the references collected before the error, so a caller that gets 0 has
        // nothing to release.
        CDispatchList::ReleaseAll(entities);
        try {
            MinimizeApp();
        } catch (const CException&) {
            // The error already being reported is the one the user needs.
        }
        error.ReportError();
        return 0;
    }
}

// Returns the first selected entity that yields at least two points. As the selection is reversed,
// the last item of the set is tried first. When none qualifies, points is empty but objectName
// still names the last entity tried.
template <CCadProduct Product>
int CCadConnection<Product>::PickPolyline(CString* layer, CString* objectName, CArray<CCadPt>* points,
                                          CString prompt, BOOL minimise)
{
    if (!m_doc.m_lpDispatch)
        return 0;
    points->RemoveAll();
    try {
        CDispatchList selected;
        // The result can be ignored: a failed or empty selection leaves the list empty, and the
        // loop is skipped.
        SelectEntities(&selected, prompt, minimise);
        for (int i = 0; i < selected.GetSize(); ++i)
            if (ReadEntityPoints(selected[i], points, layer, objectName))
                return 1;
        points->RemoveAll();
        return 0;
    } catch (const CException& error) {
        error.ReportError();
        return 0;
    }
}

// Keeps the model space's own order, unlike SelectEntities. An empty model space counts as
// failure: the user gets the noDrawing message and the result is 0.
template <CCadProduct Product>
int CCadConnection<Product>::ReadAllEntities(CArray<IDispatch*, IDispatch*>* entities)
{
    entities->RemoveAll();
    if (!m_doc.m_lpDispatch) {
        AfxMessageBox(CCadWording<Product>::notConnected, MB_OK);
        return 0;
    }
    try {
        const COleDispatchDriver space(DispatchProperty(m_doc, CadDispId::DocModelSpace));
        LONG n = 0;
        space.GetProperty(CadDispId::ModelSpaceCount, VT_I4, &n);
        if (n <= 0) {
            AfxMessageBox(CCadWording<Product>::noDrawing, MB_OK);
            return 0;
        }
        entities->SetSize(n);
        for (LONG i = 0; i < n; ++i)
            (*entities)[i] = Item(space, i);
        return 1;
    } catch (const CException& error) {
        CDispatchList::ReleaseAll(entities);
        error.ReportError();
        return 0;
    }
}

// Appends to names without clearing it, so a reused array keeps its earlier content. Errors are
// not caught: they reach the caller, with the names read so far left in the array.
template <CCadProduct Product>
void CCadConnection<Product>::GetLayerNames(CStringArray* names)
{
    if (!IsDrawingOpen())
        return;
    const COleDispatchDriver layers(DispatchProperty(m_doc, CadDispId::DocLayers));
    for (LONG i = 0;; ++i) {
        LONG count = 0;
        // Asked again on every pass, so the loop ends correctly if the number of layers changes
        // meanwhile.
        layers.GetProperty(CadDispId::LayersCount, VT_I4, &count);
        if (i >= count)
            break;
        const COleDispatchDriver layer(Item(layers, i));
        CString name;
        layer.GetProperty(CadDispId::LayerName, VT_BSTR, &name);
        names->Add(name);
    }
}

// flag receives the entity's visibility. The result is always 1; a failed read shows as an
// exception.
template <CCadProduct Product>
int CCadConnection<Product>::GetEntityInfo(IDispatch* entity, CString* layer, CString* objectName, BOOL* flag)
{
    const CCadEntity e(entity);
    *objectName = e.GetObjectName();
    *layer = e.GetLayer();
    e.GetProperty(CadDispId::EntityVisible, VT_BOOL, flag);
    return 1;
}

// Picks the reader by class name. Any other class, an arc for example, gives 0 with points empty
// and layer untouched, though objectName is set. A null entity gives 0 with objectName untouched
// too.
template <CCadProduct Product>
int CCadConnection<Product>::ReadEntityPoints(IDispatch* entity, CArray<CCadPt>* points, CString* layer,
                                              CString* objectName)
{
    points->RemoveAll();
    if (!entity)
        return 0;
    *objectName = CCadEntity(entity).GetObjectName();
    if (*objectName == "AcDbPolyline")
        ReadPolyline(entity, layer, points);
    else if (*objectName == "AcDb2dPolyline")
        ReadPolyline2d(entity, layer, points);
    else if (*objectName == "AcDb3dPolyline")
        ReadPolyline3d(entity, layer, points);
    else if (*objectName == "AcDbLine")
        ReadLine(entity, layer, points);
    // A line gives exactly 2 points. A closed polyline with a single vertex also reaches 2,
    // through its repeated first vertex.
    return points->GetSize() >= 2 ? 1 : 0;
}

template <CCadProduct Product>
void CCadConnection<Product>::ReadPolyline(IDispatch* entity, CString* layer, CArray<CCadPt>* points)
{
    const CCadEntity e(entity);
    *layer = e.GetLayer();
    double elevation = 0.0;
    e.GetProperty(CadDispId::PolylineElevation, VT_R8, &elevation);
    COleVariant coordinates;
    e.GetProperty(CadDispId::PolylineCoordinates, VT_VARIANT, &coordinates);
    // This class stores x and y only, so coordinates come in pairs: 8 doubles give 4 vertices, the
    // last from elements 6 and 7. The z of each is the common elevation.
    const LONG n = DoubleCount(coordinates) / 2;
    points->RemoveAll();
    points->Reserve(n);
    for (LONG i = 0; i < n; ++i)
        AddCadPt(*points, DoubleAt(coordinates, 2 * i), DoubleAt(coordinates, 2 * i + 1), elevation, 0.0, CString());
    ReadBulges(e, CadDispId::LwPolylineBulge, points);
    AppendClosingVertex(e, CadDispId::LwPolylineClosed, points);
}

template <CCadProduct Product>
void CCadConnection<Product>::ReadPolyline2d(IDispatch* entity, CString* layer, CArray<CCadPt>* points)
{
    ReadTriplePolyline(entity, layer, points, true, CadDispId::Polyline2dClosed);
}

template <CCadProduct Product>
void CCadConnection<Product>::ReadPolyline3d(IDispatch* entity, CString* layer, CArray<CCadPt>* points)
{
    ReadTriplePolyline(entity, layer, points, false, CadDispId::Polyline3dClosed);
}

template <CCadProduct Product>
void CCadConnection<Product>::ReadLine(IDispatch* entity, CString* layer, CArray<CCadPt>* points)
{
    const CCadEntity e(entity);
    // AddPointOfProperty appends, so old points must go first for the start to be at 0 and the end
    // at 1.
    points->RemoveAll();
    *layer = e.GetLayer();
    AddPointOfProperty(e, CadDispId::LineStart, points);
    AddPointOfProperty(e, CadDispId::LineEnd, points);
}

// Callers rely on positions: points[0] is the start, points[1] the end and points[2] the centre.
// first receives the radius and second the swept angle.
template <CCadProduct Product>
void CCadConnection<Product>::ReadArc(IDispatch* entity, CString* layer, CArray<CCadPt>* points,
                                      double* first, double* second)
{
    const CCadEntity e(entity);
    *layer = e.GetLayer();
    points->RemoveAll();
    AddPointOfProperty(e, CadDispId::ArcStart, points);
    AddPointOfProperty(e, CadDispId::ArcEnd, points);
    AddPointOfProperty(e, CadDispId::ArcCentre, points);
    e.GetProperty(CadDispId::ArcRadius, VT_R8, first);
    e.GetProperty(CadDispId::ArcSweep, VT_R8, second);
}

template <CCadProduct Product>
void CCadConnection<Product>::ReadCircle(IDispatch* entity, CString* layer, double* x, double* y, double* z,
                                         double* radius)
{
    const CCadEntity e(entity);
    *layer = e.GetLayer();
    e.GetProperty(CadDispId::CircleRadius, VT_R8, radius);
    ReadPointProperty(e, CadDispId::CircleCentre, x, y, z);
}

// The caller must know the class beforehand. Id 1 is the position here, but the start of a line,
// the centre of a circle and the content of a text, so another entity would answer with something
// else.
template <CCadProduct Product>
void CCadConnection<Product>::ReadPoint(IDispatch* entity, CString* layer, double* x, double* y, double* z)
{
    const CCadEntity e(entity);
    *layer = e.GetLayer();
    ReadPointProperty(e, CadDispId::PointPosition, x, y, z);
}

template <CCadProduct Product>
void CCadConnection<Product>::ReadBlockReference(IDispatch* entity, double* x, double* y, double* z)
{
    ReadPointProperty(CCadEntity(entity), CadDispId::BlockInsertion, x, y, z);
}

template <CCadProduct Product>
int CCadConnection<Product>::ReadSpline(IDispatch* entity, CArray<CCadPt>* points)
{
    points->RemoveAll();
    try {
        const CCadEntity e(entity);
        COleVariant coordinates;
        e.GetProperty(CadDispId::SplineFitPoints, VT_VARIANT, &coordinates);
        // Fewer than three doubles make no point, so a spline without fit points falls back to its
        // control points. If reading the fit points throws, the control points are not tried and
        // the result is 0.
        if (DoubleCount(coordinates) / 3 == 0) {
            // Frees the first array before the variant receives the second.
            coordinates.Clear();
            e.GetProperty(CadDispId::SplineControlPoints, VT_VARIANT, &coordinates);
        }
        ReadTriples(coordinates, nullptr, points);
        return 1;
    } catch (const CException&) {
        return 0;
    }
}

// For a class other than the two handled here only layer is written. The position is read before
// the text, so if the text fails the position is still delivered.
template <CCadProduct Product>
void CCadConnection<Product>::ReadText(IDispatch* entity, CString* layer, double* x, double* y, double* z,
                                       CString* text)
{
    try {
        const CCadEntity e(entity);
        const CString objectName = e.GetObjectName();
        *layer = e.GetLayer();
        if (objectName == "AcDbText") {
            ReadPointProperty(e, CadDispId::TextInsertion, x, y, z);
            e.GetProperty(CadDispId::TextString, VT_BSTR, text);
        } else if (objectName == "AcDbMText") {
            ReadPointProperty(e, CadDispId::MTextInsertion, x, y, z);
            // Read into a local because the content carries formatting codes; the caller's text
            // changes only once they have been cleaned.
            CString content;
            e.GetProperty(CadDispId::MTextContents, VT_BSTR, &content);
            *text = CleanCadText(content);
        }
    } catch (const CException&) {
        // What was read so far stays.
    }
}

// The member templates are defined in this file alone, and the header declares these
// instantiations extern. Another product needs a CCadWording specialization, a line here and its
// extern counterpart in the header, or its users will not link.
template class CCadConnection<CCadProduct::AutoCad>;
template class CCadConnection<CCadProduct::ZwCad>;
template class CCadConnection<CCadProduct::GstarCad>;
