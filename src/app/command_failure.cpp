#include "app/command_failure.h"

#include "app/main_frame.h"
#include "app/process_objects.h"
#include "document/vaza_doc.h"
#include "platform/codepage.h"
#include "platform/exception.h"
#include "platform/user_interaction.h"

#include <QAbstractButton>
#include <QAction>
#include <QPointer>
#include <QRegularExpression>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <new>
#include <vector>

namespace {

// The commands running now, innermost last: a dialog's event that fails belongs to the command
// that opened the dialog.
std::vector<const std::function<CString()>*> g_runningCommands;
// A failure told while another one's message is up is kept silent, so that a handler that fails
// on every paint does not pile up message boxes.
bool g_tellingFailure = false;
// The receivers whose failure was told since the user last acted: a view that fails at every
// paint would otherwise say so again at each repaint, one box after the other. Guarded pointers,
// so that an object made later at a freed one's address is told for itself.
std::vector<QPointer<QObject>> g_toldReceivers;

// FALSE when the receiver's failure was told already.
bool NoteToldReceiver(QObject* receiver)
{
    std::erase_if(g_toldReceivers, [](const QPointer<QObject>& told) { return told.isNull(); });
    if (std::find(g_toldReceivers.begin(), g_toldReceivers.end(), receiver) != g_toldReceivers.end())
        return false;
    g_toldReceivers.emplace_back(receiver);
    return true;
}

bool IsUserAct(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
        return true;
    default:
        return false;
    }
}

CString CauseOfHandledException()
{
    try {
        throw;
    } catch (const CException& error) {
        return error.GetErrorMessage();
    } catch (const std::bad_alloc&) {
        return "内存不足。";
    } catch (const std::exception& error) {
        // The program's own texts, narrow literals, are GBK already.
        return error.what();
    } catch (...) {
        return "未知错误";
    }
}

// What the user pressed or chose to start the failed work: a button's or an item's text, else the
// title of the dialog it happened in.
CString WordsOfReceiver(QObject* receiver)
{
    for (QObject* object = receiver; object; object = object->parent()) {
        QString shown;
        if (auto* button = qobject_cast<QAbstractButton*>(object))
            shown = button->text();
        else if (auto* action = qobject_cast<QAction*>(object))
            shown = action->text();
        auto* widget = qobject_cast<QWidget*>(object);
        if (shown.isEmpty() && widget && widget->isWindow() && widget != g_pMainFrame)
            shown = widget->windowTitle();
        const CString words = CommandWordsOf(shown);
        if (!words.IsEmpty() || (widget && widget->isWindow()))
            return words;
    }
    return CString();
}

} // namespace

CString CommandWordsOf(const QString& shown)
{
    static const QRegularExpression accessKey(QStringLiteral(R"(\(&[^)]\))"));
    QString marked = shown.left(shown.indexOf(u'\t'));
    marked.remove(accessKey);
    // "&&" shows one '&'; a single one only marks the access key.
    QString text;
    for (qsizetype i = 0; i < marked.size(); ++i) {
        if (marked[i] == u'&' && ++i == marked.size())
            break;
        text += marked[i];
    }
    text = text.trimmed();
    while (text.endsWith(u'.') || text.endsWith(u'…'))
        text.chop(1);
    return FromQString(text.trimmed());
}

BOOL RunUserCommand(const std::function<CString()>& name, const std::function<void()>& work)
{
    g_runningCommands.push_back(&name);
    try {
        work();
    } catch (...) {
        g_runningCommands.pop_back();
        ReportCommandFailure(name ? name() : CString());
        return FALSE;
    }
    g_runningCommands.pop_back();
    return TRUE;
}

void ReportCommandFailure(const CString& name)
{
    const CString cause = CauseOfHandledException();
    // The work is kept before the user is asked to read anything: the program may be ended while
    // the message is up.
    KeepUnsavedWork();
    if (g_tellingFailure)
        return;
    g_tellingFailure = true;
    const CString what = name.IsEmpty() ? CString("命令") : "命令“" + name + "”";
    AfxMessageBox(what + "未能完成：" + cause, MB_OK | MB_ICONERROR);
    g_tellingFailure = false;
}

void KeepUnsavedWork()
{
    if (g_pDoc && g_pDoc->IsModified())
        g_pDoc->AutoBackup(2);
}

CGuardedApplication::CGuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool CGuardedApplication::notify(QObject* receiver, QEvent* event)
{
    // The models and the user are reached from the GUI thread only; a worker's events keep Qt's
    // own handling.
    if (QThread::currentThread() != thread())
        return QApplication::notify(receiver, event);
    // What the user does while a failure is told answers its message.
    if (!g_tellingFailure && IsUserAct(event))
        g_toldReceivers.clear();
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        if (!NoteToldReceiver(receiver)) {
            KeepUnsavedWork();
            return true;
        }
        const std::function<CString()>* running =
            g_runningCommands.empty() ? nullptr : g_runningCommands.back();
        ReportCommandFailure(running && *running ? (*running)() : WordsOfReceiver(receiver));
        return true;
    }
}

int CGuardedApplication::Run()
{
    for (;;) {
        try {
            return exec();
        } catch (...) {
            ReportCommandFailure(CString());
        }
    }
}
