#pragma once
// The local curve setting-out view, a table view of the main frame (window 1007). It holds the
// setting-out model (its rows, settings and last computation), shows the stake-out table of the
// last computation, and runs the mode's commands: compute a row, the scheme settings, the table
// settings with a recomputation, and the station query.

#include "platform/cstring.h"
#include "setout/dlfy_model.h"
#include "setout/file/dlfy_section.h"
#include "table/table_view.h"

#include <array>
#include <functional>

class CCryptFile;
struct CSectionReadStatus;

class CDlFyView : public CTableView, public CDlFyModel {
public:
    // The kinds Calculate computes, in the order of comparison; the first fourteen data-input
    // keys of kKindKeys without their "DLFY_".
    enum { ComputedKindCount = 14 };
    struct CComputation {
        const char* kind;
        std::function<int(int)> compute;     // on a row of the kind's list
        const char* missingRowMessage;
    };

    explicit CDlFyView(QWidget* parent = nullptr);

    using CDlFyModel::GetRowCount;
    using CTableView::GetRowCount;

    // Empties the model and the table for a new, opened or closed project.
    void ResetData();
    // The local setting-out section of the project file, after its marker line: the settings,
    // the table's settings and every kind's rows. The reader resets the view first.
    BOOL WriteData(CCryptFile& file);
    BOOL ReadData(CCryptFile& file, CSectionReadStatus* status = nullptr);
    // Prepares the view for a new result, then computes a row of the kind (the data-input key
    // without "DLFY_"): 0 for the empty kind, which only clears, and for a row the kind's list
    // does not hold; else 1.
    int Calculate(CString kind, int row);
    // The scheme settings, then the last request again.
    void OnSettings();
    // The table settings, then the data-input view's current row computed again.
    void OnRecompute();
    // The station query on the last computed curve.
    void OnQuery();
    // Places the eight buttons the view shows in one row.
    void LayoutTable();
    // Fits a plane circle centre to the measured points of a circle-fitting row; not built yet,
    // it records its call (model/pending_entry_points.h).
    void FitCircleCentre(int row);

    void ShowError(CString text) override;
    CResultTable& StakeTable() override { return *this; }
    int ElevationDecimals() const override { return m_nElevationDecimals; }

    void OnInitialUpdate() override;
    void OnSize();
    BOOL OnCommand(UINT id) override;

    std::array<CComputation, ComputedKindCount> m_computations;
    CString m_strCalcKey;    // the kind of the last request, empty for none

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // What the project file keeps of the table, and back.
    CDlFyTableSettings GetTableSettings() const;
    void SetTableSettings(const CDlFyTableSettings& settings);
    // The extra stakes the computation left without a row are listed as not found.
    void MarkUnplacedExtraStakes();
    void EnableTotalStation(bool enabled);
};
