// Packing 64 MB of mixed data (random bytes, survey text rows and picture-like runs) into a zip
// archive on disk, against zlib's own raw deflate at level 8 over the same bytes in one call.
// Counters: speed_vs_zlib, the reference's time over the writer's (at least 0.9), and
// peak_growth_kB, how far the process's peak resident memory rose while packing, beside
// compressor_kB, the deflate state's size by zlib's formula (the rise within 1 MB of it).

#include "document/zip_writer.h"
#include "platform/file_paths.h"
#include "support/figures.h"
#include "support/process_memory.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace zip_writer_bench {

constexpr std::size_t kDataSize = 64u << 20;
constexpr std::size_t kBlock = 64u << 10;

const std::string& MixedData()
{
    static const std::string data = [] {
        std::string bytes;
        bytes.reserve(kDataSize + kBlock);
        std::mt19937 generator(20240607);
        std::uniform_real_distribution<double> coordinate(0.0, 1000.0);
        char row[128];
        for (int block = 0; bytes.size() < kDataSize; ++block) {
            const std::size_t end = bytes.size() + kBlock;
            switch (block % 3) {
            case 0:
                while (bytes.size() < end)
                    bytes += static_cast<char>(generator() & 0xFF);
                break;
            case 1:
                while (bytes.size() < end) {
                    const int n = std::snprintf(row, sizeof row, "K%d+%07.3f,%.3f,%.3f,%.3f\r\n",
                                                block, coordinate(generator),
                                                3856000.0 + coordinate(generator),
                                                512000.0 + coordinate(generator),
                                                1200.0 + coordinate(generator) / 10.0);
                    bytes.append(row, static_cast<std::size_t>(n));
                }
                break;
            default:
                while (bytes.size() < end)
                    bytes.append(1 + generator() % 200, static_cast<char>(generator() % 4 * 85));
                break;
            }
        }
        bytes.resize(kDataSize);
        return bytes;
    }();
    return data;
}

// The reference: one raw deflate call at level 8 over all of the data.
std::size_t ZlibRawDeflate(const std::string& data, std::vector<Bytef>& output)
{
    z_stream stream{};
    deflateInit2(&stream, 8, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    output.resize(deflateBound(&stream, data.size()));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = output.data();
    stream.avail_out = static_cast<uInt>(output.size());
    deflate(&stream, Z_FINISH);
    const std::size_t size = stream.total_out;
    deflateEnd(&stream);
    return size;
}

void BM_ZipWriterPacksMixedData(benchmark::State& state)
{
    const std::string& data = MixedData();
    QTemporaryDir folder;
    const CString archivePath = FromQtPath(folder.filePath(QStringLiteral("bench.zip")));
    std::vector<Bytef> referenceOutput;
    double referenceSeconds = 0.0, writerSeconds = 0.0;
    long peakGrowth = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ZlibRawDeflate(data, referenceOutput));
        referenceSeconds += Seconds(start);

        ResetPeakMemory();
        const long before = StatusKilobytes("VmRSS:");
        start = std::chrono::steady_clock::now();
        ZipWriter writer;
        writer.CreateOnFile(archivePath);
        if (writer.AddFromMemory("data.bin", data.data(), static_cast<DWORD>(data.size())) != 0 ||
            writer.Close() != 0)
            state.SkipWithError("the archive could not be written");
        const double seconds = Seconds(start);
        writerSeconds += seconds;
        state.SetIterationTime(seconds);
        peakGrowth = std::max(peakGrowth, StatusKilobytes("VmHWM:") - before);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * data.size()));
    figures::Floor(state, "speed_vs_zlib", referenceSeconds / writerSeconds, 0.9);
    const double compressorKilobytes = ((1 << (MAX_WBITS + 2)) + (1 << (8 + 9))) / 1024.0;
    state.counters["compressor_kB"] = compressorKilobytes;
    figures::Limit(state, "peak_growth_kB", static_cast<double>(peakGrowth), compressorKilobytes + 1024.0);
}

BENCHMARK(BM_ZipWriterPacksMixedData)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace zip_writer_bench
