#pragma once
// The tunnel model, one process-wide object reached through g_pSuiDao. Its sections, stages,
// tables and project-file section join it later (until then its table records its call,
// model/pending_entry_points.h); constructing it touches nothing but itself.

#include "platform/carray.h"
#include "platform/cstring.h"

class CSuiDao {
public:
    // Lining stages: excavation, primary support, secondary lining, two additional layers.
    enum { StageCount = 5 };

    CSuiDao() = default;
    CSuiDao(const CSuiDao&) = delete;
    CSuiDao& operator=(const CSuiDao&) = delete;

    // A row of the design-section layout ("[设计断面布置数据]"), with the library indices of its
    // start and end sections that the layout check finds.
    class CSdShjDmSet {
    public:
        CString m_strTunnelName;
        CString m_strStartSection;
        CString m_strEndSection;
        CString m_strStartStation;
        CString m_strEndStation;
        double m_dStartStation = -1e10;
        double m_dEndStation = -1e10;
        int m_nStartSection = -1;
        int m_nEndSection = -1;
    };

    // A single measured section ("[单断面实测数据]") and the steps that compute and show it.
    class CSdDClDm {
    public:
        void Compute();
        void ClearResult();
        void ShowStoredPage(int flag, double a, double b, int c, int d);

        CString m_strStage;
        CString m_strStation;
        CString m_strCentreX;
        CString m_strCentreY;
        CString m_strAzimuth;
        CString m_strCentreH;
        double m_dTunnelOffset = 0.0;
        CString m_strDesignSection;
        CString m_strTunnelName;
        CString m_strMeasuredPoints;
    };

    // A continuous measured point of a lining stage, with the station the split gives it.
    class CSdLxClPt {
    public:
        CString m_strName;
        CString m_strX;
        CString m_strY;
        CString m_strH;
        CString m_strCode;          // code or station
        double m_dStation = -1e10;  // unset at or below -1e9
    };

    // The result flags the data-input view's compute reads.
    enum { StagePointsSplit = 0 };           // of m_bStageResult[stage]
    enum { SingleSectionsChecked = 0 };      // of m_bSingleSectionResult

    // The centre and ellipticity check table of the current stage, in the whole-line table view.
    void MakeCentreEllipseTable();

    // What the data-input view's compute runs by data kind; checks and the split answer non-zero
    // when the rows are sound. Section indices first and second of the design-section library
    // (second -1: one section).
    int CheckOffsetTable();
    int CheckLiftTable();
    int CheckSectionLayout();
    int CheckSingleSections();
    void DrawDesignSections(int first, int second);
    void DrawCentreLinePlan(int kind);
    void MakeEmbeddedPartsTable(int show);
    void ShowSlopeAndFitPage(int row);
    void ShowShieldAttitudePage(int row);
    void ShowSegmentAttitudePage();
    void ShowContinuousSectionPage(int stage);
    void ShowPointQueryPage(int stage, int row);
    void ShowContinuousOffsetPage(int stage, int row);
    void ShowSingleSectionPage(int row);
    void ShowSingleOffsetTablePage(int row);
    void CheckShieldMarkers(int row, int draw);
    int SplitContinuousSections(int stage);
    // The auxiliary chambers of a row, the structure points along a station range of a row, and
    // the points by station.
    void ComputeSideChambers(int row);
    void ComputeStructurePointsAlongRange(int row);
    void ComputePointsByStation();
    // Clears the results and flags computed from the tunnel's input.
    void Reset();

    // 0 until computed from the current input: the three results of each lining stage's
    // continuous measured points, and the two of the single measured section.
    int m_bStageResult[StageCount][3] = {};
    int m_bSingleSectionResult[2] = {};
    int m_bSectionLayoutChecked = 0;

    CArray<CSdShjDmSet> m_arShjDmSet;
    CArray<CSdDClDm> m_arDClDm;
    CArray<CSdLxClPt> m_arLxClPt[StageCount];
};

// The name of lining stage 0 to 4 ("开挖" .. "附二"); empty for another index.
CString GetTunnelStageName(int stage);
