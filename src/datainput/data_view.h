#pragma once
// The data-input view of the main frame (window 1005), shown above a result view. So far it keeps
// which data kind it shows; its grid, buttons, data kinds and commands join it later.

#include "platform/cstring.h"

#include <QWidget>

class CDataView : public QWidget {
public:
    explicit CDataView(QWidget* parent = nullptr) : QWidget(parent) {}

    // Switches to the data kind of a key; the empty key leaves the view without one.
    void ShowDataType(CString key);
    // Places the buttons and the grid again.
    void LayoutControls();

    CString m_strDataType;   // the current data-kind key, empty for none
};
