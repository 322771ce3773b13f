#include "inspection/jc_view.h"

#include "model/pending_entry_points.h"

BOOL CJcView::CheckReadyForRecords()
{
    return pending_entry_points::Called("CJcView::CheckReadyForRecords", {}, TRUE);
}

void CJcView::OnDataSettings()
{
    pending_entry_points::Called("CJcView::OnDataSettings");
}

void CJcView::OnLayering()
{
    pending_entry_points::Called("CJcView::OnLayering");
}
