// The table of design lines edited per section: stored as typed, and filled from the model's
// automatic capping of a section so that the user can start from it.

#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "crosssection/hdm.h"
#include "datainput/data_view.h"
#include "datainput/grid_rows.h"
#include "geometry/number_text.h"

#include <algorithm>

namespace {

// Adds a piece of a design line; an empty piece still takes its separator.
void AppendPiece(CString& text, const CString& piece)
{
    if (!text.IsEmpty())
        text += "|";
    text += piece;
}

// One side's design line from the centre outward: riro surface, side ditch, slope and outer ditch
// as labelled components, each running on from where the one before ended.
CString SideDesignLine(const CHdm::CDDmSj& section, bool left)
{
    const CArray<CDataUnit>& surface = left ? section.m_arSurfaceL : section.m_arSurfaceR;
    const CArray<CDataUnit>& side = left ? section.m_arSideL : section.m_arSideR;
    const CArray<CDataUnit>& outer = left ? section.m_arOuterL : section.m_arOuterR;
    const int ditchPoints = std::clamp(left ? section.m_nSideDitchPtsL : section.m_nSideDitchPtsR, 0,
                                       side.GetSize());

    CDataUnit start;
    start.y = section.m_dDesignElev;
    CString text;
    CString piece;
    if (surface.GetSize() > 0) {
        CHdm::FormatDesignLineText(text, surface, "路面线");
        start = surface[surface.GetSize() - 1];
    }
    // The side line leaves out the point it starts from.
    const auto runFromStart = [&](int first, int end) {
        CArray<CDataUnit> line;
        line.Add(start);
        for (int i = first; i < end; ++i)
            line.Add(side[i]);
        return line;
    };
    if (ditchPoints > 0) {
        const CArray<CDataUnit> ditch = runFromStart(0, ditchPoints);
        AppendPiece(text, CHdm::FormatDesignLineText(piece, ditch, "边沟"));
        start = ditch[ditch.GetSize() - 1];
    }
    if (side.GetSize() > ditchPoints) {
        const CArray<CDataUnit> slope = runFromStart(ditchPoints, side.GetSize());
        AppendPiece(text, CHdm::FormatDesignLineText(piece, slope, "边坡"));
        start.x = slope[slope.GetSize() - 1].x;
    }
    if (outer.GetSize() > 0) {
        CString label = "排水沟";
        if (left ? section.m_bCutL : section.m_bCutR)
            label = "截水沟" + FormatDouble(std::max(outer[0].x - start.x, 0.0), -8);
        AppendPiece(text, CHdm::FormatDesignLineText(piece, outer, label));
    }
    return text;
}

CString PointText(double x, double y, int decimals)
{
    return FormatDouble(x, -decimals) + ";" + FormatDouble(y, -decimals);
}

// Trough and clearing lines: their points as offset;elevation.
CString PointListText(const CArray<CDataUnit>& points, int decimals)
{
    CString text;
    for (int i = 0; i < points.GetSize(); ++i)
        AppendPiece(text, PointText(points[i].x, points[i].y, decimals));
    return text;
}

// A named line of the other-lines text: the name after its first point, offsets signed.
void AppendNamedLine(CString& text, const CArray<CDataUnit>& points, const CString& name, bool left,
                     int decimals)
{
    for (int i = 0; i < points.GetSize(); ++i) {
        CString point = PointText(left ? -points[i].x : points[i].x, points[i].y, decimals);
        if (i == 0)
            point += ";" + name;
        AppendPiece(text, point);
    }
}

// Retaining walls and the face walls and lining lines the capping placed; other named lines are
// the user's own and are not fetched.
CString OtherLines(const CHdm::CDDmSj& section, int decimals)
{
    CString text;
    AppendNamedLine(text, section.m_arWallL, "横断面挡墙", true, decimals);
    AppendNamedLine(text, section.m_arWallR, "横断面挡墙", false, decimals);
    for (int i = 0; i < section.m_arExtraLine.GetSize(); ++i) {
        const CHdm::CHdmx& line = section.m_arExtraLine[i];
        if (line.m_strName == "横断面护面墙" || line.m_strName == "砌护线")
            AppendNamedLine(text, line.m_arPts, line.m_strName, line.m_nKind != 0, decimals);
    }
    return text;
}

} // namespace

int CDataView::StoreSectionDesignLines()
{
    CopyRows(g_pHdm->m_arEditSjx, m_List, cross_section_columns::kDesignLines);
    return 1;
}

void CDataView::FetchAutoDesignLines(int nSection, int nRow)
{
    CHdm& model = *g_pHdm;
    if (nSection < 0 || nSection >= model.m_arDDmSj.GetSize())
        return;
    // Capped from the templates, not from a typed row; a capping that stops leaves the record as
    // it stands, which is what the cells show.
    model.m_arDDmSj[nSection].m_nEditSjx = -1;
    model.CapSections(nSection, 1);
    if (nSection >= model.m_arDDmSj.GetSize())
        return;
    const CHdm::CDDmSj& section = model.m_arDDmSj[nSection];
    const int decimals = g_pPmZdView ? g_pPmZdView->m_nDistanceDecimals : 3;
    m_List.SetCellText(nRow, 2, SideDesignLine(section, true));
    m_List.SetCellText(nRow, 3, PointListText(section.m_arRiroL, decimals));
    m_List.SetCellText(nRow, 4, PointListText(section.m_arClearL, decimals));
    m_List.SetCellText(nRow, 5, SideDesignLine(section, false));
    m_List.SetCellText(nRow, 6, PointListText(section.m_arRiroR, decimals));
    m_List.SetCellText(nRow, 7, PointListText(section.m_arClearR, decimals));
    m_List.SetCellText(nRow, 8, OtherLines(section, decimals));
}
