// 3-D points read straight into a terrain model as a user imports them: a file of 1,000,000
// "name,code,Y,X,H" lines into the natural ground's point table, its columns laid out as the
// program lays them out, no thinning. Two halves, each against what it cannot do without:
// - the scan (the file read, each coordinate judged as its column judges typing, the points
//   stored) against a plain read of the same file (read whole, each coordinate by from_chars),
//   at most 3 times;
// - the model build (repeats merged, triangulation, edge filter, records), and the whole import,
//   against the Delaunay triangulation of the same points alone: CGAL's when it is installed,
//   which the whole import should stay within 2 times of, else the model's own.
// The scan of the same file with lines ended by CR alone should stay within 1.5 times of CR LF's.
// The memory the import adds at its peak should stay within 350 bytes a point, about what the
// model keeps. Times are the thread's processor time, steadier on a shared machine.

#include "crosssection/hdm.h"
#include "crosssection/tin/delaunay.h"
#include "crosssection/ui/data_in_set_dlg.h"
#include "datainput/import_rows.h"
#include "platform/cfile.h"
#include "support/data_view_bench.h"
#include "support/figures.h"
#include "support/process_memory.h"

#include <benchmark/benchmark.h>

#ifdef TESSELIN_HAVE_CGAL
#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#endif

#include <QTemporaryDir>

#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace terrain_import_bench {

constexpr int kPoints = 1000000;

// Survey coordinates over a square of about 10 m a point, in millimetres, each line ended by lineEnd.
std::string PointFile(const char* lineEnd = "\r\n")
{
    std::mt19937_64 random(7);
    const double side = 10.0 * std::sqrt(static_cast<double>(kPoints));
    std::uniform_real_distribution<double> along(0.0, side);
    std::string text;
    text.reserve(static_cast<size_t>(kPoints) * 48);
    char number[32];
    const auto append = [&](double value) {
        text.append(number, std::to_chars(number, number + sizeof number, value, std::chars_format::fixed, 3).ptr);
    };
    for (int k = 0; k < kPoints; ++k) {
        text += 'P';
        text.append(number, std::to_chars(number, number + sizeof number, k + 1).ptr);
        text += ",,";
        append(498000.0 + along(random));
        text += ',';
        append(3512000.0 + along(random));
        text += ',';
        append(100.0 + along(random) / 100.0);
        text += lineEnd;
    }
    return text;
}

// The plain read: the whole file in one piece, then the Y, X and H fields of each line by from_chars.
std::vector<CVertex> PlainRead(const CString& path)
{
    CFile file(path, CFile::modeRead);
    std::string bytes(static_cast<size_t>(file.GetLength()), '\0');
    file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    std::vector<CVertex> points;
    points.reserve(kPoints);
    const char* line = bytes.data();
    const char* const end = line + bytes.size();
    while (line < end) {
        const char* lineEnd = static_cast<const char*>(std::memchr(line, '\n', static_cast<size_t>(end - line)));
        if (!lineEnd)
            lineEnd = end;
        double fields[5] = {};
        const char* field = line;
        for (int k = 0; k < 5 && field < lineEnd; ++k) {
            const void* comma = std::memchr(field, ',', static_cast<size_t>(lineEnd - field));
            const char* fieldEnd = comma ? static_cast<const char*>(comma) : lineEnd;
            if (k >= 2)
                std::from_chars(field, fieldEnd, fields[k]);
            field = fieldEnd + 1;
        }
        points.emplace_back(fields[3], fields[2], fields[4]);
        line = lineEnd + 1;
    }
    return points;
}

double TriangulationSeconds(const std::vector<CVertex>& points)
{
#ifdef TESSELIN_HAVE_CGAL
    using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
    std::vector<Kernel::Point_2> plan;
    plan.reserve(points.size());
    for (const CVertex& p : points)
        plan.emplace_back(p.x, p.y);
    const double start = ThreadCpuSeconds();
    CGAL::Delaunay_triangulation_2<Kernel> triangulation(plan.begin(), plan.end());
    const double seconds = ThreadCpuSeconds() - start;
    benchmark::DoNotOptimize(triangulation.number_of_faces());
#else
    std::vector<CPlanPoint> plan;
    plan.reserve(points.size());
    for (const CVertex& p : points)
        plan.push_back({p.x, p.y});
    CTriangleMesh mesh;
    const double start = ThreadCpuSeconds();
    TriangulateDelaunay(plan, mesh);
    const double seconds = ThreadCpuSeconds() - start;
    benchmark::DoNotOptimize(mesh.triangles.data());
#endif
    return seconds;
}

void SetUpImport(CDataInSetDlg& settings)
{
    settings.m_bPointImport = TRUE;
    settings.m_bDirectTin = TRUE;
    settings.m_nLineEstimate = kPoints;
    // 点号, X, Y, H and 属性 from fields 1, 4, 3, 5 and 2.
    for (int n : {0, 1, 4, 3, 5, 2})
        settings.m_aColMap.Add(n);
}

void BM_ImportTerrainPoints(benchmark::State& state)
{
    // Freed memory stays with the allocator: the timed runs, the import's and the
    // triangulation's alike, work on memory the process holds (process_memory.h).
    KeepFreedMemory();
    QTemporaryDir folder;
    const auto written = [&](const char* name, const char* lineEnd) {
        const CString path = CString(folder.filePath(name).toLocal8Bit().constData());
        const std::string text = PointFile(lineEnd);
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        file.Write(text.data(), static_cast<UINT>(text.size()));
        return path;
    };
    const CString path = written("points.dat", "\r\n");
    const CString crOnlyPath = written("points-cr.dat", "\r");
    DataViewModels& models = BenchModels();
    models.sections.SetDefaults();
    CDataView& view = models.view;
    view.ShowDataType("");
    view.ShowDataType("TIN_PT_1");
    CDataInSetDlg settings;
    SetUpImport(settings);
    CTin& tin = models.sections.m_tin[0];
    double plainSeconds = 0, scanSeconds = 0, crOnlyScanSeconds = 0, freshImportSeconds = 0, importSeconds = 0, buildSeconds = 0;
    double triangulationSeconds = 0, bytesPerPoint = 0;
    for (auto _ : state) {
        double start = ThreadCpuSeconds();
        const std::vector<CVertex> plain = PlainRead(path);
        plainSeconds = ThreadCpuSeconds() - start;
        {
            CTerrainPointScan scan;
            CFileException error;
            start = ThreadCpuSeconds();
            ScanTerrainPointFile(path, view.m_List, settings, ',', scan, error);
            scanSeconds = ThreadCpuSeconds() - start;
            if (static_cast<size_t>(scan.points.GetSize()) != plain.size() || scan.refusal.IsSet())
                state.SkipWithError("the scan read another number of points");
        }
        {
            CTerrainPointScan scan;
            CFileException error;
            start = ThreadCpuSeconds();
            ScanTerrainPointFile(crOnlyPath, view.m_List, settings, ',', scan, error);
            crOnlyScanSeconds = ThreadCpuSeconds() - start;
            if (static_cast<size_t>(scan.points.GetSize()) != plain.size() || scan.refusal.IsSet())
                state.SkipWithError("the scan of CR-ended lines read another number of points");
        }

        // First on memory given back to the system, as a first import takes it: the growth is
        // the import's own.
        tin.Clear(0);
        malloc_trim(0);
        const long before = StatusKilobytes("VmRSS:");
        ResetPeakMemory();
        start = ThreadCpuSeconds();
        view.ImportTerrainPoints(path, settings, ',');
        freshImportSeconds = ThreadCpuSeconds() - start;
        bytesPerPoint = 1024.0 * static_cast<double>(StatusKilobytes("VmHWM:") - before) / kPoints;

        start = ThreadCpuSeconds();
        view.ImportTerrainPoints(path, settings, ',');
        importSeconds = ThreadCpuSeconds() - start;
        state.SetIterationTime(importSeconds);
        if (tin.GetPointCount() != kPoints || !models.sections.m_bTinBuilt[0])
            state.SkipWithError("the import built no model of every point");

        // The build alone, of the same points put into the model afresh as the import puts them.
        tin.Clear(static_cast<int>(plain.size()));
        for (const CVertex& p : plain)
            tin.AddPoint(p.x, p.y, p.z);
        start = ThreadCpuSeconds();
        models.sections.BuildTerrainModel(0, 1);
        buildSeconds = ThreadCpuSeconds() - start;
        triangulationSeconds = TriangulationSeconds(plain);
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
    state.counters["plain_read_ms"] = 1e3 * plainSeconds;
    state.counters["scan_ms"] = 1e3 * scanSeconds;
    figures::Limit(state, "scan_vs_plain_read", scanSeconds / plainSeconds, 3);
    state.counters["scan_cr_only_ms"] = 1e3 * crOnlyScanSeconds;
    figures::Limit(state, "scan_cr_only_vs_cr_lf", crOnlyScanSeconds / scanSeconds, 1.5);
    state.counters["build_ms"] = 1e3 * buildSeconds;
    state.counters["import_ms"] = 1e3 * importSeconds;
    state.counters["import_fresh_memory_ms"] = 1e3 * freshImportSeconds;
#ifdef TESSELIN_HAVE_CGAL
    state.counters["cgal_delaunay_ms"] = 1e3 * triangulationSeconds;
    state.counters["build_vs_cgal_delaunay"] = buildSeconds / triangulationSeconds;
    figures::Limit(state, "import_vs_cgal_delaunay", importSeconds / triangulationSeconds, 2);
#else
    state.counters["triangulation_ms"] = 1e3 * triangulationSeconds;
    state.counters["build_vs_triangulation"] = buildSeconds / triangulationSeconds;
    state.counters["import_vs_triangulation"] = importSeconds / triangulationSeconds;
#endif
    figures::Limit(state, "peak_growth_bytes_per_point", bytesPerPoint, 350);
    // The model's build benchmark measures its growth on memory the system gives it.
    tin.Clear(0);
    ReturnFreedMemory();
}
BENCHMARK(BM_ImportTerrainPoints)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace terrain_import_bench
