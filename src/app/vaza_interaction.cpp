#include "app/vaza_interaction.h"

#include "app/message_dlg.h"

#include <QApplication>
#include <QThread>

int CVazaInteraction::ShowMessageDlg(const CString& caption, const CString& text,
                                     const std::array<CString, 4>& labels)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!qobject_cast<QApplication*>(app))
        return 0;
    auto run = [&] { return RunMessageDlg(caption, text, labels[0], labels[1], labels[2], labels[3]); };
    if (QThread::currentThread() == app->thread())
        return run();
    // A worker thread waits for the answer given on the GUI thread.
    int result = 0;
    QMetaObject::invokeMethod(app, [&] { result = run(); }, Qt::BlockingQueuedConnection);
    return result;
}
