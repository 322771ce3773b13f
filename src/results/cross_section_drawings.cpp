// The riro's cross-section drawn plate by plate: the outlines of green belts and medians, the
// dimensioned sketch of the standard cross-section at every station where the widths or
// crossfalls change, and the design surface of one evaluated station.

#include "alignment/pmzd_view.h"
#include "alignment/width_crossfall_row.h"
#include "geometry/number_text.h"
#include "model/drawing_builder.h"
#include "model/model_host.h"
#include "platform/wait_cursor.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using CStandardPlate = CPmZdView::CBzhHdm::CBk;

const char* const kBeltLayer = "横断面绿化带";
const char* const kDimensionLayer = "尺寸标注";

bool IsBelt(const CStandardPlate& plate)
{
    return plate.m_strKind == "中分带" || plate.m_strKind == "绿化带";
}

bool HasKerb(const CStandardPlate& plate)
{
    return std::fabs(plate.m_dKerbHeight) > 0.0001;
}

bool IsAbsent(const CZh::CBk& plate)
{
    return std::fabs(plate.width) < 1e-10;
}

// A record's plate list and the standard plates of its side are walked together as far as both
// reach; a plate missing from either counts as absent.
int SharedCount(const CArray<CStandardPlate>& standard, const CArray<CZh::CBk>& plates)
{
    return std::min(standard.GetSize(), plates.GetSize());
}

// A plate of one side's surface as a walk from the centre outward passes it: its inner point,
// raised onto a sidewalk's kerb, and its outer edge.
struct CSurfacePlate {
    const CStandardPlate& standard;
    double width;
    double crossfall;
    double x;
    double y;
    double outerX;
    double outerY;
};

// Adds one side's surface to the polyline, from (x, y) at the centre line outward (sign -1 on
// the left, 1 on the right): a sidewalk's kerb face, then every plate's outer edge. With
// fromCentre the centre point comes first; otherwise the surface starts at the first plate, on
// top of its kerb where it is a sidewalk. The running y at the end.
template <class PlateDrawn>
double TraceSurface(CDrawingBuilder& drawing, int polyline, const CArray<CStandardPlate>& standard,
                    const CArray<CZh::CBk>& plates, double sign, double x, double y,
                    bool fromCentre, PlateDrawn plateDrawn)
{
    const auto vertex = [&](double vx, double vy) {
        drawing.AddPolyLineVertex(vx, vy, 0.0, polyline);
    };
    if (fromCentre)
        vertex(x, y);
    for (int i = 0; i < SharedCount(standard, plates); ++i) {
        const CStandardPlate& plate = standard[i];
        const double w = plates[i].width;
        const double c = plates[i].crossfall;
        const bool startsHere = !fromCentre && i == 0;
        if (IsAbsent(plates[i])) {
            if (startsHere)
                vertex(x, y);
            continue;
        }
        if (HasKerb(plate) && plate.m_strKind == "人行道") {
            x += plate.m_dKerbHeight;
            vertex(x, y);
        } else if (startsHere) {
            vertex(x, y);
        }
        const double outerX = x + w * c;
        const double outerY = y + sign * w;
        vertex(outerX, outerY);
        plateDrawn(CSurfacePlate{plate, w, c, x, y, outerX, outerY});
        x = outerX;
        y = outerY;
    }
    return y;
}

// The crossfall written along a plate, read from left to right across the section, raised by
// `raise`.
void AddCrossfall(CDrawingBuilder& drawing, const char* layer, const CSurfacePlate& plate,
                  double sign, double raise)
{
    if (sign < 0.0)
        drawing.AddSlopeLabel(layer, plate.outerX + raise, plate.outerY, plate.x + raise, plate.y,
                              -plate.crossfall);
    else
        drawing.AddSlopeLabel(layer, plate.x + raise, plate.y, plate.outerX + raise, plate.outerY,
                              plate.crossfall);
}

// The standard sketch's sections, each 20 rows below the one before, with the sizes of the
// drawing: u a paper millimetre, a and b the oblique stroke and tick halves, h a text row.
class CStandardSectionSketch {
public:
    CStandardSectionSketch(CPmZdView& line, CDrawingBuilder& drawing)
        : m_line(line), m_drawing(drawing), m_u(drawing.GetScale() / 1000.0), m_a(0.6 * m_u),
          m_b(1.5 * m_u), m_h(m_u / 10.0 * drawing.GetTextHeight() * 1.2)
    {
    }

    void DrawSection(const CZh& zh, int m, const CString& title)
    {
        const double xm = -20.0 * m * m_h;
        m_xD = xm - 5.0 * m_h;
        const double xT = m_xD - 1.2 * m_h - m_b;
        m_line.DrawGreenBelt(zh, 3, xm - zh.centreLevel, 0.0, &m_drawing);
        const int left = m_drawing.AddPolyLine("道路横断面");
        m_drawing.AddLine("道路横断面中线", xm + 2.0 * m_h, 0.0, m_xD + m_h + m_b, 0.0);
        m_drawing.AddLine(kDimensionLayer, m_xD - m_b, 0.0, m_xD + m_b, 0.0);
        Oblique(m_xD, 0.0);
        const double yL = Side(left, m_line.m_BzhHdm.m_arrLeft, zh.leftPlates, -1.0, xm);
        const int right = m_drawing.AddPolyLine("道路横断面");
        const double yR = Side(right, m_line.m_BzhHdm.m_arrRight, zh.rightPlates, 1.0, xm);

        m_drawing.AddLine(kDimensionLayer, xT, yL, xT, yR);
        for (const double y : {yL, yR}) {
            // Down to the chain's ticks.
            m_drawing.AddLine(kDimensionLayer, xT - m_b, y, xT + 1.2 * m_h, y);
            Oblique(xT, y);
        }
        // On the centre line, also where the sides differ.
        m_drawing.AddText(kDimensionLayer, FormatDouble(std::fabs(yL) + yR, -Decimals()),
                          xT + 0.5 * m_h, 0.0, 3, 0.0, 0);
        m_drawing.AddText("标准横断面名称", title, xT - 2.0 * m_h, 0.0, 3, 2.0, 0);
    }

private:
    int Decimals() const { return m_line.m_nDistanceDecimals; }

    void Oblique(double x, double y)
    {
        m_drawing.AddLine(kDimensionLayer, x - m_a, y - m_a, x + m_a, y + m_a);
    }

    // The side's surface with a crossfall on every plate wider than 0.1 and its chain of widths.
    // Texts of narrow plates in a row take two rows in turn. The running y at the end.
    double Side(int polyline, const CArray<CStandardPlate>& standard,
                const CArray<CZh::CBk>& plates, double sign, double xm)
    {
        double previousTick = 0.0;
        bool lowerRowNext = false;
        return TraceSurface(
            m_drawing, polyline, standard, plates, sign, xm, 0.0, false,
            [&](const CSurfacePlate& plate) {
                if (std::fabs(plate.width) > 0.1)
                    AddCrossfall(m_drawing, "道路横断面横坡", plate, sign, 0.0);
                const CString text = FormatDouble(plate.width, -Decimals());
                double x = m_xD + 0.5 * m_h;
                if (plate.width > text.GetLength() * 0.5 * m_h + m_h) {
                    lowerRowNext = false;
                } else {
                    x += lowerRowNext ? m_b + m_h : m_b;
                    lowerRowNext = !lowerRowNext;
                }
                const double y = plate.outerY;
                m_drawing.AddText(kDimensionLayer, text, x, (previousTick + y) / 2.0, 3, 0.0, 0);
                m_drawing.AddLine(kDimensionLayer, m_xD, y, m_xD, previousTick);
                m_drawing.AddLine(kDimensionLayer, m_xD - m_b, y, m_xD + m_b, y);
                Oblique(m_xD, y);
                previousTick = y;
            });
    }

    CPmZdView& m_line;
    CDrawingBuilder& m_drawing;
    const double m_u;
    const double m_a;
    const double m_b;
    const double m_h;
    double m_xD = 0.0;
};

// The section of the standard plates alone: centre level 0, each side's plates at their widths
// and crossfalls, without kerbs.
CZh NominalSection(const CPmZdView::CBzhHdm& standard)
{
    CZh zh;
    zh.centreLevel = 0.0;
    zh.doneFlags = CZh::DoneAll;
    for (int side = 0; side < 2; ++side) {
        const CArray<CStandardPlate>& from = side == 0 ? standard.m_arrLeft : standard.m_arrRight;
        CArray<CZh::CBk>& plates = side == 0 ? zh.leftPlates : zh.rightPlates;
        plates.SetSize(from.GetSize());
        double offset = 0.0;
        double level = 0.0;
        for (int i = 0; i < from.GetSize(); ++i) {
            offset += from[i].m_dWidth;
            level += from[i].m_dWidth * from[i].m_dCrossfall;
            plates[i].width = from[i].m_dWidth;
            plates[i].crossfall = from[i].m_dCrossfall;
            plates[i].offset = offset;
            plates[i].level = level;
        }
    }
    return zh;
}

// Where the sketch shows a section after the nominal one: every width row's station while the
// width table is in use, and the crossfall rows' merged in unless a station lies within the
// tolerance. Both tables are in station order, so the merge never looks back: each station is
// taken once, and a crossfall station goes before those still to come rather than into the list.
std::vector<double> ChangeStations(const CPmZdView& line)
{
    std::vector<double> widths;
    if (line.m_BzhHdm.m_nWidthType == 0)
        for (const CPmZdView::CLkHpData& row : line.m_arrLkData)
            widths.push_back(row.m_dStation);
    const double tolerance = line.m_dStationTolerance;
    std::vector<double> stations;
    stations.reserve(widths.size() + static_cast<std::size_t>(line.m_arrHpData.GetSize()));
    // The stations still to come: the crossfall stations put before them, the latest last in
    // `before`, then the width stations from `next` on.
    std::vector<double> before;
    std::size_t next = 0;
    const auto coming = [&]() -> const double* {
        return !before.empty() ? &before.back() : next < widths.size() ? &widths[next] : nullptr;
    };
    const auto take = [&] {
        if (before.empty()) {
            stations.push_back(widths[next++]);
        } else {
            stations.push_back(before.back());
            before.pop_back();
        }
    };
    for (const CPmZdView::CLkHpData& row : line.m_arrHpData) {
        const double s = row.m_dStation;
        while (coming() && std::fabs(s - *coming()) >= tolerance && *coming() <= s)
            take();
        if (!coming() || std::fabs(s - *coming()) >= tolerance)
            before.push_back(s);
    }
    while (coming())
        take();
    return stations;
}

} // namespace

void CPmZdView::DrawGreenBelt(const CZh& record, int sides, double xShift, double yShift,
                              CDrawingBuilder* view)
{
    CDrawingBuilder* drawing = view ? view : model_host::MainDrawing();
    if (!drawing || record.doneFlags != CZh::DoneAll || IsTrackLine())
        return;
    for (int side = 0; side < 2; ++side) {
        if (!(sides & (side == 0 ? 1 : 2)))
            continue;
        const CArray<CStandardPlate>& standard =
            side == 0 ? m_BzhHdm.m_arrLeft : m_BzhHdm.m_arrRight;
        const CArray<CZh::CBk>& plates = side == 0 ? record.leftPlates : record.rightPlates;
        const double sign = side == 0 ? -1.0 : 1.0;
        double level = record.centreLevel;
        double offset = 0.0;
        for (int i = 0; i < SharedCount(standard, plates); ++i) {
            const CZh::CBk& plate = plates[i];
            if (!IsAbsent(plate) && IsBelt(standard[i])) {
                const int polyline = drawing->AddPolyLine(kBeltLayer);
                const auto vertex = [&](double z, double d) {
                    drawing->AddPolyLineVertex(z + xShift, sign * d + yShift, 0.0, polyline);
                };
                const double kerb = standard[i].m_dKerbHeight;
                if (HasKerb(standard[i])) {
                    if (i > 0)
                        vertex(level, offset);
                    vertex(level + kerb, offset);
                    vertex(plate.level + kerb, plate.offset);
                } else {
                    // A flush belt would vanish from the section: its top lies on the surface.
                    vertex(level, offset);
                }
                vertex(plate.level, plate.offset);
            }
            level = plate.level;
            offset = plate.offset;
        }
    }
}

void CPmZdView::DrawStandardCrossSection()
{
    CDrawingBuilder* drawing = model_host::MainDrawing();
    if (!drawing)
        return;
    drawing->NewDrawing(18);
    CStandardSectionSketch sketch(*this, *drawing);
    if (!m_BzhHdm.m_bValid && !m_BzhHdm.CheckPlates()) {
        drawing->SetNoDrawingText(m_BzhHdm.m_strError);
        return;
    }
    if (m_BzhHdm.m_dTotalWidth <= 0.001) {
        drawing->SetNoDrawingText("项目设置中的道路板块未正确设置");
        return;
    }
    CWaitCursor wait;
    if (!CheckAllData())
        return;

    sketch.DrawSection(NominalSection(m_BzhHdm), 0, "标准横断面图");
    // Each section is drawn as soon as it is evaluated, while its plates are still in the cache.
    // A station beyond the plan or the profile is left out.
    int drawn = 1;
    for (const double station : ChangeStations(*this)) {
        CZh section;
        section.station = station;
        EvaluateStation(section, true, false);
        if (section.doneFlags == CZh::DoneAll)
            sketch.DrawSection(section, drawn++, FormatStation(station, 1, -100));
    }
}

int CPmZdView::DrawCrossSection(CZh record, double xShift, double yShift, double centreHeight,
                                int /*layoutMode*/, CDrawingBuilder* view)
{
    CDrawingBuilder* drawing = view ? view : model_host::MainDrawing();
    if (!drawing || record.doneFlags != CZh::DoneAll)
        return 0;
    const double t = drawing->GetScale() / 1000.0 / 10.0 * drawing->GetTextHeight() * 0.6;
    const bool track = IsTrackLine();
    const double overhang = (track ? 2.0 : 6.0) * t;
    const double level = record.centreLevel;
    const double bottom = level - overhang - std::max(0.0, centreHeight);
    drawing->AddLine("横断中线", xShift + bottom, yShift,
                     xShift + level + overhang + std::max(0.0, -centreHeight), yShift);
    drawing->AddText("横断桩号", FormatStation(record.station, 1, -100),
                     xShift + bottom - 6.0 * t, yShift, 3, 0.0, 1);
    drawing->AddText("横断桩号", "H=" + FormatDouble(level, m_nElevationDecimals),
                     xShift + bottom - 9.0 * t, yShift, 3, 0.0, 1);
    DrawGreenBelt(record, 3, xShift, yShift, drawing);

    for (int side = 0; side < 2; ++side) {
        const double sign = side == 0 ? -1.0 : 1.0;
        const int polyline = drawing->AddPolyLine("横断设计线");
        TraceSurface(*drawing, polyline, side == 0 ? m_BzhHdm.m_arrLeft : m_BzhHdm.m_arrRight,
                     side == 0 ? record.leftPlates : record.rightPlates, sign, xShift + level,
                     yShift, true, [&](const CSurfacePlate& plate) {
                         if (track) {
                             // Rails are set out by level: every plate's edge, however narrow.
                             drawing->AddFramedText("标高标注", plate.outerX, plate.outerY,
                                                    FormatDouble(plate.outerX - xShift,
                                                                 -m_nElevationDecimals),
                                                    -1.0, 0, 0.0);
                         } else if (std::fabs(plate.width) > 0.1) {
                             // A belt's crossfall is written on its top.
                             AddCrossfall(*drawing, "道路横断横坡", plate, sign,
                                          IsBelt(plate.standard) ? plate.standard.m_dKerbHeight
                                                                 : 0.0);
                         }
                     });
    }
    return 1;
}
