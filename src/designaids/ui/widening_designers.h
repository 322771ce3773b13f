#pragma once
// The widening and superelevation designers: for roads, for rail track, and a third general one.
// The whole-line design view owns one of each, made with no parent window and destroyed with the
// view, so that what the user chose lasts from one opening to the next; their design pages join
// them later.

#include "platform/dialog.h"

// "自动加宽超高设计": designs the width and crossfall rows of a road whose widths are given per
// plate.
class CAutoJkChg : public CDialog {
public:
    enum { IDD = 346 };

    explicit CAutoJkChg(QWidget* parent = nullptr);
};

// "铁轨加宽超高设计": the same for a rail track.
class CRailJkChgDlg : public CDialog {
public:
    enum { IDD = 367 };

    explicit CRailJkChgDlg(QWidget* parent = nullptr);
};

class CJkChgDlg {
public:
    explicit CJkChgDlg(void* parent = nullptr) : m_pParent(parent) {}

    void* m_pParent;
};
