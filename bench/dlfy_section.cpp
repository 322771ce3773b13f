// Rows per second: the local setting-out section with 1,000 and 10,000 rows in each of its fifteen
// blocks written to a file and read back, plain and enciphered, next to the same lines written
// and read through the project file's line stream alone. The section should cost little more
// than its lines, and ten times the rows about ten times the time.

#include "geometry/number_text.h"
#include "model/crypt_file.h"
#include "platform/file_paths.h"
#include "setout/ui/dlfy_view.h"
#include "support/widget_benchmarks.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>
#include <string_view>
#include <vector>

namespace {

constexpr int kRowCounts[2] = {1000, 10000};
const char* const kPasswords[2] = {"", "K9"};

struct Setup {
    QTemporaryDir folder;
    std::unique_ptr<CDlFyView> view = std::make_unique<CDlFyView>();
    std::vector<CString> lines[2];   // of the section with each row count, as written
};

// Each row as a user types it: stations, coordinates, angles and the stake-out inputs.
void Fill(CDlFyView& view, int rows)
{
    CDlFyModel::ForEachKindList(view, [&](auto& list) {
        list.SetSize(rows);
        for (int r = 0; r < rows; ++r) {
            CString* fields = list[r].m_str;
            const int count = static_cast<int>(std::size(list[r].m_str));
            for (int f = 0; f < count; ++f)
                fields[f] = FormatDouble(1000.0 + 12.345 * r + f, -3);
            fields[0] = "极坐标法";
        }
    });
}

CString PathOf(const Setup& s, const char* name)
{
    return FromQtPath(s.folder.path()) + "\\" + name;
}

std::vector<CString> LinesOf(const CString& path)
{
    CCryptFile file;
    file.Open(path, CFile::modeRead);
    std::vector<CString> lines;
    CString line;
    while (file.ReadString(line, TRUE))
        lines.push_back(line);
    return lines;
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

// Arguments: the rows per block (1,000, 10,000) and the cipher (plain, enciphered).
void BM_SectionWrittenAndRead(benchmark::State& state)
{
    Setup& s = TheSetup();
    const int k = static_cast<int>(state.range(0));
    const char* password = kPasswords[state.range(1)];
    CDlFyView& view = *s.view;
    Fill(view, kRowCounts[k]);
    const CString path = PathOf(s, "section.kvf");
    for (auto _ : state) {
        CCryptFile out;
        out.Open(path, CFile::modeCreate | CFile::modeWrite);
        out.SetKey(password);
        view.WriteData(out);
        out.Close();
        CCryptFile in;
        in.Open(path, CFile::modeRead);
        in.SetKey(password);
        CString marker;
        in.ReadString(marker, TRUE);
        view.ReadData(in);
        in.Close();
        if (view.m_arYxNh.GetSize() != kRowCounts[k])
            state.SkipWithError("the section did not read back");
    }
    state.SetItemsProcessed(state.iterations() * 15 * kRowCounts[k]);
}
BENCHMARK(BM_SectionWrittenAndRead)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

void BM_SameLinesThroughTheFile(benchmark::State& state)
{
    Setup& s = TheSetup();
    const int k = static_cast<int>(state.range(0));
    const char* password = kPasswords[state.range(1)];
    const std::vector<CString>& lines = s.lines[k];
    const CString path = PathOf(s, "lines.kvf");
    for (auto _ : state) {
        CCryptFile out;
        out.Open(path, CFile::modeCreate | CFile::modeWrite);
        out.SetKey(password);
        for (const CString& line : lines)
            out.WriteString(line + "\n", TRUE);
        out.Close();
        CCryptFile in;
        in.Open(path, CFile::modeRead);
        in.SetKey(password);
        CString line;
        int read = 0;
        while (in.ReadString(line, TRUE))
            ++read;
        in.Close();
        if (read != static_cast<int>(lines.size()))
            state.SkipWithError("the lines did not read back");
    }
    state.SetItemsProcessed(state.iterations() * 15 * kRowCounts[k]);
}
BENCHMARK(BM_SameLinesThroughTheFile)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv, [] { TheSetup().view.reset(); });
}
