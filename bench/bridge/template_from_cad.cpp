// A pier drawn in CAD taken into the structure templates: 1,000 and 10,000 piles, caps and
// free-form outlines read through the CAD link and measured along the pier's axes, next to reading
// the same entities' circles and vertices alone. The import should cost at most 3 times the
// reading ("x_read") at both sizes: every structure is measured once and joins its row without a
// search through the rows already made.

#include "bridge/bridge.h"
#include "bridge/ui/template_from_cad.h"
#include "graphics/cad_link.h"
#include "graphics/cad_program.h"
#include "platform/dialog.h"
#include "platform/qt_user_interaction.h"
#include "support/figures.h"
#include "support/seconds_of.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <numbers>

namespace template_from_cad_bench {

constexpr double kPierX = 500.0;
constexpr double kPierY = 300.0;
constexpr double kPierLongitudinal = std::numbers::pi / 6;
constexpr double kPierTransverse = 2 * std::numbers::pi / 3;

// A CAD program that answers nothing: the benchmark only reads its drawing.
class CQuietCadProgram : public CCadProgram {
public:
    BOOL PickPoint(const CString&, CDxfVertex&, BOOL) override { return FALSE; }
    BOOL GetText(const CString&, CString&) override { return FALSE; }
    void Select(std::vector<const CDxfEntity*>& entities) override { entities.clear(); }
};

// The template name prompt is accepted with the name it offers.
class CAcceptOfferedName : public CQtUserInteraction {
public:
    int RunModalDialog(CDialog& dialog) override
    {
        dialog.BeginModalSession();
        if (!dialog.IsModalSessionEnded())
            dialog.OnOK();
        return dialog.GetModalResult();
    }
};

// The drawing point (x east, y north) at u across and v along the pier.
CDxfVertex PierVertex(double u, double v, double bulge = 0.0)
{
    const double north = kPierX + u * std::cos(kPierTransverse) + v * std::cos(kPierLongitudinal);
    const double east = kPierY + u * std::sin(kPierTransverse) + v * std::sin(kPierLongitudinal);
    return {east, north, 0.0, bulge};
}

enum class PierShape { Pile, Cap, FreeForm };

// Half piles, three tenths rectangular caps and a fifth five-sided outlines with one arc, mixed
// so that every kind follows rows of the others.
PierShape ShapeOf(int index)
{
    switch (index % 10) {
    case 1:
    case 4:
    case 7:
        return PierShape::Cap;
    case 3:
    case 8:
        return PierShape::FreeForm;
    default:
        return PierShape::Pile;
    }
}

CDxfEntity PierEntity(int index)
{
    const double u = 3.0 * (index % 40);
    const double v = 3.0 * (index / 40);
    CDxfEntity e;
    switch (ShapeOf(index)) {
    case PierShape::Pile:
        e.type = DxfEntityType::Circle;
        e.layer = "桩基";
        e.points = {PierVertex(u, v)};
        e.radius = 0.6;
        break;
    case PierShape::Cap:
        e.type = DxfEntityType::LwPolyline;
        e.layer = "承台";
        e.closed = true;
        e.points = {PierVertex(u - 1, v - 0.5), PierVertex(u - 1, v + 0.5), PierVertex(u + 1, v + 0.5),
                    PierVertex(u + 1, v - 0.5)};
        break;
    case PierShape::FreeForm:
        e.type = DxfEntityType::LwPolyline;
        e.layer = "墩身";
        e.closed = true;
        e.points = {PierVertex(u - 1, v - 1), PierVertex(u - 1, v + 1, 0.4), PierVertex(u + 1, v + 1),
                    PierVertex(u + 1.5, v), PierVertex(u + 1, v - 1)};
        break;
    }
    return e;
}

void BM_ImportPierFromCad(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    CQuietCadProgram program;
    CCadProgram* const previous = SetCadProgram(&program);
    CAcceptOfferedName answers;
    CUserInteractionScope scope(&answers);
    auto document = program.NewDrawing();
    int freeForms = 0;
    for (int i = 0; i < count; ++i) {
        document->Add(PierEntity(i));
        freeForms += ShapeOf(i) == PierShape::FreeForm;
    }
    document->m_nSavedEntities = document->m_drawing.m_entities.size();

    CCadLink link;
    CString error;
    link.Connect(error);
    CDispatchList entities;
    link.GetModelSpaceEntities(entities);
    if (!error.IsEmpty() || entities.GetSize() != count) {
        state.SkipWithError("the drawing was not reached");
        SetCadProgram(previous);
        return;
    }

    double import = 0.0;
    double read = 0.0;
    int rows = 0;
    for (auto _ : state) {
        CBridge bridges;
        const int samples = bridges.m_aJgMb.GetSize();
        import += SecondsOf([&] {
            ImportTemplateFromCad(bridges, kPierX, kPierY, kPierTransverse, kPierLongitudinal, entities, link);
        });
        rows = bridges.m_aJgMb.GetSize() - samples;

        read += SecondsOf([&] {
            CString layer, className;
            double x = 0.0, y = 0.0, z = 0.0, radius = 0.0;
            CArray<CCadPt> points;
            for (int i = 0; i < count; ++i) {
                if (ShapeOf(i) == PierShape::Pile)
                    link.ReadCircle(entities[i], layer, x, y, z, radius);
                else
                    link.ReadEntityPoints(entities[i], points, layer, className);
                benchmark::DoNotOptimize(points.GetSize());
                benchmark::DoNotOptimize(radius);
            }
        });
    }
    // One row of piles, one of caps, and a row of each free-form outline.
    if (rows != 2 + freeForms)
        state.SkipWithError("the pier's structures were not all stored");
    const double n = static_cast<double>(state.iterations());
    state.counters["seconds"] = import / n;
    figures::Limit(state, "x_read", import / read, 3);
    SetCadProgram(previous);
}
BENCHMARK(BM_ImportPierFromCad)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
} // namespace template_from_cad_bench
