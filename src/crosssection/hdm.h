#pragma once
// The cross-section model, one process-wide object reached through g_pHdm: every input table of
// the cross-section design, its settings, the two terrain models and the section records computed
// from them. Constructing it touches nothing but itself and the random sequence. Until they are
// built, the terrain models' update and query, the stake-outs and the excavation check record
// their calls (model/pending_entry_points.h).
//
// The record types of the input tables are nested classes, each defined in its own header,
// included at the end of this one.

#include "platform/carray.h"
#include "platform/cstring.h"
#include "platform/cstringarray.h"
#include "platform/types.h"
#include "crosssection/grid_earthwork.h"
#include "crosssection/measured_sections.h"
#include "crosssection/stretch_index.h"
#include "crosssection/terrain_model.h"
#include "crosssection/tin_to_dmx_dlg.h"

#include <memory>

struct CDataUnit;
class CZh;
class CCryptFile;
class CDrawingBuilder;
struct CSectionReadStatus;

class CHdm {
public:
    class CStrDmx;
    class CLcShd;
    class CMbData;
    class CMbJsg;
    class CQchBt;
    class CTshFlBl;
    class CZhdJk;
    class CDqMb;
    class CTinPt;
    class CDzhFyD;
    class CDzhFyLx;
    class CHdmDzhFy;
    class CHdmDdFy;
    class CHdmChqwJc;
    class CXgHdm;
    class CShgX;
    class CDDmSj;
    class CChaoTian;
    class CPsgLp;
    class CStrSjx;
    class CZhdSjx;
    class CHdmx;
    class CDqSet;
    class CDqFyData;
    class CHmqMb;
    class CHmqSet;

    // A stretch whose earthwork is not counted, such as a bridge, a tunnel or a junction.
    class CFlKchQj {
    public:
        CString m_strStartStation;
        CString m_strEndStation;
        CString m_strName;              // "扣除说明"
        double m_dStartStation = -1e10; // continuous; -1e10 until a check fills it
        double m_dEndStation = -1e10;
    };

    // The settings are a new project's only once SetDefaults has run, as it does for every new
    // or opened project.
    CHdm();
    virtual ~CHdm() = default;
    CHdm(const CHdm&) = delete;
    CHdm& operator=(const CHdm&) = delete;

    // A new project's cross-section data: every setting at its default, the tables emptied, the
    // ready-made templates, walls, face walls, widening, soil classes and construction lines in
    // place, no results.
    void SetDefaults();
    // Drops every computed result and state flag; input tables, settings, libraries and terrain
    // models stay. The section records go to the spare list, for the next preparation to fill.
    void ResetResults();
    // The cross-section section of the project file, its marker line first. A backup copy leaves
    // out a terrain model whose point table is large. Texts that would break their row are brought
    // into their safe form in the tables themselves, and the user is told where.
    void WriteText(CCryptFile& file, BOOL bBackup);
    // Reads the section after its marker line into the model that the document has just reset.
    // 1 when it was read whole; 0 for a damaged section, of which what could be read is kept and
    // status tells what was missing. A section marker met early is left for the document.
    int ReadText(CCryptFile& file, CSectionReadStatus* status = nullptr);
    // The topsoil row that covers a section, null where none does.
    CQchBt* GetTopsoilRow(const CDDmSj& section);
    // Indexes the first count topsoil rows, whose stations the check has resolved, for the
    // lookup of the row covering a stake.
    void IndexTopsoilRows(int count);
    // Makes section i's ground lines ready for capping: extended outward by the extension mode,
    // its topsoil row found, and its clearing lines built from them. A section inside an
    // earthwork deduction is left alone. Returns 1.
    int PrepareClearingLines(int i);
    // The elevation of a section line at an offset, and the point it lies on or the segment it
    // falls in (-1 before the line, the point count beyond it). With extend, the end segments
    // are continued beyond the line's ends. 0 (elevation 0, index -1) for fewer than two points.
    // On a line whose offsets never fall, from is a point known to lie before the offset, where
    // the search may start.
    static int GetPolylineElevation(const CArray<CDataUnit>& line, double offset, double* elevation, int* index,
                                    int extend, int from = 0);
    // Lists the construction lines under the navigation panel's "施工线数据输入" node, each with
    // node code 1000 + its index, and keeps their nodes in the panel's list. Returns 1.
    int FillConstructionLineTree();

    // The first template of the library whose name in square brackets is exactly text; null for
    // an empty text or none.
    CMbData* FindTemplate(CString text);
    // The template table of a slope or ditch key ("HDM_LTBP" ... "HDM_RGWWBP") in m_arMb, -1 for
    // any other key.
    static int TemplateTableIndex(const CString& key);
    // The library templates of the kind a table key names, each as "[" + name + "]" in library
    // order; a key naming no kind is itself the kind. Returns 1.
    int ListTemplatesForTable(CString key, CStringArray& out);
    // Assist command of the ground-line and construction-line tables: fills their empty centre
    // elevations from the rows' lines. Context the model, the key and the current row; an error
    // text, empty on success.
    static CString GetCentreElevations(void* context, CString key, int row);
    // The template library or the template table of a key: lines parsed into steps, stations
    // resolved, drain-ditch depths recomputed; the first fault in place of the drawing. 1 when
    // sound.
    int CheckTemplates(CString key);
    // Tables by stretch; each resolves its stations, shows its first fault in place of the
    // drawing and marks its node; 1 when sound. The drain slopes of the left side for bLeft.
    int CheckLeftOverfill();
    int CheckRightOverfill();
    int CheckLandWidening();
    int CheckSoilClasses();
    int CheckDrainSlope(int bLeft);
    // The earthwork deduction ranges, in a new drawing; a fault does not select the node.
    int CheckDeductionRanges();
    int CheckTopsoilRemoval();
    // What the range tables give at a chainage; side 1 is the left. The land widening beyond the
    // slope end, for a side in cut or fill, and for section i's side as capped; 0 before the
    // first row.
    double GetLandWidening(double chainage, int side, BOOL cut);
    double GetSectionLandWidening(int i, int side);
    // The drain-ditch bottom where its longitudinal slope is set; FALSE outside every stretch.
    BOOL GetDrainSlopeLevel(double chainage, int side, double& level);
    // The drain-ditch template row in force, -1 before the first row.
    int FindDrainRow(double chainage, int side);
    // Builds the section records of the ground-line stakes: the whole-line design checked, every
    // row up to the end of the computation range checked and evaluated, the range found and the
    // earthwork deductions marked. 1 when prepared, else 0 after showing the first fault in place
    // of the drawing. Virtual so that a test can play prepared sections.
    virtual int PrepareSections();
    // The centre ground of a ground-line row at its evaluated stake: the elevation (typed, else
    // the profile ground line's there) and the point that offsets typed as coordinates are
    // measured from. Empty when found, else the fault as a format of the row's number and stake.
    CString FindCentreGround(const CStrDmx& row, const CZh& stake, double& elevation, double& x,
                                 double& y) const;
    // The riro-trough depth table: stations resolved (equal ones allowed) and which sides have a
    // depth; empty when sound, else the fault.
    CString CheckTroughDepth();
    // The trough-depth row in force at a chainage, its depth lists sized to the plates; of rows
    // on one stake the later. Null before the first row.
    CLcShd* FindTroughDepthRow(double chainage);
    // The riro surface and trough lines of section index, or of every section of the computation
    // range for -1, preparing the sections first; empty on success, else the fault.
    CString ComputeStakeDesignData(int index);
    // The slope template in force at a chainage for a side (1 left), cut or fill, on the slope
    // table or the one beyond the ditch, blended into the next row's over a transition; a vertical
    // step of 6 m where no template applies. Always TRUE.
    BOOL GetSlopeSteps(double chainage, int side, BOOL cut, CArray<CDataUnit>& steps, BOOL beyondDitch);
    // The whole design line of one side of section i: the riro part, then the side line from
    // where it continues it. TRUE.
    BOOL GetSideDesignLine(int i, int side, CArray<CDataUnit>& line);
    // Where the slope of a side starts: beyond the side ditch, else at the riro surface's edge.
    // FALSE for no such section.
    BOOL GetSlopeStartPoint(int i, int side, double& offset, double& elevation);
    // The elevation of a side's clearing line at an offset, its ends not extended; FALSE for a
    // line of fewer than two points.
    BOOL GetSideLineElevation(int i, int side, double offset, double& elevation);
    // The length of a side's slope along its face wall or side line, from the slope start; 0
    // where there is none.
    double GetSlopeLength(int i, int side);
    // Fits the fill slope past a toe wall: from the current point moved to the wall's key point,
    // the slope then moved back with it. A capping step: the report line, FALSE with the fault.
    BOOL CapFillSlopeOverToeWall(int i, int side, CDqMb* wall, double& offset, double& elevation);
    // Capping steps of one side, each from the current outer point (offset, elevation), which
    // receives the step's end; FALSE with the fault in the error text. Virtual so that a test of
    // the driver can play them.
    // The fill-slope template down to the clearing line, or to the drain ditch's level where
    // drainRow is given.
    virtual BOOL CapFillSlope(int i, int side, int drainRow, double& offset, double& elevation);
    // The cut-slope template up to the clearing line, with the face walls its placement row asks
    // for on the steep levels.
    virtual BOOL CapCutSlope(int i, int side, double& offset, double& elevation);
    // The retaining wall in force on a fill side (shoulder, embankment or toe wall) or on a cut
    // side (cutting wall), joined to the ground; TRUE at once without a wall.
    virtual BOOL CapFillWall(int i, int side, CDqMb* wall, double& offset, double& elevation);
    virtual BOOL CapCuttingWall(int i, int side, CDqMb* wall, double& offset, double& elevation);
    // Closes a side's riro trough against its side line and records from which side-line point
    // the design line continues the riro part.
    virtual void CloseTroughLine(int i, int side);
    // Ditches, a capping step each on the current outer point of a side: the side ditch as its
    // template says, the drain ditch whose outer wall may end on the ground, then the slope beyond
    // it to the ground, and the intercepting ditch beyond the slope top. 0 when the side failed,
    // with the fault appended to the error text.
    int CapSideDitch(int i, int side, double& x, double& y);
    int CapDrain(int i, int side, int row, double& x, double& y);
    int CapInterceptingDitch(int i, int side, double& x, double& y);
    // Fits the cut or fill slope beyond a ditch from the current point to the clearing line.
    int CapSlopeBeyondDitch(int i, int side, int cut, double& x, double& y);
    // The side-ditch template row in force, -1 before the first row.
    int FindSideDitchRow(double chainage, int side);
    // The first crossing of the segment from (x, y) by (run, rise), a hundred times as long with
    // extend, with a side's clearing line; 0 and the outputs untouched when there is none.
    int IntersectGround(int i, int side, double x, double y, double run, double rise, double& outX, double& outY,
                        int extend);
    // Topsoil stripping of a side's clearing line at the capping step of limit kind kind (0 width,
    // 1 slope end, 2 beyond the drain, 3 land boundary, -1 whichever the row names) that ends at
    // offset x; the stripped width is kept for the areas.
    int ApplyTopsoilClearing(int i, int side, double x, int kind);
    // Clearing mode 1: strips only under the fill stretches of the side, up to limit.
    int ClearTopsoilUnderFill(int i, int side, double limit);
    // Strips one fill stretch from (x1, y1) to (x2, y2), kept within the start and the limit.
    int ClearTopsoilStretch(int i, int side, double limit, double x1, double y1, double x2, double y2);
    // Cuts benches into steep ground under the fill stretches of a side's clearing line; the
    // area cut out, 0 where nothing was benched.
    double BenchSide(int i, int side);
    // Benches one fill stretch from start to end, whose clearing-line segments run from index
    // first to last, appending to bench; the area cut out.
    double BenchFillStretch(int first, int last, const CDataUnit& start, const CDataUnit& end,
                            const CArray<CDataUnit>& ground, CArray<CDataUnit>& bench);
    // The benches of one run of steep ground, appended to bench; the area between them and the run.
    double BuildBenchSteps(const CArray<CDataUnit>& run, CArray<CDataUnit>& bench);
    // Cut and fill areas of section i, or of every section of the computation range for a
    // negative i. Returns 1.
    int ComputeAreas(int i);
    // The areas between a ground and a design line both running outward or both from left to
    // right: cut where the design lies below. 0 when the ground gives no elevation at an end of
    // the design line.
    static int ComputeCutFillArea(const CArray<CDataUnit>& ground, const CArray<CDataUnit>& design, double& fill,
                                  double& cut);
    // The whole section's clearing line from its left to its right end, or with swapped as seen
    // from the other direction (side 1 last). Repeated points are dropped from the section's own
    // lines first when clearing or benching may have made them. Returns 1.
    int GetSectionGroundLine(int i, CArray<CDataUnit>& out, int swapped);
    // The whole section's design line from its left to its right end, a fill side's drain ditch
    // and slope beyond it included. Returns 1.
    int GetSectionDesignLine(int i, CArray<CDataUnit>& out);
    // The over-fill width of a side at the section's chainage, 0 before the first row.
    double GetOverfillWidth(int i, int side);
    // The section computation's entry points that the data-input commands call. Until the
    // computation is built each fails with its reason; a test overrides them.
    // Every section's design lines from the templates and the edited rows; 1 when made, else 0
    // after showing the reason in place of the drawing.
    virtual int GenerateDesignLines();
    // Moves the end of the outermost edge of edited design-line row row's design line on the left
    // (left 1) or right side onto the ground line and rewrites that side's text; empty on
    // success, else the reason.
    virtual CString FitDesignLineToGround(int row, int left);
    // Fits run over the rows in order: what the fits of the rows some way after row read is asked
    // of memory now, so that a table many times the cache does not stall every row.
    void ReadAheadOfFit(int row) const;
    // Whether a wall placement row can be built (stations, walls, transition); fills its
    // chainages and wall shapes. Empty when usable, else the reason.
    virtual CString CheckWallTransition(CDqSet* row, BOOL left);
    // Places the row's wall at an evaluated station by its type: at the riro edge, beyond the side
    // ditch or where the fill slope has fallen by its fill height. The outline starts at the
    // insertion point (distance from the centre line, positive on both sides; level), or with
    // insertionPointOnly is that point alone; path gets the points walked from the riro edge to
    // it. Empty on success, else the reason.
    virtual CString PlaceRetainingWall(CZh* station, BOOL left, CDqSet* row, CArray<CDataUnit>& outline,
                                       CArray<CDataUnit>& path, BOOL insertionPointOnly);
    // The retaining wall of a side (1 left) at a chainage, of the cutting-wall stretches for cut,
    // else of the fill-wall stretches: 0 none, 1 one of the row's own shapes, 2 a shape blended
    // for the chainage, which made owns.
    int GetWallAt(double chainage, int side, BOOL cut, CDqMb*& wall, std::unique_ptr<CDqMb>& made);
    // The face-wall placement row of a side (1 left) that holds a station within the station
    // tolerance, -1 none.
    int FindFaceWallRow(double station, int side);
    // Every table that capping reads, checked in a fixed order up to the first fault, which its
    // own check has shown; 1 when all are sound.
    int CheckAllTables();
    // Caps section index, or with -1 every section of the computation range prepared anew, which
    // sets the capped flag; design lines are made first unless keepDesignLines. A stake that
    // cannot be capped keeps its reason in its error text. 0 after showing a fault of the input.
    virtual int CapSections(int index, BOOL keepDesignLines);
    // After capping section i, its ground and clearing lines are cut back near the land
    // boundary, or lose the point that extended them for capping. Returns 1.
    int TrimGroundLines(int i);
    // A line of points as the steps of a design-line text, the label after the first; empty for
    // fewer than two points. Also the result.
    static CString FormatDesignLineText(CString& text, const CArray<CDataUnit>& points, CString label);
    // Checks the modified-section rows against the prepared sections (preparing them first),
    // shows the first fault in the main drawing view in place of the drawing, or clears it; 1
    // when every row is sound.
    int CheckModifiedSections();
    // The same check without showing anything, writing the rows into their sections only when
    // every row is sound; the fault, empty on success.
    CString ApplyModifiedSections();

    // Terrain model 0 (natural) or 1 (design): its management, non-zero when the model changed;
    // its drawing and area map; ground lines generated from it.
    int ManageTin(int model);
    // The model's drawing: its own (overlay 0) over the riro or added to the drawing on show, with
    // the triangle edit commands where editable; and its triangle areas. 0 when the model cannot
    // be built (or, for the areas, has no triangles); 1 when drawn or declined.
    int DrawTin(int model, int overlay, int editable);
    int DrawTinArea(int model);
    void GenerateGroundLinesFromTin(int model);
    // Cuts the ground line of the stake (its plan position evaluated first where it is not) out
    // of model along the normal, m_dTinLineWidth each side, thinned by the line filter: the
    // centre elevation and both sides' point texts of row, in the given distance and height
    // types. 0 with the three texts empty when the stake has no plan position or no triangle
    // beside it; a side starting off the model keeps an empty text.
    int GroundLineFromTin(int model, int distanceType, int heightType, CZh* stake, CStrDmx* row);
    // Triangulates terrain model model (0 natural, 1 design) from its 3-D point rows, or with
    // fromImport from the points an import put into the model; the points merged within 0.0001
    // in plan, the edge triangles filtered by the two edge settings. 1 with the model's built
    // flag set, else 0 with it clear, after a message naming the model; with failure given, the
    // message is left there instead of being shown.
    int BuildTerrainModel(int model, int fromImport, CString* failure = nullptr);
    // The 3-D point table of model 0 or 1: numbers taken from the texts, the first fault shown in
    // place of the drawing and on the table's node; 1 when sound, 0 otherwise or for another model.
    int CheckTinPoints(int model);
    // Removes the points of model 0 or 1 inside the rectangle, its border included; removed gets
    // their former indices in ascending order.
    void RemoveTinPointsInRect(int model, double x1, double y1, double x2, double y2, CArray<int>& removed);
    // The point drawing's commands in the graphics view, on the point table the data-input view
    // shows: a point added at (x, y) with elevation z and name text, and the points removed inside
    // the rectangle from (x, y) to the corner "X,Y" of text. Empty on success, else the fault.
    static CString AddTinPointByPick(void* owner, double x, double y, double z, CString text);
    static CString DeleteTinPointsInRect(void* owner, double x, double y, double z, CString text);

    // Result tables, each into the whole-line table view. The ground-line tables prepare the
    // sections first, the others cap them; a precondition that fails is shown in place of the
    // table. The coordinate table lays out 0 side by side, 1 centre, left, right, else across.
    void ShowGroundLineSurveyTable();
    void ShowGroundLineTable();
    void ShowGroundLineXyzTable(int variant);
    void ShowClearingLineTable();
    // 1 when the table was completed; 0 when a setting, the capping or a failed stake stopped it.
    int ShowTopsoilBenchingTable();
    int ShowTopsoilTable();
    int ShowBenchingTable();
    // The earthwork and slope-area tables: 1 when the table was completed. An interval's distance
    // and volumes stand on the row of its later stake, or with intervalOnEarlierRow on its earlier
    // one.
    int ShowClassedEarthworkTable();
    int ShowEarthworkTable(bool intervalOnEarlierRow);
    int ShowEarthworkPerKmTable();
    void ShowSlopeEdgeTable();
    int ShowSlopeAreaTable();
    void ShowLandBoundaryTable();
    void ShowLandAreaTable();
    int ShowStagedEarthworkTable(bool intervalOnEarlierRow);
    // The staged construction's areas and start and end lines of every section of the staged
    // range, measured from the start line to the end line the settings name; 1 with the staged
    // flag set, else 0 after showing why. Virtual so that a test can play staged results.
    virtual int ComputeStagedQuantities();

    // Drawings, each into the first drawing view; an index of -1 is every section, -2 the
    // navigation tree's choice.
    void DrawSlopeEdgePlan();
    void DrawLandUseMap();
    // Every row of the measurement start line (end 0) or end line (end 1), the tree's sketches.
    void DrawConstructionLines(int end);
    // The sections of the staged range that carry staged areas, one under the other, computing
    // the stage first when needed: capped sections with their measurement lines in kilometre
    // columns, or on construction lines alone one column of construction-line sections. 0 when
    // the computation or a section fails.
    int DrawStagedSections();

    // The ground lines of stake index as typed, before any design, with a section's point (offset
    // h, elevation v) at (v + dX, dY - h) on the left and (v + dX, dY + h) on the right; -1 asks
    // for a row, -2 or below draws every stake of the computation range, centre grounds stacked
    // one spacing apart from dX down. Sections are prepared first where they are not.
    void DrawGroundLineSection(int index, double dX, double dY);
    void DrawGroundLineSection(int index);

    // Capped sections in the cross-section drawing the caller started: a point (offset h,
    // elevation v) lands at (v + dX, dY - h) on the left, (v + dX, dY + h) on the right. Section
    // index with its lines and labels, and under it by mode 0 its heights, areas and notes, 1 only
    // its centre line and station, 2 its construction lines and staged areas; 1.
    int DrawCappedSection(int index, double dX, double dY, int mode);
    // The capping logs of section index beside the section drawn at the same place; 1.
    int DrawCappingSteps(int index, double dX, double dY);
    // Section index by its start and end construction lines and staged areas alone; 1.
    int DrawConstructionLineSection(int index, double dX, double dY);
    // The sections whose capping failed, one under the other, capping first when needed.
    void FindFailedSections();
    // Section index, or for -1 every section of the computation range in kilometre columns, with
    // the capping logs; 0 when capping fails.
    int DrawSections(int index);
    // The sections packed on numbered paper sheets; mode 0 the capped sections, otherwise those of
    // the construction stage. 0, after saying why, when nothing can be laid out.
    int DrawSectionSheets(int mode);
    // The staged sections on paper sheets, computing the stage first when needed; 0 when that
    // fails.
    int DrawStagedSectionSheets();

    // The staged-construction manager dialog, which rebuilds the construction-line nodes.
    void ManageConstructionLines();

    // Reference sketches beside the template and wall tables, each in a new template drawing of
    // the main drawing view. A row outside its table draws nothing and asks for a row to be chosen.
    // The sketch of row row of a slope or ditch table, or of the template library ("HDM_MBK"),
    // mirrored for a left table.
    void DrawTemplate(CString key, int row);
    // Library wall index with numbered corners, ratios, dimensions, area and connection lines; 1
    // when drawn.
    int DrawWallShape(int index);
    // Placement row row of the left (left non-zero) or right table: its start and end walls, and
    // under each the section at the row's start or end with the wall placed on it; 1 when drawn.
    int DrawWallPreview(int row, int left);
    // Face wall index on a slope of 1:0.5 as high as the wall, with its connection line; 1 when
    // drawn.
    int DrawFaceWall(int index);
    // A wall outline of increments from the corner (vStart up, hStart across), mirrored across
    // for a left wall, with its corner numbers, steep-step ratios and dimensions outside the wall.
    static void DrawWallOutline(const CArray<CDataUnit>& outline, BOOL mirror, CDrawingBuilder* view, double hStart,
                                double vStart);

    // What the data-input view's compute runs by data kind. Checks answer non-zero when the rows
    // are sound; left 1 is the left side.
    void DrawTinPoints(int model, int modelLayer);
    void ShowTinQueryTable();
    int CheckWallLibrary();
    int CheckFaceWallLibrary();
    int CheckWallPlacement(int left);
    int CheckFaceWallPlacement(int left);
    // The sketch of row row of construction line line, or of all its rows for a row below -1:
    // over the matching capped section when measuring on capped sections, else alone with its
    // centre line, station and centre elevation. A row that cannot be drawn is named in place of
    // the drawing.
    void DrawConstructionLines(int line, int row);
    // The terrain model's step after its points are drawn (what 0) or before both models are
    // drawn for the grid earthwork boundary (what 1), and the query of the typed points on model
    // 0 or 1.
    void UpdateTerrainModel(int what);
    void QueryTerrainPoints(int model);
    // Stake-out tables: retaining walls of a row and side, side stakes at single stations and
    // over a range, section points by offset and by coordinates; the excavation check of the
    // measured sections.
    void ComputeWallStakeout(int row, int left);
    void ComputeSideStakesSingle();
    void ComputeSideStakesRange(int row);
    void ComputeSectionPointsByOffset(int row);
    void ComputeSectionPointsByCoordinates(int row);
    void CheckExcavation();

private:
    // The settings of a new project.
    void ApplyDefaultSettings();

public:
    // 1. Embedded parts and models.
    CHdmFx m_HdmFx;                 // the sections surveyed on site
    CTin m_tin[2];                  // the natural and the design terrain model
    int m_bTinPtChecked[2] = {0, 0}; // the 3-D points of model 1 and 2 passed their check
    int m_bTinBuilt[2];             // model i was built or read; only a built model is saved
    CGridEarthwork m_GridEarthwork;
    int m_bGridEarthworkDone = 0;

    // 2. Settings, kept in the section's "[项目设置]" block unless said otherwise.
    double m_dGridBeyondTin;        // "方格网允许超数模"
    int m_nTinPointLimit;           // above it drawings ask and backups leave models out; not saved
    // How ground-line points are typed: offset 0 from the centre, 1 from the previous point, 2 by
    // X;Y; height 0 against the centre, 1 against the previous point, 2 as elevation.
    int m_nGroundOffsetType;        // "地面线平距类型"
    int m_nGroundHeightType;        // "地面线高差类型"
    int m_nGroundExtendMode;        // "地面线延伸方式": a ground line too short
    int m_bFillTroughExtend;        // "填方延伸路槽"
    int m_bCutTroughExtend;         // "挖方延伸路槽"
    // "松实系数1" ... "松实系数4": soil classes Ⅰ, Ⅱ, Ⅲ and rock.
    double m_dLooseFactor[4];
    int m_bPreferRockFill;          // "优先填石"
    int m_nVolumeMethod;            // "体积计算方式": 0 average end area, 1 prismoid
    int m_nTopsoilMode;             // "清表方式", 0 no clearing
    int m_bBenching;                // "挖台阶" on steep ground
    // "排水沟外侧允许高差": a ditch whose outer side ends closer to the ground is extended to it.
    double m_dDrainOutsideDz;
    int m_bDrainSlopeAsFill;        // "排水沟拉坡段做填方"
    int m_nOutsideDitchFillMode;    // "边沟外为填处理方式"
    int m_bCutWallNoVolume;         // "挖方挡墙不计方量"
    int m_bFillWallNoBuriedVolume; // "填方挡墙不计埋地方量"
    int m_bCutWallAboveGround;      // "挖方挡墙允许高出地面"
    int m_nEarthworkDecimals;       // "土石方取位", kept by the whole-line section
    int m_nAreaDecimals;            // "面积取位", kept by the whole-line section
    int m_nSlopeAreaDecimals;       // the slope-area table's strips and totals; not saved
    int m_nSlopeTotalDecimals;
    int m_bGroundAutoCut;           // "地面线自动截断"
    double m_dGroundCutWidth;       // "地面线截断宽度"; 1 m beyond the land boundary is always kept
    int m_bCountOverfill;           // "计入超填" in staged volumes
    int m_nPageColumns;             // "分页排放列数": sections per row of a sheet
    int m_nPageHAdjust;             // "分页图水平调整"
    int m_bPageColumnsSet;          // "是否指定分页排放列数"
    int m_bDrawGrid;                // "绘制横断面网格"
    double m_dMaxSectionWidth;      // widest section, left plus right land width; not saved
    double m_dDrawSpacing;          // "横断面图间距"
    double m_dDrawKmSpacing;        // "横断面图横向间距": between kilometre columns
    int m_nTinPointShow;            // "Tin三维点显示内容"
    int m_bDrawPageByKm;            // "横断面图按公里分页"

    // 3. Input tables.
    CArray<CTinPt> m_arTinPt[2];    // 3-D points of the natural and the design terrain model
    CArray<CTinPt> m_arTinQuery[2]; // points queried on model 1 and 2
    CArray<CTinPt> m_arTinQuery12; // points queried on both models
    CArray<CTinPt> m_arGridBoundary; // boundary of the grid earthwork, in the order typed
    CArray<CStrDmx> m_arDmx;        // ground line of every stake, as typed
    CArray<CFlKchQj> m_arFlKchQj;   // earthwork deduction ranges
    CArray<CStrSjx> m_arEditSjx;    // edited design lines of single sections
    CArray<CZhdSjx> m_arZhdSjx;     // per-stake design-line rows; not saved
    CArray<CHdmChqwJc> m_arChqwJc; // over/under-excavation checks
    CArray<CShgX> m_arShgX;         // construction lines of staged construction
    CArray<CXgHdm> m_arXgHdm;       // sections modified by hand
    CArray<CQchBt> m_arQchBt;       // topsoil clearing
    CStretchIndex m_TopsoilIndex;   // the checked topsoil rows by chainage; not saved
    CArray<CLcShd> m_arLcShd;       // riro-trough depths
    CArray<CChaoTian> m_arChaoTian[2]; // over-fill, left then right
    CArray<CZhdJk> m_arZhdJk;       // land-occupation widening
    CArray<CTshFlBl> m_arTshFlBl;   // soil and rock classes
    // Template tables by stake: left and right fill slope, cut slope, side ditch, drain ditch,
    // fill slope beyond the ditch, cut slope beyond the ditch.
    CArray<CMbData> m_arMb[12];
    CArray<CMbJsg> m_arJsg[2];      // intercepting ditches, left then right
    CArray<CPsgLp> m_arPsgLp[2];    // drain-ditch longitudinal slopes, left then right
    CArray<double> m_arDrainDepth[2]; // depth of every drain-ditch template row; not saved
    CArray<CDqMb> m_arDqMb;         // retaining-wall library
    CArray<CHmqMb> m_arHmqMb;       // protective face-wall library
    CArray<CDqSet> m_arDqSet[2];    // retaining-wall placement, left then right
    CArray<CDqFyData> m_arDqFyData[2]; // retaining-wall stake-out, left then right
    CArray<CHmqSet> m_arHmqSet[2]; // face-wall placement, left then right

    // 4. Computed state, dialog memory and further tables. A flag is 0 until its step has run on
    // the current input.
    CArray<CDDmSj> m_arDDmSj;       // section records of the ground-line stakes; not saved
    // The records the last reset dropped, which the next preparation takes over reset: their lines
    // keep their memory, so that an edit stored and computed again frees and allocates none of
    // them. Nothing else reads them; a new or opened project starts without.
    CArray<CDDmSj> m_arSpareSections;
    int m_bWallLibChecked = 0;
    int m_nWallRowHint[2] = {0, 0}; // placement row GetWallAt found last, left then right; not saved
    int m_bPrepared = 0;
    // The prepared records of the computation range hold each stake's ground lines as its row
    // reads them: set by the preparation, cleared by what extends or trims them for capping.
    int m_bGroundAsTyped = 0;
    int m_bDesignLinesMade = 0;
    int m_bStakeDataReady = 0;      // per-stake design data, the sections' base data
    int m_bCapped = 0;
    int m_bStagedDone = 0;
    // Ground lines from a terrain model: the width taken each side, and the filter dropping a
    // point closer in offset and in height than the two values.
    double m_dTinLineWidth;
    int m_bTinLineFilter;
    double m_dTinLineFilterDist;
    double m_dTinLineFilterDz;
    int m_bPlateElevOnly;           // "板块只标注高程"
    CTinToDmxDlg m_TinToDmxDlg;
    int m_nTinEdgeFactor;           // "Tin允许边的倍数"
    int m_nTinEdgeAngle;            // "Tin允许边角度"
    double m_dGridSpacing;          // "方格网间距"
    int m_nGridFormula;             // "方格网方量计算公式"
    int m_bGroundLabel;             // "地面线标注平距高程"
    int m_bSlopeLabel;              // "边坡标注平距高程"
    // Computation range (section indices), -1 unset.
    int m_nCalcFirst = -1;
    int m_nCalcLast = -1;
    int m_nPlateLabel;              // "横断面板块标注"
    int m_nSlopeNumber;             // "标注边坡编号"
    // "先戴帽再分期计量": 0 the two stages measured apart, 1 the capped sections by stage.
    int m_nStagedMeasure;
    int m_nStagedFirst = -1;        // section range of the staged computation, -1 unset
    int m_nStagedLast = -1;
    int m_nMeasureStartLine;        // "计量开始线"
    int m_nMeasureEndLine;          // "计量结束线"
    int m_nShgXShown = -1;          // the construction line the data-input view shows, -1 none
    int m_nShgXCloseMode;           // "施工线闭合方式"
    int m_nWallLengthMode;          // "挡墙长度计算方式": 0 by station difference, else along the wall
    int m_nShgXInputMode;           // construction lines: 0 one row per stake, 1 several; not saved
    CArray<CMbData> m_arMbLib;      // template library
    CArray<CDzhFyD> m_arDzhFyD;     // stake-out: fixed stakes at single stations
    CArray<CDzhFyLx> m_arDzhFyLx;   // fixed stakes over stretches
    CArray<CHdmDdFy> m_arHdmDdFy;   // the section at points measured by coordinates
    CArray<CHdmDzhFy> m_arHdmDzhFy; // the section at points measured by station and offset
    // Benches are cut where the ground is steeper than 1:m_dBenchMinSlope; their cross slope (%)
    // and width (m).
    double m_dBenchMinSlope;        // "挖台阶最小坡度"
    double m_dBenchSlope;           // "挖台阶平台坡度"
    double m_dBenchWidth;           // "挖台阶平台宽度"
    int m_bLcShdChecked = 0;        // riro-trough depths checked
};

#include "crosssection/construction_line.h"
#include "crosssection/design_line_rows.h"
#include "crosssection/drain_slope_row.h"
#include "crosssection/face_wall_rows.h"
#include "crosssection/ground_line_row.h"
#include "crosssection/intercepting_ditch_row.h"
#include "crosssection/land_widening_row.h"
#include "crosssection/overfill_row.h"
#include "crosssection/retaining_wall.h"
#include "crosssection/section_edit_rows.h"
#include "crosssection/section_record.h"
#include "crosssection/soil_class_row.h"
#include "crosssection/stakeout_rows.h"
#include "crosssection/template_row.h"
#include "crosssection/tin_point_row.h"
#include "crosssection/topsoil_row.h"
#include "crosssection/trough_depth_row.h"
#include "crosssection/wall_rows.h"
