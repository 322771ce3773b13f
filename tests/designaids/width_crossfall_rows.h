#pragma once
// Width and crossfall rows as texts a test can compare: "station|left entries|right entries", the
// entries of a side joined by commas.

#include "alignment/pmzd_view.h"
#include "alignment/width_crossfall_row.h"

#include <vector>

inline CString LkHpRowText(const CPmZdView::CLkHpData& row)
{
    CString text = row.m_strStation;
    for (const CArray<CPmZdView::CLkHpData::CBk>* side : {&row.m_arrLeft, &row.m_arrRight}) {
        text += "|";
        for (int j = 0; j < side->GetSize(); ++j)
            text += (j > 0 ? "," : "") + (*side)[j].m_strText;
    }
    return text;
}

inline std::vector<CString> LkHpRows(const CArray<CPmZdView::CLkHpData>& rows)
{
    std::vector<CString> texts;
    for (int r = 0; r < rows.GetSize(); ++r)
        texts.push_back(LkHpRowText(rows[r]));
    return texts;
}
