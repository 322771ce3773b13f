/*
 * Gathers the construction lines' names in table order and hands them to the model host.
 */
#include "crosssection/hdm.h"

#include "model/model_host.h"

int CHdm::FillConstructionLineTree()
{
    CStringArray names;
    names.SetSize(m_arShgX.GetSize());
    for (int i = 0; i < m_arShgX.GetSize(); ++i)
        names[i] = m_arShgX[i].m_strName;
    model_host::ShowConstructionLines(names);
    return 1;
}
