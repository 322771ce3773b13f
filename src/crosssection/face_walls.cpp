// Protective face walls on cut slopes: the check of their library, the check of a side's
// placement table, which resolves each slope level's wall into a library index, and a wall's
// outline on one slope segment.

#include "crosssection/hdm.h"
#include "crosssection/name_index.h"
#include "crosssection/table_check_report.h"

#include "geometry/number_text.h"
#include "model/model_host.h"

#include <algorithm>
#include <cmath>

namespace {

// A size below this counts as not entered.
constexpr double kLeastSize = 1e-10;

const char* const kEqualThicknessMode = "等厚";

bool IsRepeatMark(const CString& element)
{
    return element == "-" || element == "－";
}

// The sizes every wall needs, and the base width unless the wall is of equal thickness; the
// first one missing, or null.
const char* MissingSize(const CHdm::CHmqMb& wall)
{
    if (wall.m_dHeight < kLeastSize)
        return "墙高应大于0";
    if (wall.m_dBaseDepth < kLeastSize)
        return "基础埋深应大于0";
    if (wall.m_dBaseSlope < kLeastSize)
        return "基础底坡应大于0";
    if (wall.m_dTopWidth < kLeastSize)
        return "墙顶宽度应大于0";
    if (wall.m_strHeightMode != kEqualThicknessMode && wall.m_dBaseWidth < kLeastSize)
        return "护面墙高度变化方式不是“等厚”时基础底宽应当输入大于0的值";
    return nullptr;
}

// The walls of a row's list, level 1 first; a fault of the list, or empty.
CString ResolveLevelWalls(CHdm::CHmqSet& row, int n, const CFirstNameIndex& library)
{
    CStringArray elements;
    SplitString(row.m_strWalls, elements, ';');
    const int count = elements.GetSize();
    row.m_arLevelWalls.SetSize(count);
    CString message;
    for (int j = 0; j < count; ++j) {
        const CString& element = elements[j];
        if (IsRepeatMark(element)) {
            if (j == 0) {
                message.Format("第%d行护面墙数据发现错误：省略符“-”不能用于第一级边坡，第二级及以上所有边坡护面墙如均"
                               "与前一级相同才可以使用“-”符。",
                               n);
                return message;
            }
            if (j < count - 1) {
                message.Format("第%d行护面墙数据发现错误：省略符“-”用于该级及以上所有边坡护面墙相同时省略输入，使用"
                               "该符后不能再为后面的边坡指定护面墙模板。",
                               n);
                return message;
            }
            row.m_nFurtherWall = row.m_arLevelWalls[j - 1];
            row.m_arLevelWalls.SetSize(j);
            break;
        }
        row.m_arLevelWalls[j] = -1;
        if (element.IsEmpty()) {
            message.Format("第%d行护面墙数据发现错误：第%d级边坡护面墙模板没有输入名称。", n, j + 1);
            return message;
        }
        row.m_arLevelWalls[j] = library.Find(element);
        if (row.m_arLevelWalls[j] < 0) {
            message.Format("第%d行护面墙数据发现错误：第%d级边坡护面墙模板(%s)没有在护面墙库中找到。", n, j + 1,
                           element.GetString());
            return message;
        }
    }
    return message;
}

} // namespace

int CHdm::CheckFaceWallLibrary()
{
    CString message;
    CFirstNameIndex names;
    for (int i = 0; i < m_arHmqMb.GetSize(); ++i) {
        CHmqMb& wall = m_arHmqMb[i];
        const int n = i + 1;
        if (wall.m_strName.IsEmpty()) {
            message.Format("第%d行护面墙数据发现错误：护面墙名称必须输入。", n);
            break;
        }
        if (wall.m_strName == "-") {
            message.Format("第%d行护面墙数据发现错误：护面墙名称不能是“-”。", n);
            break;
        }
        if (wall.m_strHeightMode.IsEmpty()) {
            message.Format("第%d行护面墙数据发现错误：%s。", n, "请选择护面墙高度变化方式");
            break;
        }
        if (wall.m_strHeightMode == kEqualThicknessMode)
            wall.m_dBaseWidth = 0.0;
        // A repeated name is reported unless a later fault replaces it; the scan goes on.
        const int earlier = names.Add(wall.m_strName, i);
        if (earlier >= 0)
            message.Format("第%d行护面墙数据发现错误：不应与第%d行数据的护面墙同名。", n, earlier + 1);
        if (const char* missing = MissingSize(wall)) {
            message.Format("第%d行护面墙数据发现错误：%s。", n, missing);
            break;
        }
    }
    return ReportTableCheck("HDM_HMQK", message);
}

int CHdm::CheckFaceWallPlacement(int left)
{
    if (!CheckFaceWallLibrary())
        return 0;
    CArray<CHmqSet>& rows = m_arHmqSet[left ? 0 : 1];
    const CString key = left ? "HDM_LHMQSET" : "HDM_RHMQSET";
    if (!rows.IsEmpty() && m_arHmqMb.IsEmpty())
        return ReportTableCheck(key, "请先在护面墙库中输入护面墙。");

    const CFirstNameIndex library(m_arHmqMb);
    CString message;
    for (int i = 0; i < rows.GetSize(); ++i) {
        CHmqSet& row = rows[i];
        const int n = i + 1;
        row.m_nFurtherWall = -1;
        row.m_arLevelWalls.RemoveAll();
        const char* fault = nullptr;
        if (row.m_strStartStation.IsEmpty()) {
            fault = "第%d行护面墙数据发现错误：起点桩号必须输入。";
        } else if ((row.m_dStartStation = model_host::ParseStation(row.m_strStartStation)) < kMissingStation) {
            fault = "第%d行护面墙数据发现错误：起点桩号不存在。";
        } else if (i > 0 && rows[i - 1].m_dEndStation - kTouchingRows > row.m_dStartStation) {
            fault = "第%d行护面墙数据发现错误：起点桩号不应小于上一行数据的终点桩号。";
        } else if (row.m_strEndStation.IsEmpty()) {
            fault = "第%d行护面墙数据发现错误：终点桩号必须输入。";
        } else if ((row.m_dEndStation = model_host::ParseStation(row.m_strEndStation)) < kMissingStation) {
            fault = "第%d行护面墙数据发现错误：终点桩号不存在。";
        } else if (row.m_dStartStation >= row.m_dEndStation) {
            fault = "第%d行护面墙数据发现错误：终点处里程应大于起点处里程。";
        } else if (row.m_strWalls.IsEmpty()) {
            fault = "第%d行护面墙数据发现错误：护面墙必须选择或输入。设置多级护墙时，可用分号分隔，多级边坡使用相同的防护，"
                    "可用“-”号省略后面各级边坡重复的输入。如输入“A”表示仅第一级边坡设护墙，采用护墙模板A，“A;B;-”表示第"
                    "一级边坡使用护面墙A，第二级使用B，第三级及以上边坡与第二级相同使用护面墙B。";
        }
        if (fault) {
            message.Format(fault, n);
            break;
        }
        // A fault of the list is reported unless a later one replaces it; the scan goes on.
        const CString listFault = ResolveLevelWalls(row, n, library);
        if (!listFault.IsEmpty())
            message = listFault;
    }
    return ReportTableCheck(key, message);
}

int CHdm::FindFaceWallRow(double station, int side)
{
    const CArray<CHmqSet>& rows = m_arHmqSet[side ? 0 : 1];
    const double tolerance = model_host::StationTolerance();
    // The rows rise without overlap: the first that does not end before the station is the only
    // one that can hold it.
    const CHmqSet* first = rows.GetData();
    const CHmqSet* last = first + rows.GetSize();
    const CHmqSet* row = std::partition_point(
        first, last, [&](const CHmqSet& r) { return station > r.m_dEndStation + tolerance; });
    if (row == last || station < row->m_dStartStation - tolerance)
        return -1;
    return static_cast<int>(row - first);
}

int CHdm::CHmqMb::BuildOutline(double x1, double y1, double x2, double y2, CArray<CDataUnit>& points) const
{
    const double run1 = std::fabs(x1);
    const double run2 = std::fabs(x2);
    const double m = m_dBaseSlope;
    const double t = m_dTopWidth;
    const bool equalThickness = m_strHeightMode == kEqualThicknessMode;
    points.RemoveAll();
    points.Add(CDataUnit{x1, y1});

    // The slope's run per unit of rise, and the foundation toe on the slope line extended down.
    const double k = (run2 - run1) / (y2 - y1);
    const CDataUnit toe{run1 - m_dBaseDepth * k, y1 - m_dBaseDepth};
    points.Add(toe);

    // The foundation base falls 1 in m into the slope from the toe to the heel of a wall of the
    // full height, whose back face runs at batter s to the top width beyond the slope line.
    const double baseWidth = equalThickness ? m * t / (m + k) : m_dBaseWidth;
    const CDataUnit standardHeel{toe.x + baseWidth, toe.y - baseWidth / m};
    const double s = (run1 + m_dHeight * k + t - standardHeel.x) / (y1 + m_dHeight - standardHeel.y);

    CDataUnit heel = standardHeel;
    CDataUnit top;
    if (m_strHeightMode == "顶宽不变") {
        top = CDataUnit{run2 + t, y2};
        heel.y = (s * y2 - top.x + toe.x + m * toe.y) / (m + s);
        heel.x = top.x - s * (y2 - heel.y);
    } else {
        top = CDataUnit{standardHeel.x + s * (y2 - standardHeel.y), y2};
    }
    points.Add(heel);

    // Ear walls step W into the slope every E up the back face; none starts within E of the top.
    const double e = m_dEarSpacing;
    const double w = m_dEarBaseWidth;
    if (e > 0.0 && w > 0.0 && std::fabs(s) > 0.001 && e > w / s) {
        const double r = w / s;
        CDataUnit c = heel;
        while (y2 - c.y + 1e-6 > 2.0 * e) {
            c = CDataUnit{c.x + e * s, c.y + e};
            points.Add(c);
            points.Add(CDataUnit{c.x + w, c.y});
            points.Add(CDataUnit{c.x + w, c.y + r});
        }
    }
    points.Add(top);
    points.Add(CDataUnit{run2, y2});
    return 1;
}
