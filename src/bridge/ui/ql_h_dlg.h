#pragma once
// "桥梁结构高程计算" (template 408): the elevation text of a pier row, one entry per structure
// component ("|" between them) and, for a component of several units, one value per unit (";"
// between them). The left grid holds the components, the right one the units of the current
// component; a single entry stands for all.

#include "bridge/bridge.h"
#include "platform/dialog.h"
#include "table/list_ex.h"

class QLabel;
class QPlainTextEdit;

class CQlHDlg : public CDialog {
public:
    enum {
        IDD = 408,
        IDC_HELP = 1018,
        IDC_UNIT_GRID = 1542,
        IDC_COMPONENT_GRID = 1543,
        IDC_RULES = 1544,
        IDC_NOTICE = 1546,
    };
    enum { HELP_PAGE = 219 };
    enum { ColPart = 1, ColUnits = 2, ColElevation = 3 };
    enum { ColUnitElevation = 1 };

    explicit CQlHDlg(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    // code is the grid's notice; only a changed current row or changed data are answered.
    LRESULT OnGridNotify(WPARAM code, CListEx* grid);
    void OnHelp();

    const CArray<CBridge::CQlJg>* m_pStructures = nullptr;
    CString m_strElevationText;
    CString m_strResultText;
    CListEx m_gridLeft;
    CListEx m_gridRight;
    QPlainTextEdit* m_edRules;
    QLabel* m_stNotice;

protected:
    bool event(QEvent* event) override;

private:
    void ShowUnitsOfCurrentComponent();
    void TakeUnitsIntoComponent();
};
