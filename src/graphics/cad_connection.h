#pragma once
// The connections to the three CAD programs. All three reach the one CAD stand-in of the process
// (cad_program.h) and differ only in their messages; a connection holds one handle on the
// stand-in's open drawing while it is connected, and entities travel as handles into it.

#include "graphics/cad_program.h"
#include "model/cad_pt.h"
#include "platform/carray.h"
#include "platform/cstring.h"
#include "platform/cstringarray.h"
#include "platform/types.h"

#include <memory>

class CCadConnection {
public:
    // The messages of one program.
    struct CWordings {
        const char* writeFailed;  // an entity could not be added
        const char* notConnected; // no drawing is held
        const char* noDrawing;    // the drawing holds no entity
    };

    explicit CCadConnection(const CWordings& wordings) : m_wordings(wordings) {}
    CCadConnection(const CCadConnection&) = delete;
    CCadConnection& operator=(const CCadConnection&) = delete;

    // Attaches to the drawing open in the program, letting the user open one when none is; ""
    // when connected, else the reason.
    CString Connect();
    // Attaches for writing a drawing: 0 into the open drawing, 1 into a new one whose file is
    // asked when it is saved. Nonzero when ready.
    int ConnectForOutput(int newDrawing);
    // Saves what was added and lets the drawing go; a drawing the connection made is shown.
    void Disconnect();
    int IsDrawingOpen() const { return m_document != nullptr; }
    void ActivateApp();
    void MinimizeApp();

    void AddLine(const CString& layer, double x1, double y1, double x2, double y2);
    void AddCircle(const CString& layer, double x, double y, double radius);
    void AddPoint(const CString& layer, double x, double y, double z);
    // Nothing for an empty text; rotation in radians.
    void AddText(const CString& layer, double x, double y, const CString& text, double height,
                 double rotation);

    int GetLayerNames(CStringArray& names) const;
    int GetModelSpaceEntities(CArray<CCadEntity>& entities) const;
    // The base point, when given, is where the pick starts from.
    int GetPoint(double& x, double& y, double& z, const CString& prompt,
                 const CCadPt* basePoint = nullptr);
    CString GetString(const CString& prompt);
    int SelectEntities(CArray<CCadEntity>& entities, const CString& prompt, int minimize);
    int PickPolyline(CString& layer, CString& className, CArray<CCadPt>& points,
                     const CString& prompt, int minimize);
    int ReadEntityPoints(CCadEntity entity, CArray<CCadPt>& points, CString& layer,
                         CString& className) const;

    // Readers of one entity, the same for every program.
    static int GetEntityInfo(CCadEntity entity, CString& layer, CString& className, BOOL& visible);
    static void ReadLwPolyline(CCadEntity entity, CString& layer, CArray<CCadPt>& points);
    static void Read2dPolyline(CCadEntity entity, CString& layer, CArray<CCadPt>& points);
    static void Read3dPolyline(CCadEntity entity, CString& layer, CArray<CCadPt>& points);
    static void ReadLine(CCadEntity entity, CString& layer, CArray<CCadPt>& points);
    // Start point, end point and centre; the radius and the swept angle in radians.
    static void ReadArc(CCadEntity entity, CString& layer, CArray<CCadPt>& points, double& first,
                        double& second);
    static void ReadCircle(CCadEntity entity, CString& layer, double& x, double& y, double& z,
                           double& radius);
    static void ReadPoint(CCadEntity entity, CString& layer, double& x, double& y, double& z);
    static void ReadText(CCadEntity entity, CString& layer, double& x, double& y, double& z,
                         CString& text);
    static int ReadSpline(CCadEntity entity, CArray<CCadPt>& points);
    static int ReadBlockReference(CCadEntity entity, double& x, double& y, double& z);

    // The class name CAD gives the entity ("AcDbLine").
    static CString ClassNameOf(CCadEntity entity);

private:
    // Adds the entity to the held drawing, or reports that it could not.
    void Add(CDxfEntity entity);

    std::shared_ptr<CCadDocument> m_document;
    BOOL m_bMadeDrawing = FALSE;
    CWordings m_wordings;
};

class CAutoCadConnection : public CCadConnection {
public:
    CAutoCadConnection();
};

class CZwCadConnection : public CCadConnection {
public:
    CZwCadConnection();
};

class CGstarCadConnection : public CCadConnection {
public:
    CGstarCadConnection();
};
