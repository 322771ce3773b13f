#pragma once
// "从CAD提取三维坐标数据": takes 3-D points out of the drawing open in CAD, picked one by one, from
// the selected entities, or from the selected entities that match the import rules, and appends
// them below the rows of its opener's point grid. Nothing outlives the dialog.

#include "graphics/cad/cad_rules.h"
#include "model/cad_pt.h"
#include "platform/carray.h"
#include "platform/dialog.h"
#include "table/list_ex.h"

class CCadLink;
class IDispatch;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class CInportCadPtDlg : public CDialog {
public:
    enum {
        IDD = 470,
        IDC_RUN = 3,
        IDC_PICK_SAMPLE = 1203,
        IDC_RECOGNISE = 1204,
        IDC_RULES = 1325,
        IDC_STATUS = 1435,
        IDC_OFFSET_X = 1441,
        IDC_OFFSET_Y = 1442,
        IDC_IMPORT_ALL = 1444,
        IDC_MODE_POINTS = 1573,
        IDC_MODE_BATCH = 1574,
        IDC_MODE_SAMPLES = 1575,
    };
    enum { MODE_POINT_BY_POINT = 0, MODE_BATCH = 1, MODE_BY_SAMPLE = 2 };
    // Above this many entities the user confirms before the whole drawing is read.
    static constexpr int kEntitiesWithoutQuestion = 10000;

    explicit CInportCadPtDlg(QWidget* parent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void AddRule(CString type, CString layer, CString remark);
    void AddSampleRule(CCadLink& link, IDispatch* entity);
    BOOL ReadRulesFromGrid();
    void ShowRules();
    void OnPickSample();

    void OnModePointByPoint();
    void OnModeBatch();
    void OnModeBySample();
    void OnSelectImport();
    void OnImportAll();
    void RunImport(CCadLink* link, CArray<IDispatch*, IDispatch*>* entities);
    void FillTargetGrid();

    CString GetStatusText() const;

    CListEx* m_pTargetGrid = nullptr; // the opener's point grid
    CArray<CCadPt> m_arPoints;
    CArray<CCadRule> m_arRules;
    double m_dTextOffsetX = 0.0;
    double m_dTextOffsetY = 0.0;
    QLabel* m_stStatus;
    CListEx m_gridRules;
    QPushButton* m_btnRun;
    QPushButton* m_btnImportAll;
    int m_nImportMode = MODE_POINT_BY_POINT;

    QRadioButton* m_rbPoints;
    QRadioButton* m_rbBatch;
    QRadioButton* m_rbSamples;
    QPushButton* m_btnRecognise;
    QPushButton* m_btnPickSample;
    QLineEdit* m_edOffsetX;
    QLineEdit* m_edOffsetY;
    QPushButton* m_btnExit;

private:
    // The status, painted at once: the import does not return to the event loop meanwhile.
    void SetStatus(const CString& text);
    void ApplyModeStates(int mode);
    // Points picked one by one until Esc; points of the selected entities in the other modes.
    void PickPoints(CCadLink& link);
    void ImportSelection(CCadLink& link);
    // Fills the grid and closes with points, else reports that nothing was imported.
    void FinishImport();
};
