#pragma once
// A data kind's store from the grid against a loop that copies the same texts into its records,
// in the same run: within three times the copy ("x_copy"). The first store, untimed, touches the
// records' memory for the first time; the stores and copies then reuse it.

#include "datainput/data_view.h"
#include "support/figures.h"
#include "support/seconds_of.h"

#include <benchmark/benchmark.h>

#include <cstddef>

// fields are the records' texts of the grid's columns 1, 2, ...
template <class Record, std::size_t N>
void StoreAgainstCopy(benchmark::State& state, CDataView& view, CArray<Record>& records, int rows,
                      CString Record::*const (&fields)[N])
{
    view.StoreGridToDoc(TRUE);
    const CListEx& grid = view.m_List;
    double store = 0.0;
    double copy = 0.0;
    for (auto _ : state) {
        records.RemoveAll();
        store += SecondsOf([&] { benchmark::DoNotOptimize(view.StoreGridToDoc(TRUE)); });
        copy += ReferenceSecondsOf(state, [&] {
            records.RemoveAll();
            records.SetSize(rows);
            for (int r = 0; r < rows; ++r)
                for (std::size_t c = 0; c < N; ++c)
                    records[r].*fields[c] = grid.GetCellText(r, static_cast<int>(c) + 1);
            benchmark::DoNotOptimize(records.GetData());
        });
    }
    state.SetItemsProcessed(state.iterations() * rows * static_cast<int64_t>(N));
    figures::Limit(state, "x_copy", store / copy, 3);
}
