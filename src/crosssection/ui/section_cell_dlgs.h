#pragma once
// The cross-section dialogs that edit cells of the data-input grid: measured point lists, design
// lines, ground lines, construction lines, retaining-wall sections and face walls. The design-line
// and ground-line dialogs write their results into the grid themselves.

#include "app/cell_text_dlg.h"
#include "crosssection/ui/get_zb_data_dlg.h"
#include "platform/cstring.h"
#include "platform/dialog.h"

// One design line of a section; OK writes it into the data-input grid's current cell.
class CHdmSjxDlg : public CCellTextDlg {
public:
    void OnOK() override;

    int m_nSlopeForm = 0;       // 1: slope and height or width; 0: offset and elevation
};

// The ground line of one section; OK writes the station, the centre elevation and the two sides
// into the section's row of the data-input grid.
class CDmxInputDlg : public CDialog {
public:
    explicit CDmxInputDlg(QWidget* parent = nullptr) : CDialog(0, parent) {}
    void OnOK() override;

    int m_nSection = -1;        // -1: the section is the row of the data-input grid
    int m_nRowNumber = 0;       // from 1
    CString m_strStation;
    CString m_strCenterElevation;
    CString m_strLeft;
    CString m_strRight;
};

// "施工线输入" (template 376): the construction lines of one stake, or of a range of stakes that
// the dialog generates itself.
class CShgxInputDlg : public CDialog {
public:
    enum { IDD = 376 };
    enum { ModeSingleStation = 0, ModeStationRange = 1 };

    explicit CShgxInputDlg(QWidget* parent = nullptr) : CDialog(IDD, parent) {}

    int m_nMode = ModeSingleStation;
    CString m_strStation;
    double m_dCenterElevation = 0.0;
    CString m_strLeft;
    CString m_strRight;
};

// A retaining wall of the wall library.
class CDqSetDlg : public CDialog {
public:
    explicit CDqSetDlg(QWidget* parent = nullptr) : CDialog(0, parent) {}

    CString m_strName;
    CString m_strType;
    CString m_strFillHeight;
    CString m_strExposedHeight;
    CString m_strSection;       // section dimensions
};

// A face wall of the face-wall library.
class CHmqSetDlg : public CDialog {
public:
    enum { SizeCount = 7 };

    explicit CHmqSetDlg(QWidget* parent = nullptr) : CDialog(0, parent) {}

    CString m_strName;
    CString m_strHeightMode;
    // Wall height, foundation depth, foundation bottom slope, top width, foundation bottom
    // width, ear-wall spacing, ear-wall bottom width.
    double m_dSizes[SizeCount] = {};
};
