// The text of import files: GBK as it stands, UTF-8 (marked or not) converted, lines split at CR,
// LF or CR LF, a line that ends inside a GBK character told, and a file's start read in whole lines.

#include "platform/codepage.h"
#include "platform/import_text.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

struct Line {
    std::string text;
    bool cut;
    bool operator==(const Line&) const = default;
};

std::vector<Line> LinesOf(CImportText& text)
{
    std::vector<Line> lines;
    CString line;
    while (text.ReadString(line))
        lines.push_back({line.str(), text.IsLineCut()});
    return lines;
}

TEST(ImportText, EncodingsAndLineEndsGiveTheSameGbkLines)
{
    const std::string gbk = CString("点1,1\r\n名,2\n\n末").str();
    const std::string utf8 = GbkToUtf8(gbk);
    const std::vector<Line> expected = {{CString("点1,1").str(), false}, {CString("名,2").str(), false},
                                        {"", false}, {CString("末").str(), false}};
    for (const std::string& bytes : {gbk, utf8, "\xEF\xBB\xBF" + utf8}) {
        CImportText text;
        text.SetBytes(bytes);
        EXPECT_EQ(LinesOf(text), expected);
    }
    // Old instruments and editors end lines with CR alone, or mix the three.
    const std::string first = CString("点1,1").str(), second = CString("名,2").str(), last = CString("末").str();
    for (const std::string& bytes : {first + "\r" + second + "\r\r" + last + "\r",
                                     first + "\r\n" + second + "\r\r\n" + last,
                                     first + "\n" + second + "\n\r" + last + "\r\n"}) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        CImportText text;
        text.SetBytes(bytes);
        EXPECT_EQ(LinesOf(text), expected);
    }
    // ASCII is the same in both; bytes that are no UTF-8 are GBK, kept as they stand.
    CImportText ascii;
    ascii.SetBytes("1,2\n");
    EXPECT_EQ(LinesOf(ascii), (std::vector<Line>{{"1,2", false}}));
    CImportText mixed;
    mixed.SetBytes(gbk + "\xE2\x82");
    EXPECT_EQ(mixed.GetText(), gbk + "\xE2\x82");
}

TEST(ImportText, ALineEndingInsideACharacterIsCut)
{
    const std::string name = CString("名").str();
    CImportText text;
    // Lines of more than eight plain bytes are walked a word at a time up to their characters.
    const std::string numbers = "3512000.5,498000.25,";
    text.SetBytes("a" + name + "\n" + name.substr(0, 1) + "\r\n" + numbers + name + "\n" + numbers + name.substr(0, 1)
                  + "\r" + numbers + name + name.substr(0, 1));
    EXPECT_EQ(LinesOf(text), (std::vector<Line>{{"a" + name, false}, {name.substr(0, 1), true},
                                                {numbers + name, false}, {numbers + name.substr(0, 1), true},
                                                {numbers + name + name.substr(0, 1), true}}));
    // A trail byte that is a plain character's byte still belongs to its lead.
    EXPECT_FALSE(FindTextLineEnd("\xB0\x7C", 0).cut);
    EXPECT_TRUE(FindTextLineEnd("\xB0\x7C\xB0", 0).cut);
}

// The line and its fields as walking the text character by character finds them: a lead byte
// takes the byte after it unless that ends the line, where the line is cut.
struct SplitLine {
    CTextLineEnd end;
    std::vector<std::pair<size_t, size_t>> fields;
};
SplitLine WalkLine(std::string_view text, size_t from, char separator)
{
    SplitLine line{{0, 0, false}, {}};
    size_t at = from;
    size_t field = from;
    const auto isLineEnd = [&](size_t i) { return text[i] == '\n' || text[i] == '\r'; };
    while (at < text.size() && !isLineEnd(at)) {
        if (IsGbkLeadByte(static_cast<unsigned char>(text[at]))) {
            if (at + 1 == text.size() || isLineEnd(at + 1))
                line.end.cut = true;
            at += at + 1 == text.size() || isLineEnd(at + 1) ? 1 : 2;
            continue;
        }
        if (text[at] == separator) {
            line.fields.emplace_back(field, at);
            field = at + 1;
        }
        ++at;
    }
    if (at > from)
        line.fields.emplace_back(field, at);
    line.end.end = at;
    line.end.next = at == text.size() ? at : at + (text.substr(at, 2) == "\r\n" ? 2 : 1);
    return line;
}

TEST(ImportText, LinesAndFieldsAreFoundAsACharacterWalkFindsThem)
{
    // Separators, line ends, lead bytes (some before a separator or a line end), plain bytes
    // that may be trail bytes, and high bytes that lead nothing, in every mix and word offset.
    const std::string alphabet = ",;\t \r\nA7.|\x81\xB5\xD8\xA3\xFE\x80\xFF\x40\x7E";
    std::mt19937 random(222);
    for (int round = 0; round < 3000; ++round) {
        std::string text(random() % 40, ' ');
        for (char& c : text)
            c = alphabet[random() % alphabet.size()];
        for (const char separator : {',', ';', '\t', ' '}) {
            for (size_t from = 0; from <= text.size();) {
                SplitLine found{{0, 0, false}, {}};
                found.end = FindTextLineEnd(text, from, separator,
                                            [&](size_t a, size_t b) { found.fields.emplace_back(a, b); });
                const SplitLine walked = WalkLine(text, from, separator);
                ASSERT_EQ(found.end.end, walked.end.end) << round;
                ASSERT_EQ(found.end.next, walked.end.next) << round;
                ASSERT_EQ(found.end.cut, walked.end.cut) << round;
                ASSERT_EQ(found.fields, walked.fields) << round;
                if (found.end.next == from)
                    break;
                from = found.end.next;
            }
        }
    }
}

TEST(ImportText, TheStartOfAFileIsReadInWholeLines)
{
    QTemporaryDir folder;
    const std::string path = folder.filePath("start.txt").toStdString();
    std::ofstream(path, std::ios::binary) << "12345\n6789\nabc";
    CImportText text;
    ASSERT_TRUE(text.Open(path.c_str(), nullptr, 8));
    EXPECT_EQ(text.GetText(), "12345\n");
    // A file of CR-ended lines has a start to preview as well.
    const std::string crPath = folder.filePath("cr.txt").toStdString();
    std::ofstream(crPath, std::ios::binary) << "12345\r6789\rabc";
    ASSERT_TRUE(text.Open(crPath.c_str(), nullptr, 8));
    EXPECT_EQ(text.GetText(), "12345\r");
    ASSERT_TRUE(text.Open(path.c_str(), nullptr));
    EXPECT_EQ(text.GetText(), "12345\n6789\nabc");
    CFileException error;
    EXPECT_FALSE(text.Open((path + ".none").c_str(), &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
}

} // namespace
