// Layer names read back into layer indices: overall numbers against the built layer count, zoned
// names through the zone table.

#include "inspection/jc_model.h"

#include <gtest/gtest.h>

#include <array>

namespace {

void SetZones(CJcModel& model, std::initializer_list<std::array<int, 3>> zones)
{
    model.m_zones.RemoveAll();
    for (const auto& [label, first, count] : zones) {
        CJcModel::CFqUnit zone;
        zone.m_label = label;
        zone.m_firstLayer = first;
        zone.m_zoneLayerCount = count;
        model.m_zones.Add(zone);
    }
}

TEST(CJcModelLayerIndexFromName, OverallNumbersAndZonedNames)
{
    CJcModel model;
    // A fixed count whose deepest layer was dropped: numbers count from the built count.
    model.m_builtLayerCount = 12;
    model.m_layerTotal = 11;
    SetZones(model, {{96, 0, 3}, {94, 3, 5}, {93, 8, 4}});
    struct Case {
        const char* name;
        int index;
    };
    const Case cases[] = {
        {"10", 2}, {"第10层", 2}, {" 第10层", 2}, {"无", 12},
        {"96区第1层", 2}, {"96区第3层", 0}, {"94区第1层", 7}, {"93区第4层", 8},
        {"93区第6层", 6},     // the last zone of a label takes any layer number
        {"96区第5层", -1},    // too high for the only zone of its label
        {"95区第1层", -1}, {"97区第1层", -1}, {"0区第1层", -1}, {"区第1层", -1},
        // Digits that do not read whole name no layer, rather than the layer of their start.
        {"第1O层", -1}, {"96区第1x层", -1}, {"9.6区第1层", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(model.LayerIndexFromName(c.name), c.index) << c.name;
    for (int layer = 0; layer < model.m_builtLayerCount; ++layer)
        EXPECT_EQ(model.LayerIndexFromName(model.LayerNameFromIndex(layer)), layer) << "named and read back";

    SetZones(model, {});
    EXPECT_EQ(model.LayerIndexFromName("96区第1层"), -1) << "no zones";
}

TEST(CJcModelLayerIndexFromName, CompactionRisingDownwardReadsBack)
{
    // 94 above 96: a scan stopping at the first smaller label would refuse "96区第1层".
    CJcModel model;
    model.m_builtLayerCount = 5;
    SetZones(model, {{94, 0, 2}, {96, 2, 3}});
    for (int layer = 0; layer < 5; ++layer)
        EXPECT_EQ(model.LayerIndexFromName(model.LayerNameFromIndex(layer)), layer) << model.LayerNameFromIndex(layer);
    EXPECT_EQ(model.LayerIndexFromName("96区第1层"), 4);
}

} // namespace
