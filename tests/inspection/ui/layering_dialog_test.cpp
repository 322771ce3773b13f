// The subgrade layering settings dialog: the rows it loads and the checks OK makes of them, the
// carried median text, the templates, the minimum thickness range, and the station and lane
// choices taken from the cross-sections and the riro.

#include "../layering_fixture.h"
#include "inspection/ui/lj_fc_dlg.h"
#include "platform/codepage.h"
#include "scripted_interaction.h"

#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using LayeringRows = std::vector<CString>;

// The rows go in before the modal session begins, because that is when the grid is filled from
// them. The session stays open on return, and the caller owns the dialog and presses OK itself.
std::unique_ptr<CLjFcDlg> OpenLayering(const LayeringRows& rows)
{
    auto dialog = std::make_unique<CLjFcDlg>();
    for (const CString& row : rows)
        dialog->m_layerRows.Add(row);
    dialog->BeginModalSession();
    return dialog;
}

// Every grid row, cells 1 to 5 joined by "|".
LayeringRows LayeringGridRows(const CListEx& grid)
{
    // The blank input row at the end is included; it reads "||||", five empty cells with four bars
    // between them.
    LayeringRows rows;
    for (int r = 0; r < grid.GetRowCount(); ++r) {
        CString row = grid.GetCellText(r, 1);
        for (int c = 2; c <= 5; ++c)
            row += "|" + grid.GetCellText(r, c);
        rows.push_back(row);
    }
    return rows;
}

// Copies the dialog's own rows into a vector, so that a whole result can be compared at once. They
// hold the accepted grid only after OK has succeeded.
LayeringRows StoredLayerRows(const CLjFcDlg& d)
{
    LayeringRows rows;
    for (int i = 0; i < d.m_layerRows.GetSize(); ++i)
        rows.push_back(d.m_layerRows[i]);
    return rows;
}

// Each case gets a dialog of its own. A refusal must leave the session open with exactly one
// message, even where a row has several faults; an accepted case must close silently.
TEST(LayeringDialog, OkChecksEveryRowAndStoresItAsTyped)
{
    struct Case {
        const char* name;
        LayeringRows in;
        const char* refusal;   // null: OK closes with the rows out
        LayeringRows out;
    };
    // The pairs mark the limits: compaction 49 is refused and 50 passes, "96%" passes and is
    // stored with its sign, "96%%" does not. The crossfall mode may be blank only between the
    // first and last rows, so a single row, being both, needs one. A blank median takes the last
    // one given above it: 不变, blank, 从中线起算, blank is stored as 不变, 不变, 从中线起算, 从中线起算. With none
    // above, it stays blank.
    const Case cases[] = {
        {"only the input row", {}, "请输入分层序列", {}},
        {"count 0", {"0,0.2,96,按车道,不变"}, "分层序列第1行中层数必须输入一个大于0的整数", {}},
        {"count no number", {"a,0.2,96,按车道,不变"}, "分层序列第1行中层数“a”不是有效的数值", {}},
        {"thickness not read whole", {"4,0.2O,96,按车道,不变"}, "分层序列第1行中层厚“0.2O”不是有效的数值", {}},
        {"compaction 96%%", {"4,0.2,96%%,按车道,不变"}, "分层序列第1行中压实度“96%%”不是有效的数值", {}},
        {"thickness 0.009", {"4,0.009,96,按车道,不变"}, "分层序列第1行中层厚必须输入", {}},
        {"compaction 49", {"4,0.2,49,按车道,不变"}, "分层序列第1行中压实度必须正确输入", {}},
        {"compaction 50 and 96%", {"4,0.2,50,按车道,不变", "1,0.3,96%,-2,"}, nullptr,
         {"4,0.2,50,按车道,不变", "1,0.3,96%,-2,不变"}},
        {"one row needs its mode", {"4,0.2,96,,不变"},
         "分层序列第1行有误，横坡方式首行及最后一行必须 输入，其他行不输可表示过渡", {}},
        {"the last of three needs its mode", {"4,0.2,96,按车道,不变", "1,0.2,94,,", "1,0.3,93,,"},
         "分层序列第3行有误，横坡方式首行及最后一行必须 输入，其他行不输可表示过渡", {}},
        {"the middle of three passes", {"4,0.2,96,按车道,不变", "1,0.2,94,,", "1,0.3,93,-3;3,"}, nullptr,
         {"4,0.2,96,按车道,不变", "1,0.2,94,,不变", "1,0.3,93,-3;3,不变"}},
        {"the median carried", {"1,0.2,96,按车道,不变", "1,0.2,96,按车道,", "1,0.2,96,按车道,从中线起算", "1,0.2,96,按车道,"},
         nullptr, {"1,0.2,96,按车道,不变", "1,0.2,96,按车道,不变", "1,0.2,96,按车道,从中线起算", "1,0.2,96,按车道,从中线起算"}},
        {"no median given yet", {"1,0.2,96,按车道,", "1,0.2,96,按车道,不变"}, nullptr,
         {"1,0.2,96,按车道,", "1,0.2,96,按车道,不变"}},
        // A short stored row is shown padded and named by OK, not dropped with the rows after it.
        {"a short row", {"4,0.2,96,按车道,不变", "1,0.3", "1,0.3,93,-2,"}, "分层序列第2行中压实度必须正确输入", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The responder is shared by all the cases, so messages left from an earlier one would
        // break the exact comparison below.
        Responder().ClearEvents();
        auto d = OpenLayering(c.in);
        // One more than the rows passed in, for the blank input row; with no rows it stands alone,
        // and OK then asks for a sequence.
        EXPECT_EQ(d->m_grid.GetRowCount(), static_cast<int>(c.in.size()) + 1);
        d->OnOK();
        if (c.refusal) {
            EXPECT_FALSE(d->IsModalSessionEnded());
            EXPECT_EQ(Responder().Messages(), std::vector<CString>{c.refusal});
        } else {
            EXPECT_TRUE(d->IsModalSessionEnded());
            EXPECT_TRUE(Responder().Messages().empty());
            EXPECT_EQ(StoredLayerRows(*d), c.out);
        }
    }
}

// The comma separates the fields of a stored row, so "-3,3" would turn five fields into six and
// shift the median. The two sides are written "-3;3" instead.
TEST(LayeringDialog, ACommaTypedInACellIsRefused)
{
    auto d = OpenLayering({"4,0.2,96,按车道,不变"});
    d->m_grid.SetCellText(0, 4, "-3,3");
    d->OnOK();
    EXPECT_FALSE(d->IsModalSessionEnded());
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"分层序列第1行中不能输入逗号，两侧横坡请用“;”分隔"});
}

// The sixth field "x" is left out, and the two-field row gets three blank cells, so both come out
// five cells wide.
TEST(LayeringDialog, LoadingPadsShortRowsAndIgnoresExtraFields)
{
    auto d = OpenLayering({"4,0.2,96,按车道,不变,x", "1,0.3"});
    EXPECT_EQ(LayeringGridRows(d->m_grid), (LayeringRows{"4|0.2|96|按车道|不变", "1|0.3|||", "||||"}));
}

// Entry 0 leaves the grid as it is, while the others replace all of its rows: entry 5 gives six
// rows and entry 1 gives four, each followed by the blank input row.
TEST(LayeringDialog, TemplatesReplaceTheSequence)
{
    auto d = OpenLayering({"4,0.2,96,按车道,不变"});
    d->m_cbTemplate->setCurrentIndex(5);
    d->OnSelchangeTemplate();
    const LayeringRows transition{"4|0.2|96|按车道|不变",          "1|0.2|94|按车道|不变",
                          "2|0.25|94|按车道|从中线起算",   "1|0.25|93|按车道|从中线起算",
                          "9|0.25|93||从中线起算",         "1|0.3|93|-2|从中线起算",
                          "||||"};
    EXPECT_EQ(LayeringGridRows(d->m_grid), transition);
    d->m_cbTemplate->setCurrentIndex(0);
    d->OnSelchangeTemplate();
    EXPECT_EQ(LayeringGridRows(d->m_grid), transition);
    d->m_cbTemplate->setCurrentIndex(1);
    d->OnSelchangeTemplate();
    EXPECT_EQ(LayeringGridRows(d->m_grid), (LayeringRows{"4|0.2|96|按车道|不变", "1|0.2|94|按车道|不变", "2|0.25|94|按车道|从中线起算",
                                         "1|0.3|93|按车道|从中线起算", "||||"}));
    // Four rows are stored from a grid of five, as the blank input row is not taken.
    d->OnOK();
    EXPECT_TRUE(d->IsModalSessionEnded());
    EXPECT_EQ(d->m_layerRows.GetSize(), 4);
}

// A field that fails its check shows its message; the template comes all the same, and the field
// shows its last accepted value.
TEST(LayeringDialog, ATemplateIsAppliedPastAFieldThatFails)
{
    // Starts with no rows, so the five counted below are the four of the template and the input
    // row.
    auto d = OpenLayering({});
    d->m_editBackDig->setText("x");
    d->m_cbTemplate->setCurrentIndex(3);
    d->OnSelchangeTemplate();
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"请输入一个数字。"});
    EXPECT_EQ(d->m_grid.GetRowCount(), 5);
    EXPECT_EQ(d->m_editBackDig->text(), "0.8");
}

// Both ends belong to the range: 0.02 and 1.0 are accepted, 0.01 and 1.5 refused.
TEST(LayeringDialog, TheMinimumThicknessRange)
{
    const std::pair<const char*, bool> cases[] = {{"0.01", false}, {"1.5", false}, {"0.02", true}, {"1.0", true}};
    for (const auto& [text, accepted] : cases) {
        SCOPED_TRACE(text);
        Responder().ClearEvents();
        auto d = OpenLayering({"4,0.2,96,按车道,不变"});
        // The default shown before anything is typed; it lies inside the range, so a refusal can
        // come only from the text set next.
        EXPECT_EQ(d->m_editMinThickness->text(), "0.12");
        d->m_editMinThickness->setText(text);
        d->OnOK();
        EXPECT_EQ(d->IsModalSessionEnded(), accepted);
        if (!accepted)
            EXPECT_EQ(Responder().Messages(), std::vector<CString>{"请输入一个 0.02 至 1 之间的数字。"});
        else
            EXPECT_DOUBLE_EQ(d->m_minLayerThickness, std::stod(text));
    }
}

class LayeringDialogOnSections : public LayeringTest {};

// Opening the dialog reads the sections and the riro, so both must be set up before OpenLayering
// is called.
TEST_F(LayeringDialogOnSections, StationsFromTheComputedRangeAndLanesTheRiroHas)
{
    LayeredSection(0, 100.0, 100.0);
    LayeredSection(1, 120.5, 100.0);
    LayeredSection(2, 140.0, 100.0);
    // The range now starts at index 1, which leaves out the section at 100.0: the lists hold 120.5
    // and then 140.0.
    m_model.m_nCalcFirst = 1;
    auto d = OpenLayering({});
    ASSERT_EQ(d->m_cbStart->count(), 2);
    EXPECT_EQ(FromQString(d->m_cbStart->itemText(0)), Line().FormatStation(120.5, 1, -100));
    EXPECT_EQ(FromQString(d->m_cbEnd->itemText(1)), Line().FormatStation(140.0, 1, -100));
    EXPECT_TRUE(FromQString(d->m_cbStart->itemText(0)).Left(1) == "K");
    // The stations are offered but none is chosen, since no start station was handed in.
    EXPECT_TRUE(d->m_cbStart->currentText().isEmpty());
    // Column 4 holds the crossfall mode, the cell that takes 按车道 or a slope such as -2.
    const CStringArray& modes = d->m_grid.m_arrColAttrib[4].m_arrChoices;
    ASSERT_EQ(modes.GetSize(), 8);
    EXPECT_EQ(modes[1], "按左车道");
    EXPECT_EQ(modes[2], "按右车道");

    // With -1 for the right carriageway, its choice disappears and the later ones move up by one:
    // eight become seven, and "-2" now stands at index 2. A new dialog is opened to get the list
    // built from the changed riro.
    Line().m_BzhHdm.m_nRightCarriageway = -1;
    auto leftOnly = OpenLayering({});
    const CStringArray& fewer = leftOnly->m_grid.m_arrColAttrib[4].m_arrChoices;
    ASSERT_EQ(fewer.GetSize(), 7);
    EXPECT_EQ(fewer[1], "按左车道");
    EXPECT_EQ(fewer[2], "-2");
}

} // namespace
