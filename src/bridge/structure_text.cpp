// The structure text of a pier: a template reference or one component's data, turned into the
// components it stands for.

#include "bridge/bridge.h"
#include "bridge/input_columns.h"

// Typed data has the shape part;form|sizes and gives one component, while "M1-墩身" asks for one
// part of template M1 and "M1" for its whole run of rows. The bar is tested before the dash
// because typed sizes may hold minus signs. Malformed data returns 0 with out empty.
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
        component.m_strSize = bridge_columns::DirectStructureSizes(text);
        if (!component.ComputeUnits().IsEmpty())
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
    // The scan ends at the first other name after a match, so a template's rows must lie side by
    // side, as CheckTemplateRow demands.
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
