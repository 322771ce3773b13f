#pragma once
// The connections to AutoCad, 中望Cad and 浩辰Cad: each drives its program through the program's
// automation objects by fixed dispatch id. The three are one class template that differs only in
// the program's messages and in how the program hands out its window handle; within a class every
// operation calls that class's own operations. An automation error reaches the caller as a
// CException except where an operation says it catches it.

#include "graphics/cad/cad_automation.h"
#include "model/cad_pt.h"
#include "platform/carray.h"
#include "platform/cstring.h"
#include "platform/cstringarray.h"
#include "platform/ole_dispatch_driver.h"
#include "platform/safe_array_builder.h"

class CCadLink;

// A driver around one entity that a reader borrows from its owner: it adds no reference and gives
// none back.
class CCadEntity : public COleDispatchDriver {
public:
    explicit CCadEntity(IDispatch* entity) : COleDispatchDriver(entity, FALSE) {}
    // The entity's class name, such as "AcDbPolyline".
    CString GetObjectName() const;
    CString GetLayer() const;
};

template <CCadProduct Product>
class CCadConnection {
public:
    CCadConnection() = default;
    CCadConnection(const CCadConnection&) = delete;
    CCadConnection& operator=(const CCadConnection&) = delete;
    // Releases what it holds without a call on the CAD program.
    ~CCadConnection() = default;

    // Attaches to the drawing open in the program, letting the user open one when none is; ""
    // when connected, else the reason. A drawing that was open before is kept open afterwards.
    CString Connect();
    int IsDrawingOpen() const { return m_app.m_lpDispatch && m_doc.m_lpDispatch; }
    // Leaves the drawing to the user (shown, what was added saved) when it was open before the
    // connection, else lets it go; then releases everything.
    void Disconnect();

    void WriteCircle(CString layer, double x, double y, double radius);
    void WriteLine(CString layer, double x1, double y1, double x2, double y2);
    void WritePoint(CString layer, double x, double y, double z);
    // Nothing for an empty text; the angle in radians.
    void WriteText(CString layer, double x, double y, CString text, double height, double angle);

    void ActivateApp();
    void MinimizeApp();
    // A message on the CAD command line, on a line of its own.
    void Prompt(CString message);
    // basePoint: an array of three doubles, or the missing argument. 0 when cancelled.
    int GetPoint(double* x, double* y, double* z, CString prompt, VARIANT basePoint);
    // The caller's prompt, or the program's own when it is empty; "" when cancelled.
    CString GetString(CString prompt);
    // The selection in reverse order; the references belong to the caller.
    int SelectEntities(CArray<IDispatch*, IDispatch*>* entities, CString prompt, BOOL minimise);
    int PickPolyline(CString* layer, CString* objectName, CArray<CCadPt>* points,
                     CString prompt, BOOL minimise);
    // Every entity of the drawing; the references belong to the caller. An automation error is
    // shown and gives 0.
    int ReadAllEntities(CArray<IDispatch*, IDispatch*>* entities);
    void GetLayerNames(CStringArray* names);

    // The readers use the entity alone.
    static int GetEntityInfo(IDispatch* entity, CString* layer, CString* objectName, BOOL* flag);
    static int ReadEntityPoints(IDispatch* entity, CArray<CCadPt>* points, CString* layer,
                                CString* objectName);
    static void ReadPolyline(IDispatch* entity, CString* layer, CArray<CCadPt>* points);
    static void ReadPolyline2d(IDispatch* entity, CString* layer, CArray<CCadPt>* points);
    static void ReadPolyline3d(IDispatch* entity, CString* layer, CArray<CCadPt>* points);
    static void ReadLine(IDispatch* entity, CString* layer, CArray<CCadPt>* points);
    // Start point, end point and centre; the radius and the swept angle in radians.
    static void ReadArc(IDispatch* entity, CString* layer, CArray<CCadPt>* points,
                        double* first, double* second);
    static void ReadCircle(IDispatch* entity, CString* layer, double* x, double* y, double* z,
                           double* radius);
    static void ReadPoint(IDispatch* entity, CString* layer, double* x, double* y, double* z);
    static void ReadBlockReference(IDispatch* entity, double* x, double* y, double* z);
    // Its fit points, else its control points; 0 when it could not be read.
    static int ReadSpline(IDispatch* entity, CArray<CCadPt>* points);
    // A multi-line text comes as plain text; an error keeps what was read.
    static void ReadText(IDispatch* entity, CString* layer, double* x, double* y, double* z,
                         CString* text);

    COleDispatchDriver m_app;
    COleDispatchDriver m_doc;
    COleDispatchDriver m_utility;
    COleDispatchDriver m_modelSpace;
    COleDispatchDriver m_layers;
    CSafeArrayBuilder m_arrays;
    BOOL m_keepOpen = FALSE;

private:
    friend class CCadLink;

    void ReleaseAll();
    // Adds an entity by the model space's method and puts it on the layer; angle, when given,
    // turns a text.
    template <class... Args>
    void AddEntity(const CString& layer, const double* angle, DISPID method, const char* paramInfo,
                   const Args&... args);
};

using CAutoCadConnection = CCadConnection<CCadProduct::AutoCad>;
using CZwCadConnection = CCadConnection<CCadProduct::ZwCad>;
using CGstarCadConnection = CCadConnection<CCadProduct::GstarCad>;

extern template class CCadConnection<CCadProduct::AutoCad>;
extern template class CCadConnection<CCadProduct::ZwCad>;
extern template class CCadConnection<CCadProduct::GstarCad>;
