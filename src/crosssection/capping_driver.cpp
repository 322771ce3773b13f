// Capping of the sections: the run over the computation range, each section by the way its
// design line was given, each side of an automatic section decided fill or cut and capped step by
// step, and what is left of the ground lines afterwards.

#include "crosssection/hdm.h"

#include "crosssection/section_sides.h"
#include "model/model_host.h"
#include "platform/prefetch.h"
#include "platform/wait_cursor.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>

namespace {

constexpr const char* kNoSections = "无横断面";
// Within this height the capping point counts as on the ground.
constexpr double kOnGround = 0.003;

// The edited design-line row a section uses, null when it is capped automatically. A row index
// left behind by a table that has since shrunk counts as none.
const CHdm::CStrSjx* EditedDesignRow(const CHdm& model, const CHdm::CDDmSj& section)
{
    const int row = section.m_nEditSjx;
    return row >= 0 && row < model.m_arEditSjx.GetSize() ? &model.m_arEditSjx[row] : nullptr;
}

// Both sides typed: the section's lines are the user's, nothing was fitted or extended.
bool IsFullySpecified(const CHdm::CStrSjx* row)
{
    return row && !row->m_strDesignL.IsEmpty() && !row->m_strDesignR.IsEmpty();
}

double& LandOffset(CHdm::CDDmSj& section, int side)
{
    return side ? section.m_dLandL : section.m_dLandR;
}

int& CutFlag(CHdm::CDDmSj& section, int side)
{
    return side ? section.m_bCutL : section.m_bCutR;
}

// One side of a section capped automatically, from the riro edge outward (side 1 the left).
class CSideCapping {
public:
    CSideCapping(CHdm& model, int i, int side)
        : m_model(model), m_i(i), m_side(side), m_section(model.m_arDDmSj[i]),
          m_chainage(m_section.m_Zh.station), m_report(m_section.m_strCapReport[side])
    {
    }

    void Run()
    {
        m_section.SideLine(m_side).RemoveAll();
        m_section.Outer(m_side).RemoveAll();
        m_section.OuterPoint(m_side) = RiroEdgePoint(m_section.m_Zh, m_side);
        if (m_section.Ground(m_side).IsEmpty()) {
            m_report = m_side ? "无左侧地面线，左侧不戴帽。\r\n" : "无右侧地面线，右侧不戴帽。\r\n";
            LandOffset(m_section, m_side) =
                m_section.OuterPoint(m_side).x + m_model.GetSectionLandWidening(m_i, m_side);
            return;
        }
        const CArray<CDataUnit>& surface = m_section.Surface(m_side);
        if (surface.IsEmpty()) {
            m_section.m_strCapError = "路基计算失败，请检查平面、纵断面、路宽、横坡数据，或者该桩不位于“项目设置”中指定的计"
                                      "算区间内。";
            return;
        }
        m_x = surface[surface.GetSize() - 1].x;
        m_y = surface[surface.GetSize() - 1].y;
        int cut = 0;
        if (!DecideCut(cut))
            return;
        if (!(cut ? CapCut() : CapFill()))
            return;
        m_model.ApplyTopsoilClearing(m_i, m_side, m_x, 2);
        double& land = LandOffset(m_section, m_side);
        land = m_x + m_model.GetSectionLandWidening(m_i, m_side);
        m_model.CloseTroughLine(m_i, m_side);
        m_model.ApplyTopsoilClearing(m_i, m_side, land, 3);
        m_model.ApplyTopsoilClearing(m_i, m_side, 0.0, 0);
        m_section.m_dBenchArea += m_model.BenchSide(m_i, m_side);
    }

private:
    // The type the ground-line row gives the side, else fill where the riro edge lies above the
    // ground or where a drain slope needs fill by the setting. False when the ground falls short.
    bool DecideCut(int& cut)
    {
        const CArray<CHdm::CStrDmx>& rows = m_model.m_arDmx;
        const CString type =
            m_i < rows.GetSize() ? (m_side ? rows[m_i].m_strFillCutL : rows[m_i].m_strFillCutR) : CString();
        if (type == "填" || type == "挖") {
            cut = type == "挖";
            return true;
        }
        double ground = 0.0;
        if (!GroundAtPoint(ground))
            return false;
        double level = 0.0;
        cut = !(m_y - ground > 0.0 ||
                (m_model.m_bDrainSlopeAsFill && m_model.GetDrainSlopeLevel(m_chainage, m_side, level)));
        return true;
    }

    bool GroundAtPoint(double& ground)
    {
        if (m_model.GetSideLineElevation(m_i, m_side, m_x, ground))
            return true;
        m_section.m_strCapError += m_side ? "左地面线不足。" : "右地面线不足。";
        return false;
    }

    bool CapFill()
    {
        CutFlag(m_section, m_side) = 0;
        m_report = m_side ? "左填挖类型:填\r\n" : "右填挖类型:填\r\n";
        const int drainRow = m_model.FindDrainRow(m_chainage, m_side);
        CHdm::CDqMb* wall = nullptr;
        std::unique_ptr<CHdm::CDqMb> made;
        const int found = m_model.GetWallAt(m_chainage, m_side, FALSE, wall, made);
        if (!m_model.CapFillWall(m_i, m_side, wall, m_x, m_y))
            return false;
        // Embankment and toe walls brought their own slope down to the ground.
        if ((found <= 0 || wall->m_strType == "路肩墙") && !m_model.CapFillSlope(m_i, m_side, drainRow, m_x, m_y))
            return false;
        m_model.ApplyTopsoilClearing(m_i, m_side, m_x, 1);
        return m_model.CapDrain(m_i, m_side, drainRow, m_x, m_y) != 0;
    }

    bool CapCut()
    {
        m_report = m_side ? "左填挖类型:挖\r\n" : "右填挖类型:挖\r\n";
        CutFlag(m_section, m_side) = 1;
        m_model.CapSideDitch(m_i, m_side, m_x, m_y);
        CHdm::CDqMb* wall = nullptr;
        std::unique_ptr<CHdm::CDqMb> made;
        m_model.GetWallAt(m_chainage, m_side, TRUE, wall, made);
        if (!m_model.CapCuttingWall(m_i, m_side, wall, m_x, m_y))
            return false;
        double ground = 0.0;
        if (!GroundAtPoint(ground))
            return false;
        if (m_y - kOnGround > ground && m_model.m_nOutsideDitchFillMode) {
            m_report += "按项目设置使用沟外填边坡戴帽\r\n";
            m_model.ApplyTopsoilClearing(m_i, m_side, m_x, 1);
            return m_model.CapSlopeBeyondDitch(m_i, m_side, 0, m_x, m_y) != 0;
        }
        if (std::fabs(ground - m_y) > kOnGround && !m_model.CapCutSlope(m_i, m_side, m_x, m_y))
            return false;
        m_model.ApplyTopsoilClearing(m_i, m_side, m_x, 1);
        return m_model.CapInterceptingDitch(m_i, m_side, m_x, m_y) != 0;
    }

    CHdm& m_model;
    const int m_i;
    const int m_side;
    CHdm::CDDmSj& m_section;
    const double m_chainage;
    CString& m_report;
    // The capping point, moved outward by every step.
    double m_x = 0.0;
    double m_y = 0.0;
};

// A section whose design line is not typed: both sides capped, right first. False for a stake
// inside an earthwork deduction, which gets its riro edges and land offsets only, and no areas.
bool CapAutomatically(CHdm& model, int i)
{
    CHdm::CDDmSj& section = model.m_arDDmSj[i];
    model.PrepareClearingLines(i);
    section.m_strCapError.Empty();
    section.m_bCutL = section.m_bCutR = 0;
    section.m_dLandR = section.m_dLandL = 0.0;
    section.m_dOverfillArea = section.m_dTopsoilArea = 0.0;
    section.m_dLowY = section.m_dHighY = 0.0;
    for (int side : {1, 0}) {
        section.OuterPoint(side).x = 0.0;
        section.OuterPoint(side).y = 0.0;
    }
    if (section.m_nCapKind < 0) {
        if (section.m_Zh.doneFlags & CZh::DoneWidths) {
            for (int side : {1, 0}) {
                section.OuterPoint(side) = RiroEdgePoint(section.m_Zh, side);
                LandOffset(section, side) = section.OuterPoint(side).x + model.GetSectionLandWidening(i, side);
            }
        }
        return false;
    }
    CSideCapping(model, i, 0).Run();
    CSideCapping(model, i, 1).Run();
    return true;
}

// A section whose design line is typed keeps it as design-line generation built it; only the
// ground under a side left untyped is cleared and benched.
void KeepTypedDesign(CHdm& model, int i, bool bothTyped)
{
    CHdm::CDDmSj& section = model.m_arDDmSj[i];
    if (bothTyped) {
        if (model.m_nTopsoilMode > 0 && model.m_arQchBt.GetSize() > 0)
            FindSectionTopsoil(model, section);
    } else {
        model.PrepareClearingLines(i);
        if (model.GetTopsoilRow(section)) {
            model.ApplyTopsoilClearing(i, 1, 0.0, -1);
            model.ApplyTopsoilClearing(i, 0, 0.0, -1);
        }
        for (int side : {1, 0})
            if (!section.Ground(side).IsEmpty())
                section.m_dBenchArea += model.BenchSide(i, side);
    }
    for (int side : {0, 1}) {
        CString& report = section.m_strCapReport[side];
        report = side ? "左填挖类型:" : "右填挖类型:";
        report += section.IsCut(side) ? "挖" : "填";
        report += "\r\n按指定设计线，不自动戴帽\r\n";
    }
}

void ReadAhead(const CHdm::CDDmSj& section)
{
    PrefetchBytes(&section, sizeof section);
    for (const CArray<CDataUnit>* line : {&section.m_arGroundL, &section.m_arGroundR, &section.m_arClearL,
                                          &section.m_arClearR, &section.m_arSurfaceL, &section.m_arSurfaceR,
                                          &section.m_arRiroL, &section.m_arRiroR})
        PrefetchBytes(line->GetData(), std::min<size_t>(line->GetSize() * sizeof(CDataUnit), 1024));
}

void CapSection(CHdm& model, int i)
{
    CHdm::CDDmSj& section = model.m_arDDmSj[i];
    section.m_nWallKindL = section.m_nWallKindR = 0;
    section.m_arWallL.RemoveAll();
    section.m_arWallR.RemoveAll();
    section.m_nTopsoil = -1;
    section.m_dBenchArea = 0.0;
    section.m_strCapReport[0].Empty();
    section.m_strCapReport[1].Empty();
    if (const CHdm::CStrSjx* row = EditedDesignRow(model, section)) {
        KeepTypedDesign(model, i, IsFullySpecified(row));
    } else if (!CapAutomatically(model, i)) {
        return;
    }
    model.ComputeAreas(i);
    model.TrimGroundLines(i);
}

} // namespace

int CHdm::CapSections(int index, BOOL keepDesignLines)
{
    m_bCapped = 0;
    m_dMaxSectionWidth = 0.0;
    m_bStagedDone = 0;
    CWaitCursor wait;
    model_host::AutoBackup(4);
    if (!CheckAllTables())
        return 0;
    if (index < 0 && !PrepareSections())
        return 0;
    if (!m_bPrepared && !PrepareSections())
        return 0;
    if (keepDesignLines) {
        if (!m_bStakeDataReady) {
            const CString fault = ComputeStakeDesignData(-1);
            if (!fault.IsEmpty()) {
                model_host::ShowResultPaneText(fault);
                return 0;
            }
        }
    } else if (!m_bDesignLinesMade && !GenerateDesignLines()) {
        return 0;
    }
    for (CDDmSj& section : m_arDDmSj)
        section.m_nXgHdm = -1;
    if (!CheckSoilClasses())
        return 0;
    int first = m_nCalcFirst;
    int last = m_nCalcLast;
    // One section must lie within the range, which holds only evaluated sections.
    if (index >= 0)
        first = last = index >= m_nCalcFirst && index <= m_nCalcLast && index < m_arDDmSj.GetSize() ? index : -1;
    if (last < first || first < 0) {
        model_host::ShowResultPaneText(kNoSections);
        return 0;
    }
    for (int i = first; i <= last; ++i) {
        if (i < last)
            ReadAhead(m_arDDmSj[i + 1]);
        CapSection(*this, i);
    }
    if (index < 0) {
        // The sections modified by hand replace what was just capped, so that the earthwork and
        // the stake-out read them; a table that fails its check changes nothing.
        ApplyModifiedSections();
        m_bCapped = 1;
    }
    return 1;
}

int CHdm::TrimGroundLines(int i)
{
    m_bGroundAsTyped = 0;
    CDDmSj& section = m_arDDmSj[i];
    const bool extended = m_nGroundExtendMode >= 1 && !IsFullySpecified(EditedDesignRow(*this, section));
    const struct {
        CArray<CDataUnit>* line;
        double land;
    } lines[] = {{&section.m_arGroundL, section.m_dLandL},
                 {&section.m_arGroundR, section.m_dLandR},
                 {&section.m_arClearL, section.m_dLandL},
                 {&section.m_arClearR, section.m_dLandR}};
    for (const auto& entry : lines) {
        CArray<CDataUnit>& line = *entry.line;
        const int n = line.GetSize();
        if (n < 2)
            continue;
        // 1 m beyond the land boundary is always kept.
        const double limit = entry.land + 1.0 > m_dGroundCutWidth ? entry.land + 1.0 : m_dGroundCutWidth;
        if (m_bGroundAutoCut && section.m_strCapError.IsEmpty() && line[n - 1].x > limit) {
            int k = 1;
            while (line[k].x - limit <= 0.0)
                ++k;
            const CDataUnit& before = line[k - 1];
            CDataUnit& cut = line[k];
            if (cut.x != before.x)
                cut.y = before.y + (cut.y - before.y) * (limit - before.x) / (cut.x - before.x);
            cut.x = limit;
            line.SetSize(k + 1);
        } else if (extended) {
            line.RemoveAt(n - 1);
        }
    }
    return 1;
}
