#include "alignment/pmzd_view.h"

// Old files kept one value for each of ten fixed plate slots; only the slots switched on hold a
// plate. Slots 4 down to 0 are the left plates from the centre line outward, 5 to 9 the right ones.
int CPmZdView::CBzhHdm::SplitPlateColumns(CStringArray& values, CStringArray& left,
                                          CStringArray& right)
{
    if (values.IsEmpty())
        return 0;
    values.SetSize(10);
    left.RemoveAll();
    right.RemoveAll();
    for (int i = 4; i >= 0; --i) {
        if (m_bLegacySlots[i])
            left.Add(values[i]);
    }
    for (int i = 5; i < 10; ++i) {
        if (m_bLegacySlots[i])
            right.Add(values[i]);
    }
    return 1;
}
