#pragma once
// The one gateway to the CAD program: the selected program (0 automatic, 1 AutoCad, 2 中望Cad,
// 3 浩辰Cad) and one connection of each, to which every operation is forwarded unchanged. With no
// program selected every operation returns 0, an empty text or an empty list and touches no
// drawing. Entities travel as the CAD program's object references; a list filled by the link
// owns its references (a CDispatchList gives them back).

#include "graphics/cad/cad_connection.h"
#include "graphics/cad/cad_rules.h"
#include "model/cad_pt.h"
#include "platform/carray.h"
#include "platform/cstring.h"
#include "platform/cstringarray.h"
#include "platform/ole_dispatch_driver.h"
#include "platform/types.h"

#include <functional>
#include <utility>
#include <vector>

class QWidget;

// What a reading of entities left out: the entities of each class it does not read, and the
// duplicate points dropped where the kept point has another elevation.
class CCadReadReport {
public:
    void CountUnread(const CString& className);
    void CountOtherElevations(int points) { m_nOtherElevations += points; }
    // What the user is told of it, "" when everything was taken.
    CString Text() const;

private:
    std::vector<std::pair<CString, int>> m_unread; // in the order the classes were met
    int m_nOtherElevations = 0;
};

class CCadLink {
public:
    CCadLink() = default;
    CCadLink(const CCadLink&) = delete;
    CCadLink& operator=(const CCadLink&) = delete;

    int GetProgram() const { return m_nProgram; }
    // Disconnects all three connections, then selects the program.
    void SetProgram(int program);

    // Connects to the program's open drawing; error empty when connected, else the reason.
    // Automatic detection settles on the first program.
    void Connect(CString& error);
    // Ready to receive a drawing: 0 into the open drawing, 1 into a new one, which the program
    // keeps open afterwards.
    int ConnectForOutput(int newDrawing);
    void Disconnect();
    // Lets every connection go without a call on the CAD program, as destroying the link does.
    void ReleaseConnections();
    int IsDrawingOpen() const;
    void ActivateApp();
    void MinimizeApp();

    void AddLine(CString layer, double x1, double y1, double x2, double y2);
    void AddCircle(CString layer, double x, double y, double radius);
    void AddPoint(CString layer, double x, double y, double z);
    void AddText(CString layer, double x, double y, CString text, double height, double rotation);

    int GetLayerNames(CStringArray& names);
    // basePoint: an array of three doubles, or the missing argument.
    int GetPoint(double& x, double& y, double& z, CString prompt, VARIANT basePoint = MissingArgument());
    CString GetString(CString prompt);
    int SelectEntities(CArray<IDispatch*, IDispatch*>& entities, CString prompt, int minimize);
    int PickPolyline(CString& layer, CString& className, CArray<CCadPt>& points, CString prompt,
                     int minimize);
    int GetModelSpaceEntities(CArray<IDispatch*, IDispatch*>& entities);

    int GetEntityInfo(IDispatch* entity, CString& layer, CString& className, BOOL& visible);
    CString GetEntityClass(IDispatch* entity);
    int ReadEntityPoints(IDispatch* entity, CArray<CCadPt>& points, CString& layer, CString& className);
    int ReadLwPolyline(IDispatch* entity, CString& layer, CArray<CCadPt>& points);
    int Read2dPolyline(IDispatch* entity, CString& layer, CArray<CCadPt>& points);
    int Read3dPolyline(IDispatch* entity, CString& layer, CArray<CCadPt>& points);
    int ReadLine(IDispatch* entity, CString& layer, CArray<CCadPt>& points);
    int ReadArc(IDispatch* entity, CString& layer, CArray<CCadPt>& points, double& first, double& second);
    int ReadCircle(IDispatch* entity, CString& layer, double& x, double& y, double& z, double& radius);
    int ReadPoint(IDispatch* entity, CString& layer, double& x, double& y, double& z);
    int ReadText(IDispatch* entity, CString& layer, double& x, double& y, double& z, CString& text);
    int ReadSpline(IDispatch* entity, CArray<CCadPt>& points);
    int ReadBlockReference(IDispatch* entity, double& x, double& y, double& z);

    // The points of the entities, duplicates removed; 1 when at least one point came out. With
    // the annotation flag, or with rules, texts (numeric ones, moved by the offsets), splines and
    // block references give points too; rules that are given take only the entities they match.
    // The progress window, when given, shows how far the reading is; the report, when given,
    // learns what was left out.
    int ReadEntityCoordinates(CArray<CCadPt>& points, const CArray<IDispatch*, IDispatch*>& entities,
                              int annotation, double textOffsetX, double textOffsetY,
                              const CArray<CCadRule>* rules, QWidget* progress,
                              CCadReadReport* report = nullptr);

private:
    // Runs the operation on the selected program's connection; fallback with none selected.
    template <class Operation, class Result>
    Result OnSelected(Operation operation, Result fallback)
    {
        switch (m_nProgram) {
        case 1: return operation(m_autoCad);
        case 2: return operation(m_zwCad);
        case 3: return operation(m_gstarCad);
        default: return fallback;
        }
    }
    bool IsSelected() const { return m_nProgram >= 1 && m_nProgram <= 3; }

    int m_nProgram = 0;
    CAutoCadConnection m_autoCad;
    CZwCadConnection m_zwCad;
    CGstarCadConnection m_gstarCad;
};

// What an import shows when the link could not connect, the reason below.
CString CadConnectionFailure(const CString& reason);
// Connects the link; when it cannot, tells the user so with the reason and gives FALSE.
BOOL ConnectOrTell(CCadLink& link);

// Runs a command that works with the CAD program through the link. An automation error that no
// operation handled ends the command here: its own message is shown, the CAD window minimised and
// the link released, and the program goes on. FALSE when the command ended that way.
BOOL RunCadCommand(CCadLink& link, const std::function<void()>& command);

// Whether a segment of the polyline is an arc; the bulge of its last vertex starts no segment.
bool PolylineHoldsArcs(const CArray<CCadPt>& vertices);
// For a command whose rows hold vertices only: a polyline with arcs is taken as its vertices only
// when the user answers 是 to being told its arcs become chords. True also for a polyline of
// straights, which is not asked about.
bool ArcsTakenAsChords(const CArray<CCadPt>& vertices);

// Duplicates (within 0.001 in x and in y) removed keeping the order, by a hash of millimetre keys.
// The first point read at a position stays whatever the elevations: the number of dropped points
// whose elevation the kept one does not have is returned.
int RemoveDuplicatePointsHashed(CArray<CCadPt>& points);
// Duplicates removed after sorting by ComparePointsXY: a run of points within 0.001 of the run's
// first in that order is one position, where the first point read stays. Returns as the hashed
// removal does.
int RemoveDuplicatePointsSorted(CArray<CCadPt>& points);
// a before b: smaller x, or the same x and smaller y.
bool ComparePointsXY(const CCadPt& a, const CCadPt& b);
