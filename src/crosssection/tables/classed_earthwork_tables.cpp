// The earthwork tables by soil and rock class: every interval's cut split by the classes in force
// at its later stake and balanced against its fill, listed by stake or summed per kilometre.

#include "crosssection/tables/earthwork_steps.h"

#include "geometry/number_text.h"
#include "model/model_host.h"
#include "platform/wait_cursor.h"

#include <cmath>

using namespace section_tables;

namespace {

const CResultColumn kClassedColumns[] = {
    {"桩号", "", 1, 4},
    {"面积(平方米)", "挖方", 2, 4},
    {"", "填方", 1, 4},
    {"距离", "( m )", 1, 4},
    {"挖方分类及数量(立方米)", "总数量", 13, 4},
    {"", "Ⅰ类%", 1, 4},
    {"", "Ⅰ类数量", 1, 4},
    {"", "Ⅱ类%", 1, 4},
    {"", "Ⅱ类数量", 1, 4},
    {"", "Ⅲ类%", 1, 4},
    {"", "Ⅲ类数量", 1, 4},
    {"", "Ⅳ类%", 1, 4},
    {"", "Ⅳ类数量", 1, 4},
    {"", "Ⅴ类%", 1, 4},
    {"", "Ⅴ类数量", 1, 4},
    {"", "Ⅵ类%", 1, 4},
    {"", "Ⅵ类数量", 1, 4},
    {"填方数量", "(立方米)", 1, 4},
    {"本桩利用(立方米)", "土", 2, 6},
    {"", "石", 1, 6},
    {"填缺", "(立方米)", 1, 4},
    {"挖余(立方米)", "土", 2, 4},
    {"", "石", 1, 4},
};

const CResultColumn kPerKmColumns[] = {
    {"起讫桩号", "", 1, 4},
    {"长度", "( m )", 1, 4},
    {"挖方分类及数量(立方米)", "总数量", 7, 4},
    {"", "Ⅰ类数量", 1, 4},
    {"", "Ⅱ类数量", 1, 4},
    {"", "Ⅲ类数量", 1, 4},
    {"", "Ⅳ类数量", 1, 4},
    {"", "Ⅴ类数量", 1, 4},
    {"", "Ⅵ类数量", 1, 4},
    {"填方数量", "(立方米)", 1, 4},
    {"本桩利用(立方米)", "土", 2, 6},
    {"", "石", 1, 6},
    {"填缺", "(立方米)", 1, 4},
    {"挖余(立方米)", "土", 2, 4},
    {"", "石", 1, 4},
};

// Sums of interval quantities; a balance value counts only where it is a volume.
struct CEarthworkSums {
    double cut = 0.0;
    double fill = 0.0;
    double classes[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    double balance[5] = {0.0, 0.0, 0.0, 0.0, 0.0};

    void Add(double intervalCut, double intervalFill, const CClassedInterval& classed)
    {
        cut += intervalCut;
        fill += intervalFill;
        for (int k = 0; k < 6; ++k)
            classes[k] += classed.classes[k];
        const double values[5] = {classed.reuseSoil, classed.reuseRock, classed.shortage, classed.surplusSoil,
                                  classed.surplusRock};
        for (int k = 0; k < 5; ++k) {
            if (values[k] > kBalanceFloor)
                balance[k] += values[k];
        }
    }

    // The reuse, shortage and surplus from firstColumn on, each only where it is a volume.
    void WriteBalance(CPmZdView& view, const CHdm& model, int row, int firstColumn) const
    {
        for (int k = 0; k < 5; ++k) {
            if (balance[k] > kBalanceFloor)
                view.SetCellDouble(row, firstColumn + k, balance[k], model.m_nEarthworkDecimals);
        }
    }

    // Cut in cutColumn, the classes that are volumes in the columns classColumn(k), the fill in
    // fillColumn and the balance after it.
    template <class ClassColumn>
    void Write(CPmZdView& view, const CHdm& model, int row, int cutColumn, ClassColumn classColumn,
               int fillColumn) const
    {
        const int decimals = model.m_nEarthworkDecimals;
        view.SetCellDouble(row, cutColumn, cut, decimals);
        for (int k = 0; k < 6; ++k) {
            if (classes[k] > kClassVolumeFloor)
                view.SetCellDouble(row, classColumn(k), classes[k], decimals);
        }
        view.SetCellDouble(row, fillColumn, fill, decimals);
        WriteBalance(view, model, row, fillColumn + 1);
    }
};

// The capping and the settings every classed table needs; FALSE after showing what stops it.
bool CanBuild(CHdm& model, CPmZdView& view)
{
    if (!EnsureCapped(model, view, kCappingFailed))
        return false;
    const CString factorFault = CheckLooseFactors(model);
    if (!factorFault.IsEmpty()) {
        ShowFault(view, factorFault);
        return false;
    }
    return true;
}

// The kilometre a station is read in, from its text as shown, so that chain breaks and the
// station decimals decide where a kilometre ends.
int KilometreOf(CPmZdView& view, double chainage)
{
    CString text = view.FormatStation(chainage, 0, -100);
    text.TrimLeft('*');
    return static_cast<int>(std::trunc(ReadOwnNumber(text) / 1000.0 + 1e-10));
}

} // namespace

int CHdm::ShowClassedEarthworkTable()
{
    CPmZdView* view = model_host::WholeLineModel();
    if (!view || !CanBuild(*this, *view))
        return 0;
    CWaitCursor wait;
    const int n = RangeCount(*this);
    if (n == 0)
        return 0;
    StartTable(*view, n + 1, "路基土石方数量计算表", kClassedColumns);

    CSoilClassCursor classRows(*this);
    CEarthworkSums totals;
    int r = 0;
    for (int i = m_nCalcFirst; i <= m_nCalcLast; ++i) {
        const CDDmSj& section = m_arDDmSj[i];
        if (section.m_nCapKind < 0)
            continue;
        ++r;
        view->SetCellText(r, 1, view->FormatStation(section.m_Zh.station, 1, -100));
        if (!section.m_strCapError.IsEmpty()) {
            MarkFailedRow(*view, r);
            return 0;
        }
        view->SetCellDouble(r, 2, section.m_dCutArea, m_nAreaDecimals);
        view->SetCellDouble(r, 3, section.m_dFillArea, m_nAreaDecimals);
        if (!HasInterval(*this, m_nCalcFirst, i))
            continue;
        const CEarthworkInterval interval = ComputeInterval(*this, i, false);
        const CTshFlBl* classRow = classRows.Find(section.m_Zh.station);
        if (!classRow) {
            ShowFault(*view, view->GetCellText(r, 1) + kMissingSoilClasses);
            return 0;
        }
        const CClassedInterval classed = BalanceInterval(*this, *classRow, interval.cut, interval.fill);
        CEarthworkSums row;
        row.Add(interval.cut, interval.fill, classed);
        view->SetCellDouble(r, 4, interval.distance, view->m_nDistanceDecimals);
        view->SetCellDouble(r, 5, interval.cut, m_nEarthworkDecimals);
        // A class in the row shows its share and volume even where the interval has no cut.
        for (int k = 0; k < 6; ++k) {
            if (classRow->m_dPercent[k] > kClassVolumeFloor) {
                view->SetCellText(r, 6 + 2 * k, FormatDouble(classRow->m_dPercent[k], -8));
                view->SetCellDouble(r, 7 + 2 * k, classed.classes[k], m_nEarthworkDecimals);
            }
        }
        view->SetCellDouble(r, 18, interval.fill, m_nEarthworkDecimals);
        row.WriteBalance(*view, *this, r, 19);
        totals.Add(interval.cut, interval.fill, classed);
    }
    ++r;
    view->SetCellText(r, 1, "合计");
    totals.Write(*view, *this, r, 5, [](int k) { return 7 + 2 * k; }, 18);
    view->SetRowCount(r);
    return 1;
}

int CHdm::ShowEarthworkPerKmTable()
{
    CPmZdView* view = model_host::WholeLineModel();
    if (!view || !CanBuild(*this, *view))
        return 0;
    CWaitCursor wait;
    const int n = RangeCount(*this);
    if (n == 0)
        return 0;
    StartTable(*view, n + 1, "路基每公里土石方数量表", kPerKmColumns);

    const auto classColumn = [](int k) { return 4 + k; };
    CSoilClassCursor classRows(*this);
    CEarthworkSums running;
    CEarthworkSums totals;
    double rowStart = m_arDDmSj[m_nCalcFirst].m_Zh.station;
    constexpr int kNoKilometre = -100000;
    int lastKilometre = kNoKilometre;
    // The later stake of the last interval not yet in a row, -1 when every interval is.
    int openUntil = -1;
    int r = 0;
    const auto closeRow = [&](int i) {
        const double end = m_arDDmSj[i].m_Zh.station;
        if (end > rowStart) {
            ++r;
            view->SetCellText(r, 1, view->FormatStation(rowStart, 1, -100) + "~" + view->FormatStation(end, 1, -100));
            view->SetCellDouble(r, 2, end - rowStart, view->m_nDistanceDecimals);
            running.Write(*view, *this, r, 3, classColumn, 10);
        }
        totals.cut += running.cut;
        totals.fill += running.fill;
        for (int k = 0; k < 6; ++k) {
            if (running.classes[k] > kClassVolumeFloor)
                totals.classes[k] += running.classes[k];
        }
        for (int k = 0; k < 5; ++k)
            totals.balance[k] += running.balance[k];
        running = CEarthworkSums();
        rowStart = end;
        openUntil = -1;
    };
    for (int i = m_nCalcFirst; i <= m_nCalcLast; ++i) {
        const CDDmSj& section = m_arDDmSj[i];
        if (section.m_nCapKind < 0)
            continue;
        if (!section.m_strCapError.IsEmpty()) {
            MarkFailedRow(*view, ++r);
            return 0;
        }
        if (!HasInterval(*this, m_nCalcFirst, i))
            continue;
        const CEarthworkInterval interval = ComputeInterval(*this, i, false);
        const CTshFlBl* classRow = classRows.Find(section.m_Zh.station);
        if (!classRow) {
            ShowFault(*view, (r > 0 ? view->GetCellText(r, 1) : CString()) + kMissingSoilClasses);
            return 0;
        }
        running.Add(interval.cut, interval.fill, BalanceInterval(*this, *classRow, interval.cut, interval.fill));
        openUntil = i;
        if (i == m_nCalcLast) {
            closeRow(i);
            continue;
        }
        const int kilometre = KilometreOf(*view, section.m_Zh.station);
        if (lastKilometre > kNoKilometre && kilometre != lastKilometre)
            closeRow(i);
        lastKilometre = kilometre;
    }
    // A range ending in or right after a deduction never reaches the test above at its last stake.
    if (openUntil >= 0)
        closeRow(openUntil);
    ++r;
    view->SetCellText(r, 1, "合计");
    view->SetCellDouble(r, 2, m_arDDmSj[m_nCalcLast].m_Zh.station - m_arDDmSj[m_nCalcFirst].m_Zh.station,
                        view->m_nDistanceDecimals);
    totals.Write(*view, *this, r, 3, classColumn, 10);
    view->SetRowCount(r);
    return 1;
}
