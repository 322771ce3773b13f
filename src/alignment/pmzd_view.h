#pragma once
// The whole-line design view and, at the same time, the riro model of the project: every input
// table of the whole-line design as typed, the project settings of the whole line, the results
// computed from them and one done flag per computation. One object lives for the whole process,
// reached through g_pPmZdView. Its computations never touch a window: they fill the model, return
// codes and texts, and report a table's state through ActivateTable.
//
// The record types of the lists are nested classes; each is defined in its own header, included
// at the end of this one.

#include "alignment/station_records.h"
#include "alignment/station_text.h"
#include "bridge/small_bridge_data.h"
#include "geometry/clothoid.h"
#include "platform/carray.h"
#include "platform/cstring.h"
#include "platform/cstringarray.h"
#include "platform/types.h"
#include "table/table_view.h"

#include <memory>

class CCryptFile;
struct CSectionReadStatus;
class CDlBx;
class CDrawingBuilder;
class CSidePoint;
class CLevelRule;
class CPlanChainIndex;
class QResizeEvent;
struct CWholeLineDialogs;

class CPmZdView : public CTableView {
public:
    class CPmElement;
    class CDuanLian;
    class CDlQj;
    class CJd;
    class CJm;
    class CZdmDmx;
    class CZdmShj;
    class CBpd;
    class CLkHpData;
    class CKzd;
    class CJchk;
    class CJchkFy;
    class CQlSdData;
    class CJzh;
    class CDzhChx;
    class CDdChx;
    class CZhxQj;
    class CZhxQjFy;
    class CJzbFy;
    class CSbxJgw;
    class CDzhFyD;
    class CDzhFyLx;
    class CDzhFyFz;
    class CJgwZb;
    class CDdFy;
    class CGdJzhCht;
    class CZhpFy;
    class CZhpChqw;

    // The standard cross-section: the plates left and right of the plan line, innermost first,
    // with the riro type and the width type of the project.
    class CBzhHdm {
    public:
        class CBk {
        public:
            CString m_strName;
            CString m_strKind;          // "中分带", "车道", "硬路肩", "土路肩", "绿化带", "人行道", "轨道", "其它"
            BYTE m_bShown = 1;
            double m_dWidth = 0.0;      // without widening
            double m_dOffset = 0.0;     // outer edge from the plan line
            double m_dCrossfall = 0.0;  // ratio, positive rising outward
            double m_dKerbHeight = 0.0;
        };

        CBzhHdm();
        CBzhHdm(const CBzhHdm& other);
        CBzhHdm& operator=(const CBzhHdm& other);
        void AssignFrom(CBzhHdm other);

        void Reset();
        int SetDefaultsForType(int type);
        void MirrorLeftToRight();
        void ComputeOffsets();
        int CheckPlates();
        // -1 a left plate, 1 a right plate whose name begins the text, 0 none (index -10000).
        int FindPlateByPrefix(CString text, int* index) const;
        // Old files' ten plate slots, 4 to 0 left and 5 to 9 right of the centre line: the values
        // of the slots switched on, each side from the centre line outward. 0 without values.
        int SplitPlateColumns(CStringArray& values, CStringArray& left, CStringArray& right);

        double m_dLegacySeparatorKerb = 0.0;  // old key "分隔带高度", only while converting old files
        double m_dLegacySidewalkKerb = 0.0;   // old key "人行道高度"
        int m_bValid = 0;
        double m_dTotalWidth = 0.0;
        int m_nRiroType = 0;                  // 0..6, 6 rail track
        int m_nWidthType = 0;                 // 0 widths per plate, 1 plate edges by edge lines
        int m_nLeftMedian = -1;
        int m_nRightMedian = -1;
        int m_nLeftCarriageway = -1;
        int m_nRightCarriageway = -1;
        int m_nPlateCount = 0;
        int m_nLeftCount = 0;
        int m_nRightCount = 0;
        int m_nShownCount = 0;
        int m_nLeftShownCount = 0;
        int m_nRightShownCount = 0;
        CString m_strError;
        BYTE m_bLegacySlots[10] = {};         // plate slots of the old file format
        CArray<CBk> m_arrLeft;
        CArray<CBk> m_arrRight;

    private:
        void CopyFrom(const CBzhHdm& other);
        int CheckSide(bool left);
    };

    enum { ProfileBandCount = 8 };

    CPmZdView();
    ~CPmZdView() override;

    // Project reset: every setting to its default, every input list and result emptied.
    void SetDefaultSettings();
    // Discards everything computed from the input, so that the next user recomputes it.
    void ClearResults();
    // Reports the state of an input table: an empty message marks it sound. The message is kept
    // as the last report, for operations that pass a failed check's text on.
    void ActivateTable(CString key, CString message);
    CString m_strLastReport;

    // Plan drawings into the main drawing view. The centre line joins the drawing shown: its
    // elements, main points and ends, and in the normal mode the line through the intersection
    // points with their marks; the bold mode (the terrain-model drawings) draws the elements
    // alone. currentIndex is the caller's input row and changes nothing.
    void DrawCenterLine(int currentIndex, BOOL bold);
    // The plan of the whole line in a new plan drawing: intersection points, plate edges,
    // station marks with the structures, the centre line with its element labels, control
    // points and junctions. Mode 1 also names the culverts' structure points. FALSE, leaving
    // the drawing shown, when the whole line cannot be computed or has no plan.
    BOOL DrawPlanSheet(int mode);
    // The plan in a new paged drawing: the line cut into stretches that fit one paper sheet each,
    // every stretch turned to run left to right, and the sheets framed side by side. FALSE when
    // nothing could be drawn.
    BOOL DrawPlanPages();
    // Plan drawings of the additional stations and of the pavement marking: a new plan drawing
    // holding the centre line. The pavement marking itself is not built: its drawing records its
    // call (model/pending_entry_points.h).
    void StartNamedPlanDrawing();
    void OpenControlPointDrawing();

    // The result table of an id, built into this view from scratch; currentRow is the caller's
    // input row (-1 none). Both are kept for the table settings, which show the table again.
    // TRUE when a table was built or the id's own action ran to its end; FALSE for an empty id,
    // a failed check or builder, and a message shown in place of the table. The plate query,
    // structure coordinate and point stake-out tables are not built: their calls are recorded.
    BOOL ShowCalcTable(CString id, int currentRow);
    // The tables the dispatcher builds; each runs the checks it needs (which report their own
    // faults) and returns FALSE, with the table left empty or an error text in its place, when
    // it cannot be built. The query and intersection tables also draw into the plan drawing the
    // dispatcher has started.
    BOOL ShowGradeTable();
    BOOL ShowProfileElevationTable();
    BOOL ShowPointQueryTable();
    BOOL ShowLineIntersectionTable();
    BOOL ShowLineIntersectionStakeOutTable();
    BOOL ShowJdCurveTable();
    BOOL ShowElementListTable();
    BOOL ShowSubgradeTable();
    BOOL ShowStationCoordTable(int layout);
    BOOL ShowSideStakeTable(int oneRowPerStake);
    BOOL ShowStakeOutTable(int row);

    // Command 1124: the project settings dialog on the page that suits the navigation panel;
    // what the user confirms is applied and every computed result discarded. Whatever the
    // outcome, the navigation trees are rebuilt and their nodes selected again.
    void OnSettings();
    // Command 1125: the table properties, stored without asking about the lock, and the table
    // shown built again with them.
    void OnTableSettings() override;
    BOOL OnCommand(UINT id) override;
    // The button row without "计算" and "自定义": the whole line is computed in the data-input
    // view and its tables are chosen in the navigation tree, so neither has work here.
    void OnInitialUpdate() override;
    // Places the row's buttons, at the start and on every resize.
    void LayoutButtons();

    // The drawings and tables that the data-input view's compute asks for by data kind; an edge
    // line is the one of plate number of the left (left 1) or right side.
    // The working profile drawings in a new profile drawing: the ground line alone (FALSE when
    // its check failed), or with the design line, its vertical curves, the grade line and their
    // marks; each framed by a base line and an upright.
    BOOL DrawGroundProfile();
    void DrawProfileLines();
    // New plan drawings over the centre line. The lane widths: the outer edge of every plate on
    // its own layer, stretch by stretch between the width table's stations, the carriageway on
    // its side's change layer where its width changes; nothing when the width check fails. The
    // edge line: that one edge line, or its rows' fault in place of the drawing.
    void DrawLaneWidthChanges();
    void DrawEdgeLines(int left, int number);
    // The superelevation drawing: the crossfall diagram of both carriageways beside a schematic
    // of the plan with its main points and element parameters, in a new drawing of kind 16.
    void DrawSuperelevation();
    // The crossfall diagram from one station to another into the drawing the caller started
    // and over rows the crossfall check has passed: a station s at s + stationShift, a value v
    // at zeroX + slopeScale * v. A band under a profile (bandMode non-zero) has its own layers,
    // its labels on their points and station texts without the kilometre. Always 1.
    int DrawSuperelevationDiagram(double startStation, double endStation, double zeroX,
                                  double stationShift, double slopeScale, double tickHalf,
                                  int bandMode);
    // The bridges and tunnels in a new plan drawing over the centre line: span lines along the
    // skew, edges, portals and the marks of start, label and end. An empty plan drawing when the
    // table is empty or fails its check.
    void DrawStructures();
    // A plan drawing of the centre line and every junction; a faulty row is named in place of
    // the drawing. FALSE when the junction check failed.
    BOOL DrawIntersections();
    // The control points, checked first (which gives bench marks their stations): in a new plan
    // drawing of the centre line, every point with coordinates labelled with its elevation;
    // FALSE when the check failed.
    BOOL DrawControlPoints();
    // The bench marks of stations from..to (both included) into the profile drawing started by
    // the caller: a staff standing on the base level at station - origin, its remark and
    // elevation beside it, a bar on top and the name above. FALSE when the check failed.
    BOOL DrawBenchMarks(double stationOrigin, double baseLevel, double fromStation,
                        double toStation);
    // The setting-out points of every culvert body and a large-scale plan of them; 0 when there
    // is no plan or no body, or a body cannot be placed (its fault shown instead).
    int ShowCulvertBodyTable();
    // The standard cross-section sketch in a new drawing of kind 18: the nominal section of the
    // standard plates titled "标准横断面图", then, each 20 text rows below the last, the section
    // at every station where the width or crossfall table changes, dimensioned plate by plate.
    void DrawStandardCrossSection();
    // Into a cross-section drawing the caller started (null view: the main drawing), a level z at
    // offset d lying at (z + xShift, yShift -d on the left, +d on the right). The green belts draw
    // the raised outlines of the medians and green belts of a complete record on the sides of
    // the mask (1 left, 2 right). The cross-section draws the record's centre line with its
    // station and level, the belts, both design lines and their crossfall or, on a track line,
    // level labels; centreHeight lengthens the centre line down (positive) or up (negative).
    // Every layout mode draws the same. 0, with nothing drawn, for an incomplete record.
    void DrawGreenBelt(const CZh& record, int sides, double xShift, double yShift,
                       CDrawingBuilder* view);
    int DrawCrossSection(CZh record, double xShift, double yShift, double centreHeight,
                         int layoutMode, CDrawingBuilder* view);
    // The profile of the whole line on one framed sheet: ground, design and grade lines,
    // structures, ruler and grid, bench marks, vertical curves and the band table under it.
    void DrawProfileSheet();
    // The same profile on paper sheets side by side, a fixed stretch of the line on each with
    // its own elevation window, band table and page number, then every sheet framed. FALSE when
    // there was nothing to draw or the paper cannot hold a page (the reason is shown).
    BOOL DrawProfilePages();

    // The CAD annotation dialogs, run modally from the navigation tree. After the plan's, the
    // whole-line node "定点放样" is selected, which shows its table; after the cross-section's,
    // the whole-line tree's current node is selected again while that tree is shown.
    void ShowCadPlanLabelDlg();
    void ShowCadSectionLabelDlg();

    // Chain breaks and station text.
    int CheckChainBreaks();
    double StationToMileage(double station, int second);
    double MileageOfStation(double station, bool repeated);
    CString FormatStation(double mileage, int kFormat = 1, int decimals = -100);
    // The unit a sheet's title block names: the project's 施工单位, else its 设计单位.
    CString SheetUnitName() const
    {
        return m_strContractor.IsEmpty() ? m_strDesignUnit : m_strContractor;
    }
    double ParseStation(CString text);

    // Plan by intersection points: the input check with the curve set-up at every point, the
    // elements of a special curve, and the element chain laid out from the checked rows.
    int CheckJdData();
    CString ComputeJdTangents(int i);
    double PreviousCurveEndRadius(int i);
    double NextCurveStartRadius(int i);
    void InferSpiralRadii();
    // dT and dN: the curve's end against the end of its second tangent, along and across it;
    // 1e10 when the curve was not built to its end.
    CString BuildSpecialCurve(int i, CArray<CPmElement>& elements, double& dT, double& dN);
    int BuildChainFromJd();
    int ComputePlanByJd() { return BuildChainFromJd(); }

    // Plan by elements: the input check of the element rows, the fitting of one element to the
    // next main point, the spiral radius left open on the first or last row, and the chain.
    int CheckElementData();
    CString FitElementToPoint(CPmElement& element, double nextX, double nextY);
    double InferSpiralRadius(int row);
    double SolveSpiralRadius(int row) { return InferSpiralRadius(row); }
    int BuildChainFromElementRows();
    int ComputePlanByElements() { return BuildChainFromElementRows(); }

    // Switches the plan to the other input method, after asking whether the current method's
    // rows are converted into the other's (replacing its rows) or the other's rows are taken up
    // as they were; 1 when the method was switched. The conversions write the computed chain as
    // rows; the one to intersection points fails (0) where a curve's tangents do not meet.
    int ConvertJdToElementData();
    int SwitchPlanDataType();
    void ConvertChainToElementRows(CArray<CJm>& rows);
    int ConvertChainToJdRows(CArray<CJd>& rows);

    // The plan chain of the current plan data type, computed once until an input changes.
    int ComputePlan();
    // The same chain for rows whose input check has just passed, without checking them again.
    int ComputeCheckedPlan();
    int GetPlanElementCount();
    // -2 without a plan, -1 before the first element; past the last start the last element.
    int FindPlanElement(double mileage);
    int IsTrackLine() const { return m_BzhHdm.m_nRiroType == 6; }
    // The stake-out and structure result tables are not built: each records its call, then
    // reports the table sound. Their ids name no tree node, so only the drawing views' reason
    // texts are cleared. TRUE when reported; the structure table reports only while there are
    // quadrilateral structures.
    BOOL ActivateCodedTable1();
    BOOL ActivateCodedTable2(int row);
    BOOL ActivateCodedTable3();
    BOOL ActivateCodedStructureTable();
    static bool IsUsableRadius(double r) { return r > 0.0 && r < 1e9; }

    // Station and offset of a point: nearest to the line, nearest to a hint station, or the
    // first passage at or after a station.
    enum { ProjectNearest = 0, ProjectHint = 1, ProjectForward = 2 };
    int ProjectPoint(double x, double y, CZh* result, double hintStation, int mode);
    int ProjectPointOnChain(double x, double y, CZh* result, CArray<CPmElement>& chain,
                            double hintStation, int mode);
    int ProjectPointNearStation(double x, double y, CZh* result, CString station);
    BOOL PointToStationOffset(double x, double y, double* station, double* offset);
    // Where a line through a point crosses the route, nearest to that point along the line.
    BOOL IntersectLineWithRoute(double x, double y, double azimuth, double* station,
                                double* crossX, double* crossY, double* routeAzimuth);

    // Bridges and tunnels on the line: stations, length, crossing angle, spans and label.
    int CheckBridgeTunnelData();

    // Control points: the check gives points their stations and benchmarks their coordinates;
    // the lookups run it first and find nothing while it fails.
    BOOL CheckControlPoints();
    int FindControlPoint(CString name);
    // By name, or typed as "X;Y" or "name;X;Y[;H]".
    BOOL LookupControlPoint(CString text, CKzd* point);
    int FindNearestControlPoint(double x, double y, bool withCoordinatesOnly, int skip);

    // Plane junctions: the junction point, its zone along the main riro and the corner curves.
    BOOL CheckIntersectionData();

    // The whole line at once: every input table checked again in a fixed order (0 at the first
    // fault, which its check reported); the station list built and every station evaluated in
    // full, or only in elevation. Both fail with a message naming the first station that could
    // not be evaluated where the plan or the profile reaches.
    int CheckAllData();
    int ComputeWholeLine();
    int ComputeProfileElevations();
    int BuildStationList();
    // Puts a station into the sorted list of m_arrZh, whose entries after last are spare: merged
    // into a listed station closer than the station tolerance (useTolerance) or than 1e-6,
    // otherwise inserted in order. The index of the entry that holds it.
    int InsertStation(CZh station, int& last, int useTolerance);

    // Profile: the ground line, the grade points and their vertical curves.
    int CheckGroundLine();
    int GetGroundElevation(double mileage, double& elevation);
    int CheckProfileDesign();
    void ComputeVerticalCurve(CBpd& point);
    int GetGradeLineElevation(double mileage, double& elevation);
    // Only meaningful for a mileage inside the curve of grade point index.
    double GetVerticalCurveElevation(int index, double mileage);

    // Evaluation of a station: plan position (done bit 1), design elevation and grade (bit 2),
    // plate widths (bit 4) and levels (bit 8); 1 only when all four were computed. A station may
    // lie beyond an end of the line by the station tolerance, or with allowExtension by the
    // back-calculation extension. keepPlan keeps a position the record already holds.
    int EvaluateStation(CZh& station, bool allowExtension, bool keepPlan);
    int EvaluatePlan(CZh& station, bool allowExtension);
    // EvaluatePlan(station, false) for a station that a drawing samples in element k: where the
    // plan's search would find it in that clothoid, it is taken from there without the search.
    int EvaluatePlanIn(CZh& station, int k);
    int EvaluateElevation(CZh& station, bool allowExtension);
    int EvaluateStation(CZh* station, int extend, int keepPlan)
    {
        return EvaluateStation(*station, extend != 0, keepPlan != 0);
    }
    int EvaluatePlan(CZh* station, int extend) { return EvaluatePlan(*station, extend != 0); }
    int EvaluateElevation(CZh* station, int extend)
    {
        return EvaluateElevation(*station, extend != 0);
    }

    // The riro width table (or the per-plate edge lines) and the crossfall table: their checks,
    // the lookups at a station, and the rows of old project files.
    int CheckWidthData();
    // While plate edges are given by edge lines: one edge line per standard plate of each side,
    // each bound to its plate.
    void BindEdgeLinesToPlates();
    void ConvertLegacyWidthRows();
    int CheckCrossfallChanges();
    // Inserts before a crossfall row the station where the outer carriageway, turning from the
    // standard crossfall of one neighbouring row to the full superelevation of the other, has
    // reached the standard crossfall rising outward. Empty on success, else the message to show;
    // the table is then unchanged.
    CString InsertSuperelevationStations(int row);
    // Runs the widening and superelevation designer that suits the line, once the plates and
    // the plan allow it, and then shows the width table. Always 0.
    int AutoWidenAndSuperelevate();
    int GetCarriagewayCrossfalls(double station, double* left, double* right);
    int GetTrackSuperelevation(double station, double* left, double* right);
    int GetTrackCircleCorrection(double station, double* left, double* right);
    void UpgradeWidthAndCrossfallRows(int widthTransition, int crossfallTransition);
    void CompleteOldWidthRows(int widthTransition, int crossfallTransition)
    {
        UpgradeWidthAndCrossfallRows(widthTransition, crossfallTransition);
    }

    // Plate widths and outer edges (done bit 4), then crossfalls and levels (bit 8), of a station
    // evaluated in plan and, for the levels, in elevation. 1 when the bit was set.
    int EvaluatePlateWidths(CZh& station, int option = 0);
    int EvaluatePlateLevels(CZh& station);

    // Level across the riro at a signed offset (left negative) or at a plan point, the plate
    // found at an offset, and offsets given as text ("中桩", "左行车道+0.5", "-3"). A text whose
    // number does not read whole gives 0: OffsetTextFault judges it first.
    int GetDesignLevelAtOffset(CZh& station, double offset, double* level, double* crossfall,
                               CString mode, int median);
    int GetDesignLevelAtPoint(double x, double y, double hint, double* level, CString mode,
                              int median);
    int DescribePlateAt(CZh& station, double offset, CSidePoint* out, CLevelRule* rule = nullptr);
    double ParseOffsetText(CZh& station, CString text, int negate = 0, CLevelRule* rule = nullptr);
    // The refusal of an offset text whose number (after a plate's name) does not read whole:
    // "“A.0”不是有效的数值"; empty when it reads.
    CString OffsetTextFault(const CString& text) const;
    // The standard plate an offset text starts with (side -1 left, 1 right, 0 none, and its index)
    // and the number after it, or the whole text's: empty when that reads whole (none is 0), else
    // its refusal.
    CString ReadOffsetText(CString text, int& side, int& index, double& number) const;
    static CString NegateOffsetList(CString list);

    // The whole-line section of the project file. Reading returns FALSE, after taking in what it
    // could, when the section was not read whole; status then says what was missing.
    int WriteProjectSection(CCryptFile* file);
    int ReadProjectSection(CCryptFile* file, CSectionReadStatus* status = nullptr);

    // --- model, in the order the project keeps it ---
    CQhData m_QhData;
    double m_dMileageOrigin = 1000000.0;  // continuous mileage of station 0 in the first segment
    CString m_strCurrentTable;            // id of the result table last asked for, empty for none
    int m_nCurrentRow = -1;               // the input row it was asked with, -1 none
    CClothoid m_Clothoid;                 // scratch for walks along a spiral

    int m_bStationPrefix = 0;             // "是否冠号"
    CString m_strStationPrefix;           // "冠号为"
    int m_nPrefixIncrement = 0;           // "按断链依次冠号": 0 same, 1 letter, 2 number, 3 free
    int m_nStationIncrement = 0;          // "桩号递增方式": 0 whole stations, 1 from the start
    int m_nPolylineCorner = 0;            // "折线处理方式": 0 keep, 1 arc
    int m_bAutoStep = 1;                  // "自动确定步长"
    double m_dClothoidStep = 1.0;         // "回旋线模拟步长"
    double m_dEdgeLineStep = 1.0;         // "道路边线模拟步长"
    double m_dSuperAxisOffset = 0.0;      // "超高旋转轴距中线"
    int m_nSuperAxis = 0;                 // "超高旋转轴位置", 0..5
    double m_dStationTolerance = 0.005;   // "桩号允许偏差"
    double m_dProfileStationTolerance = 0.02; // "纵断桩号允许偏差", kept but unused
    double m_dBackCalcExtension = 20.0;   // "反算允许延伸里程"
    int m_bIntervalOnly = 0;              // "计算指定区间"
    CString m_strIntervalStart;           // "区间起点桩号"
    CString m_strIntervalEnd;             // "区间终点桩号"
    int m_nCurveTableType = 2;            // "直曲表类型"
    int m_nSubgradeTableType = 1;         // "路基表类型"
    int m_nElementTableType = 1;          // "线元表类型"
    int m_nSubgradeTableStations = 183;   // "路基表显示", station-kind bits
    int m_nStationTableStations = 959;    // "逐桩表显示"
    int m_nStationTableType = 1;          // "逐桩表类型"
    int m_bPlanLabelHundreds = 0;         // "平面图形中桩号仅标注至百米桩"
    int m_nPlanLabelDirection = 0;        // "平面图桩号朝向": 0 smaller, 1 larger mileage
    int m_nProfileStations = 970;         // "纵断面显示"
    double m_dProfileExaggeration = 10.0; // "纵断面纵横比"
    int m_nProfileScalePrecision = 2;     // "纵断面标尺精度"
    double m_dPavementThickness = 0.0;    // "纵断面路基比路面低"
    int m_nPaperType = 3;                 // "分页纸张类型": 0 A0 .. 5 A4 portrait, 6 user-defined
    double m_dPaperWidth = 420.0;         // "分页纸宽", mm
    double m_dPaperHeight = 297.0;        // "分页纸高", mm
    double m_dPageMargin = 10.0;          // "分页边距", mm
    CString m_strProjectName;             // "工程名称"
    CString m_strClient;                  // "建设单位"
    CString m_strDesignUnit;              // "设计单位"
    CString m_strContractor;              // "施工单位"
    CString m_strSupervisingUnit;         // "监理单位"
    CString m_strDesignDate;              // "设计日期"
    CString m_strDesigner;                // "设计者"
    CString m_strReviewer;                // "审核者"
    CString m_strChecker;                 // "复核者"
    CString m_strSupervisor;              // "监理"
    CString m_strDesignerCaption;         // "设计替换"
    CString m_strReviewerCaption;         // "审核替换"
    CString m_strCheckerCaption;          // "复核替换"
    CString m_strSupervisorCaption;       // "监理替换"
    int m_nFrameType = 0;                 // "图框类型"
    int m_nTunnelFrameType = 1;           // "隧道图框类型"
    CString m_strPlanTitle;               // "平面图名"
    CString m_strPlanNumber;              // "平面图号"
    CString m_strProfileTitle;            // "纵断面图名"
    CString m_strProfileNumber;           // "纵断面图号"
    CString m_strSectionTitle;            // "横断面图名"
    CString m_strSectionNumber;           // "横断面图号"
    CString m_strTunnelTitle;             // "隧道断面图名"
    CString m_strTunnelNumber;            // "隧道断面图号"
    int m_bPrintNames = 0;                // "图纸打印姓名"
    int m_nStationTableColumns = 3;       // "中线逐桩表列数"
    int m_nProfileBands[ProfileBandCount] = {0, 1, 1, 1, 1, 1, 1, 1}; // "纵断面图栏目"

    // The instrument set-up of stake-out, edited with the instrument settings; not stored.
    CString m_strSetupStationName;
    double m_dSetupStationX = 0.0;
    double m_dSetupStationY = 0.0;
    double m_dSetupStationElevation = 0.0;
    CString m_strInstrumentHeight;        // as typed
    double m_dPrismHeight = 1.68;

    // Done flags: 0 the result must be recomputed before use, 1 it is valid.
    int m_bWholeLineDone = 0;
    int m_bPlanDone = 0;
    int m_bProfileStationsDone = 0;
    int m_bChainBreaksDone = 0;
    int m_bGroundLineDone = 0;
    int m_bProfileDesignDone = 0;
    int m_bWidthsDone = 0;
    int m_bCrossfallsDone = 0;
    int m_bControlPointsDone = 0;
    int m_bJunctionsDone = 0;

    int m_bExactVerticalCurves = 0;       // "竖曲线精确计算": 0 parabolas, 1 circular arcs

    CBzhHdm m_BzhHdm;

    CArray<CJchkFy> m_arrJchkFy;          // junction stake-out rows
    CArray<CKzd> m_arrKzd;                // control points
    CArray<CDuanLian> m_arrDuanLian;      // chain-break rows
    CArray<CDlQj> m_arrDlQj;              // chain segments, computed
    CArray<CJd> m_arrJd;                  // intersection-point rows
    CArray<CJm> m_arrJm;                  // element rows
    CArray<CPmElement> m_arrPmElement;    // plan element chain, computed
    CArray<CZdmDmx> m_arrZdmDmx;          // ground-line rows
    CArray<CZdmShj> m_arrZdmShj;          // profile design rows
    CArray<CBpd> m_arrBpd;                // grade points, computed
    CArray<CLkHpData> m_arrLkData;        // riro width rows
    CArray<CLkHpData> m_arrHpData;        // crossfall rows
    CArray<CDlBx> m_arrDlBxLeft;          // left edge lines, one per left plate
    CArray<CDlBx> m_arrDlBxRight;         // right edge lines
    CArray<CQlSdData> m_arrQlSd;          // bridge and tunnel rows
    CArray<CJchk> m_arrJchk;              // junction rows
    CArray<CJzh> m_arrJzh;                // extra stations
    CArray<CZh> m_arrZh;                  // station list, computed
    CArray<CZh> m_arrInsertedZhRoom;      // kept room of the station list's building
    CArray<CDzhChx> m_arrDzhChx;          // station queries
    CArray<CDdChx> m_arrDdChx;            // point queries
    CArray<CJzh> m_arrBkChx;              // plate width and crossfall queries
    CArray<CZhxQj> m_arrZhxQj;            // line-route intersections
    CArray<CZhxQjFy> m_arrZhxQjFy;        // line-route intersections by observations
    CArray<CJzbFy> m_arrJzbFy;            // polar stake-out
    CArray<CSbxJgw> m_arrSbxJgw;          // quadrilateral structures
    CArray<CDzhFyD> m_arrDzhFyD;          // single-station stake-out
    CArray<CDzhFyLx> m_arrDzhFyLx;        // continuous stake-out
    CArray<CDzhFyFz> m_arrDzhFyFz;        // grouped stake-out
    CArray<CJgwZb> m_arrJgwZb;            // structure coordinates
    CArray<CDdFy> m_arrDdFy;              // fixed-point stake-out
    CArray<CGdJzhCht> m_arrGdJzhCht;      // track coarse adjustment
    CArray<CZhpFy> m_arrZhpFy;            // cone-slope stake-out
    CArray<CZhpChqw> m_arrZhpChqw;        // cone-slope over- and under-excavation

    double m_dStationInterval = 20.0;     // "桩号间隔"
    int m_nPlanDataType = 0;              // "平面数据类型": 0 intersection points, 1 elements
    int m_bFullStationsInPlan = 0;        // "平面图绘制完整桩号"

    // The designers and annotation dialogs the view runs (alignment/ui/whole_line_dialogs.h),
    // made when first run and kept with the view, so that what the user chose lasts from one
    // opening to the next.
    std::shared_ptr<CWholeLineDialogs> m_pDialogs;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The index of m_arrPmElement, built by the first lookup after the chain changed; whoever
    // empties the chain to build it again drops the index.
    const CPlanChainIndex& PlanChainIndex();
    void DropPlanChainIndex();
    std::unique_ptr<CPlanChainIndex> m_pPlanChainIndex;
};

#include "alignment/bridge_tunnel_row.h"
#include "alignment/chain_break_records.h"
#include "alignment/control_point_row.h"
#include "alignment/edge_line.h"
#include "alignment/jd_row.h"
#include "alignment/jm_row.h"
#include "alignment/junction_records.h"
#include "alignment/pm_element.h"
#include "alignment/profile_records.h"
#include "alignment/query_stakeout_records.h"
#include "alignment/side_point_records.h"
#include "alignment/width_crossfall_row.h"
