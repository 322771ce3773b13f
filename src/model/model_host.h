#pragma once
// What model code (computations, records, file sections) needs of the document, the drawing views
// and the process's other models, so that it includes no window or application header. The
// application answers from its process-wide objects; where they are not set (a test without
// windows) a model reads as a new project's and shows nothing.

#include "platform/cstring.h"
#include "platform/cstringarray.h"

class CBridge;
class CDrawingBuilder;
class CHdm;
class CPmZdView;

namespace model_host {

// The version of the project file being read; readers convert older rows by it.
int FileVersion();
// Set while files are read only for the combined route drawings: nothing visible may change.
bool IsQuietLoad();
// Marks the project modified, so that closing asks to save it.
void SetModified();
// The status bar tells how far a project file has been read, in percent; -1 when reading ended.
void ShowReadProgress(int percent);
// The first pane of the status bar.
void ShowStatusText(const CString& text);
// An automatic backup copy of the project of that kind; 0 when none was written.
int AutoBackup(int kind);

// Asks the user to pick one of the choices (at most six) under the prompt: the index picked, or
// -1 when the user cancelled or picked none.
int ChooseOne(const CString& prompt, const CStringArray& choices);

// The whole-line tree of the navigation panel: selects the node of an input table by its key
// ("PM", "LK", ...) as a click on it would, so that the table is shown; and clears the tree's
// selection, so that selecting a node that was selected runs it again.
void SelectTableNode(const CString& key);
void ClearTableSelection();
// The data-input view shows the data kind of a key; an empty key shows none.
void ShowDataType(const CString& key);
// The frame shows the named layout of its right-hand panes ("PMZD_DATATABLE", "DRAW", ...),
// switching only when another one is shown.
void ShowViews(const CString& layout);

// The fault text of a checked table, shown in both drawing views in place of a drawing; an empty
// text shows the drawings again.
void ReportTableFault(const CString& message);
// The same for the main drawing view alone.
void ShowNoDrawingText(const CString& text);
// A text in the whole-line result pane in place of a table, and in both drawing views in place
// of a drawing.
void ShowResultPaneText(const CString& text);

// The continuous station of a station text on the route, below -1e9 where none is; and the
// tolerance within which two stations are one ("桩号允许偏差").
double ParseStation(const CString& text);
double StationTolerance();

// The navigation panel's node of a whole-line input table ("PM", "ZDMSHJ", ...) shows whether the
// table is sound; a fault while the whole-line tree is shown also selects the node, which brings
// its table up as a click would. An id without a node marks nothing.
void MarkWholeLineTable(const CString& id, bool faulty);
// The cross-section node of an input table by its data-kind key ("HDM_MBK", ...) after the
// table's check: sound or faulty; with selectFault, a fault while the cross-section tree is shown
// also selects it.
void MarkCrossSectionTable(const CString& key, bool faulty, bool selectFault = true);
// The same node while its table is being worked through, neither sound nor faulty yet.
void MarkCrossSectionTablePreparing(const CString& key);
// The node "控制点数据" after the control-point check.
void MarkControlPoints(bool sound);
// While the whole-line tree is shown, selects its current node again.
void ReselectWholeLineNode();
// Lists the construction lines, by name, under the cross-section node "施工线数据输入".
void ShowConstructionLines(const CStringArray& names);
// The current node of the tunnel tree after a check: sound or faulty.
void MarkTunnelCurrentNode(bool sound);
// A table's node of the tunnel tree after its check, whichever node is current: the design
// section library, the layout, the offset and lift tables, and the continuous measured points of
// a lining stage, whose node a fault also selects.
enum class TunnelTable { Library, Layout, CentreOffset, Lift, StagePoints };
void MarkTunnelTable(TunnelTable table, bool sound, int stage = 0);

// The main drawing view starts a new plan drawing, as the plan's computation does before it
// builds the element chain; nothing where there is no view.
void StartPlanDrawing();
// The main drawing view starts a new, empty drawing of the kind it holds.
void RenewMainDrawing();
// The drawing of the main drawing view, which the plan drawings add to; null without a view.
CDrawingBuilder* MainDrawing();
// The drawing of the second drawing view, beside the main one; null without a view.
CDrawingBuilder* SecondDrawing();
// The main drawing view's switch buttons: 1 shows the first, "断面图", 0 none.
void ShowDrawingSwitchButtons(int mode);

// The whole-line project settings that drawings follow: a track line takes the track's
// cross-section scale, and "平面图桩号朝向" 1 turns the station labels of plan drawings.
bool IsTrackLine();
bool TurnsPlanStationLabels();

// The main drawing view's cross-section drawing values: 0 the section scale, 1 the template
// scale, 2 the text height. Null without a view.
double* SectionDrawingValue(int which);

// Drops the inspection records' layering and results, which are built on the computed sections.
void ResetInspectionResults();

// A text the program keeps encoded with the text codec's alphabet 1, decoded.
CString StoredText(const char* encoded);

// The whole-line, cross-section and bridge models, null where the process has none.
CPmZdView* WholeLineModel();
CHdm* CrossSectionModel();
CBridge* BridgeModel();

} // namespace model_host
