// The bridge model's records, its sample state, its template lists and display settings, the
// conversion of older pier texts and the two geometry helpers.

#include "bridge/bridge.h"
#include "bridge/bridge_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Copying into a vector lets one EXPECT_EQ compare the count, the order and the texts of a list
// together.
std::vector<CString> Texts(const CStringArray& array)
{
    return std::vector<CString>(array.begin(), array.end());
}

// The angle and the unit list stay empty; units come only from a later BuildUnits call. The
// default sizes describe one circle: label 1, centre 0;0, size 1.
CBridge::CQlJg TemplateRow(const char* name, const char* part, const char* form = "圆形",
                           const char* sizes = "1;0;0;1")
{
    CBridge::CQlJg row;
    row.m_strMbName = name;
    row.m_strPart = part;
    row.m_strForm = form;
    row.m_strSize = sizes;
    return row;
}

// The structure text is a template name such as "A", or a template and one of its parts such as
// "A-桩基".
CBridge::CQlDt Pier(const char* name, const char* structure)
{
    CBridge::CQlDt pier;
    pier.m_strName = name;
    pier.m_strJg = structure;
    return pier;
}

// A failed ASSERT leaves only this helper, not the test that called it. The size is asserted first
// because the loop indexes nine rows.
void ExpectSampleState(const CBridge& model)
{
    ASSERT_EQ(model.m_aJgMb.GetSize(), 9);
    const char* const parts[] = {"桩基", "承台", "墩身", "桩基", "承台", "系梁", "墩柱", "盖梁", "垫石"};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(model.m_aJgMb[i].m_strMbName, i < 3 ? "示例铁路桥墩" : "示例公路桥墩") << i;
        EXPECT_EQ(model.m_aJgMb[i].m_strPart, parts[i]) << i;
        EXPECT_TRUE(model.m_aJgMb[i].m_strZzAngle.IsEmpty()) << i;
        EXPECT_TRUE(model.m_aJgMb[i].m_aUnit.IsEmpty()) << i;
    }
    // Only the first pile of the railway sample carries the prefix.
    EXPECT_EQ(model.m_aJgMb[0].m_strSize.Left(16), "*Z1;-1.6;-3.75;1");
    // The first pile's text is 16 characters long, so finding the second at index 16 proves that
    // it follows directly and has no "*".
    EXPECT_EQ(model.m_aJgMb[0].m_strSize.Find("|2;-1.6;-1.25;1|"), 16);
    EXPECT_TRUE(model.m_aQl.IsEmpty());
    EXPECT_TRUE(model.m_aJgShow.IsEmpty());
    EXPECT_TRUE(model.m_aBjmMb.IsEmpty());
    EXPECT_TRUE(model.m_aBjmFy.IsEmpty());
    EXPECT_EQ(model.m_bJgMbChecked, 0);
    EXPECT_EQ(model.m_bBjmMbChecked, 0);
}

TEST(CBridgeModel, NewAndResetModelsHoldTheSampleTemplatesOnly)
{
    CBridge model;
    ExpectSampleState(model);

    // Every list and both flags are dirtied first, so that Reset has something to clear. It runs
    // twice because the samples must replace the rows: appending them would give 18.
    model.m_aQl.SetSize(2);
    model.m_aJgShow.SetSize(1);
    model.m_aBjmMb.SetSize(1);
    model.m_aBjmFy.SetSize(1);
    model.m_aJgMb.Add(TemplateRow("A", "桩基"));
    model.m_bJgMbChecked = model.m_bBjmMbChecked = 1;
    model.Reset();
    model.Reset();
    ExpectSampleState(model);

    // Clearing results touches the flags only.
    model.m_aQl.SetSize(1);
    model.m_aQl[0].m_strName = "甲桥";
    model.m_aQl[0].m_bComputed = 1;
    model.m_bJgMbChecked = model.m_bBjmMbChecked = 1;
    model.ClearComputed();
    // The flags hold 0 or 1, so a sum of 0 means that none was left set.
    EXPECT_EQ(model.m_aQl[0].m_bComputed + model.m_bJgMbChecked + model.m_bBjmMbChecked, 0);
    EXPECT_EQ(model.m_aQl[0].m_strName, "甲桥");
}

TEST(CBridgeModel, NewRecordsAndCopies)
{
    const CBridge::CQlDt pier;
    EXPECT_EQ(pier.m_strOffsetMode, "斜向偏移");
    EXPECT_EQ(pier.m_dOffset, 0.0);
    EXPECT_EQ(pier.m_dHzAzimuth, kHalfPi);
    EXPECT_EQ(pier.m_dZzAzimuth, 0.0);
    EXPECT_EQ(pier.m_strHzMode, "线路夹角");
    EXPECT_EQ(pier.m_strZzMode, "横轴夹角");
    EXPECT_FALSE(pier.m_zh.HasStation());

    const CBridge::CQlJgUnit unit;
    // Unset coordinates are NaN, which can't be mistaken for a real 0. NaN compares unequal even
    // to itself, so isnan is needed here.
    EXPECT_TRUE(std::isnan(unit.m_ptCenter.x) && std::isnan(unit.m_ptCenter.y) && std::isnan(unit.m_ptCenter.z));
    EXPECT_EQ(unit.m_nSerial, 1);
    EXPECT_EQ(unit.m_nSerialKind, 1);
    EXPECT_EQ(unit.m_dHzAzimuth, kHalfPi);
    EXPECT_TRUE(unit.m_aCross.IsEmpty() && unit.m_aCorner.IsEmpty());

    CBridge::CQlJg component = TemplateRow("", "承台", "四边形", "*C1;1;2;9.5;5.2|*C5;3;4;2;2");
    // BuildUnits returns the fault as text, so an empty string is success. The two descriptions
    // parted by "|" become two units.
    ASSERT_TRUE(component.BuildUnits().IsEmpty());
    ASSERT_EQ(component.m_aUnit.GetSize(), 2);
    component.m_aUnit[0].m_dSizeA = 9.5;
    component.m_aUnit[0].m_aCorner[0].bulge = 0.5;
    const CBridge::CQlJg copy = component;
    const CBridge::CQlJgUnit& copied = copy.m_aUnit[0];
    // A copied unit loses m_strName but keeps the names of its points. The centre's name is also
    // checked for being non-empty, as two blank names would compare equal.
    EXPECT_TRUE(copied.m_strName.IsEmpty());
    EXPECT_EQ(copied.m_ptCenter.name, component.m_aUnit[0].m_ptCenter.name);
    EXPECT_FALSE(copied.m_ptCenter.name.IsEmpty());
    EXPECT_EQ(copied.m_ptCenter.x, 1.0);
    EXPECT_EQ(copied.m_dSizeA, 9.5);
    ASSERT_EQ(copied.m_aCorner.GetSize(), 4);
    EXPECT_EQ(copied.m_aCorner[0].bulge, 0.5);
    EXPECT_EQ(copied.m_aCorner[0].name, "*C1");

    // Growing a unit list moves the units: their labels stay.
    for (int i = 0; i < 100; ++i)
        component.m_aUnit.Add(CBridge::CQlJgUnit());
    // Growing by copying would blank this label, as in the copy above. The hundred additions are
    // there to make the array outgrow its storage. "*C5" follows "*C1" by four because a
    // quadrilateral uses one number per corner.
    EXPECT_EQ(component.m_aUnit[1].m_strName, "*C5");

    CBridge::CQlDt source = Pier("1#墩", "A");
    source.m_aJg.Add(component);
    const CBridge::CQlDt pierCopy = source;
    // The source is changed at two depths before it is emptied. If the copy shared its components
    // or units with the source, it would show "墩身" or 99 here.
    source.m_aJg[0].m_strPart = "墩身";
    source.m_aJg[0].m_aUnit[0].m_ptCenter.x = 99;
    source.m_aJg.RemoveAll();
    ASSERT_EQ(pierCopy.m_aJg.GetSize(), 1);
    EXPECT_EQ(pierCopy.m_aJg[0].m_strPart, "承台");
    EXPECT_EQ(pierCopy.m_aJg[0].m_aUnit[0].m_ptCenter.x, 1.0);
}

TEST(CBridgeModel, TemplateNamesWithAndWithoutParts)
{
    struct Case {
        const char* what;
        std::vector<CBridge::CQlJg> rows;
        std::vector<CString> withParts;
        std::vector<CString> withoutParts;
    };
    // Neighbouring rows with the same name form one run, and each run gives one entry. Parts are
    // listed after the name only if the run has at least two different ones, so B with 墩身 alone
    // stays "B". A name that returns after another one starts a new run and is listed again.
    const Case cases[] = {
        {"parts of a template of several",
         {TemplateRow("A", "桩基"), TemplateRow("A", "承台"), TemplateRow("B", "墩身")},
         {"A", "A-桩基", "A-承台", "B"},
         {"A", "B"}},
        {"one part twice counts as one",
         {TemplateRow("A", "桩基"), TemplateRow("A", "桩基"), TemplateRow("B", "墩身"), TemplateRow("B", "承台")},
         {"A", "B", "B-墩身", "B-承台"},
         {"A", "B"}},
        {"two runs of one name",
         {TemplateRow("A", "桩基"), TemplateRow("B", "墩身"), TemplateRow("A", "承台")},
         {"A", "B", "A"},
         {"A", "B", "A"}},
        {"no templates", {}, {}, {}},
    };
    for (const Case& c : cases) {
        CBridge model;
        // A new model already holds the nine sample rows, which would otherwise show up in the
        // lists.
        model.m_aJgMb.RemoveAll();
        for (const CBridge::CQlJg& row : c.rows)
            model.m_aJgMb.Add(row);
        CStringArray names;
        EXPECT_EQ(model.GetTemplateNames(names, TRUE), static_cast<int>(c.withParts.size())) << c.what;
        EXPECT_EQ(Texts(names), c.withParts) << c.what;
        // The array still holds the first list, so this call must replace its content, not add to
        // it. Without the second argument, parts are left out.
        EXPECT_EQ(model.GetTemplateNames(names), static_cast<int>(c.withoutParts.size())) << c.what;
        EXPECT_EQ(Texts(names), c.withoutParts) << c.what;
    }
}

TEST(CBridgeModel, TemplateUseNamesBridgesPiersAndVariableSections)
{
    CBridge model;
    CBridge::CQl first;
    first.m_strName = "XX大桥";
    // The name given twice must appear once in the answer.
    for (const char* name : {"1#墩Z", "1#墩Z", "1#墩Y"})
        first.m_aDt.Add(Pier(name, "A"));
    first.m_aDt.Add(Pier("2#墩", "B"));
    CBridge::CQl second;
    second.m_strName = "YY桥";
    second.m_aDt.Add(Pier("0#台", "A-桩基"));
    model.m_aQl.Add(first);
    model.m_aQl.Add(second);

    // An empty part asks for any use of the template, so both the piers built on the whole of A
    // and the one on "A-桩基" count.
    EXPECT_EQ(model.DescribeTemplateUse("A", ""), "XX大桥:1#墩Z;1#墩Y YY桥:0#台");
    EXPECT_EQ(model.DescribeTemplateUse("A", "桩基"), "XX大桥:1#墩Z;1#墩Y YY桥:0#台");
    // A pier on the whole template uses each of its parts, but 0#台 takes only 桩基. YY桥 then has no
    // pier to name and is left out altogether.
    EXPECT_EQ(model.DescribeTemplateUse("A", "承台"), "XX大桥:1#墩Z;1#墩Y");
    EXPECT_EQ(model.DescribeTemplateUse("", ""), "");
    EXPECT_EQ(model.DescribeTemplateUse("C", ""), "");

    CBridge::CBjmQlJgMb varSection;
    varSection.m_strName = "圆端墩";
    varSection.m_strStartMb = "C";
    model.m_aBjmMb.Add(varSection);
    // The same object is changed and added again, so the start template has to be emptied. This
    // row refers to A through its end template only.
    varSection.m_strName = "斜桩";
    varSection.m_strStartMb = "";
    varSection.m_strEndMb = "A-墩身";
    model.m_aBjmMb.Add(varSection);
    EXPECT_EQ(model.DescribeTemplateUse("C", ""), "变截面:圆端墩");
    EXPECT_EQ(model.DescribeTemplateUse("A", "墩身"), "XX大桥:1#墩Z;1#墩Y 变截面:斜桩");
}

TEST(CBridgeModel, DisplaySettingIsAddedOncePerPart)
{
    CBridge model;
    // The setting is taken by value: later calls may add entries to the list, and the stored one
    // is edited below.
    const CBridge::CQlJgShow setting = model.GetShowSetting("桩基");
    EXPECT_EQ(setting.m_strPart, "桩基");
    EXPECT_EQ(setting.m_bShow, 1);
    EXPECT_EQ(setting.m_bCenter, 1);
    EXPECT_EQ(setting.m_nCorner, 1);
    EXPECT_EQ(setting.m_bCross, 0);
    model.m_aJgShow[0].m_nCorner = 2;
    // The changed 2 comes back, so the second call found the stored entry instead of adding a new
    // one with the default 1.
    EXPECT_EQ(model.GetShowSetting("桩基").m_nCorner, 2);
    model.GetShowSetting("承台");
    ASSERT_EQ(model.m_aJgShow.GetSize(), 2);
    EXPECT_EQ(model.m_aJgShow[1].m_strPart, "承台");
}

TEST(CBridgeModel, OlderCentreTexts)
{
    struct Case {
        const char* old;
        const char* centre;
        const char* offsetMode;
    };
    // Fields are split at ";". A fourth field, the azimuth, wins over the angle in the third:
    // "80;135.3020" gives 方位角;135.3020, with its last zero kept. A number in the fifth field is
    // the azimuth of the longitudinal axis, while the 77 after 平行中线 is dropped for 90. Blank
    // fields become offset 0 and angles of 90.
    const Case cases[] = {
        {"", "斜向偏移;0;夹角;90;夹角;90", "斜向偏移"},
        {";;;;;", "斜向偏移;0;夹角;90;夹角;90", "斜向偏移"},
        {"相交中线;1.5;80", "斜向偏移;1.5;夹角;80;夹角;90", "斜向偏移"},
        {"垂直中线;-2;80;135.3020", "垂直偏移;-2;方位角;135.3020;夹角;90", "垂直偏移"},
        {";;;;平行中线;77", "斜向偏移;0;夹角;90;平行中线;90", "斜向偏移"},
        {";;;;垂直横轴", "斜向偏移;0;夹角;90;夹角;90", "斜向偏移"},
        {";;;;45.3", "斜向偏移;0;夹角;90;方位角;45.3", "斜向偏移"},
    };
    for (const Case& c : cases) {
        CBridge::CQlDt pier;
        // The centre starts with other text, so even an empty old text must be seen to overwrite
        // it.
        pier.m_strCenter = "旧";
        pier.ConvertOldCenterText(c.old);
        EXPECT_EQ(pier.m_strCenter, c.centre) << c.old;
        EXPECT_EQ(pier.m_strOffsetMode, c.offsetMode) << c.old;
    }
}

TEST(CBridgeModel, OlderPileDescriptions)
{
    struct Case {
        const char* part;
        const char* along;
        const char* across;
        const char* sizes;
        const char* serial;
        const char* text;
    };
    // Without sizes the offsets are the cap's edges: 0 and 5.2 along give centre 2.6 and length
    // 5.2, and -4.75 and 4.75 across give centre 0 and width 9.5. With sizes, each along value is
    // paired with every across value, across running fastest, so 3 by 2 makes six piles.
    // Quadrilaterals take four numbers each, hence S1 and then S5.
    const Case cases[] = {
        {"承台", "0;5.2", "-4.75;4.75", "", "C1", "承台;四边形|C1;2.6;0;9.5;5.2"},
        {"桩基", "0;3;6", "-2;2", "1", "1", "桩基;圆形|1;0;-2;1|2;0;2;1|3;3;-2;1|4;3;2;1|5;6;-2;1|6;6;2;1"},
        {"墩柱", "", "-3;3", "1.5*1.1", "S1", "墩柱;四边形|S1;0;-3;1.5;1.1|S5;0;3;1.5;1.1"},
        {"桩基", "", "", "1.2*", "Za", "桩基;圆形|Za;0;0;1.2"},
        {"墩身", "", "", "圆端;4;2.2", "", "墩身;圆端形|1;0;0;4;2.2"},
        {"", "", "", "", "", "未定;圆形|1;0;0;"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CBridge::ConvertOldStructure(c.part, c.along, c.across, c.sizes, c.serial), c.text)
            << c.part << " " << c.sizes;
}

// x and y carry the offsets along and across in, and the finished coordinates out, so they must be
// loaded again before each call.
TEST(CBridgeGeometry, AxisOffsetPointGoesAcrossThenAlong)
{
    double x = 1;
    double y = 2;
    AxisOffsetPoint(100, 200, kHalfPi, 0, x, y);
    EXPECT_NEAR(x, 101, 1e-12);
    EXPECT_NEAR(y, 202, 1e-12);

    // Skew axes: the point is centre + t (cos h, sin h) + l (cos z, sin z).
    const double h = 100 * kPi / 180;
    const double z = 10 * kPi / 180;
    const double along = 3.5;
    const double across = -1.25;
    x = along;
    y = across;
    AxisOffsetPoint(100, 200, h, z, x, y);
    EXPECT_NEAR(x, 100 + across * std::cos(h) + along * std::cos(z), 1e-12);
    EXPECT_NEAR(y, 200 + across * std::sin(h) + along * std::sin(z), 1e-12);
}

TEST(CBridgeGeometry, SlopeRatioTapersASize)
{
    // A ratio of zero means no taper. 1e-11 counts as zero too; dividing 30 by it would give a
    // huge size.
    EXPECT_EQ(ApplySlopeRatio(2.5, 30, 0), 2.5);
    EXPECT_EQ(ApplySlopeRatio(2.5, 30, 1e-11), 2.5);
    // The size shrinks by height over ratio: 9 / 45 = 0.2, so 2.5 becomes 2.3. A negative height
    // widens it to 2.7.
    EXPECT_NEAR(ApplySlopeRatio(2.5, 9, 45), 2.3, 1e-12);
    EXPECT_NEAR(ApplySlopeRatio(2.5, -9, 45), 2.7, 1e-12);
}

} // namespace
