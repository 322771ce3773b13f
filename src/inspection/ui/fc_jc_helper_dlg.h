#pragma once
// "路基分层资料辅助生成": the layered records prepared in bulk. The fill layers as a check list,
// the layered cross-sections as a grid cut into batches by empty rows, the spot-check marks and
// the station set-up of each batch. A member of the records view: its options outlive each
// opening; only the grid's text is kept with the project.

#include "inspection/jc_model.h"
#include "platform/cfont.h"
#include "platform/cstring.h"
#include "platform/dialog.h"
#include "platform/geometry_types.h"
#include "platform/tool_tip_ctrl.h"
#include "table/list_ex.h"

#include <QSize>

#include <vector>

class CJcView;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

class CFcJcHelperDlg : public CDialog {
    Q_OBJECT

public:
    enum { IDD = 519 };
    enum {
        IDC_GRID = 1011, IDC_INSERT_ROW = 1014, IDC_DELETE_ROWS = 1015, IDC_MOVE_UP = 1016, IDC_MOVE_DOWN = 1017,
        IDC_SAMPLE_UNIFORM = 1204, IDC_EXPORT = 1205, IDC_HELP_BUTTON = 1206, IDC_SAMPLE_RANDOM = 1207,
        IDC_LAYERS = 1208, IDC_SETTINGS = 1210, IDC_UNDO_EXPORT = 1211, IDC_CLEAR_ALL = 1212,
        IDC_EXPORT_STAKEOUT = 1310, IDC_EXPORT_PLAN = 1311, IDC_EXPORT_LEVELLING = 1312, IDC_SPOT_CHECK = 1313,
        IDC_SELF_CHECK = 1314, IDC_MEASURED = 1315, IDC_EXPORT_SLOPE = 1316, IDC_EXPORT_WIDTH = 1317,
        IDC_POSITIONS = 1367, IDC_RATIO = 1403, IDC_STATISTICS = 1406, IDC_SELECT_ALL = 1516,
        IDC_STATION_SETUP = 1517, IDC_SELECT_NONE = 1518, IDC_ALL_SECTIONS = 1519, IDC_BATCH_LABEL = 1523,
        IDC_LAYER_LABEL = 1524,
    };
    // The grid's column commands: "选择测站" of "测站", and "导入" of every column.
    enum : UINT { ID_CHOOSE_STATION = 2024, ID_IMPORT_SECTIONS = 2025 };

    explicit CFcJcHelperDlg(CJcView& view, QWidget* parent = nullptr);
    ~CFcJcHelperDlg() override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    int IsNoSectionRow(int row);
    // The controls' values into the members and the grid into its text.
    void SaveGridText();
    void FillAllSections();
    void RenumberAndCount();
    void ArrangeControls();

    void OnSampleUniform() { Sample(false); }
    void OnSampleRandom() { Sample(true); }
    void OnStationSetup();
    void OnChooseStation();
    // Sections of a text file into the grid, replacing its rows, behind them or as a new batch.
    void OnImportSections();
    void ImportSections(const CString& path);
    void OnSelectAllLayers() { TickLayers(true); }
    void OnSelectNoLayers() { TickLayers(false); }
    void OnInsertRow() { m_grid.OnInsertRow(); }
    void OnDeleteRows() { m_grid.OnDeleteRow(); }
    void OnHelp();
    void OnSettings();
    void OnExit();
    void OnCancel() override { OnExit(); }
    void OnOK() override {}

    // The export, its undo and the clearing of the layered records.
    void OnExportTables();
    void OnUndoLastExport();
    void OnClearAll();

    BOOL m_exportStakeout = 1, m_exportPlan = 1, m_exportLevelling = 1;
    BOOL m_makeSelfCheck = 1, m_makeSpotCheck = 1;
    double m_spotRatio = 30.0;
    BOOL m_exportSlope = 1, m_exportWidth = 1;
    CString m_positions;
    CString m_gridText;
    int m_lastExportCounts[10] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    // The records the last export appended, in the counts' order, taken back by their content.
    std::vector<CJcModel::CFcJc> m_lastExportRows[10];
    BOOL m_makeMeasured = 1;

    CListEx m_grid;
    QListWidget* m_layerList = nullptr;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPushButton* AddButton(int id, const char* text, void (CFcJcHelperDlg::*handler)());
    QCheckBox* AddCheck(int id, const char* text);
    void Sample(bool random);
    void TickLayers(bool tick);
    void AddColumns();
    void EmptyLayerRows();
    void RememberExportedRows();
    // The first table the export grew, shown with its first new row selected.
    void ShowFirstGrownTable();
    void FillPositionChoices();
    void EnlargeAndCentre();

    CJcView& m_view;
    CFont m_font;
    CToolTipCtrl m_tip;
    QComboBox* m_positionBox = nullptr;
    QComboBox* m_ratioBox = nullptr;
    QLabel* m_statistics = nullptr;
    QSize m_templateSize;
    CRect m_initialRect;                 // the window at the template size, as last opened
    std::vector<CRect> m_controlRects;   // of every child at the template size, in child order
};
