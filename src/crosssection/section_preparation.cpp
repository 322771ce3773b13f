// The section records of the ground-line stakes: the whole-line design they need, the check of
// every row up to the end of the computation range, the evaluation of each stake, the range itself
// and the stakes of the earthwork deductions.

#include "crosssection/hdm.h"
#include "crosssection/deduction_marks.h"

#include "alignment/pmzd_view.h"
#include "crosssection/input_columns.h"
#include "crosssection/section_strings.h"
#include "geometry/number_text.h"
#include "model/model_host.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double kRangeSlack = 1e-6;

const char* const kTrackLine =
    "在项目设置中选择的道路类型为“铁路轨道”，不能用于计算横断面。请在备份计算文件后暂时选用其他道路类型来计算横断面";
const char* const kNoGroundLines = "请输入横断面地面线数据";
const char* const kNoPlan =
    "横断面相关功能必须先输入全线测设中的相关设计数据，如果不需软件自动设计戴帽，请使用分期施工工程量功能，并在“分期施工"
    "管理”对话框中选择“独立进行施工计量”。如果需要自动戴帽但没有平面设计线数据，可使用线元法输入一条从起点桩号到终点桩"
    "号假定的直线。";
const char* const kNoProfile = "横断面相关功能必须先输入全线测设中的纵断面设计线数据。";

// The ground-line faults of one side, by side 1 the left.
struct CSideFaults {
    const char* parser;
    const char* missing;
    const char* reversed;
    const char* edgeOutside;
    const char* edgeNotIndex;
    const char* edgeIndexTooLarge;
};

const CSideFaults kSideFaults[2] = {
    {"序号%d桩号%s右地面线数据发现错误：%s\r\n", "序号%d桩号%s右地面线数据尚未输入。\r\n",
     "序号%d桩号%s右地面线数据发现错误：最外一条线不应反向，即最外一点偏距不应比第二点偏距小。\r\n",
     "序号%d桩号%s右老路边缘宽度超出地面线范围。\r\n",
     "序号%d桩号%s右老路边缘宽度输入错误：当输入为非负数时，应输入在地面线中的序号，而非实际宽度值。输入实际宽度时应前"
     "加负号。\r\n",
     "序号%d桩号%s右老路边缘在地面线中的序号不应大于右地面线点总数。如输入实际宽度时应前加负号。\r\n"},
    {"序号%d桩号%s左地面线数据发现错误：%s\r\n", "序号%d桩号%s左地面线数据尚未输入。\r\n",
     "序号%d桩号%s左地面线数据发现错误：最外一条线不应反向，即最外一点偏距不应比第二点偏距小。\r\n",
     "序号%d桩号%s左老路边缘宽度超出地面线范围。\r\n",
     "序号%d桩号%s左老路边缘宽度输入错误：当输入为非负数时，应输入在地面线中的序号，而非实际宽度值。输入实际宽度时应前"
     "加负号。\r\n",
     "序号%d桩号%s左老路边缘在地面线中的序号不应大于左地面线点总数。如输入实际宽度时应前加负号。\r\n"},
};

// The first profile ground-line row within a tenth of the tolerance of the chainage, -1 none.
// The rows rise, so the search may halve.
int FindProfileGroundRow(const CArray<CPmZdView::CZdmDmx>& rows, double chainage, double tolerance)
{
    const CPmZdView::CZdmDmx* first = rows.GetData();
    const CPmZdView::CZdmDmx* end = first + rows.GetSize();
    const double lowest = chainage - tolerance / 10.0;
    const CPmZdView::CZdmDmx* row = std::upper_bound(
        first, end, lowest, [](double c, const CPmZdView::CZdmDmx& r) { return c < r.m_dMileage; });
    // Rows within the tenth lie on or after the first beyond its lower end; one further off ends it.
    while (row != end && row->m_dMileage - chainage <= tolerance) {
        if (std::fabs(row->m_dMileage - chainage) < tolerance / 10.0)
            return static_cast<int>(row - first);
        ++row;
    }
    return -1;
}

// One side's ground line and old-riro edge; the fault, formatted, or empty.
CString PrepareSide(const CHdm::CStrDmx& row, CHdm::CDDmSj& section, int side, const CHdm& model, double x,
                    double y, int n)
{
    const CSideFaults& faults = kSideFaults[side];
    const CString& text = side ? row.m_strGroundL : row.m_strGroundR;
    CArray<CDataUnit>& ground = section.Ground(side);
    CString message;
    if (!text.IsEmpty()) {
        const CString fault = ParseGroundLinePoints(text, ground, model.m_nGroundOffsetType,
                                                    model.m_nGroundHeightType, section.m_dGroundElev, x, y);
        const int count = ground.GetSize();
        if (!fault.IsEmpty())
            message.Format(faults.parser, n, row.m_strStation.GetString(), fault.GetString());
        else if (count < 2)
            message.Format(faults.missing, n, row.m_strStation.GetString());
        else if (ground[count - 2].x > ground[count - 1].x)
            message.Format(faults.reversed, n, row.m_strStation.GetString());
    }
    return message;
}

CString PrepareOldRiroEdge(const CHdm::CStrDmx& row, CHdm::CDDmSj& section, int side, int n)
{
    const CSideFaults& faults = kSideFaults[side];
    const CString& text = side ? row.m_strOldRiroL : row.m_strOldRiroR;
    const CArray<CDataUnit>& ground = section.Ground(side);
    CDataUnit& edge = side ? section.m_OldEdgeL : section.m_OldEdgeR;
    CString message;
    if (ground.IsEmpty() || text.IsEmpty())
        return message;
    double v = 0.0;
    if (!ReadKeptNumber(cross_section_columns::kOldCarriagewayEdge[0], text, v)) {
        message.Format(faults.parser, n, row.m_strStation.GetString(),
                       KeptTextFault(cross_section_columns::kOldCarriagewayEdge[0], text).GetString());
        return message;
    }
    edge.x = v;
    if (v < 0.0) {
        edge.x = -v;
        edge.nType = -1;
        int index = -1;
        // An edge beyond the surveyed ground would take the last point's elevation unseen.
        if (!CHdm::GetPolylineElevation(ground, -v, &edge.y, &index, 0) || index < 0 || index >= ground.GetSize())
            message.Format(faults.edgeOutside, n, row.m_strStation.GetString());
        return message;
    }
    const int k = static_cast<int>(v);
    edge.nType = k;
    if (static_cast<double>(k) != v)
        message.Format(faults.edgeNotIndex, n, row.m_strStation.GetString());
    else if (k >= ground.GetSize())
        message.Format(faults.edgeIndexTooLarge, n, row.m_strStation.GetString());
    else {
        edge.x = ground[k].x;
        edge.y = ground[k].y;
    }
    return message;
}

// The first record that may mark a deduction starting at a: the one before the first beyond it.
int FirstCandidate(const CArray<CHdm::CDDmSj>& sections, int last, double a)
{
    const CHdm::CDDmSj* first = sections.GetData();
    const CHdm::CDDmSj* beyond = std::upper_bound(first, first + last + 1, a, [](double c, const CHdm::CDDmSj& s) {
        return c < s.m_Zh.station;
    });
    return std::max(0, static_cast<int>(beyond - first) - 1);
}

// Sizes the records to the rows. A list the last reset emptied takes over the records it dropped,
// each reset to a new record's state, so that none of their lines is freed and allocated again;
// records still in the list are prepared again in place.
void SizeSectionRecords(CHdm& model, int rows)
{
    CArray<CHdm::CDDmSj>& records = model.m_arDDmSj;
    if (records.IsEmpty() && !model.m_arSpareSections.IsEmpty()) {
        records = std::move(model.m_arSpareSections);
        model.m_arSpareSections.RemoveAll();
        records.SetSize(std::min(records.GetSize(), rows));
        for (CHdm::CDDmSj& record : records)
            record.Reset();
    }
    records.SetSize(rows);
}

} // namespace

void MarkDeductionStakes(CHdm& model, double from, double to)
{
    CArray<CHdm::CDDmSj>& sections = model.m_arDDmSj;
    const int last = model.m_nCalcLast;
    int k0 = 0;
    for (int d = 0; d < model.m_arFlKchQj.GetSize(); ++d) {
        const double a = model.m_arFlKchQj[d].m_dStartStation;
        const double b = model.m_arFlKchQj[d].m_dEndStation;
        if (a > to)
            break;
        if (from > b)
            continue;
        // Records before the one ahead of a cannot be marked, nor those past both ends.
        for (int k = std::max(k0, FirstCandidate(sections, last, a)); k <= last; ++k) {
            const double c = sections[k].m_Zh.station;
            if (k < last && c < a + kRangeSlack && sections[k + 1].m_Zh.station > a) {
                sections[k].m_nCapKind = d + 1;
                k0 = k;
            } else if (a < c && c < b) {
                sections[k].m_nCapKind = -(d + 1);
                k0 = k;
            } else if (c >= b && c >= a + kRangeSlack) {
                break;
            }
        }
    }
}

int CHdm::PrepareSections()
{
    CPmZdView* line = model_host::WholeLineModel();
    if (line && line->IsTrackLine()) {
        model_host::ShowNoDrawingText(kTrackLine);
        return 0;
    }
    if (!CheckDeductionRanges())
        return 0;
    if (m_arDmx.IsEmpty()) {
        model_host::ShowNoDrawingText(kNoGroundLines);
        return 0;
    }
    SizeSectionRecords(*this, m_arDmx.GetSize());
    m_bPrepared = m_bGroundAsTyped = m_bDesignLinesMade = m_bStakeDataReady = m_bCapped = 0;
    m_dMaxSectionWidth = 0.0;
    m_nCalcFirst = m_nCalcLast = -1;
    if (!line || line->GetPlanElementCount() < 1) {
        model_host::ShowNoDrawingText(kNoPlan);
        return 0;
    }
    if ((!line->m_bGroundLineDone && !line->CheckGroundLine()) ||
        (!line->m_bProfileDesignDone && !line->CheckProfileDesign()) ||
        (!line->m_bWidthsDone && !line->CheckWidthData()) ||
        (!line->m_bCrossfallsDone && !line->CheckCrossfallChanges()))
        return 0;
    if (line->m_arrBpd.IsEmpty()) {
        model_host::ShowNoDrawingText(kNoProfile);
        return 0;
    }

    const CArray<CPmZdView::CPmElement>& plan = line->m_arrPmElement;
    const CArray<CPmZdView::CBpd>& profile = line->m_arrBpd;
    double start = 0.0;
    double end = 0.0;
    if (line->m_bIntervalOnly) {
        start = line->ParseStation(line->m_strIntervalStart);
        end = line->ParseStation(line->m_strIntervalEnd);
    } else {
        start = std::min(plan[0].m_dStartMileage, profile[0].m_dMileage);
        end = std::max(plan[plan.GetSize() - 1].m_dStartMileage, profile[profile.GetSize() - 1].m_dMileage);
    }
    model_host::MarkCrossSectionTablePreparing("HDM_DMX");

    const double tolerance = line->m_dStationTolerance;
    CString message;
    for (int i = 0; i < m_arDmx.GetSize() && message.IsEmpty(); ++i) {
        CStrDmx& row = m_arDmx[i];
        CDDmSj& section = m_arDDmSj[i];
        const int n = i + 1;
        const char* stake = row.m_strStation.GetString();
        section.Reset();
        if (row.m_strStation.IsEmpty()) {
            message.Format("序号%d桩号%s发现错误：桩号不能为空。", n, stake);
            break;
        }
        const double c = line->ParseStation(row.m_strStation);
        row.m_dStation = c;
        section.m_Zh.station = c;
        if (c < -1e9) {
            message.Format("序号%d桩号%s发现错误：桩号不存在，请检查该桩号及断链数据。", n, stake);
            break;
        }
        if (i > 0 && c <= m_arDDmSj[i - 1].m_Zh.station) {
            message.Format("序号%d桩号%s发现错误：桩号需要按顺序输入，应比前一桩号大，如为长链重复桩号的后一个，请前加*号。"
                           "如输入顺序有误，可以尝试使用“排序”命令自动排序。",
                           n, stake);
            break;
        }
        if (c < start - kRangeSlack)
            continue;
        if (m_nCalcFirst == -1 && c > start - tolerance)
            m_nCalcFirst = i;
        if (c > end + kRangeSlack) {
            m_arDDmSj.SetSize(i);
            m_nCalcLast = i - 1;
            break;
        }
        if (c < end + tolerance)
            m_nCalcLast = i;

        if (!line->EvaluateStation(section.m_Zh, true, false)) {
            message.Format("序号%d桩号%s发现错误：该桩无法获取其设计坐标和高程高程，请检查其是否位于平面设计线及纵断面设计线"
                           "范围内。",
                           n, stake);
            break;
        }

        double x = 0.0;
        double y = 0.0;
        if (const CString fault = FindCentreGround(row, section.m_Zh, section.m_dGroundElev, x, y); !fault.IsEmpty()) {
            message.Format(fault, n, stake);
            break;
        }

        if (row.m_strGroundL.IsEmpty() && row.m_strGroundR.IsEmpty()) {
            message.Format("序号%d桩号%s左地面线与右地面线至少输入一个\r\n", n, stake);
            break;
        }
        message = PrepareSide(row, section, 1, *this, x, y, n);
        if (message.IsEmpty())
            message = PrepareSide(row, section, 0, *this, x, y, n);
        if (!message.IsEmpty())
            break;
        for (CDataUnit* edge : {&section.m_OldEdgeL, &section.m_OldEdgeR})
            *edge = CDataUnit{0.0, 1e10, 1e10, 0};
        message = PrepareOldRiroEdge(row, section, 1, n);
        if (message.IsEmpty())
            message = PrepareOldRiroEdge(row, section, 0, n);
    }

    // A first row past the range's end, after rows before its start, leaves first beyond last.
    if (message.IsEmpty() && (m_nCalcFirst < 0 || m_nCalcLast < 0 || m_nCalcFirst > m_nCalcLast)) {
        if (line->m_bIntervalOnly)
            message = "在全线测设的“项目设置中”设置了指定的计算范围，但该范围内尚无数据。请检查该设置或继续输入数据。";
        else
            message = "横断面地面线数据的桩号都不在设计范围（" + line->FormatStation(start, 1, -100) + "至" +
                      line->FormatStation(end, 1, -100) + "）内，请检查地面线桩号或平面、纵断面设计数据。";
    }
    if (!message.IsEmpty()) {
        model_host::ShowNoDrawingText("横断面地面线数据有误：" + message);
        model_host::MarkCrossSectionTable("HDM_DMX", true, false);
        return 0;
    }
    model_host::ShowNoDrawingText(CString());

    MarkDeductionStakes(*this, std::max(start, m_arDDmSj[0].m_Zh.station),
                        std::min(end, m_arDDmSj[m_arDDmSj.GetSize() - 1].m_Zh.station));
    model_host::MarkCrossSectionTable("HDM_DMX", false);
    m_bPrepared = m_bGroundAsTyped = 1;
    return 1;
}

CString CHdm::FindCentreGround(const CStrDmx& row, const CZh& stake, double& elevation, double& x,
                               double& y) const
{
    const bool byCoordinates = m_nGroundOffsetType == 2;
    x = byCoordinates ? stake.x : 0.0;
    y = byCoordinates ? stake.y : 0.0;
    const CString& text = row.m_strCenterElev;
    if (text.IsEmpty()) {
        const CPmZdView* line = model_host::WholeLineModel();
        const int match =
            line ? FindProfileGroundRow(line->m_arrZdmDmx, stake.station, line->m_dStationTolerance) : -1;
        if (match < 0)
            return "序号%d桩号%s发现错误：该桩号没有输入中桩地面高程，也没有在“纵断面地面线高程”中输入中桩高程。"
                   "可尝试点“辅助”下的“获取中桩高程”，从地面线内插计算高程。";
        elevation = line->m_arrZdmDmx[match].m_dElevation;
        return CString();
    }
    // A text that does not read whole is refused as the row's fault; the format takes it as it stood.
    const auto unread = [](int k, const CString& part) {
        CString fault = KeptTextFault(cross_section_columns::kGroundPoint[k], part);
        fault.Replace("%", "%%");
        return "序号%d桩号%s发现错误：中桩高程" + fault;
    };
    if (text.Find(';') < 0)
        return ReadKeptNumber(cross_section_columns::kGroundPoint[2], text, elevation) ? CString() : unread(2, text);
    if (!byCoordinates)
        return "序号%d桩号%s发现错误：只有在项目设置中设置横断面地面线的平距类型为“按坐标反算”，中桩高程处才能输入为三维"
               "坐标，否则只能输入高程H";
    CStringArray parts;
    SplitString(text, parts, ';');
    if (parts.GetSize() != 3)
        return "序号%d桩号%s发现错误：中桩高程处如输入三维坐标，格式应当为“X;Y;H”。XYH间以分号分隔";
    double* const values[] = {&x, &y, &elevation};
    for (int k = 0; k < 3; ++k)
        if (!ReadKeptNumber(cross_section_columns::kGroundPoint[k], parts[k], *values[k]))
            return unread(k, parts[k]);
    return CString();
}
