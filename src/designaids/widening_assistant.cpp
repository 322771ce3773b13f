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
    if (m_nGrade >= 0 && m_nGrade < CustomGrade) {
        if (const CSpeedFigures* figures = FindSpeedFigures(V)) {
            f = figures->friction;
            R0 = figures->NoSuperelevationRadius(crossfall);
        }
    }
    m_arrSuperelevation.Add(CDataUnit{R0, crossfall});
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

void CWideningAssistantRun::SetSide(CLkHpData& row, int turn, bool inner,
                                    std::initializer_list<Kind> kinds, double crossfall) const
{
    const bool left = (turn < 0) == inner;
    const CArray<CPmZdView::CBzhHdm::CBk>& plates =
        left ? m_view.m_BzhHdm.m_arrLeft : m_view.m_BzhHdm.m_arrRight;
    CArray<CLkHpData::CBk>& entries = left ? row.m_arrLeft : row.m_arrRight;
    const CString text = Percent(crossfall);
    for (int j = 0; j < plates.GetSize(); ++j) {
        const Kind kind = KindOf(plates[j]);
        for (const Kind wanted : kinds) {
            if (kind == wanted)
                entries[j].m_strText = text;
        }
    }
}

void CWideningAssistantRun::SetInnerEarthShoulders(CLkHpData& row, int turn, double afterHard,
                                                   double value) const
{
    const bool left = turn < 0;
    const CArray<CPmZdView::CBzhHdm::CBk>& plates =
        left ? m_view.m_BzhHdm.m_arrLeft : m_view.m_BzhHdm.m_arrRight;
    CArray<CLkHpData::CBk>& entries = left ? row.m_arrLeft : row.m_arrRight;
    for (int j = 0; j < plates.GetSize(); ++j) {
        if (KindOf(plates[j]) != Kind::EarthShoulder)
            continue;
        const bool afterHardShoulder = j > 0 && KindOf(plates[j - 1]) == Kind::HardShoulder;
        entries[j].m_strText = Percent(afterHardShoulder ? afterHard : value);
    }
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
    SetSide(row, turn, true, {Kind::Lane, Kind::HardShoulder, Kind::EarthShoulder}, m_dCrossfall);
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
    const auto innerTurns = {Kind::Lane, Kind::HardShoulder, Kind::EarthShoulder};
    const auto bothTurn = {Kind::Lane, Kind::HardShoulder};
    // Where a linear outer side reaches -k, the inner side's slope rising outward.
    const double level = s + std::fabs(-k - c0) * len / std::fabs(c1 - c0);

    if (c1 > c0) {
        if (std::fabs(c0 - k) < kSameCrossfall) {
            AddStartRow(StandardRow(s), s);
            // The inner side holds the crown until the outer side has come round to its slope.
            if (m_bTwoPhase && c1 > -k)
                AddInnerCrownRow(turn, level);
        } else {
            // From the superelevation the last transition left; the outer earth shoulders keep
            // what they had.
            CLkHpData start = ClearedRow(s);
            if (!m_crossfalls.IsEmpty()) {
                start = m_crossfalls[m_crossfalls.GetSize() - 1];
                start.m_strStation = m_view.FormatStation(s, 0, -100);
            }
            SetSide(start, turn, true, innerTurns, -c0);
            SetSide(start, turn, false, bothTurn, c0);
            AddStartRow(std::move(start), s);
        }
        CLkHpData end = ClearedRow(s + len);
        SetSide(end, turn, true, innerTurns, -c1);
        SetSide(end, turn, false, bothTurn, c1);
        m_crossfalls.Add(std::move(end));
        return;
    }

    const double h = m_bHardShoulderLimit ? std::min(c0, kHardShoulderLimit) : c0;
    CLkHpData start = ClearedRow(s);
    SetSide(start, turn, true, {Kind::Lane}, -c0);
    SetSide(start, turn, false, {Kind::Lane}, c0);
    SetSide(start, turn, true, {Kind::HardShoulder}, -h);
    SetSide(start, turn, false, {Kind::HardShoulder}, h);
    SetInnerEarthShoulders(start, turn, -h, -c0);
    AddStartRow(std::move(start), s);
    // Otherwise the next transition's start row gives the value this one ends at.
    if (std::fabs(c1 - k) >= kSameCrossfall)
        return;
    if (m_bTwoPhase && c0 > -k)
        AddInnerCrownRow(turn, level);
    CLkHpData end = StandardRow(s + len);
    SetSide(end, turn, true, innerTurns, k);
    m_crossfalls.Add(std::move(end));
}
