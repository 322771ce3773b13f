// Capping of the sections: the run over the computation range and what it leaves of the ground
// lines.

#include "crosssection/hdm.h"

namespace {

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

} // namespace

int CHdm::TrimGroundLines(int i)
{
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
