// The tunnel's two generation dialogs as the user works them: the chainage lists filled from the
// design-section layout, stations added at an interval, and the checks of OK in their order.

#include "../tunnel_line_fixture.h"
#include "scripted_interaction.h"

#include "platform/codepage.h"
#include "tunnel/gen_sd_cl_data_values.h"
#include "tunnel/ui/gen_sd_cl_data_dlg.h"
#include "tunnel/ui/tin_to_sd_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include <vector>

namespace {

// Each test opens a dialog on a tunnel whose layout has two stretches, drives its widgets, and
// reads the outcome from the dialog's values and the recorded messages. CTinToSdDlg is given no
// tunnel, so the fixture points the global g_pSuiDao at its own before a dialog is opened. The
// stretches leave a gap, K0+120 to K0+300, and the first one, K0+100 to K0+120, is what both
// dialogs preselect.
class GenerationDialogs : public TunnelOnALine {
protected:
    void SetUp() override
    {
        TunnelOnALine::SetUp();
        g_pSuiDao = &m_tunnel;
        SetLayout({{"K0+100", "K0+120"}, {"K0+300", "K0+400"}});
        // The messages are cleared last, so that nothing recorded during the set-up counts in a
        // test that expects none.
        Responder().ClearEvents();
    }
    void TearDown() override
    {
        // The global is reset before the base class takes the tunnel down, so it does not outlast
        // what it points to.
        g_pSuiDao = nullptr;
        TunnelOnALine::TearDown();
    }

    // The lines the stations from K0+000 on at these distances make, each ended by "\r\n".
    CString Lines(std::initializer_list<double> distances)
    {
        // The last line has its "\r\n" too, so the results can be joined to other lines as they
        // are. Lines({100, 105}) gives two lines and two breaks.
        CString text;
        for (double distance : distances)
            text += m_line.FormatStation(kOrigin + distance, 1, -100) + "\r\n";
        return text;
    }

    // QPlainTextEdit hands its lines back parted by "\n" alone, so this text has to be compared
    // with Shown(Lines(...)), not with Lines(...) itself.
    static CString List(const QPlainTextEdit* edit) { return FromQString(edit->toPlainText()); }
};

// Turns the "\r\n" of the stored list into the "\n" the edit gives back. Replace changes the
// string in place, hence the copy.
CString Shown(const CString& lines)
{
    CString shown = lines;
    shown.Replace("\r\n", "\n");
    return shown;
}

// Sets the text as if typed, without picking an item, so a station missing from the list, or an
// empty one, can be entered. In Qt this works on editable combo boxes only.
void Choose(QComboBox* combo, const char* text)
{
    combo->setEditText(ToQString(text));
}

TEST_F(GenerationDialogs, SampleDataAddsStationsAtTheInterval)
{
    // The dialog works on this object by reference: the button clicks below already change it,
    // with no OK.
    CGenSdClDataValues values;
    CGenSdClDataDlg dialog(values);
    dialog.BeginModalSession();
    EXPECT_EQ(dialog.m_cbStartStation->count(), 2);
    EXPECT_EQ(FromQString(dialog.m_cbStartStation->currentText()), "K0+100");
    EXPECT_EQ(FromQString(dialog.m_cbEndStation->currentText()), "K0+120");
    // Until the custom box is ticked the list is for reading only and nothing can be added to it;
    // the height limits wait for their own box in the same way.
    EXPECT_FALSE(dialog.m_btnAddByInterval->isEnabled());
    EXPECT_TRUE(dialog.m_editCustomList->isReadOnly());
    EXPECT_FALSE(dialog.m_cbMinHeight->isEnabled());
    dialog.m_chkCustomStations->click();
    EXPECT_TRUE(dialog.m_btnAddByInterval->isEnabled());
    EXPECT_FALSE(dialog.m_editCustomList->isReadOnly());
    dialog.m_chkHeightRange->click();
    EXPECT_TRUE(dialog.m_cbMaxHeight->isEnabled());
    // The hint keeps its two kinds of line end.
    EXPECT_GE(values.m_strHint.Find("每行一个桩号。\r\n  2、"), 0);
    // Find gives -1 for a missing text, so 0 or more means that the piece is there with just this
    // line end.
    EXPECT_GE(values.m_strHint.Find("特征点。\n  3、"), 0);

    dialog.m_btnAddByInterval->click();
    // The preselected stretch at the interval of 5 m reaches K0+120 exactly, so the end station is
    // in the list.
    EXPECT_EQ(values.m_strCustomStations, Lines({100, 105, 110, 115, 120}));
    EXPECT_EQ(List(dialog.m_editCustomList), Shown(Lines({100, 105, 110, 115, 120})));
    // A typed line without its break is ended before the next stretch.
    dialog.m_editCustomList->setPlainText("K0+050");
    Choose(dialog.m_cbStationInterval, "6");
    dialog.m_btnAddByInterval->click();
    // From 100 in steps of 6 the last station is 118, as 124 would pass the end at 120. The end
    // station itself is not added when no step falls on it.
    EXPECT_EQ(values.m_strCustomStations, "K0+050\r\n" + Lines({100, 106, 112, 118}));
    dialog.m_btnClear->click();
    EXPECT_TRUE(values.m_strCustomStations.IsEmpty());
    EXPECT_TRUE(List(dialog.m_editCustomList).IsEmpty());
    EXPECT_TRUE(Responder().Messages().empty());
}

TEST_F(GenerationDialogs, StretchRefusalsLeaveTheListAsItWas)
{
    // One wrong entry per case, so each message can be tied to its check.
    struct Case {
        const char* start;
        const char* end;
        const char* interval;
        const char* message;
    };
    const Case cases[] = {
        {"", "K0+120", "5", "起点桩号必须输入"},
        {"K0+100", "", "5", "终点桩号必须输入"},
        // The repeated stretch of a long chain the line does not have.
        {"*K0+100", "K0+120", "5", "起点桩号不存在"},
        {"K0+100", "*K0+120", "5", "终点桩号不存在"},
        {"K0+100", "K0+100", "5", "终点桩号不应小于起点桩号"},
        {"K0+100", "K0+110", "0.1", "里程间隔必须输入。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // A new dialog for each case keeps a refused entry from reaching the next one.
        CTinToSdDlg dialog;
        dialog.BeginModalSession();
        dialog.m_chkCustomStations->click();
        dialog.m_editCustomList->setPlainText("K0+050");
        Choose(dialog.m_cbStartStation, c.start);
        Choose(dialog.m_cbEndStation, c.end);
        Choose(dialog.m_cbStationInterval, c.interval);
        // Only what the click itself reports may count below.
        Responder().ClearEvents();
        dialog.m_btnAddByInterval->click();
        EXPECT_EQ(Responder().Messages(), std::vector<CString>{c.message});
        // The typed line has no break. A successful addition would have ended it, so the unchanged
        // text shows that the refusal came before the list was touched.
        EXPECT_EQ(List(dialog.m_editCustomList), "K0+050");
    }
}

TEST_F(GenerationDialogs, PointCloudStationsAndOk)
{
    // This dialog keeps its results in its own members, where the sample data dialog writes to the
    // values it was given.
    CTinToSdDlg dialog;
    dialog.BeginModalSession();
    EXPECT_EQ(FromQString(dialog.m_cbStartStation->currentText()), "K0+100");
    EXPECT_EQ(FromQString(dialog.m_cbEndStation->currentText()), "K0+120");
    EXPECT_EQ(dialog.m_cbStage->count(), 5);
    EXPECT_EQ(FromQString(dialog.m_cbStage->itemText(2)), "二衬");
    dialog.m_chkCustomStations->click();
    // K0+110 is no end of a stretch in the layout; a typed station will do as long as the line has
    // it.
    Choose(dialog.m_cbEndStation, "K0+110");
    dialog.m_btnAddByInterval->click();
    EXPECT_EQ(dialog.m_strCustomStations, Lines({100, 105, 110}));
    dialog.m_btnClear->click();
    Choose(dialog.m_cbStationInterval, "4");
    dialog.m_btnAddByInterval->click();
    // 112 would pass the end at 110, so the list stops at 108. The clearing above keeps the first
    // three stations out of it.
    EXPECT_EQ(dialog.m_strCustomStations, Lines({100, 104, 108}));

    // Blank lines are no list; a list goes to the caller as it is shown.
    dialog.m_editCustomList->setPlainText(" \n\n ");
    Responder().ClearEvents();
    dialog.OnOK();
    // A refused OK leaves the session open, and the same dialog can be corrected and accepted
    // below.
    EXPECT_FALSE(dialog.IsModalSessionEnded());
    EXPECT_EQ(Responder().Messages(),
              std::vector<CString>{"你选择了自定义桩号，但桩号没有输入。你可以直接输入，也可以先按间隔添加。可以根据不同段落多次添加。"});
    dialog.m_editCustomList->setPlainText("K0+100\n");
    dialog.OnOK();
    EXPECT_TRUE(dialog.IsModalSessionEnded());
    // The "\n" of the edit becomes "\r\n" in the text for the caller.
    EXPECT_EQ(dialog.m_strCustomStations, "K0+100\r\n");

    // In range mode OK takes the stretch and never looks at the interval.
    CTinToSdDlg range;
    range.BeginModalSession();
    // 0.1 is an interval that the add button refuses, so an accepted OK proves that it was not
    // checked.
    Choose(range.m_cbStationInterval, "0.1");
    range.m_cbStage->setCurrentIndex(1);
    Responder().ClearEvents();
    range.OnOK();
    EXPECT_TRUE(range.IsModalSessionEnded());
    EXPECT_TRUE(Responder().Messages().empty());
    EXPECT_EQ(range.m_nStage, 1);
    EXPECT_EQ(range.m_strEndStation, "K0+120");

    // With no design sections the dialog must still open, with both lists empty.
    m_tunnel.m_arShjDmSet.RemoveAll();
    CTinToSdDlg empty;
    empty.BeginModalSession();
    EXPECT_EQ(empty.m_cbStartStation->count(), 0);
    EXPECT_EQ(empty.m_cbEndStation->count(), 0);
}

TEST_F(GenerationDialogs, SampleDataOkChecksInOrder)
{
    // A case holds the whole input of the dialog except the right side, which stays off. Each
    // refused case breaks one rule while the other entries stay valid.
    struct Case {
        const char* name;
        bool custom;
        const char* list;
        const char* interval;
        const char* deviation;
        bool heightRange;
        const char* minHeight;
        const char* maxHeight;
        bool left;
        const char* spacing;
        const char* spacingDeviation;
        const char* message;  // null: accepted
    };
    const char* const deviationText = "里程偏差不可大于1m且不能大于里程间隔的1/5";
    const char* const spacingText = "测量点的间隔偏差应小于点平均间距的1/3";
    // Limits that are just met are accepted. A deviation of 1 passes at interval 5, since 5/5 = 1,
    // and fails at 4, where the fifth is 0.8. A spacing deviation of 0.3 passes at 0.9 and fails
    // at 0.8, whose third is about 0.27. Heights 0.04 apart are too close, 0.1 apart are enough.
    const Case cases[] = {
        {"defaults", false, "", "5", "0.05", false, "-100", "100", true, "1", "0.05", nullptr},
        {"deviation a fifth of the interval", false, "", "5", "1", false, "-100", "100", true, "1", "0.05", nullptr},
        {"deviation over a fifth", false, "", "4", "1", false, "-100", "100", true, "1", "0.05", deviationText},
        {"a custom list skips the stretch", true, "K9+999", "5", "0.05", false, "-100", "100", true, "1", "0.05", nullptr},
        {"a custom list still checks the rest", true, "K9+999", "4", "1", false, "-100", "100", true, "1", "0.05",
         deviationText},
        {"an empty custom list", true, " \r\n", "5", "0.05", false, "-100", "100", true, "1", "0.05",
         "你选择了自定义桩号，但桩号没有输入。你可以直接输入，也可以先按间隔添加。可以根据不同段落多次添加。"},
        {"a height range too narrow", false, "", "5", "0.05", true, "-1", "-0.96", true, "1", "0.05",
         "你设置了仅生成局部测量数据，最大高差应大于最小高差一定范围"},
        {"a height range wide enough", false, "", "5", "0.05", true, "-1", "-0.9", true, "1", "0.05", nullptr},
        {"no side", false, "", "5", "0.05", false, "-100", "100", false, "1", "0.05", "生成左侧与右侧数据至少选择一个。"},
        {"spacing deviation a third of 0.9", false, "", "5", "0.05", false, "-100", "100", true, "0.9", "0.3", nullptr},
        {"spacing deviation over a third of 0.8", false, "", "5", "0.05", false, "-100", "100", true, "0.8", "0.3",
         spacingText},
        {"interval out of range", false, "", "0.1", "0", false, "-100", "100", true, "1", "0.05",
         "请输入一个 0.2 至 100 之间的数字。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The dialog writes into the values, so each case starts from new ones.
        CGenSdClDataValues values;
        CGenSdClDataDlg dialog(values);
        dialog.BeginModalSession();
        dialog.m_chkCustomStations->setChecked(c.custom);
        // A custom list does without the stretch.
        if (c.custom)
            Choose(dialog.m_cbStartStation, "");
        dialog.m_editCustomList->setPlainText(ToQString(c.list));
        Choose(dialog.m_cbStationInterval, c.interval);
        Choose(dialog.m_cbStationDeviation, c.deviation);
        dialog.m_chkHeightRange->setChecked(c.heightRange);
        Choose(dialog.m_cbMinHeight, c.minHeight);
        Choose(dialog.m_cbMaxHeight, c.maxHeight);
        dialog.m_chkLeftSide->setChecked(c.left);
        // With the right side off, the left box alone decides whether any side is chosen.
        dialog.m_chkRightSide->setChecked(false);
        Choose(dialog.m_cbPointSpacing, c.spacing);
        Choose(dialog.m_cbSpacingDeviation, c.spacingDeviation);
        Responder().ClearEvents();
        dialog.OnOK();
        if (c.message) {
            // The comparison is with the full list of messages, so a second message after the
            // first refusal would fail the case too.
            EXPECT_EQ(Responder().Messages(), std::vector<CString>{c.message});
            EXPECT_FALSE(dialog.IsModalSessionEnded());
        } else {
            EXPECT_TRUE(Responder().Messages().empty());
            EXPECT_TRUE(dialog.IsModalSessionEnded());
        }
    }

    // The values stay with the model for the next opening.
    CGenSdClDataValues values;
    {
        // The inner block ends the first dialog before the second opens, so only the values object
        // can carry the entries over.
        CGenSdClDataDlg dialog(values);
        dialog.BeginModalSession();
        Choose(dialog.m_cbPointSpacing, "2");
        Choose(dialog.m_cbEndStation, "K0+400");
        dialog.OnOK();
    }
    EXPECT_EQ(values.m_dPointSpacing, 2.0);
    CGenSdClDataDlg again(values);
    again.BeginModalSession();
    EXPECT_EQ(FromQString(again.m_cbPointSpacing->currentText()), "2");
    // K0+400 is the end of the second stretch. Seeing it here, and not the preselected K0+120,
    // shows that stored values win over the layout's first stretch.
    EXPECT_EQ(FromQString(again.m_cbEndStation->currentText()), "K0+400");
}

} // namespace
