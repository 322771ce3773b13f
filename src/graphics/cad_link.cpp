#include "graphics/cad_link.h"

CCadConnection* CCadLink::Selected()
{
    switch (m_nProgram) {
    case 1: return &m_autoCad;
    case 2: return &m_zwCad;
    case 3: return &m_gstarCad;
    default: return nullptr;
    }
}

// Every program reaches the same CAD stand-in, so detection finds the first one running.
CCadConnection* CCadLink::SelectedOrDetected()
{
    if (!Selected())
        m_nProgram = 1;
    return Selected();
}

void CCadLink::SetProgram(int program)
{
    Disconnect();
    m_nProgram = program;
}

void CCadLink::Connect(CString& error)
{
    error = SelectedOrDetected()->Connect();
}

int CCadLink::ConnectForOutput(int newDrawing)
{
    return SelectedOrDetected()->ConnectForOutput(newDrawing);
}

void CCadLink::Disconnect()
{
    if (CCadConnection* c = Selected())
        c->Disconnect();
}

int CCadLink::IsDrawingOpen() const
{
    switch (m_nProgram) {
    case 1: return m_autoCad.IsDrawingOpen();
    case 2: return m_zwCad.IsDrawingOpen();
    case 3: return m_gstarCad.IsDrawingOpen();
    default: return 0;
    }
}

void CCadLink::ActivateApp()
{
    if (CCadConnection* c = Selected())
        c->ActivateApp();
}

void CCadLink::MinimizeApp()
{
    if (CCadConnection* c = Selected())
        c->MinimizeApp();
}

void CCadLink::AddLine(CString layer, double x1, double y1, double x2, double y2)
{
    if (CCadConnection* c = Selected())
        c->AddLine(layer, x1, y1, x2, y2);
}

void CCadLink::AddCircle(CString layer, double x, double y, double radius)
{
    if (CCadConnection* c = Selected())
        c->AddCircle(layer, x, y, radius);
}

void CCadLink::AddPoint(CString layer, double x, double y, double z)
{
    if (CCadConnection* c = Selected())
        c->AddPoint(layer, x, y, z);
}

void CCadLink::AddText(CString layer, double x, double y, CString text, double height,
                       double rotation)
{
    if (CCadConnection* c = Selected())
        c->AddText(layer, x, y, text, height, rotation);
}

int CCadLink::GetLayerNames(CStringArray& names)
{
    names.RemoveAll();
    CCadConnection* c = Selected();
    return c ? c->GetLayerNames(names) : 0;
}

int CCadLink::GetPoint(double& x, double& y, double& z, CString prompt, const CCadPt* basePoint)
{
    CCadConnection* c = Selected();
    return c ? c->GetPoint(x, y, z, prompt, basePoint) : 0;
}

CString CCadLink::GetString(CString prompt)
{
    CCadConnection* c = Selected();
    return c ? c->GetString(prompt) : CString();
}

int CCadLink::SelectEntities(CArray<CCadEntity>& entities, CString prompt, int minimize)
{
    CCadConnection* c = Selected();
    if (!c) {
        entities.RemoveAll();
        return 0;
    }
    return c->SelectEntities(entities, prompt, minimize);
}

int CCadLink::PickPolyline(CString& layer, CString& className, CArray<CCadPt>& points,
                           CString prompt, int minimize)
{
    CCadConnection* c = Selected();
    return c ? c->PickPolyline(layer, className, points, prompt, minimize) : 0;
}

int CCadLink::GetModelSpaceEntities(CArray<CCadEntity>& entities)
{
    CCadConnection* c = Selected();
    if (!c) {
        entities.RemoveAll();
        return 0;
    }
    return c->GetModelSpaceEntities(entities);
}

int CCadLink::GetEntityInfo(CCadEntity entity, CString& layer, CString& className, BOOL& visible)
{
    layer.Empty();
    className.Empty();
    visible = FALSE;
    return Selected() ? CCadConnection::GetEntityInfo(entity, layer, className, visible) : 0;
}

CString CCadLink::GetEntityClass(CCadEntity entity)
{
    CString layer, className;
    BOOL visible = FALSE;
    return GetEntityInfo(entity, layer, className, visible) ? className : CString();
}

int CCadLink::ReadEntityPoints(CCadEntity entity, CArray<CCadPt>& points, CString& layer,
                               CString& className)
{
    CCadConnection* c = Selected();
    return c ? c->ReadEntityPoints(entity, points, layer, className) : 0;
}

int CCadLink::ReadLwPolyline(CCadEntity entity, CString& layer, CArray<CCadPt>& points)
{
    return RunReader([&] { CCadConnection::ReadLwPolyline(entity, layer, points); });
}

int CCadLink::Read2dPolyline(CCadEntity entity, CString& layer, CArray<CCadPt>& points)
{
    return RunReader([&] { CCadConnection::Read2dPolyline(entity, layer, points); });
}

int CCadLink::Read3dPolyline(CCadEntity entity, CString& layer, CArray<CCadPt>& points)
{
    return RunReader([&] { CCadConnection::Read3dPolyline(entity, layer, points); });
}

int CCadLink::ReadLine(CCadEntity entity, CString& layer, CArray<CCadPt>& points)
{
    return RunReader([&] { CCadConnection::ReadLine(entity, layer, points); });
}

int CCadLink::ReadArc(CCadEntity entity, CString& layer, CArray<CCadPt>& points, double& first,
                      double& second)
{
    return RunReader([&] { CCadConnection::ReadArc(entity, layer, points, first, second); });
}

int CCadLink::ReadCircle(CCadEntity entity, CString& layer, double& x, double& y, double& z,
                         double& radius)
{
    return RunReader([&] { CCadConnection::ReadCircle(entity, layer, x, y, z, radius); });
}

int CCadLink::ReadPoint(CCadEntity entity, CString& layer, double& x, double& y, double& z)
{
    return RunReader([&] { CCadConnection::ReadPoint(entity, layer, x, y, z); });
}

int CCadLink::ReadText(CCadEntity entity, CString& layer, double& x, double& y, double& z,
                       CString& text)
{
    return RunReader([&] { CCadConnection::ReadText(entity, layer, x, y, z, text); });
}

int CCadLink::ReadSpline(CCadEntity entity, CArray<CCadPt>& points)
{
    if (!Selected()) {
        points.RemoveAll();
        return 0;
    }
    return CCadConnection::ReadSpline(entity, points);
}

int CCadLink::ReadBlockReference(CCadEntity entity, double& x, double& y, double& z)
{
    return Selected() ? CCadConnection::ReadBlockReference(entity, x, y, z) : 0;
}
