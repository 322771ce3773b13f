// The design lines typed per stake, carried into the prepared section records: the riro surface,
// side and outer lines built from the steps of each side's text, the trough, clearing and other
// lines taken over as they stand. Capping keeps such a section's lines instead of fitting
// templates to it.

#include "crosssection/hdm.h"

#include "alignment/pmzd_view.h"
#include "crosssection/input_columns.h"
#include "crosssection/section_sides.h"
#include "crosssection/section_strings.h"
#include "geometry/number_text.h"
#include "model/model_host.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

const char* const kDesignLineTableKey = "HDM_SJX";
// A step this short is a typing leftover, not a step.
constexpr double kNoDesignStep = 0.000001;

// The fault frames of one side.
struct CDesignLineFrames {
    const char* designLine;
    const char* troughLine;
    const char* clearingLine;
    const char* clearingPair;
    const char* designMissing;
};

// Index by side: 0 right, 1 left.
const CDesignLineFrames kDesignLineSideFrames[2] = {
    {"修改横断面设计线数据序号%d桩号%s横断面右设计线发现错误：%s",
     "横断面设计线数据右路槽线发现错误：序号%d桩号%s横断面%s",
     "横断面设计线数据右清表线发现错误：序号%d桩号%s横断面%s",
     "该桩输入了右清表线，此时也应输入左清表线。",
     "横断面设计线数据发现错误：序号%d桩号%s横断面右设计线必须输入。如果确认不需要设计线，请删除该桩右地面线。"},
    {"修改横断面设计线数据序号%d桩号%s横断面左设计线发现错误：%s",
     "横断面设计线数据左路槽线发现错误：序号%d桩号%s横断面%s",
     "横断面设计线数据左清表线发现错误：序号%d桩号%s横断面%s",
     "该桩输入了左清表线，此时也应输入右清表线。",
     "横断面设计线数据发现错误：序号%d桩号%s横断面左设计线必须输入。如果确认不需要设计线，请删除该桩左地面线。"},
};

// The components of a design-line text, in the order they must come.
enum DesignComponent { SurfaceSteps, DitchSteps, SlopeSteps, DrainSteps, ComponentCount };

struct CDesignSteps {
    CArray<CDataUnit> steps[ComponentCount];
    double intercept = 0.0; // distance of an intercepting ditch beyond the slope end
};

using CThreeFields = std::array<CString, 3>;

// The non-empty groups of a line text, each as exactly three fields: missing ones empty, extra
// ones dropped.
std::vector<CThreeFields> ThreeFieldGroups(const CString& text)
{
    CStringArray groups;
    SplitString(text, groups, '|');
    std::vector<CThreeFields> result;
    for (int g = 0; g < groups.GetSize(); ++g) {
        if (groups[g].IsEmpty())
            continue;
        CStringArray fields;
        SplitString(groups[g], fields, ';');
        CThreeFields& three = result.emplace_back();
        for (int f = 0; f < 3 && f < fields.GetSize(); ++f)
            three[f] = fields[f];
    }
    return result;
}

// The steps of a design-line text by component; empty, else the order rule the text breaks or the
// refusal of a number that does not read whole.
CString ParseDesignSteps(const CString& text, CDesignSteps& out)
{
    int current = SlopeSteps;
    for (const CThreeFields& fields : ThreeFieldGroups(text)) {
        const CString& word = fields[2];
        const CArray<CDataUnit>* steps = out.steps;
        if (word.Find("路面") >= 0) {
            if (!steps[DitchSteps].IsEmpty() || !steps[SlopeSteps].IsEmpty() || !steps[DrainSteps].IsEmpty())
                return "路面线可以不输入，如果输入则应在最前";
            current = SurfaceSteps;
        } else if (word.Find("边沟") >= 0) {
            if (!steps[SlopeSteps].IsEmpty() || !steps[DrainSteps].IsEmpty())
                return "边沟应在边坡、排水沟及截水沟之前";
            current = DitchSteps;
        } else if (word.Find("边坡") >= 0) {
            if (!steps[DrainSteps].IsEmpty())
                return "边坡应在排水沟及截水沟之前";
            current = SlopeSteps;
        } else if (word.Find("水沟") >= 0) {
            current = DrainSteps;
            // "截水沟" is three GBK characters, six bytes; the distance follows it, read whole.
            out.intercept = 0.0;
            if (word.Find("截水") >= 0)
                if (const CString fault = ReadTextNumber(word.Mid(6), out.intercept); !fault.IsEmpty())
                    return fault;
        }
        const CInputColumn& height = cross_section_columns::kLineStep[1];
        double d = 0.0;
        if (!ReadKeptNumber(height, fields[1], d))
            return KeptTextFault(height, fields[1]);
        if (std::fabs(d) < kNoDesignStep)
            continue;
        double m = 0.0;
        bool percent = false;
        if (CString fault = ReadPercentText(fields[0], m, percent); !fault.IsEmpty())
            return fault;
        out.steps[current].Add(percent ? CDataUnit{d, std::fabs(d) * m / 100.0} : CDataUnit{m * std::fabs(d), d});
    }
    return CString();
}

// Walks the steps from at, appending every point reached.
void AppendDesignRun(CArray<CDataUnit>& line, CDataUnit& at, const CArray<CDataUnit>& steps)
{
    for (const CDataUnit& step : steps) {
        at = CDataUnit{at.x + step.x, at.y + step.y};
        line.Add(at);
    }
}

// An absolute line of offsets and elevations, the centre point the parser puts first dropped;
// emptied first, and the parser's fault.
CString ReadTypedSectionLine(const CString& text, CArray<CDataUnit>& line)
{
    line.RemoveAll();
    CArray<CDataUnit> points;
    const CString fault = ParseGroundLinePoints(text, points, 0, 2, 0.0, 0.0, 0.0);
    if (fault.IsEmpty())
        for (int k = 1; k < points.GetSize(); ++k)
            line.Add(points[k]);
    return fault;
}

class CDesignLineWalk {
public:
    CDesignLineWalk(CHdm& model, const CHdm::CStrSjx& row, int n, int k)
        : m_model(model), m_row(row), m_section(model.m_arDDmSj[k]), m_n(n), m_k(k)
    {
    }

    // Both sides and the other lines; the first fault, formatted, or empty.
    CString Apply()
    {
        for (int side : {1, 0}) {
            const CString fault = ApplySide(side);
            if (!fault.IsEmpty())
                return fault;
        }
        return ApplyOtherLines();
    }

private:
    CString Frame(const char* frame, const char* text) const
    {
        CString message;
        message.Format(frame, m_n, m_row.m_strStation.GetString(), text);
        return message;
    }

    CString ApplySide(int side)
    {
        const CDesignLineFrames& frames = kDesignLineSideFrames[side];
        const CArray<CDataUnit>& ground = m_section.Ground(side);
        const CZh& station = m_section.m_Zh;
        const CDataUnit edge = RiroEdgePoint(station, side);
        const CString& design = side ? m_row.m_strDesignL : m_row.m_strDesignR;
        CDataUnit& outer = m_section.OuterPoint(side);
        double end = edge.x;
        if (!design.IsEmpty() && !ground.IsEmpty()) {
            CDesignSteps parsed;
            if (const CString rule = ParseDesignSteps(design, parsed); !rule.IsEmpty())
                return Frame(frames.designLine, rule);
            end = BuildSideLines(side, edge, parsed);
        } else {
            outer = edge;
        }
        (side ? m_section.m_dLandL : m_section.m_dLandR) = end + m_model.GetSectionLandWidening(m_k, side);
        (side ? m_section.m_bCutL : m_section.m_bCutR) = IsCut(side, edge);

        if (!ground.IsEmpty()) {
            const CString& trough = side ? m_row.m_strTroughL : m_row.m_strTroughR;
            if (!trough.IsEmpty()) {
                const CString fault = ReadTypedSectionLine(trough, m_section.Riro(side));
                if (!fault.IsEmpty())
                    return Frame(frames.troughLine, fault);
            } else {
                const CHdm::CLcShd* depths = m_model.FindTroughDepthRow(station.station);
                if (!depths || !(side ? depths->m_bHasDepthL : depths->m_bHasDepthR))
                    m_section.Riro(side).Copy(m_section.Surface(side));
            }
            const CString& clearing = side ? m_row.m_strClearL : m_row.m_strClearR;
            if (!clearing.IsEmpty()) {
                const CString& otherClearing = side ? m_row.m_strClearR : m_row.m_strClearL;
                if (!m_section.Ground(1 - side).IsEmpty() && otherClearing.IsEmpty())
                    return Frame("横断面设计线数据发现错误：序号%d桩号%s横断面%s", frames.clearingPair);
                const CString fault = ReadTypedSectionLine(clearing, m_section.Clear(side));
                if (!fault.IsEmpty())
                    return Frame(frames.clearingLine, fault);
            }
        }
        m_model.CloseTroughLine(m_k, side);
        return CString();
    }

    // The riro surface, side and outer lines of a side from its steps; the offset where they end.
    double BuildSideLines(int side, const CDataUnit& edge, const CDesignSteps& parsed)
    {
        CDataUnit at = edge;
        if (!parsed.steps[SurfaceSteps].IsEmpty()) {
            CArray<CDataUnit>& surface = m_section.Surface(side);
            surface.RemoveAll();
            at = CDataUnit{0.0, m_section.m_Zh.elevation};
            surface.Add(at);
            AppendDesignRun(surface, at, parsed.steps[SurfaceSteps]);
        }
        CArray<CDataUnit>& sideLine = m_section.SideLine(side);
        sideLine.RemoveAll();
        AppendDesignRun(sideLine, at, parsed.steps[DitchSteps]);
        AppendDesignRun(sideLine, at, parsed.steps[SlopeSteps]);
        (side ? m_section.m_nSideDitchPtsL : m_section.m_nSideDitchPtsR) = parsed.steps[DitchSteps].GetSize();
        CDataUnit& outer = m_section.OuterPoint(side);
        outer = CDataUnit{at.x, at.y};

        const CArray<CDataUnit>& drain = parsed.steps[DrainSteps];
        if (drain.IsEmpty())
            return at.x;
        CArray<CDataUnit>& outerLine = m_section.Outer(side);
        outerLine.RemoveAll();
        if (parsed.intercept > 0.0) {
            // An intercepting ditch starts on the ground its distance beyond the slope end.
            const double x0 = outer.x + parsed.intercept;
            double y0 = 0.0;
            int index = -1;
            if (!CHdm::GetPolylineElevation(m_section.Ground(side), x0, &y0, &index, 0))
                return x0;
            at = CDataUnit{x0, y0};
        }
        outerLine.Add(at);
        AppendDesignRun(outerLine, at, drain);
        return at.x;
    }

    // The ground-line row's type decides; else the ground at the riro edge, or where the ground
    // does not reach it, whether the side climbs.
    int IsCut(int side, const CDataUnit& edge) const
    {
        const CHdm::CStrDmx& groundRow = m_model.m_arDmx[m_k];
        const CString& kind = side ? groundRow.m_strFillCutL : groundRow.m_strFillCutR;
        if (kind == "填")
            return 0;
        if (kind == "挖")
            return 1;
        double ground = 0.0;
        int index = -1;
        if (CHdm::GetPolylineElevation(m_section.Ground(side), edge.x, &ground, &index, m_model.m_nGroundExtendMode))
            return edge.y <= ground ? 1 : 0;
        return m_section.OuterPoint(side).y > edge.y ? 1 : 0;
    }

    // Lines that are only drawn, each opened by a group naming it; the fault of a point that does
    // not read whole, formatted, or empty.
    CString ApplyOtherLines()
    {
        if (m_row.m_strOtherLines.IsEmpty())
            return CString();
        CHdm::CHdmx line;
        line.m_strName = "未定义";
        for (const CThreeFields& fields : ThreeFieldGroups(m_row.m_strOtherLines)) {
            CDataUnit point;
            double* const values[] = {&point.x, &point.y};
            for (int k = 0; k < 2; ++k) {
                const CInputColumn& column = cross_section_columns::kLinePoint[k];
                if (!ReadKeptNumber(column, fields[k], *values[k]))
                    return Frame("横断面设计线数据其他线发现错误：序号%d桩号%s横断面%s", KeptTextFault(column, fields[k]));
            }
            if (!fields[2].IsEmpty()) {
                CloseLine(line);
                line.m_strName = fields[2];
            }
            line.m_arPts.Add(point);
        }
        CloseLine(line);
        return CString();
    }

    void CloseLine(CHdm::CHdmx& line)
    {
        if (line.m_arPts.IsEmpty())
            return;
        m_section.m_arExtraLine.Add(line);
        line.m_arPts.RemoveAll();
    }

    CHdm& m_model;
    const CHdm::CStrSjx& m_row;
    CHdm::CDDmSj& m_section;
    const int m_n;
    const int m_k;
};

// The whole-line design that design lines are built on; empty when there, else what is missing.
CString MissingDesignForLines(CHdm& model, CPmZdView* line)
{
    if (!line || line->GetPlanElementCount() < 1)
        return "请先输入平面数据";
    if (line->m_arrBpd.IsEmpty())
        return "请先输入纵断面设计数据";
    if (!model.m_bStakeDataReady)
        return model.ComputeStakeDesignData(-1);
    return CString();
}

} // namespace

int CHdm::GenerateDesignLines()
{
    m_bDesignLinesMade = 0;
    m_bCapped = 0;
    model_host::MarkCrossSectionTablePreparing(kDesignLineTableKey);
    if (!m_bPrepared && !PrepareSections())
        return 0;
    if (m_arDmx.IsEmpty()) {
        model_host::ShowNoDrawingText("横断面设计线数据发现错误：请先输入横断面地面线数据");
        model_host::MarkCrossSectionTable(kDesignLineTableKey, true, false);
        return 0;
    }
    for (CDDmSj& section : m_arDDmSj)
        section.m_nEditSjx = -1;
    CPmZdView* line = model_host::WholeLineModel();
    if (line && !line->m_bWholeLineDone && !line->ComputeWholeLine())
        return 0;
    const CString missing = MissingDesignForLines(*this, line);
    if (!missing.IsEmpty()) {
        model_host::ShowNoDrawingText("生成横断面设计线数据时发现错误：" + missing);
        model_host::MarkCrossSectionTable(kDesignLineTableKey, true, false);
        return 0;
    }

    const double tolerance = model_host::StationTolerance();
    const int first = m_nCalcFirst;
    const int last = m_nCalcLast;
    // Rows and sections both rise, so the scan for a row's section starts at the last match.
    int p = -1;
    CString message;
    for (int r = 0; r < m_arEditSjx.GetSize() && first >= 0 && first <= last; ++r) {
        CStrSjx& row = m_arEditSjx[r];
        const int n = r + 1;
        const char* stake = row.m_strStation.GetString();
        if (row.m_strStation.IsEmpty()) {
            message.Format("横断面设计线数据发现错误：序号%d桩号%s横断面桩号必须输入。", n, stake);
            break;
        }
        const double s = model_host::ParseStation(row.m_strStation);
        row.m_nSection = -1;
        if (p < 0) {
            if (m_arDDmSj[first].m_Zh.station - s > tolerance)
                continue;
            p = first;
        } else if (m_arDDmSj[p].m_Zh.station >= s) {
            message.Format("横断面设计数据序号%d桩号%s有误：桩号需要按顺序输入，应比前一桩号大，如为长链重复桩号的后一个，请前"
                           "加*号。如输入顺序有误，可以尝试使用“排序”命令自动排序。",
                           n, stake);
            break;
        }
        if (s - m_arDDmSj[last].m_Zh.station > tolerance)
            break;
        int match = -1;
        for (int k = p; k <= last; ++k) {
            const CDDmSj& section = m_arDDmSj[k];
            if (section.m_Zh.station - s > tolerance)
                break;
            // A stake inside an earthwork deduction is never given typed lines.
            if (std::fabs(section.m_Zh.station - s) <= tolerance && section.m_nCapKind >= 0) {
                match = k;
                break;
            }
        }
        if (match < 0)
            continue;
        p = match;
        row.m_nSection = match;
        CDDmSj& section = m_arDDmSj[match];
        if (!section.m_arGroundL.IsEmpty() && row.m_strDesignL.IsEmpty()) {
            message.Format(kDesignLineSideFrames[1].designMissing, n, stake);
            break;
        }
        if (!section.m_arGroundR.IsEmpty() && row.m_strDesignR.IsEmpty()) {
            message.Format(kDesignLineSideFrames[0].designMissing, n, stake);
            break;
        }
        section.m_dLowY = section.m_dHighY = 0.0;
        section.m_dOverfillArea = section.m_dTopsoilArea = 0.0;
        section.m_dLandL = section.m_dLandR = 0.0;
        section.m_strCapError.Empty();
        section.m_nEditSjx = r;
        section.m_nWallKindL = section.m_nWallKindR = 0;
        section.m_arWallL.RemoveAll();
        section.m_arWallR.RemoveAll();
        section.m_arFaceWallL.RemoveAll();
        section.m_arFaceWallR.RemoveAll();
        section.m_nJoinL = section.m_nJoinR = -1;
        row.m_strDesignL.TrimRight('|');
        row.m_strDesignR.TrimRight('|');
        message = CDesignLineWalk(*this, row, n, match).Apply();
        if (!message.IsEmpty())
            break;
    }

    model_host::ShowNoDrawingText(message);
    if (!message.IsEmpty()) {
        model_host::MarkCrossSectionTable(kDesignLineTableKey, true);
        return 0;
    }
    model_host::MarkCrossSectionTable(kDesignLineTableKey, false);
    m_bDesignLinesMade = 1;
    return 1;
}
