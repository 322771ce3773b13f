#pragma once
// A progress bar with its percentage written on it, positions 0 to 100; a negative position
// fills it.

#include <QProgressBar>

class CTextProgressCtrl : public QProgressBar {
public:
    explicit CTextProgressCtrl(QWidget* parent = nullptr);
    // Returns the previous position.
    int SetPos(int position);
    int GetPos() const { return value(); }
};
