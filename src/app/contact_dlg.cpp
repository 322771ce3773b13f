/*
 * Collects a user's name, problem description, contact and attachments, and packs them with the
 * project file into a password-protected zip for the support staff. OnOK drives the whole work: it
 * checks the input, writes the description to a text file, packs everything through a temporary
 * file, deletes the text file and puts the archive on the clipboard. The helpers report failures
 * as codes or texts so that OnOK can choose one message. Until the archive is complete, each
 * failure leaves the dialog open with what was typed.
 */
#include "app/contact_dlg.h"

#include "app/dialog_rows.h"
#include "app/process_objects.h"
#include "document/vaza_doc.h"
#include "document/zip_writer.h"
#include "platform/cfile.h"
#include "platform/codepage.h"
#include "platform/cwinapp.h"
#include "platform/document.h"
#include "platform/file_dialog.h"
#include "platform/file_name_text.h"
#include "platform/file_paths.h"
#include "platform/program_paths.h"
#include "platform/safe_file_save.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <ctime>

namespace {

const char* const kDescriptionTemplate =
    "疑问一：XXX输入不正确。\r\n如桩号：     处      ，输入后软件计算的结果是：     ，设计是：     ，"
    "位于设计文件的第     页。\r\n\r\n疑问二：XXX情况不会处理。\r\n如桩号：     处     ，设计：     ，"
    "位于设计文件的第     页。\r\n";

const char* const kExplanation =
    "在软件使用中遇到疑问时，请填写下面的内容并添加附件，按“确定”后将生成一个技术支持联系文件，"
    "请将它发送给技术支持人员（邮箱：support@orvane.example）。";

// What the failures of creating the archive add to the path they name: the system's cause when
// it gave one, else the likely fault of the user's, then the way round.
const char* const kNameAdvice = "\n线路名称可能含有特殊字符，或姓名输入有误，可修改后再试一次。";
const char* const kSendAdvice =
    "\n也可以将保存好的线路文件、设计资料及问题描述直接发送到技术支持邮箱：support@orvane.example。";

const char* const kArchiveReadyAdvice =
    "\n该文件已复制到剪贴板，可直接粘贴到与技术支持人员的聊天窗口中，"
    "或通过电子邮件（support@orvane.example）等方式发送，发送后即可删除。";

// Used when the settings name no other password, or when there is no application object to ask.
const char* const kDefaultArchivePassword = "70596";

// The riro name: the project file's name without its extension, blanks removed.
CString RiroNameOf(const CString& projectPath)
{
    // Without a backslash ReverseFind gives -1, and the whole text counts as the name. Four
    // characters are then cut for the extension, so the path must end in a dot and three letters:
    // "D:\X\A 1.kvf" gives "A 1" and finally "A1".
    CString name = projectPath.Mid(projectPath.ReverseFind('\\') + 1);
    name = name.Left(name.GetLength() - 4);
    name.Remove(' ');
    return name;
}

// An attachment's file name, made unique among the names already packed (letter case ignored, as
// the systems that unpack ignore it) by " (2)", " (3)" ... before its extension.
CString UniqueEntryName(const CString& path, const CStringArray& taken)
{
    const CString name = FileTitleOf(path);
    // A dot at the very start does not begin an extension, so ".cfg" stays whole and becomes ".cfg
    // (2)".
    const int dot = name.ReverseFind('.');
    const CString stem = dot > 0 ? name.Left(dot) : name;
    const CString extension = dot > 0 ? name.Mid(dot) : CString();
    const auto isTaken = [&taken](const CString& candidate) {
        for (int i = 0; i < taken.GetSize(); ++i)
            if (taken[i].CompareNoCase(candidate) == 0)
                return true;
        return false;
    };
    // Each try is built from the original stem, so the numbers do not pile up: with "plan.dwg" and
    // "plan (2).dwg" taken, "PLAN.dwg" becomes "PLAN (3).dwg".
    CString unique = name;
    for (int n = 2; isTaken(unique); ++n)
        unique.Format("%s (%d)%s", stem.GetString(), n, extension.GetString());
    return unique;
}

// The problem text on disk: the edit box's CR LF breaks become "\n", which the text-mode file
// writes as CR LF.
BOOL WriteProblemText(const CString& path, CString text)
{
    // Left as CR LF, each break would reach the file as CR CR LF.
    text.Replace("\r\n", "\n");
    CStdioFile file;
    CSafeFileSave save;
    CFileException error;
    if (!save.Begin(path, file, CFile::typeText, &error)) {
        error.ReportError();
        return FALSE;
    }
    try {
        file.WriteString(text);
    } catch (const CFileException& failure) {
        // The unfinished save is given up before the message appears. The exception is copied
        // because the caught one is const and the path still has to be filled in for the message.
        save.Abandon(file);
        error = failure;
        error.m_strFileName = path;
        error.ReportError();
        return FALSE;
    }
    // The text counts as written only once Commit succeeds. The failure is told here, so the
    // caller just returns.
    if (!save.Commit(file, &error)) {
        error.ReportError();
        return FALSE;
    }
    return TRUE;
}

} // namespace

// The initial contact kind has to equal one of the combo box's items: setCurrentText on a box that
// is not editable selects a matching item and otherwise changes nothing.
CContactDlg::CContactDlg(QWidget* parent) : CDialog(IDD, parent), m_strContactKind("QQ号")
{
    SetWindowText("联系技术支持服务");
    auto* explanation = new QLabel(ToQString(kExplanation), this);
    explanation->setWordWrap(true);

    m_editName = new QLineEdit(this);
    m_editName->setObjectName(QString::number(IDC_NAME));
    m_editDescription = new QPlainTextEdit(this);
    m_editDescription->setObjectName(QString::number(IDC_DESCRIPTION));
    m_editDescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_lstAttachments = new QListWidget(this);
    m_lstAttachments->setObjectName(QString::number(IDC_ATTACHMENTS));
    m_btnAddAttachment = new QPushButton(ToQString("添加附件"), this);
    m_btnRemoveAttachment = new QPushButton(ToQString("删除附件"), this);
    m_cmbContactKind = new QComboBox(this);
    m_cmbContactKind->setObjectName(QString::number(IDC_CONTACT_KIND));
    m_cmbContactKind->addItem(ToQString("QQ号"));
    m_cmbContactKind->addItem(ToQString("微信号"));
    m_editContact = new QLineEdit(this);
    m_editContact->setObjectName(QString::number(IDC_CONTACT));
    QObject::connect(m_btnAddAttachment, &QPushButton::clicked, this, [this] { OnAddAttachment(); });
    QObject::connect(m_btnRemoveAttachment, &QPushButton::clicked, this,
                     [this] { OnRemoveAttachment(); });

    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(ToQString("姓名*"), this));
    nameRow->addWidget(m_editName, 1);
    auto* attachmentButtons = new QVBoxLayout;
    attachmentButtons->addWidget(m_btnAddAttachment);
    attachmentButtons->addWidget(m_btnRemoveAttachment);
    attachmentButtons->addStretch(1);
    auto* attachments = new QHBoxLayout;
    attachments->addWidget(m_lstAttachments, 1);
    attachments->addLayout(attachmentButtons);
    auto* contactRow = new QHBoxLayout;
    contactRow->addWidget(m_cmbContactKind);
    contactRow->addWidget(new QLabel(ToQString("："), this));
    contactRow->addWidget(m_editContact, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addLayout(nameRow);
    layout->addWidget(new QLabel(
        ToQString("问题描述*：（请尽量一次性详细具体写明，可附WORD或CAD图表达)"), this));
    layout->addWidget(m_editDescription, 2);
    layout->addWidget(new QLabel(
        ToQString("附件：(用于对照的设计数据，以及用于描述问题的WORD、CAD等文件）"), this));
    layout->addLayout(attachments, 1);
    layout->addLayout(contactRow);
    layout->addLayout(MakeOkCancelRow(this, m_btnOK, m_btnCancel));
}

// The attachments are not exchanged: the list widget itself is their only store, and AddEntries
// reads the paths from it.
void CContactDlg::DoDataExchange(CDataExchange* pDX)
{
    // The description keeps CR LF line breaks, as an edit box of the system gives them.
    if (pDX->m_bSaveAndValidate) {
        m_strName = FromQString(m_editName->text());
        m_strDescription =
            FromQString(m_editDescription->toPlainText().replace(u'\n', QStringLiteral("\r\n")));
        m_strContactKind = FromQString(m_cmbContactKind->currentText());
        m_strContact = FromQString(m_editContact->text());
    } else {
        m_editName->setText(ToQString(m_strName));
        m_editDescription->setPlainText(
            ToQString(m_strDescription).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        m_cmbContactKind->setCurrentText(ToQString(m_strContactKind));
        m_editContact->setText(ToQString(m_strContact));
    }
}

BOOL CContactDlg::OnInitDialog()
{
    // Set before the base call, which copies the members into the controls, so that the template
    // is what the user first sees.
    m_strDescription = kDescriptionTemplate;
    CDialog::OnInitDialog();
    m_cmbContactKind->setCurrentIndex(0);
    return TRUE;
}

void CContactDlg::OnAddAttachment()
{
    CFileDialog dialog(TRUE, nullptr, nullptr,
                       OFN_READONLY | OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST | OFN_EXPLORER,
                       nullptr, this);
    if (dialog.DoModal() != IDOK)
        return;
    const CStringArray& paths = dialog.GetPathNames();
    // A file may be listed twice; UniqueEntryName later gives the second one its own name in the
    // archive.
    for (int i = 0; i < paths.GetSize(); ++i)
        m_lstAttachments->addItem(ToQtPath(paths[i]));
}

void CContactDlg::OnRemoveAttachment()
{
    const QList<QListWidgetItem*> selection = m_lstAttachments->selectedItems();
    if (selection.isEmpty()) {
        MessageBeep(0xFFFFFFFF);
        return;
    }
    const int selected = m_lstAttachments->row(selection.first());
    // takeItem removes the item from the list and hands over its ownership, so it has to be
    // deleted here.
    delete m_lstAttachments->takeItem(selected);
    const int count = m_lstAttachments->count();
    if (count == 0)
        return;
    // The selection stays at the same place, so that repeated clicks remove one item after
    // another. Of three items, removing row 1 selects the former row 2; removing row 2 selects row
    // 1, now the last.
    m_lstAttachments->setCurrentRow(selected < count ? selected : count - 1);
}

CString CContactDlg::SupportArchivePassword()
{
    CWinApp* app = AfxGetApp();
    return app ? app->GetProfileString("settings", "SupportArchivePassword", kDefaultArchivePassword)
               : CString(kDefaultArchivePassword);
}

// The result has no trailing backslash; whoever builds a path from it adds one.
CString CContactDlg::SupportFolder()
{
    return CProgramPaths::UserDataFolder() + "技术支持";
}

CString CContactDlg::ProblemText() const
{
    char now[32];
    const std::time_t moment = std::time(nullptr);
    std::tm local{};
    // The reentrant form fills the local structure instead of one shared by the whole process.
    localtime_r(&moment, &local);
    std::strftime(now, sizeof now, "%Y-%m-%d %H:%M", &local);
    CString text;
    // Format takes variable arguments, which are not converted: strings have to be passed by
    // GetString and the version as a plain int, in the order of the placeholders.
    text.Format("时间:%s\n软件版本:%d\n姓名:%s\n%s:%s\n\n问题描述:%s\n", now,
                static_cast<int>(CVazaDoc::CurrentFileVersion), m_strName.GetString(),
                m_strContactKind.GetString(), m_strContact.GetString(),
                m_strDescription.GetString());
    return text;
}

// Packs the project, the description and then the attachments, ending at the first failure with
// its code. The refusal is filled only when an attachment is at fault; an empty one leaves the
// explanation to the caller.
DWORD CContactDlg::AddEntries(ZipWriter& zip, const CString& projectPath, const CString& textPath,
                              CString& refusal) const
{
    CStringArray names;
    // The two fixed names go into the list first, so an attachment that happens to share one of
    // them is the one that gets a number. In the archive the description has a fixed name,
    // whatever its file on disk is called.
    names.Add(RiroNameOf(projectPath) + ".kvf");
    names.Add("问题描述.txt");
    const CString sources[] = {projectPath, textPath};
    for (int i = 0; i < 2; ++i)
        if (const DWORD added = zip.AddFromFile(names[i], sources[i]))
            return added;
    for (int i = 0; i < m_lstAttachments->count(); ++i) {
        const CString path = FromQtPath(m_lstAttachments->item(i)->text());
        // Checked again here because the file may have been moved or deleted since it was added to
        // the list.
        if (!PathFileExists(path)) {
            refusal = "附件：\n" + DisplayPath(path) + "\n文件不存在，请核实后再点确定。";
            return ZIP_ERROR_OPEN;
        }
        // Only the file's own name enters the archive: no folder of this computer reaches the
        // place where the archive is unpacked.
        const CString name = UniqueEntryName(path, names);
        if (const DWORD added = zip.AddFromFile(name, path)) {
            // A failing write is the archive's, not the attachment's.
            if (zip.OsError() == 0)
                refusal = "附件：\n" + DisplayPath(path) + "\n文件可能正被打开占用，请退出占用该文件的程序后再点确定。";
            return added;
        }
        // Noted only after the file was packed, so that the following attachments avoid its name.
        names.Add(name);
    }
    return ZIP_OK;
}

// The order matters: the project must be saved before it is packed, the name cleaned before it
// enters the text and the archive's name, and the folder made before anything is written into it.
void CContactDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    const CString projectPath = g_pDoc ? g_pDoc->GetPathName() : CString();
    // Without a document the path is empty and the second test is skipped, so from here on g_pDoc
    // is not null.
    if (projectPath.IsEmpty() || g_pDoc->IsModified()) {
        AfxMessageBox("请先输入并保存好文件，在出现有疑问时再使用本功能。");
        return;
    }
    // Nothing of the user's is unsaved: a file another program wrote since is sent as it is,
    // not written over, and the user is not asked about it again.
    if (!g_pDoc->IsFileChangedElsewhere() && !g_pDoc->SaveToFile(projectPath, FALSE)) {
        AfxMessageBox("文件保存失败。");
        return;
    }
    // Blanks go first, so a name made only of blanks is refused as empty.
    m_strName.Remove(' ');
    if (m_strName.IsEmpty()) {
        AfxMessageBox("必须输入使用者姓名");
        return;
    }
    // The name becomes part of the archive's file name.
    const int bad = FindInvalidFileNameChar(m_strName);
    if (bad >= 0) {
        AfxMessageBox(InvalidFileNameMessage("使用者姓名", m_strName, bad));
        return;
    }
    if (m_strDescription.IsEmpty()) {
        AfxMessageBox("必须详细输入问题描述");
        return;
    }
    if (m_lstAttachments->count() == 0 &&
        AfxMessageBox("没有添加附件。\n如果确认你所要解决的问题不需要提供设计数据，请按“是”继续，否则请按“否”，"
                      "在附件中添加设计数据或用于详细说明问题的文档等文件。",
                      MB_YESNO) != IDYES)
        return;

    // Built only now, so that the text carries the name without blanks, as the archive's file name
    // does.
    const CString text = ProblemText();
    const CString riroName = RiroNameOf(projectPath);
    const CString folder = SupportFolder();
    if (!FolderExists(folder) && !CreateFolder(folder)) {
        AfxMessageBox("请将Tesselin移动到一个可写磁盘再尝试本功能。");
        return;
    }
    const CString textPath = folder + "\\" + riroName + ".txt";
    if (!WriteProblemText(textPath, text))
        return;
    // User "AB" and project "A1.kvf" give "AB(A1).zip".
    const CString archivePath = folder + "\\" + m_strName + "(" + riroName + ").zip";
    // Written as every archive is, so that an earlier one of the name stays until this one is whole.
    bool made = false;         // the archive's file was made
    bool causeKnown = true;    // the system said why the archive failed
    CString refusal;           // an attachment at fault, told alone
    // The function given here returns an empty text for success and the reason otherwise. The
    // flags outside it survive the call and later decide which message is shown.
    const CString failure = SaveThroughTempFile(archivePath, [&](const CString& tempPath) {
        ZipWriter zip(SupportArchivePassword());
        DWORD result = zip.CreateOnFile(tempPath);
        made = result == ZIP_OK;
        if (made)
            result = AddEntries(zip, projectPath, textPath, refusal);
        // The archive is closed after a failure too, but the close result counts only when nothing
        // failed before, so the first error is the one reported.
        const DWORD closed = zip.Close();
        if (result == ZIP_OK)
            result = closed;
        if (result == ZIP_OK)
            return CString();
        causeKnown = zip.OsError() != 0;
        // An attachment's fault is returned as the failure as well, because an empty text would
        // make the incomplete archive count as good.
        return refusal.IsEmpty() ? ZipWriteFailure(zip, archivePath, "技术支持联系文件") : refusal;
    });
    // The text file was needed only for packing, so it goes before any of the returns below,
    // whether or not the archive was made.
    DeleteFile(textPath);
    if (!refusal.IsEmpty()) {
        AfxMessageBox(refusal);
        return;
    }
    // Without the system's cause, the names typed are the likely fault.
    const CString advice = (causeKnown && !failure.IsEmpty() ? "\n" + failure : CString(kNameAdvice)) + kSendAdvice;
    // Distinguishes a file that could not be created, where the folder is named, from one that
    // failed while being filled or put in place, where the archive is named.
    if (!made) {
        AfxMessageBox("以下路径不可创建文件，\n" + DisplayPath(folder) + advice);
        return;
    }
    // The archive is also looked for on disk, so success is announced only for a file that is
    // really there. If it is missing without a reason given, the advice falls back to the names
    // typed.
    if (!failure.IsEmpty() || !PathFileExists(archivePath)) {
        AfxMessageBox("以下路径创建文件失败，\n" + DisplayPath(archivePath) + advice);
        return;
    }

    // The clipboard is given the file's path, so the archive has to stay on disk until the user
    // has pasted it.
    CopyFileToClipboard(archivePath, archivePath.GetLength(), TRUE);
    AfxMessageBox("技术支持联系文件已生成于：\n" + DisplayPath(archivePath) + kArchiveReadyAdvice,
                  MB_ICONINFORMATION);
    ShowFileInFolder(archivePath);
    EndDialog(IDOK);
}

// The length counts the bytes of the path, which therefore needs no terminating null; the result
// tells whether the clipboard took the file.
BOOL CopyFileToClipboard(const char* path, int length, BOOL copy)
{
    return SetClipboardFile(CString(path, length), copy);
}
