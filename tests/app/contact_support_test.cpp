// The support command and the support contact form, in the started program: the project saved
// first, the form's refusals, the archive in the support folder read back by an independent
// reader, and the archive handed to the clipboard and the file manager.

#include "started_program_fixture.h"

#include "app/command_ids.h"
#include "app/contact_dlg.h"
#include "app/process_objects.h"
#include "document/vaza_doc.h"
#include "platform/cwinapp.h"
#include "platform/file_dialog.h"
#include "platform/file_paths.h"
#include "platform/program_paths.h"
#include "scripted_interaction.h"
#include "test_support.h"
#include "zip_reading.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <string>

namespace {

using Kind = CScriptedInteraction::Kind;

// The data home and the folder of project files are members, so they are in place before SetUp
// starts the program and remain until the base class has torn it down.
class ContactSupportTest : public StartedProgramTest {
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
        // program that did not start.
        ASSERT_TRUE(StartAndRefresh());
    }

    CString PathOf(const char* name) const { return FromQtPath(m_files.path()) + "\\" + name; }

    // The project saved under its path, unmodified.
    CString SaveProject(const char* name = "K1 主线.kvf")
    {
        // DoSave gives the document its path and clears the modified flag, two things the form
        // demands. The checks are EXPECT because ASSERT cannot be used in a function that returns
        // a value. The blank in the default name is deliberate material for the tests: the archive
        // and its entry appear as K1主线, without it.
        const CString path = PathOf(name);
        EXPECT_TRUE(g_pDoc->DoSave(path));
        EXPECT_FALSE(g_pDoc->IsModified());
        return path;
    }

    // Builds the path and creates nothing, so it can also be used to check that a file is absent.
    CString SupportFile(const char* name) const { return CContactDlg::SupportFolder() + "\\" + name; }

    // The form as the user leaves it before pressing OK.
    static void Fill(CContactDlg& dialog, const char* name, const QStringList& attachments = {})
    {
        // The description and the kind of contact are left as they are, so unless a test changes
        // it, the template counts as the description. Attachments are appended to those already
        // listed, not put in their place.
        dialog.m_editName->setText(ToQString(name));
        dialog.m_editContact->setText(QStringLiteral("12345678"));
        for (const QString& path : attachments)
            dialog.m_lstAttachments->addItem(path);
    }

    DataHomeScope m_dataHome;
    QTemporaryDir m_files;
};

} // namespace

TEST_F(ContactSupportTest, CommandWithoutAProjectPathShowsItsMessageAndNoForm)
{
    // The command returns TRUE although no form opens: the result tells that the command was
    // handled, not that support was contacted.
    EXPECT_TRUE(Frame()->RunCommand(ID_CONTACT_SUPPORT));
    ASSERT_EQ(Responder().Messages().size(), 1u);
    EXPECT_EQ(Responder().Messages()[0],
              CString("未打开文件或未输入和保存文件。\n请先尝试在软件中输入数据，在出现有疑问时，可先按提示并对照提示及生成的图"
                      "形进行检查。\n确实无法解决时，请在保存文件后，再使用本功能联系技术支持。"));
    EXPECT_TRUE(Responder().EventsOf(Kind::Dialog).empty());
}

TEST_F(ContactSupportTest, CommandSavesAModifiedProjectWhenAskedThenRunsTheForm)
{
    const CString path = SaveProject();
    // Set after the first save, so the file on disk is still unencrypted; the header checked at
    // the end can only come from the save the command makes.
    g_pDoc->m_strPassword = "abc";
    g_pDoc->SetModifiedFlag(TRUE);

    // Answering No gives up the whole command: nothing is saved and no form opens.
    Responder().AnswerMessageBox(IDNO, "需要保存文件才能继续，\n是否保存？");
    EXPECT_TRUE(Frame()->RunCommand(ID_CONTACT_SUPPORT));
    EXPECT_TRUE(g_pDoc->IsModified());
    EXPECT_TRUE(Responder().EventsOf(Kind::Dialog).empty());

    Responder().AnswerMessageBox(IDYES, "需要保存文件才能继续，\n是否保存？");
    Responder().AnswerDialog<CContactDlg>(IDCANCEL);
    EXPECT_TRUE(Frame()->RunCommand(ID_CONTACT_SUPPORT));
    EXPECT_FALSE(g_pDoc->IsModified());
    // rfind with position 0 matches at the very start or not at all, so this asks whether the file
    // begins with the header.
    EXPECT_EQ(ReadFileBytes(path).rfind("Tesselin加密文件", 0), 0u) << "saved with the new password";
    // The events were not cleared between the two runs, so a count of one also confirms that the
    // first run opened no dialog.
    ASSERT_EQ(Responder().EventsOf(Kind::Dialog).size(), 1u);
    EXPECT_EQ(Responder().EventsOf(Kind::Dialog)[0].caption, CString("联系技术支持服务"));
}

TEST_F(ContactSupportTest, CommandWhoseSaveFailsShowsItsMessageAndNoForm)
{
    SaveProject();
    // With its folder gone, the project still has a path but can no longer be written there.
    ASSERT_TRUE(QDir(m_files.path()).removeRecursively());
    g_pDoc->SetModifiedFlag(TRUE);
    Responder().AnswerMessageBox(IDYES, "是否保存");
    EXPECT_TRUE(Frame()->RunCommand(ID_CONTACT_SUPPORT));
    ASSERT_FALSE(Responder().Messages().empty());
    // The save may report its own error first, so the last message is the one compared.
    EXPECT_EQ(Responder().Messages().back(),
              CString("文件保存失败。\n请先尝试在软件中输入数据，在出现有疑问时，可先按提示并对照提示及生成的图形进行检"
                      "查。\n确实无法解决时，请在保存文件后，再使用本功能联系技术支持。"));
    // A failed save must leave the project marked as modified, or the user could close it and lose
    // the work.
    EXPECT_TRUE(g_pDoc->IsModified());
    EXPECT_TRUE(Responder().EventsOf(Kind::Dialog).empty());
}

// Another program wrote the project's file since: a user who will not write over it is told the
// file was not saved, not that saving failed; the form of an unmodified project then sends that
// file as it is, asking nothing again.
TEST_F(ContactSupportTest, TheUsersRefusalToWriteOverAnotherProgramsFileIsNoFailure)
{
    const CString project = SaveProject();
    const std::string theirs = ReadFileBytes(project) + "another program's line\r\n";
    // Written without the document's knowledge, so the file no longer holds what the document last
    // saved.
    WriteFileBytes(project, theirs);
    g_pDoc->SetModifiedFlag(TRUE);
    // Two questions come in this order: Yes to saving, then No to writing over the other program's
    // file.
    Responder().AnswerMessageBox(IDYES, "需要保存文件才能继续");
    Responder().AnswerMessageBox(IDNO, "已被其他程序修改");
    EXPECT_TRUE(Frame()->RunCommand(ID_CONTACT_SUPPORT));
    Responder().VerifyAllAnswersUsed();
    EXPECT_EQ(Responder().Messages().back(), CString("文件未保存，未能联系技术支持。"));
    EXPECT_TRUE(g_pDoc->IsModified());
    EXPECT_EQ(ReadFileBytes(project), theirs);
    EXPECT_TRUE(Responder().EventsOf(Kind::Dialog).empty());

    // The flag is cleared by hand because the form refuses a modified project. The file on disk
    // still differs from the document's last save, which is the state under test.
    g_pDoc->SetModifiedFlag(FALSE);
    Responder().ClearEvents();
    CContactDlg dialog(Frame());
    dialog.BeginModalSession();
    Fill(dialog, "张三");
    Responder().AnswerMessageBox(IDYES, "没有添加附件。");
    dialog.OnOK();
    EXPECT_TRUE(dialog.IsModalSessionEnded());
    // A negative Find means the text does not occur; every message is looked at, since the
    // question could come at any point.
    for (const CString& text : Responder().Messages())
        EXPECT_LT(text.Find("已被其他程序修改"), 0) << text;
    const std::vector<ReadEntry> entries =
        ReadWithLibzip(ReadFileBytes(SupportFile("张三(K1主线).zip")), "70596");
    ASSERT_FALSE(entries.empty());
    // The first entry holds the other program's extra line, so the form packs the file from the
    // disk, not the project in memory.
    EXPECT_EQ(entries[0].data, theirs);
}

TEST_F(ContactSupportTest, FormStartsWithTheTemplateAndRefusesWhatItCannotPack)
{
    CContactDlg dialog(Frame());
    // Opens the session without running DoModal, so the test can call OnOK directly, several times
    // if needed, and see from IsModalSessionEnded whether the form accepted.
    dialog.BeginModalSession();
    const CString expectedTemplate =
        "疑问一：XXX输入不正确。\r\n如桩号：     处      ，输入后软件计算的结果是：     ，设计是：     ，"
        "位于设计文件的第     页。\r\n\r\n疑问二：XXX情况不会处理。\r\n如桩号：     处     ，设计：     ，"
        "位于设计文件的第     页。\r\n";
    // The template holds long runs of blanks that are hard to count by eye; the length catches one
    // lost from the expected text.
    EXPECT_EQ(expectedTemplate.GetLength(), 212);
    EXPECT_EQ(dialog.m_strDescription, expectedTemplate);
    EXPECT_EQ(dialog.m_cmbContactKind->currentText(), QStringLiteral("QQ号"));
    EXPECT_EQ(dialog.m_cmbContactKind->count(), 2);
    EXPECT_EQ(dialog.m_cmbContactKind->itemText(1), QStringLiteral("微信号"));

    struct Case {
        const char* what;
        bool saved;
        bool modified;
        const char* name;
        const char* description;
        const char* message;
    };
    // The rows build on each other: the first needs a project without a path, the second saves it,
    // and the later ones go on with that path. The last four each break one rule while the project
    // itself is in order.
    const Case cases[] = {
        {"never saved", false, false, "张三", "x", "请先输入并保存好文件，在出现有疑问时再使用本功能。"},
        {"modified", true, true, "张三", "x", "请先输入并保存好文件，在出现有疑问时再使用本功能。"},
        {"blank name", true, false, "   ", "x", "必须输入使用者姓名"},
        {"name with a path character", true, false, "张/三", "x", "使用者姓名含有非法字符“/”。"},
        {"name with a colon", true, false, "a:b", "x", "使用者姓名含有非法字符“:”。"},
        {"empty description", true, false, "张三", "", "必须详细输入问题描述"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.saved && g_pDoc->GetPathName().IsEmpty())
            SaveProject();
        if (!c.saved)
            g_pDoc->ClearPathName();
        // Must come after SaveProject, which clears the flag; set earlier, the "modified" row
        // would be tested with an unmodified project.
        g_pDoc->SetModifiedFlag(c.modified);
        Responder().ClearEvents();
        Fill(dialog, c.name);
        dialog.m_editDescription->setPlainText(QString::fromUtf8(c.description));
        dialog.OnOK();
        EXPECT_FALSE(dialog.IsModalSessionEnded());
        ASSERT_EQ(Responder().Messages().size(), 1u);
        // The message has to start with the expected words; more text may follow them.
        EXPECT_EQ(Responder().Messages()[0].Find(c.message), 0) << Responder().Messages()[0];
        EXPECT_FALSE(FolderExists(CContactDlg::SupportFolder())) << "nothing is written";
    }
}

TEST_F(ContactSupportTest, EmptyAttachmentListAskedAndAnsweredYesPacksTheProjectAndTheText)
{
    const CString project = SaveProject();
    CContactDlg dialog(Frame());
    dialog.BeginModalSession();
    // The blanks around and inside the name are dropped: both the archive's name and the text in
    // it read 张三.
    Fill(dialog, " 张 三 ");
    // The second kind, 微信号, becomes the label in front of the contact number in the packed text.
    dialog.m_cmbContactKind->setCurrentIndex(1);
    dialog.m_editDescription->setPlainText(QStringLiteral(u"第一行\n第二行"));

    // No returns the user to the open form with nothing packed, so the same form can be confirmed
    // again below.
    Responder().AnswerMessageBox(IDNO, "没有添加附件。");
    dialog.OnOK();
    EXPECT_FALSE(dialog.IsModalSessionEnded());
    EXPECT_FALSE(PathFileExists(SupportFile("张三(K1主线).zip")));

    Responder().AnswerMessageBox(IDYES, "没有添加附件。");
    dialog.OnOK();
    EXPECT_TRUE(dialog.IsModalSessionEnded());
    EXPECT_EQ(dialog.GetModalResult(), IDOK);

    const CString archive = SupportFile("张三(K1主线).zip");
    const std::vector<ReadEntry> entries = ReadWithLibzip(ReadFileBytes(archive), "70596");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(CString(entries[0].name), CString("K1主线.kvf"));
    // Reading the entry back with the password gives exactly the bytes of the project file.
    EXPECT_EQ(entries[0].data, ReadFileBytes(project));
    EXPECT_TRUE(entries[0].encrypted);
    EXPECT_EQ(CString(entries[1].name), CString("问题描述.txt"));
    const CString text(entries[1].data);
    EXPECT_EQ(text.Find("时间:"), 0);
    const int version = text.Find("\r\n软件版本:13500\r\n姓名:张三\r\n微信号:12345678\r\n\r\n问题描述:");
    // The date here serves only for its length: whatever the time of the run, a stamp of the same
    // width puts the version line at the same position.
    EXPECT_EQ(version, static_cast<int>(std::string("时间:2024-01-01 12:00").size()));
    EXPECT_GT(text.Find("问题描述:第一行\r\n第二行\r\n"), 0) << "one CR LF a line break";
    // A doubled CR would appear if a line break that already was CR LF were converted a second
    // time.
    EXPECT_LT(text.Find("\r\r"), 0);
    EXPECT_FALSE(PathFileExists(SupportFile("K1主线.txt")));
}

TEST_F(ContactSupportTest, UnreadableAttachmentKeepsTheFormOpenAndAfterItsRemovalTheArchiveIsMade)
{
    SaveProject();
    // Two attachments share the name 数据.txt in different folders, and the third has no extension.
    const CString first = PathOf("一/数据.txt"), second = PathOf("二/数据.txt"), readme = PathOf("说明");
    ASSERT_TRUE(CreateFolder(PathOf("一")) && CreateFolder(PathOf("二")));
    WriteFileBytes(first, "first");
    WriteFileBytes(second, "second");
    WriteFileBytes(readme, "readme");
    // A path that exists but cannot be read as a file; a file of mode 000 is read all the same by
    // the administrator the tests may run as.
    const CString unreadable = PathOf("设计图.dwg");
    ASSERT_TRUE(CreateFolder(unreadable));

    CContactDlg dialog(Frame());
    dialog.BeginModalSession();
    // The unreadable path stands between readable ones, so the form has already met a good
    // attachment when it fails and must still leave no archive behind.
    Fill(dialog, "李四", {ToQtPath(first), ToQtPath(unreadable), ToQtPath(second), ToQtPath(readme)});
    dialog.OnOK();
    EXPECT_FALSE(dialog.IsModalSessionEnded());
    ASSERT_EQ(Responder().Messages().size(), 1u);
    EXPECT_EQ(Responder().Messages()[0],
              "附件：\n" + DisplayPath(unreadable) + "\n文件可能正被打开占用，请退出占用该文件的程序后再点确定。");
    EXPECT_FALSE(PathFileExists(SupportFile("李四(K1主线).zip")));
    EXPECT_FALSE(PathFileExists(SupportFile("K1主线.txt")));

    // Row 1 is the unreadable path, the second one passed to Fill.
    dialog.m_lstAttachments->setCurrentRow(1);
    dialog.OnRemoveAttachment();
    dialog.OnOK();
    EXPECT_TRUE(dialog.IsModalSessionEnded());

    const CString archive = SupportFile("李四(K1主线).zip");
    const std::vector<ReadEntry> entries = ReadWithLibzip(ReadFileBytes(archive), "70596");
    // The project, the description and the three remaining attachments.
    ASSERT_EQ(entries.size(), 5u);
    // The second 数据.txt gets its number before the extension, so both files survive unpacking into
    // one folder. The order is that of the list.
    const char* const names[] = {"K1主线.kvf", "问题描述.txt", "数据.txt", "数据 (2).txt", "说明"};
    for (std::size_t i = 0; i < entries.size(); ++i)
        EXPECT_EQ(CString(entries[i].name), CString(names[i]));
    EXPECT_EQ(entries[2].data, "first");
    EXPECT_EQ(entries[3].data, "second");
    EXPECT_FALSE(PathFileExists(SupportFile("K1主线.txt")));

    // The finished archive is put on the clipboard, shown in the file manager and named in the
    // last message; all three must give the same path.
    EXPECT_EQ(Responder().ClipboardFile(), archive);
    const auto copied = Responder().EventsOf(Kind::ClipboardFile);
    ASSERT_EQ(copied.size(), 1u);
    EXPECT_EQ(copied[0].answer, TRUE) << "copied, not moved";
    const auto shown = Responder().EventsOf(Kind::ShowFile);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, archive);
    EXPECT_EQ(Responder().Messages().back().Find("技术支持联系文件已生成于：\n" + DisplayPath(archive)), 0);
}

TEST_F(ContactSupportTest, MissingAttachmentIsNamedAndAnEmptyPasswordSettingWritesPlainEntries)
{
    SaveProject();
    AfxGetApp()->WriteProfileString("settings", "SupportArchivePassword", "");
    const CString gone = PathOf("已删除.dwg");
    CContactDlg dialog(Frame());
    dialog.BeginModalSession();
    Fill(dialog, "王五", {ToQtPath(gone)});
    dialog.OnOK();
    EXPECT_FALSE(dialog.IsModalSessionEnded());
    ASSERT_EQ(Responder().Messages().size(), 1u);
    // A missing file gets its own wording, different from that for a file that exists but cannot
    // be read.
    EXPECT_EQ(Responder().Messages()[0], "附件：\n" + DisplayPath(gone) + "\n文件不存在，请核实后再点确定。");

    // With the list empty again, the form asks whether to go on without attachments, so the answer
    // is scripted before OnOK.
    dialog.m_lstAttachments->clear();
    Responder().AnswerMessageBox(IDYES, "没有添加附件。");
    dialog.OnOK();
    EXPECT_TRUE(dialog.IsModalSessionEnded());
    const std::vector<ReadEntry> entries =
        ReadWithLibzip(ReadFileBytes(SupportFile("王五(K1主线).zip")), nullptr);
    // Without a password the reader can still open both entries, the project and the description.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_FALSE(entries[0].encrypted);
}

// A name in any script, and an attachment named so, reach the archive's name and its entry as
// typed and chosen: none is refused as holding a "?" the user never typed.
TEST_F(ContactSupportTest, ANameAndAnAttachmentBeyondGbkArePackedUnderTheirOwnNames)
{
    SaveProject();
    const CString attachment = FromQtPath(m_files.filePath(QStringLiteral(u"첨부 €.txt")));
    WriteFileBytes(attachment, "attached");
    CContactDlg dialog(Frame());
    dialog.BeginModalSession();
    Fill(dialog, "", {ToQtPath(attachment)});
    // The name is set directly as Unicode text, after Fill has left the field empty.
    dialog.m_editName->setText(QStringLiteral(u"김철수"));
    dialog.OnOK();
    EXPECT_TRUE(dialog.IsModalSessionEnded());

    const CString archive =
        CContactDlg::SupportFolder() + "\\" + FromQString(QStringLiteral(u"김철수(K1主线).zip"));
    // Guards the call to back(), which is undefined on an empty vector.
    ASSERT_FALSE(Responder().Messages().empty());
    EXPECT_EQ(Responder().Messages().back().Find("技术支持联系文件已生成于：\n" + DisplayPath(archive)), 0);
    const std::vector<ReadEntry> entries = ReadWithLibzip(ReadFileBytes(archive), "70596");
    ASSERT_EQ(entries.size(), 3u);
    // The attachment follows the project and the description, so it is the entry at index 2.
    EXPECT_EQ(ToQString(CString(entries[2].name.c_str())), QStringLiteral(u"첨부 €.txt"));
    EXPECT_EQ(entries[2].data, "attached");
}

TEST_F(ContactSupportTest, AttachmentsAreAddedFromTheFileDialogAndRemovedOneByOne)
{
    CContactDlg dialog(Frame());
    dialog.BeginModalSession();
    CStringArray chosen;
    // These files are never created: the form takes the chosen paths into its list, and a missing
    // file is reported when the user presses OK.
    for (const char* name : {"a.dwg", "b.docx", "c.xlsx"})
        chosen.Add(PathOf(name));
    Responder().AnswerFileDialog(chosen);
    dialog.OnAddAttachment();
    const auto dialogs = Responder().EventsOf(Kind::FileDialog);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_TRUE(dialogs[0].file.open);
    EXPECT_TRUE(dialogs[0].file.filter.IsEmpty());
    // OFN_HIDEREADONLY is in the mask but not in the expected value, so the test also requires
    // that flag to be off.
    EXPECT_EQ(dialogs[0].file.flags & (OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY),
              OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST);
    QListWidget* list = dialog.m_lstAttachments;
    ASSERT_EQ(list->count(), 3);

    dialog.OnRemoveAttachment();
    EXPECT_EQ(Responder().BeepCount(), 1) << "nothing selected";
    EXPECT_EQ(list->count(), 3);

    // The list goes from a, b, c to a, b and then to b alone. Removing the last row moves the
    // selection up to the new last one; removing an earlier row keeps the index.
    list->setCurrentRow(2);
    dialog.OnRemoveAttachment();
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->currentRow(), 1) << "the new last entry";
    EXPECT_TRUE(list->currentItem()->isSelected());

    list->setCurrentRow(0);
    dialog.OnRemoveAttachment();
    ASSERT_EQ(list->count(), 1);
    // Shown as the path on the disk.
    EXPECT_EQ(list->item(0)->text(), m_files.filePath(QStringLiteral("b.docx")));
    EXPECT_EQ(list->currentRow(), 0) << "the entry now at the same index";

    // Called without choosing a row: each removal leaves an entry selected while any remain, so
    // repeated calls can empty the list.
    dialog.OnRemoveAttachment();
    EXPECT_EQ(list->count(), 0);
    EXPECT_TRUE(list->selectedItems().isEmpty());
    // Still the single beep from the first call, so every later removal found a selected entry.
    EXPECT_EQ(Responder().BeepCount(), 1);
}
