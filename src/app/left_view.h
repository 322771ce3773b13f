#pragma once
// The navigation panel, the left pane of the main frame (window 1001). So far it keeps the
// auto-hide state: while auto-hide is on, a timer collapses the frame's left column to the tab
// strip when the pointer leaves the panel and widens it again when the pointer comes back. The
// mode trees, tabs, routes and dispatch join it later.

#include "platform/types.h"

#include <QWidget>

class QTimer;

class CLeftView : public QWidget {
public:
    explicit CLeftView(QWidget* parent = nullptr);

    void SetAutoHide(BOOL on);
    BOOL GetAutoHide() const { return m_bAutoHide; }
    // One tick of the auto-hide timer (timer 10).
    void OnAutoHideTimer();

    BOOL m_bAutoHide = FALSE;
    BOOL m_bExpanded = FALSE;   // while auto-hide is on: the panel is shown at full width

private:
    QTimer* m_pAutoHideTimer;
};

// Sets the width of the main frame's left column: the tab strip alone when collapsed, otherwise
// the panel's usual width.
void SetLeftPaneCollapsed(BOOL collapsed);
