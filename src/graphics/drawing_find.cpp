// Finding things in a drawing: by label through the find box, stepping from one match to the
// next, with stations of plan and profile drawings evaluated on the line when no label has them;
// and under the cursor, for the coordinate and distance queries.

#include "graphics/draw_view.h"

#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "geometry/angle_text.h"
#include "geometry/number_text.h"
#include "geometry/plane_geometry.h"
#include "platform/cdc.h"
#include "platform/codepage.h"
#include "platform/user_interaction.h"

#include <QPushButton>

#include <cmath>

namespace {

// A station text: with "K", a number, or "*" and a number (the repeated part of a long chain).
bool IsStationText(const CString& text)
{
    // The K may stand anywhere in the text, while the star counts only as the first character:
    // "*12.5" passes because "12.5" is numeric.
    return text.Find("K") >= 0 || IsNumericText(text) || (text.Left(1) == "*" && IsNumericText(text.Mid(1)));
}

bool IsFinitePoint(const CPtEx& pt)
{
    return std::isfinite(pt.x) && std::isfinite(pt.y);
}

} // namespace

void CDrawView::SetFindCaption(const char* caption)
{
    if (m_pFindButton)
        m_pFindButton->setText(ToQString(CString(caption)));
}

// Each press recounts the matches from the start and centres on number m_nFindPos + 1, or on
// number 0 when next is false. With three matches, the first press shows 0, stops at 1 and offers
// "下一个"; the third press shows 2, finds nothing beyond it and resets the position to -1.
void CDrawView::Find(CString text, BOOL next)
{
    if (text.IsEmpty()) {
        SetFindCaption("查找");
        m_nFindPos = -1;
        return;
    }
    const int wanted = next ? m_nFindPos + 1 : 0;
    m_nFindPos = wanted;
    int counter = -1;
    bool passed = false;
    // Counts a match and shows the wanted one; true once a further match is known.
    const auto match = [&](double x, double y) {
        ++counter;
        if (counter == wanted)
            CenterOn(x, y, TRUE);
        passed = counter > wanted;
        return passed;
    };
    // The pointer stays usable throughout the search because text is this function's own copy and
    // is not changed. The test is for a substring, so "K1" also finds "K12".
    const char* wantedText = text.GetString();
    const auto contains = [wantedText](const CString& label) { return label.Find(wantedText) >= 0; };

    // m_nFindPos is only an ordinal in this walk, so the order of the four lists must stay the
    // same from press to press. An entry whose two texts both match counts once.
    bool stop = false;
    for (int i = 0; i < m_arrStationMarks.GetSize() && !stop; ++i) {
        const CDlZh& mark = m_arrStationMarks[i];
        if (contains(mark.m_strText1) || contains(mark.m_strText2))
            stop = match(mark.m_pt.x, mark.m_pt.y);
    }
    for (int i = 0; i < m_arrTexts.GetSize() && !stop; ++i)
        if (contains(m_arrTexts[i].m_strText))
            stop = match(m_arrTexts[i].m_pt.x, m_arrTexts[i].m_pt.y);
    for (int i = 0; i < m_arrControlPoints.GetSize() && !stop; ++i)
        if (contains(m_arrControlPoints[i].m_strName))
            stop = match(m_arrControlPoints[i].m_pt.x, m_arrControlPoints[i].m_pt.y);
    for (int i = 0; i < m_arrDetailPoints.GetSize() && !stop; ++i) {
        const CSbd& point = m_arrDetailPoints[i];
        if (contains(point.m_strText1) || contains(point.m_strText2))
            stop = match(point.m_pt.x, point.m_pt.y);
    }
    // A station is evaluated only while the labels stayed below the wanted match.
    if (counter < wanted && m_nDrawingKind >= 10 && m_nDrawingKind <= 14 && g_pPmZdView && IsStationText(text)) {
        // A station adds at most one match. With no matching label, counter is still -1 here, so a
        // first press centres on the evaluated point as match 0.
        CZh station;
        station.station = g_pPmZdView->ParseStation(text);
        if (station.HasStation() && g_pPmZdView->EvaluatePlan(station, true))
            match(station.x, station.y);
    }

    if (counter < 0) {
        MessageBeep(MB_OK);
        SetFindCaption("查找");
        m_nFindPos = -1;
        // This puts the mark outside the drawing's extent, where DrawMarkFlag leaves the flag out
        // of the repaint.
        m_ptMark.x = -1e10;
        RedrawAll();
    } else if (!passed) {
        // The last match was shown: the next press starts again at the first.
        SetFindCaption("查找");
        m_nFindPos = -1;
    } else {
        SetFindCaption("下一个");
    }
}

// x and y are logical units, as WorldToLogical gives them, not pixels. The text is filled in
// either way; point is written only when an entity point lies within reach, and an empty rectangle
// tells the caller that none did.
CRect CDrawView::QueryPoint(int x, int y, CPtEx& point, CString& text)
{
    int unitsPerPixel = 0;
    {
        CDC dc(this);
        // Thousandths of a logical unit in a pixel, the same figure SetMetricMapMode uses: 254000
        // / 96 gives 2645, so the reach of 7 pixels is about 18.5 units.
        unitsPerPixel = 254000 / std::max(1, dc.GetDeviceCaps(LOGPIXELSX));
    }
    const double reach = 7.0 * unitsPerPixel / 1000.0;
    // Starting from the squared reach makes one comparison serve both as the distance limit and as
    // the search for the nearest.
    double best = reach * reach;
    bool found = false;
    CPtEx nearest;
    CString name;
    const auto consider = [&](const CPtEx& pt, const CString& label) {
        if (!IsFinitePoint(pt))
            return;
        double lx, ly;
        WorldToLogical(pt, &lx, &ly);
        const double d2 = (lx - x) * (lx - x) + (ly - y) * (ly - y);
        // On equal distances the later candidate wins, so the order of the loops below decides
        // between coinciding points.
        if (d2 <= best) {
            best = d2;
            nearest = pt;
            name = label;
            found = true;
        }
    };
    // The index is checked before the switch is read, so a point with a layer number outside the
    // table is passed over.
    const auto shown = [this](int layer) {
        return layer >= 0 && layer < m_arrLayers.GetSize() && m_arrLayers[layer].m_bOn;
    };
    // Control points are considered whatever the state of their layers.
    for (const CKzd& kzd : m_arrControlPoints)
        consider(kzd.m_pt, kzd.m_strName);
    for (const CSbd& sbd : m_arrDetailPoints)
        if (shown(sbd.m_nLayer))
            consider(sbd.m_pt, sbd.m_strText1.IsEmpty() ? sbd.m_strText2 : sbd.m_strText1);
    for (const CDlZh& mark : m_arrStationMarks)
        if (shown(mark.m_nLayer))
            consider(mark.m_pt, mark.m_strText1);
    for (const CText& t : m_arrTexts)
        if (shown(t.m_nLayer))
            consider(t.m_pt, t.m_strText);
    // Only the ends of a line can be caught, not the points between them; they carry no name.
    for (const CLine& line : m_arrLines)
        if (shown(line.m_nLayer)) {
            consider(line.m_ptStart, CString());
            consider(line.m_ptEnd, CString());
        }
    for (const CPolyLine& poly : m_arrPolyLines)
        if (shown(poly.m_nLayer))
            for (int i = 0; i < std::min(poly.m_arrX.GetSize(), poly.m_arrY.GetSize()); ++i) {
                CPtEx vertex;
                vertex.x = poly.m_arrX[i];
                vertex.y = poly.m_arrY[i];
                consider(vertex, CString());
            }

    const int decimals = g_pPmZdView ? g_pPmZdView->m_nCoordDecimals : 3;
    CPtEx at;
    if (found)
        at = nearest;
    else
        ScreenToWorld(CPoint(x, y), at);
    text.Empty();
    if (found && !name.IsEmpty())
        text = CString("点名：") + name + "\r\n";
    text.AppendFormat("X=%.*f\r\nY=%.*f", decimals, at.x, decimals, at.y);
    // A first point with x at or below -1e20 counts as not yet picked. Distance and azimuth run
    // from it to the caught point, or to the cursor when nothing was caught.
    if (m_nTool == ID_DRAW_QUERY_DISTANCE && m_ptQueryFirst.x > -1e20) {
        double azimuth = 0.0;
        double distance = 0.0;
        InverseAzimuth(m_ptQueryFirst.x, m_ptQueryFirst.y, at.x, at.y, &azimuth, &distance);
        text.AppendFormat("\r\n距离=%.*f\r\n方位角=", decimals, distance);
        text += FormatAngle(azimuth, AngleStyleSymbols, 1, 0).TrimLeft();
    }
    if (!found)
        return CRect();
    point.x = nearest.x;
    point.y = nearest.y;
    // WorldToScreen returns logical units here, so the reach applies unconverted; a reach of 18.5
    // is cut to 18 on each side.
    const CPoint centre = WorldToScreen(nearest);
    const int half = static_cast<int>(reach);
    return CRect(centre.x - half, centre.y - half, centre.x + half, centre.y + half);
}
