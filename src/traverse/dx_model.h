#pragma once
// The model of the traverse and levelling adjustment: the scheme, the rows typed into the input
// table, the known and unknown points the input check builds from them, the two least-squares
// engines, and what the computations write back. The adjustment view derives from it beside its
// table view; everything here runs without a window and reports through message boxes.
//
// Names: the scheme values are the m_ members; the working state keeps plain names. Other names
// of the same things: knownPlane = planeKnown, xText = textX (so for Y, H), angleText = textAngle,
// distText = textSide, dhText = textHeightDiff, lengthText = textWeight, note = remark,
// obsXText = textObservedX (Y, H), backsightText = textBacksight (fore-, midsight likewise),
// dist = side, dh = heightDiff, segLength = weightLength, obsAngle = observedAngle,
// obsDist = observedSide, angleCorr = angleCorrection, distCorr = sideCorrection,
// vh = heightDiffCorrection, vx/vy = dxCorrection/dyCorrection, relPointError = relativeError,
// GetRowPlanePoint = GetRowXY, DeriveAdjustedObservations = ComputePlaneResiduals,
// AdjustHeightsRigorous = AdjustLevelling, SetEquation = AddTerms,
// EstimateHelmertVariances = ReweightHelmert.

#include "platform/carray.h"
#include "platform/cstring.h"
#include "platform/cstringarray.h"
#include "tools/geodesy.h"
#include "traverse/least_squares_engine.h"

#include <string>
#include <unordered_map>

class CDrawingBuilder;
class CResultTable;

class CDxModel {
public:
    enum { CustomTableCount = 10 };
    // "导线类型"
    enum { ClosedTraverse = 0, NonOrientedTraverse = 1, OpenTraverse = 2, Network = 3,
           CoordinateTraverse = 4, Levelling = 5 };

    // A result table whose columns the user chooses; an empty name means not yet defined.
    class CCusTable {
    public:
        // The title the navigation tree gives table i: its name, or its number while it has none.
        CString Title(int index) const
        {
            if (!name.IsEmpty())
                return name;
            CString numbered;
            numbered.Format("自定义表格%d", index + 1);
            return numbered;
        }

        CString name;
        CStringArray keys;
    };

    // What a row holds besides its texts: the indexes of its points and the numbers parsed from
    // its texts and computed; a read over a row it held before resets them in one assignment.
    struct CUnitValues {
        int planeKnown = 0;
        int heightKnown = 0;
        int planeIndex = -1;     // into the known or the unknown plane points, -1 for none
        int heightIndex = -1;
        double x = 0.0;
        double y = 0.0;
        double h = 0.0;
        double angle = 0.0;      // radians: observed, then adjusted
        double side = 0.0;       // m: observed, then adjusted
        double heightDiff = 0.0; // m: observed, then adjusted
        double weightLength = 0.0;
        double observedAngle = 0.0;
        double observedSide = 0.0;
        double angleCorrection = 0.0;       // seconds
        double sideCorrection = 0.0;        // mm
        double heightDiffCorrection = 0.0;  // mm
        double azimuth = 0.0;    // to the next row's point
        double dx = 0.0;
        double dxCorrection = 0.0;
        double dy = 0.0;
        double dyCorrection = 0.0;
        double azimuthError = 0.0;   // seconds
        double sideError = 0.0;
        double relativeError = 0.0;
    };

    // One row of the input table, the numbers parsed from it and the results written back.
    // Observations belong to the leg from this row's point to the next row's, or to the point as
    // a station (the angle).
    class CUnit : public CUnitValues {
    public:
        CString name;
        CString textX;
        CString textY;
        CString textH;
        CString textAngle;       // the left angle, ddd.mmss
        CString textSide;
        CString textHeightDiff;
        CString textWeight;      // section length (m or km) or number of stations
        CString remark;
        CString textObservedX;   // of a coordinate traverse
        CString textObservedY;
        CString textObservedH;
        CString textBacksight;   // staff readings of a levelling record
        CString textForesight;
        CString textIntermediate;
    };

    // A plane point, known or unknown, shared by every row that names it.
    class CPd {
    public:
        CString name;
        int hasCoords = 0;       // approximate coordinates derived (unknown points)
        double x = 0.0;
        double y = 0.0;
        double mx = 0.0;
        double my = 0.0;
        double mp = 0.0;         // position error M
        double errE = 0.0;       // error ellipse: semi-major axis A,
        double errF = 0.0;       // semi-minor axis B,
        double errPhi = 0.0;     // azimuth of the major axis F, radians
    };

    // A height point, known or unknown.
    class CHd {
    public:
        CString name;
        int hasHeight = 0;
        double h = 0.0;
        double m = 0.0;          // standard error of the adjusted height, mm
        double spare = 0.0;
    };

    // One section of a single-run levelling line, from a known height to the next (or the end).
    class CDmShzhD {
    public:
        int startRow = 0;
        int endRow = 0;
        int stations = 0;        // 0 for an open final section
        int spare = 0;
        double corrPerStation = 0.0;   // m
        double closure = 0.0;          // m, computed minus known height
    };

    CDxModel();
    virtual ~CDxModel() = default;

    // The scheme's defaults and an empty model.
    void ResetData();
    // Every scheme value to its default (traverse/dx_scheme.h holds the table).
    void ResetScheme();
    // The grade presets the scheme dialog applies: the plane grade's closure limits, angle error
    // and method; the height grade's closure limit by the levelling weighting (二等 is weighted by
    // section length only).
    void ApplyPlanePreset();
    void ApplyHeightPreset();
    // The a-priori error of a distance in mm by "测距类型", and whether the constants give one.
    double DistanceError(double metres) const;
    bool HasDistanceError() const;
    // The closure limits: seconds for n stations; the relative 1/N; mm for a route of that length
    // or that many stations, as "水准定权" chooses.
    double AzimuthClosureLimit(int stations) const;
    double RelativeClosureLimit() const;
    double HeightClosureLimit(double routeKm, double stations) const;
    // The geodesy of the preliminary reduction set up from "坐标系", "Y含500", the custom
    // ellipsoid and "边长归算高程面", without enlarging the ellipsoid.
    void SetUpGeodesy();

    // Ties a row's point to the point lists by its name: 1 a known point found, 2 a known point
    // added, 0 nothing (no known point of the name and none to add), 3 an unknown point found,
    // 4 one added; -1 after the message when a known point of the name has other values.
    int RegisterPlanePoint(int row, int addUnknown);
    int RegisterHeightPoint(int row, int addUnknown);

    // The checks every computation runs first: 1 when every rule passes, else 0 after the
    // message of the first that fails.
    int CheckInput();
    // The refusal of the first row holding a text its column does not take, under the row's head;
    // empty when every row reads whole.
    CString FirstRowFault() const;
    int CheckNetwork();
    int CheckClosedTraverse();
    int CheckNonOrientedTraverse();
    int CheckOpenTraverse();

    // A row's point: 0 for none (or an unknown plane point without coordinates yet), nothing
    // written; 1 known, 2 unknown.
    int GetRowHeight(int row, double* height) const;
    int GetRowXY(int row, double* x, double* y) const;
    // Azimuths, adjusted sides and angles and their residuals from the rows' coordinates.
    BOOL ComputePlaneResiduals();

    // Approximate coordinates of every unknown plane point from the typed angles and sides:
    // chains along the rows, then single steps; 0 after naming the first row left without.
    int ComputeApproxCoordinates();
    // The plane error equations of one round at the current coordinates (angles in group 1,
    // seconds; distances in group 2, mm), with the a-priori weights only when asked; 0 after the
    // message when two points of an observation coincide.
    int BuildPlaneEquations(int setWeights);
    // Point errors, error ellipses and the accuracy of the legs from the last solution.
    int EvaluatePlaneAccuracy();
    // Where a single blunder of a closed or connecting traverse would lie: the typed traverse
    // run forward from its start and backward from its end, each angle and side given a share in
    // percent in errorSearchRows (angle, side). 0 unless plane data of that type.
    int LocateTraverseBlunder(int closedLoop);
    // T of the relative closure 1/T: ΣD (m) over the closure (mm), truncated; 2147483647 for a
    // perfect closure or one too small to count.
    static int ClosureRatio(double totalMetres, double closureMm);

    // The levelling network: approximate heights, error equations, the adjustment.
    BOOL ComputeApproxHeights();
    void FormLevellingEquations();
    BOOL AdjustLevelling();

    // The compute driver: check, the computation of the traverse type, results valid.
    int RunAdjustment();

    // Decimals of the result tables: "角度取位", "距离取位", "坐标取位", "高差取位", "高程取位".
    struct CDecimals {
        int angle = 0;
        int distance = 3;
        int coordinate = 3;
        int heightDiff = 3;
        int height = 3;
    };
    // The decimals the computations write their texts with: the view's table settings (the view's
    // own Decimals overrides this), the defaults without a view.
    virtual CDecimals Decimals() const { return CDecimals(); }
    // The result columns' keys that have a cell rule; "GCZH" fills as "GJ", "QDX" and "QDY" as "DX"
    // and "DY".
    enum class ResultKey { None, DM, ZDM, QJD, VJD, HJD, FW, MFW, QBCH, VBCH, HBCH, MBCH, FBCH, GJ, QGCH,
                           VGCH, HGCH, DX, DY, VDX, VDY, HDX, HDY, X, Y, H, BZH, MX, MY, M, MA, MB, MF, MDJ,
                           MH };
    // Read once per column, so that a table of many rows compares no key texts per cell; None for
    // a key without a rule.
    static ResultKey ResultKeyOf(const CString& key);
    // The cell of a result table in a column of that key (row counting from 1) in the table of
    // that code; a key without a rule, or whose condition fails, leaves the cell empty.
    void FillResultCell(CResultTable& table, int row, int col, ResultKey key, const CString& code,
                        const CDecimals& decimals) const;
    // "1/ 13万" or "1/62500" of a side and its error (mm); empty for an error below 1e-8.
    static CString RelativeSideErrorText(double side, double sideError);
    // The a-posteriori standard error of an angle as the notes write it: "2.47\"". The unit-weight
    // error itself is a ratio, as the angles' weight is 1/m_β².
    CString AngleErrorText() const;
    // The notes under the plane and height computation tables of types 0 and 1, and the line
    // under the accuracy table (empty when there is nothing to say).
    void PlaneTableNotes(CString* line1, CString* line2) const;
    void HeightTableNotes(CString* line1, CString* line2) const;
    CString AccuracyNote() const;
    // The levelling record of type 5: the heights carried along its sections and stored in the
    // rows, with each section's misclosure noted.
    int MakeLevellingRecordTable(CResultTable& table, int heightDecimals, int heightDiffDecimals);
    // The coordinate traverse's table: observed and adjusted values, corrections and closures.
    int MakeCoordTraverseTable(CResultTable& table, const CDecimals& decimals) const;

    // The traverse sketch: legs with observed angles on "角度" (halves towards a point without
    // one), observed sides on "边长", the points with their error ellipses after a rigorous
    // adjustment. The point plot: every plane point labelled with its height.
    void DrawNetworkSketch(CDrawingBuilder& drawing) const;
    void DrawPointPlot(CDrawingBuilder& drawing, int heightDecimals) const;
    // The error search of a closed or connecting traverse: a new drawing with the traverse traced
    // from the typed observations forward on "往测" (marks named with "'") and backward on "返测"
    // (marks named with '"'). 0 when refused, the reason shown as the drawing's no-drawing text.
    int DrawErrorSearch(CDrawingBuilder& drawing) const;

    // ---- scheme (keys of the "[计算方案]" block) and the rest of the model, in this order ----
    double m_dHeightClosureLimit;    // "高程闭合差限差", mm per √km or √station
    int m_nPlaneGrade;               // "平面等级"
    int m_nHeightGrade;              // "高程等级"
    double m_dAzimuthClosureLimit;   // "方位角闭合差限差", seconds per √n
    int m_nRelativeClosureLimit;     // "导线全长闭合差限差", the N of 1/N
    CWchFch planeEngine;             // angles in group 1, distances in group 2
    CWchFch heightEngine;            // height differences in group 1
    int m_nHelmert;                  // "验后方差定权"
    CCusTable customTables[CustomTableCount];
    int m_nTraverseType = ClosedTraverse;   // "导线类型"
    int m_nRigorous;                 // "严密平差"
    int m_nRecomputeFromCoords;      // "近似平差反算"
    int m_nClosureBeforeAngleCorrection;    // "角度改正前坐标闭合差"
    int m_nDistanceErrorFormula;     // "测距类型"
    int m_nShowCorrectedIncrements;  // "显示改正后坐标增量"
    double m_dAngleError;            // "测角中误差", seconds
    double m_dDistanceErrorA;        // "测距A值", mm
    double m_dDistanceErrorB;        // "测距B值"
    int m_nHeightType;               // "高程类型": 0 levelling, 1 trigonometric
    int m_nLevellingWeight;          // "水准定权": 0 lengths, 1 stations
    int m_nHeightDistanceUnit;       // "高程距离单位": 0 m, 1 km
    CGeodesy geodesy;                // set up from the coordinate system and reference height
    int m_nPreliminaryReduction;     // "概算"
    int m_nCoordinateSystem;         // "坐标系"
    int m_nYIncludes500;             // "Y含500"
    int m_nReduceSidesToHeight;      // "边长归算"
    double m_dReferenceHeight;       // "边长归算高程面"
    double m_dCustomAxis;            // "自定义椭球长半轴"
    double m_dCustomFlattening;      // "自定义椭球扁率分母"
    int m_nProjectionCorrections;    // "方向边长投影改化"
    double planeSigma0;              // unit-weight error of the last plane adjustment; -1 for none
    double heightSigma0;
    int m_nCoordTraverseDistribution;   // "坐标导线闭合差分配方式"
    int hasIntermediateSights;
    int isComputed;                  // results valid
    int hasPlaneData;
    int hasHeightData;
    int angleCount;
    int distCount;
    int heightDiffCount;
    CArray<CPd> knownPoints;
    CArray<CPd> unknownPoints;
    CArray<CHd> knownHeights;
    CArray<CHd> unknownHeights;
    // Closures, mm: fx, fy, fs after the angle correction (corrClosureX, Y, XY), Wx, Wy, Ws
    // before it or of the other computations (closureX, Y, XY); the height closure Wh; the
    // angular closure in seconds; the denominators T (relClosure) and F (corrRelClosure).
    double fx = 0.0;
    double fy = 0.0;
    double fs = 0.0;
    double wx;
    double wy;
    double ws;
    double wh;
    double angularClosure;
    int relT = 0;
    int relF = 0;
    double totalLength;              // ΣD of the typed sides, m
    double heightLength;             // of the typed section lengths or station counts
    CArray<CUnit> errorSearchRows;   // the computed rows of the error search
    double minX = 0.0;               // extent of the rows with a plane point
    double maxX = 0.0;
    double minY = 0.0;
    double maxY = 0.0;
    CArray<CDmShzhD> sections;
    CArray<CUnit> rows;

protected:
    // The computations of the traverse types; each 0 after its message.
    virtual int AdjustClosedTraverse();
    virtual int AdjustNonOrientedTraverse();
    virtual int ComputeOpenTraverse();
    virtual int AdjustPlaneNetwork();
    virtual int AdjustCoordTraverse();
    virtual int CheckLevellingRecord();
    virtual int ReduceObservations();
    // Brings up the result of a run that succeeded (the view reselects its tree node).
    virtual void ShowComputedResult() {}

private:
    int ComputeByType();
    // The height route of a single traverse from row first to row last, both known: heights
    // carried, the closure spread by length (or its square) or handed to the rigorous adjustment.
    int AdjustHeightRoute(int first, int last);
    // The coordinates carried along the rows as approximations for the rigorous adjustment.
    void HandOverPlaneCoordinates(int lastRow);
    bool RowHasHeight(int row) const;
    // Point lookups by name: the first point registered under it, -1 for none.
    using CNameIndex = std::unordered_map<std::string, int>;
    static int Find(const CNameIndex& index, const CString& name);
    static void Remember(CNameIndex& index, const CString& name, int position);

    CNameIndex m_knownPointIndex;
    CNameIndex m_unknownPointIndex;
    CNameIndex m_knownHeightIndex;
    CNameIndex m_unknownHeightIndex;
};
