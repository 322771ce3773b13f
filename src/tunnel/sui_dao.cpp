#include "tunnel/sui_dao.h"

#include "model/pending_entry_points.h"

void CSuiDao::MakeCentreEllipseTable()
{
    pending_entry_points::Called("CSuiDao::MakeCentreEllipseTable");
}
