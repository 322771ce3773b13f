// Saving and loading the Excel template settings of a template whose other sheet is 20 MB of
// sheet XML (and 40 MB, for the growth), next to copying the template file in the same run.
// Saving should cost at most 2 times the copy, loading at most once the copy ("x_copy"): the big
// sheet is copied as the archive holds it and never parsed, so "x_half", the load time of the
// doubled template over the plain one, should stay within 1.2. A save puts the new file and its
// name on the disk before it replaces the old one, as every save of the program does and a plain
// copy does not: the waits for the disk are the safe save's, not the settings', so the save is set
// against the same copy flushed, renamed over the old one and its name flushed, in a save's order
// ("x_copy_flush"), and its time against the plain copy is reported beside it. The "cpu_" figures
// set processor times against each other in the same way.

#include "graphics/excel/excel_mb.h"
#include "graphics/xlsx_workbook.h"
#include "platform/codepage.h"
#include "platform/file_paths.h"
#include "platform/safe_file_save.h"
#include "support/figures.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <map>

#include <fcntl.h>
#include <unistd.h>

namespace excel_template_bench {

constexpr int kColumns = 10;
// Rows whose numbers make about 20 MB of sheet XML.
constexpr int kTwentyMegabyteRows = 80000;

// Real and processor seconds: a loaded machine stretches the first, waits on the disk only
// count in it.
struct Seconds {
    double real = 0.0;
    double processor = 0.0;
    Seconds& operator+=(const Seconds& other)
    {
        real += other.real;
        processor += other.processor;
        return *this;
    }
};

double ProcessorNow()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

Seconds SecondsOf(auto&& work)
{
    const auto start = std::chrono::steady_clock::now();
    const double processorStart = ProcessorNow();
    work();
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
            ProcessorNow() - processorStart};
}

QTemporaryDir& Folder()
{
    static QTemporaryDir folder;
    return folder;
}

// The template of that many rows, made once: a big sheet of numbers and the sheet the settings
// name, saved with its settings once.
CString Template(int rows)
{
    static std::map<int, CString> made;
    CString& path = made[rows];
    if (path.IsEmpty()) {
        const CString name = CString("t") + std::to_string(rows).c_str() + ".xlsx";
        path = FromQtPath(Folder().path()) + "\\" + name;
        lxw_workbook* book = workbook_new(ToLinuxPath(path).c_str());
        lxw_worksheet* data = workbook_add_worksheet(book, "Data");
        lxw_worksheet* form = workbook_add_worksheet(book, GbkToUtf8("检测表").c_str());
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < kColumns; ++c)
                worksheet_write_number(data, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c), 3512.5 + r * 0.125 + c, nullptr);
        worksheet_write_string(form, 0, 0, GbkToUtf8("平面位置检测表").c_str(), nullptr);
        workbook_close(book);
    }
    return path;
}

void SetUpModel(CExcelMb& model, const CString& path)
{
    const int slash = path.ReverseFind('\\');
    model.m_strFolder = path.Left(slash + 1);
    model.m_strFileName = path.Mid(slash + 1);
    model.m_arrTables.SetSize(10);
    for (int t = 0; t < model.m_arrTables.GetSize(); ++t) {
        CExcelMb::CExcelTable& table = model.m_arrTables[t];
        table.m_strTableName = CString("检测表") + std::to_string(t).c_str();
        table.m_strSheetName = "检测表";
        table.m_nPageRows = 40;
        table.m_nBodyFirstRow = 6;
        table.m_nBodyLastRow = 40;
        for (int c = 1; c <= 8; ++c)
            table.m_colMap.Add(XlsxColumnName(c).c_str(), std::to_string(c).c_str());
    }
}

Seconds CopySeconds(const CString& path)
{
    const CString copy = path + ".copy";
    return SecondsOf([&] { CopyFile(path, copy, FALSE); });
}

// The copy made beside its target and put on the disk, renamed over the target, and its new name
// put on the disk: a save's two waits, the second for the rename the first could not take along.
Seconds CopyAndFlushSeconds(const CString& path)
{
    const CString copy = path + ".copy";
    const CString beside = path + ".copy.new";
    return SecondsOf([&] {
        CopyFile(path, beside, FALSE);
        const int fd = ::open(ToLinuxPath(beside).c_str(), O_RDONLY | O_CLOEXEC);
        ::fsync(fd);
        ::close(fd);
        std::rename(ToLinuxPath(beside).c_str(), ToLinuxPath(copy).c_str());
        FlushFolderEntry(copy);
    });
}

void BM_SaveSettings(benchmark::State& state)
{
    const CString path = Template(static_cast<int>(state.range(0)));
    CExcelMb model;
    SetUpModel(model, path);
    Seconds save;
    Seconds copy;
    Seconds copyAndFlush;
    for (auto _ : state) {
        save += SecondsOf([&] {
            if (!model.SaveSettings())
                state.SkipWithError("the settings were not saved");
        });
        copy += CopySeconds(path);
        copyAndFlush += CopyAndFlushSeconds(path);
    }
    state.counters["seconds"] = save.real / static_cast<double>(state.iterations());
    state.counters["x_copy"] = save.real / copy.real;
    figures::Limit(state, "x_copy_flush", save.real / copyAndFlush.real, 2);
    state.counters["cpu_x_copy"] = save.processor / copy.processor;
    state.counters["cpu_x_copy_flush"] = save.processor / copyAndFlush.processor;
}
BENCHMARK(BM_SaveSettings)->Arg(kTwentyMegabyteRows)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LoadSettings(benchmark::State& state)
{
    const CString plain = Template(kTwentyMegabyteRows);
    const CString doubled = Template(2 * kTwentyMegabyteRows);
    CExcelMb plainModel;
    CExcelMb doubledModel;
    SetUpModel(plainModel, plain);
    SetUpModel(doubledModel, doubled);
    if (!plainModel.SaveSettings() || !doubledModel.SaveSettings()) {
        state.SkipWithError("the settings were not saved");
        return;
    }
    Seconds load;
    Seconds loadDoubled;
    Seconds copy;
    for (auto _ : state) {
        load += SecondsOf([&] {
            if (!plainModel.LoadSettings(CString()))
                state.SkipWithError("the settings were not loaded");
        });
        loadDoubled += SecondsOf([&] { doubledModel.LoadSettings(CString()); });
        copy += CopySeconds(plain);
    }
    state.counters["seconds"] = load.real / static_cast<double>(state.iterations());
    figures::Limit(state, "x_copy", load.real / copy.real, 1);
    figures::Limit(state, "x_half", loadDoubled.real / load.real, 1.2);
    state.counters["cpu_x_copy"] = load.processor / copy.processor;
    state.counters["cpu_x_half"] = loadDoubled.processor / load.processor;
}
BENCHMARK(BM_LoadSettings)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace excel_template_bench
