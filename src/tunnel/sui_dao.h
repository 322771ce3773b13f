#pragma once
// The tunnel model, one process-wide object reached through g_pSuiDao: its input tables as typed.
// Its computations and project-file section join it later (until then each records its call,
// model/pending_entry_points.h); constructing it touches nothing but itself.

#include "geometry/data_unit.h"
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

    // An embedded part ("预埋件") by station, offset and height difference.
    class CSdAlert {
    public:
        double m_dStation = -1e10;  // evaluated from the station text
        CString m_strName;
        CString m_strStation;
        CString m_strOffset;
        CString m_strHeightDiff;
        CString m_strRemark;
    };

    // Blast holes of a section: holes along the design section at a spacing, moved radially.
    class CSdDmPy {
    public:
        CString m_strStation;
        double m_dHoleSpacing = 0.0;
        double m_dRadialOffset = 0.0;
        int m_bFeaturePoints = 0;   // the section's feature points are holes too
    };

    // A shield attitude measurement and the initial attitude it refers to.
    class CDgZtKzh {
    public:
        CString m_strName;
        CString m_strCentreOffset;
        CString m_strCentreHeightDiff;
        CString m_strInitialAttitude;  // name of a CDgZtZero row
        CString m_strAttitudeData;
    };

    class CDgZtZero {
    public:
        CString m_strName;
        CString m_strCoordinateData;
    };

    // A point of a shield's initial attitude: the front and rear centres, then the markers.
    class CDgZtPt {
    public:
        CString m_strName;
        double x = 0.0;
        double y = 0.0;
        double z = 0.0;
    };

    // Structure points at one station, by offsets and height difference from the tunnel centre.
    class CDzhSdJgwFy {
    public:
        CString m_strName;
        CString m_strStation;
        CString m_strOffsets;
        CString m_strHeightDiff;
        int m_bWithLift = 0;        // the height follows the lift table
    };

    // A circle fitted through measured points against a design circle.
    class CSdFit {
    public:
        CString m_strRemark;
        CString m_strCentreOffset;
        CString m_strCentreHeightDiff;
        CString m_strWithLift;      // "是" or not, read by the fit
        CString m_strRadius;
        CString m_strMeasured;
    };

    // An auxiliary chamber ("附属洞室") branching off the tunnel.
    class CSDFsDsh {
    public:
        CString m_strName;
        CString m_strDesignSection;
        CString m_strThickness;
        CString m_strStage;
        CString m_strStation;
        CString m_strAngle;
        CString m_strEntranceDistance;
        CString m_strEntranceElevation;
        CString m_strGrade;
        CString m_strMeasured;
    };

    // A segment ring's attitude measurement.
    class CGpZtKzh {
    public:
        CString m_strRing;
        CString m_strCentreOffset;
        CString m_strCentreHeightDiff;
        CString m_strStaffHeightDiff;
        CString m_strX;
        CString m_strY;
        CString m_strH;
    };

    // A point queried against the design section of a lining stage, with the station its query
    // finds.
    class CSdDdChx {
    public:
        CString m_strName;
        CString m_strX;
        CString m_strY;
        CString m_strH;
        CString m_strDesignSection;
        CString m_strThickness;
        CString m_strStructureOffset;
        CString m_strStructureHeightDiff;
        int m_bStructureWithLift = 0;
        CString m_strGradeCorrection;
        CString m_strFacing;
        double m_dStation = -1e10;  // unset at or below -1e9
    };

    // Structure points to stake out along a station range.
    class CLxSdJgwFy {
    public:
        CString m_strName;
        CString m_strStartStation;
        CString m_strEndStation;
        CString m_strInterval;
        CString m_strIncrementMode;
        CString m_strOffsets;
        CString m_strHeightDiff;
        CString m_strStationPoint;
        CString m_strBacksightPoint;
        int m_bWithLift = 0;
    };

    // A design section of the library, one outline text per lining stage, and the extent and
    // outlines its check parses from them.
    class CSdShjDmK {
    public:
        double m_dMinX = 1000.0;
        double m_dMinY = 1000.0;
        double m_dMaxX = -1000.0;
        double m_dMaxY = -1000.0;
        CString m_strName;
        CString m_strStage[StageCount];
        CArray<CDataUnit> m_arShape[StageCount];
    };

    // A change point of the lift or centre-line offset table.
    class CSdZhx {
    public:
        CString m_strStation;
        CString m_strValue;
        double m_dStation = 0.0;    // evaluated by the table's check
        double m_dValue = 0.0;
    };

    // A measured point of the portal slope ("仰坡").
    class CSdYp {
    public:
        CString m_strName;
        CString m_strX;
        CString m_strY;
        CString m_strH;
        CString m_strSlopeData;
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
    // Reads a coded marker-point text ("name;x;y;z" items joined by "|") into points; "" or the
    // first fault, the points before it kept.
    static CString ParseShieldAttitude(const CString& text, CArray<CDgZtPt>& points);
    // The points of the initial attitude of that name; "" or why there are none.
    CString FindShieldInitialAttitude(const CString& name, CArray<CDgZtPt>& points) const;
    int SplitContinuousSections(int stage);
    // The auxiliary chambers of a row, the structure points along a station range of a row, and
    // the points by station.
    void ComputeSideChambers(int row);
    void ComputeStructurePointsAlongRange(int row);
    void ComputePointsByStation();
    // The assist entry "生成示例数据" of the continuous measured points, with the assist entry's
    // arguments: shows how such points are typed, in the result pane and in place of the
    // drawings; generates nothing, and answers no error.
    static CString ShowSampleDataText(void* context, CString key, int row);
    // Clears the results and flags computed from the tunnel's input.
    void Reset();
    // A new project's tunnel: every input table empty, nothing computed.
    void ResetData();

    // 0 until computed from the current input: the three results of each lining stage's
    // continuous measured points, and the two of the single measured section.
    int m_bStageResult[StageCount][3] = {};
    int m_bSingleSectionResult[2] = {};
    int m_bSectionLayoutChecked = 0;

    // The input tables, as typed; the continuous-section tables once per lining stage.
    CArray<CSdAlert> m_arAlert;
    CArray<CSdDClDm> m_arDClDm;
    CArray<CSdDmPy> m_arDDmPy;
    CArray<CDgZtKzh> m_arDgZtKzh;
    CArray<CDgZtZero> m_arDgZtZero;
    CArray<CSdShjDmSet> m_arShjDmSet;
    CArray<CDzhSdJgwFy> m_arDzhSdJgwFy;
    CArray<CSdFit> m_arFit;
    CArray<CSDFsDsh> m_arFsDsh;
    CArray<CGpZtKzh> m_arGpZtKzh;
    CArray<CSdLxClPt> m_arLxClPt[StageCount];
    CArray<CSdDdChx> m_arLxDdChx[StageCount];
    CArray<CSdDmPy> m_arLxDmPy[StageCount];
    CArray<CLxSdJgwFy> m_arLxSdJgwFy;
    CArray<CSdShjDmK> m_arShjDmK;
    CArray<CSdZhx> m_arUpDown;   // lift
    CArray<CSdZhx> m_arZhx;      // centre-line offset
    CArray<CSdYp> m_arYp;
};

// The name of lining stage 0 to 4 ("开挖" .. "附二"); "开挖" for another index.
CString GetTunnelStageName(int stage);
