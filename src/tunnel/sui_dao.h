#pragma once
// The tunnel model, one process-wide object reached through g_pSuiDao: its settings, its input
// tables as typed, the design outlines built from the section library and the analysis of
// measured sections. The auxiliary chambers and the stake-outs of structure points along a range
// and of points by station are not built yet: they record their calls
// (model/pending_entry_points.h).
// Constructing it touches nothing but itself and the random generator's seed.

#include "platform/carray.h"
#include "platform/cstring.h"
#include "platform/types.h"
#include "tunnel/gen_sd_cl_data_values.h"

#include <vector>

class CCryptFile;
class CVertex;
struct CSectionReadStatus;

class CSuiDao {
public:
    // Lining stages: excavation, primary support, secondary lining, two additional layers.
    enum { StageCount = 5 };

    // Seeds the random generator from the clock and starts as a new project (SetSampleData).
    CSuiDao();
    ~CSuiDao();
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

    class CSdClPt;

    // A single measured section ("[单断面实测数据]").
    class CSdDClDm {
    public:
        // The measured point text ("name;X;Y;H" items joined by "|") in the section frame of the
        // centre moved by the tunnel offset: "" or why a point cannot belong to the section, the
        // points before it filled.
        CString ParseMeasuredPoints(CArray<CSdClPt>& points) const;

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
        // Filled by the split: the coordinates read, the station the point is given, and the
        // point in the section frame at its own station.
        double m_dX = 0.0;
        double m_dY = 0.0;
        double m_dH = 0.0;
        double m_dStation = -1e10;  // unset at or below -1e9
        double m_dOffset = 0.0;
        double m_dHeight = 0.0;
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
        CString m_strUnused[4];     // the parser leaves them empty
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
        // What the query finds; the station is unset at or below -1e9.
        double m_dResult[3] = {};
        double m_dStation = -1e10;
        double m_dFurtherResult[2] = {};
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

    // One straight or circular element of a design outline, in the section frame: offset to the
    // right and height up from the tunnel centre, directions from straight up, clockwise.
    class CSdElement {
    public:
        // Elements with a radius outside these bounds are straight.
        static bool IsArcRadius(double radius) { return radius > 0.001 && radius < 1000000.0; }
        bool IsArc() const { return IsArcRadius(m_dRadius); }
        // The point at a length into the element and the direction of travel there.
        void PointAt(double into, double& offset, double& height, double& direction) const;

        double m_dStartOffset = 0.0;
        double m_dStartHeight = 0.0;
        double m_dEndOffset = 0.0;
        double m_dEndHeight = 0.0;
        double m_dRadius = 0.0;             // 0 for a straight element
        double m_dLength = 0.0;
        double m_dStartDirection = 0.0;
        double m_dEndDirection = 0.0;
        double m_dStartParameter = 0.0;     // outline length before the element
        int m_nTurn = 1;                    // +1 clockwise along the outline, -1 counter-clockwise
        double m_dCentreOffset = 0.0;
        double m_dCentreHeight = 0.0;
    };

    // The closed design outline of one lining stage, clockwise from the far end of the left side
    // over the start point (the crown) to the far end of the right side.
    class CSdShjDmX {
    public:
        // The outline's nearest point to a section point: its outline parameter, -1e10 without
        // elements. The normal distance is positive inside the outline (under-excavation).
        double ProjectMeasuredPoint(double offset, double height, double* footOffset,
                                    double* footHeight, double* normalDistance,
                                    double* normalDirection, int* elementIndex) const;
        // The outline parameter and normal distance alone, as ProjectMeasuredPoint answers them.
        double OutlineParameter(double offset, double height, double* normalDistance) const;
        // Signed distances to the outline along the horizontal and the vertical through the
        // point; 1e10 where the line meets no element. Answers 0.
        int AxisDistances(double offset, double height, double* horizontal, double* vertical) const;
        // Perimeter, area and bounding box from the elements; the area.
        double ComputeMeasures();
        // The element whose end is the corner a measured point's foot lies on, -1 when its foot
        // is no corner (within an element, or where the outline runs on without a bend).
        int CornerOf(const CSdClPt& point) const;
        // Draws the outline into the main drawing, a section point (offset, height) moved by the
        // shifts; with central angles, each arc's wedge through its centre.
        void Draw(int withCentralAngles, double offsetShift, double heightShift) const;

        CString m_strName;                  // section name and stage name
        int m_nLeftCount = -1;              // elements 0 .. count-1 form the left side
        double m_dStartOffset = 0.0;
        double m_dStartHeight = 0.0;
        double m_dStartParameter = -1.0;    // the left side's length
        double m_dLift = 0.0;               // added to a copy of a library outline by the lift table
        double m_dPerimeter = 0.0;
        double m_dArea = 0.0;
        CString m_strUnused;
        double m_dMinHeight = 0.0;
        double m_dMinOffset = 0.0;
        double m_dMaxHeight = 0.0;
        double m_dMaxOffset = 0.0;
        CArray<CSdElement> m_arElement;
    };
    using CSdDmShape = CSdShjDmX;

    // A design section of the library: one coded outline text per lining stage, the outlines
    // built from them and the extent of all of them.
    class CSdShjDmK {
    public:
        // Builds the five outlines from the texts: "" or the first fault.
        CString BuildOutlines();
        CString BuildShapes() { return BuildOutlines(); }

        // Inverted, so that the first outline sets them.
        double m_dMinHeight = 1000.0;
        double m_dMinOffset = 1000.0;
        double m_dMaxHeight = -1000.0;
        double m_dMaxOffset = -1000.0;
        CString m_strName;
        CString m_strStage[StageCount];
        CSdShjDmX m_Outline[StageCount];
    };

    // A measured point of a section and where it lies against the design outline.
    class CSdClPt {
    public:
        CString m_strName;
        double m_dX = 0.0;
        double m_dY = 0.0;
        double m_dH = 0.0;
        double m_dStation = -1e10;          // of a continuous section's row
        double m_dOffset = 0.0;             // from the tunnel centre, left negative
        double m_dHeight = 0.0;             // above the tunnel centre point
        double m_dNormalDistance = 0.0;     // positive inside the outline
        int m_nElement = -1;
        double m_dParameter = -1.0;         // outline length to the foot point
        double m_dFootOffset = 0.0;
        double m_dFootHeight = 0.0;
        double m_dNormalDirection = 0.0;
        double m_dHorizontal = 1e10;        // 1e10: no crossing
        double m_dVertical = 1e10;
        double m_dArea = 0.0;               // set to 0 by the analysis
        double m_dUnused = 0.0;
        int m_bShown = 1;                   // set by the analysis
    };

    // The analysis of one measured section, continuous or single. It may own an outline built
    // for it alone: a copy then takes its own copy of that outline and a move hands it over,
    // so that no outline has two owners.
    class CSdDmFx {
    public:
        // The results that hold the section's tunnel centre, by index.
        enum { CentreX = 1, CentreY, CentreH, Azimuth, TunnelOffset, ResultCount = 12 };
        // Values of m_nOutlineKind.
        enum { NoOutline = 0, LibraryOutline = 1, OwnedOutline = 2 };

        CSdDmFx() { Reset(); }
        CSdDmFx(const CSdDmFx& other);
        CSdDmFx(CSdDmFx&& other) noexcept;
        CSdDmFx& operator=(const CSdDmFx& other);
        CSdDmFx& operator=(CSdDmFx&& other) noexcept;
        ~CSdDmFx();

        // Results, chainage, message, outline and points as a new record's.
        void Reset();
        // Projects every point onto the outline, orders them along it when asked and closes the
        // list with a copy of the first: 1, or 0 with the message.
        int Compute(int orderByOutline);
        int ClearResult();
        // The status bar's notice that the section was analysed; only with a valid outline.
        void ShowStoredPage(int mode, double a, double b, int c, int d) const;

        double m_dResult[ResultCount] = {};
        double m_dFurtherResult = 0.0;
        CArray<double> m_arValue[2];
        double m_dStation = -1e10;
        CString m_strTunnelName;
        CString m_strMessage;
        int m_nAreaResult = 0;              // cleared by ClearResult
        int m_nOutlineKind = NoOutline;
        CSdShjDmX* m_pOutline = nullptr;    // owned when the kind is OwnedOutline
        int m_bOutlineValid = 0;
        CArray<CSdClPt> m_arPoint;
        CArray<CSdClPt> m_arFurtherPoint;

    private:
        void ReleaseOutline();
        // Sorts the points by their outline parameters, those round one corner by their turn.
        void OrderAlongOutline(const CSdShjDmX& outline);
    };

    // The circle and ellipse fitted to a continuous section's points on its design circle (not
    // saved). The design circle is the arc leaving the crown; section-plane values, offsets to the
    // right and heights up from the tunnel centre.
    class CLxDmFit {
    public:
        // Clears both fits' flags, the points and the ellipse's centre; the rest stays.
        void Reset();
        // (long - short axis) over the reference diameter: twice the design radius, else twice the
        // fitted radius, else the mean axis; 0 without an ellipse or any reference.
        double GetEllipticity(double designRadius) const;

        const CSdDmFx* m_pSection = nullptr;
        int m_bEllipseFitted = 0;
        int m_bCircleFitted = 0;
        // How far the points lie from the fitted circle and ellipse (root mean square).
        double m_dCircleRms = 0.0;
        double m_dEllipseRms = 0.0;
        double m_dLongAxis = 0.0;           // full lengths
        double m_dShortAxis = 0.0;
        double m_dRotation = 0.0;           // of the long axis from the offset axis upwards, [0, pi)
        double m_dFittedCentreHeight = 0.0;
        double m_dFittedCentreOffset = 0.0;
        double m_dFittedRadius = 0.0;
        // The offsets and heights of the points the fits took.
        CArray<double> m_arOffset;
        CArray<double> m_arHeight;
        double m_dEllipseCentreOffset = 0.0;
        double m_dEllipseCentreHeight = 0.0;
        double m_dDesignCentreOffset = 0.0;
        double m_dDesignCentreHeight = 0.0;
        double m_dDesignRadius = 0.0;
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

    // The three result flags of a lining stage's continuous sections (m_bStageResult[stage]) and
    // the two of the single measured sections (m_bSingleSectionResult).
    enum { StagePointsSplit = 0, StageSecondResult = 1, StageFitted = 2 };
    enum { SingleSectionsChecked = 0, SingleSectionsSecondResult = 1 };

    // The circle and ellipse fits of every section of a stage, each linked to its section once
    // all are made; the stage's fit flag set. 1, or 0 for a stage without sections.
    int ComputeStageFits(int stage);
    // The fits of a stage for its tables: split first while the split flag is 0, fitted while the
    // fit flag is 0. 0 when the split failed (its page stays).
    int PrepareStageFits(int stage);
    // The stage's circle-fit table and its centre and ellipticity table in the whole line's result
    // table; without fits, why not. TRUE when the table was built.
    BOOL MakeCircleFitTable(int stage);
    BOOL MakeCentreEllipseTable(int stage);

    // What the data-input view's compute runs by data kind; checks and the split answer non-zero
    // when the rows are sound. Section indices first and second of the design-section library
    // (second -1: one section).
    // The centre-line offset and lift tables: stations and values read, the first faulty row
    // shown in place of the drawing and on the table's node. 1 when usable (an empty table is).
    int CheckOffsetTable();
    int CheckLiftTable();
    // The tunnel centre's offset (left negative) and lift at a station, linear between the rows
    // and constant beyond them.
    double GetOffset(double station) const;
    double GetOffsetAt(double station) const { return GetOffset(station); }
    double GetLift(double station);
    // The tunnel centre at a station: the line's point moved by the offset to the right of the
    // azimuth; bit 0 of the answer when found, bit 1 when the elevation asked for was found too.
    enum { CentrePlanFound = 1, CentreLevelFound = 2 };
    int EvaluateTunnelCentre(double station, double& offset, double& x, double& y, double& h,
                             double& azimuth, int withElevation);
    // The layout rows' stations and library indices, the first fault shown in place of the
    // drawing. 1 when sound.
    int CheckSectionLayout();
    // The index of the first library entry of that name, -1 when there is none.
    int FindLibraryEntry(const CString& name) const;
    // The outline of a stage at a station: of the library entry so named, or else of the layout
    // row holding the station, a transition between its two sections built for it, and lifted.
    // The answer is the outline's kind (CSdDmFx::NoOutline, LibraryOutline, OwnedOutline); an
    // owned outline is the caller's to delete.
    int MatchDesignSection(double station, const CString& name, int stage, CSdShjDmX*& outline);
    int FindDesignOutline(double station, const CString& name, int stage, CSdShjDmX*& outline)
    {
        return MatchDesignSection(station, name, stage, outline);
    }
    // Appends the analysis record of a continuous section of a stage, rows firstRow to lastRow
    // at the station, with its centre, outline and points in the section frame: "" or why not.
    CString PrepareContinuousSection(double station, int stage, int firstRow, int lastRow);
    CString BuildContinuousSection(double station, int stage, int firstRow, int lastRow)
    {
        return PrepareContinuousSection(station, stage, firstRow, lastRow);
    }
    // The tunnel name of the layout row holding the station, within the station tolerance before
    // the first row and after the last; "" in a gap.
    CString FindTunnelName(double station) const;
    // Empties a stage's continuous sections, keeping their point lists for the next split to fill.
    void ClearContinuousSections(int stage);
    // Checks every single measured section and prepares its analysis record; the first faulty
    // row's report goes to the result pane and the drawing view. 1 when all rows are sound.
    int CheckSingleSections();
    // Builds the outlines of every library entry and checks the names: 1 when sound, else 0 with
    // the first fault shown in place of the drawing.
    int CheckSectionLibrary();
    int CheckDesignLibrary() { return CheckSectionLibrary(); }
    static double ComputeShapeTotals(CSdDmShape& shape) { return shape.ComputeMeasures(); }
    void DrawDesignSections(int first, int second);
    // The line's centre line and, over it, the tunnel centre line of every layout row's stretch
    // with a stake at each break station.
    void DrawCentreLinePlan(int kind);
    // The embedded parts listed in the whole line's result table: 1, or 0 with the faulty rows
    // shown in its place.
    int MakeEmbeddedPartsTable();
    // The result pages of the compute command, each a table in the whole line's result pane and a
    // drawing in the main drawing view, or the text saying why not: the portal slopes and circle
    // fits, a shield attitude row, the segment rings, a stage's sections (once split), its point
    // queries and its blast holes.
    void ShowSlopeAndFitPage(int row);
    void ShowShieldAttitudePage(int row);
    void ShowSegmentAttitudePage();
    void ShowContinuousSectionPage(int stage);
    void ShowPointQueryPage(int stage, int row);
    void ShowContinuousOffsetPage(int stage, int row);
    // A stage's section table and drawing from the navigation tree: split first while not split.
    void ShowStageSectionResults(int stage);
    // The same table and drawing of every single measured section, checked first while not
    // checked, each analysed.
    void ShowSingleSectionResults();

    // The measured line of an analysed section as its drawing shows it, in the section frame:
    // straight between the points ("折线") or the smooth curve through them ("拟合"), closed by the
    // copy of the first point; for each point the index of its vertex. With "计算局部面积" a span
    // between two points farther apart than the interval is left out: straight, and each run of
    // the others fitted on its own.
    struct CMeasuredLine {
        std::vector<double> offset;
        std::vector<double> height;
        std::vector<int> pointVertex;
        std::vector<char> spanLeftOut;   // from each point to the next
    };
    CMeasuredLine GetMeasuredLine(const CSdDmFx& section) const;
    // The over- and under-excavation areas of an analysed section: the regions between its design
    // outline and its measured line, outside the outline and inside it; with "计算局部面积" the
    // line leaves out each stretch between two points farther apart than the interval.
    void GetExcavationAreas(const CSdDmFx& section, double& over, double& under) const;
    // The blast holes of the single sections, by their stations; 0.
    int ShowSingleOffsetTablePage(int row);
    // Checks every initial attitude of the shield, the first fault shown in place of the drawing;
    // with draw set, the current row's markers and axis are drawn. 1 when all rows are sound.
    int CheckShieldMarkers(int row, int draw);
    // Reads a coded marker-point text ("name;x;y;z" items joined by "|") into points; "" or the
    // first fault, the points before it kept.
    static CString ParseShieldAttitude(const CString& text, CArray<CDgZtPt>& points);
    // The points of the initial attitude of that name; "" or why there are none.
    CString FindShieldInitialAttitude(const CString& name, CArray<CDgZtPt>& points) const;
    // Gives each measured point of a stage its station, groups the points into sections by the
    // split mode and prepares each section; the first fault shown in the result panes and on the
    // stage's node. 1 when every section was prepared.
    int SplitContinuousSections(int stage);
    // The stations at which sections are taken from a scan: a custom list of station texts
    // separated by line breaks or commas, or a stretch kept within the layout at an interval of
    // at least 0.2 m. "" or why none can be taken.
    CString CloudSectionStations(BOOL custom, CString list, const CString& start, const CString& end, double interval,
                                 CArray<double>& stations);
    // The measured points of a stage at each station from a scan's points, named "<section>-<n>",
    // the station as their code; the stations without a design outline are named in
    // withoutOutline.
    void MeasuredPointsFromCloud(const CArray<CVertex>& cloud, const CArray<double>& stations, int stage,
                                 CArray<CSdLxClPt>& points, CString& withoutOutline);
    // "从点云生成隧道数据" of terrain model 0 or 1: the stations asked for, the stage's points made
    // from the model's scan.
    void GenerateSectionsFromTin(int model);
    // The auxiliary chambers of a row, the structure points along a station range of a row, and
    // the points by station.
    void ComputeSideChambers(int row);
    void ComputeStructurePointsAlongRange(int row);
    void ComputePointsByStation();
    // The assist entry "生成示例数据" of the continuous measured points, with the assist entry's
    // arguments: shows how such points are typed, in the result pane and in place of the
    // drawings; generates nothing, and answers no error.
    static CString ShowSampleDataText(void* context, CString key, int row);
    // Discards every result and clears the check flags, so that no result outlives the input it
    // was computed from (an analysis refers to the library's outlines); the input stays.
    void Reset();
    // A new project's tunnel: nothing computed, the settings' defaults, every input table empty
    // but for the sample section "示例隧道" in the library.
    void SetSampleData();

    // The tunnel section of the project file, after its marker line. Writing brings texts that
    // could not be read back as written into their safe form, in the model too, and names them.
    BOOL WriteSection(CCryptFile& file);
    // Replaces the input with the section's, converting older files by the file's version;
    // whether the section was whole goes to status. Answers 1.
    int ReadSection(CCryptFile& file, CSectionReadStatus* status = nullptr);

    // Settings of the project, saved with the tunnel section; their defaults are those of
    // tunnel_settings.cpp, which the constructor sets.
    int m_nCrownHeightMode = 0;
    int m_bShowPointNames = 0;
    int m_bShowOverUnder = 0;
    int m_nAreaMode = 0;
    int m_bPartialAreas = 0;
    double m_dAreaInterval = 0.0;
    // Check and result flags: 0 until computed from the current input.
    int m_bLibraryChecked = 0;
    int m_bSectionLayoutChecked = 0;
    int m_bStageResult[StageCount][3] = {};
    int m_bSingleSectionResult[2] = {};
    int m_nPointOrdering = 0;
    int m_nOverUnderSign = 0;
    int m_nOverUnderUnit = 0;
    int m_bEliminateChainageDiff = 0;
    int m_nPagedAdjust = 0;
    int m_nPageCount = 0;
    double m_dDrawingSpacing = 0.0;

    CGenSdClDataValues m_GenSdClData;

    // The input tables, as typed; the continuous-section tables once per lining stage; and the
    // results computed from them.
    CArray<CDgZtZero> m_arDgZtZero;
    CArray<CDgZtKzh> m_arDgZtKzh;
    CArray<CGpZtKzh> m_arGpZtKzh;
    CArray<CSDFsDsh> m_arFsDsh;
    CArray<CSdYp> m_arYp;
    CArray<CSdFit> m_arFit;
    CArray<CLxSdJgwFy> m_arLxSdJgwFy;
    CArray<CDzhSdJgwFy> m_arDzhSdJgwFy;
    CArray<CSdShjDmK> m_arShjDmK;
    CArray<CSdZhx> m_arZhx;      // centre-line offset
    CArray<CSdAlert> m_arAlert;
    CArray<CSdZhx> m_arUpDown;   // lift
    CArray<CSdShjDmSet> m_arShjDmSet;
    CArray<CSdLxClPt> m_arLxClPt[StageCount];
    CArray<CSdDdChx> m_arLxDdChx[StageCount];
    CArray<CSdDmFx> m_arLxDmFx[StageCount];
    CArray<CSdDmPy> m_arLxDmPy[StageCount];
    CArray<CLxDmFit> m_arLxDmFit[StageCount];
    CArray<CSdDClDm> m_arDClDm;
    CArray<CSdDmFx> m_arDClDmFx;
    CArray<CSdDmPy> m_arDDmPy;

    int m_bOffsetTableChecked = 0;
    int m_bLiftTableChecked = 0;

    int m_nSplitMode = 0;
    double m_dSplitTolerance = 0.0;
    CString m_strSplitCode;

private:
    void EmptyInputLists();

    // Emptied point lists of cleared continuous sections. A split of a long tunnel fills tens of
    // megabytes of them; freed, the heap hands that back to the system and every split would take
    // it again page by page.
    std::vector<CArray<CSdClPt>> m_spareSectionPoints;
};

// The name of lining stage 0 to 4 ("开挖" .. "附二"); "开挖" for another index.
CString GetTunnelStageName(int stage);
// The stage a name stands for: "初支"/"支护" 1, "二衬"/"衬砌" 2, "附一" 3, "附二" 4, else 0.
int GetTunnelStageIndex(const CString& name);
// The text of an older files' slope-correction code: 1 "自动校正", 2 "前坡校正", 3 "后坡校正",
// else "不校正".
CString GetSlopeCorrectionText(int code);
