// The interaction seams as commands see them under test: questions answered from a script, GBK
// texts recorded as given, dialogs ended by the test, and never a window on the screen.

#include "scripted_interaction.h"
#include "value_prompt_dialog.h"

#include "platform/dialog.h"
#include "platform/file_dialog.h"
#include "platform/user_interaction.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// Counts every window that is shown while it lives.
class WindowShowWatcher : public QObject {
public:
    // Installed on the application object, the filter sees the events of every widget, so a window
    // that is shown and hidden again still counts. The QApplication must exist before a watcher is
    // made.
    WindowShowWatcher() { qApp->installEventFilter(this); }
    ~WindowShowWatcher() override { qApp->removeEventFilter(this); }
    int shown = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            auto* widget = qobject_cast<QWidget*>(watched);
            // Child widgets get a Show event of their own when their parent appears; isWindow()
            // keeps them out, so one dialog with ten controls counts once.
            if (widget && widget->isWindow())
                ++shown;
        }
        // Returning false passes the event on, so watching doesn't change what the widgets do.
        return false;
    }
};

// Tells only what is visible at the moment of the call. The tests pair it with WindowShowWatcher,
// which also catches windows that have already gone.
bool AnyTopLevelWidgetVisible()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            return true;
    return false;
}

// Ends itself while it initialises, as a dialog with nothing to offer does.
class CNothingToShowDlg : public CDialog {
public:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // The session ends after the base class has initialised but before anything can be asked,
        // so DoModal returns IDABORT.
        EndDialog(IDABORT);
        return TRUE;
    }
};

} // namespace

TEST(UserInteraction, YesNoQuestionIsAnsweredWithoutAnyWindow)
{
    WindowShowWatcher watcher;
    // Answers are used in the order they are queued. The optional text must occur in the question
    // that takes the answer, which ties IDYES to the unlock question; the IDNO after it accepts
    // any wording.
    Responder().AnswerMessageBox(IDYES, "是否解锁");
    Responder().AnswerMessageBox(IDNO);

    EXPECT_EQ(AfxMessageBox("文件已锁定，请解锁后再使用本功能。\n是否解锁?", MB_YESNO), IDYES);
    EXPECT_EQ(AfxMessageBox("删除线路文件后不可恢复，\n是否确认删除？", MB_YESNO), IDNO);

    EXPECT_EQ(watcher.shown, 0);
    EXPECT_FALSE(AnyTopLevelWidgetVisible());
    const auto& events = Responder().Events();
    // An ASSERT rather than an EXPECT, because the lines below index the events and must not run
    // when there are fewer.
    ASSERT_EQ(events.size(), 2u);
    // The recorded text is the caller's GBK bytes: "文件" is CE C4 BC FE.
    EXPECT_EQ(events[0].text.Left(4), CString("\xCE\xC4\xBC\xFE"));
    EXPECT_EQ(events[0].text, CString("文件已锁定，请解锁后再使用本功能。\n是否解锁?"));
    EXPECT_EQ(events[0].caption, CString("Tesselin"));
    EXPECT_EQ(events[0].type, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(events[1].answer, IDNO);
}

// A box that names no icon gets the question mark if it has a Yes button and the exclamation mark
// otherwise; an icon given by the caller is recorded unchanged.
TEST(UserInteraction, ApplicationBoxAddsItsIconOnlyWhenNoneIsNamed)
{
    struct Case {
        UINT type;
        UINT recorded;
    } const cases[] = {
        {MB_OK, MB_OK | MB_ICONEXCLAMATION},
        {MB_OKCANCEL, MB_OKCANCEL | MB_ICONEXCLAMATION},
        {MB_YESNOCANCEL, MB_YESNOCANCEL | MB_ICONQUESTION},
        {MB_YESNO | MB_ICONSTOP, MB_YESNO | MB_ICONSTOP},
        {MB_OK | MB_ICONINFORMATION, MB_OK | MB_ICONINFORMATION},
    };
    // Serves the boxes in the table that have a Cancel button, so that they need no queued answer
    // of their own.
    Responder().SetDefaultMessageBoxAnswer(IDCANCEL);
    for (const Case& c : cases) {
        // Each pass starts with an empty record, so its single box is at index 0.
        Responder().ClearEvents();
        // The mask drops the icon bits, so MB_YESNO | MB_ICONSTOP is matched as well as plain
        // MB_YESNO. Such a box has no Cancel button, so the default answer doesn't fit it and IDNO
        // is queued instead.
        if ((c.type & MB_TYPEMASK) == MB_YESNO)
            Responder().AnswerMessageBox(IDNO);
        AfxMessageBox("无数据导出。", c.type);
        ASSERT_EQ(Responder().Events().size(), 1u);
        EXPECT_EQ(Responder().Events()[0].type, c.recorded) << "type " << c.type;
    }
}

TEST(UserInteraction, OkBoxesNeedNoAnswerAndOwnerlessBoxesKeepTheirCaption)
{
    EXPECT_EQ(AfxMessageBox("无数据导出。"), IDOK);
    // Unlike AfxMessageBox, this call records the type exactly as given, with no icon added, and
    // takes a caption of its own. Without one, as in the next call, the caption is the
    // application's name.
    EXPECT_EQ(MessageBox("警告:  打开串口 因以下错误失败", "数据传输遇到警告", MB_ICONSTOP), IDOK);
    EXPECT_EQ(MessageBox("提示"), IDOK);

    const auto& events = Responder().Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].caption, CString("数据传输遇到警告"));
    EXPECT_EQ(events[1].type, MB_ICONSTOP);
    EXPECT_EQ(events[2].caption, CString("Tesselin"));
    const std::vector<CString> expected{"无数据导出。", "警告:  打开串口 因以下错误失败", "提示"};
    EXPECT_EQ(Responder().Messages(), expected);
}

// Each kind of question, left without an answer, must report one failure and still return its most
// cautious result, so the calling command can run on to its end. EXPECT_NONFATAL_FAILURE catches
// the failure and checks its text, which keeps this test itself passing.
TEST(UserInteraction, UnansweredQuestionsFailTheTestAndCancel)
{
    static int answer = 0;
    EXPECT_NONFATAL_FAILURE(answer = AfxMessageBox("是否继续？", MB_YESNO), "no answer queued");
    // A Yes/No box can't be cancelled, so its fallback is IDNO; boxes with a Cancel button fall
    // back to IDCANCEL, and ShowMessageDlg to 0, its first label.
    EXPECT_EQ(answer, IDNO);
    EXPECT_NONFATAL_FAILURE(answer = AfxMessageBox("是否保存？", MB_YESNOCANCEL), "no answer queued");
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_NONFATAL_FAILURE(answer = ShowMessageDlg("请选择", "当前行还是全部行", "取消", "当前行", "全部行"),
                            "no answer queued");
    EXPECT_EQ(answer, 0);
    // The block is a macro argument, and braces don't shield commas from the preprocessor. Commas
    // are fine inside the parentheses of a call, but a declaration such as "int a, b;" here would
    // split the argument.
    EXPECT_NONFATAL_FAILURE(
        {
            CFileDialog dialog(TRUE, "kvf", nullptr, OFN_FILEMUSTEXIST, "Tesselin文件(*.kvf)|*.kvf||");
            answer = dialog.DoModal();
        },
        "no answer queued");
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_NONFATAL_FAILURE(
        {
            CValuePromptDlg dialog;
            answer = dialog.DoModal();
        },
        "no answer queued");
    EXPECT_EQ(answer, IDCANCEL);
    // A queued answer of another kind is not taken by a question of the wrong kind.
    Responder().CancelFileDialog();
    EXPECT_NONFATAL_FAILURE(answer = AfxMessageBox("是否继续？", MB_OKCANCEL), "no answer queued");
    EXPECT_EQ(answer, IDCANCEL);
    // The cancel queued above is still waiting and is taken here. Had the message box used it up,
    // this DoModal would report a missing answer.
    CFileDialog dialog(FALSE);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST(UserInteraction, WrongOrUnusedAnswersFailTheTest)
{
    // IDOK is a valid answer in general but not for a box with only Yes and No, so the answer is
    // checked against the buttons of the box that takes it.
    Responder().AnswerMessageBox(IDOK);
    EXPECT_NONFATAL_FAILURE(AfxMessageBox("是否继续？", MB_YESNO), "is not a button");
    Responder().AnswerMessageDlg(3);
    EXPECT_NONFATAL_FAILURE(ShowMessageDlg("请选择", "延伸截断", "取消", "所选行", "全部行", ""),
                            "has no button 3");
    Responder().AnswerMessageBox(IDYES, "是否解锁");
    // IDYES fits the buttons here; the failure comes from the wording alone, as the question
    // doesn't contain the expected text.
    EXPECT_NONFATAL_FAILURE(AfxMessageBox("是否继续？", MB_YESNO), "was expected to ask about");

    Responder().AnswerMessageBox(IDYES);
    EXPECT_NONFATAL_FAILURE(Responder().VerifyAllAnswersUsed(), "never asked for");
    // The dialog is named by its class name as a string, so its type need not be known here. An
    // answer for a dialog that never opens counts as unused, like one for a message box.
    Responder().AnswerDialog("CGetOneDataDlg", IDOK);
    EXPECT_NONFATAL_FAILURE(Responder().VerifyAllAnswersUsed(), "never asked for");
}

TEST(UserInteraction, MessageDialogReturnsTheIndexOfTheChosenLabel)
{
    // The number is the label's position after the title and the text, counted from 0: in the
    // first call 取消 is 0, 当前行 1 and 全部行 2.
    Responder().AnswerMessageDlg(2);
    Responder().AnswerMessageDlg(0);
    EXPECT_EQ(ShowMessageDlg("请选择", "请选择是获取全部断面戴帽数据还是部分断面数据。", "取消", "当前行",
                             "全部行", "全部断面"),
              2);
    EXPECT_EQ(ShowMessageDlg("请选择", "延伸截断", "取消", "所选行", "全部行", ""), 0);
    // One button only: nothing to choose, nothing to answer.
    EXPECT_EQ(ShowMessageDlg("错误", "第1行设计线无法交到地面线", "退出"), 0);

    const auto& events = Responder().Events();
    // Two answers but three events: the one-button box takes no answer, yet it is recorded too.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].caption, CString("请选择"));
    ASSERT_EQ(events[0].labels.GetSize(), 4);
    EXPECT_EQ(events[0].labels[3], CString("全部断面"));
    EXPECT_EQ(events[2].labels[1], CString());
}

TEST(UserInteraction, DialogIsFilledAndClosedByTheTest)
{
    WindowShowWatcher watcher;
    // DoModal initialises the dialog, runs this filler and then ends with IDOK. The edit therefore
    // already holds 1.5 here, and the 12.25 typed over it reaches m_value through the OK.
    Responder().AnswerDialog<CValuePromptDlg>(IDOK, [](CValuePromptDlg& dialog) {
        EXPECT_EQ(dialog.m_edit->text(), QStringLiteral("1.5")); // initialised before the filler
        dialog.m_edit->setText(QStringLiteral("12.25"));
    });
    CValuePromptDlg dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_DOUBLE_EQ(dialog.m_value, 12.25);
    EXPECT_EQ(dialog.m_initCount, 1);

    // Answered by title, and run a second time on the same object.
    Responder().AnswerDialog("输入数值", IDCANCEL, [](CDialog& d) {
        // An answer given by title hands over a plain CDialog, so the filler must cast. The cast
        // is unchecked and holds because the dialog run below is a CValuePromptDlg.
        static_cast<CValuePromptDlg&>(d).m_edit->setText(QStringLiteral("99"));
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // Cancel discards the 99 typed by the filler, so the value from the first run stays.
    EXPECT_DOUBLE_EQ(dialog.m_value, 12.25);
    EXPECT_EQ(dialog.m_initCount, 2);

    EXPECT_EQ(watcher.shown, 0);
    EXPECT_FALSE(AnyTopLevelWidgetVisible());
    const auto& events = Responder().Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, CScriptedInteraction::Kind::Dialog);
    // The event holds both the class name and the title, the two keys by which an answer can name
    // its dialog.
    EXPECT_EQ(events[0].text, CString("CValuePromptDlg"));
    EXPECT_EQ(events[0].caption, CString("输入数值"));
    EXPECT_EQ(events[1].answer, IDCANCEL);
}

TEST(UserInteraction, RefusedOkKeepsTheDialogOpenUntilTheTestEndsIt)
{
    Responder().AnswerDialog<CValuePromptDlg>(IDCANCEL, [](CValuePromptDlg& dialog) {
        dialog.m_edit->setText(QStringLiteral("abc"));
        // "abc" is no number, so OnOK shows a message and returns without ending the session. Only
        // the queued IDCANCEL, applied after the filler returns, closes the dialog.
        dialog.OnOK();
        EXPECT_FALSE(dialog.IsModalSessionEnded());
    });
    CValuePromptDlg dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_DOUBLE_EQ(dialog.m_value, 1.5);
    // The refusal's message comes from inside the dialog, between its opening and its end.
    const auto& events = Responder().Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, CScriptedInteraction::Kind::Dialog);
    EXPECT_EQ(events[1].text, CString("请输入一个实数"));
    EXPECT_EQ(events[1].caption, CString("Tesselin"));
}

namespace {
// The filler leaves "abc" in the edit, so the queued IDOK is refused and nothing else is there to
// end the dialog.
int RunDialogThatRefusesOk()
{
    Responder().AnswerDialog<CValuePromptDlg>(IDOK, [](CValuePromptDlg& dialog) {
        dialog.m_edit->setText(QStringLiteral("abc"));
    });
    CValuePromptDlg dialog;
    return dialog.DoModal();
}
} // namespace

TEST(UserInteraction, DialogThatWillNotCloseFailsTheTest)
{
    static int result = 0;
    EXPECT_NONFATAL_FAILURE(result = RunDialogThatRefusesOk(), "stayed open");
    // The stuck dialog doesn't hang the run: after reporting the failure, DoModal still returns,
    // with IDCANCEL.
    EXPECT_EQ(result, IDCANCEL);
}

TEST(UserInteraction, DialogEndingInItsInitialisationAsksNothing)
{
    // No answer is queued and no failure is expected, which shows that the responder isn't asked
    // once OnInitDialog has ended the session.
    CNothingToShowDlg dialog;
    EXPECT_EQ(dialog.DoModal(), IDABORT);
}

TEST(UserInteraction, FileDialogAddsTheDefaultExtensionAndSplitsGbkPaths)
{
    // "誠" ends in the byte 0x5C, the folder separator; it must not split the name.
    Responder().AnswerFileDialog(CString("\\home\\测试誠\\横断面誠"));
    CFileDialog save(FALSE, "kvf", "无标题", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                     "Tesselin文件(*.kvf)|*.kvf||");
    const CString folder = "\\home\\测试";
    save.m_ofn.lpstrInitialDir = folder;
    save.m_ofn.lpstrTitle = "另存为";
    ASSERT_EQ(save.DoModal(), IDOK);
    // The chosen name has no extension, so the default "kvf" is added with its dot. The file title
    // leaves the extension out, and the folder path has no separator at its end.
    EXPECT_EQ(save.GetPathName(), CString("\\home\\测试誠\\横断面誠.kvf"));
    EXPECT_EQ(save.GetFileName(), CString("横断面誠.kvf"));
    EXPECT_EQ(save.GetFileTitle(), CString("横断面誠"));
    EXPECT_EQ(save.GetFileExt(), CString("kvf"));
    EXPECT_EQ(save.GetFolderPath(), CString("\\home\\测试誠"));

    const auto& event = Responder().Events().back();
    EXPECT_EQ(event.kind, CScriptedInteraction::Kind::FileDialog);
    EXPECT_FALSE(event.file.open);
    EXPECT_EQ(event.file.title, CString("另存为"));
    EXPECT_EQ(event.file.fileName, CString("无标题"));
    EXPECT_EQ(event.file.initialFolder, CString("\\home\\测试"));
    EXPECT_EQ(event.file.filter, CString("Tesselin文件(*.kvf)|*.kvf||"));
    EXPECT_EQ(event.file.flags, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);

    // A name that has an extension keeps it; several files only where several are allowed.
    CStringArray two;
    two.Add("\\data\\a.txt");
    two.Add("\\data\\b.dat");
    Responder().AnswerFileDialog(two);
    CFileDialog open(TRUE, "txt", nullptr, OFN_FILEMUSTEXIST | OFN_ALLOWMULTISELECT);
    ASSERT_EQ(open.DoModal(), IDOK);
    ASSERT_EQ(open.GetPathNames().GetSize(), 2);
    EXPECT_EQ(open.GetPathNames()[1], CString("\\data\\b.dat"));
    // With several files chosen, the single-path getter gives the first.
    EXPECT_EQ(open.GetPathName(), CString("\\data\\a.txt"));

    Responder().CancelFileDialog();
    EXPECT_EQ(open.DoModal(), IDCANCEL);
    // The same object is run again, and cancelling clears the earlier choice instead of leaving
    // \data\a.txt to be read as a new one.
    EXPECT_TRUE(open.GetPathName().IsEmpty());
}

TEST(UserInteraction, FolderChooserAndClipboardGoThroughTheResponder)
{
    Responder().AnswerFolderDialog("\\home\\项目");
    Responder().CancelFolderDialog();
    CString folder = "unchanged";
    EXPECT_TRUE(ChooseFolder(folder, "选择文件夹"));
    EXPECT_EQ(folder, CString("\\home\\项目"));
    EXPECT_FALSE(ChooseFolder(folder));
    // A cancelled chooser leaves the caller's string alone, so it still holds the folder from the
    // first call.
    EXPECT_EQ(folder, CString("\\home\\项目"));

    CString text;
    EXPECT_FALSE(IsClipboardTextAvailable());
    EXPECT_FALSE(GetClipboardText(text));
    EXPECT_TRUE(SetClipboardText("第1行\t縷\n"));
    EXPECT_TRUE(GetClipboardText(text));
    EXPECT_EQ(text, CString("第1行\t縷\n"));

    // Stands for a clipboard that can't be opened: all three calls fail, and the refused "x"
    // doesn't replace the stored text, which ClipboardText() still returns.
    Responder().SetClipboardOpenable(false);
    EXPECT_FALSE(IsClipboardTextAvailable());
    EXPECT_FALSE(GetClipboardText(text));
    EXPECT_FALSE(SetClipboardText("x"));
    EXPECT_EQ(Responder().ClipboardText(), CString("第1行\t縷\n"));
}

TEST(UserInteraction, FileFiltersBecomeQtNameFilters)
{
    struct Case {
        const char* filter;
        QStringList expected;
    } const cases[] = {
        {"Tesselin文件(*.kvf)|*.kvf||", {QStringLiteral(u"Tesselin文件(*.kvf) (*.kvf)")}},
        {"原始文件 (*.txt;*.csv;*.dat;*.hdm)|*.txt; *.csv; *.dat;*.hdm|All Files (*.*)|*.*||",
         {QStringLiteral(u"原始文件 (*.txt;*.csv;*.dat;*.hdm) (*.txt *.csv *.dat *.hdm)"),
          QStringLiteral(u"All Files (*.*) (*.*)")}},
        {"txt文件(*.txt)|*.txt|", {QStringLiteral(u"txt文件(*.txt) (*.txt)")}},
        // "縷" ends in the byte 0x7C, the filter separator.
        {"縷文件|*.a|", {QStringLiteral(u"縷文件 (*.a)")}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileFilterToNameFilters(c.filter), c.expected) << c.filter;
}
