// Files as the system reads and writes them: text mode turns "\n" into CR LF on disk and takes
// either line end back, binary mode passes bytes unchanged, and failures are reported, not hidden.

#include "platform/cfile.h"
#include "platform/codepage.h"
#include "platform/file_paths.h"
#include "scripted_interaction.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// googletest builds a fresh fixture for each test, so every test starts with an empty temporary
// folder of its own. The helpers reach the disk through QFile, which lets a test check what CFile
// wrote without relying on CFile to read it back.
class CFileTest : public ::testing::Test {
protected:
    // The name is joined with a backslash, as callers of CFile write paths; ReadBytes and
    // WriteBytes therefore pass the result through ToQtPath before Qt opens it.
    CString Path(const char* name) const { return FromQtPath(m_dir.path()) + "\\" + name; }

    // Opened without QIODevice::Text, so CR and LF come back exactly as stored. The check is
    // EXPECT because ASSERT can't be used in a function that returns a value.
    std::string ReadBytes(const CString& path) const
    {
        QFile file(ToQtPath(path));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll().toStdString();
    }

    // Truncates, so a test may write the same path again and leave no tail of longer earlier
    // contents. The QFile destructor flushes and closes, so the bytes are on disk when this
    // returns. A failed ASSERT leaves only this helper, not the calling test.
    void WriteBytes(const CString& path, const std::string& bytes) const
    {
        QFile file(ToQtPath(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    std::vector<CString> ReadLines(const CString& path, UINT extraFlags = 0, bool everyLineEnd = false) const
    {
        CStdioFile file;
        EXPECT_TRUE(file.Open(path, CFile::modeRead | CFile::shareDenyNone | extraFlags));
        // Set before the first ReadString, so the whole file is split by one rule.
        if (everyLineEnd)
            file.EndLinesAtEveryLineEnd();
        std::vector<CString> lines;
        // Starts with text so that the check after the loop proves the last, failing ReadString
        // cleared it. With an empty file that is the very first call.
        CString line = "not cleared";
        while (file.ReadString(line))
            lines.push_back(line);
        EXPECT_TRUE(line.IsEmpty()) << "the text at the end of the file must be empty";
        return lines;
    }

    QTemporaryDir m_dir;
};

// "亅" is 81 7C and "並" is 81 4B: their trail bytes are "|" and "K".
const CString kGbkLine = "第1行 亅並|K桩号";

TEST_F(CFileTest, TextModeWritesEachLineFeedAsCrLf)
{
    const CString path = Path("text.txt");
    {
        CStdioFile file;
        ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText));
        file.WriteString(kGbkLine + "\n");
        file.WriteString("\n");
        file.WriteString("no end");
        file.Close();
    }
    // Both line feeds gained a CR, and closing added no line end after the last text.
    EXPECT_EQ(ReadBytes(path), kGbkLine.str() + "\r\n\r\nno end");
    EXPECT_EQ(ReadLines(path), (std::vector<CString>{kGbkLine, "", "no end"}));
}

TEST_F(CFileTest, TextModeReadsEitherLineEnd)
{
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<CString> lines;
    };
    const std::vector<Case> cases = {
        {"CR LF", kGbkLine.str() + "\r\nB\r\n", {kGbkLine, "B"}},
        {"LF", kGbkLine.str() + "\nB\n", {kGbkLine, "B"}},
        {"mixed, no final line end", "A\r\nB\nC", {"A", "B", "C"}},
        {"empty lines are lines", "\r\n\nA\r\n", {"", "", "A"}},
        {"a CR inside a line stays", "x\ry\r\n", {"x\ry"}},
        {"a CR ending the file is a line end", "A\r\nB\r", {"A", "B"}},
        {"only the CR of the pair goes", "A\r\r\n", {"A\r"}},
        {"empty file", "", {}},
    };
    for (const Case& c : cases) {
        const CString path = Path("lines.txt");
        WriteBytes(path, c.bytes);
        EXPECT_EQ(ReadLines(path), c.lines) << c.what;
    }
}

// Another program's text file may end its lines with a CR alone; read so, any mix of the three
// line ends gives the same lines, and a file cut inside its last line says so.
TEST_F(CFileTest, EveryLineEndEndsALineWhenAsked)
{
    // Each case is read twice: by ReadLines for the texts, then by a second file object for the
    // state of the last line.
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<CString> lines;
        bool lastUnended;
    };
    // Pairs are matched from the left and only CR LF is one: in "\r\r\nA\n\r" the first CR ends an
    // empty line, CR LF ends a second, LF ends "A", and the last CR ends another empty line, four
    // in all.
    const std::vector<Case> cases = {
        {"CR LF", kGbkLine.str() + "\r\nB\r\n", {kGbkLine, "B"}, false},
        {"LF", kGbkLine.str() + "\nB\n", {kGbkLine, "B"}, false},
        {"CR", kGbkLine.str() + "\rB\r", {kGbkLine, "B"}, false},
        {"mixed, no final line end", "A\rB\nC\r\nD", {"A", "B", "C", "D"}, true},
        {"empty lines are lines", "\r\r\nA\n\r", {"", "", "A", ""}, false},
        {"a CR before a CR LF ends an empty line", "A\r\r\n", {"A", ""}, false},
        {"empty file", "", {}, false},
    };
    for (const Case& c : cases) {
        const CString path = Path("lines.txt");
        WriteBytes(path, c.bytes);
        EXPECT_EQ(ReadLines(path, 0, true), c.lines) << c.what;
        CStdioFile file(path, CFile::modeRead);
        file.EndLinesAtEveryLineEnd();
        CString line;
        // Stays false for an empty file, where the loop body never runs. Otherwise it is asked
        // after each successful read, so it ends up holding the answer for the last line.
        bool unended = false;
        while (file.ReadString(line))
            unended = file.IsLastLineUnended();
        EXPECT_EQ(unended, c.lastUnended) << c.what;
    }
}

TEST_F(CFileTest, LongLinesAreReadWhole)
{
    // Two double-byte characters 5000 times make one line of 20000 bytes. The short line after it
    // shows that reading resumes right behind the long line's end.
    CString longLine;
    for (int i = 0; i < 5000; ++i)
        longLine += "断面";
    const CString path = Path("long.txt");
    WriteBytes(path, longLine.str() + "\r\nend");
    EXPECT_EQ(ReadLines(path), (std::vector<CString>{longLine, "end"}));
}

TEST_F(CFileTest, BinaryStdioFileLeavesBytesAlone)
{
    const CString path = Path("binary.txt");
    {
        // The block ends the file object's life, which closes the file before ReadBytes looks at
        // it.
        CStdioFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        file.WriteString("a\nb\r\n");
    }
    EXPECT_EQ(ReadBytes(path), "a\nb\r\n");
    // Without text mode only the LF ends a line, as the class library's binary read did.
    EXPECT_EQ(ReadLines(path, CFile::typeBinary), (std::vector<CString>{"a", "b\r"}));
}

TEST_F(CFileTest, TextModeReadJoinsCrLfAcrossReads)
{
    const CString path = Path("read.txt");
    WriteBytes(path, "ab\r\ncd\r\n");
    CStdioFile file(path, CFile::modeRead);
    // The length counts bytes on disk, both CRs included, while a text-mode read of the same file
    // yields only 6.
    EXPECT_EQ(file.GetLength(), 8u);

    // The CR is the last byte of the first read; its LF must not come back as a lone LF after a CR.
    char buffer[16] = {};
    ASSERT_EQ(file.Read(buffer, 3), 3u);
    EXPECT_EQ(std::string(buffer, 3), "ab\n");
    // The buffer still holds bytes of the first read, so only the returned count says which are
    // new.
    const UINT rest = file.Read(buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer, rest), "cd\n");
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 0u);

    // A whole-file read into a buffer of the file's length gets fewer bytes than that length.
    file.SeekToBegin();
    std::string all(static_cast<size_t>(file.GetLength()), '\0');
    all.resize(file.Read(all.data(), static_cast<UINT>(all.size())));
    EXPECT_EQ(all, "ab\ncd\n");
}

TEST_F(CFileTest, BinaryRoundTripSeekAndLength)
{
    // Every byte value once, then loose and paired line ends: 260 bytes that would change in
    // length or content if any translation took place.
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes += static_cast<char>(i);
    bytes += "\r\n\n\r";
    const CString path = Path("all.bin");

    CFile file;
    ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeReadWrite));
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    EXPECT_EQ(file.GetLength(), bytes.size());
    EXPECT_EQ(file.GetPosition(), bytes.size());

    // Offset 10 holds the value 10. Reading it moves the position to 11, so going back 2 gives 9,
    // and one before the end is 259.
    EXPECT_EQ(file.Seek(10, CFile::begin), 10u);
    char one = 0;
    ASSERT_EQ(file.Read(&one, 1), 1u);
    EXPECT_EQ(one, '\x0A');
    EXPECT_EQ(file.Seek(-2, CFile::current), 9u);
    EXPECT_EQ(file.Seek(-1, CFile::end), bytes.size() - 1);
    // Writing after reading, over the last byte.
    file.Write("X", 1);
    // Still 260: the write replaced the last byte and did not extend the file.
    EXPECT_EQ(file.SeekToEnd(), bytes.size());

    file.SeekToBegin();
    // Eight bytes more than the file holds, so the read must stop at the end and return the short
    // count.
    std::string back(bytes.size() + 8, '\0');
    back.resize(file.Read(back.data(), static_cast<UINT>(back.size())));
    bytes.back() = 'X';
    EXPECT_EQ(back, bytes);

    try {
        file.Seek(-1, CFile::begin);
        FAIL() << "a seek before the start must throw";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::badSeek);
    }
    file.Close();
    EXPECT_EQ(ReadBytes(path), bytes);
}

// The three openings work on one file in turn, and each expects the contents the one before it
// left.
TEST_F(CFileTest, CreateTruncatesUnlessNoTruncate)
{
    const CString path = Path("keep.txt");
    WriteBytes(path, "0123456789");
    {
        CFile file(path, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite);
        EXPECT_EQ(file.GetLength(), 10u);
        file.Write("ab", 2);
    }
    EXPECT_EQ(ReadBytes(path), "ab23456789");
    {
        // Without modeCreate the contents stay. The seek is needed because writing starts at the
        // first byte, where "!" would replace the "a".
        CFile file(path, CFile::modeWrite);
        file.SeekToEnd();
        file.Write("!", 1);
    }
    EXPECT_EQ(ReadBytes(path), "ab23456789!");
    {
        // Nothing is written here: opening alone must empty the file.
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        EXPECT_EQ(file.GetLength(), 0u);
    }
    EXPECT_EQ(ReadBytes(path), "");
}

TEST_F(CFileTest, ChineseNameInBackslashPath)
{
    // "誠" is D5 5C: its trail byte is a backslash, which must not split the name.
    const CString folder = FromQtPath(m_dir.path()) + "\\项目\\自动备份";
    ASSERT_TRUE(CreateFolder(folder));
    const CString path = folder + "\\誠亅_1.kvf";

    CStdioFile file;
    ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::shareDenyNone));
    EXPECT_EQ(file.GetFilePath(), path);
    EXPECT_EQ(file.GetFileName(), CString("誠亅_1.kvf"));
    file.WriteString("Tesselin文件\n");
    file.Close();
    // Close also forgets the path, so a caller that needs it must take it before closing.
    EXPECT_TRUE(file.GetFilePath().IsEmpty());

    // Spelled in Unicode with forward slashes, independent of ToQtPath. If both conversions made
    // the same mistake, ReadBytes would still find the file, but this check would not.
    const QString native = m_dir.path() + QStringLiteral("/项目/自动备份/誠亅_1.kvf");
    ASSERT_TRUE(QFile::exists(native));
    EXPECT_EQ(ReadBytes(path), CString("Tesselin文件\r\n").str());
}

TEST_F(CFileTest, RelativePathGivesFullFilePath)
{
    // The current folder belongs to the whole process, so it is put back for the tests that
    // follow.
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
    {
        // No folder "sub" is ever made, so "sub\.." has to be resolved in the text of the path;
        // the system would refuse to walk through it.
        CFile file("sub\\..\\rel.txt", CFile::modeCreate | CFile::modeWrite);
        EXPECT_EQ(file.GetFilePath(), Path("rel.txt"));
    }
    QDir::setCurrent(previous);
}

TEST_F(CFileTest, OpenFailureIsReportedWithItsCause)
{
    struct Case {
        const char* what;
        CString path;
        UINT flags;
        int cause;
    };
    ASSERT_TRUE(CreateFolder(Path("folder")));
    const std::vector<Case> cases = {
        {"missing file", Path("missing.txt"), CFile::modeRead, CFileException::fileNotFound},
        {"missing folder", Path("nowhere\\new.txt"), CFile::modeCreate | CFile::modeWrite,
         CFileException::badPath},
        {"a folder read as a file", Path("folder"), CFile::modeRead, CFileException::accessDenied},
        {"a folder written as a file", Path("folder"), CFile::modeCreate | CFile::modeWrite,
         CFileException::accessDenied},
        {"empty name", CString(), CFile::modeRead, CFileException::fileNotFound},
    };
    for (const Case& c : cases) {
        CStdioFile file;
        CFileException error;
        EXPECT_FALSE(file.Open(c.path, c.flags, &error)) << c.what;
        EXPECT_EQ(error.m_cause, c.cause) << c.what;
        // The exception carries the path as the caller gave it, even when that is empty.
        EXPECT_EQ(error.m_strFileName, c.path) << c.what;
        EXPECT_FALSE(file.IsOpen()) << c.what;
        // The same object is opened again after its failure; with nowhere to put the cause, Open
        // must still return false and not throw.
        EXPECT_FALSE(file.Open(c.path, c.flags)) << c.what << " (without an exception object)";
    }
    // A constructor has no result to return, so here the failure comes as an exception.
    EXPECT_THROW(CStdioFile(Path("missing.txt"), CFile::modeRead), CFileException);
}

TEST_F(CFileTest, RemoveTakesAFileAndSaysWhyWhatStays)
{
    WriteBytes(Path("gone.txt"), "x");
    EXPECT_NO_THROW(CFile::Remove(Path("gone.txt")));
    EXPECT_FALSE(PathFileExists(Path("gone.txt")));

    ASSERT_TRUE(CreateFolder(Path("folder")));
    // The first case needs the removal above to have worked, since it names the same file.
    const struct {
        const char* what;
        CString path;
        int cause;
    } cases[] = {
        {"missing file", Path("gone.txt"), CFileException::fileNotFound},
        {"a folder", Path("folder"), CFileException::accessDenied},
    };
    for (const auto& c : cases) {
        try {
            CFile::Remove(c.path);
            // ADD_FAILURE records the failure and goes on to the next case, where FAIL would leave
            // the test.
            ADD_FAILURE() << c.what << " was taken for removed";
        } catch (const CFileException& error) {
            EXPECT_EQ(error.m_cause, c.cause) << c.what;
            EXPECT_EQ(error.m_strFileName, c.path) << c.what;
        }
    }
    EXPECT_TRUE(FolderExists(Path("folder")));
}

TEST_F(CFileTest, ReportNamesTheFileInAMessageBox)
{
    CFileException error;
    ASSERT_FALSE(CStdioFile().Open(Path("无此文件.kvf"), CFile::modeRead, &error));
    EXPECT_EQ(error.ReportError(), IDOK);

    const std::vector<CString> messages = Responder().Messages();
    // ASSERT, because the lines below index the first message.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].Find("找不到文件"), -1) << ::testing::PrintToString(messages[0]);
    // The user reads the path with the system's separator.
    EXPECT_NE(messages[0].Find(DisplayPath(Path("无此文件.kvf"))), -1);
    // This search steps over double-byte characters, so a trail byte equal to a backslash would
    // not count as one.
    EXPECT_EQ(messages[0].Find('\\'), -1);
    // The mask drops the icon and default-button bits and leaves the set of buttons: OK alone.
    EXPECT_EQ(Responder().Events()[0].type & MB_TYPEMASK, MB_OK);
}

TEST_F(CFileTest, WriteFailuresThrow)
{
    // /dev/full accepts the open and refuses every byte, as a full disk does.
    CStdioFile full;
    ASSERT_TRUE(full.Open("/dev/full", CFile::modeWrite));
    // Outside the try because it must not throw: the few bytes wait in a buffer, and the disk
    // refuses them only when Close writes them out.
    full.WriteString("line\n");
    try {
        full.Close();
        FAIL() << "a write to a full disk must not pass silently";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::diskFull);
    }
    // Close gives up the file even when it throws, so the object does not stay open after the
    // error.
    EXPECT_FALSE(full.IsOpen());

    CStdioFile closed;
    CString line;
    try {
        // Returning false here would look like the end of an empty file, so a file never opened
        // has to be told apart by an exception.
        closed.ReadString(line);
        FAIL() << "reading a file that is not open must throw";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::invalidFile);
    }
}

} // namespace
