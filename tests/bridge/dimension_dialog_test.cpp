// The structure dimension dialog: the shape and sizes a dimension text opens with, the fields each
// shape shows, and the text OK composes or the message that keeps the dialog open.

#include "bridge/ui/ql_jg_dim_dlg.h"
#include "platform/codepage.h"
#include "scripted_interaction.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Opens the dimension dialog on a text through a scripted answer and keeps what each run leaves
// behind: the closing button, the text and the messages shown. The tests do their work in a
// callback that runs inside DoModal, where widgets can be read, filled in or confirmed, and check
// the returned run once the dialog has closed.
struct DimensionRun {
    int result = IDCANCEL;
    CString text;
    std::vector<CString> messages;
};

// Opens the dialog on text; act runs on the initialised dialog before result's button is pressed.
DimensionRun RunDimensionDialog(const char* text, int result, std::function<void(CQlJgDimDlg&)> act)
{
    // Several cases run in one test, so the events of the previous run are dropped first; messages
    // then holds only this run's.
    Responder().ClearEvents();
    // The answer has to be queued before DoModal, which returns only once the dialog has closed.
    Responder().AnswerDialog<CQlJgDimDlg>(result, std::move(act));
    CQlJgDimDlg dialog;
    dialog.m_strText = text;
    DimensionRun run;
    run.result = dialog.DoModal();
    run.text = dialog.m_strText;
    run.messages = Responder().Messages();
    Responder().VerifyAllAnswersUsed();
    return run;
}

CString DimFieldText(QLineEdit* edit)
{
    return FromQString(edit->text());
}

// setText replaces whatever the opening text put in the field; Qt emits textChanged for it but not
// textEdited.
void TypeDim(QLineEdit* edit, const char* text)
{
    edit->setText(ToQString(text));
}

void ChooseDimShape(CQlJgDimDlg& dialog, int shape)
{
    dialog.m_pShape->setCurrentIndex(shape);
    // The handler is called directly, so the fields follow the new shape without relying on a
    // signal.
    dialog.OnSelChangeShape();
}

TEST(DimensionDialog, OpensWithTheShapeAndSizesOfTheText)
{
    struct Case {
        const char* text;
        int shape;
        const char* a;
        const char* b;
        const char* r;
        int pointRows;  // of the grid, its blank row included
    };
    // A bare "2*3" opens as a rectangle, while "2*" lacks its second size and falls back to a
    // circle of 2. A named shape with too few sizes keeps the shape but leaves its fields blank.
    // Irregular points take three numbers each: 1;2;0.5;3;4 gives one point plus the blank row, 2
    // rows, and a sixth number completes the second point, 3 rows.
    const Case cases[] = {
        {"", CQlJgDimDlg::Circle, "1", "", "", 1},
        {"2*3", CQlJgDimDlg::Rectangle, "2", "3", "", 1},
        {"2*", CQlJgDimDlg::Circle, "2", "", "", 1},
        {"圆形;1.5", CQlJgDimDlg::Circle, "1.5", "", "", 1},
        {"圆端;3", CQlJgDimDlg::RoundEnded, "", "", "", 1},
        {"圆端形;4;2", CQlJgDimDlg::RoundEnded, "4", "2", "", 1},
        {"圆角;4;6", CQlJgDimDlg::RoundCornered, "", "", "", 1},
        {"圆角;4;6;1", CQlJgDimDlg::RoundCornered, "4", "6", "1", 1},
        {"四边;2;3", CQlJgDimDlg::Rectangle, "2", "3", "", 1},
        {"矩形；5；6", CQlJgDimDlg::Rectangle, "5", "6", "", 1},
        {"abc", CQlJgDimDlg::Circle, "abc", "", "", 1},
        {"其他;1;2;0.5;3;4", CQlJgDimDlg::Irregular, "", "", "", 2},
        {"其他;1;2;0.5;3;4;-1", CQlJgDimDlg::Irregular, "", "", "", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        RunDimensionDialog(c.text, IDCANCEL, [&c](CQlJgDimDlg& dialog) {
            EXPECT_EQ(dialog.m_pShape->currentIndex(), c.shape);
            EXPECT_EQ(DimFieldText(dialog.m_pA), c.a);
            EXPECT_EQ(DimFieldText(dialog.m_pB), c.b);
            EXPECT_EQ(DimFieldText(dialog.m_pR), c.r);
            EXPECT_EQ(dialog.m_grid.GetRowCount(), c.pointRows);
        });
    }
    // The row count alone does not show which numbers survived: the incomplete 3;4 is dropped and
    // the first point stays whole.
    RunDimensionDialog("其他;1;2;0.5;3;4", IDCANCEL, [](CQlJgDimDlg& dialog) {
        EXPECT_EQ(dialog.m_grid.GetTableText('|', ';'), "1;2;0.5");
    });
}

TEST(DimensionDialog, EachShapeShowsItsFieldsAndNote)
{
    // One dialog goes through the shapes in turn, so the order matters: the label checked under
    // the irregular shape is the one left by the shapes before it.
    RunDimensionDialog("", IDCANCEL, [](CQlJgDimDlg& dialog) {
        EXPECT_TRUE(dialog.m_pA->isEnabled());
        EXPECT_FALSE(dialog.m_pB->isEnabled());
        EXPECT_FALSE(dialog.m_pR->isEnabled());
        EXPECT_TRUE(dialog.m_grid.isHidden());
        EXPECT_EQ(FromQString(dialog.m_pALabel->text()), "直径D=");
        // Find returns the position of the match or -1, so 0 or more means the note contains the
        // sentence anywhere.
        EXPECT_GE(FromQString(dialog.m_pNote->toPlainText()).Find("2、直径输入为0，则不绘制圆形。"), 0);

        ChooseDimShape(dialog, CQlJgDimDlg::RoundEnded);
        EXPECT_TRUE(dialog.m_pB->isEnabled());
        EXPECT_FALSE(dialog.m_pR->isEnabled());
        EXPECT_EQ(FromQString(dialog.m_pALabel->text()), "横向长度A=");
        EXPECT_GE(FromQString(dialog.m_pNote->toPlainText()).Find("但不可同时为负"), 0);

        ChooseDimShape(dialog, CQlJgDimDlg::RoundCornered);
        EXPECT_TRUE(dialog.m_pR->isEnabled());

        ChooseDimShape(dialog, CQlJgDimDlg::Irregular);
        EXPECT_FALSE(dialog.m_grid.isHidden());
        EXPECT_TRUE(dialog.m_pA->isHidden());
        EXPECT_TRUE(dialog.m_pRLabel->isHidden());
        EXPECT_EQ(FromQString(dialog.m_pALabel->text()), "横向长度A=") << "the label stays as it was";
        EXPECT_GE(FromQString(dialog.m_pNote->toPlainText()).Find("3、可以从CAD导入。"), 0);
    });
}

TEST(DimensionDialog, OkComposesTheTextOfTheShapeOrNamesWhatIsMissing)
{
    struct Case {
        const char* text;
        int shape;          // -1 keeps the shape the text opens with
        const char* a;
        const char* b;
        const char* r;
        const char* result; // the composed text, or the message
    };
    // A nullptr leaves the field as the text opened it. The radius limit ignores signs and takes
    // the shorter side: for -4 and 6 it is 2, so 2 passes and 2.0001 is refused, also with the
    // sides swapped.
    const Case cases[] = {
        {"圆形;1.5", -1, nullptr, nullptr, nullptr, "圆形;1.5"},
        {"", -1, "0", nullptr, nullptr, "圆形;0"},
        {"", -1, "-0.5", nullptr, nullptr, "圆形直径不可为负。"},
        {"2*3", -1, nullptr, nullptr, nullptr, "四边;2;3"},
        {"圆端;3", -1, nullptr, nullptr, nullptr, "横向长度必须输入"},
        {"圆端;3", -1, "4", nullptr, nullptr, "纵向长度必须输入"},
        {"圆端;3", -1, "4", "2", nullptr, "圆端;4;2"},
        // A size is read whole: a slip is named, never read as 0 or as its first digits.
        {"", CQlJgDimDlg::Rectangle, "-2", "x", nullptr, "纵向长度“x”不是有效的数值"},
        {"", CQlJgDimDlg::Rectangle, "2x", "3", nullptr, "横向长度“2x”不是有效的数值"},
        {"圆角;-4;6;2", -1, nullptr, nullptr, "1.5m", "圆角半径“1.5m”不是有效的数值"},
        {"圆角;-4;6;2", -1, nullptr, nullptr, nullptr, "圆角;-4;6;2"},
        {"圆角;-4;6;2", -1, nullptr, nullptr, "2.0001", "圆角半径不可大于纵向以及横向长度的一半"},
        {"圆角;6;-4;2.0001", -1, nullptr, nullptr, nullptr, "圆角半径不可大于纵向以及横向长度的一半"},
        {"圆角;-4;6;0", -1, nullptr, nullptr, nullptr, "圆角半径必须大于0"},
        {"其他;1;2;0.5;3;4", -1, nullptr, nullptr, nullptr, "其他;1;2;0.5"},
        {"", CQlJgDimDlg::Irregular, nullptr, nullptr, nullptr,
         "其他结构需要输入该结构各点到其中心的横向和纵向距离，可从CAD导入。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " -> " + c.result);
        bool stayedOpen = false;
        const DimensionRun run = RunDimensionDialog(c.text, IDCANCEL, [&](CQlJgDimDlg& dialog) {
            // An empty text opens as a circle, which has B and R disabled, so the shape is chosen
            // before the sizes are typed.
            if (c.shape >= 0)
                ChooseDimShape(dialog, c.shape);
            if (c.a)
                TypeDim(dialog.m_pA, c.a);
            if (c.b)
                TypeDim(dialog.m_pB, c.b);
            if (c.r)
                TypeDim(dialog.m_pR, c.r);
            // An accepted text ends the session with IDOK; after a refusal the dialog is still
            // open and the scripted Cancel closes it.
            dialog.OnOK();
            // Read inside the callback, because the session has ended in either case once DoModal
            // returns.
            stayedOpen = !dialog.IsModalSessionEnded();
        });
        // The expected result is a text or a message depending on what happened, so a case that
        // takes the wrong branch fails its comparison there.
        if (run.messages.empty()) {
            EXPECT_EQ(run.result, IDOK);
            EXPECT_EQ(run.text, c.result);
        } else {
            EXPECT_TRUE(stayedOpen);
            // Comparing the whole list also proves that one OK shows a single message, the first
            // fault found.
            EXPECT_EQ(run.messages, std::vector<CString>{c.result});
            EXPECT_EQ(run.text, c.text) << "Cancel after a message keeps the cell's text";
        }
    }
}

} // namespace
