// The whole line's result tables and drawings not built yet, as the navigation tree, the
// data-input view and the result-table dispatcher call them.

#include "alignment/pmzd_view.h"
#include "model/pending_entry_points.h"

void CPmZdView::ShowCulvertBodyTable()
{
    pending_entry_points::Called("CPmZdView::ShowCulvertBodyTable");
}
