#include "crosssection/hdm.h"

#include "model/model_host.h"

int CHdm::FillConstructionLineTree()
{
    // The model holds no construction lines until the staged construction joins it.
    model_host::ShowConstructionLines(CStringArray());
    return 1;
}
