// Layer names read back into layer indices: overall numbers against the total, zoned names
// through the zone table, which lists the zones from the highest compaction label down.

#include "inspection/ui/jc_view.h"

#include <gtest/gtest.h>

namespace {

TEST(CJcViewLayerIndexFromName, OverallNumbersAndZonedNames)
{
    CJcView view;
    view.m_layerTotal = 12;
    const int zones[][3] = {{96, 0, 3}, {94, 3, 5}, {93, 8, 4}};
    for (const auto& [label, first, count] : zones) {
        CJcView::CFqUnit zone;
        zone.m_label = label;
        zone.m_firstLayer = first;
        zone.m_zoneLayerCount = count;
        view.m_zones.Add(zone);
    }
    struct Case {
        const char* name;
        int index;
    };
    const Case cases[] = {
        {"10", 2}, {"第10层", 2}, {" 第10层", 2}, {"无", 12},
        {"96区第1层", 2}, {"96区第3层", 0}, {"94区第1层", 7}, {"93区第4层", 8},
        {"93区第6层", 6},     // the last zone takes any layer number
        {"96区第5层", -1},    // too high, and the next zone is another
        {"95区第1层", -1}, {"97区第1层", -1}, {"0区第1层", -1}, {"区第1层", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(view.LayerIndexFromName(c.name), c.index) << c.name;
    for (int layer = 0; layer < view.m_layerTotal; ++layer)
        EXPECT_EQ(view.LayerIndexFromName(view.LayerNameFromIndex(layer)), layer) << "named and read back";

    view.m_zones.RemoveAll();
    EXPECT_EQ(view.LayerIndexFromName("96区第1层"), -1) << "no zones";
}

} // namespace
