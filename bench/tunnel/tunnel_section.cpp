// Writing and reading the tunnel section of a password-protected project against writing and
// reading the same lines through the project file's line stream alone, with the same key: five
// stages of 100,000 measured points, 20,000 query rows and 1,000 rows in every other list, within
// three times the lines alone. And an older file of 100,000 stage-3 rows, whose repeated rows the
// reader removes, within three times the same rows of a file that needs no removal.

#include "app/process_objects.h"
#include "document/vaza_doc.h"
#include "geometry/number_text.h"
#include "model/crypt_file.h"
#include "platform/file_paths.h"
#include "support/figures.h"
#include "support/process_memory.h"
#include "tunnel/sui_dao.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

namespace tunnel_section_bench {

// The section and the bare stream are both written and read with this one key, so the cost of the
// cipher falls on both sides of the comparison.
constexpr const char* kPassword = "Tun9";

// Depends on i alone, so each stage, and the older file, gets the same rows. Names differ for
// every i, while heights start again after 5,000 points.
CSuiDao::CSdLxClPt Point(int i)
{
    CSuiDao::CSdLxClPt point;
    point.m_strName = "P" + FormatInt(i);
    point.m_strX = FormatDouble(3512000.0 + 0.731 * i, -3);
    point.m_strY = FormatDouble(498000.0 + 0.377 * i, -3);
    point.m_strH = FormatDouble(100.0 + 0.001 * (i % 5000), -3);
    // Points 0, 50, 100 and so on carry a code, and the others leave the field empty.
    point.m_strCode = i % 50 == 0 ? CString("SEC") : CString();
    return point;
}

// Loads the sample data first and appends to it, because the section entries added further down
// are copies of the library's element 0, which has to exist by then.
void Fill(CSuiDao& t)
{
    t.SetSampleData();
    for (int stage = 0; stage < CSuiDao::StageCount; ++stage) {
        t.m_arLxClPt[stage].Reserve(100000);
        for (int i = 0; i < 100000; ++i)
            t.m_arLxClPt[stage].Add(Point(i));
    }
    for (int i = 0; i < 20000; ++i) {
        CSuiDao::CSdDdChx query;
        query.m_strName = "Q" + FormatInt(i);
        query.m_strX = "3512000.5";
        query.m_strY = "498000.5";
        query.m_strH = "101.25";
        query.m_strDesignSection = "自动匹配";
        // The remainder deals the 20,000 queries out over the stages in turn instead of giving
        // each stage the full number.
        t.m_arLxDdChx[i % CSuiDao::StageCount].Add(query);
    }
    for (int i = 0; i < 1000; ++i) {
        // With i below 1,000 the quotient stays 0 and the remainder is i itself, so every station
        // begins with K0+ and no two rows of a list share one.
        const CString station = "K" + FormatInt(i / 1000) + "+" + FormatDouble(i % 1000, 3);
        // Taken as a copy, not a reference, since Add may move the array's storage while element 0
        // is being appended to it.
        CSuiDao::CSdShjDmK entry = t.m_arShjDmK[0];
        entry.m_strName = "断面" + FormatInt(i);
        t.m_arShjDmK.Add(entry);
        CSuiDao::CSdZhx change;
        change.m_strStation = station;
        change.m_strValue = "0.25";
        t.m_arZhx.Add(change);
        t.m_arUpDown.Add(change);
        CSuiDao::CSdShjDmSet layout;
        layout.m_strStartStation = station;
        // Start and end are the same station, which is enough here: the rows are only written and
        // read, and no layout is worked out from them.
        layout.m_strEndStation = station;
        layout.m_strStartSection = "示例隧道";
        layout.m_strTunnelName = "一号隧道";
        t.m_arShjDmSet.Add(layout);
        CSuiDao::CSdDmPy holes;
        holes.m_strStation = station;
        holes.m_dHoleSpacing = 0.5;
        holes.m_dRadialOffset = 0.1;
        // The stage lists share these 1,000 rows between them, while the list on the next line
        // receives all of them.
        t.m_arLxDmPy[i % CSuiDao::StageCount].Add(holes);
        t.m_arDDmPy.Add(holes);
        CSuiDao::CLxSdJgwFy range;
        range.m_strName = "电缆槽";
        range.m_strStartStation = station;
        range.m_strOffsets = "-3;3";
        t.m_arLxSdJgwFy.Add(range);
        CSuiDao::CDzhSdJgwFy single;
        single.m_strStation = station;
        t.m_arDzhSdJgwFy.Add(single);
        CSuiDao::CSdAlert part;
        part.m_strName = "预埋管";
        part.m_strStation = station;
        t.m_arAlert.Add(part);
        CSuiDao::CSDFsDsh chamber;
        chamber.m_strName = "洞室";
        chamber.m_strStation = station;
        t.m_arFsDsh.Add(chamber);
        CSuiDao::CSdYp slope;
        slope.m_strName = "Y";
        slope.m_strSlopeData = "K1+200;350;1.5;;;;-6;348;1";
        t.m_arYp.Add(slope);
        CSuiDao::CSdFit fit;
        fit.m_strRemark = "拱部";
        fit.m_strMeasured = "A;1;2;3|B;4;5;6";
        t.m_arFit.Add(fit);
        CSuiDao::CDgZtZero zero;
        zero.m_strName = "Z";
        zero.m_strCoordinateData = "F;1;2;3|R;4;5;6";
        t.m_arDgZtZero.Add(zero);
        CSuiDao::CDgZtKzh shield;
        shield.m_strName = "S";
        t.m_arDgZtKzh.Add(shield);
        CSuiDao::CGpZtKzh ring;
        ring.m_strRing = FormatInt(i);
        t.m_arGpZtKzh.Add(ring);
        CSuiDao::CSdDClDm section;
        section.m_strStation = station;
        section.m_strMeasuredPoints = "1;2;3;4|5;6;7;8";
        t.m_arDClDm.Add(section);
    }
}

// Measures the thread's processor time, so waiting for the disk is left out. Opening and closing
// lie inside the measured span, as they do in TimedStream, which keeps the two comparable.
double TimedWrite(CSuiDao& t, const CString& path)
{
    const double start = ThreadCpuSeconds();
    CCryptFile file;
    file.Open(path, CFile::modeCreate | CFile::modeWrite);
    file.SetKey(kPassword);
    t.WriteSection(file);
    file.Close();
    return ThreadCpuSeconds() - start;
}

// Serves both kinds of file: the enciphered section is read with kPassword, the plain older one
// with an empty password.
double TimedRead(CSuiDao& t, const CString& path, const char* password)
{
    const double start = ThreadCpuSeconds();
    CCryptFile file;
    file.Open(path, CFile::modeRead);
    file.SetKey(password);
    CString marker;
    // Takes the section's opening line, such as the dashed title that WriteOlderSection writes
    // first, so that ReadSection starts on the line after it.
    file.ReadString(marker, TRUE);
    t.ReadSection(file);
    file.Close();
    return ThreadCpuSeconds() - start;
}

// The lines of a written section as the stream was given them: each text with its cipher flag.
std::vector<std::pair<CString, BOOL>> StreamLines(const CString& path)
{
    // No key is set on this file, so lines arrive as they are stored and the loop can find out for
    // itself which were enciphered.
    CCryptFile file;
    file.Open(path, CFile::modeRead);
    std::vector<std::pair<CString, BOOL>> lines;
    const CString key = CCryptFile::MakeKey(kPassword);
    CString raw, text;
    while (file.ReadString(raw, FALSE)) {
        // A line with a comma counts as plain without a trial. One without a comma is tried, and
        // if Decipher refuses it, the raw text is kept with a FALSE flag.
        const bool enciphered = raw.Find(',') < 0 && CCryptFile::Decipher(raw, key, text);
        // The newline is put back because TimedStream passes these texts straight to WriteString.
        lines.emplace_back((enciphered ? text : raw) + "\n", enciphered ? TRUE : FALSE);
    }
    return lines;
}

// The same lines through the stream alone: written, then read, nothing parsed or kept.
void TimedStream(const std::vector<std::pair<CString, BOOL>>& lines, const CString& path, double& write, double& read)
{
    double start = ThreadCpuSeconds();
    {
        // The inner block destroys the writing file before the clock is read, so everything that
        // finishing the file costs counts as writing, and the reader below opens a completed file.
        CCryptFile file;
        file.Open(path, CFile::modeCreate | CFile::modeWrite);
        file.SetKey(kPassword);
        for (const auto& [text, cipher] : lines)
            file.WriteString(text, cipher);
        file.Close();
    }
    write = ThreadCpuSeconds() - start;
    start = ThreadCpuSeconds();
    CCryptFile file;
    file.Open(path, CFile::modeRead);
    file.SetKey(kPassword);
    CString line;
    long count = 0;
    // The flags are replayed in the order of writing. Each line has to be read with the flag it
    // was written with, so the list must not be reordered or filtered between the two passes.
    for (const auto& entry : lines)
        count += file.ReadString(line, entry.second) ? 1 : 0;
    benchmark::DoNotOptimize(count);
    file.Close();
    read = ThreadCpuSeconds() - start;
}

// A section of stage-3 rows as older files hold them, written plain.
void WriteOlderSection(const CString& path)
{
    // Uses the ordinary text file class, without key or cipher, and joins the five fields with
    // commas.
    CStdioFile file(path, CFile::modeCreate | CFile::modeWrite);
    file.WriteString(CString("--------隧道--------\n[附一连续断面实测数据]\n"));
    for (int i = 0; i < 100000; ++i) {
        const CSuiDao::CSdLxClPt p = Point(i);
        file.WriteString(p.m_strName + "," + p.m_strX + "," + p.m_strY + "," + p.m_strH + "," + p.m_strCode + "\n");
    }
    file.WriteString(CString("[附一连续断面实测数据结束]\n----------------------------\n"));
    file.Close();
}

void BM_TunnelSection(benchmark::State& state)
{
    KeepFreedMemory();
    CVazaDoc doc;
    // The reader is not handed a file version by TimedRead. The benchmark sets it in this
    // document, which is reached through the global pointer.
    g_pDoc = &doc;
    QTemporaryDir folder;
    const CString section = FromQtPath(folder.path()) + "\\section.kvf";
    const CString stream = FromQtPath(folder.path()) + "\\stream.kvf";
    const CString older = FromQtPath(folder.path()) + "\\older.kvf";
    double write = 0, read = 0, streamWrite = 0, streamRead = 0, removal = 0, plain = 0;
    double coldVsStream = 0, coldRemovalVsNone = 0;
    for (auto _ : state) {
        auto model = std::make_unique<CSuiDao>();
        Fill(*model);
        write = TimedWrite(*model, section);
        // A fresh model makes sure that the rows checked below came from the file and not from
        // Fill. The filled one is released here, outside the measured read.
        model = std::make_unique<CSuiDao>();
        // Must be set again in each round, because the previous round ended with the version at
        // 950.
        doc.m_nFileVersion = CVazaDoc::CurrentFileVersion;
        read = TimedRead(*model, section, kPassword);
        if (model->m_arLxClPt[4].GetSize() != 100000)
            std::abort();
        // StreamLines runs as an argument, before TimedStream starts its clock, so splitting and
        // deciphering the lines is not charged to the reference.
        TimedStream(StreamLines(section), stream, streamWrite, streamRead);

        WriteOlderSection(older);
        // The same file is read twice and only the version changes, 1010 and then 950, so the
        // difference between the two times is the cost of the removal.
        doc.m_nFileVersion = 1010;
        plain = TimedRead(*model, older, "");
        doc.m_nFileVersion = 950;
        removal = TimedRead(*model, older, "");
        // The names P0 to P99999 are all different, so the removal has to leave every row in
        // place. A smaller count would mean that distinct rows were lost.
        if (model->m_arLxClPt[3].GetSize() != 100000)
            std::abort();
        state.SetIterationTime(write + read);
        // The first run touches fresh memory: reported apart, the figures are the last run's.
        if (coldVsStream == 0) {
            // Zero marks the ratios as not yet taken, so only the first round fills them.
            coldVsStream = (write + read) / (streamWrite + streamRead);
            coldRemovalVsNone = removal / plain;
        }
    }
    state.counters["write_read_s"] = write + read;
    state.counters["stream_write_read_s"] = streamWrite + streamRead;
    // Formed after the loop from the variables that each round overwrites, so of three rounds the
    // third one counts.
    figures::Limit(state, "vs_stream", (write + read) / (streamWrite + streamRead), 3);
    state.counters["removal_read_s"] = removal;
    state.counters["no_removal_read_s"] = plain;
    figures::Limit(state, "removal_vs_none", removal / plain, 3);
    state.counters["cold_vs_stream"] = coldVsStream;
    state.counters["cold_removal_vs_none"] = coldRemovalVsNone;
    // The document is a local of this function, so the global pointer is cleared before it would
    // dangle.
    g_pDoc = nullptr;
}
// Manual time makes the reported time the write plus read passed to SetIterationTime, leaving out
// filling, the bare stream and the older file. At least two rounds are needed for a figure apart
// from the cold one.
BENCHMARK(BM_TunnelSection)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace tunnel_section_bench
