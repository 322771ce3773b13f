#pragma once
// "加宽超高辅助输入": the widening and superelevation input assistant. Its pages give the two
// rule tables from the design standard or typed per radius band; OK rewrites the line's width and
// crossfall rows from the tables of the page shown, and on the page per intersection point, whose
// grid nothing reads, from the radius page's tables as they stand. The whole-line view owns the
// dialog, so that what the user chose lasts until the program ends.

#include "designaids/widening_assistant.h"
#include "platform/dialog.h"
#include "table/list_ex.h"

#include <array>

class CJkChgDlg;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class QWidget;

// "按规范生成": the tables of a riro grade, design speed, widening class and largest
// superelevation.
class CJkChgShjDlg : public CDialog, public CStandardRuleTables {
public:
    enum {
        IDD = 592,
        IDC_GRADE = 1042,
        IDC_SPEED = 1043,
        IDC_MAX_SUPERELEVATION = 1044,
        IDC_WIDENING_CLASS = 1045,
        IDC_NO_SUPERELEVATION_RADIUS = 1161,
        IDC_FRICTION = 1162,
    };

    explicit CJkChgShjDlg(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSelchangeGrade();
    // The largest superelevations the grade and speed allow.
    void OnSelchangeSpeed();
    // The speeds of the grade, with its usual widening class when selectClass; the figures of
    // the custom grade become editable.
    void FillSpeedList(bool selectClass);
    // Exchanges the fields and builds both tables; 0 when a field is refused.
    int BuildTables();

    QComboBox* m_cbGrade;
    QComboBox* m_cbSpeed;
    QComboBox* m_cbWideningClass;
    QComboBox* m_cbMaxSuperelevation;
    QLineEdit* m_editNoSuperelevationRadius;
    QLineEdit* m_editFriction;
    CJkChgDlg* m_pParentDlg = nullptr;
};

// "按半径生成": the tables typed per radius band.
class CJkChgRDlg : public CDialog {
public:
    enum {
        IDD = 597,
        IDC_GENERATE_REFERENCE = 1203,
        IDC_WIDENING_GRID = 1532,
        IDC_SUPERELEVATION_GRID = 1533,
    };

    explicit CJkChgRDlg(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    // Fills both grids from the standard page's tables, for the user to change.
    void OnGenerateReference();
    // Reads both grids into the tables; 0 after naming the first faulty row.
    int BuildTables();

    CListEx m_wndWideningGrid;
    CListEx m_wndSuperelevationGrid;
    QPushButton* m_btnGenerateReference;
    CJkChgDlg* m_pParentDlg = nullptr;
    CArray<CDataUnit> m_arrSuperelevation;
    CArray<CDataUnit> m_arrWidening;
};

// "按交点生成": widening and superelevation typed per intersection point, a grid the generation
// does not read.
class CJkChgJdDlg : public CDialog {
public:
    enum {
        IDD = 595,
        IDC_GENERATE_REFERENCE = 1203,
        IDC_GRID = 1534,
    };

    explicit CJkChgJdDlg(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;

    CListEx m_wndGrid;
    QPushButton* m_btnGenerateReference;
};

class CJkChgDlg : public CDialog, public CWideningAssistant {
public:
    enum {
        IDD = 588,
        IDC_HELP = 1018,
        IDC_TWO_PHASE = 1041,
        IDC_WHOLE_SPIRAL = 1046,
        IDC_HARD_SHOULDER_LIMIT = 1047,
        IDC_S_CURVE = 1049,
        IDC_RUNOFF = 1163,
        IDC_TABS = 1530,
        IDC_PAGE_FRAME = 1531,
    };
    enum { TabStandard = 0, TabRadius = 1, TabIntersection = 2 };

    explicit CJkChgDlg(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnTabSelChange();
    // The runoff rate is typed only where no spiral or grade gives it.
    void OnClickedFullSpiral();
    // Asks, checks the page shown and generates; closes once the generation ran.
    void OnOK() override;
    // Builds the tables of the page shown and rewrites the line's rows; 0 when a page refused.
    int GenerateData();

    CJkChgShjDlg m_dlgStandard;
    CJkChgRDlg m_dlgRadius;
    CJkChgJdDlg m_dlgIntersection;
    QTabBar* m_tabs;
    QWidget* m_wndPageFrame;
    QLineEdit* m_editRunoff;
    QCheckBox* m_chkTwoPhase;
    QCheckBox* m_chkWholeSpiral;
    QCheckBox* m_chkHardShoulderLimit;
    QCheckBox* m_chkSCurve;
    QPushButton* m_btnOK;
    QPushButton* m_btnCancel;
    QPushButton* m_btnHelp;

private:
    // In tab order.
    std::array<CDialog*, 3> Pages();
    // The tables of the page shown; 0 after the page said why it cannot give them.
    int BuildPageTables();
    const CArray<CDataUnit>& PageWidening() const;
    const CArray<CDataUnit>& PageSuperelevation() const;
};
