// Writing and reading the cross-section section of a project against writing and reading the same
// lines with the plain file class: 5,000 ground-line rows of 20 points a side, 200,000 terrain
// points and 1,000 rows in every other table, each way within three times the plain file; ten
// times the rows within twelve times the time.

#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "crosssection/hdm.h"
#include "document/vaza_doc.h"
#include "geometry/number_text.h"
#include "model/crypt_file.h"
#include "platform/file_paths.h"
#include "support/figures.h"
#include "support/plain_lines.h"
#include "support/process_memory.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace cross_section_section_bench {

CString GroundLine(int points, double step)
{
    CString line;
    for (int i = 1; i <= points; ++i) {
        if (i > 1)
            line += "|";
        line += FormatDouble(i * step, -3) + ";" + FormatDouble(100.0 + 0.37 * i, -3);
    }
    return line;
}

void Fill(CHdm& h, int scale)
{
    h.SetDefaults();
    const CString left = GroundLine(20, 1.5), right = GroundLine(20, 1.75);
    for (int i = 0; i < 5000 * scale; ++i) {
        CHdm::CStrDmx row;
        row.m_strStation = FormatDouble(20.0 * i, -3);
        row.m_strCenterElev = "101.25";
        row.m_strGroundL = left;
        row.m_strGroundR = right;
        h.m_arDmx.Add(row);
    }
    for (int i = 0; i < 200000 * scale; ++i) {
        CHdm::CTinPt point;
        point.m_strName = "P" + FormatInt(i);
        point.m_strX = FormatDouble(3512000.0 + 0.731 * i, -3);
        point.m_strY = FormatDouble(498000.0 + 0.377 * i, -3);
        point.m_strH = FormatDouble(100.0 + 0.001 * (i % 5000), -3);
        h.m_arTinPt[0].Add(point);
    }
    for (int i = 0; i < 1000 * scale; ++i) {
        const CString station = FormatDouble(20.0 * i, -3);
        for (auto& table : h.m_arMb) {
            CHdm::CMbData row;
            row.Set(station, "1.5;-6|-3%;1|1.75;-6", "", "");
            table.Add(row);
        }
        CHdm::CTinPt query;
        query.m_strName = "Q" + FormatInt(i);
        query.m_strX = "3512000.5";
        query.m_strY = "498000.5";
        h.m_arTinQuery[0].Add(query);
        h.m_arGridBoundary.Add(query);
        CHdm::CFlKchQj deduction;
        deduction.m_strStartStation = station;
        deduction.m_strEndStation = station;
        deduction.m_strName = "桥梁";
        h.m_arFlKchQj.Add(deduction);
        CHdm::CPsgLp slope;
        slope.m_strStartStation = station;
        slope.m_dStartElev = 100.5;
        h.m_arPsgLp[0].Add(slope);
        CHdm::CMbJsg ditch;
        ditch.Set(station, station, 2.0, "1;-1|0%;1|1;1", "");
        h.m_arJsg[0].Add(ditch);
        CHdm::CDqSet wall;
        wall.m_strStartStation = station;
        wall.m_strStartWall = "路堤墙衡重式36";
        h.m_arDqSet[0].Add(wall);
        CHdm::CChaoTian overfill;
        overfill.m_strStation = station;
        overfill.m_dWidth = 0.5;
        h.m_arChaoTian[0].Add(overfill);
        CHdm::CZhdJk widening;
        widening.m_strStation = station;
        h.m_arZhdJk.Add(widening);
        CHdm::CLcShd trough;
        trough.m_strStation = station;
        h.m_arLcShd.Add(trough);
        CHdm::CStrSjx edited;
        edited.m_strStation = station;
        edited.m_strDesignL = "1;-2;边坡";
        h.m_arEditSjx.Add(edited);
        CHdm::CHdmDdFy point;
        point.m_strPointName = "D" + FormatInt(i);
        point.m_strX = "3512000.5";
        h.m_arHdmDdFy.Add(point);
        CHdm::CHdmChqwJc check;
        check.m_strStation = station;
        check.m_strMeasured = "1;100|2;101";
        h.m_arChqwJc.Add(check);
    }
}

// The reads are timed with memory the process already holds, and the time to touch as much fresh
// memory as the tables hold is reported beside them.
double FirstTouch(const CHdm& h)
{
    const size_t bytes = sizeof(CHdm::CTinPt) * static_cast<size_t>(h.m_arTinPt[0].GetSize()) +
                         (sizeof(CHdm::CStrDmx) + 2 * 256) * static_cast<size_t>(h.m_arDmx.GetSize());
    const double start = ThreadCpuSeconds();
    std::unique_ptr<char[]> memory(new char[bytes]);
    for (size_t at = 0; at < bytes; at += 4096)
        memory[at] = 1;
    benchmark::DoNotOptimize(memory.get());
    return ThreadCpuSeconds() - start;
}

double TimedWrite(CHdm& h, const CString& path)
{
    const double start = ThreadCpuSeconds();
    CCryptFile file;
    file.Open(path, CFile::modeCreate | CFile::modeWrite);
    h.WriteText(file, FALSE);
    file.Close();
    return ThreadCpuSeconds() - start;
}

double TimedRead(CHdm& h, const CString& path)
{
    h.SetDefaults();
    const double start = ThreadCpuSeconds();
    CCryptFile file;
    file.Open(path, CFile::modeRead);
    CString marker;
    file.ReadString(marker, TRUE);
    h.ReadText(file);
    file.Close();
    return ThreadCpuSeconds() - start;
}

struct Times {
    double write = 0, plainWrite = 0, read = 0, plainRead = 0, firstTouch = 0;
};

Times Measure(int scale, const QTemporaryDir& folder)
{
    const CString section = FromQtPath(folder.path()) + "\\section.kvf";
    const CString plain = FromQtPath(folder.path()) + "\\plain.kvf";
    Times t;
    auto model = std::make_unique<CHdm>();
    Fill(*model, scale);
    t.write = TimedWrite(*model, section);
    t.plainWrite = PlainWrite(LinesOf(section), plain);
    model = std::make_unique<CHdm>();
    // Once untimed, so that the allocator holds the memory a read takes.
    TimedRead(*model, section);
    model = std::make_unique<CHdm>();
    t.read = TimedRead(*model, section);
    long lines = 0;
    t.plainRead = PlainRead(section, lines);
    if (model->m_arTinPt[0].GetSize() != 200000 * scale)
        std::abort();
    t.firstTouch = FirstTouch(*model);
    return t;
}

void BM_CrossSectionSection(benchmark::State& state)
{
    KeepFreedMemory();
    CVazaDoc doc;
    CPmZdView view;
    g_pDoc = &doc;
    g_pPmZdView = &view;
    QTemporaryDir folder;
    Times small, large;
    for (auto _ : state) {
        small = Measure(1, folder);
        large = Measure(10, folder);
        state.SetIterationTime(small.write + small.read);
    }
    state.counters["write_s"] = small.write;
    state.counters["plain_write_s"] = small.plainWrite;
    state.counters["read_s"] = small.read;
    state.counters["plain_read_s"] = small.plainRead;
    figures::Limit(state, "write_vs_plain", small.write / small.plainWrite, 3);
    figures::Limit(state, "read_vs_plain", small.read / small.plainRead, 3);
    figures::Limit(state, "write_vs_plain_x10", large.write / large.plainWrite, 3);
    figures::Limit(state, "read_vs_plain_x10", large.read / large.plainRead, 3);
    figures::Limit(state, "write_growth_x10", large.write / small.write, 12);
    figures::Limit(state, "read_growth_x10", large.read / small.read, 12);
    state.counters["first_touch_s"] = small.firstTouch;
    state.counters["first_touch_x10_s"] = large.firstTouch;
    g_pDoc = nullptr;
    g_pPmZdView = nullptr;
}
BENCHMARK(BM_CrossSectionSection)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
} // namespace cross_section_section_bench
