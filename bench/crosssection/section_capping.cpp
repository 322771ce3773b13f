// A whole capping run over the bench line with width and crossfall rows: 5,000 stakes at 20 m on
// 100 km, 20 ground points a side lying from 3 m below to 3 m above the design, rows of every
// slope and ditch template, land widening, soil classes and topsoil every 100 m, and retaining
// walls along a tenth of the line; against evaluating the same stations on the line alone,
// which it may take at most 50 times ("ratio_to_evaluation"). 10,000 stakes on 200 km with every
// table twice as long may take at most 2.2 times the 5,000 ("ratio_to_5000"), since no lookup
// walks a table from its first row for a section. The project has a path, so each run writes its
// backup; its share is reported.

#include "support/data_view_bench.h"
#include "support/figures.h"
#include "support/process_memory.h"

#include "bench_line.h"

#include "document/document_views.h"
#include "geometry/number_text.h"
#include "model/model_host.h"
#include "platform/file_paths.h"

#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace section_capping_bench {

constexpr double kStakeSpacing = 20.0;
constexpr double kRowSpacing = 100.0;
constexpr int kGroundPoints = 20;
// A stretch of walls of this length every kilometre on each side.
constexpr double kWallStretch = 100.0;

// A frame for the backup to be written under, and no views.
class CBackupOnlyViews : public CNoDocumentViews {
public:
    QWidget* MainWindow() override { return &m_frame; }

private:
    QWidget m_frame;
};

CString StationText(double metres)
{
    return FormatDouble(bench_line::kStart + metres, -3);
}

// A row of the width or the crossfall table with the carriageway's value on both sides.
CPmZdView::CLkHpData LineRow(const CPmZdView& line, double metres, const char* carriageway)
{
    CPmZdView::CLkHpData row;
    row.m_strStation = StationText(metres);
    for (CArray<CPmZdView::CLkHpData::CBk>* side : {&row.m_arrLeft, &row.m_arrRight}) {
        side->SetSize(line.m_BzhHdm.m_arrLeft.GetSize());
        (*side)[0].m_strText = carriageway;
    }
    return row;
}

// One side's ground: 20 points out to 60 m, from `centre` rising or falling across the line
// with a slight zigzag; offsets from the centre, elevations absolute.
CString GroundText(double centre, double gradient)
{
    CString text;
    for (int k = 1; k <= kGroundPoints; ++k) {
        const double x = 3.0 * k;
        if (k > 1)
            text += "|";
        text += FormatDouble(x, -3) + ";" + FormatDouble(centre + gradient * x + (k % 2 ? 0.04 : 0.0), -3);
    }
    return text;
}

void Abort(const char* what)
{
    std::fprintf(stderr, "section capping bench: %s\n", what);
    std::abort();
}

// The line, its stakes and every table for `stakes` stakes; the line's model and the sections
// are the process's, so that the backup writes them.
void LayOut(int stakes)
{
    DataViewModels& models = BenchModels();
    CPmZdView& line = models.line;
    CHdm& sections = models.sections;
    const double length = stakes * kStakeSpacing;
    bench_line::PrepareForSections(line, bench_line::BuildCurveLine(line, static_cast<int>(length / 500.0) + 1));
    line.m_arrLkData.RemoveAll();
    line.m_arrHpData.RemoveAll();
    for (double at = 250.0; at < length; at += 500.0) {
        const bool odd = static_cast<int>(at / 500.0) % 2;
        line.m_arrLkData.Add(LineRow(line, at, odd ? "4.25" : "3.75"));
        line.m_arrHpData.Add(LineRow(line, at + 100.0, odd ? "-3" : "-2"));
    }
    line.m_bWidthsDone = line.m_bCrossfallsDone = 0;
    if (!line.CheckAllData())
        Abort("the width or crossfall rows fail their check");

    sections.SetDefaults();
    sections.m_nGroundOffsetType = 0;
    sections.m_nGroundHeightType = 2;
    sections.m_arDmx.SetSize(stakes);
    CZh station;
    for (int i = 0; i < stakes; ++i) {
        station.Reset();
        station.station = bench_line::kStart + i * kStakeSpacing;
        if (!line.EvaluateStation(station, true, false))
            Abort("a stake is off the line");
        // From 3 m below the design to 3 m above it and back, one side rising and one falling.
        const double centre = station.elevation - 3.0 + 0.6 * (i * 7 % 11);
        CHdm::CStrDmx& row = sections.m_arDmx[i];
        row.m_strStation = StationText(i * kStakeSpacing);
        row.m_strCenterElev = FormatDouble(centre, -3);
        row.m_strGroundL = GroundText(centre, i % 3 ? 0.06 : -0.04);
        row.m_strGroundR = GroundText(centre, i % 3 ? -0.03 : 0.03);
    }

    // Every template and ditch table: its default row again every 100 m.
    for (CArray<CHdm::CMbData>& table : sections.m_arMb) {
        const CHdm::CMbData first = table[0];
        table.RemoveAll();
        for (double at = 0.0; at < length; at += kRowSpacing) {
            CHdm::CMbData row = first;
            row.m_strStation = StationText(at);
            table.Add(row);
        }
    }
    sections.m_arZhdJk.RemoveAll();
    sections.m_arTshFlBl.RemoveAll();
    sections.m_arQchBt.RemoveAll();
    for (double at = 0.0; at < length; at += kRowSpacing) {
        const int k = static_cast<int>(at / kRowSpacing);
        CHdm::CZhdJk widening;
        widening.m_strStation = StationText(at);
        widening.m_dFillWidenL = widening.m_dFillWidenR = 1.0 + 0.5 * (k % 3);
        widening.m_dCutWidenL = widening.m_dCutWidenR = 1.0 + 0.5 * (k % 2);
        sections.m_arZhdJk.Add(widening);
        CHdm::CTshFlBl soil;
        soil.m_strStation = StationText(at);
        soil.m_dPercent[k % 6] = 60.0;
        soil.m_dPercent[(k + 1) % 6] = 40.0;
        sections.m_arTshFlBl.Add(soil);
        CHdm::CQchBt topsoil;
        topsoil.m_strStartStation = StationText(at);
        topsoil.m_strEndStation = StationText(at + kRowSpacing);
        topsoil.m_dThickness = 0.2 + 0.1 * (k % 3);
        sections.m_arQchBt.Add(topsoil);
    }
    sections.m_nTopsoilMode = 1;

    // Embankment walls on the left (table 0) and shoulder walls on the right for 100 m of every
    // kilometre.
    for (int table : {0, 1}) {
        CArray<CHdm::CDqSet>& rows = sections.m_arDqSet[table];
        rows.RemoveAll();
        for (double at = 400.0; at + kWallStretch < length; at += 1000.0) {
            CHdm::CDqSet row;
            row.m_strStartStation = StationText(at);
            row.m_strEndStation = StationText(at + kWallStretch);
            row.m_strStartWall = row.m_strEndWall = table ? "路肩墙仰斜式06" : "路堤墙衡重式06";
            rows.Add(row);
        }
    }
    sections.m_bPrepared = sections.m_bDesignLinesMade = sections.m_bCapped = 0;
}

// Processor milliseconds of one call.
double Timed(const std::function<void()>& work)
{
    const double start = ThreadCpuSeconds();
    work();
    return 1000.0 * (ThreadCpuSeconds() - start);
}

// Every stake's station evaluated on the line, as the preparation evaluates each.
double EvaluateStations(CPmZdView& line, const CHdm& sections)
{
    return Timed([&] {
        CZh station;
        for (const CHdm::CDDmSj& section : sections.m_arDDmSj) {
            station.Reset();
            station.station = section.m_Zh.station;
            benchmark::DoNotOptimize(line.EvaluateStation(station, true, false));
        }
    });
}


void BM_CapSections(benchmark::State& state)
{
    const int stakes = static_cast<int>(state.range(0));
    DataViewModels& models = BenchModels();
    CBackupOnlyViews views;
    CDocumentViews* const before = SetDocumentViews(&views);
    // The backup goes below a data folder of the run's own.
    QTemporaryDir folder;
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", folder.path().toUtf8());
    models.doc.SetPathName(FromQtPath(folder.path()) + "\\section_capping.kvf");
    LayOut(stakes);
    CHdm& sections = models.sections;
    // Once untimed, so that no timed run pays for memory the process first touches.
    if (!sections.CapSections(-1, FALSE))
        Abort("the run stopped");

    double capping = 0.0;
    double evaluation = 0.0;
    for (auto _ : state) {
        capping += Timed([&] { sections.CapSections(-1, FALSE); });
        evaluation += EvaluateStations(models.line, sections);
    }
    // The backup alone, as each run wrote it.
    const CString backupPath = models.doc.BackupPathOf(4);
    DeleteFile(backupPath);
    const double backup = Timed([] { model_host::AutoBackup(4); });
    const bool written = PathFileExists(backupPath);

    int failed = 0;
    int walls = 0;
    int cut = 0;
    for (int i = sections.m_nCalcFirst; i <= sections.m_nCalcLast; ++i) {
        const CHdm::CDDmSj& section = sections.m_arDDmSj[i];
        failed += !section.m_strCapError.IsEmpty();
        walls += (section.m_nWallKindL != 0) + (section.m_nWallKindR != 0);
        cut += section.m_bCutL + section.m_bCutR;
    }
    if (sections.m_bCapped != 1 || sections.m_nCalcLast - sections.m_nCalcFirst + 1 != stakes)
        state.SkipWithError("not every stake was capped");
    else if (!written)
        state.SkipWithError("no backup was written");

    const double iterations = static_cast<double>(state.iterations());
    const double runMs = capping / iterations;
    state.counters["cap_ms"] = runMs;
    state.counters["evaluation_ms"] = evaluation / iterations;
    figures::Limit(state, "ratio_to_evaluation", capping / evaluation, 50);
    state.counters["backup_share"] = backup / runMs;
    state.counters["sections_per_s"] = 1000.0 * stakes / runMs;
    state.counters["failed_sections"] = failed;
    state.counters["wall_sides"] = walls;
    state.counters["cut_sides"] = cut;
    figures::GrowthLimit(state, "capping", runMs, 2.2, "ratio_to_5000");
    state.SetItemsProcessed(state.iterations() * stakes);

    models.doc.SetPathName("");
    if (dataHome.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", dataHome);
    SetDocumentViews(before);
}
BENCHMARK(BM_CapSections)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace section_capping_bench
