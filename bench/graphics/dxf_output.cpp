// Writing a drawing of 1,000,000 entities (lines, five-vertex polylines with a bulge, texts and
// arcs on 20 layers) as a DXF file on disk; it should reach 500,000 entities a second or more
// ("entities_per_s"), with the file's rate beside it ("MB_per_s"). The reference writes a buffer
// of the same size to a file in one call ("x_plain_write": how many times that the export takes).

#include "graphics/draw_view.h"
#include "platform/file_paths.h"
#include "support/figures.h"
#include "support/seconds_of.h"
#include "support/widget_benchmarks.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

namespace dxf_output_bench {

constexpr int kEntities = 1000000;

// Both end before the application object.
std::unique_ptr<CDrawView> g_view;
std::unique_ptr<QTemporaryDir> g_dir;

CDrawView& Drawing()
{
    if (!g_view) {
        g_view = std::make_unique<CDrawView>();
        g_dir = std::make_unique<QTemporaryDir>();
        CDrawView* v = g_view.get();
        v->NewDrawing(1);
        v->m_dScale = 1000;
        v->m_dTextHeight = 30;
        CString layers[20];
        for (int i = 0; i < 20; ++i) {
            layers[i].Format("图层%d", i);
            v->SetLayer(layers[i], 1, i + 1, i % 5 == 0 ? 1 : 0, 0);
        }
        v->ReserveLines(kEntities / 2);
        v->ReserveTexts(kEntities / 4);
        // Survey coordinates: half lines, a tenth polylines, a quarter texts, the rest arcs.
        for (int i = 0; i < kEntities; ++i) {
            const CString& layer = layers[i % 20];
            const double x = 3512345.678 + 0.419 * i;
            const double y = 512345.678 + 0.731 * i;
            switch (i % 20) {
            case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9:
                v->AddLine(layer, x, y, x + 2.5, y + 1.25);
                break;
            case 10: case 11:
                v->AddPolyLine(layer);
                v->AddPolyLineVertex(x, y, 0.0, -1);
                v->AddPolyLineVertex(x + 1.0, y, 0.25, -1);
                v->AddPolyLineVertex(x + 2.0, y + 1.0, 0.0, -1);
                v->AddPolyLineVertex(x + 3.0, y + 1.0, 0.0, -1);
                v->AddPolyLineVertex(x + 4.0, y + 3.0, 0.0, -1);
                break;
            case 12: case 13: case 14: case 15: case 16:
                v->AddText(layer, "K12+345.678", x, y, 10, 0.5, 0);
                break;
            default:
                v->AddArc(layer, x, y, x + 5.0, y, x, y + 5.0, 5.0, -1);
                break;
            }
        }
        v->TrimLines();
        v->TrimTexts();
    }
    return *g_view;
}

void BM_ExportToFile(benchmark::State& state)
{
    CDrawView& view = Drawing();
    const CString path = FromQtPath(g_dir->filePath("drawing.dxf"));
    const CString plainPath = FromQtPath(g_dir->filePath("plain.bin"));
    double exporting = 0.0;
    double plain = 0.0;
    double bytes = 0.0;
    for (auto _ : state) {
        CString reason;
        exporting += SecondsOf([&] {
            if (!view.ExportToFile(path, &reason))
                state.SkipWithError("the export failed");
        });
        bytes = static_cast<double>(QFileInfo(ToQtPath(path)).size());
        const std::string buffer(static_cast<std::size_t>(bytes), 'x');
        plain += SecondsOf([&] {
            std::FILE* file = std::fopen(ToLinuxPath(plainPath).c_str(), "wb");
            if (file) {
                std::fwrite(buffer.data(), 1, buffer.size(), file);
                std::fclose(file);
            }
        });
    }
    const double n = static_cast<double>(state.iterations());
    figures::Floor(state, "entities_per_s", kEntities / (exporting / n), 500000);
    state.counters["MB_per_s"] = bytes / (1024.0 * 1024.0) / (exporting / n);
    state.counters["x_plain_write"] = exporting / plain;
}
BENCHMARK(BM_ExportToFile)->Unit(benchmark::kMillisecond)->Iterations(3);

const bool g_released = ReleaseBeforeExit([] {
    g_view.reset();
    g_dir.reset();
});

} // namespace dxf_output_bench
