#pragma once
// What the earthwork tables share: which intervals carry quantities, the volume of an interval,
// the plain table's frame, the soil and rock classes in force along the line and the balance of
// an interval's cut against its fill.

#include "crosssection/tables/section_tables.h"

namespace section_tables {

// Interval values stand between two stakes' rows: columns first to last are carried over a page break.
void CarryColumns(CPmZdView& view, int first, int last);

// The volume between two end areas a distance apart: a prismoid by "体积计算方式" 1, else their mean.
double IntervalVolume(const CHdm& model, double a, double b, double distance);

// The interval from stake i - 1 to stake i carries quantities only after an ordinary stake, so
// none runs into or out of an earthwork deduction.
bool HasInterval(const CHdm& model, int first, int i);

struct CEarthworkInterval {
    double distance = 0.0;
    double cut = 0.0;
    double fill = 0.0;
};

// The interval from stake i - 1 to stake i, from the capped areas or, for staged, the staged ones.
CEarthworkInterval ComputeInterval(const CHdm& model, int i, bool staged);

// The plain earthwork layout, its interval columns carried when they stand on the earlier row.
void StartEarthworkTable(CPmZdView& view, int rows, const char* title, bool intervalOnEarlierRow);
// A stake's station and areas on its row.
void WriteStakeRow(CPmZdView& view, const CHdm& model, int row, const CHdm::CDDmSj& section, double cut, double fill);
void WriteInterval(CPmZdView& view, const CHdm& model, int row, const CEarthworkInterval& interval);
// A stake whose areas failed ends the table at its row: "有误" in the two area columns.
void MarkFailedRow(CPmZdView& view, int row);
// The totals line under the table, and the table cut to its rows.
void CloseEarthworkTable(CPmZdView& view, const CHdm& model, double cut, double fill, int rows);

// A loose-to-compact factor the settings page would refuse divides the balance into inf or NaN;
// the message naming the first such factor, empty when all are usable.
CString CheckLooseFactors(const CHdm& model);

// The soil and rock class row in force at stakes met in chainage order: the last row whose
// chainage is not after the stake, null before the first row.
class CSoilClassCursor {
public:
    explicit CSoilClassCursor(const CHdm& model) : m_rows(model.m_arTshFlBl) {}
    const CHdm::CTshFlBl* Find(double chainage);

private:
    const CArray<CHdm::CTshFlBl>& m_rows;
    int m_nRow = 0;
};

// An interval's cut by class and how it meets the interval's own fill: compacted fill covered by
// its soil and rock, compacted fill still to borrow, and natural soil and rock left to waste.
struct CClassedInterval {
    double classes[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    double reuseSoil = 0.0;
    double reuseRock = 0.0;
    double shortage = 0.0;
    double surplusSoil = 0.0;
    double surplusRock = 0.0;
};

// The class volumes of a cut by the row's shares, and the balance against the fill.
CClassedInterval BalanceInterval(const CHdm& model, const CHdm::CTshFlBl& classRow, double cut, double fill);

inline constexpr char kMissingSoilClasses[] = "未找到土石分类数据。";
// Class volumes at or below it are no volume; balance values at or below the other are none.
inline constexpr double kClassVolumeFloor = 1e-10;
inline constexpr double kBalanceFloor = 1e-6;

} // namespace section_tables
