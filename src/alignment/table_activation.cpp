#include "alignment/pmzd_view.h"

#include "model/model_host.h"

void CPmZdView::ActivateTable(CString key, CString message)
{
    m_strLastReport = message;
    // A file being read quietly must leave every visible state alone.
    if (model_host::IsQuietLoad())
        return;
    if (key.IsEmpty())
        SetErrorText(message);
    model_host::MarkWholeLineTable(key, !message.IsEmpty());
    model_host::ReportTableFault(message);
}
