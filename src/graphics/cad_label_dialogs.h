#pragma once
// The CAD plan and cross-section annotation dialogs. The whole-line design view owns one of each,
// made with no parent window and destroyed with the view; their pages join them later.

class CCadBzhDlg {
public:
    explicit CCadBzhDlg(void* parent = nullptr) : m_pParent(parent) {}

    void* m_pParent;
};

class CCadBzhDmDlg {
public:
    explicit CCadBzhDmDlg(void* parent = nullptr) : m_pParent(parent) {}

    void* m_pParent;
};
