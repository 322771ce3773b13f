// The reduction of a levelling line's readings: against a rise-and-fall computation, its closure
// and set-ups, and the refusals of an unusable line.

#include "inspection/jc_model.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

CString Reduce(const char* text, CArray<CJcPt>& points, std::vector<CJcModel::CLevellingClosure>& closures)
{
    CJcModel records;
    const CString error = records.ValidateLevellingData(-1, text, points);
    return error.IsEmpty() ? CJcModel::ReduceLevelling(points, closures) : "validation: " + error;
}

TEST(LevellingReduction, ReducedElevationsAgreeWithRiseAndFall)
{
    CArray<CJcPt> points;
    std::vector<CJcModel::CLevellingClosure> closures;
    ASSERT_EQ(Reduce("BM1;;1.234;;;100.000|ZD1;;0.876;;2.345;|CP1;98.260;;1.500;;|BM2;;;;1.111;98.650", points,
                     closures),
              "");
    // Rise and fall: each point from the one before by the backsight it was read from minus its own reading.
    const double tp = 100.000 + (1.234 - 2.345);
    const double cp = tp + (0.876 - 1.500);
    const double bm2 = cp + (1.500 - 1.111);
    EXPECT_NEAR(points[1].m_measZ, tp, 1e-9);
    EXPECT_NEAR(points[2].m_measZ, cp, 1e-9);
    EXPECT_NEAR(points[3].m_measZ, bm2, 1e-9);
    EXPECT_NEAR(tp, 98.889, 1e-9);
    EXPECT_NEAR(cp, 98.265, 1e-9);
    EXPECT_NEAR(bm2, 98.654, 1e-9);
    EXPECT_EQ(points[3].z, 98.650) << "a closing known point keeps its elevation";
    ASSERT_EQ(closures.size(), 1u);
    EXPECT_EQ(closures[0].point, 3);
    EXPECT_EQ(closures[0].setups, 2);
    EXPECT_NEAR(closures[0].closureMm, 4.0, 1e-6);
    // The level book's check: backsights less foresights equal the rise from the start.
    EXPECT_NEAR((1.234 + 0.876) - (2.345 + 1.111), points[3].m_measZ - points[0].z, 1e-9);

    // A middle known point closes its stretch and starts the next from its own elevation.
    ASSERT_EQ(Reduce("BM1;;1.000;;;100.000|CP0;99.5;;0.5;;|BM2;;1.500;;0.998;100.000|CP1;99.0;;2.000;;|BM3;;;;2.503;98.995", points,
                     closures),
              "");
    ASSERT_EQ(closures.size(), 2u);
    EXPECT_NEAR(closures[0].closureMm, 2.0, 1e-6);
    EXPECT_EQ(closures[1].setups, 1);
    EXPECT_NEAR(points[1].m_measZ, 100.5, 1e-9);
    EXPECT_NEAR(points[3].m_measZ, 99.5, 1e-9);
    EXPECT_NEAR(closures[1].closureMm, 2.0, 1e-6);
}

TEST(LevellingReduction, AnUnusableLineIsRefusedAtItsFirstFault)
{
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"BM1;;1.2x;;;100|CP;98;;1.5;;", "检测数据中第1行读数“1.2x”不是数字。"},
        {"BM1;;1.2;;;10O|CP;98;;1.5;;", "validation: 检测数据中第1行发现错误：“10O”不是有效的数值"},
        {"BM1;;;;;100|CP;98;;1.5;;", "检测数据中第1行为起点，必须有后视读数。"},
        {"BM1;;1.2;;0.5;100|CP;98;;1.5;;", "检测数据中第1行的读数之前没有后视读数。"},
        {"BM1;;1.2;;;100|CP;98;;;;", "检测数据中第2行没有读数。"},
        {"BM1;;1.2;;;100|CP;98;;1.5;1.4;", "检测数据中第2行不应同时有中视和前视读数。"},
        {"BM1;;1.2;;;100|ZD;;;;1.3;|BM2;;;;1.1;99.5", "检测数据中第2行为转点，必须有前视和后视读数。"},
        {"BM1;;1.2;;;100|CP;98;;1.5;;|BM2;;0.5;;;99.5", "检测数据中第3行为闭合已知点，必须有前视读数。"},
    };
    for (const auto& c : cases) {
        CArray<CJcPt> points;
        std::vector<CJcModel::CLevellingClosure> closures;
        EXPECT_EQ(Reduce(c.text, points, closures), c.message) << c.text;
    }
}

} // namespace
