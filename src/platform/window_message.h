#pragma once
// Messages between windows, window ids and the tick count, for code written against the class
// library's window model. A message is a QEvent of its own type carrying the message number and
// its two parameters; SendMessage delivers it at once, PostMessage through the event loop. A window
// that handles messages overrides QWidget::event and looks for CWindowMessageEvent.

#include "platform/geometry_types.h"
#include "platform/types.h"

#include <QEvent>

#include <cstdint>

class QMouseEvent;
class QObject;
class QWidget;

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

inline constexpr UINT WM_COMMAND = 0x0111;
inline constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
inline constexpr UINT WM_USER = 0x0400;

// Key and button flags of a mouse message.
inline constexpr UINT MK_LBUTTON = 0x0001;
inline constexpr UINT MK_RBUTTON = 0x0002;
inline constexpr UINT MK_SHIFT = 0x0004;
inline constexpr UINT MK_CONTROL = 0x0008;
inline constexpr UINT MK_MBUTTON = 0x0010;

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

// The flags and the client position of a mouse event, as a mouse message carries them.
UINT MouseKeyFlags(const QMouseEvent* event);
CPoint MousePoint(const QMouseEvent* event);

// A click of button where the pointer is, delivered after the current event to the window
// under the pointer, as a synthesised mouse input would be.
void PostMouseClickAtCursor(Qt::MouseButton button);

// The widget a window draws its client area on and places its children in: the viewport of a
// scrolling window, else the window itself.
QWidget* ClientAreaOf(QWidget* window);

