/*
 * Builds a view's dialogs on first request, then returns that same set.
 */
#include "alignment/ui/whole_line_dialogs.h"

#include "alignment/pmzd_view.h"

CWholeLineDialogs& WholeLineDialogsOf(CPmZdView& view)
{
    if (!view.m_pDialogs)
        view.m_pDialogs = std::make_shared<CWholeLineDialogs>();
    return *view.m_pDialogs;
}
