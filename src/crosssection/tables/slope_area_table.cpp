// The slope surface of the capped sections: each stake's slope lengths along both sides, in cut
// or in fill, and between neighbouring stakes the strip of slope face they bound.

#include "crosssection/tables/earthwork_steps.h"

#include "geometry/number_text.h"
#include "model/model_host.h"
#include "platform/wait_cursor.h"

using namespace section_tables;

namespace {

// The method fills cells by column number, counted from 1, so the order here fixes what each
// number means: 2 to 5 take the slope lengths, 6 the distance, 7 and 8 the strip areas. A column
// moved here needs its number changed there.
const CResultColumn kSlopeAreaColumns[] = {
    {"桩号", "", 1, 4},         {"左侧坡长(m)", "挖方", 2, 4}, {"", "填方", 1, 4},
    {"右侧坡长(m)", "挖方", 2, 4}, {"", "填方", 1, 4},          {"距离", "( m )", 1, 8},
    {"面积(平方米)", "挖方", 2, 4}, {"", "填方", 1, 4},          {"备注", "", 1, 4},
};

// A stake's slope lengths: left cut, left fill, right cut, right fill.
struct CSlopeLengths {
    double length[4] = {0.0, 0.0, 0.0, 0.0};

    double Cut() const { return length[0] + length[2]; }
    double Fill() const { return length[1] + length[3]; }
};

// Side 1 is the left and 0 the right. A side is taken as wholly cut or wholly fill, so one slot of
// each pair stays zero: 8 m of cut on the left and 5 m of fill on the right give {8, 0, 0, 5}.
CSlopeLengths SlopeLengthsOf(CHdm& model, int i)
{
    const CHdm::CDDmSj& section = model.m_arDDmSj[i];
    CSlopeLengths lengths;
    lengths.length[section.IsCut(1) ? 0 : 1] = model.GetSlopeLength(i, 1);
    lengths.length[section.IsCut(0) ? 2 : 3] = model.GetSlopeLength(i, 0);
    return lengths;
}

} // namespace

int CHdm::ShowSlopeAreaTable()
{
    CPmZdView* view = model_host::WholeLineModel();
    if (!view || !EnsureCapped(*this, *view, kCappingFailed))
        return 0;
    CWaitCursor wait;
    const int n = RangeCount(*this);
    if (n == 0)
        return 0;
    StartTable(*view, n + 100, "边坡面积计算表", kSlopeAreaColumns);
    CarryColumns(*view, 6, 8);

    const int distance = view->m_nDistanceDecimals;
    CSlopeLengths current;
    double cutTotal = 0.0;
    double fillTotal = 0.0;
    CRowCursor rows(*view);
    for (int i = m_nCalcFirst; i <= m_nCalcLast; ++i) {
        const CDDmSj& section = m_arDDmSj[i];
        // Read before Next moves the cursor, because an interval's figures go on the row of the
        // stake it starts from. It is 0 until a row has been taken.
        const int previousRow = rows.Row();
        if (section.m_nCapKind < 0) {
            // No strip bridges a deduction.
            current = CSlopeLengths();
            continue;
        }
        const int r = rows.Next(100);
        view->SetCellText(r, 1, view->FormatStation(section.m_Zh.station, 1, -100));
        // The failed stake keeps its row and station, and the return skips the totals in the
        // title.
        if (!section.m_strCapError.IsEmpty()) {
            MarkFailedRow(*view, r);
            return 0;
        }
        const CSlopeLengths previous = current;
        current = SlopeLengthsOf(*this, i);
        for (int k = 0; k < 4; ++k)
            view->SetCellDouble(r, 2 + k, current.length[k], distance);
        if (!HasInterval(*this, m_nCalcFirst, i))
            continue;
        const double d = section.m_Zh.station - m_arDDmSj[i - 1].m_Zh.station;
        // Mean of the two end lengths times the distance: 8 m and 6 m of cut, 20 m apart, bound (6
        // + 8) * 0.5 * 20 = 140 square metres.
        const double cut = (current.Cut() + previous.Cut()) * 0.5 * d;
        const double fill = (current.Fill() + previous.Fill()) * 0.5 * d;
        view->SetCellDouble(previousRow, 6, d, distance);
        view->SetCellDouble(previousRow, 7, cut, m_nSlopeAreaDecimals);
        view->SetCellDouble(previousRow, 8, fill, m_nSlopeAreaDecimals);
        // The sums take the unrounded areas, so the title can differ slightly from the cells added
        // up.
        cutTotal += cut;
        fillTotal += fill;
    }
    view->SetTitleNotes(1, "合计",
                        "总挖方面积=" + FormatDouble(cutTotal, m_nSlopeTotalDecimals) + "平方米  总填方面积=" +
                            FormatDouble(fillTotal, m_nSlopeTotalDecimals) + "平方米",
                        CString());
    rows.Finish();
    return 1;
}
