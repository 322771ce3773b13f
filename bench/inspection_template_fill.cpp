// A 5,000-row inspection sheet (500 pages of a 20-row template page) filled into a copy of its
// Excel template and saved, against a reference that writes the same cell texts into a copy of
// the template through CXlsxWorkbook::SetCellText and saves it, without repeating the page's
// styles, heights, merged ranges or breaks. "x_reference" should stay within 4.

#include "graphics/excel/excel_mb.h"
#include "graphics/xlsx_workbook.h"
#include "inspection/ui/jc_view.h"
#include "platform/codepage.h"
#include "platform/file_paths.h"
#include "platform/qt_user_interaction.h"
#include "support/widget_benchmarks.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <chrono>
#include <memory>

namespace {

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

double SecondsOf(auto&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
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
    state.counters["x_reference"] = fill / reference;
    view.reset();
    SetWorkbookHost(nullptr);
}

} // namespace

BENCHMARK(BM_FillTemplate)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
