/*
 * Works out cut and fill between neighbouring stakes and writes them into the plain earthwork
 * tables. A table is built in order: StartEarthworkTable, then stake rows with the volumes of the
 * intervals HasInterval allows, and last CloseEarthworkTable with totals the caller has summed.
 * Apart from that, CSoilClassCursor finds the class row for a chainage, and BalanceInterval splits
 * a cut by its shares and sets it against the fill, dividing by factors that CheckLooseFactors
 * should have accepted first.
 */
#include "crosssection/tables/earthwork_steps.h"

#include "geometry/number_text.h"

#include <cmath>

namespace section_tables {

namespace {

// The writers below address these columns by number, counted from 1, so the order here is fixed:
// areas in 2 and 3, interval values in 4 to 6.
const CResultColumn kEarthworkColumns[] = {
    {"桩号", "", 1, 8},          {"面积(平方米)", "挖方", 2, 8}, {"", "填方", 1, 8},
    {"距离", "( m )", 1, 8},     {"挖方数量", "(立方米)", 1, 8}, {"填方数量", "(立方米)", 1, 8},
    {"备注", "", 1, 8},
};

// What the settings page accepts for a loose-to-compact factor.
constexpr double kLeastLooseFactor = 0.1;
// The message in CheckLooseFactors spells both limits out as text and must change with them.
constexpr double kMostLooseFactor = 10.0;

} // namespace

void CarryColumns(CPmZdView& view, int first, int last)
{
    for (int col = first; col <= last; ++col)
        view.SetColumnCarry(col, TRUE);
}

double IntervalVolume(const CHdm& model, double a, double b, double distance)
{
    // End areas 4 and 9 at distance 10 give (4 + 9 + 6) / 3 * 10 = 63.3, against 65 by the mean.
    if (model.m_nVolumeMethod == 1)
        return (a + b + std::sqrt(a * b)) / 3.0 * distance;
    return (a + b) / 2.0 * distance;
}

bool HasInterval(const CHdm& model, int first, int i)
{
    // The first test also keeps i - 1 inside the range. Only the earlier stake's mark counts, so
    // the interval leading up to a marked stake still carries quantities.
    return i > first && model.m_arDDmSj[i - 1].m_nCapKind == 0;
}

CEarthworkInterval ComputeInterval(const CHdm& model, int i, bool staged)
{
    const CHdm::CDDmSj& a = model.m_arDDmSj[i - 1];
    const CHdm::CDDmSj& b = model.m_arDDmSj[i];
    CEarthworkInterval interval;
    interval.distance = b.m_Zh.station - a.m_Zh.station;
    interval.cut = staged ? IntervalVolume(model, a.m_dStagedCutArea, b.m_dStagedCutArea, interval.distance)
                          : IntervalVolume(model, a.m_dCutArea, b.m_dCutArea, interval.distance);
    interval.fill = staged ? IntervalVolume(model, a.m_dStagedFillArea, b.m_dStagedFillArea, interval.distance)
                           : IntervalVolume(model, a.m_dFillArea, b.m_dFillArea, interval.distance);
    return interval;
}

void StartEarthworkTable(CPmZdView& view, int rows, const char* title, bool intervalOnEarlierRow)
{
    StartTable(view, rows, title, kEarthworkColumns);
    if (intervalOnEarlierRow)
        CarryColumns(view, 4, 6);
}

void WriteStakeRow(CPmZdView& view, const CHdm& model, int row, const CHdm::CDDmSj& section, double cut, double fill)
{
    view.SetCellText(row, 1, view.FormatStation(section.m_Zh.station, 1, -100));
    view.SetCellDouble(row, 2, cut, model.m_nAreaDecimals);
    view.SetCellDouble(row, 3, fill, model.m_nAreaDecimals);
}

// Callers may pass the row above the later stake's; it exists because HasInterval requires an
// earlier ordinary stake, which has its own row.
void WriteInterval(CPmZdView& view, const CHdm& model, int row, const CEarthworkInterval& interval)
{
    view.SetCellDouble(row, 4, interval.distance, view.m_nDistanceDecimals);
    view.SetCellDouble(row, 5, interval.cut, model.m_nEarthworkDecimals);
    view.SetCellDouble(row, 6, interval.fill, model.m_nEarthworkDecimals);
}

void MarkFailedRow(CPmZdView& view, int row)
{
    view.SetCellText(row, 2, "有误");
    view.SetCellText(row, 3, "有误");
}

void CloseEarthworkTable(CPmZdView& view, const CHdm& model, double cut, double fill, int rows)
{
    view.SetTitleNotes(1, "合计",
                       "总挖方=" + FormatDouble(cut, model.m_nEarthworkDecimals) + "立方米  总填方=" +
                           FormatDouble(fill, model.m_nEarthworkDecimals) + "立方米",
                       CString());
    // Tables start with spare rows, so this trims them to the last one used.
    view.SetRowCount(rows);
}

CString CheckLooseFactors(const CHdm& model)
{
    // BalanceInterval uses the first three factors for one soil class each and the fourth for all
    // rock.
    for (int k = 0; k < 4; ++k) {
        const double factor = model.m_dLooseFactor[k];
        // Written so that NaN fails too.
        if (!(factor >= kLeastLooseFactor && factor <= kMostLooseFactor))
            return "松实系数" + FormatInt(k + 1) + "应在0.1至10之间。";
    }
    return CString();
}

const CHdm::CTshFlBl* CSoilClassCursor::Find(double chainage)
{
    // With rows at 0 and 500, chainage 499 gets the first and 500 the second. The position never
    // moves back, so a smaller chainage on a later call could get too late a row.
    if (m_rows.IsEmpty() || m_rows[0].m_dStation > chainage)
        return nullptr;
    // Stakes come in chainage order, so the row in force only moves on.
    while (m_nRow + 1 < m_rows.GetSize() && m_rows[m_nRow + 1].m_dStation <= chainage)
        ++m_nRow;
    return &m_rows[m_nRow];
}

CClassedInterval BalanceInterval(const CHdm& model, const CHdm::CTshFlBl& classRow, double cut, double fill)
{
    CClassedInterval result;
    for (int k = 0; k < 6; ++k) {
        if (classRow.m_dPercent[k] > kClassVolumeFloor)
            result.classes[k] = classRow.m_dPercent[k] / 100.0 * cut;
    }
    const double* c = result.classes;
    const double* factor = model.m_dLooseFactor;
    double soil = c[0] + c[1] + c[2];
    double rock = c[3] + c[4] + c[5];
    double remaining = fill;
    double reuseSoil = 0.0;
    double reuseRock = 0.0;

    const auto rockStep = [&] {
        // Dividing by the factor turns natural volume into compacted fill, and multiplying turns
        // it back. Rock 90 at factor 0.9 can fill 100; a fill of 40 uses 36 and leaves 54 surplus.
        const double capacity = rock / factor[3];
        if (remaining > capacity) {
            reuseRock += capacity;
            remaining -= capacity;
            rock = 0.0;
        } else {
            reuseRock += remaining;
            rock -= factor[3] * remaining;
            remaining = 0.0;
        }
    };
    const auto soilStep = [&] {
        // Soil classes are used up in order, each at its own factor, until the fill is met.
        for (int k = 0; k < 3; ++k) {
            const double capacity = c[k] / factor[k];
            if (remaining > capacity) {
                reuseSoil += capacity;
                soil -= c[k];
                remaining -= capacity;
            } else {
                reuseSoil += remaining;
                soil -= factor[k] * remaining;
                remaining = 0.0;
                return;
            }
        }
    };
    if (fill > kClassVolumeFloor) {
        if (model.m_bPreferRockFill)
            rockStep();
        soilStep();
        if (!model.m_bPreferRockFill)
            rockStep();
    } else if (!model.m_bPreferRockFill) {
        // A zero fill passes through here without changing any balance value.
        rockStep();
    }

    result.reuseSoil = reuseSoil;
    result.reuseRock = reuseRock;
    result.shortage = remaining;
    result.surplusSoil = soil;
    result.surplusRock = rock;
    return result;
}

} // namespace section_tables
