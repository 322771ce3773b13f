// The records' rows by data-kind key, structure rows by ID, check points compared, and a new
// project's records.

#include "inspection/jc_model.h"
#include "inspection/jc_settings.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(CJcModelRows, KeysFindTheirListsAndNoOthers)
{
    CJcModel model;
    // Addresses are compared, so the key must lead to the model's own list and not to a copy. A
    // key ending in "_JL" selects the spot-check list.
    EXPECT_EQ(model.FindLayerRows("LJFC_PM_JL"), &model.LayerRows(CJcModel::LayerPlan, true));
    EXPECT_EQ(model.FindLayerRows("LJFC_KD"), &model.LayerRows(CJcModel::LayerWidth, false));
    EXPECT_EQ(model.FindStructureRows("JGWJC_SHZH_JL"), &model.StructureRows(CJcModel::StructureLevelling, true));
    // Keys must match in full: another family's prefix, an unknown kind, an empty key, an extra
    // character at the end and lower case each give null.
    for (const char* key : {"JGWJC_PM", "LJFC_XX", "", "LJFC_PM_JLX", "ljfc_pm"})
        EXPECT_EQ(model.FindLayerRows(key), nullptr) << key;
    EXPECT_EQ(model.FindStructureRows("LJFC_PM"), nullptr);

    model.LayerRows(CJcModel::LayerPlan, false).SetSize(2);
    // With two rows the valid indexes are 0 and 1. The size itself, a negative index and any index
    // into an empty list give null.
    EXPECT_EQ(model.GetLayerRow("LJFC_PM", 1), &model.LayerRows(CJcModel::LayerPlan, false)[1]);
    EXPECT_EQ(model.GetLayerRow("LJFC_PM", 2), nullptr);
    EXPECT_EQ(model.GetLayerRow("LJFC_PM", -1), nullptr);
    EXPECT_EQ(model.GetStructureRow("JGWJC_PM", 0), nullptr);

    CArray<CJcModel::CJgwJc>& rows = model.StructureRows(CJcModel::StructurePlan, false);
    // ID 3 is stored twice, at 0 and 3, and the first one is found. IDs 0 and -2 are stored too
    // but are reported as -1, since an ID that is not positive does not identify a row.
    for (int id : {3, 0, -2, 3}) {
        CJcModel::CJgwJc row;
        row.m_id = id;
        rows.Add(row);
    }
    const struct {
        int id, index;
    } cases[] = {{3, 0}, {0, -1}, {-2, -1}, {7, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(CJcModel::FindStructureRowById(&rows, c.id), c.index) << c.id;
    EXPECT_EQ(CJcModel::FindStructureRowById(nullptr, 3), -1);
}

TEST(CJcPtIsSamePoint, ByStationWhereThereIsOneElseByNameAndCoordinates)
{
    auto at = [](double station, double offset) {
        CJcPt point;
        point.m_station = station;
        point.m_offset = offset;
        return point;
    };
    auto named = [](const char* name, double x, double y, double z) {
        CJcPt point;
        point.name = name;
        point.x = x;
        point.y = y;
        point.z = z;
        return point;
    };
    // NaN stands for a value that is absent. It is unequal even to itself, so a plain comparison
    // of two missing coordinates would call the points different.
    const double nan = std::nan("");
    struct Case {
        const char* what;
        CJcPt a, b;
        bool same;
    };
    // The point on the left decides what is compared, so swapping the two can change the result:
    // without an elevation it matches one at 3.1, but with elevation 3 it does not. Differences of
    // 1e-7 are tolerated, 0.1 is not.
    const Case cases[] = {
        {"same station and offset", at(100, -3.5), at(100 + 1e-7, -3.5 + 1e-7), true},
        {"offset apart", at(100, -3.5), at(100, -3.4), false},
        {"station against none", at(100, 0), CJcPt(), false},
        {"names without coordinates", named("A", nan, nan, nan), named("A", nan, nan, nan), true},
        {"other name", named("A", 1, 2, nan), named("B", 1, 2, nan), false},
        {"an elevation of its own decides", named("A", 1, 2, 3), named("A", 1, 2, 3.1), false},
        {"no elevation of its own", named("A", 1, 2, nan), named("A", 1, 2, 3.1), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.a.IsSamePoint(c.b), c.same) << c.what;
    // A number as large as 1e9 counts as no elevation, just as NaN does.
    EXPECT_FALSE(named("A", 1, 2, 1e9).HasElevation());
}

TEST(CJcModelDefaults, ANewProjectsRecords)
{
    CJcModel model;
    CJcTableSettings table;
    for (const CJcSetting& setting : JcSettings()) {
        // Comparing addresses also shows that keys are unique, if the lookup returns one fixed
        // entry per key: of two entries sharing a key, one would fail here.
        ASSERT_EQ(FindJcSetting(setting.key), &setting);
        setting.Set(model, table, "1");
    }
    EXPECT_EQ(model.m_layerStartStation, "1");
    EXPECT_EQ(model.m_crossSlopeStyle, 1);
    // These members are changed by hand so that the reset below has something to undo beyond the
    // settings table.
    model.m_layerPresets.RemoveAll();
    model.LayerRows(CJcModel::LayerWidth, true).SetSize(3);
    model.StructureRows(CJcModel::StructurePlan, false).SetSize(3);
    model.m_nextIdStakeout = model.m_nextIdPlan = model.m_nextIdLevel = 9;
    model.m_layeringReady = 1;
    model.m_sectionBatches = "1,2";

    model.SetDefaults();
    EXPECT_EQ(model.m_layerStartStation, "");
    EXPECT_DOUBLE_EQ(model.m_pavementThickness, 0.66);
    EXPECT_DOUBLE_EQ(model.m_tolElevLow, -15);
    EXPECT_EQ(model.m_crossSlopeStyle, 1);
    EXPECT_DOUBLE_EQ(model.m_diffWidth, 10);
    EXPECT_EQ(model.m_slopeElevFromLevelling, 1);
    ASSERT_EQ(model.m_layerPresets.GetSize(), 4);
    EXPECT_EQ(model.m_layerPresets[2], "2,0.25,94,按车道,不变");
    EXPECT_EQ(model.LayerRows(CJcModel::LayerWidth, true).GetSize(), 0);
    EXPECT_EQ(model.StructureRows(CJcModel::StructurePlan, false).GetSize(), 0);
    // The stakeout ID starts again from 0, unlike the two counters after it.
    EXPECT_EQ(model.m_nextIdStakeout, 0);
    EXPECT_EQ(model.m_nextIdPlan, 9) << "plan and levelling IDs count on across projects";
    EXPECT_EQ(model.m_nextIdLevel, 9);
    EXPECT_EQ(model.m_layeringReady, 0);
    EXPECT_EQ(model.m_sectionBatches, "");
    // A setting added to or removed from the table changes this number, so the count has to be
    // updated with it.
    EXPECT_EQ(JcSettings().size(), 35u);
}

} // namespace
