#pragma once
// Rows per second of one view's section written to a file and read back through `CCryptFile`,
// plain and enciphered, next to the same lines written and read through the line stream alone in
// the same run ("x_lines"), and where the source states its limits, the larger row count against
// the smaller ("x_tenfold"). A source passes in what is its own as a struct of statics:
//
//   struct Parts {
//       using View = ...;
//       static constexpr int kRowCounts[2] = {...};   // the rows a run fills, small and large
//       static constexpr int kItemsPerRow = ...;       // rows filled per row count: the blocks or lists
//       static void Fill(View& view, int rows);
//       static void Write(View& view, CCryptFile& out);
//       static void Read(View& view, CCryptFile& in);  // the section's marker already read
//       static auto RowsRead(View& view);              // the rows of one list, checked after each pass
//   };
//
// with, where its section states them, the limits of its figures:
//
//       static constexpr double kLinesLimit = ...;     // of "x_lines"
//       static constexpr double kTenfoldLimit = ...;   // of "x_tenfold"
//
// and registers the three benchmarks with `RegisterSectionFileBenchmarks<Parts>()`.

#include "model/crypt_file.h"
#include "platform/file_paths.h"
#include "support/crypt_lines.h"
#include "support/figures.h"
#include "support/seconds_of.h"
#include "support/widget_benchmarks.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace section_file_bench {

inline const char* const kPasswords[2] = {"", "K9"};

template <class View>
struct Setup {
    QTemporaryDir folder;
    std::unique_ptr<View> view = std::make_unique<View>();
    std::vector<CString> lines[2];   // of the section with each row count, as written
};

template <class View>
CString PathOf(const Setup<View>& s, const char* name)
{
    return FromQtPath(s.folder.path()) + "\\" + name;
}

template <class Parts>
Setup<typename Parts::View>& TheSetup()
{
    using View = typename Parts::View;
    static Setup<View>* setup = [] {
        auto* s = new Setup<View>;
        ReleaseBeforeExit([s] {
            s->view.reset();
            // The setup lives as long as the process, its folder's destructor never runs: the
            // written sections, up to tens of megabytes, would stay behind after every run.
            s->folder.remove();
        });
        for (int k = 0; k < 2; ++k) {
            Parts::Fill(*s->view, Parts::kRowCounts[k]);
            const CString path = PathOf(*s, "lines.kvf");
            CCryptFile file;
            file.Open(path, CFile::modeCreate | CFile::modeWrite);
            Parts::Write(*s->view, file);
            file.Close();
            s->lines[k] = LinesOf(path);
        }
        return s;
    }();
    return *setup;
}

template <class Parts>
void WriteSection(typename Parts::View& view, const CString& path, const char* password)
{
    CCryptFile out;
    out.Open(path, CFile::modeCreate | CFile::modeWrite);
    out.SetKey(password);
    Parts::Write(view, out);
    out.Close();
}

template <class Parts>
void ReadSection(typename Parts::View& view, const CString& path, const char* password)
{
    CCryptFile in;
    in.Open(path, CFile::modeRead);
    in.SetKey(password);
    CString marker;
    in.ReadString(marker, TRUE);
    Parts::Read(view, in);
    in.Close();
}

// What a run times: the section or its lines, written, read or both.
enum Steps { WrittenAndRead, Written, Read };

template <class Parts>
concept StatesItsLimits = requires {
    Parts::kLinesLimit;
    Parts::kTenfoldLimit;
};

// One pass of the same lines as the section, the file written first when only read.
template <class Parts, Steps steps>
void LinesPass(benchmark::State& state, const std::vector<CString>& lines, const CString& path, const char* password)
{
    if (steps != Read)
        WriteLines(lines, path, password);
    if (steps != Written && ReadLines(path, password) != static_cast<int>(lines.size()))
        state.SkipWithError("the lines did not read back");
}

// Arguments: the row count (small, large) and the cipher (plain, enciphered).
template <class Parts, Steps steps>
void BM_Section(benchmark::State& state)
{
    auto& s = TheSetup<Parts>();
    const int k = static_cast<int>(state.range(0));
    const char* password = kPasswords[state.range(1)];
    typename Parts::View& view = *s.view;
    Parts::Fill(view, Parts::kRowCounts[k]);
    const CString path = PathOf(s, "section.kvf");
    WriteSection<Parts>(view, path, password);
    const CString linesPath = PathOf(s, "lines.kvf");
    WriteLines(s.lines[k], linesPath, password);
    double section = 0.0;
    double lines = 0.0;
    for (auto _ : state) {
        section += SecondsOf([&] {
            if (steps != Read)
                WriteSection<Parts>(view, path, password);
            if (steps != Written)
                ReadSection<Parts>(view, path, password);
        });
        if (Parts::RowsRead(view) != Parts::kRowCounts[k])
            state.SkipWithError("the section did not read back");
        lines += ReferenceSecondsOf(state, [&] { LinesPass<Parts, steps>(state, s.lines[k], linesPath, password); });
    }
    state.SetItemsProcessed(state.iterations() * Parts::kItemsPerRow * Parts::kRowCounts[k]);
    const double perPass = section / static_cast<double>(state.iterations());
    const std::string growth = std::to_string(steps) + "/" + password;
    if constexpr (StatesItsLimits<Parts>) {
        figures::Limit(state, "x_lines", section / lines, Parts::kLinesLimit);
        figures::GrowthLimit(state, growth, perPass, Parts::kTenfoldLimit);
    } else {
        state.counters["x_lines"] = section / lines;
    }
}

inline void Register(const char* name, void (*bench)(benchmark::State&))
{
    benchmark::RegisterBenchmark(name, bench)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);
}

template <class Parts>
bool RegisterSectionFileBenchmarks()
{
    Register("BM_SectionWrittenAndRead", BM_Section<Parts, WrittenAndRead>);
    Register("BM_SectionWritten", BM_Section<Parts, Written>);
    Register("BM_SectionRead", BM_Section<Parts, Read>);
    return true;
}

} // namespace section_file_bench
