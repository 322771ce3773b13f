// The plain earthwork table of the capped sections and the one of the staged construction: each
// stake's cut and fill areas and the distance and volumes of every interval that carries quantities.

#include "crosssection/tables/earthwork_steps.h"

#include "model/model_host.h"
#include "platform/wait_cursor.h"

using namespace section_tables;

namespace {

// A stake the staged construction reaches on either side.
bool IsStaged(const CHdm::CDDmSj& section)
{
    return !section.m_arStage2L.IsEmpty() || !section.m_arStage2R.IsEmpty();
}

} // namespace

int CHdm::ShowEarthworkTable(bool intervalOnEarlierRow)
{
    CPmZdView* view = model_host::WholeLineModel();
    if (!view || !EnsureCapped(*this, *view, kCappingFailed))
        return 0;
    CWaitCursor wait;
    const int n = RangeCount(*this);
    if (n == 0)
        return 0;
    // Every stake has room: the table is never grown while it fills.
    StartEarthworkTable(*view, n + 100, "路基土石方数量计算表", intervalOnEarlierRow);

    double cutTotal = 0.0;
    double fillTotal = 0.0;
    int r = 0;
    for (int i = m_nCalcFirst; i <= m_nCalcLast; ++i) {
        const CDDmSj& section = m_arDDmSj[i];
        if (section.m_nCapKind < 0)
            continue;
        ++r;
        if (!section.m_strCapError.IsEmpty()) {
            view->SetCellText(r, 1, view->FormatStation(section.m_Zh.station, 1, -100));
            MarkFailedRow(*view, r);
            return 0;
        }
        WriteStakeRow(*view, *this, r, section, section.m_dCutArea, section.m_dFillArea);
        if (!HasInterval(*this, m_nCalcFirst, i))
            continue;
        const CEarthworkInterval interval = ComputeInterval(*this, i, false);
        WriteInterval(*view, *this, intervalOnEarlierRow ? r - 1 : r, interval);
        cutTotal += interval.cut;
        fillTotal += interval.fill;
    }
    CloseEarthworkTable(*view, *this, cutTotal, fillTotal, r);
    return 1;
}

int CHdm::ShowStagedEarthworkTable(bool intervalOnEarlierRow)
{
    if (!m_bStagedDone && !ComputeStagedQuantities())
        return 0;
    CPmZdView* view = model_host::WholeLineModel();
    const int first = m_nStagedFirst;
    const int last = m_nStagedLast;
    if (!view || first < 0 || last <= first || last >= m_arDDmSj.GetSize())
        return 0;
    CWaitCursor wait;
    StartEarthworkTable(*view, last - first + 100, "分期施工土石方数量计算表", intervalOnEarlierRow);

    double cutTotal = 0.0;
    double fillTotal = 0.0;
    CRowCursor rows(*view);
    const auto writeStake = [&](int i) {
        const CDDmSj& section = m_arDDmSj[i];
        // A stretch's opening stake takes a second row where it also closed the stretch before.
        const int r = rows.Next(100);
        WriteStakeRow(*view, *this, r, section, section.m_dStagedCutArea, section.m_dStagedFillArea);
        return r;
    };
    bool inStretch = false;
    for (int i = first; i <= last; ++i) {
        const CDDmSj& section = m_arDDmSj[i];
        if (section.m_nCapKind < 0)
            continue;
        if (IsStaged(section)) {
            if (i > first && !inStretch)
                writeStake(i - 1);
            inStretch = true;
        } else if (inStretch) {
            inStretch = false;
        } else {
            continue;
        }
        const int r = writeStake(i);
        if (!HasInterval(*this, first, i))
            continue;
        const CEarthworkInterval interval = ComputeInterval(*this, i, true);
        WriteInterval(*view, *this, intervalOnEarlierRow ? r - 1 : r, interval);
        cutTotal += interval.cut;
        fillTotal += interval.fill;
    }
    CloseEarthworkTable(*view, *this, cutTotal, fillTotal, rows.Row());
    return 1;
}
