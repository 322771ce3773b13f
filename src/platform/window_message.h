#pragma once
// Messages between windows, window ids and the tick count, for code written against the class
// library's window model. A message is a QEvent of its own type carrying the message number and
// its two parameters; SendMessage delivers it at once, PostMessage through the event loop. A window
// that handles messages overrides QWidget::event and looks for CWindowMessageEvent.

#include "platform/types.h"

#include <QEvent>

#include <cstdint>

class QObject;
class QWidget;

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

inline constexpr UINT WM_USER = 0x0400;

class CWindowMessageEvent : public QEvent {
public:
    CWindowMessageEvent(UINT message, WPARAM wParam, LPARAM lParam);

    // The event type all window messages share.
    static QEvent::Type EventType();

    UINT m_message;
    WPARAM m_wParam;
    LPARAM m_lParam;
    LRESULT m_result = 0;
};

// Delivers the message now; the receiver's result, 0 when it does not handle it or is null.
LRESULT SendMessage(QObject* receiver, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// Queues the message; FALSE for a null receiver.
BOOL PostMessage(QObject* receiver, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

// The child-window id a window was created with, 0 when it has none.
void SetDlgCtrlID(QWidget* window, int id);
int GetDlgCtrlID(const QWidget* window);

// Milliseconds since an arbitrary start, wrapping around as a 32-bit count.
DWORD GetTickCount();
