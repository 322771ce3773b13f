// The terrain model's texts against plain line reading and writing of the same lines: a model of
// 1000 x 1000 squares (2,000,000 triangles) written and read as model text, each way within
// three times the plain file; CASS files of 20,000 and 200,000 triangles read within three times
// a plain read, the larger costing at most twelve times the smaller.

#include "../tests/crosssection/tin_models.h"
#include "platform/cfile.h"
#include "platform/file_paths.h"
#include "support/figures.h"
#include "support/plain_lines.h"
#include "support/process_memory.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

namespace tin_text_bench {

double Survey(double x, double y)
{
    return 100.0 + 0.013 * (x - 3512000.0) - 0.021 * (y - 498000.0);
}

void BuildModel(CTin& tin, int nx, int ny)
{
    tin_models::BuildGrid(tin, nx, ny, 2.5, 3512000.0, 498000.0, Survey);
}

CString PathIn(const QTemporaryDir& folder, const char* name)
{
    return FromQtPath(folder.path()) + "\\" + name;
}

// The reads are timed with memory the process already holds, and the time to touch as much fresh
// memory as the model holds is reported beside them.
double FirstTouch(const CTin& tin)
{
    const size_t bytes = sizeof(CVertex) * static_cast<size_t>(tin.GetPointCount())
                         + sizeof(CEdge) * static_cast<size_t>(tin.GetEdgeCount())
                         + (sizeof(CTin::CNode) + sizeof(CTin::CNode*)) * static_cast<size_t>(tin.GetNodeCount());
    const double start = ThreadCpuSeconds();
    std::unique_ptr<char[]> memory(new char[bytes]);
    for (size_t at = 0; at < bytes; at += 4096)
        memory[at] = 1;
    benchmark::DoNotOptimize(memory.get());
    return ThreadCpuSeconds() - start;
}

double TimedWrite(const CTin& tin, const CString& path, int mode)
{
    const double start = ThreadCpuSeconds();
    CStdioFile file(path, CFile::modeCreate | CFile::modeWrite);
    tin.WriteText(file, mode);
    file.Close();
    return ThreadCpuSeconds() - start;
}

double TimedRead(CTin& tin, const CString& path, int mode)
{
    const double start = ThreadCpuSeconds();
    CStdioFile file(path, CFile::modeRead);
    tin.ReadText(file, mode);
    return ThreadCpuSeconds() - start;
}

void BM_ModelText(benchmark::State& state)
{
    KeepFreedMemory();
    QTemporaryDir folder;
    const CString model = PathIn(folder, "model.txt"), plain = PathIn(folder, "plain.txt");
    CTin tin;
    BuildModel(tin, 1000, 1000);
    const int triangles = tin.GetNodeCount();
    double write = 0, plainWrite = 0, read = 0, plainRead = 0, touch = 0;
    for (auto _ : state) {
        const double writeOnce = TimedWrite(tin, model, 0);
        write += writeOnce;
        plainWrite += PlainWrite(LinesOf(model), plain);
        const double readOnce = TimedRead(tin, model, 0);
        read += readOnce;
        long lines = 0;
        plainRead += PlainRead(model, lines);
        touch += FirstTouch(tin);
        state.SetIterationTime(writeOnce + readOnce);
        if (tin.GetNodeCount() != triangles)
            state.SkipWithError("the model read back has another number of triangles");
    }
    state.counters["triangles"] = triangles;
    state.counters["write_s"] = write;
    state.counters["plain_write_s"] = plainWrite;
    state.counters["read_s"] = read;
    state.counters["plain_read_s"] = plainRead;
    figures::Limit(state, "write_vs_plain", write / plainWrite, 3);
    figures::Limit(state, "read_vs_plain", read / plainRead, 3);
    state.counters["first_touch_s"] = touch;
}
BENCHMARK(BM_ModelText)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CassRead(benchmark::State& state)
{
    KeepFreedMemory();
    QTemporaryDir folder;
    struct Size {
        int nx, ny;
        CString path;
        double read = 0, plain = 0, touch = 0;
    };
    Size sizes[] = {{100, 100, PathIn(folder, "small.sjw")}, {400, 250, PathIn(folder, "large.sjw")}};
    for (Size& size : sizes) {
        CTin tin;
        BuildModel(tin, size.nx, size.ny);
        TimedWrite(tin, size.path, 1);
    }
    CTin tin;
    // Once untimed, so that the allocator holds the memory a read takes.
    for (const Size& size : sizes)
        TimedRead(tin, size.path, 1);
    for (auto _ : state) {
        double seconds = 0;
        for (Size& size : sizes) {
            const double once = TimedRead(tin, size.path, 1);
            size.read += once;
            seconds += once;
            if (tin.GetNodeCount() != 2 * size.nx * size.ny)
                state.SkipWithError("the CASS file read back has another number of triangles");
            long lines = 0;
            size.plain += PlainRead(size.path, lines);
            size.touch += FirstTouch(tin);
        }
        state.SetIterationTime(seconds);
    }
    figures::Limit(state, "read_vs_plain_20k", sizes[0].read / sizes[0].plain, 3);
    figures::Limit(state, "read_vs_plain_200k", sizes[1].read / sizes[1].plain, 3);
    state.counters["first_touch_s_200k"] = sizes[1].touch;
    figures::Limit(state, "cost_of_10x_triangles", sizes[1].read / sizes[0].read, 12);
}
BENCHMARK(BM_CassRead)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace tin_text_bench
