#pragma once
// The one gateway to the CAD program: the selected program (0 automatic, 1 AutoCad, 2 中望Cad,
// 3 浩辰Cad) and one connection of each, to which every operation is forwarded. With no program
// selected every operation returns 0, an empty text or an empty list and touches no drawing.

#include "graphics/cad_connection.h"
#include "model/cad_pt.h"
#include "platform/carray.h"
#include "platform/cstring.h"
#include "platform/cstringarray.h"
#include "platform/types.h"

class QWidget;

// A sample of the 3-D point extraction: the entities of this class on this layer (every layer
// when empty) are read.
struct CCadSample {
    CString m_strClassName;
    CString m_strLayer;
};

class CCadLink {
public:
    CCadLink() = default;
    CCadLink(const CCadLink&) = delete;
    CCadLink& operator=(const CCadLink&) = delete;

    int GetProgram() const { return m_nProgram; }
    // Disconnects, then selects the program.
    void SetProgram(int program);

    // Connects to the program's open drawing; error empty when connected, else the reason.
    // Automatic detection settles on the first program.
    void Connect(CString& error);
    // Ready to receive a drawing: 0 into the open drawing, 1 into a new one.
    int ConnectForOutput(int newDrawing);
    void Disconnect();
    int IsDrawingOpen() const;
    void ActivateApp();
    void MinimizeApp();

    void AddLine(CString layer, double x1, double y1, double x2, double y2);
    void AddCircle(CString layer, double x, double y, double radius);
    void AddPoint(CString layer, double x, double y, double z);
    void AddText(CString layer, double x, double y, CString text, double height, double rotation);

    int GetLayerNames(CStringArray& names);
    int GetPoint(double& x, double& y, double& z, CString prompt, const CCadPt* basePoint = nullptr);
    CString GetString(CString prompt);
    int SelectEntities(CArray<CCadEntity>& entities, CString prompt, int minimize);
    int PickPolyline(CString& layer, CString& className, CArray<CCadPt>& points, CString prompt,
                     int minimize);
    int GetModelSpaceEntities(CArray<CCadEntity>& entities);

    int GetEntityInfo(CCadEntity entity, CString& layer, CString& className, BOOL& visible);
    CString GetEntityClass(CCadEntity entity);
    int ReadEntityPoints(CCadEntity entity, CArray<CCadPt>& points, CString& layer,
                         CString& className);
    int ReadLwPolyline(CCadEntity entity, CString& layer, CArray<CCadPt>& points);
    int Read2dPolyline(CCadEntity entity, CString& layer, CArray<CCadPt>& points);
    int Read3dPolyline(CCadEntity entity, CString& layer, CArray<CCadPt>& points);
    int ReadLine(CCadEntity entity, CString& layer, CArray<CCadPt>& points);
    int ReadArc(CCadEntity entity, CString& layer, CArray<CCadPt>& points, double& first,
                double& second);
    int ReadCircle(CCadEntity entity, CString& layer, double& x, double& y, double& z,
                   double& radius);
    int ReadPoint(CCadEntity entity, CString& layer, double& x, double& y, double& z);
    int ReadText(CCadEntity entity, CString& layer, double& x, double& y, double& z, CString& text);
    int ReadSpline(CCadEntity entity, CArray<CCadPt>& points);
    int ReadBlockReference(CCadEntity entity, double& x, double& y, double& z);

    // The points of the entities, duplicates removed; 1 when at least one point came out. With
    // the annotation flag, or with samples, texts (numeric ones, moved by the offsets), splines
    // and block references give points too; the progress window, when given, shows how far the
    // reading is.
    int ReadEntityCoordinates(CArray<CCadPt>& points, const CArray<CCadEntity>& entities,
                              int annotation, double textOffsetX, double textOffsetY,
                              const CArray<CCadSample>* samples, QWidget* progress);

private:
    // The connection of the selected program, null when none is selected.
    CCadConnection* Selected();
    // Settles automatic detection on a program.
    CCadConnection* SelectedOrDetected();
    // Runs an entity reader while a program is selected: 1 then, else 0.
    template <class Read>
    int RunReader(Read read)
    {
        if (!Selected())
            return 0;
        read();
        return 1;
    }

    int m_nProgram = 0;
    CAutoCadConnection m_autoCad;
    CZwCadConnection m_zwCad;
    CGstarCadConnection m_gstarCad;
};

// Duplicates (within 0.001 in x and in y) removed keeping the order, by a hash of millimetre keys.
void RemoveDuplicatePointsHashed(CArray<CCadPt>& points);
// Duplicates removed after sorting by ComparePointsXY; each point is compared with the last kept.
void RemoveDuplicatePointsSorted(CArray<CCadPt>& points);
// a before b: smaller x, or the same x and smaller y.
bool ComparePointsXY(const CCadPt& a, const CCadPt& b);
