// Reading a 50 MB DXF of lines and polylines, next to reading the same file's bytes and nothing
// else; the read should reach 30 MB/s or more ("MB_per_s"). Reading 1,000,000 points out of the
// entities of a drawing with duplicate removal, next to copying their vertices alone; it should
// take less than a second ("seconds").

#include "graphics/cad_link.h"
#include "graphics/dxf_reader.h"
#include "graphics/dxf_writer.h"
#include "platform/file_paths.h"
#include "support/figures.h"
#include "support/seconds_of.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>

namespace cad_points_bench {

constexpr std::size_t kFileBytes = 50u * 1024 * 1024;

struct LargeDxf {
    LargeDxf()
    {
        CDxfWriter writer;
        writer.BeginDrawing({{"道路中线", 1, true, false}, {"地形", 8, true, false}});
        // Survey coordinates: every second entity a line, every other a five-vertex polyline.
        for (int i = 0; writer.Data().size() < kFileBytes; ++i) {
            const double x = 512345.678 + 0.731 * i;
            const double y = 3512345.678 + 0.419 * i;
            if (i % 2) {
                writer.Line("地形", x, y, 0.0, x + 1.25, y + 2.5, 0.0);
            } else {
                const CDxfVertex v[5] = {{x, y, 12.5, 0.0}, {x + 1.0, y, 12.5, 0.25},
                                         {x + 2.0, y + 1.0, 12.5, 0.0}, {x + 3.0, y + 1.0, 12.5, 0.0},
                                         {x + 4.0, y + 3.0, 12.5, 0.0}};
                writer.Polyline("道路中线", v, 5, false, false);
            }
        }
        writer.EndDrawing();
        path = FromQtPath(dir.path()) + "\\large.dxf";
        writer.SaveToFile(path);
        bytes = static_cast<double>(writer.Data().size());
    }

    std::size_t ReadBytes() const
    {
        std::ifstream file(ToLinuxPath(path), std::ios::binary);
        const std::string all((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        return all.size();
    }

    QTemporaryDir dir;
    CString path;
    double bytes = 0.0;
};

LargeDxf& TheFile()
{
    static LargeDxf file;
    return file;
}

void BM_ReadDxfFile(benchmark::State& state)
{
    LargeDxf& f = TheFile();
    double read = 0.0;
    double plain = 0.0;
    std::size_t entities = 0;
    for (auto _ : state) {
        CDxfDrawing drawing;
        read += SecondsOf([&] {
            if (!ReadDxfFile(f.path, drawing).IsEmpty())
                state.SkipWithError("the file did not read");
        });
        entities = drawing.m_entities.size();
        plain += ReferenceSecondsOf(state, [&] { benchmark::DoNotOptimize(f.ReadBytes()); });
    }
    const double n = static_cast<double>(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<long long>(f.bytes));
    state.counters["entities"] = static_cast<double>(entities);
    figures::Floor(state, "MB_per_s", f.bytes / (1024.0 * 1024.0) / (read / n), 30);
    state.counters["x_plain_read"] = read / plain;
}
BENCHMARK(BM_ReadDxfFile)->Unit(benchmark::kMillisecond);

// A CAD program that answers nothing: the benchmark only reads its drawing.
class SilentCadProgram : public CCadProgram {
public:
    BOOL PickPoint(const CString&, CDxfVertex&, BOOL) override { return FALSE; }
    BOOL GetText(const CString&, CString&) override { return FALSE; }
    void Select(std::vector<const CDxfEntity*>& entities) override { entities.clear(); }
};

// 250,000 four-vertex polylines in 250 rows, each starting where the one before it in its row
// ended: 1,000,000 points of which 750,250 are distinct.
struct PointDrawing {
    PointDrawing()
    {
        SetCadProgram(&program);
        document = program.NewDrawing();
        for (int i = 0; i < 250000; ++i) {
            const double x = 3500000.0 + 3.0 * (i % 1000);
            const double y = 38500000.0 + 7.0 * (i / 1000);
            CDxfEntity e;
            e.type = DxfEntityType::LwPolyline;
            e.layer = "地形";
            e.points = {{x, y, 12.0, 0.0}, {x + 1.0, y, 12.0, 0.0}, {x + 2.0, y + 0.5, 12.0, 0.0},
                        {x + 3.0, y, 12.0, 0.0}};
            document->Add(std::move(e));
        }
        document->m_nSavedEntities = document->m_drawing.m_entities.size();
        CString error;
        link.Connect(error);
        link.GetModelSpaceEntities(entities);
    }
    ~PointDrawing() { SetCadProgram(nullptr); }

    // The reference: every vertex copied into one array.
    int CopyVertices() const
    {
        CArray<CCadPt> points;
        points.Reserve(1000000);
        for (const CDxfEntity& e : document->m_drawing.m_entities)
            for (const CDxfVertex& v : e.points)
                AddCadPt(points, v.x, v.y, v.z, 0.0, CString());
        return points.GetSize();
    }

    SilentCadProgram program;
    std::shared_ptr<CCadDocument> document;
    CDispatchList entities;
    CCadLink link;
};

void BM_ReadEntityCoordinates(benchmark::State& state)
{
    static PointDrawing drawing;
    double read = 0.0;
    double plain = 0.0;
    int kept = 0;
    for (auto _ : state) {
        CArray<CCadPt> points;
        read += SecondsOf([&] {
            drawing.link.ReadEntityCoordinates(points, drawing.entities, 0, 0.0, 0.0, nullptr, nullptr);
        });
        kept = points.GetSize();
        plain += ReferenceSecondsOf(state, [&] { benchmark::DoNotOptimize(drawing.CopyVertices()); });
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["points_kept"] = kept;
    figures::Limit(state, "seconds", read / n, 1);
    state.counters["x_copy"] = read / plain;
}
BENCHMARK(BM_ReadEntityCoordinates)->Unit(benchmark::kMillisecond);

} // namespace cad_points_bench
