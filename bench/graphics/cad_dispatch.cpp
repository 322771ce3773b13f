// The CAD connection's automation calls on a drawing of 100,000 entities made here:
// - reading every entity through ReadAllEntities, GetEntityInfo and the reader of its class,
//   next to loading the same DXF file into the CAD stand-in; should stay within 3 times
//   ("x_load");
// - saving the drawing after 10,000 lines were added through the connection, next to copying the
//   file with the same safe save (written beside, flushed, renamed); should stay within 2 times
//   ("x_copy"). The connection's 200 ms wait for the CAD window after the save is recorded
//   instead of waited ("cad_waits_ms"), as the tests' scripted CAD does: a fixed pause for the
//   user's screen, not the save's work.

#include "../tests/support/scripted_cad_program.h"
#include "graphics/cad_link.h"
#include "graphics/cad_program.h"
#include "graphics/dxf_writer.h"
#include "platform/file_paths.h"
#include "support/figures.h"
#include "support/seconds_of.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <numeric>

namespace cad_dispatch_bench {

constexpr int kEntities = 100000;
constexpr int kAddedLines = 10000;

class SilentCadProgram : public CCadProgram {
public:
    BOOL PickPoint(const CString&, CDxfVertex&, BOOL) override { return FALSE; }
    BOOL GetText(const CString&, CString&) override { return FALSE; }
    void Select(std::vector<const CDxfEntity*>& entities) override { entities.clear(); }
};

// Survey coordinates in a mix of the classes a drawing of a road holds.
struct DispatchDrawing {
    DispatchDrawing()
    {
        CDxfWriter writer;
        writer.BeginDrawing({{"道路中线", 1, true, false}, {"地形", 8, true, false}, {"高程", 3, true, false}});
        for (int i = 0; i < kEntities; ++i) {
            const double x = 512345.678 + 0.731 * i;
            const double y = 3512345.678 + 0.419 * (i % 977);
            switch (i % 10) {
            case 0:
            case 1:
            case 2:
            case 3: {
                const CDxfVertex v[4] = {{x, y, 0, 0.25}, {x + 1, y, 0, 0}, {x + 2, y + 1, 0, 0}, {x + 3, y, 0, 0}};
                writer.Polyline("道路中线", v, 4, i % 2 == 0, false);
                break;
            }
            case 4:
            case 5:
            case 6: writer.Line("地形", x, y, 12.5, x + 1.25, y + 2.5, 12.75); break;
            case 7: writer.Text("高程", x, y, 2.5, 0.0, "12.345", 0, 0); break;
            case 8: writer.Circle("地形", x, y, 0.0, 0.5); break;
            default: writer.Point("地形", x, y, 13.25); break;
            }
        }
        writer.EndDrawing();
        path = FromQtPath(dir.path()) + "\\road.dxf";
        work = FromQtPath(dir.path()) + "\\work.dxf";
        copy = FromQtPath(dir.path()) + "\\copy.dxf";
        writer.SaveToFile(path);
        SetCadProgram(&program);
    }
    ~DispatchDrawing() { SetCadProgram(nullptr); }

    static std::string Bytes(const CString& file)
    {
        QFile f(QString::fromStdString(ToLinuxPath(file)));
        f.open(QIODevice::ReadOnly);
        const QByteArray all = f.readAll();
        return std::string(all.constData(), static_cast<std::size_t>(all.size()));
    }

    QTemporaryDir dir;
    CString path, work, copy;
    SilentCadProgram program;
};

DispatchDrawing& TheDrawing()
{
    static DispatchDrawing drawing;
    return drawing;
}

// Everything the readers give, so that nothing is left out as unused.
double ReadEverything(CCadLink& link, const CArray<IDispatch*, IDispatch*>& entities)
{
    double sum = 0.0;
    CArray<CCadPt> points;
    for (int i = 0; i < entities.GetSize(); ++i) {
        CString layer, className, text;
        BOOL visible = FALSE;
        link.GetEntityInfo(entities[i], layer, className, visible);
        double x = 0, y = 0, z = 0, r = 0;
        if (className == "AcDb2dPolyline") {
            link.Read2dPolyline(entities[i], layer, points);
            sum += points[points.GetSize() - 1].x;
        } else if (className == "AcDbLine") {
            link.ReadLine(entities[i], layer, points);
            sum += points[1].z;
        } else if (className == "AcDbText") {
            link.ReadText(entities[i], layer, x, y, z, text);
            sum += text.GetLength() + x;
        } else if (className == "AcDbCircle") {
            link.ReadCircle(entities[i], layer, x, y, z, r);
            sum += r;
        } else if (className == "AcDbPoint") {
            link.ReadPoint(entities[i], layer, x, y, z);
            sum += z;
        }
    }
    return sum;
}

void BM_ReadEveryEntityThroughAutomation(benchmark::State& state)
{
    DispatchDrawing& d = TheDrawing();
    double load = 0.0, read = 0.0;
    int entities = 0;
    for (auto _ : state) {
        load += SecondsOf([&] {
            if (!d.program.OpenDrawing(d.path).IsEmpty())
                state.SkipWithError("the drawing did not open");
        });
        read += SecondsOf([&] {
            CCadLink link;
            CString error;
            link.Connect(error);
            CDispatchList all;
            link.GetModelSpaceEntities(all);
            benchmark::DoNotOptimize(ReadEverything(link, all));
            entities = all.GetSize();
        });
    }
    state.counters["entities"] = entities;
    figures::Limit(state, "x_load", read / load, 3);
}
BENCHMARK(BM_ReadEveryEntityThroughAutomation)->Unit(benchmark::kMillisecond);

void BM_SaveAfterAddedLines(benchmark::State& state)
{
    DispatchDrawing& d = TheDrawing();
    const std::string original = DispatchDrawing::Bytes(d.path);
    CScriptedClock clock;
    CTickClock* const previousClock = SetTickClock(&clock);
    double save = 0.0, copy = 0.0;
    for (auto _ : state) {
        SaveDxfBytes(d.work, original);
        d.program.OpenDrawing(d.work);
        CCadLink link;
        CString error;
        link.Connect(error);
        for (int i = 0; i < kAddedLines; ++i)
            link.AddLine("高程标注", 100.0 + i, 200.0, 101.0 + i, 201.0);
        save += SecondsOf([&] { link.Disconnect(); });
        copy += SecondsOf([&] { SaveDxfBytes(d.copy, DispatchDrawing::Bytes(d.path)); });
    }
    SetTickClock(previousClock);
    state.counters["bytes"] = static_cast<double>(original.size());
    figures::Limit(state, "x_copy", save / copy, 2);
    state.counters["cad_waits_ms"] = std::accumulate(clock.m_waits.begin(), clock.m_waits.end(), 0.0) /
                                     static_cast<double>(state.iterations());
}
BENCHMARK(BM_SaveAfterAddedLines)->Unit(benchmark::kMillisecond);

} // namespace cad_dispatch_bench
