/*
 * Feeds small tables of row texts to CDxModel and checks what its input check accepts, what it
 * reports and what it leaves in the model. One table-driven test compares the single message of
 * each refused table as exact text, so a wording changed in the model must be changed here too.
 * The other tests look at the point lists after a passed check, call the point registration
 * directly and read the values after a reset. Messages gather in Responder() across models, which
 * is why loops clear it before each case.
 */
#include "traverse/dx_model.h"

#include "scripted_interaction.h"
#include "traverse_rows.h"

#include <gtest/gtest.h>

using namespace traverse_test;

namespace {

// One table of rows with its expected outcome. The reduction comes last with a default, so only
// the cases that switch it on give a fifth value.
struct CheckCase {
    const char* what;
    int type;
    // The texts of a row stand in the order name, X, Y, height, angle, side, height difference,
    // and the distance that gives the difference its weight. Trailing texts may be left out.
    std::vector<RowTexts> rows;
    const char* message;   // empty: the check passes
    int preliminaryReduction = 0;
};

// A connecting traverse A, B, P1, P2, C, D: A, B, C, D known.
std::vector<RowTexts> Connecting()
{
    // The observations need not lead to C: a turn of 90 degrees at B and then straight on for
    // three sides of 100 ends at X = 200, while C has X = 500. The case still passes, so it tests
    // which cells are filled and not the closure.
    return {{"A", "100", "100"},
            {"B", "200", "100", "", "90.0000", "100"},
            {"P1", "", "", "", "180.0000", "100"},
            {"P2", "", "", "", "180.0000", "100"},
            {"C", "500", "100", "", "270.0000"},
            {"D", "500", "200"}};
}

} // namespace

TEST(InputCheck, ATableOfRulesWithTheirMessages)
{
    // Type 0 stands for closed and connecting traverses, 2 for an open one, 3 for a network.
    // Several cases come in pairs that show where a rule begins. A closed traverse may end on P1,
    // the third row's name, but not on P2. With the reduction on, a Y of 38500100 is refused for
    // its zone number, whereas 1000000 gets past that rule and fails on the missing observations
    // instead. A height difference without a weight passes in an open traverse and is refused in a
    // network.
    std::vector<CheckCase> cases = {
        {"names and coordinates only", 0, {{"A", "1", "1"}, {"B", "2", "2"}, {"C"}}, "无计算内容！"},
        {"closed traverse A B P1 P2 B P1", 0,
         {{"A", "100", "100"}, {"B", "200", "100", "", "90", "100"}, {"P1", "", "", "", "90", "100"},
          {"P2", "", "", "", "90", "100"}, {"B", "", "", "", "90"}, {"P1"}},
         ""},
        {"closed traverse ending on P2", 0,
         {{"A", "100", "100"}, {"B", "200", "100", "", "90", "100"}, {"P1", "", "", "", "90", "100"},
          {"P2", "", "", "", "90", "100"}, {"B", "", "", "", "90"}, {"P2"}},
         "闭合导线最后一点如果不是已知点，则只能是第一个未知点，\n即应与表格中第三点(P1)同名！"},
        {"connecting traverse without its last point", 0,
         {{"A", "100", "100"}, {"B", "200", "100", "", "90", "100"}, {"P1", "", "", "", "90", "100"},
          {"P2", "", "", "", "90", "100"}, {"C", "500", "100", "", "90"}, {"D"}},
         "附合导线最后一点应该为已知点，请输入平面坐标"},
        {"P1 again as row 4", 0,
         {{"A", "100", "100"}, {"B", "200", "100", "", "90", "100"}, {"P1", "", "", "", "90", "100"},
          {"P1", "", "", "", "90", "100"}, {"C", "500", "100", "", "90"}, {"D", "500", "200"}},
         "闭、附合导线第4点(P1)不能与前面的点同名"},
        {"zone number with the reduction", 3,
         {{"A", "100", "38500100"}, {"B", "200", "100", "", "", "100"}, {"C"}},
         "您选择了概算，第1点Y坐标不应含有带号!", 1},
        {"Y of 1000000 with the reduction", 3,
         {{"A", "100", "1000000"}, {"B", "200", "100", "", "", "100"}, {"C", "", "", "", "", ""}},
         "平面计算中角度、边长观测量不足！", 1},
        {"height difference without weight, open traverse", 2,
         {{"A"}, {"B", "", "", "10", "", "", "1.5"}, {"P1", "", "", "", "", "", "0.3"}, {"P2"}}, ""},
        {"height difference without weight, network", 3,
         {{"A", "", "", "10", "", "", "1.5"}, {"P1"}, {"P2"}},
         "第1点(A)-第2点(P1)输入了高差，但无距离或测站数定权"},
        {"height-only closed traverse without orientation names", 0,
         {{""}, {"B", "", "", "10", "", "", "1.5", "100"}, {"P1", "", "", "", "", "", "0.3", "100"},
          {"C", "", "", "11.8"}, {""}},
         ""},
        {"plane data and an empty name", 0,
         {{""}, {"B", "200", "100", "", "90", "100"}, {"P1", "", "", "", "90", "100"},
          {"C", "500", "100", "", "90"}, {"D", "500", "200"}},
         "第1点名称不应为空"},
        {"network with one known point", 3,
         {{"A", "100", "100"}, {"P1", "", "", "", "", "100"}, {"P2", "", "", "", "", "100"}, {"P3"}},
         "平面计算时已知平面坐标的点不应少于两个！"},
        {"three known points and an angle between them", 3,
         {{"A", "100", "100"}, {"B", "200", "100", "", "90"}, {"C", "200", "200"}},
         "第2点(B)及前后两点都是已知点，不应观测角度"},
        {"an angle on the first row (from a file)", 3,
         {{"A", "100", "100", "", "90", "100"}, {"B", "200", "100"}, {"C"}},
         "第1点(A)是首点或末点，不应输入角度"},
        {"a height difference on the last row (from a file)", 3,
         {{"A", "", "", "1", "", "", "0.5", "1"}, {"P"}, {"B", "", "", "2", "", "", "0.5", "1"}},
         "第3点(B)是最后一点，不应输入边长或高差"},
        {"a closed traverse of three rows", 0,
         {{"A", "100", "100"}, {"B", "200", "100", "", "90", "100"}, {"C"}},
         "闭、附合导线至少应有4行数据。"},
    };
    CheckCase connecting{"connecting traverse", 0, Connecting(), ""};
    cases.push_back(connecting);

    for (const CheckCase& c : cases) {
        // Without this, the message of an earlier refused case would still be in the list and
        // break the count below.
        Responder().ClearEvents();
        CDxModel model;
        model.m_nTraverseType = c.type;
        model.m_nPreliminaryReduction = c.preliminaryReduction;
        SetRows(model, c.rows);
        const int passed = model.CheckInput();
        const std::vector<CString> messages = Responder().Messages();
        if (*c.message == '\0') {
            EXPECT_EQ(passed, 1) << c.what;
            EXPECT_TRUE(messages.empty()) << c.what << ": " << (messages.empty() ? "" : messages[0].GetString());
        } else {
            EXPECT_EQ(passed, 0) << c.what;
            // An ASSERT, because the next line reads messages[0]. It leaves the whole test, so the
            // cases after a failing one are not run.
            ASSERT_EQ(messages.size(), 1u) << c.what;
            EXPECT_EQ(messages[0], CString(c.message)) << c.what;
        }
    }
}

// The traverse comes back to B and names P1 once more. Neither repeat may add an entry, so six
// rows give two known and two unknown points.
TEST(InputCheck, APassedCheckLeavesTheListsInRegistrationOrder)
{
    CDxModel model;
    SetRows(model, {{"A", "100", "100"}, {"B", "200", "100", "", "90", "100"}, {"P1", "", "", "", "90", "100"},
                    {"P2", "", "", "", "90", "100"}, {"B", "", "", "", "90"}, {"P1"}});
    ASSERT_EQ(model.CheckInput(), 1);
    ASSERT_EQ(model.knownPoints.GetSize(), 2);
    EXPECT_EQ(model.knownPoints[1].name, CString("B"));
    ASSERT_EQ(model.unknownPoints.GetSize(), 2);
    EXPECT_EQ(model.unknownPoints[0].name, CString("P1"));
    // The closing B takes B's coordinates, the last P1 the first unknown point.
    EXPECT_EQ(model.rows[4].planeKnown, 1);
    EXPECT_EQ(model.rows[4].x, 200.0);
    EXPECT_EQ(model.rows[5].planeKnown, 0);
    // For a row that is not known, planeIndex counts into unknownPoints, where P1 is the first
    // entry.
    EXPECT_EQ(model.rows[5].planeIndex, 0);
    // Angles stand at B, P1, P2 and the closing B. The sides are B-P1, P1-P2 and P2-B, 100 each,
    // which makes the total of 300.
    EXPECT_EQ(model.angleCount, 4);
    EXPECT_EQ(model.distCount, 3);
    EXPECT_DOUBLE_EQ(model.totalLength, 300.0);
    EXPECT_EQ(model.hasPlaneData, 1);
    EXPECT_EQ(model.hasHeightData, 0);
}

// The results of RegisterPlanePoint seen here: 2 adds a known point, 1 finds one already known, 4
// adds an unknown point, 3 finds one already unknown, 0 finds nothing and -1 reports coordinates
// that conflict.
TEST(InputCheck, RegistersPointsByTheirExactName)
{
    struct Case { double secondX; const char* secondName; int result; int knownCount; };
    // Equal within 1e-6 m is one point; beyond it a conflict; another case is another point.
    for (const Case& c : {Case{100.0000009, "A", 1, 1}, Case{100.0000011, "A", -1, 1},
                          Case{500.0, "a", 2, 2}}) {
        Responder().ClearEvents();
        CDxModel model;
        SetRows(model, {{"A", "100", "100"}, {c.secondName, "1", "100"}});
        // The registration is called without CheckInput, so coordinates and flag are set by hand.
        // This also replaces the X text of the second row with a value that lies 0.9 or 1.1
        // micrometres from the first point.
        for (int row = 0; row < 2; ++row) {
            model.rows[row].x = row == 0 ? 100.0 : c.secondX;
            model.rows[row].y = 100.0;
            model.rows[row].planeKnown = 1;
        }
        EXPECT_EQ(model.RegisterPlanePoint(0, 0), 2);
        EXPECT_EQ(model.RegisterPlanePoint(1, 0), c.result) << c.secondX;
        // A conflicting row is not added: the count stays at 1, as it does for a true repeat.
        EXPECT_EQ(model.knownPoints.GetSize(), c.knownCount);
        if (c.result == -1) {
            EXPECT_EQ(Responder().Messages(), std::vector<CString>{"第2点(A)已有同名点但输入的坐标不一样！"});
        }
    }
    // A row without coordinates named like a known point becomes that point.
    CDxModel model;
    SetRows(model, {{"A", "100", "100"}, {"A"}, {"Q"}});
    // Only the first row is flagged as known. The second has to get its X through its name alone.
    model.rows[0].planeKnown = 1;
    model.rows[0].x = model.rows[0].y = 100.0;
    model.RegisterPlanePoint(0, 0);
    EXPECT_EQ(model.RegisterPlanePoint(1, 0), 1);
    EXPECT_EQ(model.rows[1].x, 100.0);
    // With 0 as the second argument Q is only looked up, and its index is -1 because no list holds
    // it. With 1 it is added, and the same call again then finds it.
    EXPECT_EQ(model.RegisterPlanePoint(2, 0), 0);
    EXPECT_EQ(model.rows[2].planeIndex, -1);
    EXPECT_EQ(model.RegisterPlanePoint(2, 1), 4);
    EXPECT_EQ(model.RegisterPlanePoint(2, 1), 3);
}

TEST(InputCheck, ResetGivesTheSchemeDefaults)
{
    CDxModel model;
    // These values differ from the expected defaults, so the checks below fail if the reset skips
    // one of them.
    model.m_nTraverseType = 4;
    model.m_nCoordinateSystem = 0;
    model.rows.SetSize(5);
    model.isComputed = 1;
    model.ResetData();
    EXPECT_EQ(model.m_nTraverseType, 0);
    EXPECT_EQ(model.m_nCoordinateSystem, 2);
    EXPECT_EQ(model.m_nPlaneGrade, 1);
    EXPECT_EQ(model.m_nHeightGrade, 2);
    EXPECT_EQ(model.m_nRigorous, 1);
    EXPECT_EQ(model.m_dAngleError, 2.5);
    EXPECT_EQ(model.m_nRelativeClosureLimit, 35000);
    // A sigma0 cannot be negative, so -1 can mark that none has been computed.
    EXPECT_EQ(model.planeSigma0, -1.0);
    EXPECT_EQ(model.isComputed, 0);
    EXPECT_EQ(model.rows.GetSize(), 0);
}
