#include "bridge/bridge.h"

#include "geometry/number_text.h"
#include "model/pending_entry_points.h"

#include <algorithm>
#include <vector>

namespace {

// A pier's or a variable-section template's structure text names a pier template whole, or only
// one structure part of it as "name-part".
bool NamesTemplate(const CString& text, const CString& name, const CString& namePart)
{
    return text == name || text.Find(namePart) == 0;
}

} // namespace

void CBridge::Reset()
{
    m_arrQl.RemoveAll();
    m_arrQlJg.RemoveAll();
    m_arrBjmMb.RemoveAll();
    m_arrBjmFy.RemoveAll();
    ClearComputed();
}

void CBridge::GetTemplateNames(CStringArray& out) const
{
    out.RemoveAll();
    for (int i = 0; i < m_arrQlJg.GetSize(); ++i) {
        const CString& name = m_arrQlJg[i].m_strTemplateName;
        if (i == 0 || name != m_arrQlJg[i - 1].m_strTemplateName)
            out.Add(name);
    }
}

CString CBridge::DescribeTemplateUse(const CString& name, const CString& part) const
{
    if (name.IsEmpty())
        return CString();
    const CString namePart = name + "-" + part;
    CString use;
    auto addEntry = [&use](const CString& entry) {
        if (!use.IsEmpty())
            use += " ";
        use += entry;
    };
    for (const CQl& bridge : m_arrQl) {
        // A pier of several structure rows is named once.
        std::vector<CString> piers;
        for (const CQlDt& pier : bridge.m_arrDt)
            if (NamesTemplate(pier.m_strStructure, name, namePart) &&
                std::find(piers.begin(), piers.end(), pier.m_strName) == piers.end())
                piers.push_back(pier.m_strName);
        if (piers.empty())
            continue;
        CString entry = bridge.m_strName + ":" + piers.front();
        for (size_t k = 1; k < piers.size(); ++k)
            entry += ";" + piers[k];
        addEntry(entry);
    }
    for (const CBjmQlJgMb& varSection : m_arrBjmMb)
        if (NamesTemplate(varSection.m_strStartTemplate, name, namePart) ||
            NamesTemplate(varSection.m_strEndTemplate, name, namePart))
            addEntry("变截面:" + varSection.m_strName);
    return use;
}

CString CBridge::DescribeCenterAxis(const CString& text)
{
    if (text.IsEmpty())
        return CString();
    CStringArray fields;
    SplitString(text, fields, ';');
    const auto field = [&](int i, const char* whenEmpty) {
        const CString value = i < fields.GetSize() ? fields[i] : CString();
        return value.IsEmpty() ? CString(whenEmpty) : value;
    };
    const CString offsetMode = field(0, "斜向偏移");
    const CString transverseMode = field(2, "夹角");
    const CString longitudinalMode = field(4, "夹角");
    CString tip = "墩中心偏移方式:\t" + offsetMode + "\n墩中心偏距:\t" + field(1, "") +
                  "\n横轴定向方式:\t" + transverseMode + "\n横轴" + transverseMode + ":\t" +
                  field(3, "") + "\n纵轴定向方式:\t" + longitudinalMode;
    if (longitudinalMode != "平行中线")
        tip += "\n纵轴" + longitudinalMode + ":\t" + field(5, "");
    return tip;
}

void CBridge::ClearComputed()
{
    m_bTemplatesChecked = 0;
    m_bVarSectionTemplatesChecked = 0;
    for (CQl& bridge : m_arrQl)
        bridge.m_bComputed = 0;
}

void CBridge::OnBridgeManager()
{
    pending_entry_points::Called("CBridge::OnBridgeManager");
}

void CBridge::OnDisplaySettings()
{
    pending_entry_points::Called("CBridge::OnDisplaySettings");
}

void CBridge::DrawBridgePlan(int bridge, int a, int b)
{
    pending_entry_points::Called("CBridge::DrawBridgePlan", {bridge, a, b});
}

void CBridge::DrawPierTemplate(int row)
{
    pending_entry_points::Called("CBridge::DrawPierTemplate", {row});
}

void CBridge::DrawVariableSectionTemplate(int row)
{
    pending_entry_points::Called("CBridge::DrawVariableSectionTemplate", {row});
}

void CBridge::MakeVariableSectionTable(int row)
{
    pending_entry_points::Called("CBridge::MakeVariableSectionTable", {row});
}

void CBridge::MakeCoordinateTable(int bridge)
{
    pending_entry_points::Called("CBridge::MakeCoordinateTable", {bridge});
}
