// "全部图形导入" of the 3-D point import in batch mode: 5,000 and 50,000 eight-vertex polylines of a
// CAD drawing read into a point grid, next to reading the same entities' vertices through the CAD
// link alone. The import should cost at most 3 times the reading ("x_read"), and ten times the
// polylines at most 12 times the time ("x_tenfold"): the grid is sized once, not grown row by row.

#include "graphics/cad/ui/inport_cad_pt_dlg.h"
#include "graphics/cad_link.h"
#include "graphics/cad_program.h"
#include "platform/qt_user_interaction.h"
#include "support/figures.h"
#include "support/seconds_of.h"

#include <QRadioButton>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace cad_point_import_bench {

// A CAD program that answers nothing: the benchmark only reads its drawing.
class SilentCadProgram : public CCadProgram {
public:
    BOOL PickPoint(const CString&, CDxfVertex&, BOOL) override { return FALSE; }
    BOOL GetText(const CString&, CString&) override { return FALSE; }
    void Select(std::vector<const CDxfEntity*>& entities) override { entities.clear(); }
};

// The question before more than 10,000 entities is answered Yes.
class CAnswerYes : public CQtUserInteraction {
public:
    int MessageBox(QWidget*, const CString&, const CString&, UINT) override { return IDYES; }
};

// Polylines in rows of 1,000 at survey coordinates; no two share a vertex.
std::shared_ptr<CCadDocument> OpenPolylines(SilentCadProgram& program, int count)
{
    auto document = program.NewDrawing();
    for (int i = 0; i < count; ++i) {
        const double x = 500000.0 + 20.0 * (i % 1000);
        const double y = 3500000.0 + 20.0 * (i / 1000);
        CDxfEntity e;
        e.type = DxfEntityType::LwPolyline;
        e.layer = "地形";
        e.elevation = 12.5;
        for (int k = 0; k < 8; ++k)
            e.points.push_back({x + 2.0 * k, y + (k % 2), 12.5, 0.0});
        document->Add(std::move(e));
    }
    document->m_nSavedEntities = document->m_drawing.m_entities.size();
    return document;
}

void BM_ImportAllPolylines(benchmark::State& state)
{
    SilentCadProgram program;
    CCadProgram* const previous = SetCadProgram(&program);
    CAnswerYes answers;
    CUserInteractionScope scope(&answers);
    const auto document = OpenPolylines(program, static_cast<int>(state.range(0)));
    double import = 0.0;
    double read = 0.0;
    int rows = 0;
    for (auto _ : state) {
        CListEx target;
        for (int c = 0; c < 6; ++c)
            target.InsertColumn(c, c == 0 ? "序号" : "数据", LVCFMT_LEFT, 60, c);
        target.SetRowCount(1);
        CInportCadPtDlg dialog;
        dialog.m_pTargetGrid = &target;
        dialog.BeginModalSession();
        dialog.OnInitDialog();
        dialog.m_rbBatch->click();
        import += SecondsOf([&] { dialog.OnImportAll(); });
        rows = target.GetRowCount();

        CCadLink link;
        CString error;
        link.Connect(error);
        read += SecondsOf([&] {
            CDispatchList entities;
            link.GetModelSpaceEntities(entities);
            CArray<CCadPt> points;
            link.ReadEntityCoordinates(points, entities, 0, 0.0, 0.0, nullptr, nullptr);
            benchmark::DoNotOptimize(points.GetSize());
        });
    }
    if (rows != static_cast<int>(state.range(0)) * 8 + 2)
        state.SkipWithError("not every vertex reached the grid");
    const double n = static_cast<double>(state.iterations());
    state.counters["seconds"] = import / n;
    figures::Limit(state, "x_read", import / read, 3);
    figures::GrowthLimit(state, "import", import / n, 12);
    SetCadProgram(previous);
}
BENCHMARK(BM_ImportAllPolylines)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace cad_point_import_bench
