#pragma once
// The help view of the main frame (window 1009), where the help pages are shown; the pages and
// their browser join it later.

#include <QWidget>

class CHelpView : public QWidget {
public:
    explicit CHelpView(QWidget* parent = nullptr) : QWidget(parent) {}
};
