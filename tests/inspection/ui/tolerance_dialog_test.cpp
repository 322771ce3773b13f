// The structure tolerance dialog: what a text handed in shows, what OK writes by kind, the
// presets, the range checks, and the full layout that keeps C and M for stake-out and plan.

#include "inspection/ui/jgw_xch_dlg.h"
#include "platform/codepage.h"
#include "scripted_interaction.h"

#include <QCheckBox>
#include <QComboBox>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

void ChooseToleranceEntry(QComboBox* combo, const char* text)
{
    // findText gives -1 for a text that is not in the list, and index -1 clears the choice, so the
    // name must be spelled exactly as the entry is, sign included.
    combo->setCurrentIndex(combo->findText(ToQString(text)));
}

void ChoosePreset(CJgwXchDlg& d, const char* name)
{
    // The entry is made current first, since the handler called next fills the fields from the
    // current one.
    ChooseToleranceEntry(d.m_cbPreset, name);
    d.OnSelchangePreset();
}

CString ToleranceShown(QComboBox* combo)
{
    return FromQString(combo->currentText());
}

TEST(ToleranceDialog, TextInActionsTextOut)
{
    // Each case runs the same way: hand in the text, open, act, press OK, then compare the text or
    // look for the range message.
    struct Case {
        const char* name;
        int kind;
        const char* in;
        std::function<void(CJgwXchDlg&)> act;
        const char* out;   // null: the dialog stays open with the range message
    };
    const auto none = [](CJgwXchDlg&) {};
    // A pointer to member names the combo box before there is a dialog, as each case gets its own
    // one later. The returned function holds copies of both arguments, so it stays usable after
    // this call has ended.
    const auto setText = [](QComboBox* CJgwXchDlg::*combo, const char* text) {
        return [combo, text](CJgwXchDlg& d) { (d.*combo)->setEditText(ToQString(text)); };
    };
    // The full order is P;L;U;C;M, with M present only when its box is ticked. Levelling leaves P
    // out, and plan position writes P alone. Stake-out and plan position write C and M too once a
    // preset was chosen; without one, a short text stays short. Numbers are written in plain form,
    // so "+5" comes back as 5.
    const Case cases[] = {
        {"empty, every item", CJgwXchDlg::KindAll, "", none, "10;-10;10;6"},
        {"levelling with M", CJgwXchDlg::KindLevelling, "-2;2;2;1", none, "-2;2;2;1"},
        {"levelling without M", CJgwXchDlg::KindLevelling, "-2;2;2", none, "-2;2;2"},
        {"levelling, M turned off", CJgwXchDlg::KindLevelling, "-2;2;2;1",
         [](CJgwXchDlg& d) {
             // The handler is called directly after the box is changed. With the box off, the
             // fourth field of the levelling text is dropped.
             d.m_checkMutual->setChecked(false);
             d.OnMutualCheck();
         },
         "-2;2;2"},
        {"an empty field keeps its default", CJgwXchDlg::KindAll, "50;;10;6", none, "50;-10;10;6"},
        {"a signed field reads as its number", CJgwXchDlg::KindAll, "5;+5;10;6", none, "5;5;10;6"},
        {"the entry +10", CJgwXchDlg::KindAll, "", [](CJgwXchDlg& d) { ChooseToleranceEntry(d.m_cbElevHigh, "+10"); }, "10;-10;10;6"},
        {"eight decimals kept, the ninth rounded", CJgwXchDlg::KindAll, "",
         [&](CJgwXchDlg& d) {
             // Of the nine decimals of -1.123456789 eight are written, the last rounded up from 8
             // to 9.
             d.m_cbPlan->setEditText("0.125");
             d.m_cbElevLow->setEditText("-1.123456789");
         },
         "0.125;-1.12345679;10;6"},
        {"U 0", CJgwXchDlg::KindAll, "", setText(&CJgwXchDlg::m_cbElevHigh, "0"), nullptr},
        {"C 31", CJgwXchDlg::KindAll, "", setText(&CJgwXchDlg::m_cbLevelCoef, "31"), nullptr},
        {"L -301", CJgwXchDlg::KindAll, "", setText(&CJgwXchDlg::m_cbElevLow, "-301"), nullptr},
        {"stake-out with a preset keeps its C and M", CJgwXchDlg::KindStakeout, "",
         [](CJgwXchDlg& d) { ChoosePreset(d, "支座垫石小"); }, "5;-2;2;2;1"},
        {"plan position with a preset", CJgwXchDlg::KindPlanPosition, "", [](CJgwXchDlg& d) { ChoosePreset(d, "支座垫石小"); },
         "5;-2;2;2;1"},
        {"stake-out short text", CJgwXchDlg::KindStakeout, "50;-15;10", none, "50;-15;10"},
        {"stake-out keeps a handed-in C and M", CJgwXchDlg::KindStakeout, "50;-15;10;4;3", none, "50;-15;10;4;3"},
        {"plan position short text", CJgwXchDlg::KindPlanPosition, "50", none, "50"},
        {"plan position edited", CJgwXchDlg::KindPlanPosition, "50", setText(&CJgwXchDlg::m_cbPlan, "8"), "8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Messages of earlier cases are dropped, so the counts below belong to this case alone.
        Responder().ClearEvents();
        CJgwXchDlg d;
        // The text must be handed in before the session begins, because opening is what reads it
        // into the fields, and also what refuses a damaged one.
        d.SetTolerance(c.kind, c.in);
        d.BeginModalSession();
        c.act(d);
        d.OnOK();
        // A null text marks a value outside its range: U 0 is below 1, C 31 above 30 and L -301
        // below -300. The dialog then stays open with one message, of which only the part common
        // to the range messages is compared.
        if (c.out) {
            EXPECT_TRUE(d.IsModalSessionEnded());
            EXPECT_EQ(d.m_strTolerance, c.out);
            EXPECT_TRUE(Responder().Messages().empty());
        } else {
            EXPECT_FALSE(d.IsModalSessionEnded());
            // Stops the test if there is no message, since the next line reads the first one.
            ASSERT_EQ(Responder().Messages().size(), 1u);
            EXPECT_GE(Responder().Messages()[0].Find("之间的数字。"), 0);
        }
    }

    // A field a file kept that does not read whole is named and the dialog does not open, leaving
    // the cell's text as it stood, rather than reading 0 or the digits before the slip.
    for (const char* slipped : {"x;+5;10;6", "5;-2;10abc;6"}) {
        SCOPED_TRACE(slipped);
        Responder().ClearEvents();
        CJgwXchDlg d;
        d.SetTolerance(CJgwXchDlg::KindAll, slipped);
        d.BeginModalSession();
        // The session is already over when BeginModalSession returns, with the result of a cancel,
        // so a caller that looks for IDOK keeps its text.
        EXPECT_TRUE(d.IsModalSessionEnded());
        EXPECT_EQ(d.GetModalResult(), IDCANCEL);
        EXPECT_EQ(d.m_strTolerance, slipped);
        ASSERT_EQ(Responder().Messages().size(), 1u);
        // The message quotes the faulty field alone, not the whole text. One operand must be a
        // CString, because two string pointers cannot be added.
        EXPECT_EQ(Responder().Messages()[0], "限差“" + CString(slipped[0] == 'x' ? "x" : "10abc") + "”不是有效的数值");
    }
}

TEST(ToleranceDialog, RangeMessagesNameTheirBounds)
{
    CJgwXchDlg d;
    d.SetTolerance(CJgwXchDlg::KindAll, "");
    d.BeginModalSession();
    // Only one field is wrong at each OK: the previous one is put right before the next is
    // spoiled. Each press thus adds exactly one message, and the four stand in the order of the
    // steps.
    d.m_cbElevLow->setEditText("-301");
    d.OnOK();
    d.m_cbElevLow->setEditText("-5");
    d.m_cbElevHigh->setEditText("0");
    d.OnOK();
    d.m_cbElevHigh->setEditText("5");
    d.m_cbLevelCoef->setEditText("31");
    d.OnOK();
    // An empty field is not treated as 0 and out of range; it gets a message of its own without
    // bounds.
    d.m_cbLevelCoef->setEditText("");
    d.OnOK();
    EXPECT_FALSE(d.IsModalSessionEnded());
    EXPECT_EQ(Responder().Messages(), (std::vector<CString>{"请输入一个 -300 至 100 之间的数字。", "请输入一个 1 至 300 之间的数字。",
                                                            "请输入一个 1 至 30 之间的数字。", "请输入一个数字。"}));
}

TEST(ToleranceDialog, OpeningShowsTheTextAndEnablesByKind)
{
    CJgwXchDlg every;
    every.SetTolerance(CJgwXchDlg::KindAll, "");
    every.BeginModalSession();
    EXPECT_EQ(ToleranceShown(every.m_cbPlan), "10");
    EXPECT_EQ(ToleranceShown(every.m_cbElevLow), "-10");
    // M shows its default 2 although its box is off and the field disabled, so ticking the box
    // offers a usable value at once.
    EXPECT_EQ(ToleranceShown(every.m_cbMutual), "2");
    EXPECT_FALSE(every.m_checkMutual->isChecked());
    EXPECT_FALSE(every.m_cbMutual->isEnabled());
    EXPECT_EQ(every.m_cbPreset->count(), 14);
    // No preset is chosen at opening: -1 is no entry at all, unlike index 0, which is the first of
    // the 14.
    EXPECT_EQ(every.m_cbPreset->currentIndex(), -1);
    every.m_checkMutual->setChecked(true);
    every.OnMutualCheck();
    EXPECT_TRUE(every.m_cbMutual->isEnabled());

    // Enabled items per kind: P, L, U, C, the box, M.
    const std::pair<int, std::vector<bool>> kinds[] = {
        {CJgwXchDlg::KindStakeout, {true, true, true, false, false, false}},
        {CJgwXchDlg::KindPlanPosition, {true, false, false, false, false, false}},
        {CJgwXchDlg::KindLevelling, {false, true, true, true, true, true}},
    };
    for (const auto& [kind, enabled] : kinds) {
        SCOPED_TRACE(kind);
        CJgwXchDlg d;
        // M is enabled only while its box is ticked, and the fourth field of the levelling text is
        // what ticks it. The other two kinds keep C, the box and M disabled.
        d.SetTolerance(kind, kind == CJgwXchDlg::KindLevelling ? "-2;2;2;1" : "");
        d.BeginModalSession();
        const std::vector<bool> actual{d.m_cbPlan->isEnabled(),      d.m_cbElevLow->isEnabled(),
                                       d.m_cbElevHigh->isEnabled(),  d.m_cbLevelCoef->isEnabled(),
                                       d.m_checkMutual->isEnabled(), d.m_cbMutual->isEnabled()};
        EXPECT_EQ(actual, enabled);
    }
}

TEST(ToleranceDialog, PresetsFillEveryFieldAndTheBox)
{
    CJgwXchDlg d;
    d.SetTolerance(CJgwXchDlg::KindAll, "");
    d.BeginModalSession();
    // This preset has a value for M, so it ticks the box as well as filling the fields.
    ChoosePreset(d, "支座垫石小");
    EXPECT_EQ(ToleranceShown(d.m_cbPlan), "5");
    EXPECT_EQ(ToleranceShown(d.m_cbElevLow), "-2");
    EXPECT_EQ(ToleranceShown(d.m_cbElevHigh), "2");
    EXPECT_EQ(ToleranceShown(d.m_cbLevelCoef), "2");
    EXPECT_TRUE(d.m_checkMutual->isChecked());
    EXPECT_EQ(ToleranceShown(d.m_cbMutual), "1");
    // A preset without M has to undo what the one before it set: the box is cleared and M
    // disabled, otherwise the 1 from the first preset would reach the text.
    ChoosePreset(d, "高速一级填土路基");
    EXPECT_EQ(ToleranceShown(d.m_cbPlan), "50");
    EXPECT_EQ(ToleranceShown(d.m_cbElevLow), "-15");
    EXPECT_EQ(ToleranceShown(d.m_cbElevHigh), "10");
    EXPECT_EQ(ToleranceShown(d.m_cbLevelCoef), "6");
    EXPECT_FALSE(d.m_checkMutual->isChecked());
    EXPECT_FALSE(d.m_cbMutual->isEnabled());
    // The first entry changes nothing. The values of the preset before it stay, and OK writes them
    // as four fields since the box is off.
    d.m_cbPreset->setCurrentIndex(0);
    d.OnSelchangePreset();
    EXPECT_EQ(ToleranceShown(d.m_cbPlan), "50");
    d.OnOK();
    EXPECT_EQ(d.m_strTolerance, "50;-15;10;6");
}

TEST(ToleranceDialog, CancelHandsNothingBack)
{
    // DoModal does not return until the dialog is closed, so the edit and the cancel are queued
    // beforehand. The edit to 99 shows that the field is not copied to the text on the way out.
    Responder().AnswerDialog<CJgwXchDlg>(IDCANCEL, [](CJgwXchDlg& d) { d.m_cbPlan->setEditText("99"); });
    CJgwXchDlg d;
    d.SetTolerance(CJgwXchDlg::KindPlanPosition, "50");
    EXPECT_EQ(d.DoModal(), IDCANCEL);
    EXPECT_EQ(d.m_strTolerance, "50");
}

} // namespace
