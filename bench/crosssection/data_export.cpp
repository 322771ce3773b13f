// The data exchange's cost as the data grow. Export: ground-line rows of 20 points a side in the
// three-line form, against writing the same bytes with CStdioFile::WriteString alone; the export
// should stay within three times that ("export_vs_writes"), and 100,000 rows within twelve times
// 10,000 ("rows_100k_vs_10k"). Preview: the adjusted preview of a 100 MiB point file reads its
// first lines only, so it should take no more than twice the preview of a 1 MiB file
// ("100MiB_vs_1MiB").

#include "crosssection/exchange/data_export.h"
#include "crosssection/ui/data_in_set_dlg.h"
#include "datainput/import_rows.h"
#include "geometry/number_text.h"
#include "platform/cfile.h"
#include "platform/import_text.h"
#include "support/figures.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace data_export_bench {

constexpr int kPointsPerSide = 20;

double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

CString SideText(int row, int sign)
{
    CString side;
    for (int k = 1; k <= kPointsPerSide; ++k)
        side += (k > 1 ? "|" : "") + FormatDouble(k * 1.5, 2) + ";" + FormatDouble(sign * (row % 7) * 0.1 + k * 0.01, 3);
    return side;
}

std::vector<CStringArray> GroundRows(int count)
{
    std::vector<CStringArray> rows(static_cast<size_t>(count));
    for (int r = 0; r < count; ++r) {
        CStringArray& row = rows[static_cast<size_t>(r)];
        row.Add(FormatInt(r + 1));
        row.Add(FormatDouble(r * 20.0, 3));
        row.Add(FormatDouble(100.0 + r % 13, 3));
        row.Add(SideText(r, -1));
        row.Add(SideText(r, 1));
    }
    return rows;
}

// Seconds of the export and of the plain writes, the best of three rounds each.
std::pair<double, double> TimeExport(int count, const CString& path)
{
    const std::vector<CStringArray> rows = GroundRows(count);
    std::vector<CExportRow> pointers;
    for (const CStringArray& row : rows)
        pointers.push_back(&row);
    CDataExportChoice choice;
    choice.format = ExportGroundLineThreeLines;
    choice.lastColumn = 4;
    choice.columnCount = 5;
    const CStringArray titles;
    // The reference writes the very lines the export wrote, made beforehand.
    std::vector<CString> lines;
    for (const CStringArray& row : rows) {
        CString three[3];
        GroundLineThreeLines(row, three);
        for (const CString& line : three)
            lines.push_back(line + "\n");
    }
    double exportSeconds = 1e30, writeSeconds = 1e30;
    for (int round = 0; round < 3; ++round) {
        auto start = std::chrono::steady_clock::now();
        {
            CStdioFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText);
            WriteExportRows(file, choice, titles, pointers);
        }
        exportSeconds = std::min(exportSeconds, Seconds(start));
        start = std::chrono::steady_clock::now();
        {
            CStdioFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText);
            for (const CString& line : lines)
                file.WriteString(line);
        }
        writeSeconds = std::min(writeSeconds, Seconds(start));
    }
    return {exportSeconds, writeSeconds};
}

void BM_ExportGroundLineThreeLines(benchmark::State& state)
{
    QTemporaryDir folder;
    const CString path = CString(folder.filePath("ground.txt").toLocal8Bit().constData());
    for (auto _ : state) {
        const double small = TimeExport(10000, path).first;
        const auto [large, largeWrites] = TimeExport(100000, path);
        state.SetIterationTime(large);
        figures::Limit(state, "export_vs_writes", large / largeWrites, 3);
        figures::Limit(state, "rows_100k_vs_10k", large / small, 12);
    }
}
BENCHMARK(BM_ExportGroundLineThreeLines)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// A point file of about this many mebibytes, points throughout as a surveyed file holds them: a
// file of a few lines and a hole would have the preview search its first mebibyte of zeros for
// the last line end, a search no point file asks for.
CString PointFile(QTemporaryDir& folder, const char* name, int mebibytes)
{
    // A mebibyte of whole lines, written as often as asked.
    std::string lines;
    for (int i = 0;; ++i) {
        std::string line;
        // Appended piece by piece: GCC 12 warns falsely on "..." + a temporary string at -O3.
        line.append("P").append(std::to_string(i)).append(",").append(std::to_string(3000 + i)).append(",500.5,12.25\n");
        if (lines.size() + line.size() > (size_t{1} << 20))
            break;
        lines += line;
    }
    const QString path = folder.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    for (int k = 0; k < mebibytes; ++k)
        file.write(lines.data(), static_cast<qint64>(lines.size()));
    return CString(path.toLocal8Bit().constData());
}

double TimePreview(CDataInSetDlg& settings, const CString& path)
{
    settings.m_strFile = path;
    double best = 1e30;
    for (int round = 0; round < 5; ++round) {
        const auto start = std::chrono::steady_clock::now();
        CImportText file;
        file.Open(path, nullptr, CDataInSetDlg::PreviewBytes);
        benchmark::DoNotOptimize(ReadImportPreview(file, settings, 6, CDataInSetDlg::PreviewRecords).Rows().GetSize());
        best = std::min(best, Seconds(start));
    }
    return best;
}

void BM_PreviewOfLargePointFile(benchmark::State& state)
{
    QTemporaryDir folder;
    const CString small = PointFile(folder, "small.txt", 1);
    const CString large = PointFile(folder, "large.txt", 100);
    CDataInSetDlg settings;
    for (int n : {0, 1, 2, 3, 4, 5})
        settings.m_aColMap.Add(n);
    for (auto _ : state) {
        const double smallSeconds = TimePreview(settings, small);
        const double largeSeconds = TimePreview(settings, large);
        state.SetIterationTime(largeSeconds);
        // A floor of a millisecond keeps the timer's noise out of the comparison.
        figures::Limit(state, "100MiB_vs_1MiB", largeSeconds / std::max(smallSeconds, 0.001), 2);
    }
}
BENCHMARK(BM_PreviewOfLargePointFile)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1);
} // namespace data_export_bench
