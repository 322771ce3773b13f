// The shield's initial attitudes: the coded marker-point text of a row and the lookup by name.

#include "geometry/number_text.h"
#include "platform/c_locale.h"
#include "platform/cstringarray.h"
#include "tunnel/sui_dao.h"

namespace {

// Longest point name in bytes: three double-byte characters.
constexpr int kMaxShieldPointName = 6;

} // namespace

CString CSuiDao::ParseShieldAttitude(const CString& text, CArray<CDgZtPt>& points)
{
    points.RemoveAll();
    if (text.IsEmpty())
        return "无盾构姿态数据";
    CStringArray items;
    SplitString(text, items, '|');
    for (int i = 0; i < items.GetSize(); ++i) {
        if (items[i].IsEmpty())
            continue;
        const CString number = FormatInt(i + 1);
        CStringArray fields;
        SplitString(items[i], fields, ';');
        if (fields.GetSize() < 4)
            return "盾构姿态数据第" + number + "行数据不完整";
        const CString& name = fields[0];
        if (name.IsEmpty())
            return "盾构姿态数据第" + number + "行点名必须输入";
        if (name.GetLength() > kMaxShieldPointName)
            return "盾构姿态数据第" + number +
                   "行点名长度不允许长于3个中文字符或6个字母，建议不长于两个中文字符或4个字母。";
        for (int k = 0; k < points.GetSize(); ++k)
            if (points[k].m_strName == name)
                return "盾构姿态数据中的第" + number + "行点名不应与第" + FormatInt(k + 1) + "行点名相同";
        CDgZtPt point;
        point.m_strName = name;
        point.x = atof_c(fields[1]);
        point.y = atof_c(fields[2]);
        point.z = atof_c(fields[3]);
        points.Add(point);
    }
    return CString();
}

CString CSuiDao::FindShieldInitialAttitude(const CString& name, CArray<CDgZtPt>& points) const
{
    points.RemoveAll();
    if (name.IsEmpty())
        return "初始姿态数据名称不可为空";
    if (m_arDgZtZero.GetSize() == 0)
        return "请先输入盾构初始姿态数据";
    const CDgZtZero* found = nullptr;
    for (const CDgZtZero& row : m_arDgZtZero) {
        if (row.m_strName == name) {
            found = &row;
            break;
        }
    }
    if (!found || found->m_strCoordinateData.IsEmpty())
        return "未输入有名称为 " + name + " 的盾构初始姿态数据";
    const CString fault = ParseShieldAttitude(found->m_strCoordinateData, points);
    if (!fault.IsEmpty())
        return "名称为 " + name + " 的盾构初始姿态数据有误：" + fault;
    return CString();
}
