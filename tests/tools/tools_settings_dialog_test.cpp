// The tools' settings dialog and the common-point dialog in the started program, and the tools'
// section going through the document: open, save and File New.

#include "../app/started_program_fixture.h"

#include "app/help_browser.h"
#include "app/html_help_dlg.h"
#include "app/process_objects.h"
#include "document/vaza_doc.h"
#include "graphics/draw_view.h"
#include "platform/codepage.h"
#include "platform/file_paths.h"
#include "scripted_interaction.h"
#include "test_support.h"
#include "tools/ui/aux_set_dlg.h"
#include "tools/ui/aux_view.h"
#include "tools/ui/zb_zhh_csh_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <functional>
#include <set>
#include <vector>

namespace {

using Rows = std::vector<std::vector<const char*>>;

// Drives the tools' dialogs through the running program and checks what reaches the view and the
// file. A test first registers an answer for a dialog class with Responder(), then calls DoModal
// or a view command; the callback works on the open dialog, and results are read after the modal
// call returns. Values pass from dialog cells to the view's point arrays and m_set, and from there
// through g_pDoc into a saved file and back. The dialogs and tests share one view, so seeded
// points and settings carry over between the steps of a test.
class ToolsSettingsDialogTest : public StartedProgramTest {
protected:
    // Start() comes before g_pAuxView is read, since the view is taken from the started program. A
    // fatal failure here keeps the test body from running, so the tests use m_view without a null
    // check of their own.
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        ASSERT_TRUE(Start());
        m_view = g_pAuxView;
        ASSERT_NE(m_view, nullptr);
    }

    // Runs the common-point dialog of the mode: the rows are typed over the grid (from row 0),
    // then OK; a dialog OK leaves open is cancelled.
    int RunPoints(int mode, const Rows& typed)
    {
        // The answer must be registered before DoModal below, which does not return until the
        // dialog has ended. Capturing by reference is sound because the callback runs while this
        // frame is still alive.
        Responder().AnswerDialog<CZbZhhCshDlg>(IDOK, [&](CZbZhhCshDlg& d) {
            CListEx& grid = d.m_wndList;
            // One row more than was typed stays blank at the end, so an accepted input also shows
            // that a trailing blank row is not taken for an incomplete point. With no typed rows
            // the grid is a single blank row.
            grid.SetRowCount(static_cast<int>(typed.size()) + 1);
            for (size_t r = 0; r < typed.size(); ++r)
                for (size_t c = 0; c < typed[r].size(); ++c)
                    grid.SetCellText(static_cast<int>(r), static_cast<int>(c) + 1, typed[r][c]);
            d.OnOK();
            // A refused OK leaves the modal session running and DoModal would not return. Ending
            // it with IDCANCEL also turns the refusal into a return value the caller can test.
            if (!d.IsModalSessionEnded())
                d.EndDialog(IDCANCEL);
        });
        CZbZhhCshDlg dialog;
        // Set before DoModal because the mode decides the prompt and the columns of the grid
        // shown.
        dialog.m_nMode = mode;
        return dialog.DoModal();
    }

    // The ids of the enabled inputs of the settings dialog.
    static std::set<int> EnabledInputs(CAuxSetDlg& d)
    {
        std::set<int> ids;
        for (QWidget* w : d.findChildren<QWidget*>()) {
            // Only the two solve buttons count among the push buttons; they are compared by
            // pointer, so other buttons such as Help stay out of the set.
            const bool input = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                               qobject_cast<QCheckBox*>(w) || w == d.m_btnSolveFour || w == d.m_btnSolveSeven;
            // isEnabled() is also false when a parent widget is disabled, so this is the state the
            // user meets. Widgets without an object name have no id to report and are passed over;
            // the others carry their numeric id as the name.
            if (input && w->isEnabled() && !w->objectName().isEmpty())
                ids.insert(w->objectName().toInt());
        }
        return ids;
    }

    // Borrowed from the running program; the fixture does not delete it.
    CAuxView* m_view = nullptr;
};

} // namespace

// The order matters: the seeded points are shown first, then refused inputs must leave them in
// place, and only at the end do accepted inputs replace them.
TEST_F(ToolsSettingsDialogTest, CommonPointsAreShownCheckedAndStoredAsTyped)
{
    // A stored point is one comma-separated string. The second one is deliberately short and must
    // fill two cells and leave two blank; the seven-parameter one has eight fields, of which the
    // six that have a column are shown.
    m_view->m_arrFourParamPoints.Add("1,2,3,4");
    m_view->m_arrFourParamPoints.Add("5,6");
    m_view->m_arrSevenParamPoints.Add("1,2,3,4,5,6,7,8");
    struct Shown {
        int mode;
        const char* prompt;
        std::vector<const char*> headings;
        // Cells without the sequence column. The last blank row of each case is the spare one
        // offered after the stored points.
        std::vector<std::vector<const char*>> cells;
    };
    const Shown shownCases[] = {
        {1, "输入至少两个公共点在转换前后的坐标值：", {"序号", "转换前X", "转换前Y", "转换后X", "转换后Y"},
         {{"1", "2", "3", "4"}, {"5", "6", "", ""}, {"", "", "", ""}}},
        {2, "输入至少三个公共点在转换前后的坐标值，如果只输入一个则只计算3参数：",
         {"序号", "转换前X", "转换前Y", "转换前Z", "转换后X", "转换后Y", "转换后Z"},
         {{"1", "2", "3", "4", "5", "6"}, {"", "", "", "", "", ""}}},
    };
    for (const Shown& s : shownCases) {
        SCOPED_TRACE(s.mode);
        Responder().AnswerDialog<CZbZhhCshDlg>(IDCANCEL, [&](CZbZhhCshDlg& d) {
            EXPECT_EQ(FromQString(d.m_stPrompt->text()), s.prompt);
            CListEx& grid = d.m_wndList;
            // A failed ASSERT leaves only this callback, which is enough to keep the loops below
            // from indexing past the expected lists.
            ASSERT_EQ(grid.GetColumnCount(), static_cast<int>(s.headings.size()));
            for (int c = 0; c < grid.GetColumnCount(); ++c)
                EXPECT_EQ(grid.GetColumnTitle(c), s.headings[c]);
            ASSERT_EQ(grid.GetRowCount(), static_cast<int>(s.cells.size()));
            for (int r = 0; r < grid.GetRowCount(); ++r)
                for (int c = 1; c < grid.GetColumnCount(); ++c)
                    EXPECT_EQ(grid.GetCellText(r, c), s.cells[r][c - 1]) << r << " " << c;
        });
        CZbZhhCshDlg dialog;
        dialog.m_nMode = s.mode;
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    }

    struct Refused {
        int mode;
        Rows rows;
        const char* message;
    };
    // Row and column numbers in the messages count from 1 and leave out the sequence column: "x"
    // in the second cell of the second row gives row 2, column 2. A blank row between filled ones
    // is an error, unlike one at the end. Mode 2 takes one point or at least three, so two
    // complete points are refused as well.
    const Refused refused[] = {
        {1, {}, "应至少输入两个公共点在转换前后的坐标值。"},
        {1, {{"1", "2", "3", "4"}, {"", "", "", ""}, {"1", "2", "3", "4"}}, "第2行数据输入不完整。"},
        {1, {{"1", "2", "3", "4"}, {"1", "x", "3", "4"}}, "第2行第2列不是数字。"},
        // Judged as a signed number's cell judges typing: no exponent, no part of a number.
        {1, {{"1", "2", "3", "-8e1"}, {"1", "2", "3", "4"}}, "第1行第4列不是数字。"},
        {2, {{"1", "2", "3", "4", "5", "6x"}}, "第1行第6列不是数字。"},
        {2, {{"1", "2", "3", "4", "5", "6"}, {"1", "2", "3", "4", "5", "6"}},
         "请正确输入公共点坐标。\n输入一个公共点则计算三参数，\n输入三个公共点，则计算七参数。"},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.message);
        // Drops the messages of the previous case, since the comparison below is with the whole
        // list.
        Responder().ClearEvents();
        EXPECT_EQ(RunPoints(r.mode, r.rows), IDCANCEL);
        EXPECT_EQ(Responder().Messages(), std::vector<CString>{r.message});
        // Two and one are the counts seeded at the top.
        EXPECT_EQ(m_view->m_arrFourParamPoints.GetSize(), 2);
        EXPECT_EQ(m_view->m_arrSevenParamPoints.GetSize(), 1);
    }

    // The texts are stored as typed, not reformatted from parsed numbers: "1.50" keeps its zero
    // and " 2" its leading space. The new points replace the old ones instead of being added, so
    // the count is still two.
    EXPECT_EQ(RunPoints(1, {{"1.50", " 2", "3", "4"}, {"5", "6", "7", "-80"}}), IDOK);
    ASSERT_EQ(m_view->m_arrFourParamPoints.GetSize(), 2);
    EXPECT_EQ(m_view->m_arrFourParamPoints[0], "1.50, 2,3,4");
    EXPECT_EQ(m_view->m_arrFourParamPoints[1], "5,6,7,-80");
    EXPECT_EQ(RunPoints(2, {{"1", "2", "3", "4", "5", "6"}}), IDOK);
    // The eight-field seed is gone; the new point has exactly the six fields of the grid.
    EXPECT_EQ(m_view->m_arrSevenParamPoints[0], "1,2,3,4,5,6");
    Responder().VerifyAllAnswersUsed();
}

TEST_F(ToolsSettingsDialogTest, TheToolsGroupEnablesItsControls)
{
    // The set shared by group 10 and by -1.
    const std::set<int> plain = {1042, 1095, 1087, 1044};
    struct Case {
        int group;
        std::set<int> enabled;
        const char* meridianLabel;
    };
    const Case cases[] = {
        {-1, plain, "中央子午线经度(DMS)"},
        {10, plain, "中央子午线经度(DMS)"},
        {11, {1042, 1041, 1083, 1095, 1087, 1044}, "中央子午线经度(DMS)"},
        {12, {1042, 1041, 1083, 1095, 1087, 1044, 1084, 1089}, "换带前：中央子午线经度(DMS)"},
        {13, {1042, 1041, 1095, 1087, 1044, 1085}, "中央子午线经度(DMS)"},
        {14, {1043, 1086}, "中央子午线经度(DMS)"},
        {15, {1096, 1098, 1099, 1100, 1203}, "中央子午线经度(DMS)"},
        {16, {1101, 1102, 1103, 1104, 1105, 1106, 1107, 1204}, "中央子午线经度(DMS)"},
    };
    for (const Case& c : cases)
        for (const int system : {2, 0}) {
            SCOPED_TRACE(testing::Message() << c.group << " system " << system);
            // A copy, because the two ids added for the custom ellipsoid hold for one system only
            // and must not reach the next pass.
            std::set<int> expected = c.enabled;
            // The custom ellipsoid's boxes follow the combo while it is open.
            if (system == 0 && c.group <= 13)
                expected.insert({1091, 1093});
            Responder().AnswerDialog<CAuxSetDlg>(IDCANCEL, [&](CAuxSetDlg& d) {
                EXPECT_EQ(EnabledInputs(d), expected);
                EXPECT_EQ(FromQString(d.m_stMeridian->text()), c.meridianLabel);
                // Leaves the callback only. Where the combo is grey there is no system to switch,
                // so the rest does not apply.
                if (!d.m_cbCoordSystem->isEnabled())
                    return;
                // Grey under 西安80 they show its constants, as the calculation takes them.
                if (system == 2) {
                    EXPECT_EQ(FromQString(d.m_edCustomA->text()) + " " + FromQString(d.m_edCustomInvF->text()),
                              "6378140 298.257");
                }
                // Switches to the opposite state: index 0 opens the custom boxes and index 3 greys
                // them. A dialog started with system 0 must therefore end with grey boxes, one
                // started with system 2 with open ones.
                d.m_cbCoordSystem->setCurrentIndex(system == 0 ? 3 : 0);
                // Called directly, so the check does not depend on setCurrentIndex reaching the
                // handler.
                d.OnSelchangeCoordSystem();
                EXPECT_EQ(d.m_edCustomA->isEnabled(), system != 0);
                EXPECT_EQ(d.m_edCustomInvF->isEnabled(), system != 0);
            });
            CAuxSetDlg dialog;
            dialog.m_settings.nCoordSystem = system;
            dialog.m_nToolGroup = c.group;
            dialog.DoModal();
        }
    Responder().VerifyAllAnswersUsed();
}

// The scale is judged only when the group is 15, and the custom ellipsoid only when system 0 is
// chosen, so a bad value in a part not in use does not block OK.
TEST_F(ToolsSettingsDialogTest, OkChecksTheRangesAndTheScale)
{
    struct Case {
        int group;
        const char* scale;
        double customA;
        int system;
        const char* message;   // null: accepted
    };
    // The limits apply to the scale's size, not its sign: -1 passes, while 0 and 10.5 are refused.
    // The same 0 passes in group 14.
    const Case cases[] = {
        {15, "0", 6378137, 2, "四参数中的尺度输入不当。可直接输入，也可以由公共点解算。"},
        {15, "10.5", 6378137, 2, "四参数中的尺度输入不当。可直接输入，也可以由公共点解算。"},
        {15, "-1", 6378137, 2, nullptr},
        {15, "0.1", 6378137, 2, nullptr},
        {14, "0", 6378137, 2, nullptr},
        // The custom ellipsoid stored outside its range while grey: the box is opened to be
        // corrected; under a named system the custom values are not in use.
        {14, "0", 0, 0, "请输入一个 6300000 至 7000000 之间的数字。"},
        {14, "0", 0, 2, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.group << " " << c.scale << " " << c.customA);
        Responder().ClearEvents();
        bool ended = false;
        bool boxOpened = false;
        Responder().AnswerDialog<CAuxSetDlg>(IDOK, [&](CAuxSetDlg& d) {
            // setText works on a grey box too, so the scale is also put in for group 14.
            d.m_edFourParams[3]->setText(c.scale);
            d.OnOK();
            // Both states are read before EndDialog, which would make a refused dialog look ended.
            ended = d.IsModalSessionEnded();
            boxOpened = d.m_edCustomA->isEnabled();
            if (!ended)
                d.EndDialog(IDCANCEL);
        });
        CAuxSetDlg dialog;
        dialog.m_settings.dCustomA = c.customA;
        dialog.m_settings.nCoordSystem = c.system;
        dialog.m_nToolGroup = c.group;
        dialog.DoModal();
        EXPECT_EQ(ended, c.message == nullptr);
        if (c.message) {
            EXPECT_EQ(Responder().Messages(), std::vector<CString>{c.message});
            // Only the refusal for the ellipsoid, with customA 0, opens the box; a refused scale
            // must leave it grey.
            EXPECT_EQ(boxOpened, c.customA == 0);
        }
    }
}

TEST_F(ToolsSettingsDialogTest, SolvingFromCommonPointsThenCancelKeepsTheViewsParameters)
{
    // Chooses the tool whose settings have the four-parameter part open; click() on a disabled
    // button would do nothing.
    m_view->SelectTool("ZBZHH4CSH");
    Responder().AnswerDialog<CAuxSetDlg>(IDCANCEL, [](CAuxSetDlg& d) {
        // A value the solution must overwrite, so the 10 below cannot be a leftover.
        d.m_edFourParams[0]->setText("55");
        // The click runs the nested common-point dialog to its end before it returns, so the
        // solved values can be read on the next line.
        d.m_btnSolveFour->click();
        EXPECT_EQ(FromQString(d.m_edFourParams[0]->text()), "10");
        EXPECT_EQ(FromQString(d.m_edFourParams[1]->text()), "20");
        EXPECT_EQ(FromQString(d.m_edFourParams[2]->text()), "0");
        EXPECT_EQ(FromQString(d.m_edFourParams[3]->text()), "1");
    });
    // The common-point dialog opened from the settings: two points of a pure shift.
    Responder().AnswerDialog<CZbZhhCshDlg>(IDOK, [](CZbZhhCshDlg& d) {
        d.m_wndList.SetRowCount(3);
        // (0,0) goes to (10,20) and (100,0) to (110,20): shifts 10 and 20, no rotation, scale 1.
        const char* const rows[2][4] = {{"0", "0", "10", "20"}, {"100", "0", "110", "20"}};
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 4; ++c)
                d.m_wndList.SetCellText(r, c + 1, rows[r][c]);
    });
    // Both answers are in place by now, because this one call runs the outer dialog and the inner
    // one inside it.
    m_view->OnCommand(CTableView::IDC_PROJECT);
    // The solved values lived in the dialog's boxes only, and Cancel dropped them; the view still
    // has its zeros.
    EXPECT_EQ(m_view->m_set.dFourParams[0], 0);
    EXPECT_EQ(m_view->m_set.dFourParams[3], 0);
    // The points are different: the inner dialog's OK stored them in the view at once, and
    // cancelling the outer dialog does not take them back.
    ASSERT_EQ(m_view->m_arrFourParamPoints.GetSize(), 2);
    EXPECT_EQ(m_view->m_arrFourParamPoints[1], "100,0,110,20");
    Responder().VerifyAllAnswersUsed();
}

TEST_F(ToolsSettingsDialogTest, OkRecalculatesAndHelpShowsTheToolsPage)
{
    m_view->SelectTool("PMZBZHSH");
    const char* const row[] = {"A", "100", "200", "90", "10", "B"};
    for (int c = 1; c <= 6; ++c)
        m_view->SetCellText(1, c, row[c - 1]);
    // Cleared after the cells are filled, so that the modified flag checked below can only come
    // from the settings dialog.
    g_pDoc->SetModifiedFlag(FALSE);
    Responder().AnswerDialog<CAuxSetDlg>(IDOK, [](CAuxSetDlg& d) { d.m_btnHelp->click(); });
    m_view->OnCommand(CTableView::IDC_PROJECT);
    EXPECT_TRUE(g_pDoc->IsModified());
    // Column 7 was not typed; it has text only if the row was calculated.
    EXPECT_NE(m_view->GetCellText(1, 7), "");
    // Checked after the settings dialog has closed, so the help window must outlive the dialog
    // that opened it.
    ASSERT_NE(Frame()->m_dlgHelp, nullptr);
    EXPECT_EQ(Frame()->m_dlgHelp->m_pBrowser->source(), QUrl("qrc:/help/194"));
    Responder().VerifyAllAnswersUsed();
}

TEST_F(ToolsSettingsDialogTest, TheSectionGoesThroughTheDocument)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const CString saved = FromQString(folder.filePath("saved.kvf"));
    // The comma is chosen because it separates fields in the file. It is written as a full-width
    // "，", so the name comes back as "A，1" and not as it was set.
    m_view->m_set.strStationName = "A,1";
    m_view->SetHeaderText(9, "计算：王");
    m_view->SelectTool("MJJSH");
    m_view->SetCellText(1, 1, "P1");
    m_view->SetCellText(1, 2, "1");
    m_view->SetCellText(1, 3, "2");
    g_pDoc->m_bLocked = FALSE;
    Responder().ClearEvents();
    ASSERT_TRUE(g_pDoc->OnSaveDocument(saved));
    EXPECT_EQ(Responder().Messages().size(), 1u);
    const std::string first = ReadFileBytes(saved);
    EXPECT_NE(first.find(CString("碎部测量测站:A，1,").str()), std::string::npos);
    EXPECT_NE(first.find(CString("[面积计算]\r\nP1,1,2\r\n[面积计算结束]").str()), std::string::npos);

    // File New: the texts of a fresh view.
    g_pDoc->SetModifiedFlag(FALSE);
    // Empties the view before the file is read, so the values checked after opening must come from
    // the file.
    ASSERT_TRUE(g_pDoc->OnNewDocument());
    EXPECT_EQ(m_view->GetHeaderText(9), "计算：");
    EXPECT_EQ(m_view->m_set.strStationName, "");

    ASSERT_TRUE(g_pDoc->OnOpenDocument(saved));
    EXPECT_FALSE(g_pDoc->IsReadDamaged());
    EXPECT_EQ(m_view->m_set.strStationName, "A，1");
    EXPECT_EQ(m_view->GetHeaderText(9), "计算：王");
    m_view->SelectTool("MJJSH");
    EXPECT_EQ(m_view->GetRowCount(), 2);
    EXPECT_EQ(m_view->GetCellText(1, 1), "P1");
    // A single corner encloses no area, hence the zeros.
    EXPECT_EQ(m_view->m_strNotes[1], "0.000平方米，0.000亩");
    const CString again = FromQString(folder.filePath("again.kvf"));
    g_pDoc->m_bLocked = FALSE;
    ASSERT_TRUE(g_pDoc->OnSaveDocument(again));
    // All but the filler line after the version, drawn anew at every save.
    const auto withoutFiller = [](std::string bytes) {
        // Position of the line break that ends the second line. Erasing from it up to the next
        // break removes the third line and keeps one break: "a\nb\nfill\nc" becomes "a\nb\nc".
        const size_t second = bytes.find('\n', bytes.find('\n') + 1);
        return bytes.erase(second, bytes.find('\n', second + 1) - second);
    };
    // Saving what was read must give the same bytes, so nothing is lost or changed on a second
    // round.
    EXPECT_EQ(withoutFiller(ReadFileBytes(again)), withoutFiller(first));

    // Without its end line the section stops at the graphics section, which is read.
    std::string cut = first;
    // The dashes are the section's end line. The block's closing mark is searched with them so
    // that only this section's end is matched, and it is put back without them.
    const std::string end = CString("[碎部测量结束]\r\n----------------------------\r\n").str();
    const size_t at = cut.find(end);
    ASSERT_NE(at, std::string::npos);
    cut.replace(at, end.size(), CString("[碎部测量结束]\r\n").str());
    const std::string scale = CString("横断面图比例:200\r\n").str();
    // The graphics section is the last.
    ASSERT_NE(cut.rfind(scale), std::string::npos);
    // Changed from 200 to 250 so that reading the graphics section shows: had it been skipped, the
    // new scale could not appear in the drawing view.
    cut.replace(cut.rfind(scale), scale.size(), CString("横断面图比例:250\r\n").str());
    const CString cutPath = FromQString(folder.filePath("cut.kvf"));
    WriteFileBytes(cutPath, cut);
    Responder().ClearEvents();
    ASSERT_TRUE(g_pDoc->OnOpenDocument(cutPath));
    // Opening still succeeds; the damage is reported by this flag and by one message naming the
    // section, and what was read before the gap is kept.
    EXPECT_TRUE(g_pDoc->IsReadDamaged());
    ASSERT_EQ(Responder().Messages().size(), 1u);
    EXPECT_NE(Responder().Messages()[0].Find("常用工具（缺少结束行）"), -1);
    EXPECT_EQ(g_pDrawView->m_dSectionScale, 250);
    EXPECT_EQ(m_view->m_set.strStationName, "A，1");
}
