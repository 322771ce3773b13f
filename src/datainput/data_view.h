#pragma once
// The data-input view of the main frame (window 1005), shown above a result view. So far it keeps
// which data kind it shows; its grid, buttons, data kinds and commands join it later. Its compute
// entry is where the navigation panel's property list hands a changed value.

#include "platform/cstring.h"

#include <QWidget>

class CDataView : public QWidget {
public:
    explicit CDataView(QWidget* parent = nullptr) : QWidget(parent) {}

    // Switches to the data kind of a key; the empty key leaves the view without one.
    void ShowDataType(CString key);
    // Places the buttons and the grid again.
    void LayoutControls();
    // Stores the grid and computes the data kind shown (the "计算" button).
    virtual void OnCompute();

    CString m_strDataType;   // the current data-kind key, empty for none
};
