#pragma once
// The widening and superelevation designers: for roads, for rail track, and a third general one.
// The whole-line design view owns one of each, made with no parent window and destroyed with the
// view; their pages and designs join them later.

class CAutoJkChg {
public:
    explicit CAutoJkChg(void* parent = nullptr) : m_pParent(parent) {}

    void* m_pParent;
};

class CRailJkChgDlg {
public:
    explicit CRailJkChgDlg(void* parent = nullptr) : m_pParent(parent) {}

    void* m_pParent;
};

class CJkChgDlg {
public:
    explicit CJkChgDlg(void* parent = nullptr) : m_pParent(parent) {}

    void* m_pParent;
};
