#pragma once
// A progress bar with its percentage written on it, positions 0 to 100; a negative position
// fills it. A text of its own may stand in place of the percentage.

#include "platform/cstring.h"

#include <QProgressBar>

class CTextProgressCtrl : public QProgressBar {
public:
    explicit CTextProgressCtrl(QWidget* parent = nullptr);
    // Returns the previous position.
    int SetPos(int position);
    int GetPos() const { return value(); }
    // Shows the text on the bar; an empty text brings the percentage back.
    void SetText(const CString& text);
};
