/*
 * Carries numbered window messages over Qt's event system and translates window ids and mouse
 * state to and from Qt's forms. Sending and posting share one event class; only sending can bring
 * back a result, because a posted event is handled after the call has returned.
 */
#include "platform/window_message.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QTimer>
#include <QVariant>
#include <QWidget>


namespace {

const char* const kCtrlIdProperty = "tesselinCtrlId";

} // namespace

CWindowMessageEvent::CWindowMessageEvent(UINT message, WPARAM wParam, LPARAM lParam)
    : QEvent(EventType()), m_message(message), m_wParam(wParam), m_lParam(lParam)
{
}

QEvent::Type CWindowMessageEvent::EventType()
{
    // Registered once and kept: a second registration would yield another number, and receivers
    // would no longer recognise the event.
    static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

LRESULT SendMessage(QObject* receiver, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!receiver)
        return 0;
    // sendEvent does not take ownership, so the event can live on the stack and m_result, still 0
    // unless a handler set it, can be read afterwards.
    CWindowMessageEvent event(message, wParam, lParam);
    QCoreApplication::sendEvent(receiver, &event);
    return event.m_result;
}

BOOL PostMessage(QObject* receiver, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!receiver)
        return FALSE;
    // Qt's queue owns the event and deletes it after delivery, so it must come from the heap.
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
    // A property never set reads as an invalid QVariant, whose toInt is 0.
    return window ? window->property(kCtrlIdProperty).toInt() : 0;
}

UINT MouseKeyFlags(const QMouseEvent* event)
{
    UINT flags = 0;
    // The buttons held after the event: a release no longer includes its own button. Left button
    // with Ctrl gives 0x0009.
    const Qt::MouseButtons buttons = event->buttons();
    if (buttons & Qt::LeftButton)
        flags |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        flags |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton)
        flags |= MK_MBUTTON;
    if (event->modifiers() & Qt::ShiftModifier)
        flags |= MK_SHIFT;
    if (event->modifiers() & Qt::ControlModifier)
        flags |= MK_CONTROL;
    return flags;
}

CPoint MousePoint(const QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    return CPoint(point.x(), point.y());
}

void PostMouseClickAtCursor(Qt::MouseButton button)
{
    // The pointer position and target are read when the timer fires, not when the click is
    // requested.
    QTimer::singleShot(0, [button] {
        const QPoint global = QCursor::pos();
        QWidget* target = QApplication::widgetAt(global);
        if (!target)
            return;
        const QPointF local = target->mapFromGlobal(QPointF(global));
        QMouseEvent press(QEvent::MouseButtonPress, local, QPointF(global), button, button,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
        // The button is named as the cause but no longer counted as held.
        QMouseEvent release(QEvent::MouseButtonRelease, local, QPointF(global), button,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &release);
    });
}

QWidget* ClientAreaOf(QWidget* window)
{
    // A null window fails the cast and is returned as null.
    auto* scrolling = qobject_cast<QAbstractScrollArea*>(window);
    return scrolling ? scrolling->viewport() : window;
}
