#pragma once
// The traverse and levelling adjustment view, a table view of the main frame (window 1002), over
// the adjustment's model: its button row, the input table of each traverse type, and the result
// tables built from the model by their codes, its drawings and exports, the scheme dialog and
// the traverse section of the project file, and the user's custom tables.

#include "table/table_view.h"
#include "traverse/dx_model.h"

class CCryptFile;
class QResizeEvent;
struct CDxTableSettings;
struct CSectionReadStatus;

class CDxView : public CTableView, public CDxModel {
public:
    // The code of the input table.
    static constexpr const char* kInputTable = "SHUJUSHURU";

    explicit CDxView(QWidget* parent = nullptr);
    // The view as the frame creates it, every member value-initialised; null without memory.
    static CDxView* CreateObject(QWidget* parent = nullptr);

    using CTableView::GetRowCount;

    // The model's reset, the view's table settings but the angle unit and the line counts, its
    // sign-off texts, and an empty table.
    void ResetData();

    // The traverse section of the project file, with the network drawing's settings it keeps; the
    // input table shown is stored first. Reading resets the view first.
    BOOL WriteData(CCryptFile& file);
    BOOL ReadData(CCryptFile& file, CSectionReadStatus* status = nullptr);

    void OnInitialUpdate() override;
    // The base's size handling, then the buttons placed again.
    void OnSize();
    // The ten visible buttons side by side, one pitch apart; nothing before they exist.
    void LayoutButtons();
    BOOL OnCommand(UINT id) override;

    // The scheme dialog; once accepted (and the project unlocked), the rows sized to the unknown
    // points of the new type, the geodesy set up, the tree rebuilt and the input table shown.
    void OnSchemeSettings();
    // The custom table shown, customised in the custom table dialog: its name and column groups,
    // then the table built again, its tree node renamed and the definitions written.
    void OnCustomTable();
    // The ten definitions of "table.cus": the user's copy, else the one installed with the program.
    // 1 when one was read; 0 when there is none (ten empty tables) or it cannot be read (named).
    int ReadCustomTables();
    // The user's copy written whole; 0 after naming the file and the reason when that failed.
    int WriteCustomTables();
    // The base's table settings, then the table built again.
    void OnTableSettings() override;
    // "CAD": on the input table a traverse imported from CAD, on any other table the table to CAD.
    void OnImportFromCad();
    // After every edit: the document marked modified and, on the input table, its cell rules.
    void OnDataChanged() override;
    // The input table stored, then the adjustment run.
    int Compute();

    // Builds and shows the table of the code: "SHUJUSHURU", "PMJSH", "GCHJSH", "KZD",
    // "CHENGGUO", "JINGDU", "SEEKERR", or "CUSTABLE" and 0 to 9. 1 when a result table was
    // built; for the input table the layout's result.
    int BuildTables(CString code);
    // A result column's key with its headings, span and width; an unknown key is told.
    void SetColumnByKey(int col, const CString& key);

    // The input table of types 0 to 3, 4 and 5, from the rows; 0 (with the scheme dialog
    // opened) when there is no row to show.
    int LayoutTraverseTable();
    int LayoutCoordinateTraverseTable();
    int LayoutLevellingTable();
    // The input table's texts into the rows; nothing unless the input table is shown.
    void StoreInputTable();
    // The input table's minimum rows, editable cells, hints, emptied protected cells and the
    // section length taken from the side; run after each layout of types 0 to 3 and each edit.
    void UpdateInputCells();

    // Every result table to Word (1) or Excel (0) in one run: 1 when it ran, 0 when refused or
    // cancelled.
    int ExportTables(int toWord);
    // The error search drawn in the main drawing view.
    void SeekTraverseError();
    // The traverse sketch and the point plot of the computed network.
    void DrawTraverseSketch();
    void DrawHeightSketch();

    CString m_strTableKey;   // the code of the table shown, empty for none

protected:
    void ShowComputedResult() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The traverse sketch (kind 0) or the point plot (kind 1) in the main drawing view.
    void DrawSketch(int kind);
    // The section's record from the view and the main drawing view; back into the view only.
    CDxTableSettings GetTableSettings() const;
    void SetTableSettings(const CDxTableSettings& settings);
    CDecimals Decimals() const;
    void TrimEndRows(const CString& code);

    // While the custom table dialog's result is being shown: a table left without columns is then
    // shown as it is, not customised again.
    bool m_bShowingCustomisedTable = false;
};
