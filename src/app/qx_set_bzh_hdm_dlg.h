#pragma once
// The page "道路类型与板块设置": the riro type and, per side, the plates from the design line
// outwards, edited in two grids on the page's own copy of the standard cross-section. Choosing a
// riro type refills both sides with its default plates; the record's check decides whether the
// plates are acceptable.

#include "alignment/pmzd_view.h"
#include "app/qx_set_page.h"
#include "table/list_ex.h"

class QComboBox;

class CQxSetBzhHdmDlg : public CQxSetPage {
public:
    enum { IDD = 332, IDC_LEFT = 1084, IDC_RIRO_TYPE = 1042, IDC_RIGHT = 1085, IDC_EDGE_INPUT = 1043,
           IDC_INNER_EDGE = 1044, IDC_MIRROR = 1203 };
    enum { TRACK = 6 };
    // The grids' columns.
    enum { COL_NAME = 1, COL_KIND, COL_SHOWN, COL_WIDTH, COL_CROSSFALL, COL_KERB, COL_COUNT };

    CQxSetBzhHdmDlg();
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    // Shows the record in the grids.
    void FillPlateGrids();
    // Reads the grids into the record and checks it; shows why when it fails. 1 on success.
    int StorePlates();
    void OnSelChangeSectionType();
    void OnSelChangeEdgeInput();
    void OnMirrorLeft();

    CPmZdView::CBzhHdm m_BzhHdm;
    CListEx m_listLeft;
    int m_nRiroType = 0;
    QComboBox* m_cbRiroType;
    CListEx m_listRight;
    QComboBox* m_cbEdgeInput;
    int m_nEdgeInput = 0;        // 0 plate widths, 1 offsets from the design line

private:
    void SetUpColumns(CListEx& grid, bool left);
    void FillSide(CListEx& grid, const CArray<CPmZdView::CBzhHdm::CBk>& plates, bool track);
    // The plates of one side's grid; FALSE, having said why, when a number cell does not parse.
    BOOL ReadSide(CListEx& grid, bool left, CArray<CPmZdView::CBzhHdm::CBk>& plates);
};
