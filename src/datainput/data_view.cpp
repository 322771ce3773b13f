#include "datainput/data_view.h"

void CDataView::ShowDataType(CString key)
{
    m_strDataType = key;
}

void CDataView::LayoutControls()
{
    // The view has no buttons or grid to place yet.
    update();
}

void CDataView::OnCompute()
{
    // The view has no grid or data kinds yet: there is nothing to store or compute.
}
