#pragma once
// The data-input view of the main frame (window 1005), shown above a result view: one data kind
// at a time in an editable grid under a row of command buttons. The kind is named by its key
// ("PMZD_PM"); the key decides the grid's columns, where the store puts the rows and what the
// compute button does. Its buttons are commands by id; with a frame they run through the frame's
// command table, so that a test or a menu can run them the same way.

#include "platform/carray.h"
#include "platform/cstring.h"
#include "platform/tool_tip_ctrl.h"
#include "platform/types.h"
#include "platform/window_message.h"
#include "table/list_ex.h"

#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <map>

class CDC;
class CDataInSetDlg;
class CMainFrame;
struct CDataKindLayout;

// A command button of the view: a 16 × 16 icon and a short caption; its tip comes from the view's
// tooltip control.
class CButtonST : public QPushButton {
public:
    using QPushButton::QPushButton;
    // The view's own picture by name (src/resources/icons); an unknown name shows none.
    void SetIcon(const char* name);
};

class CDataView : public QWidget {
public:
    // Controls of the form, in the order the buttons stand from left to right after the grid.
    enum {
        IDC_GRID = 1011,
        IDC_PROJECT = 1013,
        IDC_IMPORT = 1019,
        IDC_EXPORT = 1020,
        IDC_CAD_IMPORT = 1203,
        IDC_CONVERT = 1025,
        IDC_SORT = 1024,
        IDC_ASSIST = 1361,
        IDC_TOTAL_STATION = 1023,
        IDC_COMPUTE = 1012,
        IDC_FIND_COMPUTE = 1026,
        IDC_INSERT = 1014,
        IDC_DELETE = 1015,
        IDC_MOVE_UP = 1016,
        IDC_MOVE_DOWN = 1017,
        IDC_UNDO = 1021,
        IDC_REDO = 1022,
    };
    enum { ButtonCount = 16, AlwaysShownButtons = 13 };
    // The assist menu's command ids; entry i has the first id plus i.
    enum { ID_ASSIST_FIRST = 4024, ID_ASSIST_LAST = 5024 };
    // The grid columns' right-click commands reach the view in this range.
    enum { ID_CONTEXT_FIRST = 2024, ID_CONTEXT_LAST = 3023 };
    // Commands of the view's message map without a button: two that do nothing, and the cell
    // command that imports from CAD.
    enum { ID_NO_ACTION = 1018, ID_CONTEXT_NO_ACTION = 2924, ID_CONTEXT_CAD_IMPORT = 2074 };
    // Right-click commands of the grid's columns.
    enum {
        ID_JUNCTION_DIALOG = 2045,                 // "由对话框输入" of the junction data
        ID_INSERT_SUPERELEVATION_STATIONS = 2090,  // "插入车道超高特征桩"
        ID_PICK_POLYLINE_FROM_CAD = 2032,          // "从CAD导入"
        ID_SPIRAL_FROM_PARAMETER = 2054,           // "由回旋参数计算" of a transition length
        ID_RADIUS_FROM_PARAMETER = 2055,           // "由回旋参数计算半径" of a spiral's end radius
        ID_COORDINATES_FROM_PREVIOUS = 2025,       // "推算坐标"
        ID_RADIUS_FROM_FIRST_TANGENT = 2026,
        ID_RADIUS_FROM_SECOND_TANGENT = 2027,
        ID_CONVEX_CURVE = 2028,                    // "构成凸形曲线"
        ID_TANGENT_BASELINE_CURVE = 2029,
        ID_JOIN_PREVIOUS_CURVE = 2030,             // "与前曲线相接"
        ID_VIRTUAL_TO_DOUBLE = 2031,               // "虚交转双交点"
        ID_LINE_DATA_DIALOG = 2124,                // slope and ditch lines
        ID_FETCH_AUTO_CAP_DATA = 2125,             // "获取自动戴帽数据"
        ID_FACE_WALL_DIALOG = 2127,
        ID_DESIGN_LINE_DIALOG = 2128,
        ID_FIT_CURRENT_DESIGN_LINES = 2129,        // "延伸/截断设计线"
        ID_GROUND_LINE_DIALOG = 2134,
        ID_CONSTRUCTION_LINE_DIALOG = 2135,
        ID_GROUPED_STAKES_DIALOG = 2064,           // "由对话框输入" of a side-stake group
        ID_RAIL_SUPERELEVATION_DIALOG = 2089,      // "由对话框输入" of the superelevation rotation
        ID_REALTIME_MEASURE = 2428,                // "从全站仪实时测量"
        ID_INPUT_COORDINATES_DIALOG = 2033,        // "由对话框输入" of a measured point list
        ID_WALL_TEMPLATE_DIALOG = 2126,            // "由对话框输入" of the wall library
        ID_WALL_LAYER_LINES = 2136,                // "挡墙分层浇筑"
        ID_WALL_LENGTH_TO_STATION = 2137,          // "挡墙长度推算桩号"
        ID_JOIN_PREVIOUS_VERTICAL_CURVE = 2034,    // "与前曲线相接" of a grade point
        ID_VERTICAL_RADIUS_FROM_TANGENT = 2035,    // "由切线长T反算半径"
        ID_VERTICAL_RADIUS_FROM_EXTERNAL = 2036,   // "由外距E反算半径"
        ID_GRADE_POINT_ELEVATION = 2037,           // "推算变坡点高程"
        ID_PIER_CENTER_DIALOG = 2084,              // a pier's centre and axes, or from CAD
        ID_PIER_ELEVATION_DIALOG = 2085,           // elevations of a pier's structures
        ID_DIMENSION_DIALOG = 2086,                // a structure's shape and sizes; no entry issues it
        ID_STRUCTURE_TEMPLATE_DIALOG = 2088,       // a pier's structure template or data
        ID_PIER_TEMPLATE_DIALOG = 2087,            // a pier template's structure, renaming it
        ID_STRUCTURE_TOLERANCE_DIALOG = 2374,      // "结构物限差"
        ID_SPECIAL_CURVE_DIALOG = 2038,            // "特殊曲线" of an intersection point's radius
        ID_TUNNEL_SECTION_DIALOG = 2224,           // a design section's outline of one stage
        ID_SORT_BY_COORDINATES = 2226,             // "按里程排序" of measured points
        ID_PORTAL_SLOPE_DIALOG = 2227,             // the portal slope's settings
        ID_JUNCTION_VERTICAL_DIALOG = 2324,        // "从由对话框输入" of the junction tables
        ID_SHIELD_POINTS_DIALOG = 2334,            // the shield's marker points
    };

    // An assist callback gets the entry's context, the key and the current row (-1 none), and
    // returns an error text, empty on success.
    using AssistCallback = CString (*)(void* context, CString key, int row);

    class CAssistCommand {
    public:
        AssistCallback m_pfnCallback = nullptr;  // null: dispatched by key and position
        CString m_strText;
        int m_nSpare = 0;
        void* m_pContext = nullptr;
    };

    // A point of the import's point lists: its texts as read (X, Y and elevation, or station,
    // offset without its minus signs and elevation), and where it lies on the line.
    class CSwPoint {
    public:
        CString m_strName;
        CString m_strText1;
        CString m_strText2;
        CString m_strText3;
        CString m_strAttribute;
        CString m_strReason;     // why the point was dropped
        double m_dStation = 0.0; // continuous
        double m_dOffset = 0.0;  // signed, left negative
    };

    // A store function of a data kind: reads the grid, fills its owner's records; non-zero when
    // stored and accepted. The number is the one a numbered key carries (edge line, bridge,
    // construction-line set, lining stage), else the argument of the kind (side, model,
    // supervisor's check).
    using StoreFunction = std::function<int(CDataView&, int number)>;

    explicit CDataView(QWidget* parent = nullptr);
    ~CDataView() override;

    // Switches to the data kind of a key: resets the grid and the optional buttons, lays the kind
    // out, places its help text and computes it. The empty key leaves the view without a kind;
    // the same key again, while the grid has data rows, only computes.
    void ShowDataType(CString key);
    // More rows than a switch or an edit draws at once while the drawing view is shown.
    enum { MaxDrawnRows = 100000 };
    // A layout of a data kind has built the grid's columns and rows: from now on the kind is
    // stored. A kind whose layout has not run is never stored, so that the empty grid cannot
    // empty its owner's list.
    void MarkLaidOut() { m_bLaidOut = TRUE; }
    BOOL IsLaidOut() const { return m_bLaidOut; }

    // Places the buttons and the grid.
    void LayoutControls();
    void AddAssistCommand(CString text, void* context, int spare, AssistCallback callback);
    void PushUndoAndUpdateButtons();
    // Enables 上移, 下移, 撤消 and 恢复 from the grid's state.
    void UpdateButtonStates();
    // Empties the choices and values of the first five rows of the navigation panel's property
    // list (the local setting-out values).
    void ClearStakeoutProperties();
    // Drawing position of the grid's current row in the first drawing view: x north (or scaled
    // elevation), y east (or station).
    BOOL GetCurrentRowDrawPoint(double* x, double* y);

    // Stores the grid of the current kind into its owner; bModified after a change of the grid.
    int StoreGridToDoc(BOOL bModified);
    // Hooks the store function of a data-kind key; the issues that build a kind call it. FALSE
    // for a key that no entry of the store table takes.
    static BOOL SetStoreFunction(const CString& key, StoreFunction store);
    // The store hooked for an entry's key; empty when none is.
    static StoreFunction GetStoreFunction(const CString& key);

    // Layouts and stores of the alignment input kinds. An edge line is the one of plate index of
    // the left (leftSide 1) or right side.
    void ShowChainBreaks();
    // The plan table by intersection points, or by elements.
    void ShowPiTable();
    void ShowElementTable();
    void ShowEdgeLines(int leftSide, int index);
    void ShowCrossfall();
    // "插入车道超高特征桩": the stake where the outer carriageway reaches the standard crossfall,
    // inserted before the current crossfall row, or before the current or every row from the
    // assist menu.
    void OnInsertSuperelevationStake();
    void InsertSuperelevationStakes();
    // One column per plate of the standard cross-section, the plan's main points offered as
    // change stations.
    void ShowWidthTable();
    void ShowIntersections();
    // The profile's ground line and grade points.
    void ShowProfileGround();
    void ShowProfileDesign();
    // The grade-point table's commands on the current row: its level from a typed grade, and the
    // radius of its vertical curve from a typed tangent length or external distance, or so that
    // the curve begins where the previous one ends.
    void OnGradePointLevel();
    void OnVerticalRadiusFromTangent();
    void OnVerticalRadiusFromExternal();
    void OnVerticalJoinPreviousCurve();
    // Points, station lists and stake-out tasks of the whole line.
    void ShowControlPoints();
    void ShowPolarStakeout();
    void ShowStructureCoordinates();
    void ShowExtraStations();
    void ShowPlateQuery();
    // Straight lines to intersect with the alignment, by coordinates or by observations.
    void ShowLineIntersections();
    void ShowLineIntersectionStakeout();
    // The bridges and tunnels marked in the plan and profile drawings.
    void ShowBridgesTunnels();
    int StoreChainBreaks();
    int StoreExtraStations();
    int StoreControlPoints();
    int StoreBridgesTunnels();
    int StoreProfileGround();
    int StoreProfileDesign();
    int StoreEdgeLines(int leftSide, int index);
    int StoreCrossfall();
    int StoreWidthTable();
    int StoreIntersections();

    // Layouts of the cross-section kinds: ground lines by stake or by point, construction
    // lines, the grid earthwork's boundary, templates, face walls, tables by stretch of line,
    // edited design lines and sections.
    void ShowGroundLines();
    void ShowGroundLinePoints();
    void ShowConstructionLinePoints(int n);
    void ShowConstructionLineTable(int n);
    void ShowEarthworkBoundary();
    // "从CAD导入": the vertices of a polyline picked in CAD into the X and Y columns, from the
    // current row on, or into a table emptied first.
    void OnImportCoordinatesFromCad();
    void ShowTemplateLibrary();
    void ShowSlopeDitchTemplates();
    void ShowFaceWallLibrary();
    void ShowFaceWallSegments();
    void ShowLeftOverfillWidths();
    void ShowRightOverfillWidths();
    void ShowLeftDitchLevels();
    void ShowRightDitchLevels();
    void ShowTroughDepth();
    void ShowTopsoilStripping();
    void ShowSoilRockRatios();
    void ShowLandTakeWidening();
    void ShowSectionDesignLines();
    void ShowSectionEdits();
    // Retaining walls: the library, the segments of the side the key names, and the stake-out
    // of the left (side 1) or the right side's segments.
    void ShowWallLibrary();
    void ShowWallSegments();
    void ShowWallStakeout(int side);
    // "挡墙长度推算桩号": the end station of the current wall row from a length typed, by station
    // difference or along the wall as the project sets it.
    void OnWallEndFromLength();
    // "挡墙分层浇筑": the layered-pour checks of the current wall stake-out row, edited as a table
    // whose stretch limits offer the wall's change stations.
    void OnWallLayerChecks();
    // The cells edited in a dialog of their owner: each takes the current cell (and what else
    // its dialog needs) and, after OK, writes the dialog's result back, stores and computes.
    void OnJunctionVerticalDlg();
    void OnPointListDlg();
    void OnSideStakeDlg();
    void OnDesignLineDlg();
    void OnJunctionPlanDlg();
    void OnPierTemplateDlg();
    void OnGroundLineDlg();
    void OnRetainingWallDlg();
    void OnFaceWallDlg();
    void OnShieldPointsDlg();
    void OnToleranceDlg();
    void OnSpecialCurveDlg();
    void OnPierCentreDlg();
    void OnStructureElevationDlg();
    // The shape and sizes of the current cell's dimension text.
    void OnDimensionDialog();
    void OnRailRotationDlg();
    void OnTunnelSectionDlg();
    void OnPortalSlopeDlg();
    void OnConstructionLineDlg();
    // The structure templates of a pier chosen in a dialog: the first into the current cell, one
    // new row below for each further template the pier does not have yet.
    void OnBridgeTemplateSelect();
    // Right-click commands of the intersection-point table on the current row: its radius from
    // its first or second tangent length, as the apex of a convex curve, joined to the previous
    // curve, or with the next point as one tangent-baseline curve; its coordinates inferred from
    // the previous point or corrected to a turn; a virtual point replaced by two real ones.
    void OnRadiusFromFirstTangent();
    void OnRadiusFromSecondTangent();
    void OnConvexCurveRadius();
    void OnJoinPreviousCurve();
    void OnTangentBaselineCurve();
    void OnInferPiCoordinates();
    void OnVirtualPiToDoublePi();
    // A spiral's length from its parameter A, and a spiral's end radius from A.
    void OnSpiralLengthFromA();
    void OnSpiralRadiusFromA();
    // Sections at measured points, by coordinates or by station and offset; the over- and
    // under-excavation check of whole sections; the stretches deducted from the quantities.
    void ShowSectionPointStakeout();
    void ShowSectionStationStakeout();
    void ShowSectionExcavationCheck();
    void ShowQuantityDeductions();
    // Subgrade side stakes at single stations and over stretches of line.
    void ShowSectionSideStakesSingle();
    void ShowSectionSideStakesRange();
    // The 3-D points of terrain model 0 or 1, the points queried on one model, and those
    // queried on both.
    void ShowDtmPoints(int model);
    void ShowDtmPointQuery(int model);
    void ShowDtmTwoModelQuery();

    // Side stakes, queries, point stake-out and small structures of the whole line. A table with
    // a riro and a track column set is stored by the set its layout built.
    void ShowSideStakesSingle();
    void ShowSideStakesGrouped();
    void ShowSideStakesRange();
    void ShowStationQuery();
    void ShowCoordinateQuery();
    void ShowPointStakeout();
    void ShowTrackPileAdjust();
    void ShowIntersectionStakeout();
    // Culvert bodies, wing walls and cone slopes; quadrilateral structures; cone slopes to stake
    // out or to check. A "同上" column leaves out the text the record above holds.
    void ShowCulvertBodies();
    void ShowCulvertWingWalls();
    void ShowCulvertConeSlopes();
    void ShowQuadStructureStakeout();
    void ShowConeSlopeExcavationCheck();
    void ShowConeSlopeStakeout();
    int StoreSideStakesSingle();
    int StoreSideStakesGrouped();
    int StoreSideStakesRange();
    int StoreStationQuery();
    int StoreCoordinateQuery();
    int StorePlateQuery();
    int StorePointStakeout();
    int StoreTrackPileAdjust();
    int StoreIntersectionStakeout();
    int StoreCulvertBodies();
    int StoreCulvertWingWalls();
    int StoreCulvertConeSlopes();
    int StoreQuadStructureStakeout();
    int StoreStructureCoordinates();
    int StoreConeSlopeStakeout();
    int StoreConeSlopeExcavationCheck();
    BOOL m_bTrackColumns = FALSE;          // the layout shown built the track line's columns

    // The stores of the whole-line kinds of this view.
    int StorePmzdPm();
    int StorePmzdJzbFy();
    int StorePmzdZhxQj1();
    int StorePmzdZhxQj2();

    // The stores of the setting-out kinds, one per kind.
    int StoreDlfyZhxFy();
    int StoreDlfyYqxFy();
    int StoreDlfyHxxFy();
    int StoreDlfyYqx();
    int StoreDlfyDchJbx();
    int StoreDlfyZhQx();
    int StoreDlfyTxQx();
    int StoreDlfyQjxQx();
    int StoreDlfyXjdQx();
    int StoreDlfySxQx();
    int StoreDlfyYwFqx();
    int StoreDlfyYwLxx();
    int StoreDlfyShqx();
    int StoreDlfyZhpFy();
    int StoreDlfyJchk();
    int StoreDlfyYxNh();
    // The stores of the cross-section kinds: stake-out rows, ground and construction lines,
    // per-section rows, terrain-model points.
    int StoreHdmDzhFyD();
    int StoreHdmDzhFyLx();
    int StoreHdmDzhFy();
    int StoreHdmDdFy();
    int StoreGroundLines();
    int StoreGroundLinesMultiRow();
    int StoreConstructionLine(int index);
    int StoreConstructionLineMultiRow(int index);
    int StoreExcavationChecks();
    int StoreSectionEdits();
    int StoreDtmPoints(int model);
    int StoreDtmQueryPoints(int model);
    int StoreDtmTwoModelQuery();
    int StoreEarthworkBoundary();
    // Template library, slope and ditch tables, construction tables; each returns its check.
    int StoreTemplateLibrary();
    int StoreSlopeDitchTemplates();
    int StoreTroughDepth();
    int StoreLeftOverfillWidths();
    int StoreRightOverfillWidths();
    int StoreLeftDitchLevels();
    int StoreRightDitchLevels();
    int StoreTopsoilStripping();
    int StoreSoilRockRatios();
    int StoreLandTakeWidening();
    // Walls, face walls and deduction ranges: copied as typed, checked when computed; 1.
    int StoreWallLibrary();
    int StoreWallRanges();
    int StoreWallStakeout(int left);
    int StoreFaceWallLibrary();
    int StoreFaceWallRanges();
    int StoreDeductionRanges();
    // Edited design lines of single sections: copied as typed, each row keeping its section
    // link; 1.
    int StoreSectionDesignLines();
    // The bridge tables: the piers of bridge n (a bridge that does not exist shows no row and
    // stores nothing, 0), the pier templates and the variable-section tables. refresh keeps the
    // columns and reloads the template choices and the rows.
    void ShowBridgeData(int n);
    void ShowPierTemplates();
    void ShowVarSectionTemplates();
    void ShowVarSectionStakeout(bool refresh);
    int StoreBridgeData(int n);
    int StorePierTemplates();
    int StoreVarSectionTemplates();
    int StoreVarSectionStakeout();

    // The inspection tables of the layered fill and of structures, each in the contractor's and
    // the supervisor's spot-check list. A layered table needs the layering; without it the
    // layout says so and builds no column.
    void ShowLayerCrossfallCheck(bool spotCheck);
    void ShowLayerWidthCheck(bool spotCheck);
    void ShowLayerPlaneCheck(bool spotCheck);
    void ShowLayerStationCheck(bool spotCheck);
    void ShowLayerLevelCheck(bool spotCheck);
    int StoreLayerCrossfallCheck(bool spotCheck);
    int StoreLayerWidthCheck(bool spotCheck);
    int StoreLayerPlaneCheck(bool spotCheck);
    int StoreLayerStationCheck(bool spotCheck);
    int StoreLayerLevelCheck(bool spotCheck);
    void ShowStructurePlaneCheck(bool spotCheck);
    void ShowStructureStationCheck(bool spotCheck);
    void ShowStructureLevelCheck(bool spotCheck);
    // A contractor row without an ID gets the kind's next one, written into its cell.
    int StoreStructurePlaneCheck(bool spotCheck);
    int StoreStructureStationCheck(bool spotCheck);
    int StoreStructureLevelCheck(bool spotCheck);

    // The tunnel tables, one row per record of the tunnel model; the continuous-section tables
    // show the list of their lining stage.
    void ShowTunnelSectionLibrary();
    void ShowTunnelSectionAssignment();
    void ShowTunnelOffset();
    void ShowTunnelLift();
    void ShowTunnelSideChambers();
    void ShowTunnelEmbeddedParts();
    void ShowPortalSlope();
    void ShowTunnelMeasuredSection();
    void ShowSectionBlastHoles();
    void ShowTunnelMeasuredPoints(int stage);
    void ShowTunnelPointQuery(int stage);
    void ShowTunnelBlastHoles(int stage);
    void ShowShieldInitialAttitude();
    void ShowShieldAttitude();
    void ShowSegmentAttitude();
    void ShowTunnelCoordinateQuery();
    void ShowTunnelStructureStakeout();
    void ShowTunnelCircleFit();
    // The tunnel tables, copied as typed or converted; the continuous-section tables of a lining
    // stage 0 to 4 (another stage stores nothing and answers 0); 1.
    int StoreTunnelEmbeddedParts();
    int StoreTunnelMeasuredSection();
    int StoreSectionBlastHoles();
    int StoreShieldAttitude();
    int StoreShieldInitialAttitude();
    int StoreTunnelSectionAssignment();
    int StoreTunnelCoordinateQuery();
    int StoreTunnelCircleFit();
    int StoreTunnelSideChambers();
    int StoreSegmentAttitude();
    int StoreTunnelMeasuredPoints(int stage);
    int StoreTunnelPointQuery(int stage);
    int StoreTunnelBlastHoles(int stage);
    int StoreTunnelStructureStakeout();
    int StoreTunnelSectionLibrary();
    int StoreTunnelLift();
    int StorePortalSlope();
    int StoreTunnelOffset();
    // Writes columns 2 to 8 of grid row nRow from section nSection capped from the templates,
    // in the text the design-line table reads back; a section that does not exist writes nothing.
    void FetchAutoDesignLines(int nSection, int nRow);
    // The design-line table's commands: the automatic capping fetched for the current row, all
    // rows or all sections; the outermost edge of the current cell's design line, or of both
    // sides of the chosen rows, moved onto the ground line.
    void OnFetchCappingData();
    void OnExtendDesignLine();
    void ExtendDesignLines();
    // "由对话框输入" of a slope, ditch or template line: the cell in the segment dialog set up for
    // the kind of template it holds.
    void OnSectionLineDataDlg();
    // After a command changed the grid: stored as an edit, an undo snapshot, and computed from what
    // was stored, without storing the grid again.
    void StoreUndoAndCompute();

    // Layouts of the local setting-out kinds: the row records' texts as typed, and the kind's
    // methods and main points offered in the navigation panel's property list.
    void ShowSimplePiCurve();
    void ShowSymmetricBasicCurve();
    void ShowCompositeCurve();
    void ShowConvexCurve();
    void ShowTangentBaseCurve();
    void ShowVirtualPiCurve();
    void ShowSOrCCurve();
    void ShowOuterBaseCompoundCurve();
    void ShowOvalCurve();
    void ShowLocalLineStakeout();
    void ShowLocalArcStakeout();
    void ShowLocalClothoidStakeout();
    void ShowLocalVerticalCurve();
    void ShowLocalConeSlopeStakeout();
    void ShowPlaneCircleFit();

    // The seven common setting-out values of the navigation panel's property list for one row
    // record: an empty method reads "极坐标法", and the points and offsets take ";" for "；".
    // FALSE, with nothing fetched, when the list has fewer than seven rows.
    BOOL FetchStakeoutCommonValues(CString& method, CString& stationPoint, CString& backsightPoint,
                                   CString& sideStakeAngle, CString& leftOffsets,
                                   CString& rightOffsets, CString& extraStakes) const;
    // Shows the seven setting-out values of the current row's record in that list, with the
    // editor and hint each value has for the kind; the blank row shows none.
    void ShowStakeoutParameters();
    // The seven rows of that list as typed; FALSE when it has fewer.
    BOOL ReadStakeoutProperties(CString (&values)[7]) const;

    // Stores the grid and computes the data kind shown.
    virtual void OnCompute();
    // OnCompute after a change that StoreGridToDoc has just stored (non-zero): the grid is not
    // stored a second time.
    void ComputeStored(int stored);
    // Whether the plan is computed from the plan table's rows as they stand.
    bool PlanMatchesGrid() const;
    // The plan's drawing after the plan table was computed: at once, or, when an edit of a long
    // table computed it, once the user has paused, since drawing thousands of curves after each
    // edit would hold typing up. Until then the drawing shown stays.
    void DrawPlan(int row);
    // A plan drawing that waits for the pause, drawn now.
    void DrawWaitingPlan();
    bool IsPlanDrawingHeld() const { return m_bHoldPlanDrawing; }
    // Tables of more rows are drawn after the pause.
    static constexpr int kPlanDrawnAtOnce = 300;
    static constexpr int kPlanDrawingPauseMs = 400;
    // The "计算" button: OnCompute, or a word that a table without rows has nothing to compute.
    void OnComputeButton();
    // What the table pane says in place of the kind's result when its work is not built; empty
    // for a kind that computes.
    CString NotBuiltText() const;
    // Puts that text in the table pane, from the kind's first showing on, rows or none.
    void SayWhenNotBuilt();

    // The view's message map: one handler per command id, or for every id of a range.
    using CommandHandler = std::function<void(CDataView& view, UINT id)>;
    void SetCommandHandler(UINT first, UINT last, CommandHandler handler);
    // Runs a command of the view by id; FALSE for an id it does not handle.
    BOOL OnCommand(UINT id);

    // First display: tooltips, icons, the buttons disabled until there is something to do.
    void OnInitialUpdate();
    // The form's buttons.
    void OnProject();
    void OnInsertRow();
    void OnDeleteRow();
    void OnMoveRowUp();
    void OnMoveRowDown();
    void OnUndo();
    void OnRedo();
    void OnQuery();
    void OnTotalStation();
    // "从全站仪实时测量": the instrument dialog, modeless over the view, measuring into the grid.
    void OnRealtimeMeasure();
    void OnExport();
    // The assist menu of the kind's registered items, and the run of item id - ID_ASSIST_FIRST.
    void OnAssist();
    void OnAssistCommand(UINT id);
    // Converts the kind between its input forms: the plan's method, the ground-line formats, the
    // variable-section rows extracted from the bridges.
    void OnConvert();
    // Sorts the rows by column 1, by station where its heading names stations, then stores and
    // computes.
    void OnSort();
    // "按里程排序": orders the measured points by the station at which their X and Y lie on the
    // route. Undoable; the new order is stored with the next edit or "计算".
    void OnSortByCoordinates();
    // Sorts the data rows by a column, read as stations or as numbers, an empty cell last;
    // mergeEqual joins the rows of one key into the first. Undoable; stores and computes.
    void SortRows(int column, BOOL byStation, BOOL mergeEqual);
    // Fills the grid of the kind shown from a text file chosen in the import dialog, then stores
    // and computes it.
    void OnImport();
    // The import of 3-D points straight into the terrain model of the kind shown, past the grid.
    void ImportTerrainPoints(const CString& path, const CDataInSetDlg& settings, char separator);
    // The button strip behind the buttons; the grid covers the rest of the form.
    BOOL OnEraseBkgnd(CDC* dc);
    // A double click anywhere on the form toggles the maximised data pane.
    void ToggleDataPane();
    // Shows the tooltip of a button through the view's tooltip control, replacing its earlier one.
    void SetButtonTooltip(CButtonST& button, const CString& text);
    // Enters the view's commands into the frame's command table.
    void RegisterCommands(CMainFrame& frame);
    // The grid's notices.
    LRESULT OnGridNotify(WPARAM code, LPARAM lParam);

    CButtonST* GetButton(int id) const;

    CString m_strDataType;                 // the current data-kind key, empty for none
    CArray<CAssistCommand> m_arrAssist;
    CListEx m_List;
    CButtonST m_btnProject;
    CButtonST m_btnCadImport;
    CButtonST m_btnCompute;
    CButtonST m_btnFindCompute;
    CButtonST m_btnInsert;
    CButtonST m_btnDelete;
    CButtonST m_btnMoveUp;
    CButtonST m_btnMoveDown;
    CButtonST m_btnRedo;
    CButtonST m_btnUndo;
    int m_nRowChangeCompute = 0;           // >0: a current-row change recomputes the kind
    CButtonST m_btnAssist;
    CButtonST m_btnImport;
    CButtonST m_btnExport;
    CButtonST m_btnTotalStation;
    CButtonST m_btnConvert;
    CButtonST m_btnSort;
    CToolTipCtrl m_wndToolTip;

protected:
    // Runs the layout of the kind being shown with its arguments and turns on the optional
    // buttons it brings.
    virtual void RunLayout(const CDataKindLayout& layout, int argument, int number);

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Gives the data pane a usable height: opened when squeezed shut, shrunk when it fills the
    // right-hand column.
    void MakeDataPaneUsable();
    // True when the grid holds more rows than are drawn at once and the drawing view is shown;
    // the drawing view then says so, with this notice line, instead of computing.
    BOOL DeferComputeForSize(const CString& notice);

    // Brings the cells a store reads into the form their owner's file row can hold, and lists
    // the changed cells to the user.
    void MakeStoredCellsSafe(const CString& key);

    void RegisterOwnCommands();
    // The automatic capping of the section a row's stake names, into the row; nothing for a
    // stake that names none.
    void FetchCappingOfRow(int row);
    // Fits one side of a row's design line to the ground and writes the cell: the reason on
    // failure, empty on success. And the line a failure shows; the single-row message spaces the
    // left side's "/" apart.
    CString FitDesignLineOfRow(int row, bool left);
    CString DesignLineFitFailure(int row, bool left, const CString& reason, bool spacedSlash) const;
    // Watches the form and every window in it for mouse moves and double clicks.
    void WatchChildWindows(QObject* object);

    BOOL m_bLaidOut = FALSE;
    // Set by ComputeStored for the OnCompute it runs.
    bool m_bGridStored = false;
    // The plan drawing waiting for the user's pause, and the row it marks.
    void DrawHeldPlan();
    QTimer m_planDrawingTimer;
    int m_nPlanDrawingRow = -1;
    bool m_bHoldPlanDrawing = false;
    CButtonST* m_pRowOrder[ButtonCount];
    // By the first id of each entry's range.
    struct CommandEntry {
        UINT last;
        CommandHandler handler;
    };
    std::map<UINT, CommandEntry> m_commandMap;
    // The double click last toggled on, so that one passed on to the form toggles once.
    const QEvent* m_pToggledClick = nullptr;
};
