// Rows per second: the inspection records' section with 1,000 and 10,000 rows in each of its
// sixteen lists written to a file and read back, plain and enciphered, next to the same lines
// written and read through the project file's line stream alone. The section may cost at most
// twice its lines, and ten times the rows at most fifteen times the time.

#include "geometry/number_text.h"
#include "model/crypt_file.h"
#include "model/section_read_status.h"
#include "platform/file_paths.h"
#include "inspection/ui/jc_view.h"
#include "support/crypt_lines.h"
#include "support/widget_benchmarks.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>
#include <string_view>
#include <vector>

namespace inspection_section_bench {

constexpr int kRowCounts[2] = {1000, 10000};
const char* const kPasswords[2] = {"", "K9"};

struct Setup {
    QTemporaryDir folder;
    std::unique_ptr<CJcView> view = std::make_unique<CJcView>();
    std::vector<CString> lines[2];   // of the section with each row count, as written
};

// Each row as the records dialog leaves it: a layer, a station range, points with measured
// values, the station set-up, a title and a date.
void Fill(CJcView& view, int rows)
{
    for (int spot = 0; spot < 2; ++spot) {
        for (int kind = 0; kind < CJcModel::LayerKindCount; ++kind) {
            CArray<CJcModel::CFcJc>& list = view.LayerRows(CJcModel::LayerKind(kind), spot);
            list.SetSize(rows);
            for (int r = 0; r < rows; ++r) {
                CJcModel::CFcJc& row = list[r];
                row.m_layerName = "96区第1层";
                row.m_startStation = "K" + FormatInt(r / 50) + "+" + FormatInt(r % 50 * 20);
                row.m_endStation = row.m_startStation;
                row.m_positions = "左路基;中桩;右路基";
                row.m_data = row.m_startStation + ";-12.250;" + FormatDouble(100.0 + 0.01 * r, 3) + "|" +
                             row.m_startStation + ";12.250;" + FormatDouble(100.1 + 0.01 * r, 3);
                row.m_stationPoint = "D1";
                row.m_backsightPoint = "D2";
                row.m_tableName = "";
                row.m_date = "2024.03.05";
            }
        }
        for (int kind = 0; kind < CJcModel::StructureKindCount; ++kind) {
            CArray<CJcModel::CJgwJc>& list = view.StructureRows(CJcModel::StructureKind(kind), spot);
            list.SetSize(rows);
            for (int r = 0; r < rows; ++r) {
                CJcModel::CJgwJc& row = list[r];
                row.m_workElement = "桥1#墩";
                row.m_tolerance = "5;-10;10";
                row.m_data = "P" + FormatInt(r) + ";" + FormatDouble(3456789.0 + r, 3) + ";" + FormatDouble(512345.0 + r, 3);
                row.m_stationPoint = "D1";
                row.m_backsightPoint = "D2";
                row.m_date = "2024.03.05";
                row.m_id = spot ? 1 : r + 1;
            }
        }
    }
}

CString PathOf(const Setup& s, const char* name)
{
    return FromQtPath(s.folder.path()) + "\\" + name;
}

Setup& TheSetup()
{
    static Setup* setup = [] {
        auto* s = new Setup;
        for (int k = 0; k < 2; ++k) {
            Fill(*s->view, kRowCounts[k]);
            const CString path = PathOf(*s, "lines.kvf");
            CCryptFile file;
            file.Open(path, CFile::modeCreate | CFile::modeWrite);
            s->view->WriteSection(file);
            file.Close();
            s->lines[k] = LinesOf(path);
        }
        return s;
    }();
    return *setup;
}

void WriteSection(CJcView& view, const CString& path, const char* password)
{
    CCryptFile out;
    out.Open(path, CFile::modeCreate | CFile::modeWrite);
    out.SetKey(password);
    view.WriteSection(out);
    out.Close();
}

void ReadSection(CJcView& view, const CString& path, const char* password)
{
    CCryptFile in;
    in.Open(path, CFile::modeRead);
    in.SetKey(password);
    CString marker;
    in.ReadString(marker, TRUE);
    CSectionReadStatus status;
    view.ReadSection(in, status);
    in.Close();
}

// What a run times: the section or its lines, written, read or both.
enum Steps { WrittenAndRead, Written, Read };

// Arguments: the rows per block (1,000, 10,000) and the cipher (plain, enciphered).
template <Steps steps>
void BM_Section(benchmark::State& state)
{
    Setup& s = TheSetup();
    const int k = static_cast<int>(state.range(0));
    const char* password = kPasswords[state.range(1)];
    CJcView& view = *s.view;
    Fill(view, kRowCounts[k]);
    const CString path = PathOf(s, "section.kvf");
    WriteSection(view, path, password);
    for (auto _ : state) {
        if (steps != Read)
            WriteSection(view, path, password);
        if (steps != Written)
            ReadSection(view, path, password);
        if (view.StructureRows(CJcModel::StructureLevelling, true).GetSize() != kRowCounts[k])
            state.SkipWithError("the section did not read back");
    }
    state.SetItemsProcessed(state.iterations() * 16 * kRowCounts[k]);
}

template <Steps steps>
void BM_SameLines(benchmark::State& state)
{
    Setup& s = TheSetup();
    const int k = static_cast<int>(state.range(0));
    const char* password = kPasswords[state.range(1)];
    const std::vector<CString>& lines = s.lines[k];
    const CString path = PathOf(s, "lines.kvf");
    WriteLines(lines, path, password);
    for (auto _ : state) {
        if (steps != Read)
            WriteLines(lines, path, password);
        if (steps != Written && ReadLines(path, password) != static_cast<int>(lines.size()))
            state.SkipWithError("the lines did not read back");
    }
    state.SetItemsProcessed(state.iterations() * 16 * kRowCounts[k]);
}

void Register(const char* name, void (*bench)(benchmark::State&))
{
    benchmark::RegisterBenchmark(name, bench)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);
}

// Each step beside its lines, so that a ratio is read from neighbouring runs.
const bool kRegistered = [] {
    Register("BM_SectionWrittenAndRead", BM_Section<WrittenAndRead>);
    Register("BM_SameLinesThroughTheFile", BM_SameLines<WrittenAndRead>);
    Register("BM_SectionWritten", BM_Section<Written>);
    Register("BM_SameLinesWritten", BM_SameLines<Written>);
    Register("BM_SectionRead", BM_Section<Read>);
    Register("BM_SameLinesRead", BM_SameLines<Read>);
    return true;
}();

const bool g_released = ReleaseBeforeExit([] {
    TheSetup().view.reset();
    // The setup lives as long as the process, its folder's destructor never runs: the written
    // sections, tens of megabytes, would stay behind after every run.
    TheSetup().folder.remove();
});

} // namespace inspection_section_bench
