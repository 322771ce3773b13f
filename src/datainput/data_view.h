#pragma once
// The data-input view of the main frame (window 1005), shown above a result view. Its grid, data
// kinds and commands join it later.

#include <QWidget>

class CDataView : public QWidget {
public:
    explicit CDataView(QWidget* parent = nullptr) : QWidget(parent) {}
};
