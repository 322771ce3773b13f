// Rows per second: the traverse section with 10,000 and 100,000 input rows written to a file and
// read back, plain and enciphered, next to the same lines written and read through the project
// file's line stream alone. The section should cost at most three times its lines, and ten times
// the rows at most fifteen times the time.

#include "geometry/number_text.h"
#include "model/crypt_file.h"
#include "platform/file_paths.h"
#include "support/crypt_lines.h"
#include "support/widget_benchmarks.h"
#include "traverse/ui/dx_view.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>
#include <string_view>
#include <vector>

namespace traverse_section_bench {

constexpr int kRowCounts[2] = {10000, 100000};
const char* const kPasswords[2] = {"", "K9"};

struct Setup {
    QTemporaryDir folder;
    std::unique_ptr<CDxView> view = std::make_unique<CDxView>();
    std::vector<CString> lines[2];   // of the section with each row count, as written
};

// Each row as a user types it: a traverse point with its angle, side, height difference, section
// length, coordinates and height.
void Fill(CDxView& view, int rows)
{
    view.rows.SetSize(rows);
    for (int r = 0; r < rows; ++r) {
        CDxModel::CUnit& row = view.rows[r];
        row.name = "P" + FormatInt(r);
        row.textAngle = "182.3015";
        row.textSide = FormatDouble(150.0 + 0.125 * r, -3);
        row.textHeightDiff = FormatDouble(0.001 * (r % 997) - 0.5, -3);
        row.textWeight = "0.15";
        row.textX = FormatDouble(3000000.0 + 12.345 * r, 3);
        row.textY = FormatDouble(500000.0 + 23.456 * r, 3);
        row.textH = FormatDouble(50.0 + 0.01 * r, 3);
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
            s->view->WriteData(file);
            file.Close();
            s->lines[k] = LinesOf(path);
        }
        return s;
    }();
    return *setup;
}

void WriteSection(CDxView& view, const CString& path, const char* password)
{
    CCryptFile out;
    out.Open(path, CFile::modeCreate | CFile::modeWrite);
    out.SetKey(password);
    view.WriteData(out);
    out.Close();
}

void ReadSection(CDxView& view, const CString& path, const char* password)
{
    CCryptFile in;
    in.Open(path, CFile::modeRead);
    in.SetKey(password);
    CString marker;
    in.ReadString(marker, TRUE);
    view.ReadData(in);
    in.Close();
}

// What a run times: the section or its lines, written, read or both.
enum Steps { WrittenAndRead, Written, Read };

// Arguments: the rows (10,000, 100,000) and the cipher (plain, enciphered).
template <Steps steps>
void BM_Section(benchmark::State& state)
{
    Setup& s = TheSetup();
    const int k = static_cast<int>(state.range(0));
    const char* password = kPasswords[state.range(1)];
    CDxView& view = *s.view;
    Fill(view, kRowCounts[k]);
    const CString path = PathOf(s, "section.kvf");
    WriteSection(view, path, password);
    for (auto _ : state) {
        if (steps != Read)
            WriteSection(view, path, password);
        if (steps != Written)
            ReadSection(view, path, password);
        if (view.rows.GetSize() != kRowCounts[k])
            state.SkipWithError("the section did not read back");
    }
    state.SetItemsProcessed(state.iterations() * kRowCounts[k]);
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
    state.SetItemsProcessed(state.iterations() * kRowCounts[k]);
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
    // sections would stay behind after every run.
    TheSetup().folder.remove();
});

} // namespace traverse_section_bench
