#pragma once
// The process-wide bridge model. So far it holds the bridges with their piers and abutments as
// typed, and the flags that say what has been computed from them; its manager, settings and
// drawings record their calls (model/pending_entry_points.h) until they are built.

#include "platform/carray.h"
#include "platform/cstring.h"

class CBridge {
public:
    // One pier or abutment of a bridge, as typed.
    class CQlDt {
    public:
        CString m_strName;
        CString m_strStation;
        CString m_strCenterAxis;   // centre and axis
        CString m_strStructure;    // structure template or data
        CString m_strElevation;
        CString m_strRemark;
    };

    class CQl {
    public:
        int m_bComputed = 0;
        CString m_strName;
        CString m_strRemark;
        CArray<CQlDt> m_arrDt;
    };

    // A new project's bridge model: no bridges, nothing computed.
    void Reset();
    // Every bridge and both template lists must be computed again before use.
    void ClearComputed();

    // The bridge manager dialog, which rebuilds the bridge nodes of the navigation tree.
    void OnBridgeManager();
    // The structure display settings dialog.
    void OnDisplaySettings();
    // The bridge plan; the navigation tree asks for (-1, 1, 1).
    void DrawBridgePlan(int bridge, int a, int b);
    // The pier template and variable-section template of a table row, the variable-section
    // stake-out table of a row and the coordinate table of bridge number bridge.
    void DrawPierTemplate(int row);
    void DrawVariableSectionTemplate(int row);
    void MakeVariableSectionTable(int row);
    void MakeCoordinateTable(int bridge);

    int m_bTemplatesChecked = 0;            // pier and abutment templates
    int m_bVarSectionTemplatesChecked = 0;  // variable-section templates
    CArray<CQl> m_arrQl;
};
