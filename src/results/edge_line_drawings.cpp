// Plan drawings of the riro's edges over the centre line: one typed edge line, and the outer
// edges of all plates along the whole line with the carriageway set apart where its width changes.

#include "alignment/edge_line.h"
#include "alignment/plan_polyline.h"
#include "alignment/pm_element.h"
#include "alignment/pmzd_view.h"
#include "alignment/width_crossfall_row.h"
#include "model/drawing_builder.h"
#include "model/model_host.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const char* const kChangeLayers[2] = {"左车道宽度变化段", "右车道宽度变化段"};

// Plan position and plate widths of a station into a record used again and again.
bool EvaluateEdges(CPmZdView& line, CZh& zh, double station)
{
    zh.doneFlags = 0;
    zh.station = station;
    return line.EvaluatePlan(zh, false) && line.EvaluatePlateWidths(zh);
}

// The plates' edges of one stretch between neighbouring change stations: a new polyline per plate
// and side, the carriageway's on its side's change layer when its width differs at the two ends.
class CLaneWidthStretch {
public:
    CLaneWidthStretch(CPmZdView& line, CDrawingBuilder& drawing) : m_line(line), m_drawing(drawing)
    {
    }

    // Starts the polylines at the first end; true when the carriageway changes on either side.
    bool Start(const CZh& first, const CZh& last)
    {
        bool changed = false;
        for (int side = 0; side < 2; ++side) {
            const CPmZdView::CBzhHdm& standard = m_line.m_BzhHdm;
            const CArray<CPmZdView::CBzhHdm::CBk>& plates =
                side == 0 ? standard.m_arrLeft : standard.m_arrRight;
            const int carriageway =
                side == 0 ? standard.m_nLeftCarriageway : standard.m_nRightCarriageway;
            const CArray<CZh::CBk>& a = Plates(first, side);
            const CArray<CZh::CBk>& b = Plates(last, side);
            std::vector<int>& polylines = m_polylines[side];
            polylines.assign(plates.GetSize(), -1);
            for (int p = 0; p < plates.GetSize() && p < a.GetSize() && p < b.GetSize(); ++p) {
                const bool widens =
                    p == carriageway && std::fabs(a[p].width - b[p].width) > 0.0001;
                changed = changed || widens;
                polylines[p] = m_drawing.AddPolyLine(widens ? CString(kChangeLayers[side])
                                                            : plates[p].m_strName);
            }
        }
        AddEdges(first);
        return changed;
    }

    // The outer edge point of every plate started, left side first.
    void AddEdges(const CZh& zh)
    {
        for (int side = 0; side < 2; ++side) {
            const CArray<CZh::CBk>& plates = Plates(zh, side);
            const std::vector<int>& polylines = m_polylines[side];
            for (int p = 0; p < static_cast<int>(polylines.size()) && p < plates.GetSize(); ++p)
                if (polylines[p] >= 0)
                    m_drawing.AddPolyLineVertex(plates[p].x, plates[p].y, 0.0, polylines[p]);
        }
    }

private:
    static const CArray<CZh::CBk>& Plates(const CZh& zh, int side)
    {
        return side == 0 ? zh.leftPlates : zh.rightPlates;
    }

    CPmZdView& m_line;
    CDrawingBuilder& m_drawing;
    std::vector<int> m_polylines[2];
};

// How far apart the points between a stretch's ends lie: straights keep their ends alone unless
// the carriageway changes, which is followed closely; curves by their sharpest radius.
double StretchStep(const CPmZdView& line, const CPmZdView::CPmElement& element, bool changed)
{
    if (!changed && element.m_cType == 'Z')
        return 1e10;
    if (!line.m_bAutoStep)
        return SamplingStep(0, line.m_dEdgeLineStep);
    if (changed)
        return 0.5;
    return std::max(1.0, 0.1 * std::sqrt(std::min(element.m_dStartRadius, element.m_dEndRadius)));
}

} // namespace

void CPmZdView::DrawEdgeLines(int left, int number)
{
    CDrawingBuilder* drawing = model_host::MainDrawing();
    if (!drawing)
        return;
    drawing->NewDrawing(10);
    DrawCenterLine(-1, FALSE);
    CArray<CDlBx>& lines = left ? m_arrDlBxLeft : m_arrDlBxRight;
    // A data kind kept from before plates were removed names no edge line any more.
    if (number < 0 || number >= lines.GetSize())
        return;
    CDlBx& line = lines[number];
    const CString fault = line.BuildElements();
    if (!fault.IsEmpty()) {
        drawing->SetNoDrawingText(fault);
        return;
    }
    line.DrawEdgeLine(*drawing);
}

void CPmZdView::DrawLaneWidthChanges()
{
    if (!m_bWidthsDone && !CheckWidthData())
        return;
    if (IsTrackLine() && !m_bCrossfallsDone && !CheckCrossfallChanges())
        return;
    CDrawingBuilder* drawing = model_host::MainDrawing();
    if (!drawing)
        return;
    drawing->NewDrawing(10);
    DrawCenterLine(-1, FALSE);
    for (const char* layer : kChangeLayers)
        drawing->SetLayer(layer, -1, 1, 16, TRUE);

    const CArray<CPmElement>& chain = m_arrPmElement;
    const CArray<CLkHpData>& rows = m_arrLkData;
    int row = 0;
    std::vector<double> stations;
    CZh first, last, sample;
    // The chain's last entry only marks where the line ends.
    for (int i = 0; i + 1 < chain.GetSize(); ++i) {
        const CPmElement& element = chain[i];
        const double s0 = element.m_dStartMileage;
        const double end = s0 + element.m_dLength - 1e-5;
        stations.assign(1, s0);
        // The rows are in station order: the scan goes on from the element before.
        for (; row < rows.GetSize() && rows[row].m_dStation < end; ++row)
            if (rows[row].m_dStation > s0)
                stations.push_back(rows[row].m_dStation);
        stations.push_back(end);

        for (std::size_t k = 0; k + 1 < stations.size(); ++k) {
            const double a = stations[k];
            const double b = stations[k + 1];
            if (!EvaluateEdges(*this, first, a) || !EvaluateEdges(*this, last, b))
                continue;
            CLaneWidthStretch stretch(*this, *drawing);
            const double step = StretchStep(*this, element, stretch.Start(first, last));
            // Counted, not summed, so that rounding adds no point just short of the end.
            for (int n = 1; a + n * step < b - 0.5; ++n)
                if (EvaluateEdges(*this, sample, a + n * step))
                    stretch.AddEdges(sample);
            stretch.AddEdges(last);
        }
    }
}
