// Plan labels in CAD: the points of one selection of N point entities labelled by the plan
// annotation dialog's batch run (reading the selection, locating each point on the line and
// drawing its label through the CAD link), next to a plain loop that projects the same points
// onto the line and writes the same number of texts and lines through the link. Should stay
// within 3 times the loop ("x_plain", N = 10,000), and ten times the points within 12 times the
// time ("x_tenfold"). As with the scripted CAD user of the tests, the waits for the CAD window are
// recorded instead of waited ("cad_waits_ms"): a fixed pause for the user's screen, not work.

#include "../tests/support/scripted_cad_program.h"
#include "alignment/pm_element.h"
#include "alignment/pmzd_view.h"
#include "document/project_objects.h"
#include "geometry/number_text.h"
#include "graphics/cad/ui/cad_bzh_dlg.h"
#include "graphics/cad_link.h"
#include "graphics/cad_program.h"
#include "graphics/dxf_writer.h"
#include "platform/file_paths.h"
#include "support/process_memory.h"
#include "support/figures.h"
#include "support/seconds_of.h"

#include <QComboBox>
#include <QRadioButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <numeric>

namespace cad_labels_bench {

constexpr int kPoints = 10000;
constexpr double kLineLength = 100000.0;

// The user selects every entity once, then presses Esc.
class SelectOnceProgram : public CCadProgram {
public:
    BOOL PickPoint(const CString&, CDxfVertex&, BOOL) override { return FALSE; }
    BOOL GetText(const CString&, CString&) override { return FALSE; }
    void Select(std::vector<const CDxfEntity*>& entities) override
    {
        entities.clear();
        if (m_bSelected)
            return;
        m_bSelected = true;
        for (const CDxfEntity& entity : Document()->m_drawing.m_entities)
            entities.push_back(&entity);
    }

    bool m_bSelected = false;
};

// A straight line due north from the origin, every part of the whole line counted as checked.
std::unique_ptr<CPmZdView> MakeLine()
{
    auto view = std::make_unique<CPmZdView>();
    CPmZdView::CPmElement straight, end;
    straight.SetElement('Z', 1, 0.0, 0.0, 0.0, 0.0, kLineLength, 0.0, 0.0);
    end.SetElement(' ', 1, kLineLength, kLineLength, 0.0, 0.0, 0.0, 0.0, 0.0);
    view->m_arrPmElement.Add(straight);
    view->m_arrPmElement.Add(end);
    view->m_bPlanDone = 1;
    view->m_bGroundLineDone = 1;
    view->m_bProfileDesignDone = 1;
    view->m_bWidthsDone = 1;
    view->m_bCrossfallsDone = 1;
    view->m_bJunctionsDone = 1;
    return view;
}

// n point entities beside the line, one every few metres.
CString WritePoints(const QTemporaryDir& dir, int n)
{
    CDxfWriter writer;
    writer.BeginDrawing({{"测点", 1, true, false}});
    const double step = kLineLength / (n + 1);
    for (int i = 0; i < n; ++i)
        writer.Point("测点", -20.0 + (i % 41), step * (i + 1), 100.0 + (i % 7));
    writer.EndDrawing();
    const CString path = FromQtPath(dir.path()) + "\\points" + FormatInt(n) + ".dxf";
    writer.SaveToFile(path);
    return path;
}

struct LabelRun {
    LabelRun() : line(MakeLine())
    {
        KeepFreedMemory();
        g_pPmZdView = line.get();
        SetCadProgram(&program);
        previousClock = SetTickClock(&clock);
    }
    ~LabelRun()
    {
        SetTickClock(previousClock);
        SetCadProgram(nullptr);
        g_pPmZdView = nullptr;
    }

    double WaitedMilliseconds() const { return std::accumulate(clock.m_waits.begin(), clock.m_waits.end(), 0.0); }

    // The dialog's batch run over the drawing of n points with the defaults but the design level.
    double Dialog(const CString& path)
    {
        program.OpenDrawing(path);
        program.m_bSelected = false;
        CCadBzhDlg dialog;
        dialog.BeginModalSession();
        dialog.m_grid.SetCellText(6, 2, "");
        dialog.m_rbBatch->setChecked(true);
        return SecondsOf([&] { dialog.OnStart(); });
    }

    // Projection and the same entities: a leader, a frame, a separator and a text for each of the
    // five lines.
    double PlainLoop(const CString& path, int n)
    {
        program.OpenDrawing(path);
        const double step = kLineLength / (n + 1);
        return SecondsOf([&] {
            CCadLink link;
            CString error;
            link.Connect(error);
            for (int i = 0; i < n; ++i) {
                const double x = -20.0 + (i % 41), y = step * (i + 1);
                CZh station;
                line->ProjectPoint(y, x, &station, -1e10, 0);
                link.AddLine("", x, y, x + 10, y + 10);
                for (int k = 0; k < 4; ++k)
                    link.AddLine("", x + k, y + 12, x + 20, y + 12 - k);
                for (int k = 1; k <= 5; ++k) {
                    link.AddLine("", x + 10, y + 12 - 4 * k, x + 30, y + 12 - 4 * k);
                    link.AddText("", x + 11, y + 13 - 4 * k, "桩号:" + FormatDouble(station.station, -3), 2.0, 0.0);
                }
            }
            link.ReleaseConnections();
        });
    }

    std::unique_ptr<CPmZdView> line;
    SelectOnceProgram program;
    CScriptedClock clock;
    CTickClock* previousClock = nullptr;
};

void BM_PlanLabelsOfOneSelection(benchmark::State& state)
{
    QTemporaryDir dir;
    const CString path = WritePoints(dir, kPoints);
    LabelRun run;
    // Once untimed: the first run takes the drawing's memory fresh from the system, which the
    // reference would then find freed and waiting.
    run.Dialog(path);
    double dialog = 0.0, plain = 0.0;
    for (auto _ : state) {
        dialog += run.Dialog(path);
        plain += run.PlainLoop(path, kPoints);
    }
    state.counters["points"] = kPoints;
    figures::Limit(state, "x_plain", dialog / plain, 3);
    state.counters["cad_waits_ms"] = run.WaitedMilliseconds();
}
BENCHMARK(BM_PlanLabelsOfOneSelection)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PlanLabelsOfTenfoldPoints(benchmark::State& state)
{
    QTemporaryDir dir;
    const CString few = WritePoints(dir, kPoints);
    const CString many = WritePoints(dir, 10 * kPoints);
    LabelRun run;
    run.Dialog(many);
    double small = 0.0, large = 0.0;
    for (auto _ : state) {
        small += run.Dialog(few);
        large += run.Dialog(many);
    }
    figures::Limit(state, "x_tenfold", large / small, 12);
}
BENCHMARK(BM_PlanLabelsOfTenfoldPoints)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace cad_labels_bench
