#pragma once
// The cross-section model, one process-wide object reached through g_pHdm. Its sections, earthwork
// and project-file section join it later; constructing it touches nothing but itself.
//
// The record types of the input tables are nested classes, each defined in its own header,
// included at the end of this one.

#include "platform/carray.h"
#include "platform/cstring.h"

class CHdm {
public:
    class CStrDmx;
    class CLcShd;
    class CMbData;
    class CMbJsg;
    class CQchBt;
    class CTshFlBl;
    class CZhdJk;
    class CDqMb;
    class CTinPt;

    // A stretch whose earthwork is not counted, such as a bridge, a tunnel or a junction.
    class CFlKchQj {
    public:
        CString m_strStartStation;
        CString m_strEndStation;
        CString m_strName;              // "扣除说明"
        double m_dStartStation = -1e10; // continuous; -1e10 until a check fills it
        double m_dEndStation = -1e10;
    };

    CHdm() = default;
    CHdm(const CHdm&) = delete;
    CHdm& operator=(const CHdm&) = delete;

    // A new project's cross-section data: every table a project fills is emptied. The decimals
    // belong to the whole-line settings, which reset them; the libraries stay.
    void SetDefaults();
    // Lists the construction lines under the navigation panel's "施工线数据输入" node, each with
    // node code 1000 + its index, and keeps their nodes in the panel's list. Returns 1.
    int FillConstructionLineTree();

    // Kept in the settings block of the whole-line section.
    int m_nEarthworkDecimals = 2;   // "土石方取位"
    int m_nAreaDecimals = 3;        // "面积取位"

    CArray<CTinPt> m_arTinPt[2];    // 3-D points of the natural and the design terrain model
    CArray<CStrDmx> m_arDmx;        // ground line of every stake, as typed
    CArray<CFlKchQj> m_arFlKchQj;   // earthwork deduction ranges
    CArray<CQchBt> m_arQchBt;       // topsoil clearing
    CArray<CLcShd> m_arLcShd;       // riro-trough depths
    CArray<CZhdJk> m_arZhdJk;       // land-occupation widening
    CArray<CTshFlBl> m_arTshFlBl;   // soil and rock classes
    // Template tables by stake: left and right fill slope, cut slope, side ditch, drain ditch,
    // fill slope beyond the ditch, cut slope beyond the ditch.
    CArray<CMbData> m_arMb[12];
    CArray<CMbJsg> m_arJsg[2];      // intercepting ditches, left then right
    CArray<CDqMb> m_arDqMb;         // retaining-wall library
    CArray<CMbData> m_arMbLib;      // template library
};

#include "crosssection/ground_line_row.h"
#include "crosssection/intercepting_ditch_row.h"
#include "crosssection/land_widening_row.h"
#include "crosssection/retaining_wall.h"
#include "crosssection/soil_class_row.h"
#include "crosssection/template_row.h"
#include "crosssection/tin_point_row.h"
#include "crosssection/topsoil_row.h"
#include "crosssection/trough_depth_row.h"
