#include "data_view_bench.h"

#include "widget_benchmarks.h"

#include "app/process_objects.h"

#include <memory>

namespace {

std::unique_ptr<DataViewModels> g_models;

} // namespace

DataViewModels& BenchModels()
{
    if (!g_models) {
        g_models = std::make_unique<DataViewModels>();
        g_pDoc = &g_models->doc;
        g_pPmZdView = &g_models->line;
        g_pHdm = &g_models->sections;
        g_pSuiDao = &g_models->tunnel;
    }
    return *g_models;
}

void LayOutForStore(CDataView& view, const char* key, int columns, int rows)
{
    view.ShowDataType("");
    view.ShowDataType(key);
    for (int col = view.m_List.GetColumnCount(); col <= columns; ++col)
        view.m_List.InsertColumn(col, "数据", LVCFMT_LEFT, 60, col);
    view.m_List.SetRowCount(rows + 1);
    view.MarkLaidOut();
}

int RunDataViewBenchmarks(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv, [] {
        g_models.reset();
        g_pDoc = nullptr;
        g_pPmZdView = nullptr;
        g_pHdm = nullptr;
        g_pSuiDao = nullptr;
    });
}
