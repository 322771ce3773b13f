#pragma once
// "路基分层设置" (template 475): how the subgrade of a works section is cut into fill layers: its
// station range, the pavement thickness, the back-cut below it in cut, the layer count, the
// thinnest bottom layer kept, and the layering sequence from the pavement down, one grid row a
// group of layers "count,thickness,compaction,cross-slope mode,median mode".

#include "app/control_tips.h"
#include "platform/cfont.h"
#include "platform/cstring.h"
#include "platform/cstringarray.h"
#include "platform/dialog.h"
#include "table/list_ex.h"

class QComboBox;
class QLineEdit;

class CLjFcDlg : public CDialog {
public:
    enum {
        IDD = 475,
        IDC_GRID = 1011,
        IDC_HELP = 1206,
        IDC_START = 1314,
        IDC_TEMPLATE = 1316,
        IDC_END = 1366,
        IDC_STRUCTURE = 1368,
        IDC_BACK_DIG = 1369,
        IDC_TOTAL_LAYERS = 1393,
        IDC_BACK_SLOPE = 1397,
        IDC_MIN_THICKNESS = 1400,
    };
    enum { HELP_TOPIC = 225 };

    explicit CLjFcDlg(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnSelchangeTemplate();
    void OnHelp();

    // The rows into the grid, a short one padded with empty cells, then the input row.
    void LoadRows();
    // The grid's rows checked and stored into m_layerRows; the first fault, empty when none.
    CString CheckRows();

    CStringArray m_layerRows;
    CListEx m_grid;
    double m_structureThickness = 0.66;
    double m_backDigDepth = 0.8;
    CString m_startStation;           // empty: the first cross-section
    CString m_endStation;             // empty: the last
    double m_cutBackSlope = 1.5;      // 1:n, 0 vertical
    int m_totalLayers = 0;            // 0: counted from the ground
    double m_minLayerThickness = 0.12;

    QComboBox* m_cbStart;
    QComboBox* m_cbEnd;
    QLineEdit* m_editStructure;
    QLineEdit* m_editBackDig;
    QComboBox* m_cbBackSlope;
    QLineEdit* m_editTotalLayers;
    QLineEdit* m_editMinThickness;
    QComboBox* m_cbTemplate;
    CControlTips m_tooltip;

private:
    void SetUpColumns();
    CFont m_font;
};
