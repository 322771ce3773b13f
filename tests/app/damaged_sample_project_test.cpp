// The sample project damaged as a full disk, a hand edit or a bad copy damages a file, section by
// section and block by block, each copy opened as File > Open opens it. Nothing is lost or changed
// without a word: either the open names the section and the block it could not read, keeps what
// it could, takes no line the file ends inside, and a plain Save asks for another name and leaves
// the file as it was; or the project saves back to exactly the file opened.
//
// The cases follow the sample's structure as it stands (its markers, end lines and blocks), so
// that a sample written anew is swept the same way.

#include "sample_project.h"
#include "started_program_fixture.h"

#include "alignment/pmzd_view.h"
#include "app/left_view.h"
#include "app/process_objects.h"
#include "bridge/bridge.h"
#include "crosssection/hdm.h"
#include "crosssection/ui/dmx_convert_dlg.h"
#include "datainput/data_view.h"
#include "document/document_lock.h"
#include "document/project_objects.h"
#include "document/vaza_doc.h"
#include "graphics/draw_view.h"
#include "inspection/ui/jc_view.h"
#include "geometry/number_text.h"
#include "platform/file_paths.h"
#include "scripted_interaction.h"
#include "setout/ui/dlfy_view.h"
#include "table/table_view.h"
#include "tools/ui/aux_view.h"
#include "traverse/ui/dx_view.h"
#include "test_support.h"
#include "tunnel/sui_dao.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cctype>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

using FileLines = std::vector<std::string>;

FileLines SplitFileLines(const std::string& bytes)
{
    FileLines lines;
    size_t start = 0;
    for (size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    if (start < bytes.size())
        lines.push_back(bytes.substr(start));
    return lines;
}

std::string JoinFileLines(const FileLines& lines)
{
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

std::string Gbk(const char* text)
{
    return CString(text).str();
}

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

const std::string kSectionEnd(28, '-');

bool IsSectionMarker(const std::string& line)
{
    return line != kSectionEnd && line.size() > 16 && line.rfind("--------", 0) == 0 && EndsWith(line, "--------");
}

bool IsClosing(const std::string& line)
{
    return !line.empty() && line[0] == '[' && EndsWith(line, Gbk("结束]"));
}

bool IsOpening(const std::string& line)
{
    return !line.empty() && line[0] == '[' && line.back() == ']' && !IsClosing(line);
}

// A field that reads as a number as a whole.
bool IsNumberField(const std::string& field)
{
    if (field.empty())
        return false;
    size_t digits = 0;
    for (size_t i = 0; i < field.size(); ++i) {
        const char c = field[i];
        if (c >= '0' && c <= '9')
            ++digits;
        else if (!(c == '.' || (c == '-' && i == 0)))
            return false;
    }
    return digits > 0;
}

// Where a number of the line starts and how long it is, for the last field of the line that
// holds one (the first is often a station, which the models keep as text); npos when none does.
// Fields stand after the key's colon and between "," and "|".
std::pair<size_t, size_t> LastNumberIn(const std::string& line)
{
    const size_t colon = line.find(':');
    std::pair<size_t, size_t> found{std::string::npos, 0};
    for (size_t start = colon == std::string::npos ? 0 : colon + 1;;) {
        const size_t end = line.find_first_of(",|;", start);
        const std::string field = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (IsNumberField(field))
            found = {start, field.size()};
        if (end == std::string::npos)
            return found;
        start = end + 1;
    }
}

// The first line where two files differ, empty when they are the same.
std::string FirstDifference(const FileLines& expected, const FileLines& actual)
{
    for (size_t i = 0; i < std::max(expected.size(), actual.size()); ++i) {
        const std::string want = i < expected.size() ? expected[i] : "(none)";
        const std::string got = i < actual.size() ? actual[i] : "(none)";
        if (want != got)
            return "line " + std::to_string(i + 1) + ": \"" + GbkToUtf8(want) + "\" became \"" + GbkToUtf8(got) + "\"";
    }
    return {};
}

// Where a line can be cut inside itself: halfway, on a character's edge.
size_t InsideCut(const std::string& line)
{
    size_t at = 0;
    while (at < line.size() / 2)
        at += static_cast<unsigned char>(line[at]) >= 0x80 ? 2 : 1;
    return at;
}

// A terrain model's block, "[数模1数据]": a model that does not read whole is not saved, and is
// built again from its points.
bool IsTerrainModel(const std::string& opening)
{
    const std::string head = Gbk("[数模"), tail = Gbk("数据]");
    return opening.size() == head.size() + 1 + tail.size() && opening.rfind(head, 0) == 0 && EndsWith(opening, tail) &&
           std::isdigit(static_cast<unsigned char>(opening[head.size()]));
}

// The line a file ends inside is taken when what is written in its place is that part, or
// starts with it and goes on otherwise than the line did: a cut number read as a number. A part
// that ends in a setting's key may be followed by the setting's default.
bool TakesCutLine(const std::string& written, const std::string& part, const std::string& line)
{
    if (written == part)
        return true;
    const size_t colon = part.find(':');
    const bool value = part.find(',') != std::string::npos || (colon != std::string::npos && colon + 1 < part.size());
    return value && written != line && written.rfind(part, 0) == 0;
}

// Where the number the sweep turns into letters is a text the open does not judge: the layer
// presets, whose thickness and compaction cells take any text. Every other kept text is judged;
// KeptTextsThatTypingCannotGive... names a number of each such block.
struct SampleSection {
    size_t marker;
    size_t end;
    std::string name;   // the marker without its hyphens
};

struct SampleBlock {
    size_t section;
    size_t opening;
    size_t closing;
};

enum class DamageKind { SectionEnd, BlockEnd, Number, CutInRow, CutInCharacter, CutAtLineEnd };

struct Damage {
    std::string what;
    DamageKind kind;
    size_t section;
    std::string block;      // the opening line of the block damaged, empty for the section's
    size_t opening = 0;     // and the lines that open and close it
    size_t closing = 0;
    FileLines lines;        // the damaged file
    bool unended = false;   // its last line without line end
    size_t line = 0;        // the line damaged, or cut, or the first line left out
};

constexpr DamageKind kBlockDamages[] = {DamageKind::BlockEnd, DamageKind::Number, DamageKind::CutInRow,
                                         DamageKind::CutAtLineEnd};

// Of the damages from first on, which are one block's, keeps the one of the next kind in turn.
void KeepNextInTurn(std::vector<Damage>& damages, size_t first, int& turn)
{
    const int kinds = static_cast<int>(std::size(kBlockDamages));
    for (int k = 0; k < kinds; ++k) {
        const DamageKind kind = kBlockDamages[(turn + k) % kinds];
        const auto found = std::find_if(damages.begin() + static_cast<long>(first), damages.end(),
                                        [kind](const Damage& d) { return d.kind == kind; });
        if (found == damages.end())
            continue;
        Damage kept = std::move(*found);
        damages.resize(first);
        damages.push_back(std::move(kept));
        turn = (turn + k + 1) % kinds;
        return;
    }
}

class DamagedSampleProjectTest : public StartedProgramTest {
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        m_original = SplitFileLines(ReadFileBytes(SampleProjectPath().c_str()));
        ASSERT_FALSE(m_original.empty());
        FindStructure();
        ASSERT_TRUE(StartAndRefresh());
    }

    void FindStructure()
    {
        for (size_t i = 0; i < m_original.size(); ++i) {
            if (!IsSectionMarker(m_original[i]))
                continue;
            SampleSection section{i, i, m_original[i].substr(8, m_original[i].size() - 16)};
            while (section.end < m_original.size() && m_original[section.end] != kSectionEnd)
                ++section.end;
            for (size_t j = i + 1; j < section.end; ++j) {
                if (!IsOpening(m_original[j]))
                    continue;
                size_t closing = j + 1;
                while (closing < section.end && !IsClosing(m_original[closing]))
                    ++closing;
                if (closing == section.end)
                    break;
                m_blocks.push_back({m_sections.size(), j, closing});
                j = closing;
            }
            m_sections.push_back(section);
            i = section.end;
        }
    }

    CString PathOf(const char* name) const { return FullPath(FromQtPath(m_dir.path()) + "\\" + name); }

    static void Put(const CString& path, const std::string& bytes)
    {
        QFile file(ToQtPath(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    static std::string Bytes(const CString& path)
    {
        QFile file(ToQtPath(path));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll().toStdString();
    }

    // The lines of what the open project writes; the filler line, which no reader looks at, left
    // empty.
    FileLines Saved()
    {
        const CString path = PathOf("saved.kvf");
        EXPECT_TRUE(g_pDoc->SaveToFile(path, FALSE));
        FileLines lines = SplitFileLines(Bytes(path));
        if (lines.size() > 2)
            lines[2].clear();
        return lines;
    }

    FileLines Original() const
    {
        FileLines lines = m_original;
        lines[2].clear();
        return lines;
    }

    std::vector<Damage> Damages() const;
    void Check(const Damage& damage);
    // Opens the bytes as File > Open does, under a name of their own: the name, without ".kvf".
    CString Open(const std::string& bytes);
    void ExpectPlainSaveLeavesTheFile(const CString& name, const std::string& bytes);
    // The line of a row of a block: the row numbered from 1 after the block's opening line.
    size_t RowLine(const std::string& opening, int row) const
    {
        const auto at = std::find(m_original.begin(), m_original.end(), opening);
        EXPECT_NE(at, m_original.end()) << GbkToUtf8(opening);
        return static_cast<size_t>(at - m_original.begin()) + static_cast<size_t>(row);
    }

    DataHomeScope m_dataHome;
    QTemporaryDir m_dir;
    FileLines m_original;
    std::vector<SampleSection> m_sections;
    std::vector<SampleBlock> m_blocks;
    int m_nOpened = 0;
};

std::vector<Damage> DamagedSampleProjectTest::Damages() const
{
    std::vector<Damage> damages;
    const auto add = [&](DamageKind kind, const SampleBlock& block, size_t line,
                         const std::function<void(FileLines&)>& damage, bool unended = false) {
        const std::string opening = block.opening == block.closing ? std::string() : m_original[block.opening];
        Damage d{"", kind, block.section, opening, block.opening, block.closing, m_original, unended, line};
        damage(d.lines);
        static const char* const kinds[] = {"no section end", "no block end", "a number of letters",
                                            "cut inside a row", "cut inside a character", "cut at a line end"};
        d.what = std::string(kinds[static_cast<int>(kind)]) + " at line " + std::to_string(line + 1) + " (" +
                 GbkToUtf8(m_original[line]) + ")";
        damages.push_back(std::move(d));
    };
    for (size_t s = 0; s < m_sections.size(); ++s) {
        const size_t end = m_sections[s].end;
        const SampleBlock whole{s, end, end};
        add(DamageKind::SectionEnd, whole, end, [end](FileLines& l) { l.erase(l.begin() + static_cast<long>(end)); });
        // A line holding a double-byte character, cut after its first byte.
        for (size_t i = m_sections[s].marker + 1; i < end; ++i) {
            const std::string& line = m_original[i];
            const auto wide = std::find_if(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
            if (wide == line.end() || IsOpening(line) || IsClosing(line))
                continue;
            const size_t cut = static_cast<size_t>(wide - line.begin()) + 1;
            add(DamageKind::CutInCharacter, whole, i, [i, cut](FileLines& l) {
                l.resize(i + 1);
                l[i].resize(cut);
            }, true);
            break;
        }
    }
    // A section of a few blocks has every kind of damage done to each of them; in a section of
    // many, each block takes the next kind in turn that can be done to it, so that every kind
    // reaches every reader and the sweep stays short.
    std::vector<size_t> blocksIn(m_sections.size());
    for (const SampleBlock& b : m_blocks)
        ++blocksIn[b.section];
    std::vector<int> turn(m_sections.size());
    for (const SampleBlock& b : m_blocks) {
        const size_t first = damages.size();
        const size_t closing = b.closing;
        add(DamageKind::BlockEnd, b, closing,
            [closing](FileLines& l) { l.erase(l.begin() + static_cast<long>(closing)); });
        for (size_t i = b.opening + 1; i < b.closing; ++i) {
            // A measured point's code, the last field of its row, is a text that often holds the
            // station of its section: the number before it is turned.
            const std::string& line = m_original[i];
            const bool coded = EndsWith(m_original[b.opening], Gbk("连续断面实测数据]"));
            const auto [at, length] = LastNumberIn(coded ? line.substr(0, line.rfind(',')) : line);
            if (at == std::string::npos)
                continue;
            add(DamageKind::Number, b, i,
                [i, at = at, length = length](FileLines& l) { l[i].replace(at, length, "abc"); });
            break;
        }
        const size_t row = b.opening + 1;
        if (row < b.closing) {
            if (m_original[row].size() >= 2) {
                const size_t cut = InsideCut(m_original[row]);
                add(DamageKind::CutInRow, b, row, [row, cut](FileLines& l) {
                    l.resize(row + 1);
                    l[row].resize(cut);
                }, true);
            }
            add(DamageKind::CutAtLineEnd, b, row + 1, [row](FileLines& l) { l.resize(row + 1); });
        }
        if (blocksIn[b.section] > std::size(kBlockDamages))
            KeepNextInTurn(damages, first, turn[b.section]);
    }
    return damages;
}

void DamagedSampleProjectTest::Check(const Damage& d)
{
    SCOPED_TRACE(d.what);
    std::string bytes = JoinFileLines(d.lines);
    if (d.unended)
        bytes.resize(bytes.size() - 2);
    const CString name = Open(bytes);
    const std::vector<CString> messages = Responder().Messages();
    FileLines saved = Saved();

    ASSERT_EQ(messages.size(), 1u) << "opened without a word";
    const CString& message = messages[0];
    const std::string text = GbkToUtf8(message.str());
    EXPECT_EQ(message.Find("文件不完整或已损坏："), 0) << text;
    EXPECT_GE(message.Find((m_sections[d.section].name + Gbk("（")).c_str()), 0) << text;
    CString block(d.block.c_str());
    block.Trim("[]");
    switch (d.kind) {
    case DamageKind::SectionEnd:
    case DamageKind::CutAtLineEnd:
        EXPECT_GE(message.Find("缺少结束行"), 0) << text;
        break;
    case DamageKind::BlockEnd:
        EXPECT_GE(message.Find(CString("数据块不完整：") + d.block.c_str()), 0) << text;
        break;
    case DamageKind::Number:
        EXPECT_GE(message.Find("数值无法读取："), 0) << text;
        EXPECT_GE(message.Find(block + "第"), 0) << text;
        break;
    case DamageKind::CutInRow:
        EXPECT_GE(message.Find("行不完整："), 0) << text;
        EXPECT_GE(message.Find(block + "第"), 0) << text;
        break;
    case DamageKind::CutInCharacter:
        break;
    }

    // What could be read is kept.
    FileLines original = Original();
    size_t kept = d.line;
    // A block written for each record, as a construction line's, goes with its one record cut.
    if (d.kind == DamageKind::CutInRow && d.line == d.opening + 1 && saved.size() > d.opening &&
        saved[d.opening] != original[d.opening])
        kept = d.opening;
    if (IsTerrainModel(d.block) && d.kind != DamageKind::BlockEnd) {
        original.erase(original.begin() + static_cast<long>(d.opening) + 1,
                       original.begin() + static_cast<long>(d.closing));
        kept = d.opening + 1;
    }
    switch (d.kind) {
    case DamageKind::SectionEnd:
    case DamageKind::BlockEnd:
        EXPECT_EQ(FirstDifference(original, saved), "");
        break;
    case DamageKind::Number:
        if (IsTerrainModel(d.block)) {
            EXPECT_EQ(FirstDifference(original, saved), "");
            break;
        }
        ASSERT_EQ(saved.size(), original.size());
        for (size_t i = 0; i < saved.size(); ++i) {
            if (i == d.line)
                continue;
            EXPECT_EQ(saved[i], original[i]) << "line " << i + 1;
        }
        break;
    case DamageKind::CutInRow:
    case DamageKind::CutInCharacter:
    case DamageKind::CutAtLineEnd: {
        ASSERT_GT(saved.size(), kept);
        EXPECT_EQ(FirstDifference(FileLines(original.begin(), original.begin() + static_cast<long>(kept)),
                                  FileLines(saved.begin(), saved.begin() + static_cast<long>(kept))),
                  "");
        // The line the file ends inside is taken nowhere.
        if (d.unended) {
            EXPECT_FALSE(TakesCutLine(saved[kept], d.lines[d.line], original[kept])) << GbkToUtf8(saved[kept]);
        }
        break;
    }
    }

    ExpectPlainSaveLeavesTheFile(name, bytes);
}

// Every cell of a result table, row by row.
std::vector<CString> TableCells(const CTableView& table)
{
    std::vector<CString> all;
    for (int r = 0; r < table.GetRowCount(); ++r)
        for (int c = 0; c < table.GetColCount(); ++c)
            all.push_back(table.GetCellText(r, c));
    return all;
}

CString DamagedSampleProjectTest::Open(const std::string& bytes)
{
    // A file of another name each time: the program does not open the file it holds again.
    const CString name = "damaged" + FormatInt(++m_nOpened);
    Put(PathOf(name + ".kvf"), bytes);
    g_pDoc->SetModifiedFlag(FALSE);
    Responder().ClearEvents();
    EXPECT_TRUE(App().OpenDocumentFile(PathOf(name + ".kvf")));
    return name;
}

void DamagedSampleProjectTest::ExpectPlainSaveLeavesTheFile(const CString& name, const std::string& bytes)
{
    // A plain Save asks for another name; cancelled, the damaged file stays as it was.
    EXPECT_TRUE(g_pDoc->IsReadDamaged());
    Responder().CancelFileDialog();
    EXPECT_FALSE(g_pDoc->DoFileSave());
    EXPECT_EQ(Bytes(PathOf(name + ".kvf")), bytes);
    ASSERT_FALSE(Responder().Events().empty());
    EXPECT_EQ(Responder().Events().back().file.fileName, name + "（已损坏）.kvf");
}

TEST_F(DamagedSampleProjectTest, EveryDamageIsNamedAndNoneIsSavedOverTheFile)
{
    ASSERT_EQ(m_sections.size(), 9u) << "the sample holds every section";
    ASSERT_GT(m_blocks.size(), 100u);
    for (const Damage& damage : Damages())
        Check(damage);

    // Files that are no project are refused and left as they were.
    for (const std::string& bytes : {std::string(), std::string("\x01\x80q\xfe,K1\r\n\x9d\x00zz", 12)}) {
        const CString path = PathOf("foreign.kvf");
        Put(path, bytes);
        g_pDoc->SetModifiedFlag(FALSE);
        Responder().ClearEvents();
        EXPECT_FALSE(App().OpenDocumentFile(path));
        EXPECT_EQ(Responder().Messages(), std::vector<CString>{"不是Tesselin计算文件！"});
        EXPECT_EQ(Bytes(path), bytes);
    }
}

// Rows the models keep as texts: a number of each block turned into letters is named at open by
// its block and row and saved as it stood, and the computation that reads it refuses it by row
// instead of taking the digits before the letter.
TEST_F(DamagedSampleProjectTest, KeptTextsThatTypingCannotGiveAreNamedAndRefusedByRow)
{
    const auto lastReport = [] { return g_pPmZdView->m_strLastReport; };
    // A survey tool calculated as its 计算 button does: the message it shows.
    const auto toolMessage = [this](const char* key) {
        return [this, key] {
            Responder().ClearEvents();
            g_pLeftView->SelectMode(CLeftView::ModeTools);
            g_pAuxView->SelectTool(key);
            g_pAuxView->OnCommand(CTableView::IDC_COMPUTE);
            const std::vector<CString> shown = Responder().Messages();
            return shown.empty() ? CString() : shown.back();
        };
    };
    const struct {
        const char* block;
        int row;
        const char* number;   // the number of the row, and what it becomes
        const char* letters;
        std::function<CString()> compute;  // the computation's report, or null where none reads the row
        const char* refusal;
    } cases[] = {
        {"[纵断面地面线数据]", 2, ",153.209", ",abc",
         [&] { g_pPmZdView->CheckGroundLine(); return lastReport(); },
         "纵断面地面线数据第2行(桩号:20.000)处发现错误：\n  “abc”不是有效的数值；"},
        {"[纵断面设计数据]", 2, ",6000", ",6OOO",
         [&] { g_pPmZdView->CheckProfileDesign(); return lastReport(); },
         "纵断面数据第2点（桩号700.000）处发现错误：\n  “6OOO”不是有效的数值；"},
        {"[加桩数据]", 2, "1115.5", "11x5.5",
         [&] { g_pPmZdView->BuildStationList(); return lastReport(); },
         "加桩数据第2行(名称:地质钻孔ZK1)处发现错误：\n  “11x5.5”不是有效的数值；"},
        {"[交点数据]", 2, ",400,", ",4OO,",
         [&] { g_pPmZdView->CheckJdData(); return lastReport(); },
         "平面数据第2行(交点:JD1)处发现错误：\n  “4OO”不是有效的数值；"},
        {"[断链数据]", 1, "1620.000", "16z0.000",
         [&] { g_pPmZdView->CheckChainBreaks(); return lastReport(); },
         "断链数据第1行(来向桩号:1600.000)处发现错误：\n  “16z0.000”不是有效的数值；"},
        {"[桥梁隧道数据]", 1, "1440.000", "14y0.000",
         [&] { g_pPmZdView->CheckBridgeTunnelData(); return lastReport(); },
         "桥梁隧道数据第1点处发现错误：\r\n  “14y0.000”不是有效的数值；"},
        {"[路幅宽度数据]", 2, ",3.5,", ",3.S,",
         [&] { g_pPmZdView->CheckWidthData(); return lastReport(); },
         "路宽变化数据第2变化点处发现错误：\r\n  “3.S”不是有效的数值；"},
        {"[路幅横坡数据]", 3, ",4.0,", ",4.O,",
         [&] { g_pPmZdView->CheckCrossfallChanges(); return lastReport(); },
         "横坡变化数据第3变化点处发现错误：\n  “4.O”不是有效的数值；"},
        {"[小桥涵主体数据]", 1, ",12,12,", ",12,l2,",
         [] { return g_pPmZdView->m_QhData.CheckBodies(); },
         "小桥涵主体数据第1行，桩号:450，发现错误:“l2”不是有效的数值"},
        {"[交叉口数据]", 1, ";50;", ";5O;",
         [&] { g_pPmZdView->CheckIntersectionData(); return lastReport(); },
         "交叉口数据第1行(名称:K1+700村道)处发现错误：\n  “5O”不是有效的数值；"},
        {"[极坐标放样数据]", 1, ",200,", ",2OO,",
         [&] { g_pPmZdView->ShowStakeOutTable(0); return lastReport(); },
         "极坐标放样数据第1行(测站点:GPS01)处发现错误：\n  “2OO”不是有效的数值；"},
        {"[桥梁结构模板数据]", 1, ";-3.75;1|2", ";-3.7S;1|2",
         [&] { g_pBridge->CheckStructureTemplates(); return lastReport(); },
         "桥梁结构模板数据第1行数据有误：“-3.7S”不是有效的数值。"},
        {"[变截面桥梁结构放样数据]", 1, ",1380.000,", ",138O.000,",
         [&] { g_pBridge->MakeVariableSectionTable(0); return lastReport(); },
         "变截面桥梁结构放样数据第1行(墩台:3#墩)处发现错误：\n  “138O.000”不是有效的数值；"},
        {"[桥梁墩台数据]", 2, ";夹角;90,", ";夹角;9O,",
         [] { return g_pBridge->m_aQl[0].CheckAndCompute(); },
         "第1行0#台数据有误，“9O”不是有效的数值。"},
        {"[数据]", 2, ",262.395,", ",262.3g5,",
         [&] {
             g_pDxView->RunAdjustment();
             const std::vector<CString> shown = Responder().Messages();
             return shown.empty() ? CString() : shown.back();
         },
         "导线数据第2行(点名:GPS01)处发现错误：\n  “262.3g5”不是有效的数值；"},
        {"[控制点数据]", 2, "171.405", "17l.405",
         [] { g_pPmZdView->CheckControlPoints(); return g_pDrawView->m_strNoDrawingText; },
         "控制点数据第2行(点名:GPS02)处发现错误：\n  “17l.405”不是有效的数值；"},
        {"[定点查询数据]", 1, "171.3", "17i.3", nullptr, ""},
        {"[直线求交1数据]", 1, "487400.000", "4874oo.000",
         [&] { g_pPmZdView->ShowLineIntersectionTable(); return lastReport(); },
         "直线求交1数据第1行(备注:乡道)处发现错误：\n  “4874oo.000”不是有效的数值；"},
        {"[直线放样]", 1, "3386500.000", "33865o0.000",
         [] { g_pDlFyView->Calculate("ZHXFY", 0); return g_pDlFyView->m_strErrorText; },
         "直线放样第1行(起点桩号:0)处发现错误：\n  “33865o0.000”不是有效的数值；"},
        {"[直线放样]", 1, "200,,,,,,,,", "200,,,,,,5;2O,,",
         [] { g_pDlFyView->Calculate("ZHXFY", 0); return g_pDlFyView->m_strErrorText; },
         "直线放样第1行(起点桩号:0)处发现错误：\n  “2O”不是有效的数值；"},
        {"[圆曲线]", 1, "28 30 15", "28 3O 15",
         [] { g_pDlFyView->Calculate("YQX", 0); return g_pDlFyView->m_strErrorText; },
         "圆曲线第1行(交点桩号:500)处发现错误：\n  “28 3O 15”不是有效的数值；"},
        {"[竖曲线]", 1, "158.200", "158.2OO",
         [] { g_pDlFyView->Calculate("SHQX", 0); return g_pDlFyView->m_strErrorText; },
         "竖曲线第1行(变坡点桩号:350)处发现错误：\n  “158.2OO”不是有效的数值；"},
        {"[开挖连续断面实测数据]", 1, "3387483.030", "33874x3.030",
         [&] { g_pSuiDao->SplitContinuousSections(0); return lastReport(); },
         "开挖连续断面实测数据第1行(点号:K1)处发现错误：\n  “33874x3.030”不是有效的数值；"},
        {"[隧道升降数据]", 2, "0.030", "0.O30",
         [] { g_pSuiDao->CheckLiftTable(); return g_pDrawView->m_strNoDrawingText; },
         "隧道升降数据第2行处发现错误：\n  “0.O30”不是有效的数值；"},
        {"[隧道预埋数据]", 1, "-4.5", "-4.S",
         [&] { g_pSuiDao->MakeEmbeddedPartsTable(); return lastReport(); },
         "隧道预埋数据第1行(名称:预埋钢板)处发现错误：\n  “-4.S”不是有效的数值；"},
        {"[空间坐标转大地坐标]", 1, "5025471.199", "50254七1.199", toolMessage("XYZTOBLH"),
         "空间直角坐标转大地坐标第1行处发现错误：\n  “50254七1.199”不是有效的数值；"},
        {"[设计断面库数据]", 1, ";8.97|", ";8.9z|",
         [] { g_pSuiDao->CheckSectionLibrary(); return g_pDrawView->m_strNoDrawingText; },
         "设计断面库数据第1行(断面名称:示例隧道)处发现错误：\n  “8.9z”不是有效的数值；"},
        {"[设计断面布置数据]", 1, "2680.000,", "268O.000,",
         [] { g_pSuiDao->CheckSectionLayout(); return g_pDrawView->m_strNoDrawingText; },
         "设计断面布置数据第1行(隧道名称:青石岭隧道)处发现错误：\n  “268O.000”不是有效的数值；"},
        {"[开挖连续断面单点查询数据]", 2, "183.940", "183.9A0",
         [&] { g_pSuiDao->ShowPointQueryPage(0, 0); return lastReport(); },
         "开挖连续断面单点查询数据第2行(点号:F2)处发现错误：\n  “183.9A0”不是有效的数值；"},
        {"[初支连续断面实测数据]", 1, "174.527", "174.5z7",
         [&] { g_pSuiDao->SplitContinuousSections(1); return lastReport(); },
         "初支连续断面实测数据第1行(点号:C1)处发现错误：\n  “174.5z7”不是有效的数值；"},
        {"[隧道仰坡数据]", 3, ";1.5;", ";1.S;",
         [&] { g_pSuiDao->ShowSlopeAndFitPage(0); return lastReport(); },
         "隧道仰坡数据第3行(点号:Y3)处发现错误：\n  “1.S”不是有效的数值；"},
        {"[隧道圆心拟合数据]", 1, ",5.400,", ",5.4OO,",
         [&] { g_pSuiDao->ShowSlopeAndFitPage(0); return lastReport(); },
         "隧道圆心拟合数据第1行处发现错误：\n  “5.4OO”不是有效的数值；"},
        {"[隧道盾构初始姿态数据]", 1, "3387575.616", "33875七5.616",
         [] { g_pSuiDao->CheckShieldMarkers(-1, 0); return g_pDrawView->m_strNoDrawingText; },
         "第1行盾构姿态数据有误：盾构姿态数据第1行“33875七5.616”不是有效的数值"},
        {"[隧道盾构姿态控制数据]", 1, ",2.750,", ",2.75O,",
         [&] { g_pSuiDao->ShowShieldAttitudePage(0); return lastReport(); },
         "隧道盾构姿态控制数据第1行(名称:第1次)处发现错误：\n  “2.75O”不是有效的数值；"},
        {"[隧道管片姿态控制数据]", 1, "185.250", "185.2S0",
         [&] { g_pSuiDao->ShowSegmentAttitudePage(); return lastReport(); },
         "隧道管片姿态控制数据第1行(环号:R1)处发现错误：\n  “185.2S0”不是有效的数值；"},
        {"[单断面实测数据]", 1, "L1;3387542.079", "L1;33875x2.079",
         [&] { g_pSuiDao->CheckSingleSections(); return lastReport(); },
         "单断面实测数据第1行(桩号:2480.000)处发现错误：\n  “33875x2.079”不是有效的数值；"},
        {"[数模1坐标数据]", 2, "155.100", "15S.100",
         [] { g_pHdm->CheckTinPoints(0); return g_pDrawView->m_strNoDrawingText; },
         "数字地面模型第2行(点号:D2)处发现错误：\n  “15S.100”不是有效的数值；"},
        {"[横断面地面线数据]", 2, "153.209", "15x.209",
         [] { g_pHdm->PrepareSections(); return g_pDrawView->m_strNoDrawingText; },
         "序号2桩号20.000发现错误：中桩高程“15x.209”不是有效的数值"},
        {"[横断面地面线数据]", 2, "25.0;156.855", "25.0;156.8S5",
         [] { g_pHdm->PrepareSections(); return g_pDrawView->m_strNoDrawingText; },
         "“156.8S5”不是有效的数值"},
        {"[横断面模板数据]", 1, "1.5;-6|", "1.5;-b|",
         [] { g_pHdm->CheckTemplates("HDM_MBK"); return g_pDrawView->m_strNoDrawingText; },
         "“-b”不是有效的数值"},
        {"[左填边坡数据]", 1, "1.5;-6|", "1.5;-b|",
         [] { g_pHdm->CheckTemplates("HDM_LTBP"); return g_pDrawView->m_strNoDrawingText; },
         "“-b”不是有效的数值"},
        {"[左挡墙数据]", 1, "600,680", "600,6B0", nullptr, ""},
        {"[挡墙库]", 1, "-0.45;-2.64", "-0.45;-2.6A",
         [] { g_pHdm->CheckWallLibrary(); return g_pDrawView->m_strNoDrawingText; },
         "第1行挡墙数据发现错误：“-2.6A”不是有效的数值。"},
        {"[编辑单断面设计线数据]", 1, "3;153.267", "3;153.2G7",
         [] { g_pHdm->GenerateDesignLines(); return g_pDrawView->m_strNoDrawingText; },
         "“153.2G7”不是有效的数值"},
        {"[编辑单断面设计线数据]", 1, "1;-0.7;", "1;-0.7z;",
         [] { g_pHdm->GenerateDesignLines(); return g_pDrawView->m_strNoDrawingText; },
         "“-0.7z”不是有效的数值"},
        {"[施工线数据]", 2, "171.914", "17l.914", nullptr, ""},
        {"[占地加宽数据]", 1, "0,", "0O,", nullptr, ""},
        {"[土石分类数据]", 2, "2300,", "23O0,", nullptr, ""},
        {"[分层全站仪放样数据]", 1, "3386917.798", "33869l7.798",
         [] {
             CArray<CJcPt> points;
             g_pJcView->BuildLayering();
             return g_pJcView->ParseCheckData("LJFC_QZHY", 0, nullptr, points);
         },
         "检测数据中第1行发现错误：“33869l7.798”不是有效的数值"},
        {"[结构物水准检测数据]", 1, "2.951", "2.9S1", nullptr, ""},
        {"[分层设置数据]", 2, "0.2,", "0.2O,",
         [this] {
             Responder().ClearEvents();
             g_pJcView->BuildLayering();
             const std::vector<CString> shown = Responder().Messages();
             return shown.empty() ? CString() : shown.back();
         },
         "分层序列第2行中层厚“0.2O”不是有效的数值"},
    };
    // Every kept text of the sample is one typing gives.
    Open(JoinFileLines(m_original));
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{});
    EXPECT_FALSE(g_pDoc->IsReadDamaged());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.block);
        const CString block(c.block);
        FileLines lines = m_original;
        std::string& row = lines[RowLine(Gbk(c.block), c.row)];
        const size_t at = row.find(Gbk(c.number));
        ASSERT_NE(at, std::string::npos) << GbkToUtf8(row);
        row.replace(at, Gbk(c.number).size(), Gbk(c.letters));
        const std::string bytes = JoinFileLines(lines);

        const CString name = Open(bytes);
        const CString place = block.Mid(1, block.GetLength() - 2) + "第" + FormatInt(c.row) + "行";
        const std::vector<CString> messages = Responder().Messages();
        ASSERT_EQ(messages.size(), 1u) << "opened without a word";
        EXPECT_GE(messages[0].Find("1个数值无法读取：" + place), 0) << GbkToUtf8(messages[0].str());
        // The text is kept as it stood.
        FileLines damaged = lines;
        damaged[2].clear();
        EXPECT_EQ(FirstDifference(damaged, Saved()), "");
        if (c.compute) {
            const CString report = c.compute();
            EXPECT_GE(report.Find(c.refusal), 0) << GbkToUtf8(report.str());
        }
        ExpectPlainSaveLeavesTheFile(name, bytes);
    }
}

// The commands and cell dialogs that read a number of a grid the model keeps as texts read it
// whole: given a text a file kept, each names it by its row and changes nothing, where it took
// the digits before the slip and wrote what followed from them into other cells.
TEST_F(DamagedSampleProjectTest, GridCommandsAndCellDialogsReadAKeptNumberWholeOrNameIt)
{
    const struct {
        const char* block;
        int row;
        const char* number;
        const char* letters;
        const char* kind;     // the grid shown
        int gridRow;          // the current cell
        int gridCol;
        UINT command;
        const char* refusal;
    } cases[] = {
        {"[纵断面设计数据]", 2, "173.300", "173.3O0", "PMZD_ZDMSHJ", 1, 2, CDataView::ID_GRADE_POINT_ELEVATION,
         "第2行处发现错误：“173.3O0”不是有效的数值"},
        {"[交点数据]", 2, ",400,", ",4OO,", "PMZD_PM", 1, 3, CDataView::ID_COORDINATES_FROM_PREVIOUS,
         "第2行处发现错误：“4OO”不是有效的数值"},
        {"[施工线数据]", 2, "171.914", "17l.914", "HDM_FQSHGX0", 0, 2, CDataView::ID_CONSTRUCTION_LINE_DIALOG,
         "第1行处发现错误：“17l.914”不是有效的数值"},
        {"[桥梁墩台数据]", 2, "斜向偏移;0;", "斜向偏移;0x;", "PMZD_BRIDGE0", 0, 3, CDataView::ID_PIER_CENTER_DIALOG,
         "“0x”不是有效的数值"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.block);
        FileLines lines = m_original;
        std::string& row = lines[RowLine(Gbk(c.block), c.row)];
        const size_t at = row.find(Gbk(c.number));
        ASSERT_NE(at, std::string::npos) << GbkToUtf8(row);
        row.replace(at, Gbk(c.number).size(), Gbk(c.letters));
        Open(JoinFileLines(lines));
        SetDocumentLocked(false);
        g_pDataView->ShowDataType(c.kind);
        CListEx& grid = g_pDataView->m_List;
        const auto cells = [&grid] {
            std::vector<CString> texts;
            for (int r = 0; r < grid.GetRowCount(); ++r)
                for (int col = 0; col < grid.GetColumnCount(); ++col)
                    texts.push_back(grid.GetCellText(r, col));
            return texts;
        };
        const std::vector<CString> before = cells();
        grid.SetCurCell(c.gridRow, c.gridCol);
        Responder().ClearEvents();
        ASSERT_TRUE(g_pDataView->OnCommand(c.command));
        EXPECT_EQ(Responder().Messages(), std::vector<CString>{c.refusal});
        EXPECT_EQ(cells(), before) << "no cell written from the digits before the slip";
    }
}

// Texts the computations once read only in part, or took outside their list: a damaged copy of the
// sample is named at open where typing could not give its text, and the computation that reads it
// refuses its row instead of building a result from the digits before the damage. The sound
// sample builds every result; a station typed in another form builds the same one.
TEST_F(DamagedSampleProjectTest, TextsOnceReadInPartAreRefusedByRowAndBuildNoResult)
{
    // What a computation showed, and what it built: its table's cells, or the parts of its result.
    struct Outcome {
        CString shown;
        std::vector<CString> built;
    };
    const auto sheet = [&](int (CJcView::*make)(bool, int)) {
        return [&, make] {
            const bool made = (g_pJcView->*make)(false, 0) == 1;
            return Outcome{g_pJcView->m_strErrorText, made ? TableCells(*g_pJcView) : std::vector<CString>()};
        };
    };
    // The ground lines converted as the dialog's OK does, to offsets from the point before and the
    // height type given: the message shown, and the side texts the conversion changed.
    const auto convert = [this](int heightType) {
        return [this, heightType] {
            CDataView& view = *g_pDataView;
            view.ShowDataType("HDM_DMX");
            std::vector<CString> before;
            for (int r = 0; r < view.m_List.GetRowCount(); ++r)
                before.push_back(view.m_List.GetCellText(r, 3) + "," + view.m_List.GetCellText(r, 4));
            Responder().ClearEvents();
            if (IsDocumentLocked())
                Responder().AnswerMessageBox(IDYES, "文件已锁定");
            Responder().AnswerDialog<CDmxConvertDlg>(IDOK, [heightType](CDmxConvertDlg& d) {
                d.m_nDstOffsetType = 1;
                d.m_nDstHeightType = heightType;
                d.UpdateData(FALSE);
            });
            view.OnCommand(CDataView::IDC_CONVERT);
            Responder().VerifyAllAnswersUsed();
            Outcome outcome{Responder().Messages().empty() ? CString() : Responder().Messages().back(), {}};
            for (int r = 0; r < static_cast<int>(before.size()); ++r)
                if (const CString now = view.m_List.GetCellText(r, 3) + "," + view.m_List.GetCellText(r, 4);
                    now != before[static_cast<size_t>(r)])
                    outcome.built.push_back(now);
            return outcome;
        };
    };
    const struct {
        const char* block;
        int row;
        const char* text;   // of the row, and what it becomes
        const char* damaged;
        bool named;         // at open
        std::function<Outcome()> compute;
        const char* refusal;   // null: the result is the sound sample's
    } cases[] = {
        // A contractor's offset: once the centre line, or the first digit.
        {"[分层平面位置检测数据]", 1, "700.000;4.0;3386912", "700.000;A.0;3386912", false,
         sheet(&CJcView::MakePlanPositionTable), "检测数据中第3行发现错误：“A.0”不是有效的数值"},
        {"[分层横坡检测数据]", 1, "700.000;4.0;171.154", "700.000;4x5;171.154", false,
         sheet(&CJcView::MakeElevationSlopeTable), "检测数据中第3行发现错误：“4x5”不是有效的数值"},
        // Once six spans of 2 m.
        {"[桥梁隧道数据]", 1, ",6*20m,", ",6*2Om,", true,
         [] {
             g_pPmZdView->CheckBridgeTunnelData();
             const CArray<double>& spans = g_pPmZdView->m_arrQlSd[0].m_arrSpans;
             std::vector<CString> built;
             for (int i = 0; i < spans.GetSize(); ++i)
                 built.push_back(FormatDouble(spans[i], -3));
             return Outcome{g_pPmZdView->m_strLastReport, built};
         },
         "桥梁隧道数据第1点处发现错误：\r\n  “6*2Om”不是有效的数值；"},
        // Once converted to "8.000;…", the damage the open named no longer to be seen.
        {"[横断面地面线数据]", 2, "|8.0;154.612|", "|8x0;154.612|", true, convert(2),
         "第2行左侧数据有误：“8x0”不是有效的数值\n转换中止，数据未被转换。"},
        {"[横断面地面线数据]", 2, ",153.209,", ",153.2x9,", true, convert(0),
         "第2行中桩高程“153.2x9”不是有效的数值\n转换中止，数据未被转换。"},
        // Once staked out by offsets from an arbitrary line.
        {"[圆曲线]", 1, "极坐标法,500", "偏角,500", true,
         [&] {
             g_pDlFyView->Calculate("YQX", 0);
             return Outcome{g_pDlFyView->m_strErrorText, TableCells(*g_pDlFyView)};
         },
         "圆曲线第1行(交点桩号:500)处发现错误：\n  “偏角”不是可选的放样方式；"},
        // A special curve typed in the radius cell: once a tangent of 12 m.
        {"[交点数据]", 2, ",70,400,70,", ",,T;12O;120|圆;100;400,,", true,
         [] {
             const bool planned = g_pPmZdView->ComputePlan() == 1;
             std::vector<CString> built;
             for (int i = 0; planned && i < g_pPmZdView->m_arrPmElement.GetSize(); ++i)
                 built.push_back(FormatDouble(g_pPmZdView->m_arrPmElement[i].m_dLength, -6));
             return Outcome{g_pPmZdView->m_strLastReport, built};
         },
         "平面数据第2行(交点:JD1)处发现错误：\n  “12O”不是有效的数值；"},
        // The error search once traced from "338638".
        {"[数据]", 2, "3386385.214", "338638S.214", true,
         [] {
             const bool traced = g_pDxView->DrawErrorSearch(*g_pDrawView) == 1;
             return Outcome{g_pDrawView->m_strNoDrawingText, std::vector<CString>(traced ? 1 : 0, "往测")};
         },
         "导线数据第2行(点名:GPS01)处发现错误：\n  “338638S.214”不是有效的数值；"},
        // The holes of the section typed "2480.000" are those of the section typed so.
        {"[单断面实测数据]", 1, "2480.000,", "K2+480,", false,
         [&] {
             g_pSuiDao->ShowSingleOffsetTablePage(0);
             return Outcome{g_pPmZdView->m_strLastReport, TableCells(*g_pPmZdView)};
         },
         nullptr},
    };
    std::vector<Outcome> sound;
    Open(JoinFileLines(m_original));
    ASSERT_EQ(Responder().Messages(), std::vector<CString>{});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.block);
        sound.push_back(c.compute());
        if (c.refusal) {
            EXPECT_LT(sound.back().shown.Find(c.refusal), 0) << GbkToUtf8(sound.back().shown.str());
        }
        EXPECT_FALSE(sound.back().built.empty());
    }
    // Six spans of 20 m.
    EXPECT_EQ(sound[2].built, std::vector<CString>(6, "20"));

    for (size_t k = 0; k < std::size(cases); ++k) {
        const auto& c = cases[k];
        SCOPED_TRACE(c.damaged);
        FileLines lines = m_original;
        std::string& row = lines[RowLine(Gbk(c.block), c.row)];
        const size_t at = row.find(Gbk(c.text));
        ASSERT_NE(at, std::string::npos) << GbkToUtf8(row);
        row.replace(at, Gbk(c.text).size(), Gbk(c.damaged));

        Open(JoinFileLines(lines));
        const std::vector<CString> messages = Responder().Messages();
        if (c.named) {
            const CString block(c.block);
            const CString place = block.Mid(1, block.GetLength() - 2) + "第" + FormatInt(c.row) + "行";
            EXPECT_EQ(messages.size(), 1u) << "opened without a word";
            for (const CString& message : messages)
                EXPECT_GE(message.Find("1个数值无法读取：" + place), 0) << GbkToUtf8(message.str());
        } else {
            EXPECT_EQ(messages, std::vector<CString>{});
        }
        const Outcome outcome = c.compute();
        if (!c.refusal) {
            EXPECT_EQ(outcome.shown, sound[k].shown);
            EXPECT_EQ(outcome.built, sound[k].built);
            continue;
        }
        EXPECT_GE(outcome.shown.Find(c.refusal), 0) << GbkToUtf8(outcome.shown.str());
        EXPECT_EQ(outcome.built, std::vector<CString>());
    }
}

// A setting whose value is no number as a whole (a slip of the hand after its first digits, hex,
// NaN) keeps the project's default, one reader after another: the open names it with the value it
// keeps, every result is the default's, and a save writes the default, never the digits the value
// starts with (which once went into the adjustment and were written back without a word).
TEST_F(DamagedSampleProjectTest, ASettingThatIsNoNumberKeepsTheDefaultInEveryReader)
{
    const struct {
        const char* section;   // the marker without its hyphens
        const char* block;     // the block's name as the open names it
        const char* key;
        const char* damaged;   // the value written in its place
        const char* written;   // the default as a save writes it
        const char* kept;      // as the open names it
        std::function<double()> model;
        std::function<std::vector<CString>()> compute;   // null where the sample computes nothing from it
    } cases[] = {
        {"导线平差", "计算方案", "测角中误差", "2x500000", "2.500000", "2.5", [] { return g_pDxView->m_dAngleError; },
         [] {
             EXPECT_EQ(g_pDxView->RunAdjustment(), 1);
             std::vector<CString> adjusted{FormatDouble(g_pDxView->planeSigma0, 6)};
             for (int i = 0; i < g_pDxView->rows.GetSize(); ++i)
                 adjusted.push_back(FormatDouble(g_pDxView->rows[i].x, 6) + "," + FormatDouble(g_pDxView->rows[i].y, 6));
             return adjusted;
         }},
        {"全线测设", "项目设置", "桩号间隔", "1x0", "20.000000", "20", [] { return g_pPmZdView->m_dStationInterval; },
         [] {
             EXPECT_EQ(g_pPmZdView->BuildStationList(), 1);
             std::vector<CString> stations;
             for (int i = 0; i < g_pPmZdView->m_arrZh.GetSize(); ++i)
                 stations.push_back(FormatDouble(g_pPmZdView->m_arrZh[i].station, 3));
             return stations;
         }},
        {"横断面及土石方量", "项目设置", "松实系数1", "0x1A", "1.230000", "1.23",
         [] { return g_pHdm->m_dLooseFactor[0]; }, nullptr},
        {"检测资料", "项目设置", "分层中线偏位限差", "3O", "50.000000", "50", [] { return g_pJcView->m_tolPlan; },
         [&] {
             EXPECT_EQ(g_pJcView->MakePlanPositionTable(false, 0), 1) << GbkToUtf8(g_pJcView->m_strErrorText.str());
             return TableCells(*g_pJcView);
         }},
        {"隧道", "隧道项目设置", "连续断面分解偏差", "0.35x", "0.400000", "0.4",
         [] { return g_pSuiDao->m_dSplitTolerance; }, nullptr},
        {"局部测设", "设置", "桩号间隔", "1e999", "5.000000", "5", [] { return g_pDlFyView->m_dStakeInterval; },
         [&] {
             g_pDlFyView->Calculate("ZHXFY", 0);
             return TableCells(*g_pDlFyView);
         }},
        {"常用工具", "设置", "大气折光系数", "nan", "0.140000", "0.14", [] { return g_pAuxView->m_set.dRefraction; },
         nullptr},
        {"图形", "图形设置", "打印比例", "500x", "1000", "1000", [] { return g_pDrawView->m_dScale; }, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + ":" + c.damaged);
        // The line of the setting in its section, and its place in its block.
        const auto marker = std::find(m_original.begin(), m_original.end(), "--------" + Gbk(c.section) + "--------");
        ASSERT_NE(marker, m_original.end());
        const auto at = std::find_if(marker, m_original.end(),
                                     [&](const std::string& line) { return line.rfind(Gbk(c.key) + ":", 0) == 0; });
        ASSERT_NE(at, m_original.end());
        const auto opening = std::find_if(std::make_reverse_iterator(at), std::make_reverse_iterator(marker), IsOpening);
        const long row = std::distance(opening.base() - 1, at);
        const size_t line = static_cast<size_t>(at - m_original.begin());
        FileLines defaulted = m_original;
        defaulted[line] = Gbk(c.key) + ":" + c.written;
        FileLines damaged = m_original;
        damaged[line] = Gbk(c.key) + ":" + c.damaged;

        Open(JoinFileLines(defaulted));
        ASSERT_EQ(Responder().Messages(), std::vector<CString>{});
        const double fresh = c.model();
        // Saved before computing: a sheet writes its part into the sign-off texts.
        const FileLines written = Saved();
        const std::vector<CString> expected = c.compute ? c.compute() : std::vector<CString>();

        const CString name = Open(JoinFileLines(damaged));
        const std::vector<CString> messages = Responder().Messages();
        ASSERT_EQ(messages.size(), 1u) << "opened without a word";
        const CString named = CString(c.section) + "（1个数值无法读取：" + c.block + "第" + FormatInt(static_cast<int>(row)) +
                              "行" + c.key + "“" + c.damaged + "”取默认值" + c.kept + "）";
        EXPECT_GE(messages[0].Find(named), 0) << GbkToUtf8(messages[0].str());
        EXPECT_EQ(c.model(), fresh);
        EXPECT_EQ(ReadOwnNumber(c.written), fresh);
        // Save As, the backups and the combined drawings write through the same writer.
        EXPECT_EQ(FirstDifference(written, Saved()), "");
        if (c.compute) {
            EXPECT_FALSE(expected.empty());
            EXPECT_EQ(c.compute(), expected);
        }
        ExpectPlainSaveLeavesTheFile(name, JoinFileLines(damaged));
    }
}

} // namespace
