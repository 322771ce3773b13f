// The inspection records' two jobs that grow with the data, in one run.
// The export of the layered records from the generation dialog's section grid: all five kinds,
// the contractor's records and the supervisor's spot checks, measured values made for every record
// (spot checks linked to their contractor's record, cross slopes to the levelling), over 20 layers
// of 10 and 100 batches of ten sections. Ten times the batches may cost at most fifteen times the
// time ("100_vs_10").
// A 5,000-row inspection sheet (500 pages of a 20-row template page) filled into a copy of its
// Excel template and saved, against a reference that writes the same cell texts into a copy of
// the template through CXlsxWorkbook::SetCellText and saves it, without repeating the page's
// styles, heights, merged ranges or breaks. "x_reference" should stay within 4.

#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "crosssection/hdm.h"
#include "geometry/number_text.h"
#include "geometry/random_in_range.h"
#include "graphics/excel/excel_mb.h"
#include "graphics/xlsx_workbook.h"
#include "inspection/layer_export.h"
#include "inspection/section_batches.h"
#include "inspection/ui/jc_view.h"
#include "platform/codepage.h"
#include "platform/file_paths.h"
#include "platform/qt_user_interaction.h"
#include "support/figures.h"
#include "support/layered_sections.h"
#include "support/median_timing.h"
#include "support/seconds_of.h"
#include "support/widget_benchmarks.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <chrono>
#include <memory>
#include <vector>

namespace inspection_export_bench {

constexpr int kExportLayers = 20;
constexpr int kBatchSections = 10;
constexpr int kBatchCounts[2] = {10, 100};

// The section grid as the dialog holds it: a row a section, an empty row after every batch.
class ExportSectionGrid : public CSectionGridCells {
public:
    int GetRowCount() const override { return static_cast<int>(m_cells.size()); }
    const CString& GetCellText(int row, int col) const override { return m_cells[row][col]; }
    void SetCellText(int row, int col, const CString& text) override { m_cells[row][col] = text; }
    void ResetRows(int count) override { m_cells.assign(static_cast<size_t>(count), std::vector<CString>(ColumnCount)); }

private:
    std::vector<std::vector<CString>> m_cells;
};

// A station and its backsight beside the line, benchmarks above the layers.
void AddExportControlPoint(CPmZdView& line, const char* name, double x, double y, const char* h)
{
    CPmZdView::CKzd point;
    point.m_strName = name;
    point.m_strX = FormatDouble(x, 3);
    point.m_strY = FormatDouble(y, 3);
    point.m_strH = h;
    point.m_dX = x;
    point.m_dY = y;
    line.m_arrKzd.Add(point);
}

struct ExportSetup {
    CPmZdView line;
    CHdm sections[2];
    CJcModel records[2];
    ExportSectionGrid grids[2];

    ExportSetup()
    {
        line.m_dMileageOrigin = 0.0;
        AddExportControlPoint(line, "A", 0.0, -40.0, "");
        AddExportControlPoint(line, "B", 2000.0, -40.0, "");
        AddExportControlPoint(line, "BM1", 0.0, 30.0, "112.500");
        AddExportControlPoint(line, "BM2", 2000.0, 30.0, "112.700");
        line.m_bControlPointsDone = 1;
        g_pPmZdView = &line;
        for (int k = 0; k < 2; ++k) {
            layered_sections::Lay(sections[k], kBatchCounts[k] * kBatchSections);
            g_pHdm = &sections[k];
            records[k].m_layerCount = kExportLayers;
            records[k].BuildLayering();
            CutIntoBatches(k);
        }
        g_pHdm = nullptr;
    }
    ~ExportSetup() { g_pPmZdView = nullptr; }

    // Every section in its batch of ten, the batch's set-up typed on its first row, 30 % of each
    // batch marked for the spot check.
    void CutIntoBatches(int k)
    {
        ExportSectionGrid& grid = grids[k];
        const int count = records[k].m_sections.GetSize();
        grid.ResetRows(count + count / kBatchSections + 1);
        int row = 0;
        for (int i = 0; i < count; ++i) {
            if (i % kBatchSections == 0) {
                row += i > 0;
                grid.SetCellText(row, CSectionGridCells::StationSetup, "A;B;BM1;BM2");
            }
            grid.SetCellText(row++, CSectionGridCells::Station,
                             line.FormatStation(records[k].m_sections[i].m_section->m_Zh.station, 1, -100));
        }
        grid.SampleSpotChecks(true, 30.0, false);
    }

    // One export of every layer, bottom layer first, into emptied arrays; its seconds.
    double ExportSeconds(int k, benchmark::State& state)
    {
        CJcModel& model = records[k];
        for (int kind = 0; kind < CJcModel::LayerKindCount; ++kind)
            for (const bool spotCheck : {false, true})
                model.LayerRows(CJcModel::LayerKind(kind), spotCheck).RemoveAll();
        g_pHdm = &sections[k];
        SeedRandom(1);
        const auto start = std::chrono::steady_clock::now();
        CLayerRecordExport exporter(model, line, "默认");
        std::fill(std::begin(exporter.m_kinds), std::end(exporter.m_kinds), true);
        exporter.m_selfCheck = exporter.m_spotCheck = true;
        CJcModel::CLinkedRowIndex links(model);
        exporter.m_makeMeasured = [&](const CString& key, int row) { return model.GenerateMeasuredData(key, row, &links); };
        for (int layer = model.m_builtLayerCount - 1; layer >= 0; --layer)
            if (!exporter.ExportLayer(layer, grids[k]).IsEmpty())
                state.SkipWithError("a section of the grid was not found");
        const double seconds = median_timing::ElapsedMs(start) / 1000.0;
        g_pHdm = nullptr;
        if (exporter.m_measuredFaults > 0)
            state.SkipWithError(exporter.m_firstMeasuredFault.GetString());
        if (model.LayerRows(CJcModel::LayerLevelling, true).GetSize() != kExportLayers * kBatchCounts[k])
            state.SkipWithError("not one spot check a layer and batch");
        return seconds;
    }
};

std::unique_ptr<ExportSetup>& TheExportSetup()
{
    static std::unique_ptr<ExportSetup> setup;
    if (!setup) {
        setup = std::make_unique<ExportSetup>();
        // The line model is a widget: it ends before the application object.
        ReleaseBeforeExit([] { setup.reset(); });
    }
    return setup;
}

void BM_ExportWithMeasuredData(benchmark::State& state)
{
    ExportSetup& setup = *TheExportSetup();
    if (setup.records[1].m_builtLayerCount != kExportLayers) {
        state.SkipWithError("the layering has not 20 layers");
        return;
    }
    double small = 0.0, large = 0.0;
    for (auto _ : state) {
        small += setup.ExportSeconds(0, state);
        large += setup.ExportSeconds(1, state);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["ms_10"] = 1e3 * small / runs;
    state.counters["ms_100"] = 1e3 * large / runs;
    figures::Limit(state, "100_vs_10", large / small, 15);
}
BENCHMARK(BM_ExportWithMeasuredData)->Unit(benchmark::kMillisecond)->Iterations(3);

constexpr int kSheetRows = 5000;
constexpr int kPageRows = 20;
constexpr int kBodyFirst = 6;
constexpr int kBodyRows = 10;
constexpr int kColumns = 6;

QTemporaryDir& Folder()
{
    static QTemporaryDir folder;
    return folder;
}

CString InFolder(const char* name)
{
    return FromQtPath(Folder().path()) + "\\" + name;
}

// The filled workbook is saved where the save dialog would have put it; nothing is opened.
class CSaveInFolder : public CQtUserInteraction {
public:
    int ChooseFiles(const CFileChoice&, CStringArray& paths) override
    {
        paths.RemoveAll();
        paths.Add(InFolder("filled.xlsx"));
        return IDOK;
    }
    BOOL OpenWithDefaultProgram(const CString&) override { return TRUE; }
};

// A page of 20 rows with a merged title, a tall first row and bordered body cells, its
// settings saved into it.
void MakeTemplate(CExcelMb& templates)
{
    const CString path = InFolder("t.xlsx");
    lxw_workbook* book = workbook_new(ToLinuxPath(path).c_str());
    lxw_worksheet* sheet = workbook_add_worksheet(book, GbkToUtf8("平面").c_str());
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);
    lxw_format* border = workbook_add_format(book);
    format_set_border(border, LXW_BORDER_THIN);
    worksheet_set_row(sheet, 0, 30, nullptr);
    worksheet_merge_range(sheet, 0, 0, 0, kColumns - 1, GbkToUtf8("平面位置检测表").c_str(), bold);
    for (int row = kBodyFirst - 1; row < kBodyFirst - 1 + kBodyRows; ++row)
        for (int col = 0; col < kColumns; ++col)
            worksheet_write_blank(sheet, row, col, border);
    workbook_close(book);

    templates.m_strFolder = FromQtPath(Folder().path()) + "\\";
    templates.m_strFileName = "t.xlsx";
    CExcelMb::CExcelTable& plan = templates.m_arrTables[1];
    plan.m_strSheetName = "平面";
    plan.m_nPageRows = kPageRows;
    plan.m_nBodyFirstRow = kBodyFirst;
    plan.m_nBodyLastRow = kBodyFirst + kBodyRows - 1;
    for (int col = 1; col <= kColumns; ++col)
        plan.m_colMap.Add(XlsxColumnName(col).c_str(), std::to_string(col).c_str());
    CExcelMb::CExcelCell page;
    page.m_strCellNo = "E20";
    page.m_strData = "第 [当前页] 页 共 [总页数] 页";
    plan.m_arrCells.Add(page);
    templates.SaveSettings();
}

void BM_FillTemplate(benchmark::State& state)
{
    CWorkbookHost host;
    SetWorkbookHost(&host);
    CSaveInFolder answers;
    CUserInteractionScope scope(&answers);
    auto view = std::make_unique<CJcView>();
    view->BuildTemplateCatalogue();
    MakeTemplate(view->m_layerTemplates);
    view->CreateTable(kSheetRows, kColumns, "平面位置检测表", TRUE);
    for (int row = 1; row <= kSheetRows; ++row)
        for (int col = 1; col <= kColumns; ++col)
            view->SetCellText(row, col, CString("K0+") + std::to_string(row).c_str() + "/" + std::to_string(col).c_str());
    double fill = 0.0, reference = 0.0;
    for (auto _ : state) {
        view->NoteSheetTemplate(true, CJcModel::LayerPlan, false);
        fill += SecondsOf([&] { view->FillExcelTemplate(); });

        const CString copy = InFolder("reference.xlsx");
        QFile::remove(ToQtPath(copy));
        QFile::copy(ToQtPath(InFolder("t.xlsx")), ToQtPath(copy));
        reference += SecondsOf([&] {
            CXlsxWorkbook book;
            book.Open(copy);
            const int sheet = book.FindSheet("平面");
            const int pages = (kSheetRows + kBodyRows - 1) / kBodyRows;
            for (int r = 0; r < kSheetRows; ++r)
                for (int col = 1; col <= kColumns; ++col)
                    book.SetCellText(sheet, r / kBodyRows * kPageRows + kBodyFirst + r % kBodyRows, col,
                                     view->GetCellText(r + 1, col));
            for (int page = 0; page < pages; ++page)
                book.SetCellText(sheet, page * kPageRows + 20, 5,
                                 CString("第 ") + std::to_string(page + 1).c_str() + " 页 共 " +
                                     std::to_string(pages).c_str() + " 页");
            book.Save(InFolder("reference-out.xlsx"));
        });
    }
    state.counters["fill_ms"] = fill * 1000.0 / static_cast<double>(state.iterations());
    state.counters["reference_ms"] = reference * 1000.0 / static_cast<double>(state.iterations());
    figures::Limit(state, "x_reference", fill / reference, 4);
    view.reset();
    SetWorkbookHost(nullptr);
}

BENCHMARK(BM_FillTemplate)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace inspection_export_bench
