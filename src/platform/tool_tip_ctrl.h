#pragma once
// A tooltip control: one tip per window it serves, shown near the pointer after the initial
// delay while it is active and has a text, hidden after the display time. The window relays its
// mouse moves to it. Texts wider than the maximum width break into lines.

#include "platform/cstring.h"
#include "platform/types.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <map>

inline constexpr DWORD TTS_ALWAYSTIP = 0x01;

// SetDelayTime: AUTOMATIC sets the other three from one time (reshow a fifth, display ten
// times, initial the time itself).
inline constexpr DWORD TTDT_AUTOMATIC = 0;
inline constexpr DWORD TTDT_RESHOW = 1;
inline constexpr DWORD TTDT_AUTOPOP = 2;
inline constexpr DWORD TTDT_INITIAL = 3;

class CToolTipCtrl {
public:
    CToolTipCtrl();

    BOOL Create(QWidget* parent, DWORD style = 0);
    // The program's usual tips: always shown, after 50 ms, for 30 s, at most 200 pixels wide.
    BOOL CreateStandard(QWidget* parent);
    bool HasWindow() const { return m_pOwner != nullptr; }
    void SetDelayTime(DWORD duration, int milliseconds);
    int GetDelayTime(DWORD duration) const;
    int SetMaxTipWidth(int width);
    // The tool covering the whole window, with its text; a control may serve several windows,
    // each with a text of its own.
    BOOL AddTool(QWidget* window, LPCTSTR text);
    // The text of one of the tools, empty for a window that is none.
    CString GetToolText(QWidget* window) const;
    void UpdateTipText(LPCTSTR text, QWidget* window);
    CString GetText() const { return m_strText; }
    // An inactive tooltip shows nothing and hides what it shows.
    void Activate(BOOL activate);
    BOOL IsActive() const { return m_bActive; }
    // A mouse move over the tool's window: the tip is shown after the initial delay.
    void RelayEvent();
    // A mouse move over one of several tools: that tool's tip is the one shown.
    void RelayEvent(QWidget* window);

private:
    void Show();

    QPointer<QWidget> m_pOwner;
    std::map<QWidget*, CString> m_tools;
    QPointer<QWidget> m_pTool;
    CString m_strText;
    BOOL m_bActive = TRUE;
    int m_nInitial = 500;
    int m_nAutoPop = 5000;
    int m_nReshow = 100;
    int m_nMaxWidth = -1;
    QTimer m_timer;
};
