// The project file's line cipher: keys from passwords, lines that stay printable and come back
// byte for byte (GBK included), plain files untouched, and damaged lines refused rather than
// handed on as invented bytes.

#include "model/crypt_file.h"
#include "platform/codepage.h"
#include "platform/file_paths.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// GBK characters whose trail bytes are '|' (0x7C) and 'K' (0x4B): a byte-blind step would take
// them for field separators or letters.
const CString kTrailByteText = CString("皘,癒|") + "K" + "終";

class CryptFileTest : public ::testing::Test {
protected:
    CString Path() const { return FromQtPath(m_dir.path()) + "\\project.kvf"; }

    std::string DiskBytes() const
    {
        QFile file(ToQtPath(Path()));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll().toStdString();
    }

    void WriteDisk(const std::string& bytes) const
    {
        QFile file(ToQtPath(Path()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    void WriteTexts(const CString& password, const std::vector<CString>& texts, BOOL encipher = TRUE)
    {
        CCryptFile file;
        ASSERT_TRUE(file.Open(Path(), CFile::modeCreate | CFile::modeWrite));
        file.SetKey(password);
        for (const CString& text : texts)
            file.WriteString(text, encipher);
        file.Close();
    }

    std::vector<CString> ReadLines(const CString& password, BOOL decipher = TRUE)
    {
        CCryptFile file;
        EXPECT_TRUE(file.Open(Path(), CFile::modeRead));
        file.SetKey(password);
        std::vector<CString> lines;
        CString line;
        while (file.ReadString(line, decipher))
            lines.push_back(line);
        EXPECT_FALSE(file.IsLastLineDamaged());
        EXPECT_EQ(file.GetDamagedLineCount(), 0);
        return lines;
    }

    QTemporaryDir m_dir;
};

bool IsPrintableWithoutBlank(const CString& text)
{
    for (const char ch : text.str())
        if (ch < 0x21 || ch > 0x7E)
            return false;
    return true;
}

TEST(CryptKey, PasswordIsRepeatedToEightBytesAndWrittenAsUpperCaseHex)
{
    // Expected keys spelled out from the ASCII table by hand.
    const struct {
        const char* password;
        const char* key;
    } cases[] = {
        {"", ""},
        {"a", "6161616161616161"},
        {"ab", "6162616261626162"},
        {"abc", "6162636162636162"},   // abc abc ab
        {"abcd", "6162636461626364"},
        {"abcde", "6162636465616263"}, // abcde abc
        {"A1b2C3d4", "4131623243336434"},
        {"ABC", "4142434142434142"},   // letter case gives another key
        {"z9", "7A397A397A397A39"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CCryptFile::MakeKey(c.password), c.key) << c.password;
        CCryptFile file;
        file.SetKey(c.password);
        EXPECT_EQ(file.GetKey(), c.key) << c.password;
    }
}

TEST(CryptCipher, EveryByteAtEveryKeyDigitGivesPrintableCharacters)
{
    // Keys holding the extreme digits in both places of a pair, so every sum of digit and key
    // digit occurs; the offsets must keep all of them printable and free of blanks.
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    for (const char* key : {"00FF0FF000FF0FF0", "FF00F00FFF00F00F", "09A5F1E7C3B4D6E8"}) {
        const CString out = CCryptFile::Encipher(CString(all), key);
        ASSERT_EQ(out.GetLength(), 512);
        EXPECT_TRUE(IsPrintableWithoutBlank(out)) << key;
        CString back;
        ASSERT_TRUE(CCryptFile::Decipher(out, key, back)) << key;
        EXPECT_EQ(back.str(), all) << key;
    }
}

TEST(CryptCipher, SeventeenByteLineUsesTheKeyEveryEightBytes)
{
    const CString key = CCryptFile::MakeKey("abc");
    const CString text = "ABCDEFGHAbcdefghA"; // bytes 1, 9 and 17 are all 'A'
    ASSERT_EQ(text.GetLength(), 17);
    const CString out = CCryptFile::Encipher(text, key);
    ASSERT_EQ(out.GetLength(), 34);
    EXPECT_TRUE(IsPrintableWithoutBlank(out));
    EXPECT_EQ(out.Mid(16, 2), out.Mid(0, 2));
    EXPECT_EQ(out.Mid(32, 2), out.Mid(0, 2));
    EXPECT_NE(out.Mid(2, 2), out.Mid(0, 2)) << "byte 2 ('B') must differ from byte 1";
    CString back;
    ASSERT_TRUE(CCryptFile::Decipher(out, key, back));
    EXPECT_EQ(back, text);
}

TEST(CryptCipher, ZeroByteSurvivesInsideALine)
{
    const CString key = CCryptFile::MakeKey("k");
    const CString text(std::string("a\0b", 3));
    CString back;
    ASSERT_TRUE(CCryptFile::Decipher(CCryptFile::Encipher(text, key), key, back));
    EXPECT_EQ(back.GetLength(), 3);
    EXPECT_EQ(back.str(), text.str());
}

TEST_F(CryptFileTest, PasswordFileRoundTripsEveryLineAndHidesIt)
{
    const std::vector<CString> lines = {"--------纵断面--------", kTrailByteText, "",
                                        "K0+100.000,12.5,|,中桩", "----------------------------"};
    std::vector<CString> texts;
    for (const CString& line : lines)
        texts.push_back(line + "\n");
    WriteTexts("Pass12", texts);

    const std::string disk = DiskBytes();
    EXPECT_EQ(disk.find("纵断面"), std::string::npos);
    // Every line on disk is CR LF terminated, printable, and twice as long as its text.
    size_t start = 0;
    for (const CString& line : lines) {
        const size_t end = disk.find("\r\n", start);
        ASSERT_NE(end, std::string::npos);
        const CString stored(disk.substr(start, end - start));
        EXPECT_EQ(stored.GetLength(), 2 * line.GetLength());
        EXPECT_TRUE(IsPrintableWithoutBlank(stored) || stored.IsEmpty());
        start = end + 2;
    }
    EXPECT_EQ(start, disk.size());

    EXPECT_EQ(ReadLines("Pass12"), lines);
    // Without the key the lines come back as they are stored.
    const std::vector<CString> stored = ReadLines("", TRUE);
    ASSERT_EQ(stored.size(), lines.size());
    EXPECT_NE(stored[0], lines[0]);
}

TEST_F(CryptFileTest, EmptyPasswordWritesAndReadsPlainLines)
{
    WriteTexts("", {"Tesselin文件\n", kTrailByteText + "\n", "13500\n"});
    EXPECT_EQ(DiskBytes(), ("Tesselin文件\r\n" + kTrailByteText + "\r\n13500\r\n").str());
    EXPECT_EQ(ReadLines("", TRUE), (std::vector<CString>{"Tesselin文件", kTrailByteText, "13500"}));
}

TEST_F(CryptFileTest, CipherOffLeavesLinesPlainEvenWithAKey)
{
    WriteTexts("abc", {"Tesselin加密文件\n"}, FALSE);
    EXPECT_EQ(DiskBytes(), CString("Tesselin加密文件\r\n").str());
    EXPECT_EQ(ReadLines("abc", FALSE), std::vector<CString>{"Tesselin加密文件"});
}

TEST_F(CryptFileTest, LineEndsOfEncipheredTexts)
{
    // An empty line stays empty; a text without "\n" continues the line; extra "\n" collapse;
    // an empty text writes nothing.
    WriteTexts("abc", {"\n", "ab", "", "cd\n\n\n", "e\n"});
    const CString key = CCryptFile::MakeKey("abc");
    const std::string expected = "\r\n" + CCryptFile::Encipher("ab", key).str() +
                                 CCryptFile::Encipher("cd", key).str() + "\r\n" +
                                 CCryptFile::Encipher("e", key).str() + "\r\n";
    EXPECT_EQ(DiskBytes(), expected);
    // Pieces of one disk line each restart the key, so the joined line reads back otherwise.
    const std::vector<CString> lines = ReadLines("abc");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1].GetLength(), 4);
    EXPECT_EQ(lines[1].Left(2), "ab");
    EXPECT_EQ(lines[2], "e");
}

TEST_F(CryptFileTest, DamagedLinesAreRefusedAndReadingGoesOn)
{
    const CString key = CCryptFile::MakeKey("abc");
    const std::string good = CCryptFile::Encipher("K1,2", key).str();
    std::string badPair = good;
    badPair[3] = '~'; // cannot come from a hexadecimal digit
    const std::string oddLength = good + "5";
    WriteDisk(good + "\r\n" + badPair + "\r\n" + oddLength + "\n" + good + "\r\n");

    CCryptFile file;
    ASSERT_TRUE(file.Open(Path(), CFile::modeRead));
    file.SetKey("abc");
    CString line;
    ASSERT_TRUE(file.ReadString(line, TRUE));
    EXPECT_EQ(line, "K1,2");
    for (const char* what : {"bad pair", "odd length"}) {
        line = "stale";
        EXPECT_FALSE(file.ReadString(line, TRUE)) << what;
        EXPECT_TRUE(file.IsLastLineDamaged()) << what;
        EXPECT_TRUE(line.IsEmpty()) << what;
    }
    ASSERT_TRUE(file.ReadString(line, TRUE));
    EXPECT_FALSE(file.IsLastLineDamaged());
    EXPECT_EQ(line, "K1,2");
    EXPECT_FALSE(file.ReadString(line, TRUE));
    EXPECT_FALSE(file.IsLastLineDamaged()) << "the end of the file is not damage";
    EXPECT_EQ(file.GetDamagedLineCount(), 2);
}

TEST_F(CryptFileTest, PlainOrWronglyKeyedLinesAreReportedDamaged)
{
    // A plain section marker read with a key, and an enciphered line read with another password.
    const std::string enciphered = CCryptFile::Encipher("--------导线--------", CCryptFile::MakeKey("abc")).str();
    WriteDisk("--------导线--------\r\n" + enciphered + "\r\n");
    CCryptFile file;
    ASSERT_TRUE(file.Open(Path(), CFile::modeRead));
    file.SetKey("xyz");
    CString line;
    EXPECT_FALSE(file.ReadString(line, TRUE));
    EXPECT_TRUE(file.IsLastLineDamaged());
    EXPECT_FALSE(file.ReadString(line, TRUE));
    EXPECT_TRUE(file.IsLastLineDamaged());
}

// Lines read in place are the lines ReadString gives, across the reading blocks (which rows
// span, and a line longer than a block), by any line end, up to a last line cut off without one
// or cut between its CR and LF; reading goes on with ReadString where Finish left the file.
TEST_F(CryptFileTest, ReadsLinesInPlaceAsReadStringReadsThem)
{
    struct Case {
        const char* lineEnd;
        const char* last; // the file's end after its rows
    };
    const Case cases[] = {
        {"\r\n", "[纵断面设计数据]\r\n"},
        {"\n", "cut,of"},
        {"\r\n", "cut between\r"},
        {"\n", ""},
    };
    constexpr int kRows = 30000; // some 600 KB, several reading blocks
    for (const Case& c : cases) {
        std::string bytes;
        for (int i = 0; i < kRows; ++i) {
            CString row;
            row.Format("K%d+%03d.5,%d.125%s", i / 1000, i % 1000, 1000 + i, i % 7 == 0 ? "\r" : "");
            bytes += row.str() + c.lineEnd;
            if (i == kRows / 2)
                bytes += std::string(700 * 1024, 'x') + c.lineEnd;
        }
        bytes += c.last;
        WriteDisk(bytes);

        std::vector<std::pair<CString, bool>> expected;
        {
            CCryptFile file;
            ASSERT_TRUE(file.Open(Path(), CFile::modeRead));
            CString line;
            while (file.ReadString(line, FALSE))
                expected.emplace_back(line, file.IsLastLineUnended() != FALSE);
        }
        CCryptFile file;
        ASSERT_TRUE(file.Open(Path(), CFile::modeRead));
        CString line;
        ASSERT_TRUE(file.ReadString(line, FALSE));
        size_t read = 1;
        {
            CCryptFile::CLinesInPlace lines(file);
            std::string_view inPlace;
            for (; read < expected.size() - 2 && lines.Next(inPlace); ++read) {
                ASSERT_EQ(CString(inPlace), expected[read].first) << c.last << read;
                ASSERT_EQ(lines.IsLastLineUnended(), expected[read].second) << c.last << read;
            }
            lines.Finish();
        }
        ASSERT_TRUE(file.ReadString(line, FALSE));
        EXPECT_EQ(line, expected[read].first) << c.last;
        {
            CCryptFile::CLinesInPlace lines(file);
            std::string_view inPlace;
            for (++read; lines.Next(inPlace); ++read) {
                ASSERT_LT(read, expected.size()) << c.last;
                EXPECT_EQ(CString(inPlace), expected[read].first) << c.last;
                EXPECT_EQ(lines.IsLastLineUnended(), expected[read].second) << c.last;
            }
            lines.Finish();
        }
        EXPECT_EQ(read, expected.size()) << c.last;
        EXPECT_FALSE(file.ReadString(line, FALSE)) << c.last;
    }
}

// A line's end is found wherever it stands among the first bytes, which are looked at a piece at
// a time, and in the last bytes of the file, too few for a piece.
TEST_F(CryptFileTest, ReadsLinesOfEveryShortLengthInPlace)
{
    const auto text = [](int length) { return std::string(static_cast<size_t>(length), static_cast<char>('a' + length % 26)); };
    std::string bytes;
    for (int length = 0; length <= 140; ++length)
        bytes += text(length) + "\n";
    bytes += text(11);
    WriteDisk(bytes);
    CCryptFile file;
    ASSERT_TRUE(file.Open(Path(), CFile::modeRead));
    CCryptFile::CLinesInPlace lines(file);
    std::string_view line;
    for (int length = 0; length <= 140; ++length) {
        ASSERT_TRUE(lines.Next(line));
        EXPECT_EQ(line, text(length));
    }
    ASSERT_TRUE(lines.Next(line));
    EXPECT_EQ(line, text(11));
    EXPECT_TRUE(lines.IsLastLineUnended());
    EXPECT_FALSE(lines.Next(line));
}

} // namespace
