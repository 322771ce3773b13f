#pragma once
// The bridge dialogs that edit cells of the data-input grid: a pier template's structure, a
// pier's centre and axes, the elevations of a pier's structures, and the choice of structure
// templates for a pier.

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

// A pier's centre and axes, typed or picked in CAD; a pick may bring the station and the
// structure too.
class CQlDtCenterDlg : public CDialog {
public:
    explicit CQlDtCenterDlg(QWidget* parent = nullptr) : CDialog(0, parent) {}

    int m_nVarSection = 0;      // 1: a variable-section structure, which has a second template
    CString m_strCenterAxis;
    // Results that may stay empty: the station, the text of the column after the axis and, for
    // a variable-section structure, the text of its template column.
    CString m_strStation;
    CString m_strNextColumn;
    CString m_strVarSectionTemplate;
};

// The elevations of the components of a pier's structure.
class CQlHDlg : public CDialog {
public:
    explicit CQlHDlg(QWidget* parent = nullptr) : CDialog(0, parent) {}

    CArray<CBridge::CQlJg> m_arrComponents;
    CString m_strElevation;
    CString m_strResult;        // the new elevation text after OK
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
