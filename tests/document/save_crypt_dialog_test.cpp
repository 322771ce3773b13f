// The file password prompt: masked edits of eight characters, letters and digits only, the
// password typed twice alike, and the wording of its two modes.

#include "document/save_crypt_dialog.h"
#include "platform/codepage.h"
#include "scripted_interaction.h"

#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// Sets the text of both edits and nothing more, so the caller chooses how the entry is confirmed:
// the first test leaves it to the responder's IDOK, the refusal test calls OnOK() itself.
void Type(CSaveCryptDlg& dlg, const QString& first, const QString& second)
{
    dlg.m_editPassword->setText(first);
    dlg.m_editPassword2->setText(second);
}

TEST(SaveCryptDlg, AcceptedPasswordsCloseWithOk)
{
    for (const char* password : {"abc", "A1b2C3d4", ""}) {
        // The answer is queued before DoModal(), which returns only once the dialog has closed, so
        // the typing has to happen in the callback.
        Responder().AnswerDialog<CSaveCryptDlg>(IDOK, [&](CSaveCryptDlg& dlg) {
            Type(dlg, password, password);
        });
        CSaveCryptDlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDOK) << password;
        EXPECT_EQ(dlg.m_strPassword, password);
    }
    // The messages are not cleared between the passwords, so this one check covers all three.
    EXPECT_TRUE(Responder().Messages().empty());
}

TEST(SaveCryptDlg, EditsAreMaskedAndTakeEightCharacters)
{
    CSaveCryptDlg dlg;
    for (QLineEdit* edit : {dlg.m_editPassword, dlg.m_editPassword2}) {
        EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
        // QLineEdit applies its maximum length to setText() too: of nine digits the ninth is
        // dropped.
        edit->setText(QStringLiteral("123456789"));
        EXPECT_EQ(edit->text(), QStringLiteral("12345678"));
    }
}

TEST(SaveCryptDlg, RefusedEntriesKeepTheDialogOpenWithFocusOnTheFirstEdit)
{
    // The first three pairs match but break the character rule. The last three hold valid
    // characters and differ, and "abc" against "ABC" shows that the comparison minds case.
    const struct {
        QString first;
        QString second;
        const char* message;
    } cases[] = {
        {QStringLiteral("ab c"), QStringLiteral("ab c"), "密码只能输入字母或数字，请重新输入!"},
        {QStringLiteral("ab,c"), QStringLiteral("ab,c"), "密码只能输入字母或数字，请重新输入!"},
        {ToQString("密码1"), ToQString("密码1"), "密码只能输入字母或数字，请重新输入!"},
        {QStringLiteral("abc"), QStringLiteral("abd"), "两次输入的密码不一致，请重新输入!"},
        {QStringLiteral("abc"), QStringLiteral("ABC"), "两次输入的密码不一致，请重新输入!"},
        {QStringLiteral("abc"), QString(), "两次输入的密码不一致，请重新输入!"},
    };
    for (const auto& c : cases) {
        // The check below compares the whole message list with a single text, so a message left
        // from the previous case would fail it.
        Responder().ClearEvents();
        Responder().AnswerDialog<CSaveCryptDlg>(IDCANCEL, [&](CSaveCryptDlg& dlg) {
            Type(dlg, c.first, c.second);
            // With the focus on the second edit beforehand, the check below passes only if the
            // refusal moves it back.
            dlg.m_editPassword2->setFocus();
            dlg.OnOK();
            EXPECT_FALSE(dlg.IsModalSessionEnded()) << c.message;
            EXPECT_EQ(dlg.focusWidget(), dlg.m_editPassword) << c.message;
        });
        CSaveCryptDlg dlg;
        dlg.m_strPassword = "old";
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(Responder().Messages(), std::vector<CString>{c.message});
    }
}

TEST(SaveCryptDlg, CaptionAndNoteSayWhichPromptItIs)
{
    const struct {
        BOOL askForOpen;
        const char* caption;
        const char* note;
    } cases[] = {
        {FALSE, "设置文件密码",
         "说明：密码为8位以内的字母或数字，丢失密码会导致文件无法正常打开，不设密码请留空。设置密码后，"
         "重新保存时将以加密形式保存文件。"},
        {TRUE, "输入文件密码", "说明：密码为8位以内的字母或数字，密码错误会导致文件无法正常打开甚至程序终止运行。"},
    };
    for (const auto& c : cases) {
        Responder().AnswerDialog<CSaveCryptDlg>(IDCANCEL, [&](CSaveCryptDlg& dlg) {
            EXPECT_EQ(FromQString(dlg.m_wndNote->text()), c.note);
        });
        CSaveCryptDlg dlg;
        dlg.m_bAskForOpen = c.askForOpen;
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(dlg.GetWindowText(), c.caption);
        EXPECT_EQ(dlg.GetTemplateId(), 331u);
    }
}

} // namespace
