// The cell dialogs of the junctions and of the rail superelevation rotation as the user works
// them: each cell text read into the fields, the fields changed or left, and the text composed
// again on OK, or the refusal that keeps the dialog open.

#include "dialog_session.h"

#include "designaids/ui/dialog_controls.h"
#include "designaids/ui/jchk_dlg.h"
#include "designaids/ui/jchk_shx_dlg.h"
#include "designaids/ui/rail_chg_set_dlg.h"
#include "geometry/angle_text.h"
#include "platform/codepage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

// Checks three cell dialogs by a round trip: the cell text is put into the dialog's string
// members, BeginModalSession spreads it over the fields, and PressOk either composes the text
// again and ends the session or returns the refusal message and leaves it open. The strings must
// therefore be set before the session begins and the fields changed after it. Table cases build a
// fresh dialog for each entry, so no state passes from one to the next. PressOk clears the
// responder's events first, which limits the messages it returns to those of that press.
TEST(JunctionPlanDialog, ReadsAndComposesTheJunctionText)
{
    using Edit = std::function<void(CJchkDlg&)>;
    // The returned lambda copies the index and the pointer, since it runs after setLeft has
    // returned; the pointer stays good because the callers pass string literals.
    const auto setLeft = [](int value, const char* text) {
        return [=](CJchkDlg& d) { d.m_editValues[CJchkDlg::Left][value]->setText(text); };
    };
    struct Case {
        const char* name;
        const char* text;
        Edit edit;
        const char* composed;  // null: refused with the message
        const char* message;
    };
    const char* const leftAngle = "您选择了计算左侧相交道路，但所输入的夹角有误。";
    // A side is a tick and ten values parted by ";", the left side before "|" and the right one
    // after it. Short groups are filled up when composed, so a bare "0" becomes "0" followed by
    // ten semicolons. Angles are typed as degrees, then two digits each of minutes and seconds:
    // 179.2000 is 179°20' and is accepted, while 180.0000 and 0.0001, a single second, are
    // refused. An unticked side is not checked, so "abc" passes through as it stands.
    const Case cases[] = {
        {"a left group alone leaves the right side off", "1;60;50;15;20;15;20;7.5;10;7.5;10", {},
         "1;60;50;15;20;15;20;7.5;10;7.5;10|0;;;;;;;;;;", nullptr},
        {"full-width separators read as plain ones", "1；60;50。5;15|0；;",  {}, "1;60;50.5;15;;;;;;;|0;;;;;;;;;;", nullptr},
        {"a ticked side needs its angle", "1;;50", {}, nullptr, leftAngle},
        {"an unticked side is written as it stands", "0;;50|0;abc", {}, "0;;50;;;;;;;;|0;abc;;;;;;;;;", nullptr},
        {"a half turn is no crossing", "1;60|0", setLeft(CJchkDlg::Beta, "180.0000"), nullptr, leftAngle},
        {"179 degrees 20 minutes crosses", "1;60|0", setLeft(CJchkDlg::Beta, "179.2000"), "1;179.2000;;;;;;;;;|0;;;;;;;;;;",
         nullptr},
        {"the right side is checked too", "0|1;0.0001", {}, nullptr, "您选择了计算右侧相交道路，但所输入的夹角有误。"},
        {"an empty text opens on both sides ticked", "", {}, nullptr, leftAngle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CJchkDlg dialog;
        dialog.m_strText = c.text;
        dialog.BeginModalSession();
        // Cases written with {} hold an empty function, which would throw if it were called.
        if (c.edit)
            c.edit(dialog);
        bool closed = false;
        const std::vector<CString> messages = PressOk(dialog, closed);
        if (c.composed) {
            EXPECT_TRUE(messages.empty());
            EXPECT_TRUE(closed);
            EXPECT_EQ(dialog.m_strText, c.composed);
        } else {
            // The whole list is compared, so a second message after the expected one would fail
            // the case too.
            EXPECT_EQ(messages, std::vector<CString>{c.message});
            EXPECT_FALSE(closed);
        }
    }

    CJchkDlg dialog;
    dialog.BeginModalSession();
    // With no text the right side starts ticked, unlike a text that has a left group alone, which
    // leaves it off.
    EXPECT_TRUE(dialog.m_chkCompute[CJchkDlg::Right]->isChecked());
    EXPECT_EQ(dialog.m_tips.TextOf(dialog.m_editValues[CJchkDlg::Right][CJchkDlg::W2]),
              "输入右侧相交路基边线至道路中线距离，不处理请留空不输");
    // The picture keeps its proportions at the width it is given.
    EXPECT_EQ(dialog.m_pSketch->heightForWidth(828), 718);
}

TEST(JunctionPlanDialog, StraightAcrossFillsTheOtherSide)
{
    CJchkDlg dialog;
    dialog.m_strText = "1;60;50;15;25;20;30;7.5;10;6.5;9|1";
    dialog.BeginModalSession();
    dialog.m_btnStraightLeft->click();
    QLineEdit* const* right = dialog.m_editValues[CJchkDlg::Right];
    // The angle is compared by value, as its text may carry minutes and seconds: 180 less the left
    // side's 60 is 120.
    EXPECT_NEAR(ParseAngleText(Text(right[CJchkDlg::Beta])), ParseAngleText("120"), 1e-9);
    // The length and the last four values are carried over as they are, while the two pairs
    // between them change places: 15, 25, 20, 30 on the left becomes 20, 30, 15, 25 on the right.
    const std::vector<CString> expected = {"50", "20", "30", "15", "25", "7.5", "10", "6.5", "9"};
    // Beta is checked above and left out of the list, so the list starts at Length and its index
    // is one behind the enumerator.
    for (int k = CJchkDlg::Length; k <= CJchkDlg::W4; ++k)
        EXPECT_EQ(Text(right[k]), expected[k - 1]) << k;

    // From the right, an empty angle counts as 0, so the left riro crosses at 180 degrees.
    right[CJchkDlg::Beta]->clear();
    // The angle becomes 180 less 0. The button does not refuse it, though OK refuses a half turn
    // on a ticked side. The pairs change places a second time, which brings 15 back to the left
    // side's first place.
    dialog.m_btnStraightRight->click();
    EXPECT_NEAR(ParseAngleText(Text(dialog.m_editValues[CJchkDlg::Left][CJchkDlg::Beta])), ParseAngleText("180"), 1e-9);
    EXPECT_EQ(Text(dialog.m_editValues[CJchkDlg::Left][CJchkDlg::R1]), "15");
}

TEST(JunctionVerticalDialog, DefaultsRangesGridsAndTheRowsCells)
{
    // No cell text is set, so the values shown are the dialog's own defaults.
    CJchkShxDlg fresh;
    fresh.BeginModalSession();
    EXPECT_EQ(Text(fresh.m_editWidth1), "12");
    EXPECT_EQ(Text(fresh.m_editCrossfall1), "-2");
    EXPECT_EQ(Text(fresh.m_editGrade2), "-2");
    EXPECT_EQ(Text(fresh.m_editRadius), "20");
    EXPECT_EQ(Text(fresh.m_editInterval), "0.02");
    EXPECT_FALSE(fresh.m_gridA.isEnabled());
    EXPECT_FALSE(fresh.m_gridB.isEnabled());
    EXPECT_EQ(fresh.m_gridA.GetRowCount(), 1);
    EXPECT_EQ(fresh.m_gridB.GetColumnTitle(1), "距O点距离");
    // The tick is what opens a grid for typing, and it governs its own grid alone: B stays
    // disabled while A is switched on and off.
    fresh.m_chkGiveA->click();
    EXPECT_TRUE(fresh.m_gridA.isEnabled());
    EXPECT_FALSE(fresh.m_gridB.isEnabled());
    fresh.m_chkGiveA->click();
    EXPECT_FALSE(fresh.m_gridA.isEnabled());

    // The field is held as a pointer to member, so one loop can reach a different edit in each
    // fresh dialog. The other fields keep their valid defaults, so the one message expected can
    // come only from the value typed. The values lie just beyond a limit, such as 11 against a
    // range that ends at 10.
    struct Refusal {
        QLineEdit* CJchkShxDlg::*edit;
        const char* text;
        const char* message;
    };
    const Refusal refusals[] = {
        {&CJchkShxDlg::m_editGrade1, "11", "请输入一个 -10 至 10 之间的数字。"},
        {&CJchkShxDlg::m_editWidth2, "0.05", "请输入一个 0.1 至 1000 之间的数字。"},
        {&CJchkShxDlg::m_editInterval, "0.005", "请输入一个 0.01 至 1 之间的数字。"},
        {&CJchkShxDlg::m_editRadius, "0.4", "请输入一个 0.5 至 1000 之间的数字。"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.text);
        CJchkShxDlg dialog;
        dialog.BeginModalSession();
        (dialog.*r.edit)->setText(r.text);
        bool closed = false;
        EXPECT_EQ(PressOk(dialog, closed), std::vector<CString>{r.message});
        EXPECT_FALSE(closed);
    }

    // A row's cells come back as they went in; elevations only for a ticked riro.
    CJchkShxDlg dialog;
    // The full-width separator is read like a plain one and comes back plain in the composed text.
    dialog.m_strCentre = "100；200;50.5";
    dialog.m_strRadius = "25";
    dialog.m_strInterval = "0.1";
    // Five values come first, then a distance and an elevation in each group after "|". Having
    // such groups is what ticks the box for A; the second road has none, so B stays unticked. The
    // second group, 20 and 50.9, lands in grid row 1.
    dialog.m_strRoad1 = "80;200;1.5;14;-2|10;50.7|20;50.9";
    dialog.m_strRoad2 = "100;120;-3;9;-1.5";
    dialog.BeginModalSession();
    EXPECT_TRUE(dialog.m_chkGiveA->isChecked());
    EXPECT_TRUE(dialog.m_gridA.isEnabled());
    EXPECT_FALSE(dialog.m_chkGiveB->isChecked());
    EXPECT_EQ(dialog.m_gridA.GetCellText(1, 2), "50.9");
    // Writing the cells directly works although the grid is disabled. Since B is not ticked, the
    // pair 5 and 49 must be missing from the second road's text after OK.
    dialog.m_gridB.SetCellText(0, 1, "5");
    dialog.m_gridB.SetCellText(0, 2, "49");
    bool closed = false;
    EXPECT_TRUE(PressOk(dialog, closed).empty());
    EXPECT_TRUE(closed);
    EXPECT_EQ(dialog.m_strCentre, "100;200;50.5");
    EXPECT_EQ(dialog.m_strRadius, "25");
    EXPECT_EQ(dialog.m_strInterval, "0.1");
    EXPECT_EQ(dialog.m_strRoad1, "80;200;1.5;14;-2|10;50.7|20;50.9");
    EXPECT_EQ(dialog.m_strRoad2, "100;120;-3;9;-1.5");
}

TEST(RailRotationDialog, TextFormsReadAndComposed)
{
    struct Case {
        const char* text;
        int mode;
        const char* offset;      // the offset shown
        int rotation;            // the elevation rotation item
        const char* composed;
    };
    // A text with an offset opens in the Other mode and keeps the offset when composed. A bare 是
    // or 否 picks one of the plain modes, where 0.255 is shown but not written. Two texts come back
    // in another form: the empty one as 是, and 旋转不偏移 as an offset of 0 with rotation.
    const Case cases[] = {
        {"0.515;否", CRailChgSetDlg::Other, "0.515", CRailChgSetDlg::RotationNo, "0.515;否"},
        {"0.255", CRailChgSetDlg::Other, "0.255", CRailChgSetDlg::RotationUnset, "0.255"},
        {"0.255;是", CRailChgSetDlg::Other, "0.255", CRailChgSetDlg::RotationYes, "0.255;是"},
        {"旋转不偏移", CRailChgSetDlg::Other, "0", CRailChgSetDlg::RotationYes, "0;是"},
        {"", CRailChgSetDlg::Rotation, "0.255", CRailChgSetDlg::RotationUnset, "是"},
        {"是", CRailChgSetDlg::Rotation, "0.255", CRailChgSetDlg::RotationUnset, "是"},
        {"否", CRailChgSetDlg::NoRotation, "0.255", CRailChgSetDlg::RotationUnset, "否"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CRailChgSetDlg dialog;
        dialog.m_strText = c.text;
        dialog.BeginModalSession();
        // The array is indexed by the mode value, so its order must follow the enumerators.
        const QRadioButton* modes[] = {dialog.m_rbNoRotation, dialog.m_rbRotation, dialog.m_rbOther};
        EXPECT_TRUE(modes[c.mode]->isChecked());
        EXPECT_EQ(FromQString(dialog.m_cbOffset->currentText()), c.offset);
        // The rotation enumerators serve as item indexes of the list, so reordering its items
        // would change what they mean; item 2, 否, is checked further down.
        EXPECT_EQ(dialog.m_cbElevationRotation->currentIndex(), c.rotation);
        bool closed = false;
        EXPECT_TRUE(PressOk(dialog, closed).empty());
        EXPECT_TRUE(closed);
        EXPECT_EQ(dialog.m_strText, c.composed);
    }

    // An offset that does not read whole, of no number or the digits before a slip, is named and
    // the dialog does not open; the cell keeps its text.
    for (const char* text : {"外轨;x", "0.2x5;是"}) {
        SCOPED_TRACE(text);
        // The message comes while the session begins, before any PressOk could clear older ones,
        // so the events are cleared here.
        Responder().ClearEvents();
        CRailChgSetDlg slipped;
        slipped.m_strText = text;
        slipped.BeginModalSession();
        // The session is already over when BeginModalSession returns, with the result of a cancel,
        // so a caller sees no accepted text.
        EXPECT_TRUE(slipped.IsModalSessionEnded());
        EXPECT_EQ(slipped.GetModalResult(), IDCANCEL);
        EXPECT_EQ(slipped.m_strText, text);
        // The message quotes everything before the first ";": for "0.2x5;是" that is 0.2x5, not the
        // 0.2 that could still be read.
        const CString offset = CString(text).Left(CString(text).Find(';'));
        EXPECT_EQ(Responder().Messages(), std::vector<CString>{"“" + offset + "”不是有效的数值"});
    }

    CRailChgSetDlg dialog;
    dialog.BeginModalSession();
    EXPECT_EQ(dialog.m_cbElevationRotation->count(), 3);
    EXPECT_EQ(FromQString(dialog.m_cbElevationRotation->itemText(2)), "否");
    // Other is the mode whose composed text carries the offset, so it is chosen before the faulty
    // number is typed. Unlike a bad offset in the cell text, one typed by the user keeps the
    // dialog open for another try.
    dialog.m_rbOther->setChecked(true);
    dialog.m_cbOffset->setEditText("abc");
    bool closed = false;
    EXPECT_EQ(PressOk(dialog, closed), std::vector<CString>{"请输入一个数字。"});
    EXPECT_FALSE(closed);
}

} // namespace
