/*
 * Forwards drawing, picking and reading calls to whichever of three connections m_nProgram
 * selects, so callers need not tell the CAD programs apart. OnSelected makes the choice: its
 * generic lambda is compiled for each connection type, and with no selection the fallback comes
 * back without the lambda running. Connect comes before the drawing work, since it also turns
 * automatic selection into program 1. The functions at the end build on the link: they connect
 * with a message, ask about arcs and contain the automation errors of a whole command.
 */
#include "graphics/cad_link.h"

#include "graphics/cad_program.h"
#include "platform/user_interaction.h"

#include <cmath>

void CCadLink::SetProgram(int program)
{
    // All three are let go before the number changes, whichever was selected; CCadLink::Disconnect
    // would reach only the selected one.
    m_autoCad.Disconnect();
    m_zwCad.Disconnect();
    m_gstarCad.Disconnect();
    m_nProgram = program;
}

// Every program reaches the same CAD stand-in, so detection finds the first one running.
void CCadLink::Connect(CString& error)
{
    // Any number outside 1 to 3 becomes 1 and stays 1 even when connecting fails, so later calls
    // go to the first connection.
    if (!IsSelected())
        m_nProgram = 1;
    error = OnSelected([](auto& c) { return c.Connect(); }, CString());
}

int CCadLink::ConnectForOutput(int newDrawing)
{
    // The new drawing has to exist first, because Connect attaches to the drawing that is open.
    if (newDrawing)
        GetCadProgram().NewDrawing();
    CString error;
    Connect(error);
    return error.IsEmpty() ? 1 : 0;
}

void CCadLink::Disconnect()
{
    // The 0 only gives the lambda the value that OnSelected has to return.
    OnSelected([](auto& c) { c.Disconnect(); return 0; }, 0);
}

void CCadLink::ReleaseConnections()
{
    m_autoCad.ReleaseAll();
    m_zwCad.ReleaseAll();
    m_gstarCad.ReleaseAll();
}

int CCadLink::IsDrawingOpen() const
{
    // OnSelected is not const, so this const method repeats its switch.
    switch (m_nProgram) {
    case 1: return m_autoCad.IsDrawingOpen();
    case 2: return m_zwCad.IsDrawingOpen();
    case 3: return m_gstarCad.IsDrawingOpen();
    default: return 0;
    }
}

void CCadLink::ActivateApp()
{
    OnSelected([](auto& c) { c.ActivateApp(); return 0; }, 0);
}

void CCadLink::MinimizeApp()
{
    OnSelected([](auto& c) { c.MinimizeApp(); return 0; }, 0);
}

void CCadLink::AddLine(CString layer, double x1, double y1, double x2, double y2)
{
    OnSelected([&](auto& c) { c.WriteLine(layer, x1, y1, x2, y2); return 0; }, 0);
}

void CCadLink::AddCircle(CString layer, double x, double y, double radius)
{
    OnSelected([&](auto& c) { c.WriteCircle(layer, x, y, radius); return 0; }, 0);
}

void CCadLink::AddPoint(CString layer, double x, double y, double z)
{
    OnSelected([&](auto& c) { c.WritePoint(layer, x, y, z); return 0; }, 0);
}

void CCadLink::AddText(CString layer, double x, double y, CString text, double height, double rotation)
{
    OnSelected([&](auto& c) { c.WriteText(layer, x, y, text, height, rotation); return 0; }, 0);
}

int CCadLink::GetLayerNames(CStringArray& names)
{
    // Emptied first, so with no program selected the result is 0 and no names of an earlier call
    // remain.
    names.RemoveAll();
    OnSelected([&](auto& c) { c.GetLayerNames(&names); return 0; }, 0);
    return names.GetSize() > 0 ? 1 : 0;
}

int CCadLink::GetPoint(double& x, double& y, double& z, CString prompt, VARIANT basePoint)
{
    // With no program selected, x, y and z keep what the caller had in them.
    return OnSelected([&](auto& c) { return c.GetPoint(&x, &y, &z, prompt, basePoint); }, 0);
}

CString CCadLink::GetString(CString prompt)
{
    return OnSelected([&](auto& c) { return c.GetString(prompt); }, CString());
}

int CCadLink::SelectEntities(CArray<IDispatch*, IDispatch*>& entities, CString prompt, int minimize)
{
    entities.RemoveAll();
    return OnSelected([&](auto& c) { return c.SelectEntities(&entities, prompt, minimize); }, 0);
}

int CCadLink::PickPolyline(CString& layer, CString& className, CArray<CCadPt>& points, CString prompt,
                           int minimize)
{
    return OnSelected([&](auto& c) { return c.PickPolyline(&layer, &className, &points, prompt, minimize); }, 0);
}

int CCadLink::GetModelSpaceEntities(CArray<IDispatch*, IDispatch*>& entities)
{
    entities.RemoveAll();
    return OnSelected([&](auto& c) { return c.ReadAllEntities(&entities); }, 0);
}

// The entity readers are the AutoCad connection's for every program.
int CCadLink::GetEntityInfo(IDispatch* entity, CString& layer, CString& className, BOOL& visible)
{
    // Preset because ReadEntityCoordinates ignores the result and goes by visible alone: with no
    // program selected the entity counts as hidden.
    layer.Empty();
    className.Empty();
    visible = FALSE;
    return IsSelected() ? CAutoCadConnection::GetEntityInfo(entity, &layer, &className, &visible) : 0;
}

CString CCadLink::GetEntityClass(IDispatch* entity)
{
    // The class alone: one property read where the entity's whole information takes three, and a
    // pick asks it of every entity.
    return IsSelected() && entity ? CCadEntity(entity).GetObjectName() : CString();
}

int CCadLink::ReadEntityPoints(IDispatch* entity, CArray<CCadPt>& points, CString& layer, CString& className)
{
    return OnSelected([&](auto& c) { return c.ReadEntityPoints(entity, &points, &layer, &className); }, 0);
}

int CCadLink::ReadLwPolyline(IDispatch* entity, CString& layer, CArray<CCadPt>& points)
{
    // Here and in the readers below that end in return 1, the 1 says only that a program was
    // selected, not that any points were found.
    return OnSelected([&](auto& c) { c.ReadPolyline(entity, &layer, &points); return 1; }, 0);
}

int CCadLink::Read2dPolyline(IDispatch* entity, CString& layer, CArray<CCadPt>& points)
{
    return OnSelected([&](auto& c) { c.ReadPolyline2d(entity, &layer, &points); return 1; }, 0);
}

int CCadLink::Read3dPolyline(IDispatch* entity, CString& layer, CArray<CCadPt>& points)
{
    return OnSelected([&](auto& c) { c.ReadPolyline3d(entity, &layer, &points); return 1; }, 0);
}

int CCadLink::ReadLine(IDispatch* entity, CString& layer, CArray<CCadPt>& points)
{
    return OnSelected([&](auto& c) { c.ReadLine(entity, &layer, &points); return 1; }, 0);
}

int CCadLink::ReadArc(IDispatch* entity, CString& layer, CArray<CCadPt>& points, double& first, double& second)
{
    return OnSelected([&](auto& c) { c.ReadArc(entity, &layer, &points, &first, &second); return 1; }, 0);
}

int CCadLink::ReadCircle(IDispatch* entity, CString& layer, double& x, double& y, double& z, double& radius)
{
    return OnSelected([&](auto& c) { c.ReadCircle(entity, &layer, &x, &y, &z, &radius); return 1; }, 0);
}

int CCadLink::ReadPoint(IDispatch* entity, CString& layer, double& x, double& y, double& z)
{
    return OnSelected([&](auto& c) { c.ReadPoint(entity, &layer, &x, &y, &z); return 1; }, 0);
}

int CCadLink::ReadText(IDispatch* entity, CString& layer, double& x, double& y, double& z, CString& text)
{
    return OnSelected([&](auto& c) { c.ReadText(entity, &layer, &x, &y, &z, &text); return 1; }, 0);
}

int CCadLink::ReadSpline(IDispatch* entity, CArray<CCadPt>& points)
{
    points.RemoveAll();
    // The connection's own result is passed on here, not a fixed 1.
    return OnSelected([&](auto& c) { return c.ReadSpline(entity, &points); }, 0);
}

int CCadLink::ReadBlockReference(IDispatch* entity, double& x, double& y, double& z)
{
    return OnSelected([&](auto& c) { c.ReadBlockReference(entity, &x, &y, &z); return 1; }, 0);
}

CString CadConnectionFailure(const CString& reason)
{
    return "未连接到CAD。\r\n" + reason;
}

BOOL ConnectOrTell(CCadLink& link)
{
    CString reason;
    link.Connect(reason);
    // An empty reason is the only sign of success that Connect gives.
    if (reason.IsEmpty())
        return TRUE;
    AfxMessageBox(CadConnectionFailure(reason));
    return FALSE;
}

bool PolylineHoldsArcs(const CArray<CCadPt>& vertices)
{
    // A bulge belongs to the segment from its vertex to the next: 0 is straight, 1 a half circle,
    // and the sign gives the turning direction, hence the absolute value. With one vertex or none
    // the loop does not run and the answer is false.
    for (int i = 0; i + 1 < vertices.GetSize(); ++i)
        if (std::fabs(vertices[i].bulge) > 1e-8)
            return true;
    return false;
}

bool ArcsTakenAsChords(const CArray<CCadPt>& vertices)
{
    return !PolylineHoldsArcs(vertices) ||
           AfxMessageBox("多段线含圆弧，导入的只是各顶点的坐标，圆弧段将成为顶点间的直线。\n按“是”仍导入顶点坐标，按“否”放弃导入。",
                         MB_YESNO) == IDYES;
}

BOOL RunCadCommand(CCadLink& link, const std::function<void()>& command)
{
    // Only CException and its subclasses are handled; other exceptions pass through to the caller.
    try {
        command();
        return TRUE;
    } catch (const CException& error) {
        error.ReportError();
        try {
            // Minimising has to come before the release, as it works through the connection the
            // release drops. It has its own try because an exception leaving this handler would
            // skip the release.
            link.MinimizeApp();
        } catch (const CException&) {
            // The CAD program that failed may refuse this too; the user has its first error.
        }
        link.ReleaseConnections();
        return FALSE;
    }
}
