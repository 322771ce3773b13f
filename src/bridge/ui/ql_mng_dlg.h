#pragma once
// "桥梁管理" (template 502): the bridges of the model, edited in place. So far it only runs
// modally through the interaction seam; its grid and buttons come later.

#include "platform/dialog.h"

class CBridge;

class CQlMngDlg : public CDialog {
public:
    enum { IDD = 502 };

    explicit CQlMngDlg(CBridge& bridges, QWidget* parent = nullptr)
        : CDialog(IDD, parent), m_bridges(bridges)
    {
    }

    CBridge& m_bridges;
};
