#pragma once
// The window that owns the grids and editors of a test: it is shown and active, so that the
// editors really gain and lose the focus, and it keeps every grid notice and end-of-edit record
// it is sent, copying what is valid only during the send.

#include "platform/carray.h"
#include "platform/cstring.h"
#include "platform/list_ctrl.h"
#include "platform/window_message.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <vector>

class CRecordingOwner : public QWidget {
public:
    struct Notice {
        WPARAM code = 0;
        LPARAM lParam = 0;
        std::vector<int> changedRows;
    };
    struct EditEnd {
        UINT message = 0;
        WPARAM ownerId = 0;
        UINT editorId = 0;
        int code = 0;
        int row = 0;
        int col = 0;
        CString text;
        int length = 0;
        BOOL cancelled = FALSE;
    };

    explicit CRecordingOwner(UINT noticeMessage = 0) : m_noticeMessage(noticeMessage)
    {
        setFocusPolicy(Qt::StrongFocus);
        resize(400, 300);
    }

    // Shows the owner as the active window and gives it the focus.
    void Activate()
    {
        show();
        QApplication::setActiveWindow(this);
        setFocus();
        QApplication::processEvents();
    }

    std::vector<Notice> notices;
    std::vector<EditEnd> edits;
    std::vector<UINT> commands;   // WM_COMMAND ids
    int doubleClicks = 0;         // WM_LBUTTONDBLCLK passed on by a grid

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != CWindowMessageEvent::EventType())
            return QWidget::event(event);
        auto* message = static_cast<CWindowMessageEvent*>(event);
        if (m_noticeMessage != 0 && message->m_message == m_noticeMessage) {
            Notice notice{message->m_wParam, message->m_lParam, {}};
            if (message->m_wParam == 1324 || message->m_wParam == 1325)
                for (int row : *reinterpret_cast<CArray<int>*>(message->m_lParam))
                    notice.changedRows.push_back(row);
            notices.push_back(notice);
        } else if (message->m_message == WM_COMMAND) {
            commands.push_back(static_cast<UINT>(message->m_wParam));
        } else if (message->m_message == WM_LBUTTONDBLCLK) {
            ++doubleClicks;
        } else {
            const auto* info = reinterpret_cast<const NMLVDISPINFO*>(message->m_lParam);
            edits.push_back({message->m_message, message->m_wParam, info->hdr.idFrom, info->hdr.code,
                             info->item.iItem, info->item.iSubItem, CString(info->item.pszText),
                             info->item.cchTextMax, info->bCancelled});
        }
        return true;
    }

private:
    UINT m_noticeMessage;
};
