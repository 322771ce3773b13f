// The project settings dialog: the topic tree and the first page, the order and messages of the
// OK checks across pages, Enter and Escape, the pages' enabling rules, and the standard
// cross-section page's grids.

#include "scripted_interaction.h"

#include "app/qx_set_dlg.h"
#include "platform/codepage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <vector>
#include <memory>

namespace {

using Filler = std::function<void(CQxSetDlg&)>;

// The fixture keeps the dialog as a member, so a test can set page members before a run and read
// what OK stored after DoModal has returned. Tests that need a fresh start within one body call
// NewDialog again, and the others reuse the same dialog for a second run.
class ProjectSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { NewDialog(); }

    // A dialog as the opener hands it over: every value inside its range. A failed exchange
    // leaves the values read so far in the members, so each run that fails starts anew.
    void NewDialog()
    {
        // Assigning a new dialog destroys the old one together with its pages, so widget pointers
        // taken from an earlier dialog must not be used after this call.
        m_pDialog = std::make_unique<CQxSetDlg>();
        // The terrain page accepts a spacing from 1 to 500, so 20 keeps its range check from
        // stopping an OK that a test aims at another page.
        m_pDialog->m_dlgTinSet.m_dGridSpacing = 20;
        m_pDialog->m_dlgTinSet.m_dExtent = 1;
        m_pDialog->m_dlgBzhHdm.m_BzhHdm.SetDefaultsForType(0);
        m_pDialog->m_dlgBzhHdm.m_nRiroType = 0;
    }

    // Runs the dialog: the filler acts on it, then OK is pressed unless the filler ended it or
    // pressOk is false; a dialog still open after that is cancelled.
    int Run(const Filler& filler, bool pressOk = true)
    {
        // The answer is registered before DoModal starts, because DoModal is what leads to it
        // being run. Capturing the filler by reference is sound, since DoModal returns before Run
        // does.
        Responder().AnswerDialog<CQxSetDlg>(IDOK, [&filler, pressOk](CQxSetDlg& dialog) {
            filler(dialog);
            // A filler may end the session itself, for instance with a key press, and then OK must
            // not be pressed a second time.
            if (pressOk && !dialog.IsModalSessionEnded())
                dialog.OnOK();
            // When a check refuses OK the session stays open, and this line closes it. A result of
            // IDCANCEL therefore tells the tests that OK was refused, unless the filler cancelled
            // or pressOk was false.
            if (!dialog.IsModalSessionEnded())
                dialog.EndDialog(IDCANCEL);
        });
        return m_pDialog->DoModal();
    }

    // The tree selection stands for the page in front, so tests compare this caption to see which
    // page a failed check brought forward. Being static, it can be called from lambdas that do not
    // capture the fixture.
    static CString SelectedCaption(CQxSetDlg& dialog)
    {
        return dialog.m_pTree->GetItemText(dialog.m_pTree->GetSelectedItem());
    }

    // Runs the dialog with the check at the usual font and at the largest the program offers (18
    // points), leaving it without OK.
    void RunAtEachFontSize(const Filler& check)
    {
        // Zero stands for leaving the font alone, and 18 is applied as a point size. SCOPED_TRACE
        // adds the number to a failure message, so it is clear which of the two passes broke.
        for (const int points : {0, 18}) {
            SCOPED_TRACE(points);
            NewDialog();
            if (points > 0) {
                // The dialog's own font is copied and only its size changed, before DoModal, so
                // the larger size is in place by the time the check measures anything.
                QFont font = m_pDialog->font();
                font.setPointSize(points);
                m_pDialog->setFont(font);
            }
            Run(check, false);
        }
    }

    static void ShowWithFocus(CQxSetDlg& dialog)
    {
        // Showing and activating a window take effect through events, so these are processed
        // before returning. Without them the geometry could still be unsettled, and
        // QApplication::focusWidget could return null for a window that is not active.
        dialog.show();
        dialog.activateWindow();
        QApplication::processEvents();
    }

    std::unique_ptr<CQxSetDlg> m_pDialog;
};

TEST_F(ProjectSettingsTest, FirstPageNumberChoosesTheTopic)
{
    struct Case {
        int firstPage;
        const char* caption;
    };
    // Numbers 1, 2 and 4 lead to the same topic, while 3 and 5 have topics of their own, so the
    // number cannot be used as an index into the tree.
    const Case cases[] = {{1, "桩号间隔与计算范围"}, {2, "桩号间隔与计算范围"}, {4, "桩号间隔与计算范围"},
                          {3, "平面设计线"},         {5, "加宽超高与高程设计线"}, {8, "纵断面"},
                          {10, "横断面戴帽"},        {11, "数模与方格网土石方"}, {12, "隧道断面分析"}};
    for (const Case& c : cases) {
        // A plain dialog is enough here, without the values NewDialog sets, because the run is
        // cancelled and never reaches the OK checks.
        CQxSetDlg dialog;
        dialog.m_nFirstPage = c.firstPage;
        Responder().AnswerDialog<CQxSetDlg>(IDCANCEL, [&c](CQxSetDlg& shown) {
            EXPECT_EQ(SelectedCaption(shown), CString(c.caption)) << c.firstPage;
            const CQxSetDlg::Topic topic = CQxSetDlg::TopicOfFirstPage(c.firstPage);
            EXPECT_FALSE(shown.PageOf(topic)->isHidden()) << c.firstPage;
            // Counting over the whole topic range shows that the previous page was hidden as well
            // as the wanted one shown. PageOf can return null for a topic without a page, hence
            // the test inside the loop. isHidden is used since, unlike isVisible, it does not
            // depend on the parent being on screen.
            int shownPages = 0;
            for (int t = 0; t < CQxSetDlg::TOPIC_COUNT; ++t)
                if (CQxSetPage* page = shown.PageOf(static_cast<CQxSetDlg::Topic>(t)))
                    shownPages += page->isHidden() ? 0 : 1;
            EXPECT_EQ(shownPages, 1);
        });
        dialog.DoModal();
    }
}

TEST_F(ProjectSettingsTest, TreeHoldsSixteenTopicsAndTheGroupShowsNoPage)
{
    Run([](CQxSetDlg& dialog) {
        EXPECT_EQ(dialog.GetWindowText(), CString("项目设置"));
        // The count takes in nested items too, so the children of the section group are part of
        // the sixteen.
        EXPECT_EQ(dialog.m_pTree->GetCount(), 16u);
        const HTREEITEM group = dialog.m_hItems[CQxSetDlg::SECTION_GROUP];
        EXPECT_EQ(dialog.m_pTree->GetItemText(group), CString("横断面及土石方量"));
        EXPECT_EQ(dialog.m_pTree->GetItemText(dialog.m_pTree->GetChildItem(group)), CString("横断面戴帽"));
        EXPECT_TRUE(dialog.m_pTree->GetItemState(group, TVIS_EXPANDED) & TVIS_EXPANDED);
        // Selecting the group must hide the page that was in front before, not leave it standing
        // beside a heading it does not belong to.
        dialog.m_pTree->SelectItem(group);
        for (int t = 0; t < CQxSetDlg::TOPIC_COUNT; ++t)
            if (CQxSetPage* page = dialog.PageOf(static_cast<CQxSetDlg::Topic>(t))) {
                EXPECT_TRUE(page->isHidden()) << t;
            }
    }, false);
}

// Every topic's caption and every control of every page readable: tree rows one under another,
// wide enough for their captions, and on each page no two controls overlapping, none cut short
// of its own minimum and none reaching out of its page, at the usual font and at the largest
// the program offers (18 points).
TEST_F(ProjectSettingsTest, EveryCaptionAndControlIsLaidOutReadably)
{
    RunAtEachFontSize([](CQxSetDlg& dialog) {
        ShowWithFocus(dialog);
        CTreeCtrl& tree = *dialog.m_pTree;
        // A default QRect has a bottom of -1, so the first row passes the comparison even when its
        // top is 0.
        QRect previous;
        for (int t = 0; t < CQxSetDlg::TOPIC_COUNT; ++t) {
            // Handles are stored by topic number, and the loop expects that order to be the order
            // of the rows from top to bottom. A row inside a collapsed parent has an empty
            // rectangle, so the height check also fails if the group is not expanded.
            const QRect row = tree.visualItemRect(dialog.m_hItems[t]);
            // QRect::bottom is the last pixel inside the rectangle. For rows 20 pixels high, the
            // first ends at 19 and the second starts at 20, which satisfies the check.
            EXPECT_GE(row.top(), previous.bottom()) << t;
            EXPECT_GE(row.height(), tree.fontMetrics().height()) << t;
            // The row's left edge already includes the indentation of nested items, so adding the
            // text width gives the point that must still lie inside the viewport.
            const int captionRight = row.left() + tree.fontMetrics().horizontalAdvance(
                                                      ToQString(tree.GetItemText(dialog.m_hItems[t])));
            EXPECT_LE(captionRight, tree.viewport()->width()) << t;
            previous = row;
        }
        for (int t = 0; t < CQxSetDlg::TOPIC_COUNT; ++t) {
            CQxSetPage* page = dialog.PageOf(static_cast<CQxSetDlg::Topic>(t));
            if (!page)
                continue;
            // A page is measured only after it has been selected and the events processed, because
            // the layout of a hidden page need not be up to date.
            dialog.SelectTopic(static_cast<CQxSetDlg::Topic>(t));
            QApplication::processEvents();
            // A fatal assertion leaves just the lambda, so Run still goes on to cancel the dialog
            // and DoModal returns.
            ASSERT_TRUE(page->isVisible()) << t;
            const QRect pageRect = page->rect();
            std::vector<QWidget*> controls;
            // The search is recursive and would also find the inner parts of compound controls,
            // such as the line edit within a combo box, which overlap their owner by design.
            // Keeping only children of the page or of a group box leaves the controls a user sees
            // as separate.
            for (QWidget* control : page->findChildren<QWidget*>())
                if (control->isVisible() && control->parentWidget()
                    && (control->parentWidget() == page || control->parentWidget()->inherits("QGroupBox")))
                    controls.push_back(control);
            for (QWidget* control : controls) {
                // A control in a group box has coordinates relative to that box, so positions are
                // mapped to the page before they are compared.
                const QRect r(control->mapTo(page, QPoint(0, 0)), control->size());
                const QString name = control->objectName() + " " + control->metaObject()->className();
                EXPECT_TRUE(pageRect.contains(r)) << t << " " << name.toStdString();
                const QSize least = control->minimumSizeHint();
                // A label that wraps can be narrower than its hint by using more lines, so its
                // width is not checked. Its height still is, because a cut line would be lost
                // there.
                if (!control->inherits("QLabel") || !static_cast<QLabel*>(control)->wordWrap()) {
                    EXPECT_GE(r.width(), least.width()) << t << " " << name.toStdString();
                }
                EXPECT_GE(r.height(), least.height()) << t << " " << name.toStdString();
                for (QWidget* other : controls) {
                    // A group box covers the controls inside it, so pairs of ancestor and
                    // descendant are skipped and other pairs are compared.
                    if (other == control || other->isAncestorOf(control) || control->isAncestorOf(other))
                        continue;
                    const QRect o(other->mapTo(page, QPoint(0, 0)), other->size());
                    EXPECT_FALSE(r.intersects(o))
                        << t << " " << name.toStdString() << " over " << other->objectName().toStdString();
                }
            }
        }
    });
}

// The name fields of a page share one width that shows a project name of ten characters whole,
// and every entry they offer, at the usual font and at the largest: the names of 工程属性 stand
// in one column, and so do the drawing titles of 图纸设置 with their drawing numbers beside them.
TEST_F(ProjectSettingsTest, NameFieldsOfAPageShareAWidthThatShowsAUsualNameWhole)
{
    RunAtEachFontSize([](CQxSetDlg& dialog) {
        ShowWithFocus(dialog);
        // The fields in names must have equal widths and show their texts whole, while those in
        // besideNames must share a left edge. Both are measured against the first entry of their
        // list, so names must not be empty.
        const struct {
            CQxSetDlg::Topic topic;
            std::vector<int> names;
            std::vector<int> besideNames;
        } pages[] = {
            {CQxSetDlg::PROJECT,
             {CQxSetProjectDlg::IDC_PROJECT, CQxSetProjectDlg::IDC_OWNER, CQxSetProjectDlg::IDC_DESIGNER,
              CQxSetProjectDlg::IDC_CONTRACTOR, CQxSetProjectDlg::IDC_SUPERVISOR, CQxSetProjectDlg::IDC_DATE},
             {}},
            {CQxSetDlg::SHEETS,
             {CQxSetPageDlg::IDC_PLAN_TITLE, CQxSetPageDlg::IDC_PROFILE_TITLE, CQxSetPageDlg::IDC_SECTION_TITLE,
              CQxSetPageDlg::IDC_TUNNEL_TITLE},
             {CQxSetPageDlg::IDC_PLAN_NUMBER, CQxSetPageDlg::IDC_PROFILE_NUMBER,
              CQxSetPageDlg::IDC_SECTION_NUMBER, CQxSetPageDlg::IDC_TUNNEL_NUMBER}},
        };
        for (const auto& p : pages) {
            SCOPED_TRACE(p.topic);
            CQxSetPage& page = *dialog.PageOf(p.topic);
            dialog.SelectTopic(p.topic);
            QApplication::processEvents();
            const int width = page.Item(p.names.front())->width();
            for (int id : p.names) {
                auto* field = page.Item<QComboBox>(id);
                EXPECT_EQ(field->width(), width) << id;
                // The sample of ten characters is tried along with the entries the combo box
                // offers, so an offered text longer than the sample is covered as well.
                QStringList texts{QStringLiteral(u"沪昆高速公路改扩建段")};
                for (int i = 0; i < field->count(); ++i)
                    texts << field->itemText(i);
                const QString before = field->currentText();
                for (const QString& text : texts) {
                    field->setEditText(text);
                    // Shown from its start, the text ends before the field's right edge.
                    QLineEdit& edit = *field->lineEdit();
                    // After setEditText the cursor stands at the end and a long text is scrolled
                    // to show its tail. Moving to the start without selecting brings the beginning
                    // into view, which the next measurement depends on.
                    edit.home(false);
                    const QPoint nearRightEdge(edit.contentsRect().right() - 3, edit.height() / 2);
                    // The call returns the cursor position nearest to the point. A ten-character
                    // text that fits gives 10, while one cut off after the seventh character would
                    // give about 7.
                    EXPECT_EQ(edit.cursorPositionAt(nearRightEdge), text.size()) << id << " " << text.toStdString();
                }
                field->setEditText(before);
            }
            // The project page has no such fields, so the body does not run there and front is not
            // called on an empty list.
            for (int id : p.besideNames)
                EXPECT_EQ(page.Item(id)->x(), page.Item(p.besideNames.front())->x()) << id;
        }
    });
}

TEST_F(ProjectSettingsTest, WholeStationNumberingRefusesAnIntervalWithDecimals)
{
    const char* kMessage = "您选择的桩号递增方式是“整桩号”，此时桩号间隔不应含有小数。";
    struct Case {
        const char* interval;
        bool passes;
    };
    // The value decides, not the way it is typed: 25.0 has a decimal point but no fraction and
    // passes, while 25.5 and 0.5 are refused. The numbering mode is not set here, so the test
    // relies on a new dialog starting with whole-station numbering.
    for (const Case& c : {Case{"25.0", true}, Case{"25", true}, Case{"25.5", false}, Case{"0.5", false}}) {
        // Messages collect in the responder across runs, so they are cleared before each case to
        // let the comparison expect exactly one.
        Responder().ClearEvents();
        NewDialog();
        // Number 3 opens the plan topic, so finding the interval's page selected afterwards proves
        // that the failed check switched pages.
        m_pDialog->m_nFirstPage = 3;
        QWidget* focused = nullptr;
        const int result = Run([&](CQxSetDlg& shown) {
            ShowWithFocus(shown);
            shown.m_dlgBase.Item<QLineEdit>(CQxSetBaseDlg::IDC_INTERVAL)->setText(ToQString(c.interval));
            // OK is pressed inside the filler, with pressOk false, because the selection and the
            // focus have to be read between the refusal and the cancelling that Run does.
            shown.OnOK();
            QApplication::processEvents();
            focused = QApplication::focusWidget();
            if (!shown.IsModalSessionEnded()) {
                EXPECT_EQ(SelectedCaption(shown), CString("桩号间隔与计算范围"));
            }
        }, false);
        EXPECT_EQ(result, c.passes ? IDOK : IDCANCEL) << c.interval;
        if (c.passes)
            continue;
        EXPECT_EQ(Responder().Messages(), std::vector<CString>{CString(kMessage)}) << c.interval;
        EXPECT_EQ(focused, m_pDialog->m_dlgBase.Item<QLineEdit>(CQxSetBaseDlg::IDC_INTERVAL)) << c.interval;
    }
}

TEST_F(ProjectSettingsTest, PrefixWithMinusOrAsteriskIsRefusedTickedOrNot)
{
    struct Case {
        const char* prefix;
        int ticked;
    };
    // The unticked "*" shows that the prefix is checked even when it is not in use, and "B*1" that
    // the character is found in the middle of a text too.
    for (const Case& c : {Case{"A-", 1}, Case{"*", 0}, Case{"B*1", 1}}) {
        Responder().ClearEvents();
        NewDialog();
        m_pDialog->m_dlgBase.m_strPrefix = c.prefix;
        m_pDialog->m_dlgBase.m_bPrefix = c.ticked;
        EXPECT_EQ(Run([](CQxSetDlg&) {}), IDCANCEL) << c.prefix;
        EXPECT_EQ(Responder().Messages(), std::vector<CString>{CString("桩号冠号不可使用“-”及“*”。")});
    }
    Responder().ClearEvents();
    // The dialog refused in the last case is run again with its prefix corrected, which shows that
    // a refusal does not stop a later OK from passing.
    m_pDialog->m_dlgBase.m_strPrefix = "A";
    EXPECT_EQ(Run([](CQxSetDlg&) {}), IDOK);
    EXPECT_TRUE(Responder().Messages().empty());
}

TEST_F(ProjectSettingsTest, RangeErrorsShowTheLibraryMessageAndBringTheirPageForward)
{
    struct Case {
        CQxSetDlg::Topic topic;
        int id;
        const char* text;
        const char* message;
        const char* caption;
    };
    // Most values lie just outside a limit, such as 8 and 31 for the range 9 to 30. "abc" is
    // different: it does not parse, so its message asks for a number and names no range.
    // IDC_FIRST_DECIMALS + 3 addresses a box by its offset from the first decimals box.
    const Case cases[] = {
        {CQxSetDlg::TABLES, CQxSetXshQwDlg::IDC_DISPLAY_HEIGHT, "8", "请输入一个 9 至 30 之间的整数。", "表格及数据精度"},
        {CQxSetDlg::TABLES, CQxSetXshQwDlg::IDC_DISPLAY_HEIGHT, "31", "请输入一个 9 至 30 之间的整数。", "表格及数据精度"},
        {CQxSetDlg::TABLES, CQxSetXshQwDlg::IDC_PRINT_HEIGHT, "0.5", "请输入一个 1 至 10 之间的数字。", "表格及数据精度"},
        {CQxSetDlg::TABLES, CQxSetXshQwDlg::IDC_FIRST_DECIMALS + 3, "7", "请输入一个 0 至 6 之间的整数。", "表格及数据精度"},
        {CQxSetDlg::BASE, CQxSetBaseDlg::IDC_PROFILE_TOLERANCE, "0.05", "请输入一个 0.1 至 1000 之间的数字。", "桩号间隔与计算范围"},
        {CQxSetDlg::BASE, CQxSetBaseDlg::IDC_INTERVAL, "abc", "请输入一个数字。", "桩号间隔与计算范围"},
        {CQxSetDlg::PLAN, CQxSetPmDlg::IDC_SPIRAL_STEP, "0.1", "请输入一个 0.2 至 10 之间的数字。", "平面设计线"},
        {CQxSetDlg::COORDINATES, CQxSetZhzhZbDlg::IDC_COLUMNS, "21", "请输入一个 1 至 20 之间的整数。", "逐桩坐标及平面图"},
        {CQxSetDlg::CAPPING, CHdmSetDlg1::IDC_COLUMNS, "101", "请输入一个 0 至 100 之间的整数。", "横断面戴帽"},
        {CQxSetDlg::EARTHWORK, CHdmSetDlg2::IDC_BENCH_WIDTH, "0.2", "请输入一个 0.5 至 10 之间的数字。", "土石方量"},
        {CQxSetDlg::TERRAIN, CTinSetDlg::IDC_GRID_SPACING, "0.5", "请输入一个 1 至 500 之间的数字。", "数模与方格网土石方"},
    };
    for (const Case& c : cases) {
        Responder().ClearEvents();
        NewDialog();
        QWidget* field = nullptr;
        const int result = Run([&c, &field](CQxSetDlg& dialog) {
            field = dialog.PageOf(c.topic)->Item(c.id);
            // The assertion ends the lambda before the field is used through its typed pointer,
            // and Run then cancels the dialog.
            ASSERT_NE(field, nullptr) << c.id;
            dialog.PageOf(c.topic)->Item<QLineEdit>(c.id)->setText(ToQString(c.text));
            dialog.OnOK();
            if (!dialog.IsModalSessionEnded()) {
                EXPECT_EQ(SelectedCaption(dialog), CString(c.caption)) << c.text;
                // The page must remember the very control that failed, not merely be the page in
                // front.
                EXPECT_EQ(dialog.PageOf(c.topic)->GetFailedControl(), field) << c.text;
            }
        }, false);
        EXPECT_EQ(result, IDCANCEL) << c.text;
        // Comparing the whole list also shows that one bad field produces one message, with no
        // further complaints after it.
        EXPECT_EQ(Responder().Messages(), std::vector<CString>{CString(c.message)}) << c.text;
    }
}

TEST_F(ProjectSettingsTest, CustomPaperWidthIsCheckedAndOtherSizesOnlyDisableTheBoxes)
{
    Responder().ClearEvents();
    const int result = Run([](CQxSetDlg& dialog) {
        CQxSetPageDlg& page = dialog.m_dlgPage;
        auto* width = page.Item<QComboBox>(CQxSetPageDlg::IDC_WIDTH);
        // A fixed size disables the width and margin boxes, but the width goes on showing 420
        // instead of being emptied.
        page.m_cbPaper->setCurrentIndex(3);   // A3
        EXPECT_FALSE(width->isEnabled());
        EXPECT_FALSE(page.Item(CQxSetPageDlg::IDC_MARGIN)->isEnabled());
        EXPECT_EQ(width->currentText(), QString("420")) << "the value stays";
        page.m_cbPaper->setCurrentIndex(CQxSetPageDlg::PAPER_CUSTOM);
        EXPECT_TRUE(width->isEnabled());
        // The custom size makes the box count, and 150 is below the minimum of 200, so the OK that
        // Run presses afterwards is refused.
        width->setEditText(QStringLiteral("150"));
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{CString("请输入一个 200 至 10000 之间的数字。")});
}

TEST_F(ProjectSettingsTest, EnterRunsTheChecksAndEscapeCancels)
{
    // The start value differs from both typed values, so finding 7 at the end can only come from
    // the second, accepted attempt.
    m_pDialog->m_dlgZdm.m_nRulerInterval = 5;
    EXPECT_EQ(Run([](CQxSetDlg& dialog) {
        auto* ruler = dialog.m_dlgZdm.Item<QLineEdit>(CQxSetZdmDlg::IDC_RULER);
        ruler->setText(QStringLiteral("12"));
        // Enter in the field has the effect of OK: 12 is outside 1 to 10, so the message appears
        // and the session stays open for the next step.
        QTest::keyClick(ruler, Qt::Key_Return);
        EXPECT_FALSE(dialog.IsModalSessionEnded()) << "the range check kept it open";
        ruler->setText(QStringLiteral("7"));
        // The second attempt uses the keypad's Enter key, and from a field on the tunnel page, so
        // the key must work whichever of the two pages receives it. It ends the session, and Run
        // then does not press OK again.
        QTest::keyClick(dialog.m_dlgSd.Item<QLineEdit>(CQxSetSdDlg::IDC_CODE), Qt::Key_Enter);
    }), IDOK);
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{CString("请输入一个 1 至 10 之间的整数。")});
    EXPECT_EQ(m_pDialog->m_dlgZdm.m_nRulerInterval, 7);

    m_pDialog->m_dlgBase.m_dInterval = 20;
    EXPECT_EQ(Run([](CQxSetDlg& dialog) {
        auto* interval = dialog.m_dlgBase.Item<QLineEdit>(CQxSetBaseDlg::IDC_INTERVAL);
        interval->setText(QStringLiteral("50"));
        // Escape ends the session with the typed 50 still in the box, so nothing is exchanged and
        // the member keeps 20.
        QTest::keyClick(interval, Qt::Key_Escape);
    }), IDCANCEL);
    EXPECT_EQ(m_pDialog->m_dlgBase.m_dInterval, 20) << "Escape stores nothing";
}

TEST_F(ProjectSettingsTest, TunnelCodeAndCarriagewayRules)
{
    Responder().ClearEvents();
    m_pDialog->m_dlgSd.m_nSplitMode = 1;
    EXPECT_EQ(Run([](CQxSetDlg& dialog) {
        // OK is pressed here so that the selected topic can be read before Run cancels the dialog.
        dialog.OnOK();
        EXPECT_EQ(SelectedCaption(dialog), CString("隧道断面分析"));
    }, false), IDCANCEL);
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{
        CString("隧道连续断面分解方式选择了按在点编码处输入特定字符串区分断面的方式，该字符串不能为空。")});
    // With the code filled in, the tunnel check passes in the next run, and the message seen there
    // can come from the carriageway check alone.
    m_pDialog->m_dlgSd.m_strCode = "S";

    Responder().ClearEvents();
    m_pDialog->m_dlgJkChg.m_nAxis = 1;
    EXPECT_EQ(Run([](CQxSetDlg& dialog) {
        // The right side loses its carriageways.
        CListEx& right = dialog.m_dlgBzhHdm.m_listRight;
        for (int row = 0; row < right.GetRowCount(); ++row)
            if (right.GetCellText(row, CQxSetBzhHdmDlg::COL_KIND) == "车道")
                right.SetCellText(row, CQxSetBzhHdmDlg::COL_KIND, "硬路肩");
    }), IDCANCEL);
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{
        CString("当超高旋转轴为行车道内、外侧时，道路板块设置中左右侧都必须有属性为“车道”的板块。")});

    Responder().ClearEvents();
    // The failed run may have left the altered plates in the members, so a new dialog brings back
    // the default plates and the tunnel and axis settings have to be made again.
    NewDialog();
    m_pDialog->m_dlgSd.m_nSplitMode = 1;
    m_pDialog->m_dlgSd.m_strCode = "S";
    m_pDialog->m_dlgJkChg.m_nAxis = 1;
    EXPECT_EQ(Run([](CQxSetDlg&) {}), IDOK) << "both sides with carriageways pass";
}

TEST_F(ProjectSettingsTest, TunnelRadioExchangesThePageFirst)
{
    Responder().ClearEvents();
    Run([](CQxSetDlg& dialog) {
        CQxSetSdDlg& page = dialog.m_dlgSd;
        // A tolerance of 5 is above the limit of 3, so the exchange started by the radio button's
        // click reports it at once, without OK being pressed.
        page.Item<QLineEdit>(CQxSetSdDlg::IDC_TOLERANCE)->setText(QStringLiteral("5"));
        page.Item<QRadioButton>(CQxSetSdDlg::IDC_SPLIT_CODE)->click();
        EXPECT_EQ(Responder().Messages(), std::vector<CString>{CString("请输入一个 0.01 至 3 之间的数字。")});
        // The failed exchange does not undo the click: the mode is stored, the button stays
        // checked and the boxes are enabled for the new mode.
        EXPECT_EQ(page.m_nSplitMode, 1);
        EXPECT_TRUE(page.Item<QRadioButton>(CQxSetSdDlg::IDC_SPLIT_CODE)->isChecked());
        EXPECT_TRUE(page.Item(CQxSetSdDlg::IDC_CODE)->isEnabled());
        EXPECT_FALSE(page.Item(CQxSetSdDlg::IDC_AREA_GAP)->isEnabled());
        page.Item<QLineEdit>(CQxSetSdDlg::IDC_TOLERANCE)->setText(QStringLiteral("0.5"));
        // With the tolerance corrected to 0.5, this click brings no second message, and the count
        // of one below confirms it. The gap box is enabled while the code mode stays selected.
        page.m_chkLocalArea->click();
        EXPECT_TRUE(page.Item(CQxSetSdDlg::IDC_AREA_GAP)->isEnabled());
        EXPECT_EQ(Responder().Messages().size(), 1u);
    }, false);
}

TEST_F(ProjectSettingsTest, EnablingRulesKeepValuesAndExchange)
{
    // These settings put the controls in a known state first, so that a single click on each check
    // box turns it off and the change in enabling can be seen.
    m_pDialog->m_dlgPm.m_bAutoStep = 1;
    m_pDialog->m_dlgBase.m_nRangeMode = 1;
    m_pDialog->m_dlgBase.m_strRangeStart = "K1+000";
    m_pDialog->m_dlgHdmSet1.m_bColumnsFixed = 1;
    m_pDialog->m_dlgHdmSet1.m_nColumns = 4;
    Run([](CQxSetDlg& dialog) {
        CQxSetPmDlg& plan = dialog.m_dlgPm;
        EXPECT_FALSE(plan.Item(CQxSetPmDlg::IDC_SPIRAL_STEP)->isEnabled());
        plan.Item<QCheckBox>(CQxSetPmDlg::IDC_AUTO_STEP)->click();
        EXPECT_TRUE(plan.Item(CQxSetPmDlg::IDC_SPIRAL_STEP)->isEnabled());
        EXPECT_TRUE(plan.Item(CQxSetPmDlg::IDC_EDGE_STEP)->isEnabled());

        CQxSetBaseDlg& base = dialog.m_dlgBase;
        EXPECT_TRUE(base.Item(CQxSetBaseDlg::IDC_RANGE_START)->isEnabled());
        // Choosing the whole range disables the boundary boxes but keeps their text, so K1+000 is
        // still there to be stored on OK.
        base.Item<QRadioButton>(CQxSetBaseDlg::IDC_RANGE_ALL)->click();
        EXPECT_FALSE(base.Item(CQxSetBaseDlg::IDC_RANGE_END)->isEnabled());
        EXPECT_EQ(base.Item<QLineEdit>(CQxSetBaseDlg::IDC_RANGE_START)->text(), QString("K1+000"));
        EXPECT_FALSE(base.Item(CQxSetBaseDlg::IDC_PREFIX)->isEnabled());

        CHdmSetDlg1& capping = dialog.m_dlgHdmSet1;
        capping.Item<QCheckBox>(CHdmSetDlg1::IDC_COLUMNS_FIXED)->click();
        EXPECT_FALSE(capping.Item(CHdmSetDlg1::IDC_COLUMNS)->isEnabled());
        // setText works on a disabled box, so 6 replaces the initial 4 here and shows whether OK
        // reads boxes that are disabled.
        capping.Item<QLineEdit>(CHdmSetDlg1::IDC_COLUMNS)->setText(QStringLiteral("6"));

        CQxSetJkChgDlg& axis = dialog.m_dlgJkChg;
        EXPECT_FALSE(axis.Item(CQxSetJkChgDlg::IDC_AXIS_OFFSET)->isEnabled());
        axis.m_cbAxis->setCurrentIndex(4);
        // The handler is called directly after the index is set, so the test does not depend on
        // which combo box signal leads to it.
        axis.OnSelChangeAxis();
        EXPECT_TRUE(axis.Item(CQxSetJkChgDlg::IDC_AXIS_OFFSET)->isEnabled());
        axis.Item<QLineEdit>(CQxSetJkChgDlg::IDC_AXIS_OFFSET)->setText(QStringLiteral("-3.5"));
    });
    EXPECT_EQ(m_pDialog->m_dlgPm.m_bAutoStep, 0);
    EXPECT_EQ(m_pDialog->m_dlgBase.m_nRangeMode, 0);
    EXPECT_EQ(m_pDialog->m_dlgBase.m_strRangeStart, CString("K1+000"));
    EXPECT_EQ(m_pDialog->m_dlgHdmSet1.m_bColumnsFixed, 0);
    EXPECT_EQ(m_pDialog->m_dlgHdmSet1.m_nColumns, 6) << "a disabled box is still exchanged";
    EXPECT_EQ(m_pDialog->m_dlgJkChg.m_dAxisOffset, -3.5);
}

TEST(CQxSetProjectDlg, DateChoicesInFourForms)
{
    // The month counts from zero, so 2 means March, and the year from 1900. Noon keeps the date
    // the same even if mktime moves the time by an hour for daylight saving. Month and day below
    // ten show that the texts are padded with a zero.
    std::tm day{};
    day.tm_year = 2026 - 1900;
    day.tm_mon = 2;
    day.tm_mday = 7;
    day.tm_hour = 12;
    const CStringArray choices = CQxSetProjectDlg::DateChoices(std::mktime(&day));
    ASSERT_EQ(choices.GetSize(), 4);
    EXPECT_EQ(choices[0], CString("2026.03.07"));
    EXPECT_EQ(choices[1], CString("2026/03/07"));
    EXPECT_EQ(choices[2], CString("2026-03-07"));
    EXPECT_EQ(choices[3], CString("2026年03月07日"));
}

// The standard cross-section page on its own, in a window of its own.
class PlatePageTest : public ::testing::Test {
protected:
    // The plates and the section type are set before Create, so the controls are built from them.
    // The type is stored both in the page and in its plate data, and the two are kept equal here.
    void Open(int riroType)
    {
        m_page.m_BzhHdm.SetDefaultsForType(riroType);
        m_page.m_BzhHdm.m_nRiroType = riroType;
        m_page.m_nRiroType = riroType;
        m_page.Create(&m_host);
    }

    // The blank row at the end of a grid is included, so expected lists for editable grids end
    // with an empty text.
    std::vector<CString> Column(CListEx& grid, int col)
    {
        std::vector<CString> texts;
        for (int row = 0; row < grid.GetRowCount(); ++row)
            texts.push_back(grid.GetCellText(row, col));
        return texts;
    }

    // The host is declared before the page and is therefore destroyed after it. In the reverse
    // order a Qt parent would try to delete its child, which is a member here and not allocated on
    // the heap.
    QWidget m_host;
    CQxSetBzhHdmDlg m_page;
};

using Texts = std::vector<CString>;

TEST_F(PlatePageTest, TrackTypeHasOneFixedPlateASide)
{
    Open(0);
    EXPECT_EQ(m_page.m_listLeft.GetRowCount(), 5) << "four plates and the blank row";
    m_page.m_cbRiroType->setCurrentIndex(CQxSetBzhHdmDlg::TRACK);
    // The handler is called after the index is set, as in the other tests of this page, and
    // rebuilds both grids for the type. The single name expected below also shows that a track
    // grid has no blank row.
    m_page.OnSelChangeSectionType();
    EXPECT_EQ(Column(m_page.m_listLeft, CQxSetBzhHdmDlg::COL_NAME), Texts{"左轨"});
    EXPECT_EQ(Column(m_page.m_listRight, CQxSetBzhHdmDlg::COL_NAME), Texts{"右轨"});
    EXPECT_EQ(Column(m_page.m_listRight, CQxSetBzhHdmDlg::COL_KIND), Texts{"轨道"});
    EXPECT_EQ(Column(m_page.m_listLeft, CQxSetBzhHdmDlg::COL_WIDTH), Texts{"0.75"});
    EXPECT_FALSE(m_page.m_cbEdgeInput->isEnabled());
    EXPECT_TRUE(m_page.m_listLeft.m_bFixedRows);
    EXPECT_EQ(m_page.m_listLeft.m_arrColAttrib[CQxSetBzhHdmDlg::COL_KIND].m_nType, 12);
    EXPECT_EQ(m_page.m_listLeft.m_arrColAttrib[CQxSetBzhHdmDlg::COL_WIDTH].m_nType, 3);

    // Leaving the track type must undo its restrictions, so the row lock, the kind column's type
    // and the edge input box are checked again.
    m_page.m_cbRiroType->setCurrentIndex(1);
    m_page.OnSelChangeSectionType();
    EXPECT_FALSE(m_page.m_listLeft.m_bFixedRows);
    EXPECT_EQ(m_page.m_listLeft.m_arrColAttrib[CQxSetBzhHdmDlg::COL_KIND].m_nType, 10);
    EXPECT_TRUE(m_page.m_cbEdgeInput->isEnabled());
}

TEST_F(PlatePageTest, WidthsSwitchToOffsets)
{
    Open(0);
    m_page.m_cbEdgeInput->setCurrentIndex(1);
    m_page.OnSelChangeEdgeInput();
    EXPECT_EQ(m_page.m_BzhHdm.m_nWidthType, 1);
    EXPECT_EQ(m_page.m_listLeft.GetColumnTitle(CQxSetBzhHdmDlg::COL_WIDTH), CString("偏距"));
    // Offsets are running sums of the widths from the inside out: 1.5, then 1.5 + 12 = 13.5, then
    // 13.5 + 3 = 16.5, then 16.5 + 0.75 = 17.25. The blank row stays blank, and the crossfalls are
    // not touched by the change.
    EXPECT_EQ(Column(m_page.m_listLeft, CQxSetBzhHdmDlg::COL_WIDTH), (Texts{"1.5", "13.5", "16.5", "17.25", ""}));
    EXPECT_EQ(Column(m_page.m_listLeft, CQxSetBzhHdmDlg::COL_CROSSFALL), (Texts{"0", "-2", "-2", "-3", ""}));
}

TEST_F(PlatePageTest, TrailingUnnamedRowsAreDroppedAndInnerOnesRefused)
{
    Open(1);
    CListEx& left = m_page.m_listLeft;
    left.SetRowCount(6);
    // The row gets a width but no name. It is dropped all the same, which shows that the name
    // decides whether a trailing row counts as a plate, and the three named plates remain.
    left.SetCellText(4, CQxSetBzhHdmDlg::COL_WIDTH, "2");
    ASSERT_EQ(m_page.StorePlates(), 1);
    EXPECT_EQ(m_page.m_BzhHdm.m_arrLeft.GetSize(), 3);

    Responder().ClearEvents();
    // Row 1 now has no name while row 2 still has one, so it lies between plates and cannot be
    // dropped as a trailing row.
    left.SetCellText(1, CQxSetBzhHdmDlg::COL_NAME, "");
    EXPECT_EQ(m_page.StorePlates(), 0);
    ASSERT_EQ(Responder().Messages().size(), 1u);
    EXPECT_EQ(Responder().Messages()[0], m_page.m_BzhHdm.m_strError);
}

TEST_F(PlatePageTest, NumberCellsThatDoNotParseAreRefused)
{
    // "2%" or "1,5" was once taken as 0 without a word.
    Open(1);
    // A copy is taken before the bad input, so the refused store can be shown to have left the
    // plate's crossfall as it was.
    const CPmZdView::CBzhHdm before = m_page.m_BzhHdm;
    Responder().ClearEvents();
    // Row 1 of the grid appears in the message as plate 2, since plates are counted from one
    // there. The message also quotes the text that was entered.
    m_page.m_listRight.SetCellText(1, CQxSetBzhHdmDlg::COL_CROSSFALL, "2%");
    EXPECT_EQ(m_page.StorePlates(), 0);
    EXPECT_EQ(Responder().Messages(),
              Texts{"道路板块设置有误：右第2个板块的“横坡(%)”不是数字：2%"});
    EXPECT_EQ(m_page.m_BzhHdm.m_arrRight[1].m_dCrossfall, before.m_arrRight[1].m_dCrossfall);

    m_page.m_listRight.SetCellText(1, CQxSetBzhHdmDlg::COL_CROSSFALL, "");
    EXPECT_EQ(m_page.StorePlates(), 1) << "an empty cell reads 0";
    EXPECT_EQ(m_page.m_BzhHdm.m_arrRight[1].m_dCrossfall, 0);
}

TEST_F(PlatePageTest, MirrorCopiesTheLeftSide)
{
    Open(0);
    CListEx& left = m_page.m_listLeft;
    // Cutting the grid to two rows removes the outer plates and the old blank row, and growing it
    // to three adds a new blank row after the two plates that remain.
    left.SetRowCount(2);
    left.SetRowCount(3);
    left.SetCellText(1, CQxSetBzhHdmDlg::COL_WIDTH, "7.5");
    m_page.OnMirrorLeft();
    // The names change their first character from left to right, so they are compared with fixed
    // texts. The loop below starts at the kind column, from where the cells must equal those of
    // the left side.
    EXPECT_EQ(Column(m_page.m_listRight, CQxSetBzhHdmDlg::COL_NAME), (Texts{"右中分带", "右行车道", ""}));
    for (int col = CQxSetBzhHdmDlg::COL_KIND; col < CQxSetBzhHdmDlg::COL_COUNT; ++col)
        EXPECT_EQ(Column(m_page.m_listRight, col), Column(left, col)) << col;
    // Mirroring stores the plates as well as filling the grid: two plates arrive in the right
    // array, without the blank row. The changed width of 7.5 and the first plate's kerb height of
    // 0.2 show that values reach the stored data.
    ASSERT_EQ(m_page.m_BzhHdm.m_arrRight.GetSize(), 2);
    EXPECT_EQ(m_page.m_BzhHdm.m_arrRight[1].m_dWidth, 7.5);
    EXPECT_EQ(m_page.m_BzhHdm.m_arrRight[0].m_dKerbHeight, 0.2);
}

} // namespace
