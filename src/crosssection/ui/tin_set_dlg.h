#pragma once
// The terrain-model page of the project settings: the two filters of the terrain-model build,
// the grid earthwork over a model, and what the drawing of a model's 3-D points labels.

#include "app/qx_set_page.h"

class CTinSetDlg : public CQxSetPage {
public:
    enum { IDD = 429, IDC_EDGE_MULTIPLE = 1494, IDC_MIN_ANGLE = 1495, IDC_GRID_SPACING = 1342,
           IDC_FORMULA = 1315, IDC_EXTENT = 1344, IDC_POINT_LABEL = 1496 };

    CTinSetDlg();
    void DoDataExchange(CDataExchange* pDX) override;

    int m_nEdgeMultiple = 10;     // longest edge kept, in average edges
    int m_nMinAngle = 5;          // degrees
    double m_dGridSpacing = 0;    // m
    int m_nFormula = 0;           // 平均高度法, 四角棱柱法, 四方棱柱法
    double m_dExtent = 0;         // m beyond the model
    int m_nPointLabel = 0;        // 高程, 点名, 点名与高程
};
