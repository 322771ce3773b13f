// The land the riro takes: its boundary on each side and the area of the strips between rows,
// at every section and at both ends of every earthwork deduction the range crosses.

#include "crosssection/tables/section_tables.h"

#include "geometry/number_text.h"
#include "model/model_host.h"
#include "platform/wait_cursor.h"

#include <cstdlib>

using namespace section_tables;

namespace {

const CResultColumn kLandBoundaryColumns[] = {
    {"序号", "", 1, 4},       {"桩号", "", 1, 4},       {"左", "距离(m)", 3, 4},
    {"", "X( m )", 1, 4},     {"", "Y( m )", 1, 4},     {"右", "距离(m)", 3, 4},
    {"", "X( m )", 1, 4},     {"", "Y( m )", 1, 4},     {"备注", "", 1, 4},
};
const CResultColumn kLandAreaColumns[] = {
    {"序号", "", 1, 4},        {"桩号", "", 1, 4},    {"宽度", "左(m)", 3, 4},
    {"", "右( m )", 1, 4},     {"", "合计( m )", 1, 4}, {"距离", "(m)", 1, 4},
    {"面积", "平方米", 2, 4},  {"", "亩", 1, 4},      {"备注", "", 1, 4},
};

// Square metres to mu.
constexpr double kMuPerSquareMetre = 0.0015;
constexpr int kLandRowsAhead = 100;

enum class LandRow { Section, Start, End };

// The rows of both tables: one per section of the range, one at the start of a deduction after
// the section marked with it, and one at its end before the next unmarked section. values fills
// a row that has widths: its kind, the section it follows or is, and the evaluated stake there.
template <class Values>
void WalkLandRows(CHdm& model, CPmZdView& view, Values values)
{
    CZh stake;
    CRowCursor rows(view);
    bool inRange = false;
    const auto extraRow = [&](LandRow kind, int range, int i) {
        const int r = rows.Next(kLandRowsAhead);
        inRange = kind == LandRow::Start;
        if (range < 1 || range > model.m_arFlKchQj.GetSize())
            return;
        const CHdm::CFlKchQj& deduction = model.m_arFlKchQj[range - 1];
        stake.station = kind == LandRow::Start ? deduction.m_dStartStation : deduction.m_dEndStation;
        stake.doneFlags = 0;
        view.EvaluatePlan(stake, true);
        view.EvaluatePlateWidths(stake, 0);
        if (stake.doneFlags & CZh::DoneWidths) {
            view.SetCellText(r, 2, view.FormatStation(stake.station, 1, -100));
            values(r, kind, i, stake);
        }
        view.SetCellText(r, 9, deduction.m_strName);
    };
    for (int i = model.m_nCalcFirst; i <= model.m_nCalcLast; ++i) {
        const CHdm::CDDmSj& section = model.m_arDDmSj[i];
        const int mark = section.m_nCapKind;
        if (mark == 0 && inRange)
            extraRow(LandRow::End, std::abs(model.m_arDDmSj[i - 1].m_nCapKind), i);
        const int r = rows.Next(kLandRowsAhead);
        view.SetCellInt(r, 1, i + 1, 0);
        view.SetCellText(r, 2, view.FormatStation(section.m_Zh.station, 1, -100));
        if (mark < 0) {
            inRange = true;
            if (-mark <= model.m_arFlKchQj.GetSize())
                view.SetCellText(r, 9, model.m_arFlKchQj[-mark - 1].m_strName);
        }
        values(r, LandRow::Section, i, section.m_Zh);
        if (mark > 0)
            extraRow(LandRow::Start, mark, i);
    }
    rows.Finish();
}

} // namespace

void CHdm::ShowLandBoundaryTable()
{
    CPmZdView* view = model_host::WholeLineModel();
    if (!view || !EnsureCapped(*this, *view, kCappingFailed))
        return;
    const int n = RangeCount(*this);
    if (n == 0)
        return;
    CWaitCursor wait;
    StartTable(*view, n + 2 * m_arFlKchQj.GetSize(), "占地界坐标计算表", kLandBoundaryColumns);
    WalkLandRows(*this, *view, [this, view](int r, LandRow kind, int i, const CZh& stake) {
        double left = 0.0;
        double right = 0.0;
        if (kind == LandRow::Section) {
            left = m_arDDmSj[i].m_dLandL;
            right = m_arDDmSj[i].m_dLandR;
        } else {
            // At the ends of a deduction no section was capped: the fill widening beyond the plates.
            left = GetLandWidening(stake.station, 1, FALSE) + stake.leftWidth;
            right = GetLandWidening(stake.station, 0, FALSE) + stake.rightWidth;
        }
        const CAcrossStake across(stake);
        for (int side : {1, 0}) {
            const double width = side ? left : right;
            const int col = side ? 3 : 6;
            double x = 0.0;
            double y = 0.0;
            across.PointAt(side ? -width : width, x, y);
            view->SetCellDouble(r, col, width, view->m_nDistanceDecimals);
            view->SetCellDouble(r, col + 1, x, view->m_nCoordDecimals);
            view->SetCellDouble(r, col + 2, y, view->m_nCoordDecimals);
        }
    });
}

void CHdm::ShowLandAreaTable()
{
    CPmZdView* view = model_host::WholeLineModel();
    if (!view || !EnsureCapped(*this, *view, kCappingFailed))
        return;
    view->EnableTotalStation(FALSE);
    const int n = RangeCount(*this);
    if (n == 0)
        return;
    CWaitCursor wait;
    StartTable(*view, n + 2 * m_arFlKchQj.GetSize(), "用地面积计算表", kLandAreaColumns);
    for (int col = 6; col <= 8; ++col)
        view->SetColumnCarry(col, TRUE);

    // The chainage and total width of the last row with widths; the strip from it ends at the
    // next such row and is written on the row above that one.
    bool started = false;
    double lastChainage = 0.0;
    double lastWidth = 0.0;
    double total = 0.0;
    WalkLandRows(*this, *view, [&](int r, LandRow kind, int i, const CZh& stake) {
        double left = m_arDDmSj[i].m_dLandL;
        double right = m_arDDmSj[i].m_dLandR;
        if (kind == LandRow::End) {
            left = GetLandWidening(stake.station, 1, FALSE) + stake.leftWidth;
            right = GetLandWidening(stake.station, 0, FALSE) + stake.rightWidth;
        } else if (kind == LandRow::Start) {
            // The marked section's widening, for its own fill or cut state.
            left = GetSectionLandWidening(i, 1) + stake.leftWidth;
            right = GetSectionLandWidening(i, 0) + stake.rightWidth;
        }
        const double width = left + right;
        view->SetCellDouble(r, 3, left, view->m_nDistanceDecimals);
        view->SetCellDouble(r, 4, right, view->m_nDistanceDecimals);
        view->SetCellDouble(r, 5, width, view->m_nDistanceDecimals);
        if (started) {
            const double d = stake.station - lastChainage;
            const double area = (lastWidth + width) * 0.5 * d;
            view->SetCellDouble(r - 1, 6, d, view->m_nDistanceDecimals);
            view->SetCellDouble(r - 1, 7, area, m_nAreaDecimals);
            view->SetCellDouble(r - 1, 8, area * kMuPerSquareMetre,
                                kind == LandRow::End ? m_nAreaDecimals : m_nAreaDecimals + 1);
            total += area;
        }
        started = true;
        lastChainage = stake.station;
        lastWidth = width;
    });
    view->SetTitleNotes(1, "合计",
                        FormatDouble(total, m_nAreaDecimals, FALSE) + "平方米(" +
                            FormatDouble(total * kMuPerSquareMetre, view->m_nElevationDecimals + 1, FALSE) + "亩)",
                        "");
}
