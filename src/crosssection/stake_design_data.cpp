// The riro part of every prepared section: its surface built plate by plate from the whole-line
// design, and the trough line the pavement's depth below it, where earthwork is measured from.

#include "crosssection/hdm.h"

#include "alignment/pmzd_view.h"
#include "geometry/number_text.h"
#include "model/model_host.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSamePoint = 0.0001;

// Only this test decides whether a side has depths; an empty list or one of zeros leaves the
// trough on the surface.
bool HasDepth(const CArray<double>& depths)
{
    return std::any_of(depths.begin(), depths.end(), [](double d) { return d != 0.0; });
}

// The surface and trough lines of one side from its plates, innermost first.
void BuildRiroSide(const CZh& station, const CArray<CPmZdView::CBzhHdm::CBk>& standard,
                   const CArray<CZh::CBk>& plates, const CArray<double>* depths, CArray<CDataUnit>& surface,
                   CArray<CDataUnit>& trough)
{
    // Points run outward from the centre line at the design elevation. With elevation 100, a first
    // plate 3.75 wide, level 99.925 and depth 0.7 give the surface (0, 100), (3.75, 99.925) and
    // the trough (0, 99.3), (3.75, 99.225).
    double x = 0.0;
    double y = station.elevation;
    double xt = 0.0;
    // Standard plates, station plates and depths are matched by index, so plates that only one
    // list has are left out; a plate beyond the depth list gets depth 0.
    const int count = std::min(standard.GetSize(), plates.GetSize());
    for (int p = 0; p < count; ++p) {
        const double w = plates[p].width;
        // A plate without width adds no point and its level is not taken over, so the next plate
        // starts from the last built plate's outer level.
        if (std::fabs(w) < 1e-10)
            continue;
        const double d = depths && p < depths->GetSize() ? (*depths)[p] : 0.0;
        const double kerb = standard[p].m_dKerbHeight;
        if (standard[p].m_strKind == "人行道" && std::fabs(kerb) > kSamePoint) {
            // A raised sidewalk: the kerb is a vertical step of both lines.
            y += kerb;
            surface.Add(CDataUnit{x, y});
            if (depths)
                trough.Add(CDataUnit{xt, y - d});
        } else {
            if (surface.IsEmpty())
                surface.Add(CDataUnit{x, y});
            if (depths) {
                const CDataUnit inner{xt, y - d};
                const int n = trough.GetSize();
                // The inner point is added only where it differs from the last one: after a plate
                // ending at 99.925 with depth 0.7, a depth of 0.5 steps the trough from 99.225 up
                // to 99.425 at the same offset.
                if (n == 0 || std::fabs(trough[n - 1].x - inner.x) >= kSamePoint ||
                    std::fabs(trough[n - 1].y - inner.y) >= kSamePoint)
                    trough.Add(inner);
            }
        }
        x += w;
        y = plates[p].level;
        surface.Add(CDataUnit{x, y});
        if (depths) {
            trough.Add(CDataUnit{x, y - d});
            xt = x;
        }
    }
    if (!depths)
        trough.Copy(surface);
}

} // namespace

CString CHdm::CheckTroughDepth()
{
    // Cleared first, so that a fault leaves the rows unchecked and the next computation checks
    // them again.
    m_bLcShdChecked = 0;
    for (int i = 0; i < m_arLcShd.GetSize(); ++i) {
        CLcShd& row = m_arLcShd[i];
        row.m_dStation = model_host::ParseStation(row.m_strStation);
        const char* fault = nullptr;
        if (row.m_dStation < -1e9)
            fault = "不存在，请检查该桩号与断链数据。";
        else if (i > 0 && row.m_dStation < m_arLcShd[i - 1].m_dStation)
            fault = "不应比上一行小。";
        if (fault) {
            model_host::MarkCrossSectionTable("HDM_LC", true, false);
            return "横断面路槽深度数据存在错误，第" + FormatInt(i + 1) + "行桩号" + row.m_strStation + fault;
        }
        row.m_bHasDepthL = HasDepth(row.m_arDepthL) ? 1 : 0;
        row.m_bHasDepthR = HasDepth(row.m_arDepthR) ? 1 : 0;
    }
    m_bLcShdChecked = 1;
    return CString();
}

// Needs the stations parsed and ordered by CheckTroughDepth. With rows at 0, 500 and 500, chainage
// 500 gives the third row and 499 the first; a chainage before the first row gives null.
CHdm::CLcShd* CHdm::FindTroughDepthRow(double chainage)
{
    // The checked rows never fall, so the last one starting by the chainage is found by halving.
    const CLcShd* first = m_arLcShd.GetData();
    const CLcShd* beyond = std::upper_bound(first, first + m_arLcShd.GetSize(), chainage,
                                            [](double c, const CLcShd& row) { return c < row.m_dStation; });
    if (beyond == first)
        return nullptr;
    CLcShd& row = m_arLcShd[static_cast<int>(beyond - first) - 1];
    CPmZdView* line = model_host::WholeLineModel();
    row.m_arDepthL.SetSize(line ? line->m_BzhHdm.m_arrLeft.GetSize() : 0);
    row.m_arDepthR.SetSize(line ? line->m_BzhHdm.m_arrRight.GetSize() : 0);
    return &row;
}

// Index -1 computes the calculation range, another index only that section; an empty string means
// success. The ready flag is lowered first and raised only after the whole range is through, so an
// early return leaves it down.
CString CHdm::ComputeStakeDesignData(int index)
{
    if (index == -1)
        m_bStakeDataReady = 0;
    if (!m_bPrepared && !PrepareSections())
        return "横断面地面线数据有误";
    if (!m_bLcShdChecked) {
        const CString fault = CheckTroughDepth();
        if (!fault.IsEmpty())
            return fault;
    }
    model_host::MarkCrossSectionTable("HDM_LC", false);
    CPmZdView* line = model_host::WholeLineModel();
    const int first = index == -1 ? m_nCalcFirst : index;
    const int last = index == -1 ? m_nCalcLast : index;
    for (int i = first; i <= last && i >= 0; ++i) {
        CDDmSj& section = m_arDDmSj[i];
        // Old lines go before the checks, so a stake that fails them is left empty rather than
        // with its former shape.
        for (int side = 0; side < 2; ++side) {
            section.Surface(side).RemoveAll();
            section.Riro(side).RemoveAll();
            section.JoinIndex(side) = -1;
        }
        const CZh& station = section.m_Zh;
        // The missing kinds of data are gathered into one message; the first failing stake ends
        // the run, and stakes after it are not touched.
        CString missing;
        if (!(station.doneFlags & CZh::DonePlan))
            missing += "无法获得其平面数据，请先检查桩号及平面数据。\r\n";
        if (!(station.doneFlags & CZh::DoneElevation))
            missing += "无法获得其设计高程，请先检查桩号及纵断面设计数据。\r\n";
        if (!(station.doneFlags & CZh::DoneWidths))
            missing += "无法获得其路幅宽度数据，请先检查桩号及路宽变化数据。\r\n";
        if (!(station.doneFlags & CZh::DoneLevels))
            missing += "无法获得其横坡数据，请先检查桩号及横坡变化数据。\r\n";
        if (!missing.IsEmpty()) {
            const CString stake = line ? line->FormatStation(station.station, 1, -100) : FormatDouble(station.station, -8);
            return stake + "桩号处发现错误：" + missing + "也许该桩超出计算范围。";
        }
        const CLcShd* depths = FindTroughDepthRow(station.station);
        section.m_dDesignElev = station.elevation;
        if (line) {
            BuildRiroSide(station, line->m_BzhHdm.m_arrLeft, station.leftPlates,
                          depths && depths->m_bHasDepthL ? &depths->m_arDepthL : nullptr, section.m_arSurfaceL,
                          section.m_arRiroL);
            BuildRiroSide(station, line->m_BzhHdm.m_arrRight, station.rightPlates,
                          depths && depths->m_bHasDepthR ? &depths->m_arDepthR : nullptr, section.m_arSurfaceR,
                          section.m_arRiroR);
        }
        // Without a whole-line design, or with no plate of any width, a line is still empty here;
        // one centre point keeps it from staying so.
        for (CArray<CDataUnit>* riroLine : {&section.m_arSurfaceL, &section.m_arSurfaceR, &section.m_arRiroL,
                                            &section.m_arRiroR})
            if (riroLine->IsEmpty())
                riroLine->Add(CDataUnit{0.0, station.elevation});
    }
    if (index == -1)
        m_bStakeDataReady = 1;
    return CString();
}
