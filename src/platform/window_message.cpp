#include "platform/window_message.h"

#include <QCoreApplication>
#include <QVariant>
#include <QWidget>

#include <chrono>

namespace {

const char* const kCtrlIdProperty = "tesselinCtrlId";

} // namespace

CWindowMessageEvent::CWindowMessageEvent(UINT message, WPARAM wParam, LPARAM lParam)
    : QEvent(EventType()), m_message(message), m_wParam(wParam), m_lParam(lParam)
{
}

QEvent::Type CWindowMessageEvent::EventType()
{
    static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

LRESULT SendMessage(QObject* receiver, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!receiver)
        return 0;
    CWindowMessageEvent event(message, wParam, lParam);
    QCoreApplication::sendEvent(receiver, &event);
    return event.m_result;
}

BOOL PostMessage(QObject* receiver, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!receiver)
        return FALSE;
    QCoreApplication::postEvent(receiver, new CWindowMessageEvent(message, wParam, lParam));
    return TRUE;
}

void SetDlgCtrlID(QWidget* window, int id)
{
    if (window)
        window->setProperty(kCtrlIdProperty, id);
}

int GetDlgCtrlID(const QWidget* window)
{
    return window ? window->property(kCtrlIdProperty).toInt() : 0;
}

DWORD GetTickCount()
{
    using namespace std::chrono;
    return static_cast<DWORD>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}
