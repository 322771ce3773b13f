// The quantity tables of topsoil clearing and benching: the areas capping left on each stake,
// integrated between stakes outside the earthwork deductions.

#include "crosssection/tables/earthwork_steps.h"

#include "geometry/number_text.h"
#include "model/model_host.h"
#include "platform/wait_cursor.h"

#include <cmath>

using namespace section_tables;

namespace {

// Columns 2 to 4, 8 and 9 hold clearing, 5 and 10 benching, 6 and 11 the two together, and 7 the
// distance. The method writes them by these numbers, so the order must not change alone.
const CResultColumn kTopsoilBenchingColumns[] = {
    {"桩号", "", 1, 4},           {"清表", "宽度(m)", 3, 4},  {"", "厚度(m)", 1, 4},
    {"", "面积(㎡)", 1, 4},        {"挖台阶", "面积(㎡)", 1, 4}, {"总面积", "(㎡)", 1, 4},
    {"距离", "( m )", 1, 4},       {"清表", "表面积(㎡)", 2, 4}, {"", "体积(m3)", 1, 4},
    {"挖台阶", "体积(m3)", 1, 4},   {"总体积", "(m3)", 1, 4},
};
const CResultColumn kTopsoilColumns[] = {
    {"桩号", "", 1, 4},       {"宽度", "( m )", 1, 4},     {"厚度", "( m )", 1, 4},     {" 面积", "( ㎡ )", 1, 4},
    {"距离", "( m )", 1, 4}, {"表面积", "(平方米)", 1, 4}, {"体积", "(立方米)", 1, 4},
};
const CResultColumn kBenchingColumns[] = {
    {"桩号", "", 1, 4}, {" 面积", "( ㎡ )", 1, 4}, {"距离", "( m )", 1, 4}, {"体积", "(立方米)", 1, 4}, {"备注", "", 1, 4},
};

// The mean width, worked back from area and depth: 6 square metres at 0.3 m is 20 m. A zero depth
// gives a width of 0 instead of a division by zero.
double ClearingWidth(const CHdm::CDDmSj& section)
{
    return section.m_dTopsoilDepth != 0.0 ? section.m_dTopsoilArea / section.m_dTopsoilDepth : 0.0;
}

// An entered clearing line holds the benching too, so its stake's area is counted as one.
bool HasEnteredClearingLine(const CHdm& model, const CHdm::CDDmSj& section)
{
    // A stake whose index is negative or past the list counts as having no entered line. The
    // bounds are tested first because the last test subscripts the list.
    const int row = section.m_nEditSjx;
    return row >= 0 && row < model.m_arEditSjx.GetSize() && !model.m_arEditSjx[row].m_strClearL.IsEmpty();
}

// The interval from section i to the next is measured unless it starts a deduction or ends in one.
bool IsMeasured(const CHdm& model, int i)
{
    // Kinds 0 then 1 are measured; 1 then 0, and 0 then -1, are not. The range test must come
    // first, since it keeps i + 1 inside the range. A start of negative kind is not refused here:
    // the callers skip such stakes before asking.
    return i < model.m_nCalcLast && model.m_arDDmSj[i].m_nCapKind <= 0 && model.m_arDDmSj[i + 1].m_nCapKind >= 0;
}

} // namespace

// Returns 1 for a table complete with its totals, and 0 when there is no table or it ends at a
// failed stake.
int CHdm::ShowTopsoilBenchingTable()
{
    if (!m_bBenching && m_arEditSjx.IsEmpty())
        return ShowTopsoilTable();
    CPmZdView* view = model_host::WholeLineModel();
    if (!view)
        return 0;
    // After the hand-over above, a project without benching gets this far only when it has edited
    // rows. The settings are tested before EnsureCapped, so sections are not capped for a table
    // that cannot be shown.
    if (m_nTopsoilMode == 0 && !m_bBenching) {
        ShowFault(*view, "项目设置中未选择清除表土以及挖台阶");
        return 0;
    }
    if (!EnsureCapped(*this, *view, kCappingFailed))
        return 0;
    if (m_arQchBt.IsEmpty() && !m_bBenching) {
        ShowFault(*view, "未填写清除表土数据，不需清表,且未设置挖台阶");
        return 0;
    }
    CWaitCursor wait;
    const int n = RangeCount(*this);
    if (n == 0)
        return 0;
    // A stake takes at most one row, so Next(0) finds room for each and Finish cuts off what is
    // left.
    StartTable(*view, n + 1, "清除表土及挖台阶数量表", kTopsoilBenchingColumns);
    CarryColumns(*view, 7, 11);

    const int distance = view->m_nDistanceDecimals;
    // Areas of 0, 0, 3, 0, 0 list the second to fourth stakes, so the volume runs out to zero on
    // both sides. Neighbours are looked up only inside the computation range.
    const auto hasArea = [this](int i) {
        return m_arDDmSj[i].m_dTopsoilArea != 0.0 || m_arDDmSj[i].m_dBenchArea != 0.0;
    };
    double surfaceTotal = 0.0;
    double volumeTotal = 0.0;
    bool entered = false;
    bool benched = false;
    CRowCursor rows(*view);
    for (int i = m_nCalcFirst; i <= m_nCalcLast; ++i) {
        const CDDmSj& section = m_arDDmSj[i];
        // Zero-area stakes bounding a stretch of clearing or benching close its first and last interval.
        if (section.m_nCapKind < 0 ||
            !(hasArea(i) || (i > m_nCalcFirst && hasArea(i - 1)) || (i < m_nCalcLast && hasArea(i + 1))))
            continue;
        const int r = rows.Next(0);
        view->SetCellText(r, 1, view->FormatStation(section.m_Zh.station, 1, -100));
        // EndAtFailedStake cuts the table at this row and returns 0, so a table broken off here
        // gets no totals.
        if (!section.m_strCapError.IsEmpty())
            return EndAtFailedStake(*view, rows, {2}, "有误");
        const double clearing = section.m_dTopsoilArea;
        const double bench = section.m_dBenchArea;
        const bool enteredLine = HasEnteredClearingLine(*this, section);
        // The entered area is one figure for both works, so it goes straight to the total and
        // columns 2 to 5 stay empty.
        if (enteredLine) {
            entered = true;
            view->SetCellDouble(r, 6, clearing, distance);
        } else {
            if (section.m_dTopsoilDepth != 0.0) {
                view->SetCellDouble(r, 2, ClearingWidth(section), distance);
                view->SetCellDouble(r, 3, section.m_dTopsoilDepth, distance);
                view->SetCellDouble(r, 4, clearing, distance);
            }
            // The limit governs only the cell and the wording of the title: a bench area of 0.0008
            // leaves column 5 empty but still counts in the total and in the volume.
            if (bench > 0.001) {
                benched = true;
                view->SetCellDouble(r, 5, bench, distance);
            }
            view->SetCellDouble(r, 6, clearing + bench, distance);
        }
        if (!IsMeasured(*this, i))
            continue;

        const CDDmSj& next = m_arDDmSj[i + 1];
        const double d = next.m_Zh.station - section.m_Zh.station;
        view->SetCellDouble(r, 7, d, distance);
        double volume = 0.0;
        // The stake that starts the interval decides how the whole interval is reckoned.
        if (enteredLine) {
            volume = IntervalVolume(*this, clearing, next.m_dTopsoilArea, d);
        } else {
            // One cleared end is enough. From a width of 20 m to none over a distance of 20 m, the
            // surface is (20 + 0) * 0.5 * 20 = 200 square metres.
            if (section.m_dTopsoilDepth != 0.0 || next.m_dTopsoilDepth != 0.0) {
                const double surface = (ClearingWidth(section) + ClearingWidth(next)) * 0.5 * d;
                volume = IntervalVolume(*this, clearing, next.m_dTopsoilArea, d);
                view->SetCellDouble(r, 8, surface, m_nAreaDecimals);
                view->SetCellDouble(r, 9, volume, distance);
                surfaceTotal += surface;
            }
            if (bench != 0.0 || next.m_dBenchArea != 0.0) {
                const double benchVolume = IntervalVolume(*this, bench, next.m_dBenchArea, d);
                view->SetCellDouble(r, 10, benchVolume, distance);
                volume += benchVolume;
            }
        }
        view->SetCellDouble(r, 11, volume, distance);
        volumeTotal += volume;
    }
    rows.Finish();

    const CString volume = FormatDouble(volumeTotal, m_nEarthworkDecimals, FALSE);
    const CString surface = "清表总表面积：" + FormatDouble(surfaceTotal, m_nAreaDecimals, FALSE) + "平方米";
    // Intervals that start at an entered line add volume but no surface, so once such a line is
    // listed the surface sum may be partial and is left out of the notes. Without entered lines or
    // benching the volume is named as clearing alone.
    if (entered)
        view->SetTitleNotes(2, "合计", "总清表与挖台阶体积：" + volume + "立方米", "");
    else if (benched)
        view->SetTitleNotes(2, "合计", "总清表与挖台阶体积：" + volume + "立方米", surface);
    else
        view->SetTitleNotes(2, "合计", "清表总体积：" + volume + "立方米", surface);
    return 1;
}

int CHdm::ShowTopsoilTable()
{
    CPmZdView* view = model_host::WholeLineModel();
    if (!view)
        return 0;
    if (m_nTopsoilMode == 0) {
        ShowFault(*view, "项目设置中未选择清除表土");
        return 0;
    }
    if (!EnsureCapped(*this, *view, kCappingFailed))
        return 0;
    if (m_arQchBt.IsEmpty()) {
        ShowFault(*view, "未填写清除表土数据，不需清表");
        return 0;
    }
    CWaitCursor wait;
    const int n = RangeCount(*this);
    if (n == 0)
        return 0;
    StartTable(*view, n + 1, "清除表土数量表", kTopsoilColumns);
    CarryColumns(*view, 5, 7);

    const int distance = view->m_nDistanceDecimals;
    // Depths under 0.001 m count as none, and the sign is ignored.
    const auto isCleared = [this](int i) { return std::fabs(m_arDDmSj[i].m_dTopsoilDepth) >= 0.001; };
    double surfaceTotal = 0.0;
    double volumeTotal = 0.0;
    CRowCursor rows(*view);
    for (int i = m_nCalcFirst; i <= m_nCalcLast; ++i) {
        const CDDmSj& section = m_arDDmSj[i];
        // Unlike in the combined table, a stake without clearing gets no row, even next to a
        // cleared one.
        if (section.m_nCapKind < 0 || !isCleared(i))
            continue;
        const int r = rows.Next(0);
        view->SetCellText(r, 1, view->FormatStation(section.m_Zh.station, 1, -100));
        if (!section.m_strCapError.IsEmpty())
            return EndAtFailedStake(*view, rows, {2, 3}, "有误");
        view->SetCellDouble(r, 2, ClearingWidth(section), distance);
        view->SetCellDouble(r, 3, section.m_dTopsoilDepth, distance);
        view->SetCellDouble(r, 4, section.m_dTopsoilArea, distance);
        // Both ends must be cleared, so nothing tapers out to a bare stake: depths of 0.3, 0.3 and
        // 0 give the first interval only. IsMeasured is tested first and so guards the read of i +
        // 1.
        if (!IsMeasured(*this, i) || !isCleared(i + 1))
            continue;
        const CDDmSj& next = m_arDDmSj[i + 1];
        const double d = next.m_Zh.station - section.m_Zh.station;
        const double surface = (ClearingWidth(section) + ClearingWidth(next)) * 0.5 * d;
        const double volume = IntervalVolume(*this, section.m_dTopsoilArea, next.m_dTopsoilArea, d);
        view->SetCellDouble(r, 5, d, distance);
        view->SetCellDouble(r, 6, surface, m_nAreaDecimals);
        view->SetCellDouble(r, 7, volume, distance);
        surfaceTotal += surface;
        volumeTotal += volume;
    }
    rows.Finish();

    const CString surface = FormatDouble(surfaceTotal, m_nAreaDecimals, FALSE) + "平方米";
    const CString volume = FormatDouble(volumeTotal, m_nEarthworkDecimals, FALSE) + "立方米";
    // Mode 1 changes only the wording; the sums are gathered the same way in both cases.
    if (m_nTopsoilMode == 1)
        view->SetTitleNotes(2, "合计", "填方清表表面积：" + surface, "填方清表体积：" + volume);
    else
        view->SetTitleNotes(2, "合计", "总表面积：" + surface, "总体积：" + volume);
    return 1;
}

int CHdm::ShowBenchingTable()
{
    CPmZdView* view = model_host::WholeLineModel();
    if (!view)
        return 0;
    if (!m_bBenching) {
        ShowFault(*view, "项目设置中未选择挖台阶处理");
        return 0;
    }
    if (!EnsureCapped(*this, *view, kCappingFailed))
        return 0;
    CWaitCursor wait;
    const int n = RangeCount(*this);
    if (n == 0)
        return 0;
    StartTable(*view, n + 1, "挖台阶数量表", kBenchingColumns);
    CarryColumns(*view, 3, 5);

    const int distance = view->m_nDistanceDecimals;
    double volumeTotal = 0.0;
    CRowCursor rows(*view);
    for (int i = m_nCalcFirst; i <= m_nCalcLast; ++i) {
        const CDDmSj& section = m_arDDmSj[i];
        // Only a negative kind drops a stake here; one with zero bench area keeps its row and its
        // interval.
        if (section.m_nCapKind < 0)
            continue;
        const int r = rows.Next(0);
        view->SetCellText(r, 1, view->FormatStation(section.m_Zh.station, 1, -100));
        // The mark goes into the remarks column, which nothing else in this loop writes.
        if (!section.m_strCapError.IsEmpty())
            return EndAtFailedStake(*view, rows, {5}, "有误");
        view->SetCellDouble(r, 2, section.m_dBenchArea, distance);
        if (!IsMeasured(*this, i))
            continue;
        const CDDmSj& next = m_arDDmSj[i + 1];
        const double d = next.m_Zh.station - section.m_Zh.station;
        const double volume = IntervalVolume(*this, section.m_dBenchArea, next.m_dBenchArea, d);
        view->SetCellDouble(r, 3, d, distance);
        view->SetCellDouble(r, 4, volume, distance);
        volumeTotal += volume;
    }
    rows.Finish();
    view->SetTitleNotes(1, "合计", "挖台阶总方量：" + FormatDouble(volumeTotal, m_nEarthworkDecimals, FALSE) + "立方米",
                        "");
    return 1;
}
