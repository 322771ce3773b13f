#pragma once
// The bridge dialogs that edit cells of the data-input grid: a pier template's structure and the
// choice of structure templates for a pier.

#include "bridge/bridge.h"
#include "platform/carray.h"
#include "platform/cstring.h"
#include "platform/cstringarray.h"
#include "platform/dialog.h"

// One structure of a pier template; renaming the template renames its other rows too.
class CQlJgMbDlg : public CDialog {
public:
    explicit CQlJgMbDlg(QWidget* parent = nullptr) : CDialog(0, parent) {}

    CString m_strOldName;       // the name before editing
    CString m_strName;
    CString m_strPart;
    CString m_strForm;
    CString m_strPositionSizes;
};

// "桥梁结构模板选择" (template 559): one or more templates, or a structure's data, for a pier.
class CQlJgMbSelDlg : public CDialog {
public:
    enum { IDD = 559 };

    explicit CQlJgMbSelDlg(QWidget* parent = nullptr) : CDialog(IDD, parent) {}

    CString m_strText;          // the cell's text
    CString m_strLabel;         // the bridge's name and the pier's number
    CStringArray m_arrSelected; // after OK, in the order chosen
    int m_bStructureData = 0;   // after OK: the result is typed structure data, not templates
};
