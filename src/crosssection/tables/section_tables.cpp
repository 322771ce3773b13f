#include "crosssection/tables/section_tables.h"

#include <cmath>

namespace section_tables {

namespace {

constexpr double kQuarterTurn = 1.570796326794895;

} // namespace

void ShowFault(CPmZdView& view, const char* fault)
{
    view.ActivateTable(CString(), fault);
}

BOOL EnsureCapped(CHdm& model, CPmZdView& view, const char* fault)
{
    if (model.m_bCapped || model.CapSections(-1, FALSE))
        return TRUE;
    ShowFault(view, fault);
    return FALSE;
}

int RangeCount(const CHdm& model)
{
    const int first = model.m_nCalcFirst;
    const int last = model.m_nCalcLast;
    if (first < 0 || last < first || last >= model.m_arDDmSj.GetSize())
        return 0;
    return last - first + 1;
}

int EndAtFailedStake(CPmZdView& view, CRowCursor& rows, std::initializer_list<int> columns, const char* mark)
{
    for (int col : columns)
        view.SetCellText(rows.Row(), col, mark);
    // The rows below were started for stakes that are not listed now.
    rows.Finish();
    return 0;
}

CAcrossStake::CAcrossStake(const CZh& stake)
    : m_x(stake.x),
      m_y(stake.y),
      m_leftCos(std::cos(stake.azimuth - kQuarterTurn)),
      m_leftSin(std::sin(stake.azimuth - kQuarterTurn)),
      m_rightCos(std::cos(stake.azimuth + kQuarterTurn)),
      m_rightSin(std::sin(stake.azimuth + kQuarterTurn))
{
}

void CAcrossStake::PointAt(double offset, double& x, double& y) const
{
    // Turned to the offset's side, so that a point square to a due-north line keeps an X of
    // exactly the stake's rather than one a rounding below it.
    const double distance = std::fabs(offset);
    x = m_x + distance * (offset < 0.0 ? m_leftCos : m_rightCos);
    y = m_y + distance * (offset < 0.0 ? m_leftSin : m_rightSin);
}

} // namespace section_tables
