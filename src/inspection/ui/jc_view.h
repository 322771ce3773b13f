#pragma once
// The construction inspection records view, a table view of the main frame (IDW_JC_VIEW). It
// holds the records' model and answers what needs a window: the table and drawing views it shows
// errors and sheets in, its buttons and the standard sign-off texts. The batch exports and the
// ledger tables are not built: their tree nodes record their calls (app/tree_dispatch.cpp).

#include "alignment/control_point_row.h"
#include "app/string_pair_array.h"
#include "graphics/excel/excel_mb.h"
#include "graphics/excel/ui/excel_mb_dlg.h"
#include "inspection/jc_model.h"
#include "platform/cstring.h"
#include "platform/cstringarray.h"
#include "platform/types.h"
#include "table/table_view.h"

#include <functional>
#include <memory>

class CCryptFile;
class CFcJcHelperDlg;
struct CJcTableSettings;
struct CSectionReadStatus;
struct CPlanDeviation;
struct CSheetDecimals;

class CJcView : public CTableView, public CJcModel {
public:
    explicit CJcView(QWidget* parent = nullptr);
    ~CJcView() override;

    // The records' section of the project file, after its marker line; the reader starts from a
    // new project's records.
    void ReadSection(CCryptFile& file, CSectionReadStatus& status);
    void WriteSection(CCryptFile& file);
    // What the section keeps of the view's table, and back.
    CJcTableSettings TableSettings() const;
    void ApplyTableSettings(const CJcTableSettings& table);

    // The engineering part and the date into the header texts that begin with their labels and
    // into the placeholders.
    void SetHeaderPartAndDate(const CString& part, const CString& date);
    // The station range of sections first..last, the layer's name, and the part and date made
    // of them, for a layered sheet.
    void SetLayerReportFields(int layer, int first, int last, const CString& date);

    // The view's buttons: "项目", "表格" captioned "设置" and "全站仪" shown, the graphics,
    // inspection, custom-table and compute buttons hidden.
    void OnInitialUpdate() override;
    // The model's defaults, and the sheets' page options, sign-off layout and texts.
    void SetDefaults() override;
    // The layering dropped, and the placeholders of the last sheet.
    void ResetData() override;
    // The text in place of the table and of both drawing views; empty shows them again.
    void ShowError(const CString& text) override;
    void SetErrorTextAll(const CString& text) { ShowError(text); }
    // Places the view's buttons in one row.
    void LayoutButtons();
    void OnSize();
    // The template settings window goes and comes back with the view.
    void OnShowWindow(BOOL show);

    // The tables each template set can take and the cell texts offered for them, and the sets'
    // folders; made once.
    void BuildTemplateCatalogue();
    // "资料模板设置": the template settings window over the layered or the structure templates.
    void OnTemplateSettings(bool layered);
    // The sheet last built written into a copy of its Excel template, page by page, and handed to
    // the user unsaved; a sheet without a template goes out as a plain table.
    void FillExcelTemplate();
    // The template table the sheet just built is filled into: a kind of the layered or the
    // structure sheets, the supervisor's spot check or the contractor's own.
    void NoteSheetTemplate(bool layered, int kind, bool spotCheck);

    // "分层断面图": every layered section in the second drawing view, shown where the first one
    // stands.
    void DrawLayering();

    // Opens the layered records' generation over the section grid kept with the project, once
    // the layering is built and the project unlocked; FALSE, having told why, when it cannot.
    BOOL CheckReadyForRecords();
    // The generation dialog, made at its first use; its options last while the program runs.
    CFcJcHelperDlg& GenerationDialog();
    // The model's station rows of a layered row, its message given back through message.
    void GenerateStationRows(CString* message, CString key, int row, CStringArray& rows);
    // The records' data settings dialog.
    void OnDataSettings();
    // The subgrade layering settings on the capped cross-sections; an accepted change drops the
    // layering and shows it made anew in "分层断面图".
    void OnLayering();
    // Its project button opens the whole line's project settings, which it shares; its table button
    // the records' data settings.
    BOOL OnCommand(UINT id) override;
    // The inspection sheets of a record row of the shown kind, the supervisor's spot check or the
    // contractor's own: 1 when the sheet was built, 0 when it stopped, having shown why unless the
    // layering could not be built.
    int MakeStakeoutRecordTable(bool spotCheck, int row);
    int MakePlanPositionTable(bool spotCheck, int row);
    int MakeLevellingRecordTable(bool spotCheck, int row);
    int MakeElevationSlopeTable(bool spotCheck, int row);
    int MakeWidthTable(bool spotCheck, int row);
    int MakeStructureStakeoutTable(bool spotCheck, int row);
    int MakeStructurePlanTable(bool spotCheck, int row);
    int MakeStructureLevellingTable(bool spotCheck, int row);
    // The two remark lines of a coordinate sheet: the set-up as resolved, the counts and, with a
    // backsight, its azimuth and distance; the set-up and count placeholders.
    void WriteSheetRemarks(const CPmZdView::CKzd& station, const CPmZdView::CKzd& backsight, int measuredCount,
                           int passCount, int noteAngleStyle);

    CStringPairArray m_pageTexts;      // placeholders of the sheet last built and their values
    CExcelMb m_layerTemplates;         // the Excel templates of the layered and structure sheets
    CExcelMb m_structureTemplates;
    CExcelMbDlg m_excelTemplateDlg;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    std::unique_ptr<CFcJcHelperDlg> m_generationDlg;
    CString m_templateFileShown;       // the template file when the settings window was opened
    CExcelMb* m_sheetTemplates = nullptr;  // the template set and table of the sheet last built
    int m_sheetTemplateTable = -1;

    // A template cell's text with the sheet's placeholders, the page number and count filled in.
    CString TemplateCellText(CString text, int page, int pages) const;

    // What one kind of layered-fill sheet gives the frame all of them run.
    struct CLayeredSheetKind {
        LayerKind kind;
        const char* title;
        int collection;              // the planned rows' kind: 0 the positions, 3 the stations only, -1 the sheet's own
        bool positions;              // check positions are used
        bool defaultPositions;       // the four standard ones where none are typed
    };
    // One run of the frame: the input row and what was found for it.
    struct CLayeredSheetRun {
        CFcJc* input = nullptr;
        int layer = -1;
        int first = 0, last = -1;    // the sections of the range
        CStringArray positions;
        CStringArray items;          // the check data's lines, or the planned ones
        CString title;
        double drawingOffset = 0.0;  // lowered for every section drawn
        int rows = 0;                // written
    };
    // The frame up to the items: the layering, the row, its layer, range and placeholders, the
    // positions, the title and the items. FALSE when it stopped, having shown why.
    BOOL StartLayeredSheet(const CLayeredSheetKind& sheet, bool spotCheck, int row, CLayeredSheetRun& run);
    // New plan and section drawings with the centre line, the control points where asked.
    void StartSheetDrawings(bool withControlPoints);
    // A section of the sheet one drawing spacing below the last, with the layer's line and the line
    // below it; the vertical offset it was drawn at.
    double DrawSheetSection(CLayeredSheetRun& run, int section);
    // The section's layered drawing, its layer's line and the line below it, at the vertical offset.
    void DrawSectionLayers(const CLayeredSheetRun& run, int section, double x0);
    // A check point in plan, and in its section drawn at the vertical offset.
    void MarkCheckPoint(int section, double offset, const CString& text1, const CString& text2);
    void MarkSectionPoint(double x, double y, const CString& text);
    // The text shown for a sheet's item that names no station or no section.
    static CString MissingStationText(const char* prefix, int item, const CString& station);

    // One resolved item of a coordinate sheet: its fields, section and station text, and its design
    // point with the offset, the design elevation in z and the plan position.
    struct CCoordinateItem {
        int n = 0;                   // counted from 1, unresolved items too
        int row = 0;
        CStringArray fields;
        int section = -1;
        double x0 = 0.0;             // the section's vertical offset in the section drawing
        CString stationText;
        CCheckPt design;
    };
    // The frame with the instrument set-up checked and the drawings started with the control points.
    BOOL StartCoordinateSheet(const CLayeredSheetKind& sheet, bool spotCheck, int row, CLayeredSheetRun& run,
                              CPmZdView::CKzd& station, CPmZdView::CKzd& backsight);
    // Walks the items: a section opened at a station more than 1 mm from the one that opened the
    // last, and drawn; positions resolved, unresolved ones skipped. FALSE when it stopped, having
    // shown why.
    BOOL WalkCoordinateItems(CLayeredSheetRun& run, int fieldCount, const char* prefix,
                             const std::function<BOOL(CCoordinateItem&)>& writeRow);
    void SetStationColumns(int s, bool oneColumn);
    void WriteStationColumns(int row, int s, bool oneColumn, const CCoordinateItem& item, int distanceDecimals);
    void MarkCoordinateItem(const CCoordinateItem& item, const CString& label, const CSheetDecimals& decimals);

    // What a structure sheet reads before its table: the row, its points and the set-up.
    struct CStructureSheetRun {
        CJgwJc* input = nullptr;
        CArray<CJcPt> points;
        CPmZdView::CKzd station, backsight;
        CString title;
    };
    BOOL StartStructureSheet(const char* key, const char* title, const char* noData, bool spotCheck, int row,
                             CStructureSheetRun& run);
    void MarkStructurePoint(const CJcPt& point);
    // Where the groups of a stake-out record begin.
    struct CStakeoutColumns {
        int design = 0, measured = 0, angles = 0, deviations = 0;
    };
    CStakeoutColumns SetStakeoutColumns(int first, int h, int a, int p);
    void WriteDeviations(int row, int col, const CPlanDeviation& deviation, int decimals);
    // The azimuth from the station into the column and the distance, rounded to the view's own
    // distance decimals, two columns on; the rounded distance.
    double WriteAzimuthDistance(int row, int col, const CPmZdView::CKzd& station, double x, double y,
                                int angleDecimals, int distanceDecimals);

    // What the two levelling sheets share: the columns, the bounds, the sections of a layer's sheet.
    struct CLevellingSheet {
        CLayeredSheetRun* layered = nullptr;   // null for a structure's sheet
        int backsight = 2, intermediate = 3, foresight = 4, sightHeight = 5;
        double low = 0.0, high = 0.0, closureFactor = 0.0;
        bool IsStructure() const { return layered == nullptr; }
    };
    // The reading columns from the backsight's on, the intermediate sights in the foresight column
    // where they have none of their own, and the columns after them.
    void SetLevellingColumns(CLevellingSheet& sheet);
    // A layer's planned check points with their design elevations, where nothing is measured yet.
    int WriteLevellingPlan(CLevellingSheet& sheet);
    // The reduced readings of a checked line, one row a point, the closure and the counts below.
    int WriteLevellingReadings(CLevellingSheet& sheet, CArray<CJcPt>& points);

    // The elevation and cross-slope sheet's layouts: point by point (0, 1) and per section (2-4).
    int MakeElevationSlopeByPoint(CLayeredSheetRun& run, int layout);
    int MakeElevationSlopeBySection(CLayeredSheetRun& run, int layout);
};
