#include "designaids/widening_assistant.h"

#include "alignment/edge_line.h"
#include "alignment/pm_element.h"
#include "alignment/width_crossfall_row.h"
#include "designaids/road_design_tables.h"
#include "geometry/number_text.h"
#include "platform/user_interaction.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Runs shorter than this turn no crossfall.
constexpr double kShortestCrossfallRun = 0.1;
// Crossfalls closer than this are one.
constexpr double kSameCrossfall = 0.001;
// The steepest a hard shoulder falls inward when its limit is on.
constexpr double kHardShoulderLimit = 0.05;

} // namespace

double LookupRuleTable(const CArray<CDataUnit>& table, double radius)
{
    const int n = table.GetSize();
    if (n == 0)
        return 0.0;
    for (int r = 0; r < n; ++r) {
        if (table[r].x <= radius)
            return table[r].y;
    }
    return table[n - 1].y;
}

double LookupWidening(const CArray<CDataUnit>& table, double radius)
{
    return WideningOfRadius(table.GetSize(), radius,
                            [&table](int r) { return CWideningBand{table[r].x, table[r].y}; });
}

void CStandardRuleTables::BuildTables(double crossfall)
{
    m_arrSuperelevation.RemoveAll();
    m_arrWidening.RemoveAll();
    const CArray<CWideningBand> bands = StandardWideningBands(m_nWideningClass);
    for (int r = 0; r < bands.GetSize(); ++r)
        m_arrWidening.Add(CDataUnit{bands[r].radius, bands[r].widening});

    // The speed and the superelevation are choices of the dialog's lists ("80", "8%", "不超高").
    const int V = ReadOwnInteger(m_strSpeed);
    const int n = ReadOwnInteger(m_strMaxSuperelevation);
    double f = m_dFriction;
    double R0 = m_dNoSuperelevationRadius;
    CArray<double> tableRadii;
    if (m_nGrade >= 0 && m_nGrade < CustomGrade) {
        if (const CSpeedFigures* figures = FindSpeedFigures(V)) {
            f = figures->friction;
            R0 = figures->NoSuperelevationRadius(crossfall);
            if (CSpeedFigures::IsFlatCrown(crossfall))
                tableRadii = StandardSuperelevationRadii(V, n);
        }
    }
    m_arrSuperelevation.Add(CDataUnit{R0, crossfall});
    if (!tableRadii.IsEmpty()) {
        for (int band = 0; band < tableRadii.GetSize(); ++band)
            m_arrSuperelevation.Add(CDataUnit{tableRadii[band], (band + 2) / 100.0});
        return;
    }
    if (n < 2)
        return;

    // The side friction grows from f0 by the square of each step and reaches f at n %.
    const double a = (V * V) / 127.0;
    int squares = 0;
    for (int i = 2; i <= n; ++i)
        squares += i * i;
    const double f0 = 0.00015 * V;
    const double step = (f - f0) / squares;
    double fi = f0;
    for (int i = 1; i < n; ++i) {
        fi += (i + 1) * (i + 1) * step;
        const double e = (i + 1) / 100.0;
        double R = std::trunc(a / (e + fi));
        R = R >= 50.0 ? std::trunc((R + 5.0) / 10.0) * 10.0 : std::trunc((R + 4.9) / 5.0) * 5.0;
        // Rounding may bring two bands together; each band keeps 5 m of its own.
        const double previous = m_arrSuperelevation[i - 1].x;
        if (previous - R < 1.0)
            R = previous - 5.0;
        m_arrSuperelevation.Add(CDataUnit{R, e});
    }
}

int CWideningAssistant::GenerateData(CPmZdView& view, const CArray<CDataUnit>& widening,
                                     const CArray<CDataUnit>& superelevation) const
{
    if (view.m_arrPmElement.IsEmpty()) {
        AfxMessageBox("请先输入平面数据。");
        return 0;
    }
    if (!HasBothCarriageways(view.m_BzhHdm)) {
        AfxMessageBox(kCarriagewaysRequired);
        return 0;
    }
    CArray<CLkHpData> widths;
    CArray<CLkHpData> crossfalls;
    CWideningAssistantRun run(*this, view, widening, superelevation, widths, crossfalls);
    run.Run();
    StoreRows(view, std::move(widths), std::move(crossfalls));
    MarkWidthAndCrossfallRowsReplaced(view);
    return 1;
}

void CWideningAssistant::StoreRows(CPmZdView& view, CArray<CLkHpData> widths,
                                   CArray<CLkHpData> crossfalls)
{
    view.m_arrLkData.RemoveAll();
    view.m_arrHpData.RemoveAll();
    const CPmZdView::CBzhHdm& plates = view.m_BzhHdm;
    if (widths.GetSize() > 1) {
        if (plates.m_nWidthType == 0) {
            view.m_arrLkData = std::move(widths);
        } else {
            const std::pair<CArray<CDlBx>*, int> sides[] = {
                {&view.m_arrDlBxLeft, plates.m_nLeftCarriageway},
                {&view.m_arrDlBxRight, plates.m_nRightCarriageway},
            };
            for (const auto& side : sides) {
                CArray<CDlBx>& edges = *side.first;
                const int plate = side.second;
                if (plate < 0 || plate >= edges.GetSize())
                    continue;
                const bool left = side.first == &view.m_arrDlBxLeft;
                CString input;
                for (int r = 0; r < widths.GetSize(); ++r) {
                    const CArray<CLkHpData::CBk>& entries =
                        left ? widths[r].m_arrLeft : widths[r].m_arrRight;
                    const CString& width = entries[plate].m_strText;
                    if (width.IsEmpty())
                        continue;
                    if (!input.IsEmpty())
                        input += '|';
                    input += widths[r].m_strStation + "," + width + ",,,,";
                }
                edges[plate].m_strInput = input;
                // A fault of the rebuilt line shows where the line is used.
                edges[plate].BuildElements();
            }
        }
    }
    if (crossfalls.GetSize() >= 2)
        view.m_arrHpData = std::move(crossfalls);
}

CWideningAssistantRun::CWideningAssistantRun(const CWideningAssistant& settings, CPmZdView& view,
                                             const CArray<CDataUnit>& widening,
                                             const CArray<CDataUnit>& superelevation,
                                             CArray<CLkHpData>& widths,
                                             CArray<CLkHpData>& crossfalls)
    : CWideningWalk(view, widths, crossfalls),
      m_widening(widening),
      m_superelevation(superelevation),
      m_bTwoPhase(settings.m_bTwoPhase),
      m_bHardShoulderLimit(settings.m_bHardShoulderLimit)
{
    m_bWholeSpiral = settings.m_bWholeSpiral;
    m_bSCurve = settings.m_bSCurve;
    m_bShortArcEntry = 1;
    m_rule.laneWidth = m_dLaneWidth;
    m_rule.runoff = settings.m_dRunoff;
    // Axis settings 1 and 2 turn the section about a carriageway edge.
    m_rule.centreRotation = view.m_nSuperAxis == 1 || view.m_nSuperAxis == 2 ? 0 : 1;
    m_rule.wholeSpiral = settings.m_bWholeSpiral;

    const CPmZdView::CBzhHdm& plates = view.m_BzhHdm;
    m_standardRow = NewRow(0.0);
    for (int j = 0; j < plates.m_arrLeft.GetSize(); ++j)
        m_standardRow.m_arrLeft[j].m_strText = Percent(plates.m_arrLeft[j].m_dCrossfall);
    for (int j = 0; j < plates.m_arrRight.GetSize(); ++j)
        m_standardRow.m_arrRight[j].m_strText = Percent(plates.m_arrRight[j].m_dCrossfall);
}

double CWideningAssistantRun::Widening(double radius) const
{
    return LookupWidening(m_widening, radius);
}

double CWideningAssistantRun::Superelevation(double radius) const
{
    // Without superelevation rules every curve keeps the crown.
    if (m_superelevation.IsEmpty())
        return m_dCrossfall;
    return LookupRuleTable(m_superelevation, radius);
}

double CWideningAssistantRun::GetRunoffLength(double dw, double c0, double c1,
                                              double spiralLength) const
{
    return m_rule.Length(dw, c0, c1, spiralLength);
}

CWideningAssistantRun::Kind CWideningAssistantRun::KindOf(const CPmZdView::CBzhHdm::CBk& plate)
{
    if (plate.m_strKind == "车道")
        return Kind::Lane;
    if (plate.m_strKind == "硬路肩")
        return Kind::HardShoulder;
    if (plate.m_strKind == "土路肩")
        return Kind::EarthShoulder;
    return Kind::Other;
}

CString CWideningAssistantRun::Percent(double crossfall)
{
    // Adding 0 turns a negative zero into 0, which would otherwise be written "-0".
    return FormatDouble(crossfall * 100.0 + 0.0, -4);
}

CWideningAssistantRun::CLkHpData CWideningAssistantRun::StandardRow(double station) const
{
    CLkHpData row = m_standardRow;
    row.m_strStation = m_view.FormatStation(station, 0, -100);
    return row;
}

CWideningAssistantRun::CLkHpData CWideningAssistantRun::ClearedRow(double station) const
{
    CLkHpData row = StandardRow(station);
    row.ClearTexts();
    return row;
}

double CWideningAssistantRun::HardShoulderCrossfall(double crossfall) const
{
    return m_bHardShoulderLimit ? std::min(crossfall, kHardShoulderLimit) : crossfall;
}

void CWideningAssistantRun::TurnSide(CLkHpData& row, int turn, bool inner, double crossfall) const
{
    const bool left = (turn < 0) == inner;
    const CArray<CPmZdView::CBzhHdm::CBk>& plates =
        left ? m_view.m_BzhHdm.m_arrLeft : m_view.m_BzhHdm.m_arrRight;
    CArray<CLkHpData::CBk>& entries = left ? row.m_arrLeft : row.m_arrRight;
    const double sign = inner ? -1.0 : 1.0;
    const double lane = sign * crossfall;
    const double hardShoulder = sign * HardShoulderCrossfall(crossfall);
    for (int j = 0; j < plates.GetSize(); ++j) {
        switch (KindOf(plates[j])) {
        case Kind::Lane:
            entries[j].m_strText = Percent(lane);
            break;
        case Kind::HardShoulder:
            entries[j].m_strText = Percent(hardShoulder);
            break;
        case Kind::EarthShoulder: {
            // Water leaves an earth shoulder outward: on the outer side it keeps its own fall, on
            // the inner side it follows the plate inside it but never falls flatter than its own.
            const double own = plates[j].m_dCrossfall;
            const bool afterHardShoulder = j > 0 && KindOf(plates[j - 1]) == Kind::HardShoulder;
            entries[j].m_strText =
                Percent(inner ? std::min(own, afterHardShoulder ? hardShoulder : lane) : own);
            break;
        }
        case Kind::Other:
            break;
        }
    }
}

CWideningAssistantRun::CLkHpData CWideningAssistantRun::SuperelevatedRow(double station, int turn,
                                                                         double crossfall) const
{
    CLkHpData row = ClearedRow(station);
    TurnSide(row, turn, true, crossfall);
    TurnSide(row, turn, false, crossfall);
    return row;
}

void CWideningAssistantRun::StartSuperelevated(int turn, double crossfall)
{
    CLkHpData& first = m_crossfalls[0];
    TurnSide(first, turn, true, crossfall);
    TurnSide(first, turn, false, crossfall);
}

void CWideningAssistantRun::AddStartRow(CLkHpData row, double s)
{
    const int last = m_crossfalls.GetSize() - 1;
    if (last >= 0 && std::fabs(m_view.ParseStation(m_crossfalls[last].m_strStation) - s) <=
                         m_view.m_dStationTolerance)
        m_crossfalls[last] = std::move(row);
    else
        m_crossfalls.Add(std::move(row));
}

void CWideningAssistantRun::AddInnerCrownRow(int turn, double station)
{
    CLkHpData row = ClearedRow(station);
    TurnSide(row, turn, true, -m_dCrossfall);
    m_crossfalls.Add(std::move(row));
}

void CWideningAssistantRun::AddCrossfallTransition(int turn, double s, double len, double c0,
                                                   double c1)
{
    // An arc that keeps the crown leaves with no change of crossfall: rows turning it from -c0
    // would tilt the crown the wrong way.
    if (len < kShortestCrossfallRun || std::fabs(c1 - c0) < kSameCrossfall)
        return;
    const double k = m_dCrossfall;
    // Where a linear outer side reaches -k, the inner side's slope rising outward.
    const double level = s + std::fabs(-k - c0) * len / std::fabs(c1 - c0);

    // Every row of a superelevation is written whole, from the crossfall alone, so that the rows
    // at both ends of an arc agree and no shoulder carries over what the last curve left.
    if (c1 > c0) {
        if (std::fabs(c0 - k) < kSameCrossfall) {
            AddStartRow(StandardRow(s), s);
            // The inner side holds the crown until the outer side has come round to its slope.
            if (m_bTwoPhase && c1 > -k)
                AddInnerCrownRow(turn, level);
        } else {
            AddStartRow(SuperelevatedRow(s, turn, c0), s);
        }
        m_crossfalls.Add(SuperelevatedRow(s + len, turn, c1));
        return;
    }

    AddStartRow(SuperelevatedRow(s, turn, c0), s);
    // Otherwise the next transition's start row gives the value this one ends at.
    if (std::fabs(c1 - k) >= kSameCrossfall)
        return;
    if (m_bTwoPhase && c0 > -k)
        AddInnerCrownRow(turn, level);
    m_crossfalls.Add(StandardRow(s + len));
}
