/*
 * Puts the program's questions to the user through Qt: message boxes, file and folder dialogs,
 * clipboard, printing, popup menus, and files or links handed to the desktop. Texts and paths are
 * converted between CString and Qt's strings on the way in and out. Message boxes and file dialogs
 * first check that widgets can exist and otherwise answer as if the user had closed them. Message
 * boxes may be requested from a worker thread and are moved to the GUI thread; the other methods
 * run on the thread that calls them.
 */
#include "platform/qt_user_interaction.h"

#include "platform/file_paths.h"

#include "platform/codepage.h"
#include "platform/dialog.h"
#include "platform/file_dialog.h"
#include "platform/menu.h"

#include <QApplication>
#include <QClipboard>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QThread>
#include <QTreeView>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace {

bool HaveWidgets()
{
    // The cast also fails for a plain QCoreApplication or QGuiApplication, under which no widget
    // may be created, and for no application at all.
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

// Widgets live on the GUI thread only; a worker thread (the serial line's monitor) waits there
// for the user's answer instead.
template <class F>
auto OnGuiThread(F&& task) -> decltype(task())
{
    QCoreApplication* app = QCoreApplication::instance();
    // On the GUI thread the task must run directly, since a blocking queued call to one's own
    // thread would deadlock.
    if (!app || QThread::currentThread() == app->thread())
        return task();
    // The task's result type must be default-constructible and assignable, because the answer is
    // stored from the other thread.
    decltype(task()) result{};
    // Capturing by reference works because the caller stays blocked until the task has finished.
    // The GUI thread must be processing events meanwhile, and must not itself be waiting for this
    // worker.
    QMetaObject::invokeMethod(
        app, [&] { result = task(); }, Qt::BlockingQueuedConnection);
    return result;
}

// The file list's sizes, kinds and dates in Chinese whatever the system's language, which Qt's
// file model follows for them (its kinds are the system's type names, "Folder" untranslated).
class CChineseFileList : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        enum { Size = 1, Kind = 2, Modified = 3 };
        // Column 0, the name, and every role but the displayed text pass through unchanged, as
        // does everything when the source is not a file system model.
        if (role != Qt::DisplayRole || !files || index.column() < Size || index.column() > Modified)
            return QIdentityProxyModel::data(index, role);
        // The view's index belongs to this proxy; the file model understands only its own, hence
        // the mapping.
        const QFileInfo info = files->fileInfo(mapToSource(index));
        const QLocale chinese(QLocale::Chinese, QLocale::China);
        switch (index.column()) {
        case Size:
            // Sizes step by 1024 with one decimal, so 1536 bytes show as 1.5 kilobytes; folders
            // show no size.
            return info.isDir() ? QString() : chinese.formattedDataSize(info.size(), 1, QLocale::DataSizeTraditionalFormat);
        case Kind:
            if (info.isDir())
                return QStringLiteral(u"文件夹");
            // Only the part after the last dot counts: "plan.tar.gz" is listed as "GZ 文件", and a
            // name without a suffix as "文件".
            return info.suffix().isEmpty() ? QStringLiteral(u"文件") : info.suffix().toUpper() + QStringLiteral(u" 文件");
        default:
            return chinese.toString(info.lastModified(), QStringLiteral("yyyy/MM/dd HH:mm"));
        }
    }
};

// Qt's own file dialog, whose texts the program controls, rather than the desktop's, which
// speaks the system's language; its list columns wide enough for what they show.
void MakeFileDialogChinese(QFileDialog& dialog)
{
    // This option comes first, as Qt wants it set before other properties change; the proxy and
    // the list views below belong to Qt's widget dialog, not to a native one.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The dialog is the proxy's parent and deletes it.
    dialog.setProxyModel(new CChineseFileList(&dialog));
    for (QTreeView* list : dialog.findChildren<QTreeView*>())
        for (int column = 1; column < list->header()->count(); ++column)
            list->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

// Message texts use CR LF line ends and are never markup.
QString MessageText(const CString& text)
{
    QString result = ToQString(text);
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return result;
}

struct ButtonChoice {
    int id;
    QMessageBox::StandardButton button;
    const char16_t* label;
};

// Ties each message box answer to Qt's button and its Chinese label; "&" marks the shortcut
// letter. ChoiceOf falls back to the first entry, so that one must stay a sensible default.
const ButtonChoice kButtons[] = {
    {IDOK, QMessageBox::Ok, u"确定"},       {IDCANCEL, QMessageBox::Cancel, u"取消"},
    {IDABORT, QMessageBox::Abort, u"中止"}, {IDRETRY, QMessageBox::Retry, u"重试"},
    {IDIGNORE, QMessageBox::Ignore, u"忽略"}, {IDYES, QMessageBox::Yes, u"是(&Y)"},
    {IDNO, QMessageBox::No, u"否(&N)"},
};

const ButtonChoice& ChoiceOf(int id)
{
    for (const ButtonChoice& choice : kButtons)
        if (choice.id == id)
            return choice;
    return kButtons[0];
}

QMessageBox::Icon IconOf(UINT type)
{
    // The mask strips the button and default-button bits that share the same value, leaving the
    // icon alone to be compared.
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONASTERISK:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// Translates the flags into Qt buttons, runs the box and maps the clicked button back to its id.
int ShowMessageBox(QWidget* owner, const CString& text, const CString& caption, UINT type)
{
    const std::vector<int> ids = MessageBoxButtons(type);
    QMessageBox box(IconOf(type), ToQString(caption), MessageText(text), QMessageBox::NoButton,
                    owner);
    box.setTextFormat(Qt::PlainText);
    for (int id : ids) {
        // Staying a standard button lets box.button() find it again after the box closes; only its
        // text is replaced.
        const ButtonChoice& choice = ChoiceOf(id);
        box.addButton(choice.button)->setText(QString::fromUtf16(choice.label));
    }
    // The default-button field counts from 0 in steps of 0x100: MB_DEFBUTTON2 shifts down to 1,
    // the second id in the list. An index beyond the buttons leaves the default to Qt.
    const std::size_t defaultIndex = (type & MB_DEFMASK) >> 8;
    if (defaultIndex < ids.size())
        box.setDefaultButton(ChoiceOf(ids[defaultIndex]).button);
    const int close = MessageBoxCloseAnswer(type);
    // Only a button the box really has can answer Escape; when the close answer is not among them,
    // none is set.
    if (std::find(ids.begin(), ids.end(), close) != ids.end())
        box.setEscapeButton(ChoiceOf(close).button);
    box.exec();
    const QAbstractButton* clicked = box.clickedButton();
    for (int id : ids)
        if (clicked && clicked == box.button(ChoiceOf(id).button))
            return id;
    // No listed button was clicked, so the result is the same close answer that MessageBox gives
    // without widgets.
    return close;
}

int ShowLabelledMessage(const CString& caption, const CString& text,
                        const std::array<CString, 4>& labels)
{
    QMessageBox box(QMessageBox::NoIcon, ToQString(caption), MessageText(text));
    box.setTextFormat(Qt::PlainText);
    // A null entry marks a hidden button.
    QPushButton* buttons[4] = {};
    // Label 0 is the rightmost button; an empty label 0 reads "确定", other empty labels hide
    // their buttons.
    for (int i = 3; i >= 0; --i) {
        QString label = ToQString(labels[i]);
        if (label.isEmpty()) {
            if (i != 0)
                continue;
            label = QStringLiteral(u"确定");
        }
        // With one role for all, Qt has no reason to regroup the buttons by meaning. Labels {"",
        // "A", "", ""} add "A" and then "确定", which return 1 and 0.
        buttons[i] = box.addButton(label, QMessageBox::ActionRole);
    }
    box.setEscapeButton(buttons[0]);
    box.setDefaultButton(buttons[0]);
    box.exec();
    // The null test matters: with no clicked button, a hidden button's null entry would otherwise
    // match.
    for (int i = 0; i < 4; ++i)
        if (buttons[i] && box.clickedButton() == buttons[i])
            return i;
    return 0;
}

} // namespace

int CQtUserInteraction::MessageBox(QWidget* owner, const CString& text, const CString& caption,
                                   UINT type)
{
    if (!HaveWidgets())
        return MessageBoxCloseAnswer(type);
    // Must be worked out before the switch of threads, since inside the task the current thread is
    // always the GUI thread. A box requested by a worker gets no owner.
    const bool onGuiThread = QThread::currentThread() == QCoreApplication::instance()->thread();
    return OnGuiThread(
        [&] { return ShowMessageBox(onGuiThread ? owner : nullptr, text, caption, type); });
}

int CQtUserInteraction::ShowMessageDlg(const CString& caption, const CString& text,
                                       const std::array<CString, 4>& labels)
{
    if (!HaveWidgets())
        return 0;
    return OnGuiThread([&] { return ShowLabelledMessage(caption, text, labels); });
}

int CQtUserInteraction::RunModalDialog(CDialog& dialog)
{
    // Beginning the session may already end it; the dialog is then never shown. The answer comes
    // from the dialog's own modal result, not from what exec() returns.
    dialog.BeginModalSession();
    if (!dialog.IsModalSessionEnded())
        dialog.exec();
    return dialog.GetModalResult();
}

int CQtUserInteraction::ChooseFiles(const CFileChoice& choice, CStringArray& paths)
{
    // Emptied first, so that on every cancelled path the caller sees an empty list.
    paths.RemoveAll();
    if (!HaveWidgets())
        return IDCANCEL;
    QString title = ToQString(choice.title);
    if (title.isEmpty())
        title = choice.open ? QStringLiteral(u"打开") : QStringLiteral(u"另存为");

    QFileDialog dialog(choice.owner, title);
    MakeFileDialogChinese(dialog);
    dialog.setAcceptMode(choice.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // Multiple selection is tested first because its mode already admits existing files only,
    // which covers OFN_FILEMUSTEXIST too.
    if (choice.open && (choice.flags & OFN_ALLOWMULTISELECT))
        dialog.setFileMode(QFileDialog::ExistingFiles);
    else if (choice.open && (choice.flags & OFN_FILEMUSTEXIST))
        dialog.setFileMode(QFileDialog::ExistingFile);
    else
        dialog.setFileMode(QFileDialog::AnyFile);
    // Qt asks before overwriting unless told otherwise, so a missing flag has to switch the
    // question off.
    if (!choice.open && !(choice.flags & OFN_OVERWRITEPROMPT))
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setOption(QFileDialog::HideNameFilterDetails);

    const QStringList filters = FileFilterToNameFilters(choice.filter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    CString extension = choice.defaultExtension;
    // The suffix is passed without its dot: ".txt" and "txt" both give "txt".
    extension.TrimLeft('.');
    if (!extension.IsEmpty())
        dialog.setDefaultSuffix(ToQString(extension));

    const QString fileName = ToQtPath(choice.fileName);
    // Without an initial folder, "/data/a.txt" opens the dialog in "/data", while a bare "a.txt"
    // leaves the starting folder to Qt.
    if (!choice.initialFolder.IsEmpty())
        dialog.setDirectory(ToQtPath(choice.initialFolder));
    else if (fileName.contains(QLatin1Char('/')))
        dialog.setDirectory(QFileInfo(fileName).absolutePath());
    if (!fileName.isEmpty())
        dialog.selectFile(fileName);

    // A refused choice shows the same dialog again, set up as before; only a cancel or a fully
    // accepted choice leaves the loop.
    for (;;) {
        if (dialog.exec() != QDialog::Accepted)
            return IDCANCEL;
        const QStringList chosen = dialog.selectedFiles();
        if (chosen.isEmpty())
            return IDCANCEL;
        // One path that has no system form refuses the whole selection, before any path has been
        // added.
        const auto unreachable = std::find_if_not(chosen.begin(), chosen.end(), HasSystemForm);
        if (unreachable != chosen.end()) {
            ShowMessageBox(&dialog, NoSystemFormMessage(*unreachable), FromQString(title),
                           MB_OK | MB_ICONWARNING);
            continue;
        }
        // Looking at the first path is enough: the multiple selection mode yields only existing
        // files, and an empty selection has already returned.
        if (!choice.open && (choice.flags & OFN_CREATEPROMPT) && !QFileInfo::exists(chosen[0])) {
            const QString question =
                chosen[0] + QStringLiteral(u"\n该文件不存在。\n要创建该文件吗？");
            if (ShowMessageBox(&dialog, FromQString(question), FromQString(title),
                               MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
                continue;
        }
        for (const QString& path : chosen)
            paths.Add(FromQtPath(path));
        return IDOK;
    }
}

BOOL CQtUserInteraction::ChooseFolder(QWidget* owner, const CString& title,
                                      const CString& initialFolder, CString& folder)
{
    if (!HaveWidgets())
        return FALSE;
    QFileDialog dialog(owner, ToQString(title));
    MakeFileDialogChinese(dialog);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (!initialFolder.IsEmpty())
        dialog.setDirectory(ToQtPath(initialFolder));
    // As in ChooseFiles, an unusable name brings the dialog back. The caller's folder is written
    // only on success, so a cancel leaves it as it was.
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return FALSE;
        const QString chosen = dialog.selectedFiles().constFirst();
        if (HasSystemForm(chosen)) {
            folder = FromQtPath(chosen);
            return TRUE;
        }
        ShowMessageBox(&dialog, NoSystemFormMessage(chosen), title, MB_OK | MB_ICONWARNING);
    }
}

BOOL CQtUserInteraction::GetClipboardText(CString& text)
{
    // The clipboard needs a GUI application but no widgets, so this check is looser than
    // HaveWidgets. On FALSE the caller's text is unchanged.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return FALSE;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText())
        return FALSE;
    text = FromQString(data->text());
    return TRUE;
}

BOOL CQtUserInteraction::SetClipboardText(const CString& text)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return FALSE;
    QGuiApplication::clipboard()->setText(ToQString(text));
    return TRUE;
}

BOOL CQtUserInteraction::IsClipboardTextAvailable()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return FALSE;
    // The answer holds only for this moment, since another program can change the clipboard before
    // GetClipboardText runs; that call's own result still has to be checked.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

void CQtUserInteraction::MessageBeep(UINT /*type*/)
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::beep();
}

BOOL CQtUserInteraction::ChoosePrinter(QPrinter& printer, BOOL showDialog, QWidget* owner)
{
    // Without a dialog the printer stays as the caller set it up, which counts as a choice made.
    if (!showDialog)
        return TRUE;
    QPrintDialog dialog(&printer, owner);
    return dialog.exec() == QDialog::Accepted;
}

void CQtUserInteraction::ShowPrintPreview(QPrinter& printer,
                                          const std::function<void(QPrinter&)>& paint,
                                          QWidget* owner)
{
    QPrintPreviewDialog dialog(&printer, owner);
    // Qt may request painting several times, for instance after the page setup changes, so paint
    // must be able to start from the beginning each time. The reference to it stays valid because
    // exec() returns before this method does.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                     [&paint](QPrinter* target) { paint(*target); });
    dialog.exec();
}

BOOL CQtUserInteraction::SetClipboardFile(const CString& path, BOOL copy)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return FALSE;
    const QUrl url = QUrl::fromLocalFile(ToQtPath(path));
    auto* data = new QMimeData;
    data->setUrls({url});
    // GNOME-style file managers read the operation from here; the others take text/uri-list.
    data->setData(QStringLiteral("x-special/gnome-copied-files"),
                  (copy ? QByteArray("copy\n") : QByteArray("cut\n")) + url.toEncoded());
    // The clipboard takes ownership of the data, which therefore must not be deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
    return TRUE;
}

void CQtUserInteraction::ShowFileInFolder(const CString& path)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    const QString file = ToQtPath(path);
    QDBusMessage showItems = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    showItems << QStringList{QUrl::fromLocalFile(file).toString()} << QString();
    // Blocks the calling thread for up to 3000 ms. An error or a timeout is not a reply message
    // and leads on to opening the parent folder.
    const QDBusMessage reply = QDBusConnection::sessionBus().call(showItems, QDBus::Block, 3000);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return;
    // Without a file manager service the folder opens, as the desktop opens folders.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(file).absolutePath()));
}

UINT CQtUserInteraction::TrackPopupMenu(const CMenu& menu, QWidget* owner, CPoint screenPoint)
{
    QMenu popup(owner);
    for (const CMenu::Item& item : menu.Items()) {
        if (item.separator) {
            popup.addSeparator();
            continue;
        }
        // The label's TAB parts the text from its shortcut, as QAction shows it.
        QAction* action = popup.addAction(ToQString(item.label));
        // The id travels with the action, so that the chosen one can be read back after the menu
        // closes.
        action->setData(item.id);
        action->setEnabled(item.enabled);
    }
    QAction* chosen = popup.exec(QPoint(screenPoint.x, screenPoint.y));
    // Dismissing the menu gives 0, so an item whose id is 0 could not be told from no choice.
    return chosen ? chosen->data().toUInt() : 0;
}

BOOL CQtUserInteraction::SetUpPage(QWidget* owner, QPrinter& printer)
{
    // The dialog works on the caller's printer, so an accepted page layout is found there
    // afterwards.
    QPageSetupDialog dialog(&printer, owner);
    return dialog.exec() == QDialog::Accepted ? TRUE : FALSE;
}

void CQtUserInteraction::OpenUrl(const CString& url)
{
    QDesktopServices::openUrl(QUrl(ToQString(url)));
}

BOOL CQtUserInteraction::StartProgram(const CString& program, const CStringArray& arguments)
{
    QStringList list;
    for (int i = 0; i < arguments.GetSize(); ++i)
        list << ToQString(arguments[i]);
    // Arguments go as a list without a shell, so spaces in them need no quoting. The program runs
    // on independently, and TRUE says only that it started.
    return QProcess::startDetached(ToQtPath(program), list) ? TRUE : FALSE;
}

BOOL CQtUserInteraction::OpenWithDefaultProgram(const CString& path)
{
    // Building the URL from a local path keeps characters such as "#" part of the file name
    // instead of URL syntax.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(ToQtPath(path))) ? TRUE : FALSE;
}
