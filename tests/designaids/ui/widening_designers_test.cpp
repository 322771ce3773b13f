// The widening and superelevation designers as the user works them: the road dialog's lists,
// states, grids, tips and checks, and the rail dialog's ranges.

#include "control_picks.h"
#include "one_curve_road.h"
#include "scripted_interaction.h"

#include "designaids/ui/widening_designers.h"
#include "platform/codepage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

const std::vector<CString> kThirdClassRows = {"0/250", "0.8/200", "1/150", "1.5/100",
                                              "2/70",  "2.5/50",  "/"};

class WideningDesigners : public OneCurveRoadTest {
protected:
    void SetUp() override
    {
        OneCurveRoadTest::SetUp();
        m_dialog.BeginModalSession();
    }

    // The custom widening class with the grid holding these "value/radius" rows.
    void CustomWidening(const std::vector<std::pair<const char*, const char*>>& rows)
    {
        Choose(m_dialog.m_cbWideningClass, "自定义加宽");
        FillGridRows(m_dialog.m_wndWideningGrid, rows);
    }

    CAutoJkChg m_dialog;
};

TEST_F(WideningDesigners, TheRoadDialogOpensOnItsDefaults)
{
    CAutoJkChg& d = m_dialog;
    EXPECT_EQ(Current(d.m_cbGrade), "二级公路");
    EXPECT_EQ(Items(d.m_cbSpeed), (std::vector<CString>{"80", "60", "40"}));
    EXPECT_EQ(Current(d.m_cbSpeed), "80");
    EXPECT_EQ(Items(d.m_cbMaxSuperelevation), (std::vector<CString>{"8", "6"}));
    EXPECT_EQ(Current(d.m_cbMaxSuperelevation), "8");
    EXPECT_EQ(Current(d.m_cbWideningClass), "三类加宽");
    EXPECT_EQ(GridRows(d.m_wndWideningGrid), kThirdClassRows);
    EXPECT_EQ(d.m_wndWideningGrid.GetColumnEditKind(1), 0);
    for (const QLineEdit* edit : {d.m_editNoSuperelevationRadius, d.m_editFriction, d.m_editRunoff})
        EXPECT_TRUE(edit->isReadOnly());
    EXPECT_FALSE(d.m_wndSuperelevationGrid.isEnabled());
    for (QCheckBox* check : {d.m_chkTwoPhase, d.m_chkWholeSpiral, d.m_chkSCurve})
        EXPECT_TRUE(check->isChecked());
    EXPECT_EQ(FromQString(d.m_editRunoff->text()), "200");

    // The superelevation grid: ten fixed rows, radii editable.
    const CListEx& steps = d.m_wndSuperelevationGrid;
    ASSERT_EQ(steps.GetRowCount(), 10);
    EXPECT_TRUE(steps.m_bFixedRows);
    const char* radii[] = {"2500", "1410", "960", "710", "550", "420", "320", "0", "", ""};
    for (int r = 0; r < 10; ++r) {
        EXPECT_EQ(steps.GetCellText(r, 1), r == 0 ? CString("不设超高") : FormatInt(r + 1));
        EXPECT_EQ(steps.GetCellText(r, 2), radii[r]);
    }
    EXPECT_EQ(steps.GetColumnEditKind(1), 0);
    EXPECT_EQ(steps.GetColumnEditKind(2), 1);
    EXPECT_EQ(steps.GetColumnTitle(1), "超高值%");

    Choose(d.m_cbSpeed, "40");
    EXPECT_EQ(Items(d.m_cbMaxSuperelevation), (std::vector<CString>{"8", "6", "4", "2"}));

    EXPECT_EQ(d.m_wndToolTip.GetToolText(d.m_cbSpeed), "选择道路设计时速，单位 公里/小时");
    EXPECT_EQ(d.m_wndToolTip.GetToolText(d.m_chkSCurve),
              "S型曲线公切点处的路面横坡按0%设计，否则按正常横坡。");
    EXPECT_EQ(d.m_wndToolTip.GetToolText(d.m_editRunoff), "输入道路设计的超高渐变率，自定义等级道路需要输入。");
    EXPECT_EQ(d.m_wndToolTip.GetDelayTime(TTDT_INITIAL), 50);
    EXPECT_EQ(d.m_wndToolTip.GetDelayTime(TTDT_AUTOPOP), 30000);
}

TEST_F(WideningDesigners, GradesOfferTheirSpeedsAndClasses)
{
    CAutoJkChg& d = m_dialog;
    Choose(d.m_cbGrade, "四级公路");
    EXPECT_EQ(Items(d.m_cbSpeed), std::vector<CString>{"20"});
    EXPECT_EQ(Current(d.m_cbWideningClass), "一类加宽");
    EXPECT_EQ(d.m_wndWideningGrid.GetRowCount(), 11);
    EXPECT_EQ(d.m_wndWideningGrid.GetCellText(9, 1), "2.5");

    // Back to the second grade, then the custom one: the speed stays, the grid keeps the rows
    // shown and becomes editable.
    Choose(d.m_cbGrade, "二级公路");
    Choose(d.m_cbSpeed, "80");
    Choose(d.m_cbGrade, "自定义等级");
    EXPECT_EQ(Items(d.m_cbSpeed).size(), 11u);
    EXPECT_EQ(Current(d.m_cbSpeed), "80");
    EXPECT_EQ(Current(d.m_cbWideningClass), "自定义加宽");
    EXPECT_EQ(GridRows(d.m_wndWideningGrid), kThirdClassRows);
    EXPECT_EQ(d.m_wndWideningGrid.GetColumnEditKind(1), 1);
    EXPECT_EQ(d.m_wndWideningGrid.GetColumnEditKind(2), 1);
    for (const QLineEdit* edit : {d.m_editNoSuperelevationRadius, d.m_editFriction, d.m_editRunoff})
        EXPECT_FALSE(edit->isReadOnly());
    EXPECT_EQ(Items(d.m_cbMaxSuperelevation),
              (std::vector<CString>{"10", "9", "8", "7", "6", "5", "4", "3", "2"}));
    EXPECT_EQ(Current(d.m_cbMaxSuperelevation), "8");

    // Own superelevation rules: their radius and friction come from the grid.
    d.m_chkCustomSuperelevation->click();
    EXPECT_TRUE(d.m_editNoSuperelevationRadius->isReadOnly());
    EXPECT_TRUE(d.m_editFriction->isReadOnly());
    EXPECT_FALSE(d.m_editRunoff->isReadOnly());
    EXPECT_TRUE(d.m_wndSuperelevationGrid.isEnabled());

    // 80 km/h is no speed of the third grade: its first speed is taken.
    Choose(d.m_cbGrade, "二级公路");
    Choose(d.m_cbGrade, "三级公路");
    EXPECT_EQ(Current(d.m_cbSpeed), "40");
}

TEST_F(WideningDesigners, CustomWideningRowsAreChecked)
{
    const CString radiusOrder = "加宽自定义设置中，\n第3行分段的半径值不能大于或等于前一行半径值。\n应从大到小输入。";
    const struct {
        std::vector<std::pair<const char*, const char*>> rows;
        CString message;
    } cases[] = {
        {{{"0", "250"}, {"0.4", "200"}, {"0.6", "200"}}, radiusOrder},
        {{{"0", "250"}, {"0.5", "150"}, {"0.5", "100"}},
         "加宽自定义设置中，\n第3行分段的加宽值必须大于前一行加宽值。"},
        {{{"0.2", "250"}},
         "加宽自定义设置中第一行加宽值必须输入0，\n以表示当大于或等于该行所输入半径时圆曲线不设加宽。"},
        {{{"0", "0"}},
         "加宽自定义设置中第一行不能输入0，应输入不设加宽的临界值，\n大于或等于该半径的圆曲线不设加宽。"
         "通常输入为250。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        CustomWidening(c.rows);
        Responder().ClearEvents();
        m_dialog.OnOK();
        EXPECT_EQ(Responder().Messages(), std::vector<CString>{c.message});
        EXPECT_FALSE(m_dialog.IsModalSessionEnded());
        EXPECT_TRUE(View().m_arrLkData.IsEmpty());
    }
}

TEST_F(WideningDesigners, OkDesignsWithTheDialogsRules)
{
    // Custom widening with only the blank row: no widening at all.
    CustomWidening({});
    m_dialog.OnOK();
    ASSERT_TRUE(m_dialog.IsModalSessionEnded());
    EXPECT_EQ(m_dialog.GetModalResult(), IDOK);
    EXPECT_TRUE(Responder().Messages().empty());
    EXPECT_EQ(View().m_arrLkData.GetSize(), 1);
    // R 200 at 80 km/h: the largest superelevation, 8 %, reached at the entry spiral's end
    // after the start row and the row where both sides fall 2 %.
    ASSERT_GT(View().m_arrHpData.GetSize(), 3);
    EXPECT_EQ(View().m_arrHpData[3].m_arrLeft[0].m_strText, "8");

    // Lanes that differ keep the rows and the dialog open.
    View().m_BzhHdm.m_arrRight[0].m_dCrossfall = -0.015;
    m_dialog.BeginModalSession();
    m_dialog.OnOK();
    EXPECT_FALSE(m_dialog.IsModalSessionEnded());
    ASSERT_EQ(Responder().Messages().size(), 1u);
    EXPECT_EQ(Responder().Messages()[0].Find("项目设置的道路板块中左右车道横坡度必须输入且小于0"), 0);
}

TEST_F(WideningDesigners, TheRailDialogChecksItsRangesAndKeepsWhatWasTyped)
{
    SetPlates(6);
    CRailJkChgDlg dialog;
    dialog.BeginModalSession();
    EXPECT_EQ(FromQString(dialog.m_editSpeed->text()), "300");
    EXPECT_EQ(FromQString(dialog.m_cbCoefficient->currentText()), "7.6");
    dialog.m_editSpeed->setText("10");
    dialog.OnOK();
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"请输入一个 20 至 1000 之间的数字。"});
    EXPECT_FALSE(dialog.IsModalSessionEnded());

    // Refusing the question keeps the rows, the dialog open and the values typed.
    AddWidthRow(Row("50", "", {"0.76"}, {"0.76"}));
    dialog.m_editSpeed->setText("80");
    dialog.m_editRailOffset->setText("0.8");
    Responder().AnswerMessageBox(IDNO);
    dialog.OnOK();
    EXPECT_FALSE(dialog.IsModalSessionEnded());
    EXPECT_EQ(View().m_arrLkData.GetSize(), 1);
    EXPECT_EQ(dialog.m_dSpeed, 80.0);
    EXPECT_EQ(dialog.m_dRailOffset, 0.8);

    Responder().AnswerMessageBox(IDYES);
    dialog.OnOK();
    EXPECT_TRUE(dialog.IsModalSessionEnded());
    EXPECT_EQ(dialog.GetModalResult(), IDOK);
    ASSERT_EQ(View().m_arrLkData.GetSize(), 4);
    EXPECT_EQ(View().m_arrLkData[0].m_arrLeft[0].m_strText, "0.8");
    EXPECT_EQ(View().m_arrLkData[1].m_arrLeft[0].m_strText, "0.8075");
    Responder().VerifyAllAnswersUsed();
}

} // namespace
