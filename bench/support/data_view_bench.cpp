#include "data_view_bench.h"

#include "widget_benchmarks.h"

#include "app/process_objects.h"

#include <map>
#include <memory>
#include <string>

namespace {

// One set per benchmark source: the sources of a program each set their models up in their own way.
std::map<std::string, std::unique_ptr<DataViewModels>> g_models;

} // namespace

DataViewModels& BenchModels(std::source_location caller)
{
    std::unique_ptr<DataViewModels>& models = g_models[caller.file_name()];
    if (!models) {
        models = std::make_unique<DataViewModels>();
        ReleaseBeforeExit([&models] {
            models.reset();
            g_pDoc = nullptr;
            g_pPmZdView = nullptr;
            g_pHdm = nullptr;
            g_pSuiDao = nullptr;
        });
    }
    // Set on every call: a benchmark of another source may have pointed them at its own models.
    g_pDoc = &models->doc;
    g_pPmZdView = &models->line;
    g_pHdm = &models->sections;
    g_pSuiDao = &models->tunnel;
    return *models;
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

