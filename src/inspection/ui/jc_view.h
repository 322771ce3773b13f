#pragma once
// The construction inspection records view, a table view of the main frame (IDW_JC_VIEW). It
// holds the records' model and answers what needs a window: the table and drawing views it shows
// errors in, its buttons and the standard sign-off texts. Its sheets and remaining commands are
// not built yet: they record their calls (model/pending_entry_points.h).

#include "inspection/jc_model.h"
#include "platform/cstring.h"
#include "platform/cstringarray.h"
#include "platform/types.h"
#include "table/table_view.h"

class CJcView : public CTableView, public CJcModel {
public:
    explicit CJcView(QWidget* parent = nullptr);

    // The model's defaults, and the sheets' page options, sign-off layout and texts.
    void SetDefaults() override;
    // The text in place of the table and of both drawing views; empty shows them again.
    void ShowError(const CString& text) override;
    void SetErrorTextAll(const CString& text) { ShowError(text); }
    // Places the view's buttons in one row.
    void LayoutButtons();
    void OnSize();

    // "分层断面图": every layered section in the second drawing view.
    void DrawLayering();

    // Whether the layering has been done, which records need; it tells the user otherwise.
    BOOL CheckReadyForRecords();
    // The station and offset rows of the layer named in column 1 of the data-input grid's row,
    // for an "LJFC_" kind, each row's cells joined by ";". A non-empty message says why there are
    // none; the generator waits for the layering, so it reports that no row can be computed yet.
    void GenerateStationRows(CString* message, CString key, int row, CStringArray& rows);
    // The records' data settings dialog.
    void OnDataSettings();
    // The subgrade layering command.
    void OnLayering();
    // Its project button opens the whole line's project settings, which it shares.
    BOOL OnCommand(UINT id) override;
    // The inspection sheets of a record row: the layers' station, plan position, levelling,
    // elevation-and-crossfall and width records, and the structures' station, plan and levelling
    // records; supervisor 1 for the supervisor's spot check.
    void MakeStakeoutRecordTable(int supervisor, int row);
    void MakePlanPositionTable(int supervisor, int row);
    void MakeLevellingRecordTable(int supervisor, int row);
    void MakeElevationSlopeTable(int supervisor, int row);
    void MakeWidthTable(int supervisor, int row);
    void MakeStructureStakeoutTable(int supervisor, int row);
    void MakeStructurePlanTable(int supervisor, int row);
    void MakeStructureLevellingTable(int supervisor, int row);

protected:
    void resizeEvent(QResizeEvent* event) override;
};
