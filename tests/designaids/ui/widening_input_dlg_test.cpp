// The widening and superelevation input assistant as the user works it: the standard page's
// lists, the radius page's grids and checks, its reference data, the runoff-rate edit and OK.

#include "control_picks.h"
#include "one_curve_road.h"
#include "scripted_interaction.h"

#include "designaids/ui/widening_input_dlg.h"
#include "platform/codepage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Opening words of the question OK asks before generating. PressOk gives them to the responder
// together with the answer.
const char kQuestionStart[] = "即将自动生成加宽与超高数据。";

// Holds the dialog on a plan with one right-hand curve of R 200. The dialog is a member, so it is
// constructed before SetUp lays out the plates and the plan; only its modal session starts after
// them.
class WideningInputDialog : public OneCurveRoadTest {
protected:
    void SetUp() override
    {
        OneCurveRoadTest::SetUp();
        m_dialog.BeginModalSession();
    }

    // OK pressed with the question answered; the messages shown after the question.
    std::vector<CString> PressOk(int answer)
    {
        // Clearing first makes Messages() hold this press alone. The question then has to be the
        // first entry, because the erase below drops it unconditionally and needs at least one
        // message to be there.
        Responder().ClearEvents();
        Responder().AnswerMessageBox(answer, kQuestionStart);
        m_dialog.OnOK();
        Responder().VerifyAllAnswersUsed();
        std::vector<CString> messages = Responder().Messages();
        messages.erase(messages.begin());
        return messages;
    }

    // Tab 0 is the standard page, 1 the radius page and 2 the intersection page. OK generates from
    // whichever is current.
    void ShowTab(int tab) { m_dialog.m_tabs->setCurrentIndex(tab); }

    CJkChgDlg m_dialog;
};

TEST_F(WideningInputDialog, OpensOnTheStandardPageWithItsDefaults)
{
    CJkChgDlg& d = m_dialog;
    EXPECT_EQ(d.GetWindowText(), "加宽超高辅助输入");
    ASSERT_EQ(d.m_tabs->count(), 3);
    EXPECT_EQ(FromQString(d.m_tabs->tabText(1)), "按半径生成");
    EXPECT_EQ(d.m_tabs->currentIndex(), 0);
    // isHidden reads a page's own state, so it tells the pages apart even while the dialog is not
    // on screen, when isVisible would be false for all three.
    EXPECT_FALSE(d.m_dlgStandard.isHidden());
    EXPECT_TRUE(d.m_dlgRadius.isHidden());
    EXPECT_TRUE(d.m_dlgIntersection.isHidden());
    for (QCheckBox* check : {d.m_chkTwoPhase, d.m_chkWholeSpiral, d.m_chkHardShoulderLimit, d.m_chkSCurve})
        EXPECT_TRUE(check->isChecked());
    EXPECT_EQ(FromQString(d.m_editRunoff->text()), "200");
    EXPECT_TRUE(d.m_editRunoff->isReadOnly());

    CJkChgShjDlg& page = d.m_dlgStandard;
    EXPECT_EQ(Current(page.m_cbGrade), "二级公路");
    EXPECT_EQ(Items(page.m_cbSpeed), (std::vector<CString>{"80", "60", "40"}));
    EXPECT_EQ(Current(page.m_cbSpeed), "80");
    EXPECT_EQ(Current(page.m_cbWideningClass), "三类加宽");
    EXPECT_EQ(Items(page.m_cbMaxSuperelevation),
              (std::vector<CString>{"10%", "8%", "6%", "4%", "3%", "2%", "不超高"}));
    EXPECT_EQ(Current(page.m_cbMaxSuperelevation), "8%");
    EXPECT_TRUE(page.m_editNoSuperelevationRadius->isReadOnly());
    EXPECT_TRUE(page.m_editFriction->isReadOnly());

    const CListEx& grid = d.m_dlgRadius.m_wndSuperelevationGrid;
    EXPECT_EQ(grid.GetColumnTitle(2), "超高值%");
    EXPECT_EQ(grid.m_arrColAttrib[2].m_nType, 9);
    EXPECT_EQ(grid.m_arrColAttrib[2].m_arrChoices[0], "不设超高");
    EXPECT_EQ(d.m_dlgIntersection.m_wndGrid.GetColumnTitle(2), "交点桩号");
    EXPECT_EQ(d.m_dlgIntersection.m_wndGrid.m_arrColAttrib[2].m_nType, 12);
}

TEST_F(WideningInputDialog, GradesOfferTheirSpeedsClassesAndFigures)
{
    CJkChgShjDlg& page = m_dialog.m_dlgStandard;
    Choose(page.m_cbGrade, "高速公路");
    EXPECT_EQ(Current(page.m_cbWideningClass), "不加宽");
    Choose(page.m_cbGrade, "二级公路");
    EXPECT_EQ(Items(page.m_cbSpeed), (std::vector<CString>{"80", "60", "40"}));
    EXPECT_EQ(Current(page.m_cbWideningClass), "三类加宽");
    EXPECT_EQ(Current(page.m_cbSpeed), "80");

    Choose(page.m_cbSpeed, "40");
    // Choosing a speed refills the list with bare numbers, while the opening list carries percent
    // signs. Whatever reads the selection has to accept both "8%" and "8".
    EXPECT_EQ(Items(page.m_cbMaxSuperelevation), (std::vector<CString>{"8", "6", "4", "2"}));

    Choose(page.m_cbGrade, "自定义等级");
    EXPECT_EQ(Items(page.m_cbSpeed).size(), 11u);
    // The speed chosen before survives the change of grade because the custom list of 11 speeds
    // also contains 40. The widening class does not survive: it goes to no widening, where the
    // road dialog's custom grade goes to custom widening.
    EXPECT_EQ(Current(page.m_cbSpeed), "40");
    EXPECT_EQ(Current(page.m_cbWideningClass), "不加宽");
    // The runoff edit belongs to the outer dialog, yet the grade chosen on the standard page locks
    // and unlocks it along with the page's own two edits.
    for (const QLineEdit* edit : {page.m_editNoSuperelevationRadius, page.m_editFriction, m_dialog.m_editRunoff})
        EXPECT_FALSE(edit->isReadOnly());

    Choose(page.m_cbGrade, "三级公路");
    for (const QLineEdit* edit : {page.m_editNoSuperelevationRadius, page.m_editFriction, m_dialog.m_editRunoff})
        EXPECT_TRUE(edit->isReadOnly());
}

// The runoff rate is typed only where nothing else gives it: clicks of the whole-spiral switch
// decide that for the page shown, changing the page does not.
TEST_F(WideningInputDialog, TheRunoffRateEditFollowsTheWholeSpiralSwitch)
{
    // The switch starts checked and is clicked four times: off on the radius page, on and off
    // again on the standard page, on at the intersection page. The tab changes in between must not
    // touch the edit.
    CJkChgDlg& d = m_dialog;
    ShowTab(1);
    EXPECT_TRUE(d.m_dlgStandard.isHidden());
    EXPECT_FALSE(d.m_dlgRadius.isHidden());
    d.m_chkWholeSpiral->click();
    EXPECT_FALSE(d.m_editRunoff->isReadOnly());
    ShowTab(0);
    EXPECT_FALSE(d.m_editRunoff->isReadOnly()) << "a tab change leaves the edit";
    d.m_chkWholeSpiral->click();
    EXPECT_TRUE(d.m_editRunoff->isReadOnly()) << "a standard grade gives the rate";
    Choose(d.m_dlgStandard.m_cbGrade, "自定义等级");
    d.m_chkWholeSpiral->click();
    EXPECT_FALSE(d.m_editRunoff->isReadOnly());
    ShowTab(2);
    d.m_chkWholeSpiral->click();
    EXPECT_TRUE(d.m_chkWholeSpiral->isChecked());
    EXPECT_TRUE(d.m_editRunoff->isReadOnly());
}

TEST_F(WideningInputDialog, TheRadiusPageChecksItsRows)
{
    CJkChgRDlg& page = m_dialog.m_dlgRadius;
    const CString both = "加宽与超宽数据 至少输入一项。可以在“按规范生成”页面下进行设置后点生成参考数据，再修改。";
    // Rows are typed radius first, then value, the reverse of the road dialog's custom widening
    // grid. Superelevation is typed in per cent.
    struct Case {
        std::vector<std::pair<const char*, const char*>> widening;
        std::vector<std::pair<const char*, const char*>> superelevation;
        CString message;  // empty: accepted
    };
    // Equal neighbours are refused as well as wrongly ordered ones: 250 after 250, or a widening
    // of 0 after 0. Keep the accepted superelevation case last, since the checks after the loop
    // read the tables it leaves behind.
    const Case cases[] = {
        {{{"250", "0"}, {"250", "0.4"}}, {}, "加宽设置中，第2行的半径控制值必须小于上一行"},
        {{{"250", "0"}, {"200", "0"}}, {}, "加宽设置中，第2行的加宽值必须大于上一行"},
        {{{"", "0"}}, {}, "加宽设置中，第1行的半径控制值必须输入"},
        {{{"250", ""}}, {}, "加宽设置中，第1行的加宽值必须输入"},
        {{}, {{"2500", "不设超高"}, {"1500", ""}}, "加宽设置中，第2行的超高值必须输入"},
        {{}, {{"2500", "不设超高"}, {"2500", "2"}}, "加宽设置中，第2行的半径控制值必须小于上一行"},
        {{}, {{"2500", "不设超高"}, {"1500", "-2"}}, "加宽设置中，第2行的超高值应大于0，且只输入%%前的数值"},
        {{}, {{"2500", "不设超高"}, {"1500", "4"}, {"1000", "3"}}, "加宽设置中，第3行的超高值必须大于上一行"},
        {{}, {}, both},
        {{{"250", "0"}, {"200", "0.4"}}, {}, ""},
        {{}, {{"2500", "不设超高"}, {"1500", "2"}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Both grids are refilled for every case, even with no rows, so that nothing from the
        // previous case can satisfy the rule that at least one table is given.
        FillGridRows(page.m_wndWideningGrid, c.widening);
        FillGridRows(page.m_wndSuperelevationGrid, c.superelevation);
        Responder().ClearEvents();
        EXPECT_EQ(page.BuildTables(), c.message.IsEmpty() ? 1 : 0);
        EXPECT_EQ(Responder().Messages(),
                  c.message.IsEmpty() ? std::vector<CString>{} : std::vector<CString>{c.message});
    }
    // The first superelevation band keeps the crown.
    ASSERT_EQ(page.m_arrSuperelevation.GetSize(), 2);
    // In a band x is the radius and y the crossfall as a fraction: the typed 2 becomes 0.02, and
    // the row without superelevation takes the lanes' own fall of -0.02.
    EXPECT_EQ(page.m_arrSuperelevation[0].x, 2500.0);
    EXPECT_EQ(page.m_arrSuperelevation[0].y, -0.02);
    EXPECT_DOUBLE_EQ(page.m_arrSuperelevation[1].y, 0.02);
}

TEST_F(WideningInputDialog, ReferenceDataFromTheStandardPage)
{
    CJkChgRDlg& page = m_dialog.m_dlgRadius;
    Choose(m_dialog.m_dlgStandard.m_cbWideningClass, "二类半加宽");
    page.m_btnGenerateReference->click();
    // Seven bands as radius/value, then the blank row that ends the grid.
    EXPECT_EQ(GridRows(page.m_wndWideningGrid),
              (std::vector<CString>{"250/0", "200/0.3", "150/0.35", "100/0.45", "70/0.6", "50/0.75",
                                    "30/1", "/"}));
    EXPECT_EQ(GridRows(page.m_wndSuperelevationGrid),
              (std::vector<CString>{"2500/不设超高", "1410/2", "960/3", "710/4", "550/5", "420/6",
                                    "320/7", "250/8", "/"}));
    EXPECT_EQ(page.BuildTables(), 1) << "the reference passes the page's own check";

    // A figure the standard page refuses: its message, the grids as they were.
    Choose(m_dialog.m_dlgStandard.m_cbGrade, "自定义等级");
    // The custom grade takes its friction from this edit, so text that is no number makes the
    // standard page fail.
    m_dialog.m_dlgStandard.m_editFriction->setText("x");
    Responder().ClearEvents();
    page.m_btnGenerateReference->click();
    const std::vector<CString> messages = Responder().Messages();
    ASSERT_FALSE(messages.empty());
    // Only the last message is compared, as the standard page may report the bad figure first.
    EXPECT_EQ(messages.back(), "“按设计生成”页面下存在不正确的设置，请改正后再生成数据。");
    // Seven bands and the blank row are still there. The custom grade has switched the class to no
    // widening, so a refilled grid would have lost them.
    EXPECT_EQ(GridRows(page.m_wndWideningGrid).size(), 8u);
}

TEST_F(WideningInputDialog, OkAsksThenGeneratesFromThePageShown)
{
    // No: nothing changes and the dialog stays.
    AddWidthRow(Row("1000", "", {"4"}, {"4"}));
    EXPECT_TRUE(PressOk(IDNO).empty());
    EXPECT_FALSE(m_dialog.IsModalSessionEnded());
    EXPECT_EQ(View().m_arrLkData.GetSize(), 1);

    // A radius page refusing its rows keeps the dialog open.
    ShowTab(1);
    FillGridRows(m_dialog.m_dlgRadius.m_wndWideningGrid, {});
    FillGridRows(m_dialog.m_dlgRadius.m_wndSuperelevationGrid, {});
    // The one message left after the question is the page's refusal, so the question comes before
    // the rows are checked.
    ASSERT_EQ(PressOk(IDYES).size(), 1u);
    EXPECT_FALSE(m_dialog.IsModalSessionEnded());

    // Widening only, typed per radius: the crown is kept on every curve.
    FillGridRows(m_dialog.m_dlgRadius.m_wndWideningGrid, {{"250", "0"}, {"100", "1"}});
    EXPECT_TRUE(PressOk(IDYES).empty());
    EXPECT_TRUE(m_dialog.IsModalSessionEnded());
    EXPECT_EQ(m_dialog.GetModalResult(), IDOK);
    ASSERT_EQ(View().m_arrLkData.GetSize(), 5);
    // Row 2 is the start of the arc. R 200 lies below 250 and not below 100, so the inner lane, on
    // the right, gets 3.75 + 1 = 4.75 m.
    EXPECT_EQ(View().m_arrLkData[2].m_arrRight[0].m_strText, "4.75");
    EXPECT_EQ(View().m_arrHpData.GetSize(), 0) << "no crossfall changes";

    // The intersection page needs no check and generates from the radius page's tables as they
    // were built: neither the radius grid typed since nor its own grid is read.
    FillGridRows(m_dialog.m_dlgRadius.m_wndWideningGrid, {{"250", "0"}, {"100", "2"}});
    CListEx& intersections = m_dialog.m_dlgIntersection.m_wndGrid;
    FillGridRows(intersections, {{"JD1", "K0+260"}});
    intersections.SetCellText(0, 3, "3");
    intersections.SetCellText(0, 4, "6");
    // Emptied so that the five rows counted below can only come from this run. The first OK ended
    // the session, hence the new one.
    View().m_arrLkData.RemoveAll();
    m_dialog.BeginModalSession();
    ShowTab(2);
    EXPECT_TRUE(PressOk(IDYES).empty());
    EXPECT_TRUE(m_dialog.IsModalSessionEnded());
    ASSERT_EQ(View().m_arrLkData.GetSize(), 5);
    // Had the radius grid been read again, its new widening of 2 would give 5.75 here.
    EXPECT_EQ(View().m_arrLkData[2].m_arrRight[0].m_strText, "4.75");
    EXPECT_EQ(View().m_arrHpData.GetSize(), 0);
}

} // namespace
