// The message dialog with labelled buttons, and the choice, one-value and progress dialogs.

#include "app/get_one_data_dlg.h"
#include "app/message_dlg.h"
#include "app/progress_dlg.h"
#include "app/select_dlg.h"
#include "app/vaza_interaction.h"
#include "platform/codepage.h"
#include "platform/tick_clock.h"
#include "scripted_interaction.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// The event goes straight to the widget and is handled before this returns, so no focus or running
// event loop is needed. No key release follows the press.
void PressKey(QWidget* widget, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

// Records the progress notifications an owner window receives.
class NotifiedWindow : public QWidget {
public:
    // Catches the notifications before QWidget sees them and returns true to mark them handled.
    // Other events must reach the base class, or the window would stop behaving as a widget.
    bool event(QEvent* e) override
    {
        if (e->type() == CWindowMessageEvent::EventType()) {
            // The cast holds because the event type was compared with the registered one just
            // above.
            auto* message = static_cast<CWindowMessageEvent*>(e);
            received.push_back({message->m_message, message->m_wParam});
            return true;
        }
        return QWidget::event(e);
    }
    // Message and wParam pairs in order of arrival, so comparing the whole vector also catches a
    // missing, repeated or misplaced notification.
    std::vector<std::pair<UINT, WPARAM>> received;
};

} // namespace

// The result is the index of the pressed button, so 0 stands both for the first button and for
// leaving by Escape, Enter or the close box. A caller cannot tell these apart, which is why the
// first label here is the harmless 取消.
TEST(MessageDlg, ReturnsThePressedButtonAndZeroForAnyOtherWayOut)
{
    struct Case {
        const char* how;
        std::function<void(CMessageDlg&)> press;
        int expected;
    };
    const Case cases[] = {
        {"third button", [](CMessageDlg& d) { d.m_btnButton[2]->click(); }, 2},
        {"fourth button", [](CMessageDlg& d) { d.m_btnButton[3]->click(); }, 3},
        {"first button", [](CMessageDlg& d) { d.m_btnButton[0]->click(); }, 0},
        {"Escape", [](CMessageDlg& d) { PressKey(&d, Qt::Key_Escape); }, 0},
        {"Enter", [](CMessageDlg& d) { PressKey(&d, Qt::Key_Return); }, 0},
        {"close box", [](CMessageDlg& d) { d.reject(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        CString title;
        QStringList shown;
        // The IDCANCEL given here is the answer for a dialog its callback leaves open; a press
        // that ends the session decides the result itself.
        Responder().AnswerDialog<CMessageDlg>(IDCANCEL, [&](CMessageDlg& dialog) {
            title = dialog.GetWindowText();
            // A hidden button adds an empty string rather than being skipped, so the list keeps
            // the button positions. isVisibleTo tells whether the button would show together with
            // the dialog.
            for (QPushButton* button : dialog.m_btnButton)
                shown << (button->isVisibleTo(&dialog) ? button->text() : QString());
            EXPECT_TRUE(dialog.m_editMessage->isReadOnly());
            // The text was passed with CR LF, but a QPlainTextEdit gives its line breaks back as a
            // single LF.
            EXPECT_EQ(dialog.m_editMessage->toPlainText(), QStringLiteral("当前行还是全部?\n第二行"));
            c.press(dialog);
        });
        EXPECT_EQ(RunMessageDlg("横断面", "当前行还是全部?\r\n第二行", "取消", "当前行", "全部行",
                                "全部断面"),
                  c.expected);
        EXPECT_EQ(title, CString("横断面"));
        EXPECT_EQ(shown, QStringList({QStringLiteral("取消"), QStringLiteral("当前行"),
                                      QStringLiteral("全部行"), QStringLiteral("全部断面")}));
    }
}

TEST(MessageDlg, EmptyLabelsHideTheirButtonsAndAnEmptyFirstLabelReadsOK)
{
    // The second round passes an empty first label. The callback presses nothing, so in both
    // rounds the result 0 comes from the dialog being cancelled.
    for (const char* first : {"继续", ""}) {
        QStringList shown;
        Responder().AnswerDialog<CMessageDlg>(IDCANCEL, [&](CMessageDlg& dialog) {
            for (QPushButton* button : dialog.m_btnButton)
                if (button->isVisibleTo(&dialog))
                    shown << button->text();
        });
        EXPECT_EQ(RunMessageDlg("提示", "内容", first, "", "", ""), 0);
        // *first is the terminating zero for the empty label, which selects 确定 as the expected
        // text.
        EXPECT_EQ(shown, QStringList({*first ? ToQString(first) : QStringLiteral("确定")}));
    }
}

TEST(SelectDlg, ChoicesStandWhereThePromptWouldBeAndHoldAThirdOfTheSpanApart)
{
    CSelectDlg dialog;
    dialog.AddItem("左侧");
    dialog.AddItem("右侧");
    QRect prompt;
    QRect sixth;
    QRect first;
    QRect second;
    // The geometries are copied out while the dialog runs and compared after it has closed. The
    // sixth button carries no choice here; its place marks the end of the span the choices are
    // spread over.
    Responder().AnswerDialog<CSelectDlg>(IDOK, [&](CSelectDlg& d) {
        EXPECT_FALSE(d.m_editPrompt->isVisibleTo(&d));
        prompt = d.m_editPrompt->geometry();
        sixth = d.m_radio[5]->geometry();
        first = d.m_radio[0]->geometry();
        second = d.m_radio[1]->geometry();
        EXPECT_TRUE(d.m_radio[1]->isVisibleTo(&d));
        EXPECT_FALSE(d.m_radio[2]->isVisibleTo(&d));
        EXPECT_EQ(d.m_radio[1]->text(), QStringLiteral("右侧"));
        EXPECT_EQ(d.GetWindowText(), CString("请选择"));
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // The callback checks no button, so index 0 can only come from the preset.
    EXPECT_EQ(dialog.GetSelection(), 0) << "the preset first choice";
    EXPECT_EQ(first, prompt);
    // The second choice stands a third of the span below the first: with the sixth button 120
    // below the prompt, it would stand 40 below it.
    EXPECT_EQ(second.top(), prompt.top() + (sixth.top() - prompt.top()) / 3);
    EXPECT_EQ(second.size(), prompt.size());
}

TEST(SelectDlg, SeventhChoiceIsIgnoredAndTheChoicesFollowThePrompt)
{
    CSelectDlg dialog;
    for (int i = 0; i < 7; ++i) {
        CString text;
        text.Format("方式%d", i + 1);
        dialog.AddItem(text);
    }
    EXPECT_EQ(dialog.m_arrChoices.GetSize(), 6);
    dialog.SetPrompt("请选择放样方式");
    Responder().AnswerDialog<CSelectDlg>(IDOK, [&](CSelectDlg& d) {
        EXPECT_TRUE(d.m_editPrompt->isVisibleTo(&d));
        // With a prompt showing, offsets count from the first button instead of the prompt. The
        // span is 5 * 26 = 130, and the integer division by 6 gives offsets 0, 21, 43, 65, 86 and
        // 108; multiplying before dividing keeps the rounding from adding up.
        const int top = d.m_radio[0]->geometry().top();
        // Six choices spread over the span from the first to the sixth button.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(d.m_radio[i]->geometry().top(), top + i * (5 * 26) / 6) << i;
        // setChecked selects without emitting clicked, so the double-click handling is not
        // involved.
        d.m_radio[4]->setChecked(true);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetSelection(), 4);
}

TEST(SelectDlg, CancelGivesMinusOneAndADoubleClickChoosesAndCloses)
{
    CSelectDlg cancelled;
    cancelled.AddItem("甲");
    Responder().AnswerDialog<CSelectDlg>(IDCANCEL);
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    // Cancelling gives -1 rather than the preset index 0, so a caller can tell it from choosing
    // the first item.
    EXPECT_EQ(cancelled.GetSelection(), -1);

    CSelectDlg chosen;
    chosen.AddItem("甲");
    chosen.AddItem("乙");
    chosen.AddItem("丙");
    // The scripted answer is IDCANCEL, so the IDOK expected below proves that the second click
    // closed the dialog.
    Responder().AnswerDialog<CSelectDlg>(IDCANCEL, [](CSelectDlg& d) {
        // A slow first click only selects; the quick second one closes.
        d.m_radio[2]->click();
        EXPECT_FALSE(d.IsModalSessionEnded());
        // The time of the last click is set to 100 ms ago instead of being left to the speed of
        // the test run, so the next click counts as the second half of a double click.
        d.m_dwLastClick = GetTickCount() - 100;
        d.m_radio[2]->click();
    });
    EXPECT_EQ(chosen.DoModal(), IDOK);
    EXPECT_EQ(chosen.GetSelection(), 2);
}

TEST(GetOneDataDlg, NumberTypesRefuseWhatIsNotTheirKind)
{
    struct Case {
        int type;
        const char* value;
        const char* refusal;  // null when accepted
    };
    // The spelling is judged, not the value: "12.0" and "1e3" are whole numbers yet refused as
    // integers. The positive integer type takes 0 and a leading plus, and refuses a minus.
    const Case cases[] = {
        {CGetOneDataDlg::ValueInteger, "12", nullptr},
        {CGetOneDataDlg::ValueInteger, "-12", nullptr},
        {CGetOneDataDlg::ValueInteger, "12.0", "请输入一个整数"},
        {CGetOneDataDlg::ValueInteger, "1e3", "请输入一个整数"},
        {CGetOneDataDlg::ValueReal, "12.5", nullptr},
        {CGetOneDataDlg::ValueReal, "-.5", nullptr},
        {CGetOneDataDlg::ValueReal, "1.2.3", "请输入一个实数"},
        {CGetOneDataDlg::ValueReal, "", "请输入一个实数"},
        {CGetOneDataDlg::ValuePositiveInteger, "0", nullptr},
        {CGetOneDataDlg::ValuePositiveInteger, "+7", nullptr},
        {CGetOneDataDlg::ValuePositiveInteger, "-7", "请输入一个正整数"},
        {CGetOneDataDlg::ValuePositiveInteger, "7.0", "请输入一个正整数"},
        {CGetOneDataDlg::ValueAny, "任意文字", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Messages pile up from row to row, and the checks below count them.
        Responder().ClearEvents();
        CGetOneDataDlg dialog;
        dialog.SetValueType(c.type);
        bool stayedOpen = false;
        // A refused OnOK leaves the session running, and the scripted IDCANCEL then closes the
        // dialog. An accepted one ends the session with IDOK, whatever the script answers.
        Responder().AnswerDialog<CGetOneDataDlg>(IDCANCEL, [&](CGetOneDataDlg& d) {
            d.m_cbValue->setEditText(ToQString(c.value));
            d.OnOK();
            stayedOpen = !d.IsModalSessionEnded();
        });
        const int result = dialog.DoModal();
        if (c.refusal) {
            EXPECT_TRUE(stayedOpen);
            EXPECT_EQ(result, IDCANCEL);
            ASSERT_EQ(Responder().Messages().size(), 1u);
            EXPECT_EQ(Responder().Messages()[0], CString(c.refusal));
        } else {
            EXPECT_EQ(result, IDOK);
            // The value is kept as typed: "+7" keeps its sign.
            EXPECT_EQ(dialog.m_strValue, CString(c.value));
            EXPECT_TRUE(Responder().Messages().empty());
        }
    }
}

// "B" is refused and "b" accepted, so names differing in case alone count as different.
TEST(GetOneDataDlg, NamesInUseAreRefusedExactlyAndAPresetValueSurvivesTheChoices)
{
    CStringArray names;
    names.Add("A");
    names.Add("B");
    const struct {
        const char* value;
        const char* refusal;
    } cases[] = {{"B", "已存在同名数据，请重新输入"}, {"", "请输入一个数据"}, {"b", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        Responder().ClearEvents();
        CGetOneDataDlg dialog;
        dialog.SetCaption("新线路");
        dialog.SetPrompt("线路名称：");
        dialog.AddChoice("A");
        dialog.AddChoice("C");
        // The list is handed over by its address, so it is declared outside the loop and outlives
        // the dialogs that use it.
        dialog.SetExistingNames(&names);
        dialog.m_strValue = "预设";
        Responder().AnswerDialog<CGetOneDataDlg>(IDCANCEL, [&](CGetOneDataDlg& d) {
            EXPECT_EQ(d.GetWindowText(), CString("新线路"));
            // A Qt combo box makes the first item added to an empty list current, so filling in
            // the choices could replace the preset with "A".
            EXPECT_EQ(d.m_cbValue->currentText(), QStringLiteral("预设"));
            EXPECT_EQ(d.m_cbValue->count(), 2);
            EXPECT_EQ(d.m_stPrompt->text(), QStringLiteral("线路名称："));
            d.m_cbValue->setEditText(ToQString(c.value));
            d.OnOK();
        });
        const int result = dialog.DoModal();
        if (c.refusal) {
            EXPECT_EQ(result, IDCANCEL);
            ASSERT_EQ(Responder().Messages().size(), 1u);
            EXPECT_EQ(Responder().Messages()[0], CString(c.refusal));
        } else {
            EXPECT_EQ(result, IDOK);
            EXPECT_EQ(dialog.m_strValue, CString("b"));
        }
    }
}

TEST(ProgressDlg, ButtonsReportToTheOwnerAndFinishClosesTheWindow)
{
    // Declared before the dialog and therefore destroyed after it, so the dialog never outlives
    // the window it reports to.
    NotifiedWindow owner;
    CProgressDlg dialog;
    ASSERT_TRUE(dialog.Create(&owner));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.GetWindowText(), CString("进度"));
    dialog.SetText("正在导出表格：\r\n\r\n逐桩坐标表");
    dialog.SetPos(40);
    EXPECT_EQ(dialog.m_editStatus->toPlainText(), QStringLiteral("正在导出表格：\n\n逐桩坐标表"));
    EXPECT_EQ(dialog.m_progress->value(), 40);

    dialog.m_btnStart->click();
    dialog.m_btnFinish->click();
    EXPECT_FALSE(dialog.HasWindow());
    EXPECT_FALSE(dialog.isVisible());
    // The same object can be created again after Finish closed it. Escape then counts as Finish
    // and sends the same notification.
    dialog.Create(&owner);
    PressKey(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    // One start and two finishes, the second of them from Escape.
    const std::vector<std::pair<UINT, WPARAM>> expected = {
        {2024, 2025}, {2024, 2026}, {2024, 2026}};
    EXPECT_EQ(owner.received, expected);

    // Without an owner the buttons have nowhere to report, yet Finish still closes the window. The
    // count of 3 below shows that nothing reached the earlier owner.
    CProgressDlg alone;
    alone.Create(nullptr);
    alone.m_btnStart->click();
    alone.m_btnFinish->click();
    EXPECT_FALSE(alone.isVisible());
    EXPECT_EQ(owner.received.size(), 3u);
}

TEST(MessageDlg, TheProgramShowsTheLabelledMessageAsItsOwnDialog)
{
    CVazaInteraction program;
    CUserInteractionScope scope(&program);
    QStringList shown;
    // Queued before ShowMessageDlg because that call does not return until the dialog closes; the
    // timer fires inside the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        auto* dialog = dynamic_cast<CMessageDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        for (QPushButton* button : dialog->m_btnButton)
            if (button->isVisible())
                shown << button->text();
        dialog->m_btnButton[2]->click();
    });
    // The fourth label is left out and its button stays hidden; 2 is the index of the third
    // button.
    EXPECT_EQ(ShowMessageDlg("提示", "删除哪些行?", "取消", "当前行", "全部行"), 2);
    EXPECT_EQ(shown, QStringList({QStringLiteral("取消"), QStringLiteral("当前行"),
                                  QStringLiteral("全部行")}));
}
