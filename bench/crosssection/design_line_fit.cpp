// The design-line table's "截断/延伸设计线" over every row, and the ground lines of every stake
// drawn from the navigation tree, each over 1,000 and 10,000 rows or stakes. Ten times the rows
// may cost at most twelve times the processor time ("x_tenfold"): a row reaches its section by its
// link and a stake its ground-line row by its index, never by a search from the first record.
// Sections are capped by hand before the timing. Each is measured against a plain loop in the same
// run: the fit against writing every row's new last group alone, the drawing against parsing the
// typed lines and adding the same entities.

#include "bench_drawing.h"
#include "support/data_view_bench.h"
#include "support/figures.h"

#include "crosssection/section_strings.h"
#include "geometry/number_text.h"
#include "platform/qt_user_interaction.h"
#include "platform/user_interaction.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <ctime>

namespace design_line_fit_bench {

double CpuMs(std::clock_t from)
{
    return 1000.0 * static_cast<double>(std::clock() - from) / CLOCKS_PER_SEC;
}

// The processor time of one run, per row or stake, against the plain loop's and against the run
// of a tenth of the rows or stakes before.
void Report(benchmark::State& state, double cpu, double reference, int count, const char* perItem)
{
    const double each = cpu / static_cast<double>(state.iterations());
    state.counters["cpu_ms"] = each;
    state.counters[perItem] = 1000.0 * each / count;
    state.counters["plain_loop_cpu_ms"] = reference;
    state.counters["ratio_to_plain_loop"] = reference > 0.0 ? each / reference : 0.0;
    figures::GrowthLimit(state, perItem, each, 12);
}

// "全部行" to the command's question; every other box as if confirmed.
class AllRows : public CQtUserInteraction {
public:
    int MessageBox(QWidget*, const CString&, const CString&, UINT) override { return IDOK; }
    int ShowMessageDlg(const CString&, const CString&, const std::array<CString, 4>&) override { return 2; }
};

// Stake i: rolling ground typed as offset and elevation, and a section capped on it whose slopes
// fall 1:1.5 from the riro edge 2 m short of the ground, so that every fit prolongs the edge.
void MakeStake(CHdm& model, int i)
{
    const double ground = 100.0 + 3.0 * std::sin(0.1 * i);
    CHdm::CStrDmx& row = model.m_arDmx[i];
    row.m_strStation = FormatDouble(1000.0 + 20.0 * i, 3);
    CString typed;
    for (int k = 1; k <= 12; ++k)
        typed += (k > 1 ? "|" : "") + FormatDouble(2.5 * k, 3) + ";" + FormatDouble(ground - 0.1 * 2.5 * k, 3);
    row.m_strGroundL = row.m_strGroundR = typed;

    CHdm::CDDmSj& section = model.m_arDDmSj[i];
    section.m_Zh.station = 1000.0 + 20.0 * i;
    section.m_Zh.elevation = ground + 2.0;
    section.m_dGroundElev = ground;
    section.m_dDesignElev = ground + 2.0;
    for (int side : {0, 1}) {
        CArray<CDataUnit>& line = section.Ground(side);
        line.Add(CDataUnit{0.0, ground});
        for (int k = 1; k <= 12; ++k)
            line.Add(CDataUnit{2.5 * k, ground - 0.1 * 2.5 * k});
        section.Clear(side).Copy(line);
        section.Surface(side).Add(CDataUnit{0.0, ground + 2.0});
        section.Surface(side).Add(CDataUnit{7.5, ground + 1.85});
        section.SideLine(side).Add(CDataUnit{9.0, ground + 0.85});
        section.SideLine(side).Add(CDataUnit{10.5, ground - 0.15});
    }
}

// Every stake capped and every design-line row linked to its section, as the command finds them.
struct FitSetup {
    explicit FitSetup(int count) : view(BenchModels().view), model(BenchModels().sections)
    {
        CDrawView& drawing = bench_drawing::MainDrawing();
        drawing.m_dSectionScale = 200.0;
        drawing.m_dSectionTextHeight = 20.0;
        model.SetDefaults();
        model.m_nGroundOffsetType = 0;
        model.m_nGroundHeightType = 2;
        model.m_nTopsoilMode = 0;
        model.m_arDmx.SetSize(count);
        model.m_arDDmSj.SetSize(count);
        model.m_arEditSjx.SetSize(count);
        for (int i = 0; i < count; ++i) {
            MakeStake(model, i);
            CHdm::CStrSjx& row = model.m_arEditSjx[i];
            row.m_strStation = model.m_arDmx[i].m_strStation;
            row.m_strDesignL = row.m_strDesignR = "-2%;7.5|1.5;-1|1.5;-1";
        }
        capped.Copy(model.m_arDDmSj);
        Restore();
        view.ShowDataType("");
        view.ShowDataType("HDM_SJX");
    }
    // What storing the grid after the fits reset: the section results and the rows' links. A
    // fitted text fits to itself, so every run does the same work.
    void Restore()
    {
        model.m_arDDmSj.Copy(capped);
        for (int i = 0; i < model.m_arEditSjx.GetSize(); ++i)
            model.m_arEditSjx[i].m_nSection = i;
        model.m_nCalcFirst = 0;
        model.m_nCalcLast = capped.GetSize() - 1;
        model.m_bPrepared = model.m_bDesignLinesMade = model.m_bCapped = 1;
    }

    CDataView& view;
    CHdm& model;
    CArray<CHdm::CDDmSj> capped;
};

void BM_ExtendDesignLines(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    FitSetup setup(count);
    AllRows answers;
    CUserInteractionScope scope(&answers);
    double cpu = 0.0;
    for (auto _ : state) {
        const std::clock_t start = std::clock();
        setup.view.ExtendDesignLines();
        cpu += CpuMs(start);
        state.PauseTiming();
        if (setup.view.m_List.GetCellText(count - 1, 2) != "-2%;7.5|1.5;-1|1.5;-2.0588")
            state.SkipWithError("the last row was not fitted");
        setup.Restore();
        state.ResumeTiming();
    }

    // The reference writes each side's new last group from the same two points, nothing else.
    const std::clock_t start = std::clock();
    CString group;
    for (int i = 0; i < count; ++i) {
        for (int side : {1, 0}) {
            const CHdm::CDDmSj& section = setup.model.m_arDDmSj[i];
            CArray<CDataUnit> edge;
            edge.Add(section.m_arSideL[0]);
            edge.Add(CDataUnit{12.0882353, section.m_dGroundElev - 1.2088235});
            CHdm::FormatDesignLineText(group, edge, CString());
            CString& text = side ? setup.model.m_arEditSjx[i].m_strDesignL : setup.model.m_arEditSjx[i].m_strDesignR;
            text = text.Left(text.ReverseFind('|') + 1) + group;
        }
    }
    Report(state, cpu, CpuMs(start), count, "cpu_us_per_row");
}
BENCHMARK(BM_ExtendDesignLines)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_DrawGroundLineSections(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    FitSetup setup(count);
    CDrawView& drawing = bench_drawing::MainDrawing();
    double cpu = 0.0;
    for (auto _ : state) {
        const std::clock_t start = std::clock();
        setup.model.DrawGroundLineSection(-2);
        cpu += CpuMs(start);
    }
    const int polylines = drawing.m_arrPolyLines.GetSize();

    // The reference parses the same texts and adds as many entities in a plain loop.
    const std::clock_t start = std::clock();
    drawing.NewDrawing(18);
    CArray<CDataUnit> points;
    for (int i = 0; i < count; ++i) {
        const CHdm::CStrDmx& row = setup.model.m_arDmx[i];
        const double x0 = -50.0 * i - setup.model.m_arDDmSj[i].m_dGroundElev;
        for (int side : {1, 0}) {
            ParseGroundLinePoints(side ? row.m_strGroundL : row.m_strGroundR, points, 0, 2, 100.0, 0.0, 0.0);
            const int polyline = drawing.AddPolyLine(side ? "横断面左地面线" : "横断面右地面线");
            for (int j = 0; j < points.GetSize(); ++j) {
                drawing.AddPolyLineVertex(points[j].y + x0, side ? -points[j].x : points[j].x, 0.0, polyline);
                if (j >= 1)
                    drawing.AddElevationLabel("地面线标注", points[j].y + x0, points[j].x, points[j].x, points[j].y, 0);
            }
        }
        drawing.AddLine("横断面中线", x0 - 4.0, 0.0, x0 + 4.0, 0.0);
        drawing.AddText("横断面桩号", row.m_strStation, x0 - 5.0, 0.0, 3, 0.0, 1);
        drawing.AddText("横断面中桩标高", "H=" + FormatDouble(100.0, 3), x0 - 6.0, 0.0, 3, 0.0, 1);
    }
    Report(state, cpu, CpuMs(start), count, "cpu_us_per_stake");
    state.counters["polylines"] = polylines;
}
BENCHMARK(BM_DrawGroundLineSections)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
} // namespace design_line_fit_bench
