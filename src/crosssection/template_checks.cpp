// The check of the template library and of the template tables: every line is parsed into its
// steps, the stations are resolved, and the drain tables give the ditch depth capping needs.

#include "crosssection/hdm.h"
#include "crosssection/slope_template.h"

#include "model/model_host.h"

#include <algorithm>

namespace {

// A parsed station below this counts as missing. The tests use a strict less-than, so -1e9 itself
// would still pass as a station.
constexpr double kNoStationValue = -1e9;

// Design and lining line of a table row; the lining only when typed, and only on a design line.
CString CheckRowLines(CHdm::CMbData& row, int n, const char* designFault, const char* liningFault)
{
    // Parses both lines into the row's points and returns the first fault, or an empty string.
    // Each fault format must hold a %d and then a %s, because the row number and the parser's text
    // are passed in that order.
    CString message;
    CString fault = ParseSlopeTemplate(row.m_strDesignLine, row.m_arDesignPts);
    if (!fault.IsEmpty()) {
        message.Format(designFault, n, fault.GetString());
        return message;
    }
    // Cleared before the blank test, so a lining that has since been deleted leaves no points from
    // an earlier parse.
    row.m_arLiningPts.RemoveAll();
    if (row.m_strLiningLine.IsEmpty())
        return message;
    fault = ParseSlopeTemplate(row.m_strLiningLine, row.m_arLiningPts);
    if (!fault.IsEmpty())
        message.Format(liningFault, n, fault.GetString());
    else if (row.m_strDesignLine.IsEmpty())
        message.Format("第%d行模板数据发现错误：未输入设计线，砌护线无法使用。", n);
    return message;
}

// Stops at the first fault, so the rows after it keep the points they had.
CString CheckLibrary(CArray<CHdm::CMbData>& library)
{
    CString message;
    for (int i = 0; i < library.GetSize(); ++i) {
        CHdm::CMbData& row = library[i];
        const int n = i + 1;
        if (row.m_strName.IsEmpty()) {
            message.Format("第%d模板数据发现错误：模板名称不可为空。", n);
            return message;
        }
        // Only earlier rows are compared, so a name shared by rows 2 and 5 is reported on row 5,
        // with row 2 named as its match.
        for (int m = 0; m < i; ++m)
            if (library[m].m_strName == row.m_strName) {
                message.Format("第%d模板数据发现错误：模板名称不可与%d模板相同。", n, m + 1);
                return message;
            }
        if (row.m_strType.IsEmpty()) {
            message.Format("第%d模板数据发现错误：模板类型必须选择。", n);
            return message;
        }
        if (row.m_strDesignLine.IsEmpty()) {
            message.Format("第%d模板设计数据发现错误：模板设计线不可为空。", n);
            return message;
        }
        CString fault = ParseSlopeTemplate(row.m_strDesignLine, row.m_arDesignPts);
        if (!fault.IsEmpty()) {
            message.Format("第%d模板设计数据发现错误：%s。", n, fault.GetString());
            return message;
        }
        // Unlike in CheckRowLines, a blank lining goes to the parser too.
        fault = ParseSlopeTemplate(row.m_strLiningLine, row.m_arLiningPts);
        if (!fault.IsEmpty()) {
            message.Format("第%d模板砌护线数据发现错误：%s。", n, fault.GetString());
            return message;
        }
    }
    return message;
}

CString CheckInterceptingDitches(CArray<CHdm::CMbJsg>& rows)
{
    CString message;
    for (int i = 0; i < rows.GetSize(); ++i) {
        CHdm::CMbJsg& row = rows[i];
        const int n = i + 1;
        row.m_dStation = model_host::ParseStation(row.m_strStation);
        if (row.m_dStation < kNoStationValue) {
            message.Format("第%d行模板数据发现错误：起点桩号不存在。", n);
            return message;
        }
        row.m_dEndStation = model_host::ParseStation(row.m_strEndStation);
        if (row.m_dEndStation < kNoStationValue) {
            message.Format("第%d行模板数据发现错误：终点桩号不存在。", n);
            return message;
        }
        // Each row is judged alone: a stretch of zero length is refused, but neither the order of
        // the rows nor an overlap between them is tested.
        if (row.m_dStation >= row.m_dEndStation) {
            message.Format("第%d行模板数据发现错误：终点桩号应大于起点桩号。", n);
            return message;
        }
        message = CheckRowLines(row, n, "第%d行模板设计线数据发现错误：%s。", "第%d行模板砌护线数据发现错误：%s。");
        if (!message.IsEmpty())
            return message;
    }
    return message;
}

CString CheckTemplateTable(CArray<CHdm::CMbData>& rows)
{
    CString message;
    for (int i = 0; i < rows.GetSize(); ++i) {
        CHdm::CMbData& row = rows[i];
        const int n = i + 1;
        row.m_dStation = model_host::ParseStation(row.m_strStation);
        if (row.m_dStation < kNoStationValue) {
            message.Format("第%d模板数据发现错误：%s。", n, "桩号不存在");
            return message;
        }
        // The row above was parsed in the previous pass, so its station is current. Equal stations
        // fail as well: 100, 150, 150 stops at row 3.
        if (i > 0 && row.m_dStation <= rows[i - 1].m_dStation) {
            message.Format("第%d模板数据发现错误：桩号应比前一行桩号大。", n);
            return message;
        }
        message = CheckRowLines(row, n, "第%d模板设计数据发现错误：%s。", "第%d模板砌护线数据发现错误：%s。");
        if (!message.IsEmpty())
            return message;
    }
    return message;
}

// The depth of each drain-ditch row below its start: the lowest point its design steps reach.
// The right table leaves its last step out.
void ComputeDrainDepths(const CArray<CHdm::CMbData>& rows, bool left, CArray<double>& depths)
{
    depths.SetSize(rows.GetSize());
    for (int i = 0; i < rows.GetSize(); ++i) {
        const CArray<CDataUnit>& steps = rows[i].m_arDesignPts;
        // Steps in y of -0.4, -0.6, 0.5 and -0.7 reach levels -0.4, -1.0, -0.5 and -1.2: the left
        // table gives a depth of 1.2, the right one, without the last step, 1.0. A row that has no
        // steps or stays above its start gives 0.
        const int count = left ? steps.GetSize() : std::max(steps.GetSize() - 1, 0);
        double level = 0.0;
        double lowest = 0.0;
        for (int s = 0; s < count; ++s) {
            level += steps[s].y;
            lowest = std::min(lowest, level);
        }
        depths[i] = -lowest;
    }
}

} // namespace

// The position in the key list is the subscript into m_arMb, so the order must stay as it is. A
// key outside the list gives -1, and CheckTemplates then leaves m_arMb alone.
int CHdm::TemplateTableIndex(const CString& key)
{
    static const char* const kKeys[12] = {
        "HDM_LTBP", "HDM_RTBP", "HDM_LWBP", "HDM_RWBP", "HDM_LBG", "HDM_RBG",
        "HDM_LPSG", "HDM_RPSG", "HDM_LGWTBP", "HDM_RGWTBP", "HDM_LGWWBP", "HDM_RGWWBP",
    };
    for (int i = 0; i < 12; ++i)
        if (key == kKeys[i])
            return i;
    return -1;
}

// A key that no branch knows leaves the message empty and passes with 1.
int CHdm::CheckTemplates(CString key)
{
    CString message;
    const int table = TemplateTableIndex(key);
    if (key == "HDM_MBK")
        message = CheckLibrary(m_arMbLib);
    else if (key == "HDM_LJSG" || key == "HDM_RJSG")
        message = CheckInterceptingDitches(m_arJsg[key == "HDM_LJSG" ? 0 : 1]);
    else if (table >= 0)
        message = CheckTemplateTable(m_arMb[table]);
    // Both calls run on success too, with an empty text and a false mark.
    model_host::ShowNoDrawingText(message);
    model_host::MarkCrossSectionTable(key, !message.IsEmpty());
    if (!message.IsEmpty())
        return 0;
    // Worked out only once the check has passed, since the depths come from the points it has just
    // parsed. A failed check leaves the earlier depths standing.
    if (key == "HDM_LPSG" || key == "HDM_RPSG") {
        const bool left = key == "HDM_LPSG";
        ComputeDrainDepths(m_arMb[table], left, m_arDrainDepth[left ? 0 : 1]);
    }
    return 1;
}
