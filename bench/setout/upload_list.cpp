// Building the upload list of the communication dialog from a result table, with the station
// name rule, for 10,000 and 100,000 rows: ten times the rows should cost at most fifteen times
// the time, and the list of 100,000 rows should stay within three times collecting the table's
// points alone.

#include "geometry/number_text.h"
#include "instrument/point_name_rules.h"
#include "instrument/ui/port_dlg.h"
#include "support/figures.h"
#include "table/table_view.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace upload_list_bench {

double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::unique_ptr<CTableView> StationTable(int rows)
{
    auto table = std::make_unique<CTableView>();
    table->CreateTable(rows, 4, "逐桩坐标表");
    table->SetColumn(1, "桩号", "");
    table->SetColumn(2, "坐标", "X", 2);
    table->SetColumn(3, "", "Y");
    table->SetColumn(4, "高程", "H");
    for (int r = 1; r <= rows; ++r) {
        const int metres = r * 20;
        CString station;
        station.Format("K%d+%03d.000", metres / 1000, metres % 1000);
        table->SetCellText(r, 1, station);
        table->SetCellText(r, 2, FormatDouble(3000.0 + r * 0.5, 3));
        table->SetCellText(r, 3, FormatDouble(500.0 + r * 0.25, 3));
        table->SetCellText(r, 4, FormatDouble(10.0 + r % 17, 3));
    }
    table->SetPointColumns(1, 0, 2, 3, 4, 0, 0, 0, 0);
    return table;
}

// Seconds of building the list and of collecting the points alone, the best of three rounds.
std::pair<double, double> TimeUploadList(int rows)
{
    const std::unique_ptr<CTableView> table = StationTable(rows);
    CPortDlg dialog;
    dialog.m_nPointNameConversion = NameStation;
    dialog.Create(CPortDlg::IDD, nullptr);
    dialog.m_pTableView = table.get();
    double list = 1e30, collect = 1e30;
    for (int round = 0; round < 3; ++round) {
        auto start = std::chrono::steady_clock::now();
        dialog.OnMakeUploadData();
        list = std::min(list, Seconds(start));
        start = std::chrono::steady_clock::now();
        CStringArray records;
        table->CollectPoints(TRUE, FALSE, FALSE, &records);
        benchmark::DoNotOptimize(records.GetSize());
        collect = std::min(collect, Seconds(start));
    }
    dialog.DestroyWindow();
    return {list, collect};
}

void BM_UploadListFromStationTable(benchmark::State& state)
{
    for (auto _ : state) {
        const double small = TimeUploadList(10000).first;
        const auto [large, collect] = TimeUploadList(100000);
        state.SetIterationTime(large);
        figures::Limit(state, "rows_100k_vs_10k", large / small, 15);
        figures::Limit(state, "list_vs_collect", large / collect, 3);
    }
}
BENCHMARK(BM_UploadListFromStationTable)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace upload_list_bench
