#pragma once
// The dispatch ids the system calls on the CAD program's automation objects. They are the
// program's constants: members are never looked up by name.

#include "platform/oleauto.h"

namespace CadDispId {

// Every collection hands out an item by its default member with a zero-based VT_I4 index.
inline constexpr DISPID Item = 0;

// The application.
inline constexpr DISPID AppVisible = 1;          // put VT_BOOL
inline constexpr DISPID AppKeepDrawing = 0x24;   // method: the drawing stays open for the user
inline constexpr DISPID AppCloseDrawing = 0x19;  // method: the drawing is let go
inline constexpr DISPID AppWindowState = 0x22;   // put VT_I4: 3 maximised, 2 minimised
inline constexpr DISPID AppWindowHandle = 0x2c;  // get: the main window's handle
inline constexpr DISPID AppActiveDocument = 0x3; // get VT_DISPATCH, used by Connect

inline constexpr LONG WindowMaximized = 3;
inline constexpr LONG WindowMinimized = 2;

// The drawing document.
inline constexpr DISPID DocModelSpace = 1;      // get VT_DISPATCH
inline constexpr DISPID DocLayers = 7;          // get VT_DISPATCH
inline constexpr DISPID DocSelectionSets = 0x20; // get VT_DISPATCH
inline constexpr DISPID DocUtility = 0x12;      // get VT_DISPATCH, used by Connect

// The utility object.
inline constexpr DISPID UtilGetPoint = 0x60020010;  // (VARIANT base point, VARIANT prompt) -> point
inline constexpr DISPID UtilGetString = 0x6002000a; // (VT_I4 0, VARIANT prompt) -> VT_BSTR
inline constexpr DISPID UtilPrompt = 0x60020014;    // (VT_BSTR message)

// The model space.
inline constexpr DISPID AddCircle = 0x60A; // (VARIANT centre, VT_R8 radius)
inline constexpr DISPID AddLine = 0x62D;   // (VARIANT start, VARIANT end)
inline constexpr DISPID AddPoint = 0x61A;  // (VARIANT point)
inline constexpr DISPID AddText = 0x624;   // (VT_BSTR text, VARIANT insertion point, VT_R8 height)
inline constexpr DISPID ModelSpaceCount = 0x600; // get VT_I4

// The layer collection and a layer.
inline constexpr DISPID LayersAdd = 2;   // (VT_BSTR name) -> the layer
inline constexpr DISPID LayersCount = 1; // get VT_I4
inline constexpr DISPID LayerName = 6;   // get VT_BSTR

// The selection sets and a selection set.
inline constexpr DISPID SelectionSetsAdd = 2;       // (VT_BSTR name) -> the set
inline constexpr DISPID SelectOnScreen = 0xD;       // (VARIANT filter codes, VARIANT filter values)
inline constexpr DISPID SelectionSetCount = 1;      // get VT_I4

// Every entity.
inline constexpr DISPID EntityObjectName = 0x575; // get VT_BSTR
inline constexpr DISPID EntityLayer = 0x501;      // get, put VT_BSTR
inline constexpr DISPID EntityVisible = 0x504;    // get VT_BOOL

// Entities by class.
inline constexpr DISPID TextRotation = 7;            // put VT_R8, radians
inline constexpr DISPID PolylineCoordinates = 1;     // get: array of doubles
inline constexpr DISPID PolylineElevation = 0xC;     // get VT_R8
inline constexpr DISPID LwPolylineBulge = 6;         // method (VT_I4 vertex) -> VT_R8
inline constexpr DISPID LwPolylineClosed = 0xF;      // get VT_BOOL
inline constexpr DISPID Polyline2dClosed = 0xE;      // get VT_BOOL
inline constexpr DISPID Polyline2dBulge = 6;         // method (VT_I4 vertex) -> VT_R8
inline constexpr DISPID Polyline3dClosed = 6;        // get VT_BOOL
inline constexpr DISPID LineStart = 1;               // get: point
inline constexpr DISPID LineEnd = 2;                 // get: point
inline constexpr DISPID ArcStart = 1;                // get: point
inline constexpr DISPID ArcCentre = 2;               // get: point
inline constexpr DISPID ArcEnd = 3;                  // get: point
inline constexpr DISPID ArcRadius = 4;               // get VT_R8
inline constexpr DISPID ArcSweep = 8;                // get VT_R8, radians
inline constexpr DISPID CircleCentre = 1;            // get: point
inline constexpr DISPID CircleRadius = 2;            // get VT_R8
inline constexpr DISPID PointPosition = 1;           // get: point
inline constexpr DISPID BlockInsertion = 1;          // get: point
inline constexpr DISPID SplineControlPoints = 2;     // get: array of doubles
inline constexpr DISPID SplineFitPoints = 4;         // get: array of doubles
inline constexpr DISPID TextInsertion = 0xB;         // get: point
inline constexpr DISPID TextString = 1;              // get VT_BSTR
inline constexpr DISPID MTextInsertion = 8;          // get: point
inline constexpr DISPID MTextContents = 1;           // get VT_BSTR, with its formatting codes

} // namespace CadDispId
