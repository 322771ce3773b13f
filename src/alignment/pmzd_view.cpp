/*
 * Sets up the view and keeps a lazily built index of the plan element chain.
 */
#include "alignment/pmzd_view.h"

#include "alignment/plan_chain_index.h"
#include "geometry/random_in_range.h"

#include <ctime>

CPmZdView::CPmZdView()
{
    SeedRandom(static_cast<unsigned int>(std::time(nullptr)));
    SetDefaultSettings();
}

// Defaulted here because unique_ptr needs the complete CPlanChainIndex, which the header only
// forward-declares.
CPmZdView::~CPmZdView() = default;

const CPlanChainIndex& CPmZdView::PlanChainIndex()
{
    if (!m_pPlanChainIndex || !m_pPlanChainIndex->Describes(m_arrPmElement))
        m_pPlanChainIndex = std::make_unique<CPlanChainIndex>(m_arrPmElement);
    // The reference dangles after the next rebuild or drop.
    return *m_pPlanChainIndex;
}

void CPmZdView::DropPlanChainIndex()
{
    m_pPlanChainIndex.reset();
}
