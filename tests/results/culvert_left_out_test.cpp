// Culverts that cannot be placed stay out of the station list, and every drawing built from the
// list names them in its notice (a culvert used to vanish from the sheets without a word); the
// general drawing of the small structures draws the others.

#include "../alignment/structure_line_fixture.h"
#include "result_reading.h"

#include "bridge/small_bridge_data.h"

#include <functional>
#include <vector>

namespace {

constexpr unsigned kCulvertKind = 0x100;

class CulvertLeftOutTest : public ResultReading<StructureLineTest> {
protected:
    void SetUp() override
    {
        ResultReading<StructureLineTest>::SetUp();
        View().m_BzhHdm.SetDefaultsForType(1);
        View().m_nPaperType = 3;
        View().m_nFrameType = 0;
        Drawing().m_dOtherScale = 1000.0;
        Drawing().m_dOtherTextHeight = 25.0;
        AddLine();
        AddGradeRows({"0,100", "300,106,4000", "700,102", "1000,104.4"});
        AddGroundRows({"0,98", "150,99", "500,103", "1000,101"});
    }

    // A body 6 m wide at the station; 2 m at 2000 lies beyond the line's end (about 1946 m).
    void AddBody(const char* station, const char* width = "6")
    {
        CQhBody body;
        body.m_strCenterStation = station;
        body.m_strWidth = width;
        body.m_strLeftLength = "5";
        body.m_strRightLength = "7";
        body.m_strRemark = "涵";
        View().m_QhData.m_arrBody.Add(body);
    }

    std::vector<int> CulvertsInTheList()
    {
        std::vector<int> rows;
        for (const CZh& zh : View().m_arrZh)
            if (zh.kind & kCulvertKind)
                rows.push_back(zh.sourceIndex);
        return rows;
    }

    // The notice of each drawing built from the station list, in turn.
    std::vector<CString> Notices()
    {
        const std::function<void()> drawings[] = {
            [this] { ASSERT_TRUE(View().DrawPlanSheet(0)) << Reported(); },
            [this] { ASSERT_TRUE(View().DrawPlanPages()) << Reported(); },
            [this] { View().DrawProfileSheet(); },
            [this] { ASSERT_TRUE(View().DrawProfilePages()) << Reported(); },
        };
        std::vector<CString> notices;
        for (const auto& draw : drawings) {
            draw();
            EXPECT_TRUE(Reported().IsEmpty()) << Reported();
            notices.push_back(Drawing().m_strNoticeText);
        }
        return notices;
    }
};

const char kLeftOut[] = "以下小桥涵数据有误，未绘入本图："
                        "小桥涵主体数据第2行，桩号:400，发现错误:宽度必须输入；"
                        "小桥涵主体数据第3行，桩号:2000，发现错误:所输入的桩号不在平面设计线范围内。";

TEST_F(CulvertLeftOutTest, EveryDrawingOfTheListNamesTheBodiesLeftOut)
{
    AddBody("150");
    AddBody("400", "");
    AddBody("2000");
    ASSERT_TRUE(View().ComputeWholeLine()) << Reported();
    EXPECT_EQ(CulvertsInTheList(), std::vector<int>{0});
    EXPECT_EQ(Notices(), std::vector<CString>(4, kLeftOut));

    // With a faulty junction row the plan sheet names both, the junction first; the other
    // drawings name no junctions.
    AddJunction("J1", "K0+600");
    View().m_bWholeLineDone = 0;
    ASSERT_TRUE(View().ComputeWholeLine()) << Reported();
    View().m_arrJchk[0].m_strError = "桩号未找到";
    const CString both = CString("第1行交叉口数据有误：桩号未找到；") + kLeftOut;
    EXPECT_EQ(Notices(), (std::vector<CString>{both, kLeftOut, kLeftOut, kLeftOut}));
}

TEST_F(CulvertLeftOutTest, WithEveryBodyPlacedNoDrawingHasANotice)
{
    AddBody("150");
    AddBody("400");
    ASSERT_TRUE(View().ComputeWholeLine()) << Reported();
    EXPECT_EQ(CulvertsInTheList(), (std::vector<int>{0, 1}));
    EXPECT_EQ(Notices(), std::vector<CString>(4, CString()));
}

TEST_F(CulvertLeftOutTest, GeneralDrawingMarksThePlacedBodiesAndNamesTheOthers)
{
    AddBody("150");
    AddBody("400", "");
    AddBody("2000");
    Drawing().NewDrawing(12);
    View().m_QhData.DrawBodiesInPlan(Drawing());
    const auto marks = Marks("小桥涵标注");
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0]->m_strText1, CString("涵"));
    EXPECT_FALSE(TextsOnLayer("小桥涵主体点名").empty()) << "point names are drawn";
    EXPECT_EQ(Drawing().m_strNoticeText, CString(kLeftOut));
}

} // namespace
