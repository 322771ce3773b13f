#pragma once
// The help view of the main frame (window 1009, view name "HELP"), shown in the help mode of the
// navigation panel; the help tree loads its pages. A double click in a page collapses or restores
// the navigation panel and still reaches the page. The print commands print the page shown.

#include "app/help_browser.h"

class CHelpView : public CHelpBrowser {
public:
    explicit CHelpView(QWidget* parent = nullptr);

    // Run whenever a document is initialised: the first page, "一、功能简介".
    void OnInitialUpdate();

protected:
    bool event(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
