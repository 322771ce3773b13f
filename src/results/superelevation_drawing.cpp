// The crossfall diagram of the left and right carriageway along the stations, alone beside a
// schematic of the plan, or as the last band under a profile.

#include "alignment/pm_element.h"
#include "alignment/pmzd_view.h"
#include "alignment/width_crossfall_row.h"
#include "geometry/number_text.h"
#include "model/drawing_builder.h"
#include "model/model_host.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Puts the station behind the last sample smaller than it; a station that no sample precedes
// is left out, so the start is never doubled.
void InsertSample(std::vector<double>& samples, double station)
{
    // The search runs from the back because stations mostly arrive in ascending order. With
    // samples 0, 100, 120 and station 110 it stops at 100 and inserts before 120. The return must
    // follow the insertion directly, since inserting can invalidate the iterator.
    for (auto it = samples.end(); it != samples.begin(); --it) {
        if (*(it - 1) < station) {
            samples.insert(it, station);
            return;
        }
    }
}

CString StationFromPlus(const CString& text)
{
    // The plus sign itself is kept, so K12+345 becomes +345; a text without one comes back whole.
    const int plus = text.Find('+');
    return plus < 0 ? text : text.Mid(plus);
}

// The text of one element of the schematic.
CString ElementLabel(const CPmZdView::CPmElement& element, int decimals)
{
    const CString length = " L=" + FormatDouble(element.m_dLength, decimals);
    const bool left = element.m_nTurn < 0;
    switch (element.m_cType) {
    case 'Z':
        return "直线 L=" + FormatDouble(element.m_dLength, decimals);
    case 'Y':
        return CString(left ? "圆左转R=" : "圆右转R=") +
               FormatDouble(element.m_dStartRadius, decimals) + length;
    // Every type code other than Z and Y lands here and is labelled with its A parameter instead
    // of a radius.
    default:
        return CString(left ? "缓左转A=" : "缓右转 A=") + FormatDouble(element.m_dA, decimals) +
               length;
    }
}

} // namespace

// Stations run along y, moved by stationShift, and crossfalls along x, as zeroX plus slopeScale
// times the value. A first pass over the change rows draws ticks and labels and collects the
// sample stations; a second pass evaluates the crossfalls at those samples and builds both
// polylines. It returns 1 even when there is no drawing.
int CPmZdView::DrawSuperelevationDiagram(double startStation, double endStation, double zeroX,
                                         double stationShift, double slopeScale, double tickHalf,
                                         int bandMode)
{
    CDrawingBuilder* drawing = model_host::MainDrawing();
    if (!drawing)
        return 1;
    const bool band = bandMode != 0;
    const bool track = IsTrackLine() != 0;
    const CString leftLayer = band ? "超高图左线" : "左超高";
    const CString rightLayer = band ? "超高图右线" : "右超高";
    const double labelOffset = band ? 0.0 : 3.0;

    drawing->AddLine("超高图中线", zeroX, startStation + stationShift, zeroX,
                     endStation + stationShift);
    drawing->SetLayer(leftLayer, -1, band ? 7 : 3, -1, 1);
    drawing->SetLayer(rightLayer, -1, band ? 7 : 1, 1, 1);
    const int leftLine = drawing->AddPolyLine(leftLayer);
    const int rightLine = drawing->AddPolyLine(rightLayer);

    const int lane[2] = {m_BzhHdm.m_nLeftCarriageway, m_BzhHdm.m_nRightCarriageway};
    const CString* sideLayer[2] = {&leftLayer, &rightLayer};
    std::vector<double> samples{startStation};
    for (int i = 0; i < m_arrHpData.GetSize(); ++i) {
        const CLkHpData& row = m_arrHpData[i];
        const double s = row.m_dStation;
        // Stopping here relies on the rows being in ascending station order.
        if (s > endStation)
            break;
        if (s < startStation)
            continue;
        const double y = s + stationShift;
        drawing->AddLine("横坡变化点", zeroX - tickHalf, y, zeroX + tickHalf, y);
        CString station = FormatStation(s, 1, -100);
        if (band)
            station = StationFromPlus(station);
        drawing->AddStationMark("横坡变化点", zeroX, y, station, "", 1, 0.0, 1, 0.0);

        for (int side = 0; side < 2; ++side) {
            const CArray<CLkHpData::CBk>& entries = side == 0 ? row.m_arrLeft : row.m_arrRight;
            const int k = lane[side];
            // A negative lane index means that side has no such lane, and a row may hold fewer
            // entries than the index needs. An entry with empty text gets no label, except in the
            // very first row of the array.
            if (k < 0 || k >= entries.GetSize() || (i > 0 && entries[k].m_strText.IsEmpty()))
                continue;
            const double v = entries[k].m_dValue;
            const double x = zeroX + slopeScale * v;
            CString label;
            if (track) {
                label = FormatDouble(v, -8);
                if (!row.m_strCircleImprovement.IsEmpty())
                    drawing->AddLine("圆改善", x, y - 1.0, x, y + 1.0);
            } else {
                // A road value is a fraction, so 0.02 is shown as 2 with a percent sign; a track
                // value is shown unscaled.
                label = FormatDouble(100.0 * v, -8) + "%";
            }
            // The offset pushes the text away from the axis on the side the value lies on. At
            // scale 200 a value of -0.02 is plotted 4 left of the axis and its text stands 7 left
            // of it.
            drawing->AddText(*sideLayer[side], label, v >= 0.0 ? x + labelOffset : x - labelOffset,
                             y, 1, 0.0, 0);
        }

        // The improvement circle bends the values over its length around the change point.
        const double circle = track ? row.m_dCircleImprovement : 0.0;
        // A circle length of 20 at station 500 gives samples at 490, 500 and 510. The near one may
        // fall behind samples already stored, or before the start, and InsertSample deals with
        // both.
        if (circle > 1.0)
            InsertSample(samples, s - circle / 2.0);
        InsertSample(samples, s);
        // The far point needs its own limit: endStation is appended last, so a sample beyond it
        // would make the line run backwards.
        if (circle > 1.0 && s + circle / 2.0 < endStation)
            samples.push_back(s + circle / 2.0);
    }
    samples.push_back(endStation);

    const int line[2] = {leftLine, rightLine};
    // A value of -1000 or less adds no vertex, so the polyline joins its neighbouring vertices
    // directly.
    auto addVertices = [&](const double* values, double station, const bool* sides) {
        for (int side = 0; side < 2; ++side)
            if (sides[side] && values[side] > -1000.0)
                drawing->AddPolyLineVertex(zeroX + slopeScale * values[side],
                                           station + stationShift, 0.0, line[side]);
    };
    const bool bothSides[2] = {true, true};
    double b[2];
    GetCarriagewayCrossfalls(samples[0], &b[0], &b[1]);
    // The start and end stations are both in the list, so there is at least one span. The end
    // values of one span are carried over as the start values of the next.
    for (std::size_t j = 0; j + 1 < samples.size(); ++j) {
        const double a[2] = {b[0], b[1]};
        GetCarriagewayCrossfalls(samples[j + 1], &b[0], &b[1]);
        const double from = samples[j];
        const double to = samples[j + 1];
        addVertices(a, from, bothSides);
        // Only the two ends are compared, separately per side; a side that differs by no more than
        // 0.001 is drawn straight across the span.
        const bool changes[2] = {std::fabs(b[0] - a[0]) > 0.001, std::fabs(b[1] - a[1]) > 0.001};
        if (changes[0] || changes[1]) {
            // Intermediate points come every 2 units and stop short of the last unit, so none
            // crowds the end vertex. A span from 100 to 107 gets 102 and 104.
            for (int n = 1; from + 2.0 * n < to - 1.0; ++n) {
                const double t = from + 2.0 * n;
                double value[2];
                GetCarriagewayCrossfalls(t, &value[0], &value[1]);
                addVertices(value, t, changes);
            }
        }
        addVertices(b, to, bothSides);
    }
    return 1;
}

void CPmZdView::DrawSuperelevation()
{
    CDrawingBuilder* drawing = model_host::MainDrawing();
    if (!drawing)
        return;
    drawing->NewDrawing(16);
    if (!m_bCrossfallsDone && !CheckCrossfallChanges())
        return;
    // The first and last entries of both arrays are read below, so neither may be empty.
    if (m_arrHpData.GetSize() == 0 || !m_bPlanDone || m_arrPmElement.GetSize() == 0)
        return;

    const CArray<CPmElement>& elements = m_arrPmElement;
    const double firstElement = elements[0].m_dStartMileage;
    const double lastElement = elements[elements.GetSize() - 1].m_dStartMileage;
    // The range covers both data sets: changes from 100 to 900 with elements starting from 0 to
    // 850 give 0 to 900.
    const double s0 = std::min(m_arrHpData[0].m_dStation, firstElement);
    const double s1 = std::max(m_arrHpData[m_arrHpData.GetSize() - 1].m_dStation, lastElement);
    const double tickHalf = IsTrackLine() ? 40.0 : 24.0;
    // The schematic's ticks are as wide as the diagram's, so this offset leaves a gap of half a
    // tickHalf between them: for a road they span -84 to -36 against -24 to 24.
    const double xs = -2.5 * tickHalf;

    drawing->AddText("超高图", "超高渐变图", 0.0, s0 - 10.0, 2, 0.0, 1);
    const int leftLane = m_BzhHdm.m_nLeftCarriageway;
    const int rightLane = m_BzhHdm.m_nRightCarriageway;
    const CArray<CBzhHdm::CBk>& left = m_BzhHdm.m_arrLeft;
    const CArray<CBzhHdm::CBk>& right = m_BzhHdm.m_arrRight;
    drawing->SetLayer(CString("超高图") +
                          (leftLane >= 0 && leftLane < left.GetSize() ? left[leftLane].m_strName
                                                                      : CString()),
                      -1, 3, -1, 1);
    drawing->SetLayer(CString("超高图") +
                          (rightLane >= 0 && rightLane < right.GetSize() ? right[rightLane].m_strName
                                                                         : CString()),
                      -1, 1, 1, 1);
    DrawSuperelevationDiagram(s0, s1, 0.0, 0.0, 200.0, tickHalf, 0);

    drawing->AddText("平面图", "平面线型示意", xs, firstElement - 10.0, 2, 0.0, 1);
    drawing->AddLine("平面图", xs, firstElement, xs, lastElement);
    const int count = elements.GetSize();
    for (int i = 0; i < count; ++i) {
        const CPmElement& element = elements[i];
        const double st = element.m_dStartMileage;
        CString name;
        if (i == 0)
            name = "QD";
        else if (i == count - 1)
            name = "ZD";
        else
            name = CString(elements[i - 1].m_cType) + CString(element.m_cType);
        drawing->AddLine("平面主点", xs - tickHalf, st, xs + tickHalf, st);
        drawing->AddStationMark("平面主点", xs, st, name + " " + FormatStation(st, 1, -100), "", 1,
                                0.0, 1, 0.0);
        // An element of practically no length, such as a bare end point, gets no label; others are
        // labelled at mid-length.
        if (element.m_dLength > 0.01)
            drawing->AddText("平面线型", ElementLabel(element, m_nDistanceDecimals), xs - 15.0,
                             st + element.m_dLength / 2.0, 3, 0.0, 0);
    }
}
