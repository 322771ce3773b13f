#pragma once
// The survey calculation tools view (window 1008): a table view showing one tool at a time over
// the tools' data and computations (CAuxModel). It builds the chosen tool's table from its layout
// and fills it from the tool's row store, and runs the settings and drawing commands.

#include "table/table_view.h"
#include "tools/aux_model.h"
#include "tools/file/tools_section.h"

class QResizeEvent;
struct CToolLayout;

class CAuxView : public CTableView, public CAuxModel {
public:
    explicit CAuxView(QWidget* parent = nullptr);
    ~CAuxView() override;

    using CAuxModel::GetRowCount;
    using CTableView::GetRowCount;

    CResultTable& ToolTable() override { return *this; }
    const CResultTable& ToolTable() const override { return *this; }
    int GetToolDecimals(Decimals kind) const override;

    // Stores the table shown, then builds the tool's table and fills it from its store, with the
    // results when the rows are valid: 1, or 0 for an empty key or one that is no tool
    // ("未知的数据类型").
    int SelectTool(CString key);
    // A new project's tools: no table, the settings', decimals' and sign-off texts' first
    // values, empty stores. The rows on screen are dropped, not stored.
    void ResetData();
    // The tools' section of the project file: the table shown is stored first; reading starts
    // from a new project's tools.
    BOOL WriteData(CCryptFile& file);
    BOOL ReadData(CCryptFile& file, CSectionReadStatus* status);
    // What the section keeps of the table.
    CAuxTableSettings GetTableSettings() const;
    void SetTableSettings(const CAuxTableSettings& settings);
    // The ten buttons of the button row side by side.
    void LayoutButtons();
    // Before a calculation: rows without input go, the others lose their results.
    void ClearResults();
    // "项目" (1124): the settings of the tool shown; after OK the tool is built and calculated
    // again under them.
    void OnSettings();
    void OpenSettingsLacking(const CString& reason) override;
    // "图形" (1133): calculates, then shows the drawing when the calculation made one.
    void OnShowDrawing();
    // "计算" (1126): clears old results, stores the rows and calculates the tool shown; a table
    // left without rows gets its empty rows back and nothing is computed, which the command
    // itself (sayWhenEmpty) tells the user. False when the calculation said something: the
    // table does not hold what its rows give.
    bool OnCalculate(bool sayWhenEmpty = false);
    // Makes the tool's input cells editable (every new cell is protected); a row being added at
    // the end of the trigonometric heights or the detail survey takes the station's values of
    // the row above into its empty cells.
    void UnlockInputCells();

    void OnInitialUpdate() override;
    // "表格" (1125): the table settings, then the tool laid out and calculated again under them,
    // whether the dialog was confirmed or not.
    void OnTableSettings() override;
    BOOL OnCommand(UINT id) override;
    void OnDataChanged() override;
    void OnSize();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The table of the tool (its index) laid out and filled from its store, input cells editable;
    // each stored row is judged as its cells are filled: true when every text is taken.
    bool FillToolTable(int tool, const CToolLayout& layout);
    // No input cell of the row is filled.
    bool IsBlankRow(int row) const;
    // The results of the table just filled, whose rows take their texts, calculated quietly;
    // false, the table then to be filled again, when there is nothing to calculate or the
    // calculation would say something.
    bool ShowResults();
};
