// The standard cross-section: default plates of every riro type, their mirroring and offsets, and
// the plate checks with their messages.

#include "alignment/pmzd_view.h"

#include <gtest/gtest.h>

namespace {

using CBzhHdm = CPmZdView::CBzhHdm;

// Builds a plate from its width, leaving the offset to be set or computed later. The kerb defaults
// to zero because the plate check refuses a kerb on kinds such as a hard shoulder.
CBzhHdm::CBk Plate(const char* name, const char* kind, double width, double kerb = 0.0)
{
    CBzhHdm::CBk plate;
    plate.m_strName = name;
    plate.m_strKind = kind;
    plate.m_dWidth = width;
    plate.m_dKerbHeight = kerb;
    return plate;
}

TEST(StandardSectionTest, DefaultPlatesOfEveryRiroTypePassTheirCheck)
{
    // Widths are written as twice the half width, since the total covers both sides. The median
    // and carriageway values are zero-based plate positions within one side, with -1 when the side
    // has no such plate. Types 7 and -1 lay no plates at all and still return 1.
    struct Case {
        int type;
        int plates;
        double totalWidth;
        int median;
        int carriageway;
    };
    const Case cases[] = {
        {0, 4, 2 * 17.25, 0, 1}, {1, 3, 2 * 6.0, -1, 0},  {2, 2, 2 * 12.5, -1, 0},
        {3, 3, 2 * 20.0, 0, 1},  {4, 4, 2 * 21.0, -1, 0}, {5, 5, 2 * 40.0, 0, 1},
        {6, 1, 1.5, -1, 0},      {7, 0, 0.0, -1, -1},     {-1, 0, 0.0, -1, -1},
    };
    for (const Case& c : cases) {
        CBzhHdm section;
        EXPECT_EQ(section.SetDefaultsForType(c.type), 1) << section.m_strError.GetString();
        EXPECT_EQ(section.m_nRiroType, 0);  // the caller stores the type it chose
        EXPECT_EQ(section.m_arrLeft.GetSize(), c.plates) << c.type;
        EXPECT_EQ(section.m_arrRight.GetSize(), c.plates) << c.type;
        EXPECT_EQ(section.m_nPlateCount, 2 * c.plates);
        EXPECT_EQ(section.m_nShownCount, 2 * c.plates);
        EXPECT_DOUBLE_EQ(section.m_dTotalWidth, c.totalWidth) << c.type;
        EXPECT_EQ(section.m_nLeftMedian, c.median) << c.type;
        EXPECT_EQ(section.m_nRightMedian, c.median) << c.type;
        EXPECT_EQ(section.m_nLeftCarriageway, c.carriageway) << c.type;
        EXPECT_EQ(section.m_nRightCarriageway, c.carriageway) << c.type;
        // The right side carries the left side's names with the side character swapped. Its
        // offsets are equal and positive too, not negated, so the side is known from the array and
        // never from the sign.
        for (int i = 0; i < c.plates; ++i) {
            CString mirrored = section.m_arrLeft[i].m_strName;
            mirrored.Replace("左", "右");
            EXPECT_EQ(section.m_arrRight[i].m_strName, mirrored);
            EXPECT_EQ(section.m_arrRight[i].m_dOffset, section.m_arrLeft[i].m_dOffset);
        }
    }

    CBzhHdm road;
    road.SetDefaultsForType(0);
    // Offsets are running sums of the widths from the centre outwards, to the outer edge of each
    // plate: 1.5, then 1.5 + 12 = 13.5, then + 3 and + 0.75. The last one, 17.25, is half the
    // total width of 34.5.
    const double offsets[] = {1.5, 13.5, 16.5, 17.25};
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(road.m_arrLeft[i].m_dOffset, offsets[i]);
    CBzhHdm track;
    track.SetDefaultsForType(6);
    EXPECT_EQ(track.m_arrRight[0].m_strName, CString("右轨"));
    EXPECT_EQ(track.m_arrRight[0].m_strKind, CString("轨道"));
    EXPECT_EQ(track.m_arrRight[0].m_dOffset, 0.75);
}

TEST(StandardSectionTest, PlateChecksStopAtTheFirstFault)
{
    // Only the first count plates are added to the section; with a count of 1 the second slot
    // stays a default plate that the check never sees.
    struct Case {
        bool left;
        CBzhHdm::CBk plates[2];
        int count;
        const char* message;
    };
    // Plate numbers in the messages start at 1, while array positions start at 0. Texts are
    // compared whole, punctuation included, and the left and right wordings differ, so a change to
    // one side's message does not carry over to the other. In the second case the blanks around
    // the first name raise no fault: the message is about plate 2.
    const Case cases[] = {
        {true, {Plate("左", "车道", 3)}, 1, "道路板块设置有误：左第1板块名称太短"},
        {true, {Plate("  左车道  ", "车道", 3), Plate("右行车道", "车道", 3)}, 2,
         "道路板块设置有误：为避免误用，左第2板块名称应以“左”开头。"},
        {true, {Plate("左行车道+", "车道", 3)}, 1,
         "道路板块设置有误：左第1板块名称不应含有“+、-”号、分号、逗号及其他特殊字符，不要以数字结尾。"},
        {false, {Plate("右行－车道", "车道", 3)}, 1,
         "道路板块设置有误：右第1板块名称不应含有“+、-”号、分号、逗号及其他特殊字符，不要以数字结尾。。"},
        {true, {Plate("左车道", "车道", 3), Plate("左车道", "车道", 3)}, 2,
         "道路板块设置有误：左第2板块不应与第1板块同名"},
        {true, {Plate("左车道", "车道", 3), Plate("左车道外侧", "车道", 3)}, 2,
         "道路板块设置有误：左第2板块的名称(左车道外侧)不应包含第1板块的名称(左车道）"},
        {true, {Plate("左车道", "", 3)}, 1, "道路板块设置有误：左第1板块属性必须选择"},
        {true, {Plate("左车道", "车道", 3), Plate("左中分带", "中分带", 1)}, 2,
         "道路板块设置有误：左中分带只能位于最内侧的板块，其它板块属性不能是中分带"},
        {true, {Plate("左车道", "车道", -0.01)}, 1, "道路板块设置有误：左第1板块宽度应大于0"},
        {true, {Plate("左硬路肩", "硬路肩", 3, 0.2)}, 1,
         "道路板块设置有误：左第1板块道牙高度应当为0。只有属性为中分带、绿化带、人行道的板块允许设置道牙高度。详见帮助。"},
        {false, {Plate("右硬路肩", "硬路肩", 3, 0.2)}, 1,
         "道路板块设置有误：右第1板块，道牙高度应当为0。只有属性为中分带、绿化带、人行道的板块允许设置道牙高度。详见帮助。"},
    };
    for (const Case& c : cases) {
        // A fresh section for each case keeps plates and error text from leaking into the next
        // one.
        CBzhHdm section;
        for (int i = 0; i < c.count; ++i)
            (c.left ? section.m_arrLeft : section.m_arrRight).Add(c.plates[i]);
        EXPECT_EQ(section.CheckPlates(), 0) << c.message;
        EXPECT_EQ(section.m_strError, CString(c.message));
        EXPECT_EQ(section.m_bValid, 0);
    }

    // Accepted: trailing digits, a zero width, a kerb on a green belt, the contained name first.
    CBzhHdm section;
    section.m_arrLeft.Add(Plate("左车道外侧", "车道", 3));
    section.m_arrLeft.Add(Plate("左车道1", "车道", 0));
    section.m_arrLeft.Add(Plate("左绿化", "绿化带", 2, 0.2));
    section.m_arrRight.Add(Plate("右车道外侧", "车道", 3));
    EXPECT_EQ(section.CheckPlates(), 1) << section.m_strError.GetString();
    // Left 3 + 0 + 2 and right 3 make 8; the two sides need not have the same number of plates or
    // the same width.
    EXPECT_DOUBLE_EQ(section.m_dTotalWidth, 8.0);
    EXPECT_EQ(section.m_arrLeft[1].m_strName, CString("左车道1"));
}

TEST(StandardSectionTest, OffsetInputDerivesWidthsExceptOnTrack)
{
    CBzhHdm section;
    // With width type 1 the offsets are the input, and the check derives each width as the offset
    // minus that of the plate before it.
    section.m_nWidthType = 1;
    section.m_arrLeft.Add(Plate("左车道", "车道", 0));
    section.m_arrLeft.Add(Plate("左路肩", "硬路肩", 0));
    section.m_arrLeft[0].m_dOffset = 3.0;
    section.m_arrLeft[1].m_dOffset = 2.5;
    EXPECT_EQ(section.CheckPlates(), 0);
    EXPECT_EQ(section.m_strError, CString("道路板块设置有误：左第2板块宽度中的偏距应大于上一板块偏距"));
    // The derived width, 2.5 - 3.0 = -0.5, is stored even though the check fails, so widths may
    // have changed after a refusal.
    EXPECT_DOUBLE_EQ(section.m_arrLeft[1].m_dWidth, -0.5);

    // The same section is checked again: 4.0 - 3.0 gives a width of 1.0, and the earlier failure
    // does not stick.
    section.m_arrLeft[1].m_dOffset = 4.0;
    EXPECT_EQ(section.CheckPlates(), 1);
    EXPECT_DOUBLE_EQ(section.m_arrLeft[1].m_dWidth, 1.0);

    // A track line always works from widths.
    section.m_nRiroType = 6;
    // Width type is still 1 here. For type 6 the check sets it back to 0 and rebuilds the offsets
    // from these widths, so 0.75 + 2.0 = 2.75 replaces the 4.0 entered above.
    section.m_arrLeft[0].m_dWidth = 0.75;
    section.m_arrLeft[1].m_dWidth = 2.0;
    EXPECT_EQ(section.CheckPlates(), 1);
    EXPECT_EQ(section.m_nWidthType, 0);
    EXPECT_DOUBLE_EQ(section.m_arrLeft[1].m_dOffset, 2.75);
}

TEST(StandardSectionTest, PlatesAreFoundByTheNameThatBeginsAText)
{
    CBzhHdm section;
    section.SetDefaultsForType(0);
    int index = 0;
    // The return value tells the side, -1 for left and 1 for right, and the index is the plate's
    // position on that side. Text after the name, here +0.5, does not prevent the match.
    EXPECT_EQ(section.FindPlateByPrefix("左行车道+0.5", &index), -1);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(section.FindPlateByPrefix("右土路肩", &index), 1);
    EXPECT_EQ(index, 3);
    // Without a match the result is 0 and the index is overwritten with -10000, so a caller must
    // test the result before using the index.
    EXPECT_EQ(section.FindPlateByPrefix("中桩", &index), 0);
    EXPECT_EQ(index, -10000);
    EXPECT_EQ(section.FindPlateByPrefix("", &index), 0);
    EXPECT_EQ(index, -10000);
}

TEST(StandardSectionTest, CopiesLeaveLegacyValuesAndTheErrorText)
{
    CBzhHdm source;
    source.SetDefaultsForType(2);
    // Set by hand because laying the defaults leaves the stored type at 0.
    source.m_nRiroType = 2;
    source.m_dLegacySidewalkKerb = 0.3;
    source.m_bLegacySlots[4] = 1;
    source.m_strError = "旧错误";

    // Copy construction takes over the type, plates and validity, while the legacy values and the
    // error text start out at their defaults.
    const CBzhHdm copy(source);
    EXPECT_EQ(copy.m_nRiroType, 2);
    EXPECT_EQ(copy.m_arrLeft.GetSize(), 2);
    EXPECT_EQ(copy.m_bValid, 1);
    EXPECT_EQ(copy.m_dLegacySidewalkKerb, 0.0);
    EXPECT_EQ(copy.m_bLegacySlots[4], 0);
    EXPECT_TRUE(copy.m_strError.IsEmpty());

    CBzhHdm target;
    target.m_strError = "自己的";
    target.m_dLegacySeparatorKerb = 0.25;
    // Assignment skips the same members, so the target keeps what it held in them before instead
    // of being cleared.
    target.AssignFrom(source);
    EXPECT_EQ(target.m_strError, CString("自己的"));
    EXPECT_EQ(target.m_dLegacySeparatorKerb, 0.25);
    EXPECT_DOUBLE_EQ(target.m_dTotalWidth, 25.0);

    target.ComputeOffsets();
    EXPECT_DOUBLE_EQ(target.m_arrRight[1].m_dOffset, 12.5);
    // Unlike assignment, a reset does clear the error text, along with the plates and the
    // carriageway position.
    target.Reset();
    EXPECT_EQ(target.m_arrLeft.GetSize() + target.m_arrRight.GetSize(), 0);
    EXPECT_EQ(target.m_nLeftCarriageway, -1);
    EXPECT_TRUE(target.m_strError.IsEmpty());
}

}  // namespace
