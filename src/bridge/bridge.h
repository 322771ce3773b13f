#pragma once
// The process-wide bridge model. So far it holds the bridges with their piers and abutments, the
// pier templates and the variable-section tables as typed, and the flags that say what has been
// computed from them; its manager, settings and
// drawings record their calls (model/pending_entry_points.h) until they are built.

#include "platform/carray.h"
#include "platform/cstring.h"
#include "platform/cstringarray.h"

class CListEx;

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

    // One structure (pile, cap, column ...) of a pier template; consecutive rows of one name
    // make the template.
    class CQlJg {
    public:
        CString m_strTemplateName;
        CString m_strPart;
        CString m_strForm;
        CString m_strPositionSizes;
        CString m_strAxisAngle;     // longitudinal axis angle

        // Checks the positions and sizes against the form; "" when they make a structure, else
        // why not.
        CString CheckSizes() const;
    };

    // A variable-section template: its cross-sections change from the start template to the
    // end template, or by the slope ratios, over the transition height.
    class CBjmQlJgMb {
    public:
        CString m_strName;
        CString m_strStartTemplate;
        CString m_strEndTemplate;
        CString m_strHeight;
        CString m_strTransverseRatio;
        CString m_strLongitudinalRatio;
    };

    // A variable-section structure placed at a pier.
    class CBjmQlJgFy {
    public:
        CString m_strBridgeName;
        CString m_strPierName;
        CString m_strStation;
        CString m_strCenterAxis;
        CString m_strTemplate;
        CString m_strStartElevation;
        CString m_strElevations;    // construction elevations
        CString m_strRemark;
    };

    // A new project's bridge model: no bridges, nothing computed.
    void Reset();
    // Every bridge and both template lists must be computed again before use.
    void ClearComputed();

    // The components a pier's structure text stands for: a whole template by name, one part of
    // it ("name-part"), or one component given directly ("part;form|positions and sizes").
    // Their number; 0 for an empty or invalid text or one that names nothing.
    int ParseStructureText(const CString& text, CArray<CQlJg>& out) const;
    // The rows of the first run of that template's rows, of one part or (empty part) all; their
    // number.
    int ExpandTemplateRef(const CString& templateName, const CString& part, CArray<CQlJg>& out) const;

    // The names of the pier templates, one per group of consecutive structure rows, in order.
    void GetTemplateNames(CStringArray& out) const;
    // Where the pier template structure (name, part) is used: "bridge:pier;pier" for each bridge
    // whose piers name the template (or "name-part"), "变截面:template" for each variable-section
    // template starting or ending with it, joined by blanks; empty for an empty name.
    CString DescribeTemplateUse(const CString& name, const CString& part) const;
    // What a pier's centre-and-axis text says: each mode and value on a line of its own, an
    // empty mode read as its default; empty for an empty text.
    static CString DescribeCenterAxis(const CString& text);
    // The same as the hover text of a grid cell; empty for a cell outside the grid.
    static CString DescribeCenterAxisCell(CListEx* grid, int row, int col);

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
    CArray<CQlJg> m_arrQlJg;           // pier template structures
    CArray<CBjmQlJgMb> m_arrBjmMb;     // variable-section templates
    CArray<CBjmQlJgFy> m_arrBjmFy;     // variable-section stake-out
};

// The hover text of a pier template's position-and-sizes cell: a title line for the structure
// form in the cell to its left, then one line per unit with its fields tab-separated; empty
// without a form or a text.
CString GetStructureSizeHint(CListEx* grid, int row, int col);
