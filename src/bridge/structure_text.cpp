// The structure text of a pier: a template reference or one component's data, turned into the
// components it stands for.

#include "bridge/bridge.h"
#include "geometry/number_text.h"
#include "geometry/serial_names.h"
#include "platform/c_locale.h"
#include "platform/cstringarray.h"

#include <algorithm>
#include <cmath>

namespace {

bool FormStartsWith(const CString& text, const char* prefix)
{
    return text.Find(prefix) == 0;
}

} // namespace

CString CBridge::CQlJg::CheckSizes() const
{
    CString sizes = m_strSize;
    sizes.TrimRight('|');
    if (sizes.IsEmpty())
        return "桥梁结构尺寸数据未输入";
    CStringArray items;
    SplitString(sizes, items, '|');
    if (FormStartsWith(m_strForm, "其他"))
        return items.GetSize() < 3 ? CString("桥梁结构形式为其他，角点数量最少需要3个。") : CString();
    const bool rounded = FormStartsWith(m_strForm, "圆角形");
    if (!rounded && !FormStartsWith(m_strForm, "四边形") && !FormStartsWith(m_strForm, "圆端形"))
        return CString();
    for (const CString& item : items) {
        CStringArray fields;
        SplitString(item, fields, ';');
        const double across = fields.GetSize() > 3 ? std::fabs(atof_c(fields[3])) : 0.0;
        const double along = fields.GetSize() > 4 ? std::fabs(atof_c(fields[4])) : 0.0;
        if (across == 0.0 || along == 0.0)
            return "桥梁结构形式为" + m_strForm + "，结构尺寸中纵横向长度不应为0。";
        if (!rounded)
            continue;
        if (fields.GetSize() < 6 || fields[5].IsEmpty())
            return "桥梁结构形式为圆角形，结构尺寸中应输入圆角半径。";
        const double radius = atof_c(fields[5]);
        if (radius > across / 2 || radius > along / 2)
            return "桥梁结构形式为圆角形，结构尺寸中的圆角半径不应大于纵横向长度的一半。";
    }
    return CString();
}

CString CBridge::CQlJg::BuildUnits()
{
    m_aUnit.RemoveAll();
    const CString fault = CheckSizes();
    if (!fault.IsEmpty())
        return fault;
    CString sizes = m_strSize;
    sizes.TrimRight('|');
    CStringArray items;
    SplitString(sizes, items, '|');
    for (const CString& item : items) {
        CStringArray fields;
        SplitString(item, fields, ';');
        fields.SetSize(std::max(fields.GetSize(), 3));
        CQlJgUnit unit;
        SplitSerialName(fields[0], unit.m_strPrefix, unit.m_nSerial, unit.m_nSerialKind);
        unit.m_strName = MakeSerialName(unit.m_strPrefix, unit.m_nSerial, unit.m_nSerialKind, 0);
        unit.m_ptCenter.name = unit.m_strName;
        unit.m_ptCenter.x = atof_c(fields[1]);
        unit.m_ptCenter.y = atof_c(fields[2]);
        m_aUnit.Add(std::move(unit));
    }
    return CString();
}

int CBridge::ParseStructureText(const CString& text, CArray<CQlJg>& out) const
{
    out.RemoveAll();
    if (text.IsEmpty())
        return 0;
    const int semicolon = text.Find(';');
    const int bar = text.Find('|');
    if (bar > 0) {
        if (semicolon <= 0 || semicolon >= bar)
            return 0;
        CQlJg component;
        component.m_strPart = text.Left(semicolon);
        component.m_strPart.Remove('-');
        component.m_strForm = text.Mid(semicolon + 1, bar - semicolon - 1);
        component.m_strSize = text.Mid(bar + 1);
        if (!component.BuildUnits().IsEmpty())
            return 0;
        out.Add(component);
        return out.GetSize();
    }
    const int dash = text.Find('-');
    if (dash >= 0)
        return ExpandTemplateRef(text.Left(dash), text.Mid(dash + 1), out);
    return ExpandTemplateRef(text, CString(), out);
}

int CBridge::ExpandTemplateRef(const CString& templateName, const CString& part, CArray<CQlJg>& out) const
{
    out.RemoveAll();
    bool seen = false;
    for (const CQlJg& row : m_aJgMb) {
        if (row.m_strMbName != templateName) {
            if (seen)
                break;
            continue;
        }
        seen = true;
        if (part.IsEmpty() || row.m_strPart == part)
            out.Add(row);
    }
    return out.GetSize();
}
