// The bridge section of the project file with a password: 2,000 template rows, 1,000
// variable-section stake-out rows and 10 or 100 bridges of 200 piers each, written to a file and
// read back, next to the same lines written and read through the project file's line stream
// alone in the same run. The section should cost at most three times its lines ("x_lines"), and
// ten times the bridges at most fifteen times the time ("x_tenfold").

#include "bridge/bridge.h"
#include "geometry/number_text.h"
#include "model/crypt_file.h"
#include "platform/file_paths.h"
#include "support/crypt_lines.h"
#include "support/figures.h"
#include "support/seconds_of.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <vector>

namespace bridge_section_bench {

constexpr int kPiersPerBridge = 200;
constexpr int kTemplateRows = 2000;
constexpr int kStakeOutRows = 1000;
constexpr const char* kPassword = "K9";

// A model as a user types it: pier names, stations, centre texts, structures and levels.
void Fill(CBridge& model, int bridges)
{
    model.Reset();
    model.m_aJgMb.SetSize(kTemplateRows);
    for (int i = 0; i < kTemplateRows; ++i) {
        CBridge::CQlJg& row = model.m_aJgMb[i];
        row.m_strMbName = "模板" + FormatInt(i / 4);
        row.m_strPart = "承台" + FormatInt(i % 4);
        row.m_strForm = "四边形";
        row.m_strSize = "*C1;0;-3.55;2.5;2.5|*C5;0;3.55;2.5;2.5";
        row.m_strZzAngle = "90";
    }
    model.m_aBjmFy.SetSize(kStakeOutRows);
    for (int i = 0; i < kStakeOutRows; ++i)
        model.m_aBjmFy[i] = {"桥" + FormatInt(i), FormatInt(i) + "#墩", "K1+" + FormatInt(100 + i % 800),
                             "斜向偏移;0;夹角;90", "渐变", "300", "305;310;315", ""};
    model.m_aQl.SetSize(bridges);
    for (int b = 0; b < bridges; ++b) {
        CBridge::CQl& bridge = model.m_aQl[b];
        bridge.m_strName = "沙河" + FormatInt(b) + "号大桥";
        bridge.m_aDt.SetSize(kPiersPerBridge);
        for (int p = 0; p < kPiersPerBridge; ++p) {
            CBridge::CQlDt& pier = bridge.m_aDt[p];
            pier.m_strName = FormatInt(p) + "#墩";
            pier.m_strStation = "K" + FormatInt(b) + "+" + FormatInt(p * 4);
            pier.m_strCenter = "斜向偏移;0;夹角;90";
            pier.m_strJg = "示例公路桥墩";
            pier.m_strElev = "D-2;C-1.5";
        }
    }
}

struct Setup {
    QTemporaryDir folder;
    CBridge model;
};

// Ends with the process, so that its folder of written sections goes too.
Setup& TheSetup()
{
    static Setup setup;
    return setup;
}

CString PathOf(const char* name)
{
    return FromQtPath(TheSetup().folder.path()) + "\\" + name;
}

void WriteSection(CBridge& model, const CString& path)
{
    CCryptFile out;
    out.Open(path, CFile::modeCreate | CFile::modeWrite);
    out.SetKey(kPassword);
    model.WriteSection(out);
    out.Close();
}

bool ReadSection(CBridge& model, const CString& path)
{
    CCryptFile in;
    in.Open(path, CFile::modeRead);
    in.SetKey(kPassword);
    CString marker;
    in.ReadString(marker, TRUE);
    const bool whole = model.ReadSection(in);
    in.Close();
    return whole;
}

// The section's lines as written, without a password.
std::vector<CString> SectionLines(CBridge& model)
{
    const CString path = PathOf("lines.kvf");
    CCryptFile plain;
    plain.Open(path, CFile::modeCreate | CFile::modeWrite);
    model.WriteSection(plain);
    plain.Close();
    return LinesOf(path);
}

// Argument: the number of bridges.
void BM_BridgeSection(benchmark::State& state)
{
    CBridge& model = TheSetup().model;
    const int bridges = static_cast<int>(state.range(0));
    Fill(model, bridges);
    const CString path = PathOf("section.kvf");
    const std::vector<CString> lines = SectionLines(model);
    const CString linesPath = PathOf("lines.kvf");
    double section = 0.0;
    double plain = 0.0;
    for (auto _ : state) {
        section += SecondsOf([&] {
            WriteSection(model, path);
            if (!ReadSection(model, path) || model.m_aQl.GetSize() != bridges)
                state.SkipWithError("the section did not read back");
        });
        plain += ReferenceSecondsOf(state, [&] {
            WriteLines(lines, linesPath, kPassword);
            if (ReadLines(linesPath, kPassword) != static_cast<int>(lines.size()))
                state.SkipWithError("the lines did not read back");
        });
    }
    figures::Limit(state, "x_lines", section / plain, 3);
    figures::GrowthLimit(state, "section", section / static_cast<double>(state.iterations()), 15);
}
BENCHMARK(BM_BridgeSection)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
} // namespace bridge_section_bench
