/*
 * Answers automation calls through a tree of IDispatch objects: the application gives the active
 * document, which gives model space, layers, selection sets and the utility object, and from model
 * space or a selection set the caller reaches entities. A call enters Invoke, which lets the
 * program fail it first, then wraps the arguments in a call context for the class's Answer. Answer
 * picks the member by dispatch id, checks call kind and argument types, and only then reads the
 * arguments. Lasting state sits in the program and the shared document, so separate objects for
 * the same drawing see each other's changes. Changes to entities are followed by DrawingChanged.
 */
#include "graphics/cad/cad_automation.h"

#include "graphics/cad/cad_dispatch_ids.h"

#include <cmath>
#include <initializer_list>
#include <utility>

namespace {

constexpr double kCadPi = 3.14159265358979323846;
// Entities store angles in degrees while callers exchange radians. Multiplying by this goes from
// degrees to radians, dividing goes back: 90 * kCadDegree is about 1.5708.
constexpr double kCadDegree = kCadPi / 180.0;
// The exact type tag of an array of doubles, used both to check point arguments and to mark
// returned points and coordinate lists.
constexpr VARTYPE kDoubles = VT_ARRAY | VT_R8;

// One call as an object receives it: what was asked, and the means to answer.
class CCadCallContext {
public:
    // Keeps the pointers without copying what they point to, so the context is usable only during
    // the Invoke that built it. The result and exception pointers may be null; the answering
    // methods test them before writing.
    CCadCallContext(DISPID id, WORD kind, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception)
        : id(id), kind(kind), m_params(params), m_result(result), m_exception(exception)
    {
    }

    // S_OK when the call is of this kind with exactly these argument types.
    HRESULT Expect(WORD wanted, std::initializer_list<VARTYPE> types) const
    {
        // The comparison is for equality, not for a set bit, so a call whose flags combine method
        // and property get matches neither kind and is refused.
        if (kind != wanted)
            return DISP_E_MEMBERNOTFOUND;
        // The count is settled before the loop below reads rgvarg, so the loop cannot run past the
        // arguments given.
        const UINT count = m_params ? m_params->cArgs : 0;
        if (count != types.size())
            return DISP_E_BADPARAMCOUNT;
        // Types are matched one by one from rgvarg[0] upwards, with no conversion: a VT_I2 where
        // VT_I4 is listed is a mismatch. The lists given to Expect therefore use the same
        // numbering as Arg, Text and Point.
        UINT i = 0;
        for (const VARTYPE type : types)
            if (m_params->rgvarg[i++].vt != type)
                return DISP_E_TYPEMISMATCH;
        return S_OK;
    }
    // Neither the index nor the type is checked here. Call it only after Expect has accepted the
    // argument list, since reading the wrong member of the VARIANT's union gives garbage.
    const VARIANT& Arg(UINT i) const { return m_params->rgvarg[i]; }
    CString Text(UINT i) const { return BstrToGbk(Arg(i).bstrVal); }
    // The point of an array argument of three doubles.
    bool Point(UINT i, CDxfVertex& point) const
    {
        // Answers false for a null array or one without exactly three elements, and leaves the
        // point untouched, which lets callers turn it into E_INVALIDARG. The element type is not
        // looked at here; the kDoubles entry in the argument list has to guarantee it.
        SAFEARRAY* array = Arg(i).parray;
        if (!array || array->rgsabound[0].cElements != 3)
            return false;
        double xyz[3];
        for (LONG k = 0; k < 3; ++k) {
            // Elements are addressed from the array's own lower bound, so an array indexed 1 to 3
            // reads the same as one indexed 0 to 2.
            const LONG index = array->rgsabound[0].lLbound + k;
            SafeArrayGetElement(array, &index, &xyz[k]);
        }
        // The fourth member of the vertex is not part of a picked or passed point and is set to
        // zero.
        point = {xyz[0], xyz[1], xyz[2], 0.0};
        return true;
    }

    // Reports a refusal with a readable message. Without an EXCEPINFO the text is dropped, but the
    // caller still gets DISP_E_EXCEPTION. The two strings are newly made BSTRs that pass to the
    // caller with the structure.
    HRESULT Fail(const CString& message)
    {
        if (m_exception) {
            m_exception->bstrSource = GbkToBstr("CAD");
            m_exception->bstrDescription = GbkToBstr(message);
            m_exception->scode = E_FAIL;
        }
        return DISP_E_EXCEPTION;
    }
    // The common end of the value-returning methods. The assign step runs only if the caller wants
    // a result, so a value allocated inside it, such as the string of ReturnText, is not created
    // for nobody.
    HRESULT Return(VARTYPE vt, auto assign)
    {
        if (m_result) {
            // Frees what the VARIANT held before it is overwritten. This needs an initialised
            // VARIANT from the caller, as clearing one with random contents would release a random
            // pointer.
            VariantClear(m_result);
            m_result->vt = vt;
            assign(*m_result);
        }
        return S_OK;
    }
    HRESULT ReturnDouble(double value) { return Return(VT_R8, [&](VARIANT& v) { v.dblVal = value; }); }
    HRESULT ReturnLong(LONG value) { return Return(VT_I4, [&](VARIANT& v) { v.lVal = value; }); }
    HRESULT ReturnLongLong(LONGLONG value) { return Return(VT_I8, [&](VARIANT& v) { v.llVal = value; }); }
    HRESULT ReturnBool(bool value)
    {
        return Return(VT_BOOL, [&](VARIANT& v) { v.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE; });
    }
    HRESULT ReturnText(const CString& text) { return Return(VT_BSTR, [&](VARIANT& v) { v.bstrVal = GbkToBstr(text); }); }
    // Hands the object's one reference to the caller; null stands for no object.
    HRESULT ReturnObject(IDispatch* object)
    {
        // With nowhere to put the object, its only reference has to be dropped here, or the object
        // and the drawing it may hold would stay alive for good.
        if (!m_result) {
            if (object)
                object->Release();
            return S_OK;
        }
        return Return(VT_DISPATCH, [&](VARIANT& v) { v.pdispVal = object; });
    }
    // x, y and z of each vertex, or x and y alone.
    HRESULT ReturnCoordinates(const std::vector<CDxfVertex>& vertices, bool withZ)
    {
        // Flattens the vertices into one list. Without z, index 3 gives vertex 3 / 2 = 1 and
        // remainder 1, thus the y of the second vertex; two vertices make four doubles, or six
        // with z.
        const int per = withZ ? 3 : 2;
        return ReturnDoubles(static_cast<int>(vertices.size()) * per, [&](int i) {
            const CDxfVertex& v = vertices[static_cast<std::size_t>(i / per)];
            return i % per == 0 ? v.x : i % per == 1 ? v.y : v.z;
        });
    }
    HRESULT ReturnPoint(const CDxfVertex& point)
    {
        const double xyz[3] = {point.x, point.y, point.z};
        return ReturnDoubles(3, [&](int i) { return xyz[i]; });
    }

    const DISPID id;
    const WORD kind;

private:
    // Builds a one-dimensional array with lower bound 0 and asks value(i) for each element. A
    // count of 0 gives an array without elements rather than an error.
    HRESULT ReturnDoubles(int count, auto value)
    {
        // Tested before the array is created, because Return would skip the assignment without a
        // result and nobody would then own the array.
        if (!m_result)
            return S_OK;
        const SAFEARRAYBOUND bound{static_cast<ULONG>(count), 0};
        SAFEARRAY* array = SafeArrayCreate(VT_R8, 1, &bound);
        if (!array)
            return E_OUTOFMEMORY;
        // One dimension of doubles lies in one contiguous block, so the elements can be written
        // directly instead of through SafeArrayPutElement.
        auto* data = static_cast<double*>(array->pvData);
        for (int i = 0; i < count; ++i)
            data[i] = value(i);
        // From here the array belongs to the result VARIANT, and clearing that VARIANT destroys
        // it.
        return Return(kDoubles, [&](VARIANT& v) { v.parray = array; });
    }

    DISPPARAMS* m_params;
    VARIANT* m_result;
    EXCEPINFO* m_exception;
};

// An object of the stand-in: counted references, and every call logged and checked for a
// planned failure before the object answers it.
class CCadAutomationObject : public IDispatch {
public:
    // Holds the program by reference without owning it, so the program has to outlive the objects
    // given out, including those a caller has not yet released.
    explicit CCadAutomationObject(CCadProgram& program) : m_program(program) {}
    virtual ~CCadAutomationObject() = default;

    ULONG AddRef() override { return ++m_nRefs; }
    ULONG Release() override
    {
        // The new count is copied first because the member no longer exists once the object has
        // deleted itself.
        const ULONG left = --m_nRefs;
        if (left == 0)
            delete this;
        return left;
    }
    // Being final, this is the one route to Answer, so a derived class cannot bypass BeforeCall.
    HRESULT Invoke(DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception) final
    {
        // Gives a call without parameters an empty list, so BeforeCall and the answers can rely on
        // a non-null pointer.
        DISPPARAMS none{nullptr, 0};
        if (!params)
            params = &none;
        // Runs before kind or arguments are checked, so a call that Answer would later refuse
        // passes through here too. A failing code is returned as it is and Answer does not run,
        // leaving the object unchanged.
        const HRESULT planned = m_program.BeforeCall(Name(), id, flags, params, exception);
        if (FAILED(planned))
            return planned;
        CCadCallContext call(id, flags, params, result, exception);
        return Answer(call);
    }

protected:
    // The kind of object, as the call log names it.
    virtual const char* Name() const = 0;
    // Gets the call before its kind and arguments are checked. An implementation has to pass When
    // or Expect before it touches an argument, and gives DISP_E_MEMBERNOTFOUND for an id it does
    // not know.
    virtual HRESULT Answer(CCadCallContext& call) = 0;

    CCadProgram& m_program;

private:
    // Starts at one for the creator, which is why new objects go straight to ReturnObject without
    // an AddRef. An extra AddRef there would leave the object undeleted after the caller's
    // Release.
    ULONG m_nRefs = 1;
};

// An object of one drawing, which it keeps alive while it lives.
class CCadDrawingObject : public CCadAutomationObject {
public:
    CCadDrawingObject(CCadProgram& program, std::shared_ptr<CCadDocument> document)
        : CCadAutomationObject(program), m_document(std::move(document))
    {
    }

protected:
    std::shared_ptr<CCadDocument> m_document;
};

// Runs the answer when the call has the kind and argument types, else gives the refusal.
template <class Answer>
HRESULT When(CCadCallContext& call, WORD kind, std::initializer_list<VARTYPE> types, Answer answer)
{
    // The answer is a callable that runs only after the check has passed, so its body may read the
    // listed arguments without testing their types again.
    const HRESULT hr = call.Expect(kind, types);
    return FAILED(hr) ? hr : answer();
}

// Maps the entity type to its class name. An entity of type Other carries its own name in
// className; a value outside the enumeration ends in an empty string.
CString ObjectNameOf(const CDxfEntity& entity)
{
    switch (entity.type) {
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
    case DxfEntityType::Other: return entity.className;
    }
    return CString();
}

// Takes the first point as the entity's position, be it a centre, an insertion point or a plain
// point. An entity without points yields a default vertex instead of reading past the end.
CDxfVertex PositionOf(const CDxfEntity& entity)
{
    return entity.points.empty() ? CDxfVertex() : entity.points[0];
}

// Works out the point at an angle given in degrees, in the plane of the centre's z. With centre
// (10, 0), radius 5 and 90 degrees the result is about (10, 5).
CDxfVertex OnArc(const CDxfEntity& arc, double degrees)
{
    const CDxfVertex centre = PositionOf(arc);
    return {centre.x + arc.radius * std::cos(degrees * kCadDegree),
            centre.y + arc.radius * std::sin(degrees * kCadDegree), centre.z, 0.0};
}

// Gives access to one entity in place, without a copy, so a change made through it is seen by
// other objects for the same entity. The held document keeps the drawing alive, but the reference
// also needs the entity to stay at its address while this object lives.
class CCadEntityObject : public CCadDrawingObject {
public:
    CCadEntityObject(CCadProgram& program, std::shared_ptr<CCadDocument> document, CDxfEntity& entity)
        : CCadDrawingObject(program, std::move(document)), m_entity(entity)
    {
    }

protected:
    const char* Name() const override { return "Entity"; }
    HRESULT Answer(CCadCallContext& call) override
    {
        using namespace CadDispId;
        // Members common to the entity types are answered first; an id not listed here goes on to
        // the members of the entity's own class.
        switch (call.id) {
        case EntityObjectName:
            return When(call, DISPATCH_PROPERTYGET, {}, [&] { return call.ReturnText(ObjectNameOf(m_entity)); });
        case EntityVisible:
            return When(call, DISPATCH_PROPERTYGET, {}, [&] { return call.ReturnBool(m_entity.visible); });
        case EntityLayer:
            // The layer is the one common member that can also be written, under the same id, so
            // the call kind decides. Kinds other than a property put go to the read branch, where
            // When refuses what is not a property get.
            if (call.kind == DISPATCH_PROPERTYPUT)
                return When(call, DISPATCH_PROPERTYPUT, {VT_BSTR}, [&] { return PutLayer(call); });
            return When(call, DISPATCH_PROPERTYGET, {}, [&] { return call.ReturnText(m_entity.layer); });
        default: return AnswerOfClass(call);
        }
    }

private:
    HRESULT PutLayer(CCadCallContext& call)
    {
        const CString layer = call.Text(0);
        // A negative index means no such layer. The entity keeps its old layer then, and no change
        // is reported.
        if (m_document->m_drawing.FindLayer(layer) < 0)
            return call.Fail("图层“" + layer + "”不存在。");
        m_entity.layer = layer;
        m_program.DrawingChanged();
        return S_OK;
    }

    HRESULT Get(CCadCallContext& call, auto answer) { return When(call, DISPATCH_PROPERTYGET, {}, answer); }

    // Chooses by entity type before id, so an id counts only for the class it belongs to: asking a
    // circle for ArcRadius finds no match and ends in DISP_E_MEMBERNOTFOUND at the bottom. It also
    // means ids of different classes may share a number without clashing.
    HRESULT AnswerOfClass(CCadCallContext& call)
    {
        using namespace CadDispId;
        const CDxfEntity& e = m_entity;
        switch (e.type) {
        case DxfEntityType::LwPolyline:
            switch (call.id) {
            case PolylineElevation: return Get(call, [&] { return call.ReturnDouble(e.elevation); });
            // This polyline type gives two numbers per vertex, as its height is told once by the
            // elevation. The 2D and 3D polylines below give three, so a caller must step through
            // the list according to the class name.
            case PolylineCoordinates: return Get(call, [&] { return call.ReturnCoordinates(e.points, false); });
            case LwPolylineClosed: return Get(call, [&] { return call.ReturnBool(e.closed); });
            case LwPolylineBulge: return Bulge(call);
            default: break;
            }
            break;
        case DxfEntityType::Polyline2d:
            switch (call.id) {
            case PolylineElevation: return Get(call, [&] { return call.ReturnDouble(e.elevation); });
            case PolylineCoordinates: return Get(call, [&] { return call.ReturnCoordinates(e.points, true); });
            case Polyline2dClosed: return Get(call, [&] { return call.ReturnBool(e.closed); });
            case Polyline2dBulge: return Bulge(call);
            default: break;
            }
            break;
        case DxfEntityType::Polyline3d:
            switch (call.id) {
            case PolylineCoordinates: return Get(call, [&] { return call.ReturnCoordinates(e.points, true); });
            case Polyline3dClosed: return Get(call, [&] { return call.ReturnBool(e.closed); });
            default: break;
            }
            break;
        case DxfEntityType::Line:
            if (call.id == LineStart || call.id == LineEnd) {
                // Start and end are points 0 and 1 of the line. If the entity has fewer points,
                // the missing end is answered with a default vertex.
                const std::size_t end = call.id == LineStart ? 0 : 1;
                return Get(call, [&] {
                    return call.ReturnPoint(end < e.points.size() ? e.points[end] : CDxfVertex());
                });
            }
            break;
        case DxfEntityType::Arc:
            switch (call.id) {
            case ArcStart: return Get(call, [&] { return call.ReturnPoint(OnArc(e, e.startAngle)); });
            case ArcEnd: return Get(call, [&] { return call.ReturnPoint(OnArc(e, e.endAngle)); });
            case ArcCentre: return Get(call, [&] { return call.ReturnPoint(PositionOf(e)); });
            case ArcRadius: return Get(call, [&] { return call.ReturnDouble(e.radius); });
            case ArcSweep:
                return Get(call, [&] {
                    // The sweep runs from start to end angle and lies above 0 up to 360 degrees.
                    // From 350 to 30 the remainder is -320, and adding 360 gives 40 degrees,
                    // returned as about 0.698 radians. Equal angles give 0 and so become a full
                    // turn. One addition is enough because fmod stays above -360.
                    double sweep = std::fmod(e.endAngle - e.startAngle, 360.0);
                    if (sweep <= 0.0)
                        sweep += 360.0;
                    return call.ReturnDouble(sweep * kCadDegree);
                });
            default: break;
            }
            break;
        case DxfEntityType::Circle:
            if (call.id == CircleCentre)
                return Get(call, [&] { return call.ReturnPoint(PositionOf(e)); });
            if (call.id == CircleRadius)
                return Get(call, [&] { return call.ReturnDouble(e.radius); });
            break;
        case DxfEntityType::Point:
            if (call.id == PointPosition)
                return Get(call, [&] { return call.ReturnPoint(PositionOf(e)); });
            break;
        case DxfEntityType::Insert:
            if (call.id == BlockInsertion)
                return Get(call, [&] { return call.ReturnPoint(PositionOf(e)); });
            break;
        case DxfEntityType::Spline:
            if (call.id == SplineFitPoints)
                return Get(call, [&] { return call.ReturnCoordinates(e.points, true); });
            if (call.id == SplineControlPoints)
                return Get(call, [&] { return call.ReturnCoordinates(e.controlPoints, true); });
            break;
        case DxfEntityType::Text:
            if (call.id == TextInsertion)
                return Get(call, [&] { return call.ReturnPoint(PositionOf(e)); });
            if (call.id == TextString)
                return Get(call, [&] { return call.ReturnText(e.text); });
            // Rotation is answered for property put alone; reading it is refused as an unknown
            // member.
            if (call.id == TextRotation)
                return When(call, DISPATCH_PROPERTYPUT, {VT_R8}, [&] {
                    // The caller passes radians and the entity keeps degrees: 1.5708 is stored as
                    // about 90.
                    m_entity.rotation = call.Arg(0).dblVal / kCadDegree;
                    m_program.DrawingChanged();
                    return S_OK;
                });
            break;
        case DxfEntityType::MText:
            if (call.id == MTextInsertion)
                return Get(call, [&] { return call.ReturnPoint(PositionOf(e)); });
            if (call.id == MTextContents)
                return Get(call, [&] { return call.ReturnText(e.text); });
            break;
        case DxfEntityType::Other:
            break;
        }
        return DISP_E_MEMBERNOTFOUND;
    }

    // The bulge of the segment that starts at a vertex of a polyline.
    HRESULT Bulge(CCadCallContext& call)
    {
        return When(call, DISPATCH_METHOD, {VT_I4}, [&] {
            const LONG i = call.Arg(0).lVal;
            // The vertex index counts from 0. The sign is tested first, so the cast to an unsigned
            // size sees only non-negative values.
            if (i < 0 || static_cast<std::size_t>(i) >= m_entity.points.size())
                return E_INVALIDARG;
            return call.ReturnDouble(m_entity.points[static_cast<std::size_t>(i)].bulge);
        });
    }

    // Not const, since the layer and the text rotation are written through it; AnswerOfClass reads
    // by way of a const alias.
    CDxfEntity& m_entity;
};

// Hands out one entity of the document to the caller.
HRESULT ReturnEntity(CCadCallContext& call, CCadProgram& program,
                     const std::shared_ptr<CCadDocument>& document, CDxfEntity& entity)
{
    return call.ReturnObject(new CCadEntityObject(program, document, entity));
}

// Adds entities to the drawing and gives them out by position. The Add calls share one path: a
// case fills in type and measures, then the private Add attaches the points, stores the entity and
// returns its object.
class CCadModelSpaceObject : public CCadDrawingObject {
public:
    using CCadDrawingObject::CCadDrawingObject;

protected:
    const char* Name() const override { return "ModelSpace"; }
    HRESULT Answer(CCadCallContext& call) override
    {
        using namespace CadDispId;
        // One blank entity for whichever Add case runs. The callables capture it by reference and
        // move it out, which is fine because a call runs one case and uses it once.
        CDxfEntity e;
        switch (call.id) {
        case AddCircle:
            return When(call, DISPATCH_METHOD, {kDoubles, VT_R8}, [&] {
                e.type = DxfEntityType::Circle;
                e.radius = call.Arg(1).dblVal;
                return Add(call, std::move(e), {0});
            });
        case AddLine:
            return When(call, DISPATCH_METHOD, {kDoubles, kDoubles}, [&] {
                e.type = DxfEntityType::Line;
                return Add(call, std::move(e), {0, 1});
            });
        case AddPoint:
            return When(call, DISPATCH_METHOD, {kDoubles}, [&] {
                e.type = DxfEntityType::Point;
                return Add(call, std::move(e), {0});
            });
        case AddText:
            return When(call, DISPATCH_METHOD, {VT_BSTR, kDoubles, VT_R8}, [&] {
                e.type = DxfEntityType::Text;
                e.text = call.Text(0);
                e.height = call.Arg(2).dblVal;
                // The list names the arguments that hold points. Here argument 0 is the text and 2
                // the height, so only argument 1 is a point.
                return Add(call, std::move(e), {1});
            });
        case ModelSpaceCount:
            return When(call, DISPATCH_PROPERTYGET, {}, [&] {
                return call.ReturnLong(static_cast<LONG>(m_document->m_drawing.m_entities.size()));
            });
        case Item:
            return When(call, DISPATCH_METHOD, {VT_I4}, [&] {
                const LONG i = call.Arg(0).lVal;
                auto& entities = m_document->m_drawing.m_entities;
                // Positions run from 0 to the count less one; others give E_INVALIDARG before the
                // list is indexed.
                if (i < 0 || static_cast<std::size_t>(i) >= entities.size())
                    return E_INVALIDARG;
                return ReturnEntity(call, m_program, m_document, entities[static_cast<std::size_t>(i)]);
            });
        default: return DISP_E_MEMBERNOTFOUND;
        }
    }

private:
    // The entity with the points of those arguments, on the current layer.
    HRESULT Add(CCadCallContext& call, CDxfEntity entity, std::initializer_list<UINT> pointArgs)
    {
        entity.points.reserve(pointArgs.size());
        for (const UINT arg : pointArgs) {
            CDxfVertex point;
            // Points are read before anything is stored, so a malformed array leaves the drawing
            // as it was and does not use up a pending refusal.
            if (!call.Point(arg, point))
                return E_INVALIDARG;
            entity.points.push_back(point);
        }
        // A refusal comes back as success with a null object, not as an error code. Callers have
        // to test the returned pointer as well as the HRESULT.
        if (m_program.TakeRefusal())
            return call.ReturnObject(nullptr);
        entity.layer.Empty();
        // The entity is moved into the document, so the returned object must refer to the stored
        // one through this pointer and not to the local, which is emptied.
        CDxfEntity* added = m_document->Add(std::move(entity));
        m_program.DrawingChanged();
        return ReturnEntity(call, m_program, m_document, *added);
    }
};

// Stands for a layer by its index and looks the name up at each call, so it holds no pointer that
// a growing layer list could invalidate. It relies on the layer keeping its position.
class CCadLayerObject : public CCadDrawingObject {
public:
    CCadLayerObject(CCadProgram& program, std::shared_ptr<CCadDocument> document, int index)
        : CCadDrawingObject(program, std::move(document)), m_nIndex(index)
    {
    }

protected:
    const char* Name() const override { return "Layer"; }
    HRESULT Answer(CCadCallContext& call) override
    {
        if (call.id != CadDispId::LayerName)
            return DISP_E_MEMBERNOTFOUND;
        return When(call, DISPATCH_PROPERTYGET, {}, [&] {
            // The index is not checked here. The creators answer for it: one takes it from
            // AddLayer, the other has compared it with the number of layers.
            return call.ReturnText(m_document->m_drawing.Layers()[static_cast<std::size_t>(m_nIndex)].name);
        });
    }

private:
    int m_nIndex;
};

class CCadLayersObject : public CCadDrawingObject {
public:
    using CCadDrawingObject::CCadDrawingObject;

protected:
    const char* Name() const override { return "Layers"; }
    HRESULT Answer(CCadCallContext& call) override
    {
        using namespace CadDispId;
        CDxfDrawing& drawing = m_document->m_drawing;
        switch (call.id) {
        case LayersAdd:
            return When(call, DISPATCH_METHOD, {VT_BSTR}, [&] {
                const CString name = call.Text(0);
                // An empty name is refused before the drawing is touched.
                if (name.IsEmpty())
                    return call.Fail("图层名称无效。");
                const int index = drawing.AddLayer(CDxfLayer{name, 7, true, false});
                return call.ReturnObject(new CCadLayerObject(m_program, m_document, index));
            });
        case LayersCount:
            return When(call, DISPATCH_PROPERTYGET, {}, [&] { return call.ReturnLong(static_cast<LONG>(drawing.Layers().size())); });
        case Item:
            return When(call, DISPATCH_METHOD, {VT_I4}, [&] {
                const LONG i = call.Arg(0).lVal;
                // Positions count from 0, and the test is made here because the layer object
                // itself indexes without one.
                if (i < 0 || static_cast<std::size_t>(i) >= drawing.Layers().size())
                    return E_INVALIDARG;
                return call.ReturnObject(new CCadLayerObject(m_program, m_document, i));
            });
        default: return DISP_E_MEMBERNOTFOUND;
        }
    }
};

// Starts empty and is filled by SelectOnScreen; until then the count is 0 and Item refuses any
// position. It holds pointers into the drawing, which the document held by the base class keeps
// alive.
class CCadSelectionSetObject : public CCadDrawingObject {
public:
    using CCadDrawingObject::CCadDrawingObject;

protected:
    const char* Name() const override { return "SelectionSet"; }
    HRESULT Answer(CCadCallContext& call) override
    {
        using namespace CadDispId;
        switch (call.id) {
        case SelectOnScreen:
            return When(call, DISPATCH_METHOD, {VT_ARRAY | VT_I2, VT_ARRAY | VT_VARIANT},
                        [&] { return SelectOnScreenWithFilter(call); });
        case SelectionSetCount:
            return When(call, DISPATCH_PROPERTYGET, {}, [&] { return call.ReturnLong(static_cast<LONG>(m_selected.size())); });
        case Item:
            return When(call, DISPATCH_METHOD, {VT_I4}, [&] {
                const LONG i = call.Arg(0).lVal;
                if (i < 0 || static_cast<std::size_t>(i) >= m_selected.size())
                    return E_INVALIDARG;
                return ReturnEntity(call, m_program, m_document, *m_selected[static_cast<std::size_t>(i)]);
            });
        default: return DISP_E_MEMBERNOTFOUND;
        }
    }

private:
    // The filter holds pairs of a group code and a value; the stand-in knows the visibility
    // code 60 (value 0 visible, 1 invisible).
    HRESULT SelectOnScreenWithFilter(CCadCallContext& call)
    {
        SAFEARRAY* codes = call.Arg(0).parray;
        SAFEARRAY* values = call.Arg(1).parray;
        // The two arrays are parallel, code k belonging to value k, so their lengths must agree.
        // Two empty arrays are valid and mean no filter.
        if (!codes || !values || codes->rgsabound[0].cElements != values->rgsabound[0].cElements)
            return E_INVALIDARG;
        // Entities are taken when their visibility is the one asked, every one without a filter.
        int shown = -1;
        for (ULONG k = 0; k < codes->rgsabound[0].cElements; ++k) {
            SHORT code = 0;
            COleVariant value;
            // Each array is read from its own lower bound, as the two need not start at the same
            // index.
            LONG index = codes->rgsabound[0].lLbound + static_cast<LONG>(k);
            SafeArrayGetElement(codes, &index, &code);
            index = values->rgsabound[0].lLbound + static_cast<LONG>(k);
            SafeArrayGetElement(values, &index, &value);
            // The value is expected as text, not as a number. A pair that does not fit stops the
            // call before the program is asked to select, and the earlier selection stays.
            if (code != 60 || value.vt != VT_BSTR)
                return call.Fail("不支持的选择过滤条件。");
            // Text "0" sets 1 and takes visible entities; other text sets 0 and takes invisible
            // ones. If several pairs are given, the last one decides.
            shown = BstrToGbk(value.bstrVal) == "0" ? 1 : 0;
        }
        std::vector<const CDxfEntity*> chosen;
        m_program.Select(chosen);
        // A new selection replaces the previous one instead of adding to it. Null entries and
        // entities the filter rejects are left out, so the count can be smaller than what the
        // program chose.
        m_selected.clear();
        // The stand-in hands out the entities of the drawing it holds, which it may change.
        for (const CDxfEntity* entity : chosen)
            if (entity && (shown < 0 || entity->visible == (shown == 1)))
                m_selected.push_back(const_cast<CDxfEntity*>(entity));
        return S_OK;
    }

    // Not owned. The pointers need the entities to stay at their addresses in the drawing as long
    // as the set is used.
    std::vector<CDxfEntity*> m_selected;
};

class CCadSelectionSetsObject : public CCadDrawingObject {
public:
    using CCadDrawingObject::CCadDrawingObject;

protected:
    const char* Name() const override { return "SelectionSets"; }
    HRESULT Answer(CCadCallContext& call) override
    {
        if (call.id != CadDispId::SelectionSetsAdd)
            return DISP_E_MEMBERNOTFOUND;
        return When(call, DISPATCH_METHOD, {VT_BSTR}, [&] {
            // The insert both tests and reserves the name: it fails when the name is already
            // there. The name is kept in the document, so releasing the selection set object does
            // not free it for another Add.
            if (!m_document->m_selectionSetNames.insert(call.Text(0)).second)
                return call.Fail("选择集“" + call.Text(0) + "”已经存在。");
            return call.ReturnObject(new CCadSelectionSetObject(m_program, m_document));
        });
    }
};

// Handles input and messages through the program alone. It keeps no document, so holding this
// object does not keep a drawing alive.
class CCadUtilityObject : public CCadAutomationObject {
public:
    using CCadAutomationObject::CCadAutomationObject;

protected:
    const char* Name() const override { return "Utility"; }
    HRESULT Answer(CCadCallContext& call) override
    {
        using namespace CadDispId;
        switch (call.id) {
        case UtilGetPoint: return GetPoint(call);
        case UtilGetString:
            return When(call, DISPATCH_METHOD, {VT_I4, VT_BSTR}, [&] {
                CString text;
                // A false return is treated as cancelling and becomes an automation error, which
                // lets the caller tell it from an empty text that was really entered.
                if (!m_program.GetText(call.Text(1), text))
                    return call.Fail(kCancelled);
                return call.ReturnText(text);
            });
        case UtilPrompt:
            return When(call, DISPATCH_METHOD, {VT_BSTR}, [&] {
                m_program.Prompt(call.Text(0));
                return S_OK;
            });
        default: return DISP_E_MEMBERNOTFOUND;
        }
    }

private:
    static constexpr const char* kCancelled = "用户取消了输入。";

    // The base point is an array of three doubles, or the missing argument.
    HRESULT GetPoint(CCadCallContext& call)
    {
        // An omitted optional argument arrives as VT_ERROR with the code DISP_E_PARAMNOTFOUND.
        // VT_ERROR with another code is not taken as missing and fails the second check as a type
        // mismatch.
        const bool missing = call.Expect(DISPATCH_METHOD, {VT_ERROR, VT_BSTR}) == S_OK &&
                             call.Arg(0).scode == DISP_E_PARAMNOTFOUND;
        if (!missing) {
            const HRESULT hr = call.Expect(DISPATCH_METHOD, {kDoubles, VT_BSTR});
            if (FAILED(hr))
                return hr;
        }
        CDxfVertex point;
        if (!missing && !call.Point(0, point))
            return E_INVALIDARG;
        // The point goes in as the base point and comes back as the picked one. The last argument
        // tells the program whether it holds a base point; without one it is just a default
        // vertex.
        if (!m_program.PickPoint(call.Text(1), point, missing ? FALSE : TRUE))
            return call.Fail(kCancelled);
        return call.ReturnPoint(point);
    }
};

// The way from a drawing to its parts. A property get makes a new object each time, so two reads
// of the same property give different pointers to the same underlying data.
class CCadDocumentObject : public CCadDrawingObject {
public:
    using CCadDrawingObject::CCadDrawingObject;

protected:
    const char* Name() const override { return "Document"; }
    HRESULT Answer(CCadCallContext& call) override
    {
        using namespace CadDispId;
        switch (call.id) {
        case DocModelSpace: return Give<CCadModelSpaceObject>(call);
        case DocLayers: return Give<CCadLayersObject>(call);
        case DocSelectionSets: return Give<CCadSelectionSetsObject>(call);
        case DocUtility:
            return When(call, DISPATCH_PROPERTYGET, {}, [&] { return call.ReturnObject(new CCadUtilityObject(m_program)); });
        default: return DISP_E_MEMBERNOTFOUND;
        }
    }

private:
    template <class Object>
    HRESULT Give(CCadCallContext& call)
    {
        // The new object takes its own share of the document, so it goes on working after the
        // caller has released this one.
        return When(call, DISPATCH_PROPERTYGET, {}, [&] { return call.ReturnObject(new Object(m_program, m_document)); });
    }
};

// The root of the tree. It asks the program for the current document at each call instead of
// storing one, so it follows the program when drawings are opened or closed.
class CCadApplicationObject : public CCadAutomationObject {
public:
    CCadApplicationObject(CCadProgram& program, CCadProduct product)
        : CCadAutomationObject(program), m_product(product)
    {
    }

protected:
    const char* Name() const override { return "Application"; }
    HRESULT Answer(CCadCallContext& call) override
    {
        using namespace CadDispId;
        switch (call.id) {
        case AppVisible:
            return When(call, DISPATCH_PROPERTYPUT, {VT_BOOL}, [&] {
                // Visibility is mapped to the window: true brings the program forward, false
                // minimises it.
                if (call.Arg(0).boolVal)
                    m_program.Activate();
                else
                    m_program.Minimize();
                return S_OK;
            });
        case AppKeepDrawing: return When(call, DISPATCH_METHOD, {}, [&] { return SaveDrawing(call, false); });
        case AppCloseDrawing: return When(call, DISPATCH_METHOD, {}, [&] { return SaveDrawing(call, true); });
        case AppWindowState:
            return When(call, DISPATCH_PROPERTYPUT, {VT_I4}, [&] {
                const LONG state = call.Arg(0).lVal;
                if (state == WindowMinimized)
                    m_program.Minimize();
                else if (state == WindowMaximized || state == 1)
                    m_program.Activate();
                else
                    return E_INVALIDARG;
                return S_OK;
            });
        case AppWindowHandle:
            return When(call, DISPATCH_PROPERTYGET, {}, [&] {
                const LONGLONG handle = m_program.WindowHandle();
                // A VT_I4 result has room for 32 bits, so only the low half of the handle is
                // returned: 0x100020A3C becomes 0x20A3C. The other products get the full value.
                if (m_product == CCadProduct::AutoCad)
                    return call.ReturnLong(static_cast<LONG>(handle & 0xFFFFFFFF));
                return call.ReturnLongLong(handle);
            });
        case AppActiveDocument:
            return When(call, DISPATCH_PROPERTYGET, {}, [&] {
                std::shared_ptr<CCadDocument> document = m_program.Document();
                if (!document)
                    return call.Fail("没有打开的图形。");
                return call.ReturnObject(new CCadDocumentObject(m_program, std::move(document)));
            });
        default: return DISP_E_MEMBERNOTFOUND;
        }
    }

private:
    // What the system added is saved into the drawing's file; closing lets the drawing go after.
    HRESULT SaveDrawing(CCadCallContext& call, bool close)
    {
        const std::shared_ptr<CCadDocument> document = m_program.Document();
        // With no drawing open there is nothing to save, and both the save and the close call
        // succeed.
        if (!document)
            return S_OK;
        const CString error = document->Save();
        // A non-empty text is the reason the save failed. Returning here keeps the drawing open,
        // so a failed save does not lose the changes by closing.
        if (!error.IsEmpty())
            return call.Fail(error);
        if (close)
            m_program.CloseDrawing();
        return S_OK;
    }

    CCadProduct m_product;
};

} // namespace

// Makes a new application object at each call; they share the given program, and the product
// affects only the type of the window handle.
IDispatch* GetActiveCadApplication(CCadProgram& program, CCadProduct product)
{
    return new CCadApplicationObject(program, product);
}
