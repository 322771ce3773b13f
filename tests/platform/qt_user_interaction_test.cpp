// The program's own interaction: the Qt windows behind the seams, driven by a timer as a user
// would press their buttons. Every window an action leaves open is hidden after a while, so a
// fault fails the test instead of hanging it.

#include "value_prompt_dialog.h"

#include "platform/cfile.h"
#include "platform/codepage.h"
#include "platform/file_dialog.h"
#include "platform/file_paths.h"
#include "platform/qt_translations.h"
#include "platform/qt_user_interaction.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QUrl>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <thread>

namespace {

// Runs act on the next modal window once it is shown.
void WhenModalOpens(std::function<void(QWidget*)> act)
{
    // Must be armed before the call that opens the window, because that call blocks in its own
    // event loop. The timer ticks inside that loop and so can reach the window while the test
    // itself is waiting.
    auto* timer = new QTimer(qApp);
    // Shared because the connected lambda outlives this function and has to keep its count from
    // tick to tick.
    auto attempts = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, attempts, act] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            // Stopped before act runs: act may open a window or process events itself, and another
            // tick would then run it a second time.
            timer->stop();
            timer->deleteLater();
            // Becomes null when the window is destroyed, as a dialog on the test's stack can be
            // long before the three seconds are over.
            QPointer<QWidget> window(modal);
            act(modal);
            QTimer::singleShot(3000, [window] {
                if (window && window->isVisible()) {
                    ADD_FAILURE() << "The window stayed open";
                    // Hiding a dialog ends its modal loop, so the blocked call returns and the
                    // test goes on to fail.
                    window->hide();
                }
            });
        } else if (++*attempts > 500) {
            // 500 ticks of 10 ms give the window about five seconds to appear.
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "No modal window opened";
        }
    });
    timer->start(10);
}

// Sends the key straight to the window, so the outcome does not depend on which child has the
// focus.
void PressEscape(QWidget* window)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &press);
}

// Picks a file and accepts, as a user would. selectFile leaves the name field alone while it has the
// focus, which the window gains at a moment of the window system's choosing.
void AcceptFile(QFileDialog* chooser, const QString& path)
{
    if (QWidget* focus = chooser->focusWidget())
        focus->clearFocus();
    chooser->selectFile(path);
    // accept is protected in QFileDialog but public in QDialog. The call is virtual, so the file
    // dialog's own checks still run.
    static_cast<QDialog*>(chooser)->accept();
}

// Compares the whole label, shortcut included, as in "否(&N)". When nothing matches, the callers
// press nothing, and the time limit in WhenModalOpens fails the test.
QAbstractButton* ButtonLabelled(QMessageBox* box, const QString& label)
{
    for (QAbstractButton* button : box->buttons())
        if (button->text() == label)
            return button;
    return nullptr;
}

class QtInteractionTest : public ::testing::Test {
protected:
    CQtUserInteraction m_qt;
    // While the scope lives, GetUserInteraction leads to m_qt. It is declared after m_qt, so it is
    // gone before the object it points to.
    CUserInteractionScope m_scope{&m_qt};
};

} // namespace

// Each row opens one box. The handler checks how the box looks and presses a button while
// MessageBox blocks, and the returned code is compared afterwards.
TEST_F(QtInteractionTest, MessageBoxMapsButtonsIconsAndAnswers)
{
    // A marker that matches no button label, so that a row can ask for whichever button the box
    // made its default.
    const QString kDefault = QStringLiteral("<default>");
    // Esc needs an answer even without a cancel button: MB_YESNO then gives IDNO, and MB_OKCANCEL
    // gives IDCANCEL. MB_DEFBUTTON2 moves the default to the second button, so pressing the
    // default of a yes/no box gives IDNO.
    struct Case {
        UINT type;
        QString press; // a button label, kDefault, or empty for Esc
        int expected;
        QMessageBox::Icon icon;
        int buttons;
    } const cases[] = {
        {MB_YESNO, QStringLiteral(u"否(&N)"), IDNO, QMessageBox::NoIcon, 2},
        {MB_YESNO | MB_ICONQUESTION, QString(), IDNO, QMessageBox::Question, 2},
        {MB_YESNO | MB_DEFBUTTON2, kDefault, IDNO, QMessageBox::NoIcon, 2},
        {MB_YESNOCANCEL, QStringLiteral(u"取消"), IDCANCEL, QMessageBox::NoIcon, 3},
        {MB_YESNOCANCEL | MB_ICONEXCLAMATION, QStringLiteral(u"是(&Y)"), IDYES, QMessageBox::Warning, 3},
        {MB_OKCANCEL, QString(), IDCANCEL, QMessageBox::NoIcon, 2},
        {MB_OKCANCEL, kDefault, IDOK, QMessageBox::NoIcon, 2},
        {MB_OK | MB_ICONSTOP, QStringLiteral(u"确定"), IDOK, QMessageBox::Critical, 1},
        {MB_RETRYCANCEL | MB_ICONINFORMATION, QStringLiteral(u"重试"), IDRETRY, QMessageBox::Information, 2},
    };
    for (const Case& c : cases) {
        // A failed ASSERT leaves only the lambda, not the test. The flag shows that the handler
        // ran past its assertions.
        bool checked = false;
        WhenModalOpens([&](QWidget* window) {
            auto* box = qobject_cast<QMessageBox*>(window);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->windowTitle(), QStringLiteral(u"数据传输遇到警告"));
            // CR LF becomes a plain line break, and markup-like text stays text.
            EXPECT_EQ(box->text(), QStringLiteral(u"第2行<b>错误</b>\n是否继续？"));
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            EXPECT_EQ(box->icon(), c.icon);
            EXPECT_EQ(box->buttons().size(), c.buttons);
            checked = true;
            if (c.press.isEmpty())
                PressEscape(box);
            else if (c.press == kDefault)
                box->defaultButton()->click();
            else if (QAbstractButton* button = ButtonLabelled(box, c.press))
                button->click();
        });
        // Returns only once the box is closed, so the handler's references to c and checked are
        // still valid when it runs.
        const int answer = m_qt.MessageBox(nullptr, "第2行<b>错误</b>\r\n是否继续？", "数据传输遇到警告", c.type);
        EXPECT_TRUE(checked);
        EXPECT_EQ(answer, c.expected) << "type " << c.type << " press " << c.press.toStdString();
    }
}

TEST_F(QtInteractionTest, MessageBoxFromAWorkerThreadIsShownOnTheGuiThread)
{
    // Written by the worker and read by this thread, hence atomic; onGuiThread can be a plain bool
    // as long as the handler runs here.
    std::atomic<bool> done{false};
    std::atomic<int> answer{0};
    bool onGuiThread = false;
    WhenModalOpens([&](QWidget* window) {
        onGuiThread = window->thread() == qApp->thread();
        if (QAbstractButton* yes = ButtonLabelled(qobject_cast<QMessageBox*>(window), QStringLiteral(u"是(&Y)")))
            yes->click();
    });
    std::thread worker([&] {
        answer = GetUserInteraction().MessageBox(nullptr, "串口: 1", "数据传输遇到警告", MB_YESNO);
        // Set after the answer, so once the loop below ends the answer is in place.
        done = true;
    });
    // This thread has to keep processing events: the box is shown here while the worker waits for
    // its answer. Joining straight away would leave each waiting for the other.
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    worker.join();
    EXPECT_TRUE(onGuiThread);
    EXPECT_EQ(answer, IDYES);
}

// The result is the index of the pressed label: "全部行" stands third in the first row and gives 2.
// Empty labels get no button, so three texts make three buttons. With no text at all there is a
// single "确定", which gives 0, as Esc does.
TEST_F(QtInteractionTest, MessageDialogShowsTheLabelledButtons)
{
    struct Case {
        std::array<CString, 4> labels;
        QString press; // empty for Esc
        int expected;
        int buttons;
    } const cases[] = {
        {{"取消", "当前行", "全部行", "全部断面"}, QStringLiteral(u"全部行"), 2, 4},
        {{"不处理", "左右镜像", "首尾反序", ""}, QStringLiteral(u"首尾反序"), 2, 3},
        {{"取消", "所选行", "全部行", ""}, QString(), 0, 3},
        {{"", "", "", ""}, QStringLiteral(u"确定"), 0, 1},
    };
    for (const Case& c : cases) {
        WhenModalOpens([&](QWidget* window) {
            auto* box = qobject_cast<QMessageBox*>(window);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->windowTitle(), QStringLiteral(u"请选择"));
            EXPECT_EQ(box->buttons().size(), c.buttons);
            if (c.press.isEmpty())
                PressEscape(box);
            else if (QAbstractButton* button = ButtonLabelled(box, c.press))
                button->click();
        });
        EXPECT_EQ(m_qt.ShowMessageDlg("请选择", "当前行，仅生成表格中当前行的戴帽数据", c.labels), c.expected);
    }
}

TEST_F(QtInteractionTest, DialogRunsModallyWithTheClassLibraryLifeCycle)
{
    // One object goes through DoModal three times, so the test also covers what a dialog keeps
    // from one run to the next.
    CValuePromptDlg dialog;
    WhenModalOpens([&](QWidget* window) {
        EXPECT_EQ(window, &dialog);
        EXPECT_EQ(window->windowTitle(), QStringLiteral(u"输入数值"));
        dialog.m_edit->setText(QStringLiteral("7.5"));
        // Accepting is what carries the text of the edit box into m_value.
        dialog.accept();
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_DOUBLE_EQ(dialog.m_value, 7.5);

    // Esc and the close box both cancel; the value is left as it was.
    WhenModalOpens([&](QWidget* window) {
        // This 1 must be dropped with the cancelled dialog; m_value is still expected to be 7.5 at
        // the end.
        dialog.m_edit->setText(QStringLiteral("1"));
        PressEscape(window);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    WhenModalOpens([](QWidget* window) { window->close(); });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_DOUBLE_EQ(dialog.m_value, 7.5);
    // Initialisation runs once for each DoModal, not once for each object.
    EXPECT_EQ(dialog.m_initCount, 3);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(QtInteractionTest, OpenFileDialogReturnsAGbkPathWithBackslashes)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The second GBK byte of "誠" is 0x5C, the code of the backslash. Code that looked for
    // separators byte by byte would split the name there and return ".kvf" as the file name.
    const QString name = QStringLiteral(u"横断面誠.kvf");
    QFile file(folder.filePath(name));
    // The file has to exist, because OFN_FILEMUSTEXIST is set below.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    CString initial = FromQString(folder.path());
    initial.Replace('/', '\\');
    CFileDialog dialog(TRUE, "kvf", nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
                       "Tesselin文件(*.kvf)|*.kvf||");
    // The field is a bare pointer into the string, so initial must stay alive and unchanged until
    // DoModal has returned.
    dialog.m_ofn.lpstrInitialDir = initial;
    WhenModalOpens([&](QWidget* window) {
        auto* chooser = qobject_cast<QFileDialog*>(window);
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(chooser->windowTitle(), QStringLiteral(u"打开"));
        // Compared in canonical form, since the temporary folder may be reached through a symbolic
        // link.
        EXPECT_EQ(QDir(chooser->directory()).canonicalPath(), QDir(folder.path()).canonicalPath());
        // The filter's label and pattern, separated by a bar, become Qt's form with the pattern in
        // parentheses. The label already shows the pattern, so it appears twice.
        EXPECT_EQ(chooser->nameFilters(), QStringList{QStringLiteral(u"Tesselin文件(*.kvf) (*.kvf)")});
        AcceptFile(chooser, folder.filePath(name));
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    CString expected = FromQString(folder.filePath(name));
    expected.Replace('/', '\\');
    EXPECT_EQ(dialog.GetPathName(), expected);
    EXPECT_EQ(dialog.GetFileName(), CString("横断面誠.kvf"));
}

// A name holding characters GBK lacks comes back whole and opens.
TEST_F(QtInteractionTest, SaveFileDialogKeepsNamesOutsideGbk)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const QString& name : {QStringLiteral(u"📐plan.kvf"), QStringLiteral(u"café.kvf")}) {
        CFileDialog dialog(FALSE, "kvf", nullptr, OFN_HIDEREADONLY, "Tesselin文件(*.kvf)|*.kvf||");
        const CString initial = FromQtPath(folder.path());
        dialog.m_ofn.lpstrInitialDir = initial;
        WhenModalOpens([&](QWidget* window) {
            auto* chooser = qobject_cast<QFileDialog*>(window);
            ASSERT_NE(chooser, nullptr);
            AcceptFile(chooser, folder.filePath(name));
        });
        ASSERT_EQ(dialog.DoModal(), IDOK);
        // The returned CString is turned back by ToQtPath, the counterpart of FromQtPath, and must
        // give the very same name.
        EXPECT_EQ(ToQtPath(dialog.GetPathName()), folder.filePath(name));
        CFile file;
        // Creating the file through the returned path and then finding it under its Qt name shows
        // that CFile and Qt reach the same file.
        EXPECT_TRUE(file.Open(dialog.GetPathName(), CFile::modeCreate | CFile::modeWrite));
        file.Close();
        EXPECT_TRUE(QFile::exists(folder.filePath(name)));
    }
}

// A Linux name may hold a backslash, which the system's path form takes for a separator:
// "a\\b.kvf" would reach the project "a/b.kvf" beside it. The chooser refuses such a name, naming
// the character, and stays open for another choice.
TEST_F(QtInteractionTest, ChosenNameHoldingABackslashIsRefusedAndTheChooserStaysOpen)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("a")));
    // Both files exist, so a chooser that took the backslash for a separator would find "a/b.kvf"
    // and succeed with the wrong project.
    for (const QString& name : {QStringLiteral("a\\b.kvf"), QStringLiteral("a/b.kvf")}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Opening uses a name that exists and saving one that does not, so the refusal is tested in
    // both directions.
    const struct {
        BOOL open;
        QString name;
    } cases[] = {{TRUE, QStringLiteral("a\\b.kvf")}, {FALSE, QStringLiteral("c\\d.kvf")}};
    for (const auto& c : cases) {
        CFileDialog dialog(c.open, "kvf", nullptr,
                           c.open ? OFN_FILEMUSTEXIST : OFN_OVERWRITEPROMPT,
                           "Tesselin文件(*.kvf)|*.kvf||");
        const CString initial = FromQtPath(folder.path());
        dialog.m_ofn.lpstrInitialDir = initial;
        QString refusal;
        bool offeredAgain = false;
        // The handlers are nested because three windows follow one another: the chooser, the
        // refusal, then the chooser again. Each handler arms the next one before it returns to the
        // event loop.
        WhenModalOpens([&](QWidget* window) {
            auto* chooser = qobject_cast<QFileDialog*>(window);
            ASSERT_NE(chooser, nullptr);
            AcceptFile(chooser, folder.filePath(c.name));
            // chooser is captured by value: it is a local of the outer handler, which has returned
            // by the time this one runs.
            WhenModalOpens([&, chooser](QWidget* box) {
                auto* message = qobject_cast<QMessageBox*>(box);
                ASSERT_NE(message, nullptr);
                refusal = message->text();
                message->buttons().front()->click();
                WhenModalOpens([&, chooser](QWidget* again) {
                    // Expects the same chooser to come back, not a new one. Rejecting it then
                    // makes DoModal return IDCANCEL.
                    offeredAgain = again == chooser;
                    static_cast<QDialog*>(again)->reject();
                });
            });
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_TRUE(refusal.contains(QStringLiteral(u"含有字符“\\”"))) << refusal.toStdString();
        EXPECT_TRUE(refusal.contains(c.name)) << refusal.toStdString();
        EXPECT_TRUE(offeredAgain);
    }
    // The folder holds just what the test put there: the refused save has created neither "c" nor
    // "c\\d.kvf".
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({QStringLiteral("a"), QStringLiteral("a\\b.kvf")}));
}

// Qt's own dialogs speak Chinese once the catalogue is in.
TEST_F(QtInteractionTest, FileDialogButtonsReadChinese)
{
    // The catalogue belongs to the Qt installation, so its absence skips the test rather than
    // failing it.
    if (!InstallQtChineseTranslations(*qApp))
        GTEST_SKIP() << "Qt's Chinese catalogue is not installed (qt6-translations-l10n)";
    CFileDialog dialog(TRUE, "kvf", nullptr, OFN_FILEMUSTEXIST, "Tesselin文件(*.kvf)|*.kvf||");
    QStringList labels;
    WhenModalOpens([&](QWidget* window) {
        for (const auto* box : window->findChildren<QDialogButtonBox*>())
            for (const QAbstractButton* button : box->buttons())
                labels << button->text();
        PressEscape(window);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // Without this check the loop below would pass when no button was found.
    ASSERT_FALSE(labels.isEmpty());
    for (const QString& label : labels)
        EXPECT_TRUE(label.contains(QStringLiteral(u"打开")) || label.contains(QStringLiteral(u"取消")))
            << label.toStdString();
}

// Every text of the file dialog reads Chinese, the list's sizes, kinds and dates included (Qt
// writes those in the system's language), and each fits its column.
TEST_F(QtInteractionTest, FileDialogTextsAreChineseAndFitTheirColumns)
{
    if (!InstallQtChineseTranslations(*qApp))
        GTEST_SKIP() << "Qt's Chinese catalogue is not installed (qt6-translations-l10n)";
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral(u"资料")));
    QFile file(folder.filePath(QStringLiteral("a.kvf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // One byte, so that the size column has a known text, "1 字节".
    file.write("x");
    file.close();

    CFileDialog dialog(TRUE, "kvf", nullptr, OFN_FILEMUSTEXIST, "Tesselin文件(*.kvf)|*.kvf||");
    const CString initial = FromQtPath(folder.path());
    dialog.m_ofn.lpstrInitialDir = initial;
    // Maps each name to its size, kind and date, so the checks do not depend on the order in which
    // the dialog lists the two entries.
    std::map<QString, QStringList> rows;
    QStringList texts;
    WhenModalOpens([&](QWidget* window) {
        QTreeView* list = nullptr;
        // The dialog may hold several tree views; the visible one is the file list on screen.
        for (QTreeView* view : window->findChildren<QTreeView*>())
            if (view->isVisible())
                list = view;
        ASSERT_NE(list, nullptr);
        QAbstractItemModel* model = list->model();
        // Qt reads the folder in the background, so the rows appear some time after the dialog is
        // shown.
        ASSERT_TRUE(QTest::qWaitFor([&] { return model->rowCount(list->rootIndex()) == 2; }, 5000));
        QTest::qWait(50);
        for (int r = 0; r < 2; ++r) {
            QStringList row;
            for (int c = 0; c < 4; ++c) {
                const QString text = model->index(r, c, list->rootIndex()).data().toString();
                row << text;
                // The name column is left out of the width check. The others must be at least 4
                // pixels wider than their text.
                if (c > 0) {
                    EXPECT_GE(list->header()->sectionSize(c), list->fontMetrics().horizontalAdvance(text) + 4)
                        << text.toStdString();
                }
            }
            rows[row[0]] = row.mid(1);
        }
        for (const QLabel* label : window->findChildren<QLabel*>())
            texts << label->text();
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
            texts << button->text() << button->toolTip();
        PressEscape(window);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    ASSERT_EQ(rows.size(), 2u);
    // Looking up a name that is missing gives an empty list, and mid and value accept that, so a
    // wrong name fails the comparisons instead of crashing.
    const QStringList& subfolder = rows[QStringLiteral(u"资料")];
    const QStringList& kvf = rows[QStringLiteral("a.kvf")];
    EXPECT_EQ(subfolder.mid(0, 2), (QStringList{QString(), QStringLiteral(u"文件夹")}));
    EXPECT_EQ(kvf.mid(0, 2), (QStringList{QStringLiteral(u"1 字节"), QStringLiteral(u"KVF 文件")}));
    // Matches dates such as 2024/03/05 09:07, with leading zeros and a 24-hour time.
    const QRegularExpression date(QStringLiteral("^\\d{4}/\\d{2}/\\d{2} \\d{2}:\\d{2}$"));
    EXPECT_TRUE(date.match(kvf.value(2)).hasMatch()) << kvf.value(2).toStdString();
    EXPECT_TRUE(date.match(subfolder.value(2)).hasMatch());
    ASSERT_FALSE(texts.isEmpty());
    // A shortcut letter, "(&N)", is the one Latin letter a Chinese label carries.
    const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    // Takes each text by value because remove changes it: "是(&Y)" is reduced to "是" before the
    // search for Latin letters.
    for (QString text : texts)
        EXPECT_FALSE(text.remove(QRegularExpression(QStringLiteral("\\(&.\\)"))).contains(latin)) << text.toStdString();
}

TEST_F(QtInteractionTest, ClipboardCarriesGbkTextAsUnicode)
{
    ASSERT_TRUE(SetClipboardText("第1行\t縷\n"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral(u"第1行\t縷\n"));
    EXPECT_TRUE(IsClipboardTextAvailable());

    // The other direction: text put there by Qt, as another program would, is read back as GBK.
    QGuiApplication::clipboard()->setText(QStringLiteral(u"K1+200,桩号"));
    CString text;
    ASSERT_TRUE(GetClipboardText(text));
    EXPECT_EQ(text, CString("K1+200,桩号"));

    QGuiApplication::clipboard()->clear();
    // An empty clipboard is reported by the return value, so callers must check that before using
    // the text.
    EXPECT_FALSE(GetClipboardText(text));
}

TEST_F(QtInteractionTest, ClipboardCarriesAFileForFileManagersToPaste)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral(u"张三(K1).zip"));
    // The file is never created: the clipboard carries its path, not its contents.
    ASSERT_TRUE(SetClipboardFile(FromQtPath(path), TRUE));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->urls().size(), 1);
    EXPECT_EQ(data->urls()[0].toLocalFile(), path);
    // File managers of the GNOME family read this format: the first line says copy or cut, and the
    // second is the file's URL, percent-encoded. The plain URL list checked above does not say
    // which of the two is meant.
    EXPECT_EQ(data->data(QStringLiteral("x-special/gnome-copied-files")),
              "copy\n" + QUrl::fromLocalFile(path).toEncoded());

    // FALSE asks for a move, so the first line becomes "cut" and pasting takes the file away from
    // its old place.
    ASSERT_TRUE(SetClipboardFile(FromQtPath(path), FALSE));
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->data(
                    QStringLiteral("x-special/gnome-copied-files")).startsWith("cut\n"));
}

