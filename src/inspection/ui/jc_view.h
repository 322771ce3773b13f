#pragma once
// The construction inspection records view, a table view of the main frame (IDW_JC_VIEW). It
// holds the records' model and answers what needs a window: the table and drawing views it shows
// errors in, its buttons and the standard sign-off texts. Its sheets and remaining commands are
// not built yet: they record their calls (model/pending_entry_points.h).

#include "app/string_pair_array.h"
#include "graphics/excel/excel_mb.h"
#include "inspection/jc_model.h"
#include "platform/cstring.h"
#include "platform/cstringarray.h"
#include "platform/types.h"
#include "table/table_view.h"

class CCryptFile;
struct CJcTableSettings;
struct CSectionReadStatus;

class CJcView : public CTableView, public CJcModel {
public:
    explicit CJcView(QWidget* parent = nullptr);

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

    CStringPairArray m_pageTexts;      // placeholders of the sheet last built and their values
    CExcelMb m_layerTemplates;         // the Excel templates of the layered and structure sheets
    CExcelMb m_structureTemplates;

protected:
    void resizeEvent(QResizeEvent* event) override;
};
