// The zip writer: archives read back by an independent reader (libzip), the header bytes read by
// a small parser of the format written here, and the error values.

#include "document/zip_archive.h"
#include "platform/file_paths.h"
#include "test_support.h"
#include "zip_reading.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>
#include <zlib.h>

#include <cstring>
#include <ctime>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

// The standard fixes the output of mt19937 for a given seed, so a failing run can be repeated with
// the same bytes. Such data hardly shrinks when deflated, which makes it the counterpart of
// RepetitiveBytes().
std::string RandomBytes(std::size_t size, unsigned seed)
{
    std::mt19937 generator(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(generator() & 0xFF);
    return bytes;
}

// Repeats one line of 45 characters and cuts the result to the exact size, in mid-line if need be:
// 100 bytes are two whole lines and ten characters of a third. Size 0 skips the loop and gives an
// empty string.
std::string RepetitiveBytes(std::size_t size)
{
    static const std::string kLine = "K12+345.678,3856123.456,512345.678,1234.567\r\n";
    std::string bytes;
    while (bytes.size() < size)
        bytes += kLine;
    bytes.resize(size);
    return bytes;
}

CString SystemPath(const QString& path)
{
    return FromQtPath(path);
}

std::uint32_t Crc(const std::string& bytes)
{
    // CRC-32 of the format, bit by bit: independent of the writer's table.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const unsigned char c : bytes) {
        crc ^= c;
        // The term 0u - (crc & 1) is all ones when the lowest bit is set and zero otherwise, so
        // the polynomial is mixed in only when a 1 is shifted out.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    // The final inversion turns the untouched start value into 0, which is therefore the CRC of
    // empty content and of folder entries.
    return ~crc;
}

// Reads a little-endian value: the bytes 50 4B give 0x4B50. The casts keep bytes above 0x7F from
// being sign-extended, and at() throws on a truncated archive, so the test fails instead of
// reading past the end.
unsigned U16(const std::string& bytes, std::size_t at)
{
    return static_cast<unsigned char>(bytes.at(at)) | static_cast<unsigned char>(bytes.at(at + 1)) << 8;
}

// Joins two 16-bit halves, the low one first: 50 4B 03 04 gives 0x04034B50, the signature of a
// local header.
std::uint32_t U32(const std::string& bytes, std::size_t at)
{
    return U16(bytes, at) | static_cast<std::uint32_t>(U16(bytes, at + 2)) << 16;
}

// The format's records as the bytes hold them.
struct LocalHeader {
    unsigned flags, method, time, date;
    std::uint32_t crc, compressedSize, uncompressedSize;
    std::string name;
    std::string extra;
    // Position of the first data byte, counted from the start of the archive bytes. For an
    // encrypted entry this is the start of the 12-byte encryption header, not of the content.
    std::size_t dataStart;
};

// The directory's view of an entry. Its CRC and sizes are the final ones even where the local
// header holds zeros, so the tests take the data length from here. The local offset counts from
// the start of the file, including anything in front of the archive.
struct CentralHeader {
    unsigned versionMadeBy, flags, method, time, date;
    std::uint32_t crc, compressedSize, uncompressedSize, attributes, localOffset;
    std::string name;
    std::string extra;
};

struct Directory {
    std::vector<CentralHeader> entries;
    unsigned count = 0;
    std::uint32_t size = 0, offset = 0;
};

// Reads the 30 fixed bytes, then the name and the extra field whose lengths they give. With a name
// of 8 bytes and an extra field of 17, the data of a header at 0 starts at 55. A wrong signature
// is recorded as a failure, but parsing goes on, since a fatal assertion cannot be used in a
// function that returns a value.
LocalHeader ParseLocal(const std::string& bytes, std::size_t at)
{
    EXPECT_EQ(U32(bytes, at), 0x04034B50u);
    const unsigned nameLength = U16(bytes, at + 26), extraLength = U16(bytes, at + 28);
    // The values are matched to the members of LocalHeader by position alone, so a change of order
    // there has to be repeated here.
    return {U16(bytes, at + 6),
            U16(bytes, at + 8),
            U16(bytes, at + 10),
            U16(bytes, at + 12),
            U32(bytes, at + 14),
            U32(bytes, at + 18),
            U32(bytes, at + 22),
            bytes.substr(at + 30, nameLength),
            bytes.substr(at + 30 + nameLength, extraLength),
            at + 30 + nameLength + extraLength};
}

// Starts from the end record, expected in the last 22 bytes, which holds only for an archive
// without a comment. From there it follows the directory offset and walks as many central headers
// as the record counts.
Directory ParseDirectory(const std::string& bytes)
{
    Directory directory;
    const std::size_t end = bytes.size() - 22;
    EXPECT_EQ(U32(bytes, end), 0x06054B50u);
    directory.count = U16(bytes, end + 10);
    directory.size = U32(bytes, end + 12);
    directory.offset = U32(bytes, end + 16);
    std::size_t at = directory.offset;
    for (unsigned i = 0; i < directory.count; ++i) {
        EXPECT_EQ(U32(bytes, at), 0x02014B50u);
        const unsigned nameLength = U16(bytes, at + 28), extraLength = U16(bytes, at + 30);
        directory.entries.push_back({U16(bytes, at + 4), U16(bytes, at + 8), U16(bytes, at + 10),
                                     U16(bytes, at + 12), U16(bytes, at + 14), U32(bytes, at + 16),
                                     U32(bytes, at + 20), U32(bytes, at + 24), U32(bytes, at + 38),
                                     U32(bytes, at + 42), bytes.substr(at + 46, nameLength),
                                     bytes.substr(at + 46 + nameLength, extraLength)});
        // A central header has 46 fixed bytes followed by name, extra field and comment; the
        // comment length stands at offset 32 and has to be skipped too.
        at += 46 + nameLength + extraLength + U16(bytes, at + 32);
    }
    // The walk must stop exactly at the end record, which shows that count, lengths and offset
    // agree and that nothing lies between. In an empty archive the offset itself must point there.
    EXPECT_EQ(at, end);
    return directory;
}

// The bytes of a pipe's reading end, gathered while the writer writes.
class PipeReader {
public:
    // Reading starts at once on its own thread, because a pipe holds only a limited amount: a
    // writer with more to say would block for ever if the bytes were fetched only after it had
    // finished.
    PipeReader()
    {
        EXPECT_EQ(::pipe(m_fds), 0);
        m_thread = std::thread([this] {
            char buffer[65536];
            ssize_t n = 0;
            // read() returns 0 only when no write end is open any more, so this loop ends through
            // the close in Finish().
            while ((n = ::read(m_fds[0], buffer, sizeof buffer)) > 0)
                m_bytes.append(buffer, static_cast<std::size_t>(n));
        });
    }
    // A failed ASSERT leaves a test before it has called Finish(), and destroying a thread that is
    // still joinable would terminate the whole program. After Finish() the thread is no longer
    // joinable, and nothing is closed twice.
    ~PipeReader()
    {
        if (m_thread.joinable())
            Finish();
    }
    int WriteEnd() { return m_fds[1]; }
    // To be called once, and only after the writer is done, as it closes the end the writer uses.
    std::string Finish()
    {
        ::close(m_fds[1]);
        // The join must follow the close of the write end, or it would wait for ever. Once it
        // returns, m_bytes can be read without a lock.
        m_thread.join();
        ::close(m_fds[0]);
        return m_bytes;
    }

private:
    int m_fds[2] = {-1, -1};
    std::thread m_thread;
    // Declared after the thread that fills it, yet ready in time: the thread is started in the
    // constructor body, when all members exist.
    std::string m_bytes;
};

// Each test has its own fixture object and thus its own temporary folder, removed with it, so
// equal file names in different tests do not meet.
class ZipWriterTest : public ::testing::Test {
protected:
    QString Path(const char* name) const { return m_dir.filePath(QString::fromUtf8(name)); }
    CString SystemPathOf(const char* name) const { return SystemPath(Path(name)); }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(ZipWriterTest, EveryEntryReadsBackWhateverTheTargetSizeDataMethodAndPassword)
{
    enum class Target { File, Memory, OpenFile };
    // Nothing, a single byte, the sizes just below, at and just above 16 KiB, and 1 MiB, which
    // takes many such pieces.
    const std::size_t sizes[] = {0, 1, 16383, 16384, 16385, 1 << 20};
    struct Content {
        std::string name;
        std::string bytes;
    };
    std::vector<Content> contents;
    for (const std::size_t size : sizes) {
        contents.push_back({"random" + std::to_string(size), RandomBytes(size, static_cast<unsigned>(size))});
        contents.push_back({"repeated" + std::to_string(size), RepetitiveBytes(size)});
    }
    for (const Content& content : contents)
        WriteFileBytes(SystemPath(Path(content.name.c_str())), content.bytes);

    // The open file already holds this many bytes when the archive begins, so its offsets cannot
    // start at 0.
    constexpr std::size_t kOpenFileOffset = 1000;
    for (const Target target : {Target::File, Target::Memory, Target::OpenFile}) {
        // The cast gives both list elements the type const char*; a bare nullptr would keep the
        // list's type from being deduced.
        for (const char* password : {static_cast<const char*>(nullptr), "70596"}) {
            SCOPED_TRACE(testing::Message() << "target " << static_cast<int>(target)
                                            << (password ? " with password" : " without password"));
            const QString archivePath = Path("archive.zip");
            std::vector<char> block;
            int fd = -1;
            ZipArchive* archive = nullptr;
            switch (target) {
            case Target::File:
                archive = ZipCreateArchiveFile(SystemPath(archivePath), password);
                break;
            case Target::Memory:
                // The random data goes in twice without shrinking and the repeated data once
                // stored, about 3.3 MB together, so 8 MiB leave ample room.
                block.resize(8 << 20);
                // The number after the size says what the pointer is: 3 stands for a memory block
                // of that size, 1 for the address of an open descriptor. ZipAddEntry() reads its
                // sources the same way and takes 4 for a folder.
                archive = ZipCreateArchive(block.data(), static_cast<DWORD>(block.size()), 3, password);
                break;
            case Target::OpenFile:
                fd = ::open(archivePath.toUtf8().constData(), O_RDWR | O_CREAT | O_TRUNC, 0644);
                ASSERT_EQ(::write(fd, std::string(kOpenFileOffset, 'x').data(), kOpenFileOffset),
                          static_cast<ssize_t>(kOpenFileOffset));
                archive = ZipCreateArchive(&fd, 0, 1, password);
                break;
            }
            ASSERT_NE(archive, nullptr);

            // Each content twice: deflated (".bin") and stored (".zip"), from a file, from memory
            // or from an open descriptor in turn.
            std::vector<std::string> names;
            int turn = 0;
            for (const Content& content : contents) {
                for (const char* extension : {".bin", ".zip"}) {
                    const std::string name = content.name + extension;
                    names.push_back(name);
                    // Memory sources of size 0 are refused, as the ErrorValues test shows, so an
                    // empty content whose turn is memory is added from its file instead. The first
                    // turns are 0, 1 and 2: random0.bin from the file, random0.zip moved from
                    // memory to the file, repeated0.bin from a descriptor.
                    const int kind = content.bytes.empty() && turn % 3 == 1 ? 0 : turn % 3;
                    ++turn;
                    DWORD result = 0;
                    if (kind == 1) {
                        result = ZipAddEntry(archive, name.c_str(), const_cast<char*>(content.bytes.data()),
                                             static_cast<DWORD>(content.bytes.size()), 3);
                    } else if (kind == 2) {
                        int source = ::open(Path(content.name.c_str()).toUtf8().constData(), O_RDONLY);
                        ::lseek(source, 7, SEEK_SET); // read from its start all the same
                        result = ZipAddEntry(archive, name.c_str(), &source, 0, 1);
                        ::close(source);
                    } else {
                        result = ZipAddFileEntry(archive, name.c_str(),
                                                 SystemPath(Path(content.name.c_str())));
                    }
                    ASSERT_EQ(result, 0u) << name;
                }
            }
            ASSERT_EQ(ZipCloseArchive(archive), 0u);
            EXPECT_EQ(g_nZipLastError, 0u);

            std::string bytes;
            if (target == Target::Memory) {
                const std::string all(block.data(), block.size());
                // Closing returns a status and not a length, so the end of the archive is found by
                // its last end signature. The rest of the block is still zero from resize() and
                // cannot match.
                const std::size_t end = all.rfind("PK\x05\x06");
                ASSERT_NE(end, std::string::npos);
                bytes = all.substr(0, end + 22);
            } else {
                if (fd >= 0)
                    ::close(fd);
                bytes = ReadFileBytes(SystemPath(archivePath));
                if (target == Target::OpenFile) {
                    // The bytes in front of the archive must survive, also when the writer goes
                    // back to complete a local header.
                    EXPECT_EQ(bytes.substr(0, kOpenFileOffset), std::string(kOpenFileOffset, 'x'));
                }
            }
            const std::vector<ReadEntry> read = ReadWithLibzip(bytes, password);
            ASSERT_EQ(read.size(), names.size());
            for (std::size_t i = 0; i < read.size(); ++i) {
                // Each content gave two neighbouring entries, deflated at even and stored at odd
                // positions: entry 5 is random1.zip and belongs to contents[2].
                const std::string& expected = contents[i / 2].bytes;
                EXPECT_EQ(read[i].name, names[i]);
                // Compared as a truth value, so that a difference does not print a megabyte of
                // binary data.
                EXPECT_TRUE(read[i].data == expected) << names[i] << " differs";
                EXPECT_EQ(read[i].crc, Crc(expected)) << names[i];
                EXPECT_EQ(read[i].method, i % 2 == 0 ? ZIP_CM_DEFLATE : ZIP_CM_STORE) << names[i];
                EXPECT_EQ(read[i].encrypted, password != nullptr) << names[i];
            }
        }
    }
}

TEST_F(ZipWriterTest, CompressedEntriesAreCopiedFromADescriptorAsTheyAre)
{
    // Two entries as another archive holds them, behind a header of 123 bytes in the source file:
    // random bytes stored, and a text deflated raw by zlib.
    const std::string random = RandomBytes(70000, 7);
    const std::string text = RepetitiveBytes(50000);
    // compressBound() gives room enough for the whole result, so a single deflate() call with
    // Z_FINISH can reach the end of the stream.
    std::string deflated(compressBound(static_cast<uLong>(text.size())), '\0');
    z_stream stream{};
    // Negative window bits make zlib write the raw deflate data that zip method 8 stands for,
    // without zlib's own header and checksum.
    ASSERT_EQ(deflateInit2(&stream, 6, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(deflated.data());
    stream.avail_out = static_cast<uInt>(deflated.size());
    ASSERT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    deflated.resize(stream.total_out);
    deflateEnd(&stream);
    constexpr std::uint64_t kHeader = 123;
    WriteFileBytes(SystemPathOf("source"), std::string(kHeader, 'h') + random + deflated);
    const int source = ::open(Path("source").toUtf8().constData(), O_RDONLY);
    ASSERT_GE(source, 0);

    // Each piece is named by its offset in the source: the random bytes start at 123, the deflated
    // text at 70123. One descriptor can therefore serve several archives in turn. The close
    // belongs here because the checks need the directory.
    const auto addBoth = [&](ZipWriter& zip) {
        EXPECT_EQ(zip.AddCompressed("random.bin", source, kHeader, static_cast<DWORD>(random.size()), 0,
                                    Crc(random), static_cast<DWORD>(random.size())), ZIP_OK);
        EXPECT_EQ(zip.AddCompressed("text.txt", source, kHeader + random.size(), static_cast<DWORD>(deflated.size()),
                                    8, Crc(text), static_cast<DWORD>(text.size())), ZIP_OK);
        EXPECT_EQ(zip.Close(), ZIP_OK);
    };
    // libzip inflates the second entry and the result is compared with the plain text, so a
    // damaged copy of the deflated bytes would show.
    const auto check = [&](const std::string& archive) {
        const std::vector<ReadEntry> read = ReadWithLibzip(archive, nullptr);
        ASSERT_EQ(read.size(), 2u);
        EXPECT_TRUE(read[0].data == random);
        EXPECT_EQ(read[0].method, ZIP_CM_STORE);
        EXPECT_TRUE(read[1].data == text);
        EXPECT_EQ(read[1].method, ZIP_CM_DEFLATE);
    };
    {
        // A file target, which the kernel copies into.
        ZipWriter zip;
        ASSERT_EQ(zip.CreateOnFile(SystemPathOf("file.zip")), ZIP_OK);
        addBoth(zip);
        check(ReadFileBytes(SystemPathOf("file.zip")));
    }
    {
        // A pipe, which the kernel does not copy into, and memory take the bytes through the buffer.
        PipeReader pipe;
        ZipWriter zip;
        ASSERT_EQ(zip.CreateOnDescriptor(pipe.WriteEnd()), ZIP_OK);
        addBoth(zip);
        check(pipe.Finish());
    }
    {
        std::vector<char> block(1 << 20);
        ZipWriter zip;
        ASSERT_EQ(zip.CreateInMemory(block.data(), static_cast<DWORD>(block.size())), ZIP_OK);
        addBoth(zip);
        // After Close() the writer's own count is the length of the finished archive; the rest of
        // the block is not part of it.
        check(std::string(block.data(), zip.BytesWritten()));
    }
    {
        // A source that ends before the announced size is an error, not a shorter entry.
        ZipWriter zip;
        ASSERT_EQ(zip.CreateOnFile(SystemPathOf("short.zip")), ZIP_OK);
        // The deflated text is the last thing in the source file, so asking for one byte more runs
        // past its end.
        EXPECT_EQ(zip.AddCompressed("cut.bin", source, kHeader + random.size(), static_cast<DWORD>(deflated.size() + 1),
                                    8, Crc(text), static_cast<DWORD>(text.size())),
                  ZIP_ERROR_STORED_SIZE);
        zip.Close();
    }
    ::close(source);
}

TEST_F(ZipWriterTest, HeaderBytesOfEachKindOfEntry)
{
    const std::string data = RepetitiveBytes(5000);
    enum class Target { File, Pipe };
    struct Case {
        const char* what;
        const char* password;
        Target target;
        const char* name;        // null: a folder entry named "sub"
        const char* storedName;
        unsigned method;
        // Bit value 1 marks encryption and 8 a data descriptor behind the data, so a deflated
        // entry with password has 9. The value 2 belongs to the deflate options and appears where
        // the header could be completed afterwards.
        unsigned flags;          // the same in the local and the central header
        // Whether 16 bytes with the CRC and sizes follow the data. They are needed where the local
        // header cannot be rewritten, as on a pipe, and encrypted entries carry them on a file as
        // well.
        bool descriptor;
    };
    // The extension decides between storing and deflating. Its case does not matter and it must
    // match as a whole: .ZIP is stored, .zipx is deflated.
    const Case cases[] = {
        {"password, deflated", "70596", Target::File, "data.txt", "data.txt", 8, 9, true},
        {"no password, file target", nullptr, Target::File, "data.txt", "data.txt", 8, 2, false},
        {"no password, pipe target", nullptr, Target::Pipe, "data.txt", "data.txt", 8, 8, true},
        {"stored, upper-case extension", nullptr, Target::File, "data.ZIP", "data.ZIP", 0, 0, false},
        {"stored .tgz", nullptr, Target::File, "a.tgz", "a.tgz", 0, 0, false},
        {"stored with password", "70596", Target::File, "a.gz", "a.gz", 0, 9, true},
        {".zipx is deflated", nullptr, Target::File, "a.zipx", "a.zipx", 8, 2, false},
        {"no extension is deflated", nullptr, Target::File, "readme", "readme", 8, 2, false},
        {"backslash becomes slash", nullptr, Target::File, "dir\\f.txt", "dir/f.txt", 8, 2, false},
        {"folder, never encrypted", "70596", Target::File, nullptr, "sub/", 0, 0, false},
        {"folder on a pipe", nullptr, Target::Pipe, nullptr, "sub/", 0, 8, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = Path("header.zip");
        PipeReader pipe;
        // The archive functions take the address of a descriptor, so the pipe's end needs a
        // variable of its own.
        int pipeEnd = pipe.WriteEnd();
        ZipArchive* archive = c.target == Target::File
                                  ? ZipCreateArchiveFile(SystemPath(path), c.password)
                                  : ZipCreateArchive(&pipeEnd, 0, 1, c.password);
        ASSERT_NE(archive, nullptr);
        const DWORD added = c.name ? ZipAddEntry(archive, c.name, const_cast<char*>(data.data()),
                                                 static_cast<DWORD>(data.size()), 3)
                                   : ZipAddEntry(archive, "sub", nullptr, 0, 4);
        ASSERT_EQ(added, 0u);
        ASSERT_EQ(ZipCloseArchive(archive), 0u);
        // Only after the archive is closed, since the directory is written by that call and still
        // has to pass through the pipe. For a file target the pipe was never written to and gives
        // an empty string.
        const std::string pipeBytes = pipe.Finish();
        const std::string bytes =
            c.target == Target::File ? ReadFileBytes(SystemPath(path)) : pipeBytes;

        const Directory directory = ParseDirectory(bytes);
        ASSERT_EQ(directory.count, 1u);
        const CentralHeader& central = directory.entries[0];
        const LocalHeader local = ParseLocal(bytes, central.localOffset);
        const std::string content = c.name ? data : std::string();
        // A folder has no data to encipher, so it stays unencrypted although the archive has a
        // password.
        const bool encrypted = c.password && c.name;
        const std::uint32_t compressedSize = central.compressedSize;

        EXPECT_EQ(central.versionMadeBy, 0x0B17u);
        EXPECT_EQ(local.name, c.storedName);
        EXPECT_EQ(central.name, c.storedName);
        EXPECT_EQ(local.method, c.method);
        EXPECT_EQ(central.method, c.method);
        EXPECT_EQ(local.flags, c.flags);
        EXPECT_EQ(central.flags, c.flags);
        EXPECT_EQ(central.crc, Crc(content));
        EXPECT_EQ(central.uncompressedSize, content.size());
        if (c.method == 0) {
            // The 12 bytes of the encryption header count as compressed data: 5000 stored bytes
            // are listed as 5012 with a password.
            EXPECT_EQ(compressedSize, content.size() + (encrypted ? 12 : 0));
        }
        // The upper half is a Unix mode: 0x8000 is a regular file without permission bits, 0x41C0
        // a folder open to its owner. The lowest byte 0x10 is the DOS folder attribute.
        EXPECT_EQ(central.attributes, c.name ? 0x80000000u : 0x41C00010u);
        // Four bytes of tag and length, one of flags and three times of four bytes make 17. The
        // central copy keeps only the modification time, 4 + 1 + 4 = 9, though its flags byte
        // still names all three.
        ASSERT_EQ(local.extra.size(), 17u);
        // The length 5 has to be given, because the text contains a zero byte at which the
        // constructor would otherwise stop.
        EXPECT_EQ(local.extra.substr(0, 5), std::string("UT\x0D\x00\x07", 5));
        ASSERT_EQ(central.extra.size(), 9u);
        EXPECT_EQ(central.extra.substr(0, 5), std::string("UT\x05\x00\x07", 5));
        EXPECT_EQ(central.extra.substr(5), local.extra.substr(5, 4)) << "the modification time";
        EXPECT_EQ(local.time, central.time);
        EXPECT_EQ(local.date, central.date);

        // Uses the size from the directory, as the local header may still say 0 for an entry with
        // a descriptor.
        const std::size_t dataEnd = local.dataStart + compressedSize;
        if (c.descriptor) {
            // A first header only: CRC and compressed size unknown (a stored entry announces its
            // size), the uncompressed size as the source gave it.
            EXPECT_EQ(local.crc, 0u);
            EXPECT_EQ(local.compressedSize, c.method == 0 ? compressedSize : 0u);
            EXPECT_EQ(local.uncompressedSize, content.size());
            EXPECT_EQ(U32(bytes, dataEnd), 0x08074B50u);
            EXPECT_EQ(U32(bytes, dataEnd + 4), central.crc);
            EXPECT_EQ(U32(bytes, dataEnd + 8), compressedSize);
            EXPECT_EQ(U32(bytes, dataEnd + 12), content.size());
            // The descriptor takes 16 bytes, signature, CRC and two sizes, and the directory must
            // follow without a gap.
            EXPECT_EQ(dataEnd + 16, directory.offset);
        } else {
            EXPECT_EQ(local.crc, central.crc);
            EXPECT_EQ(local.compressedSize, compressedSize);
            EXPECT_EQ(local.uncompressedSize, content.size());
            EXPECT_EQ(dataEnd, directory.offset);
        }
        const std::vector<ReadEntry> read = ReadWithLibzip(bytes, c.password);
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(read[0].data, content);
        EXPECT_EQ(read[0].encrypted, encrypted);
    }
}

TEST_F(ZipWriterTest, FileEntriesTakeTheFileAttributesAndItsLastWriteTimeInUtc)
{
    // 2021-06-15 13:45:31 UTC.
    const std::time_t written = 1623764731;
    struct Case {
        mode_t mode;
        std::uint32_t attributes;
    };
    // Only the owner's permissions are kept in the upper half: 0644 becomes 0100600, which is
    // 0x8180, and 0755 becomes 0100700, which is 0x81C0. A file its owner cannot write also gets
    // the DOS read-only bit, the final 1 of 0x81000001.
    const Case cases[] = {
        {0644, 0x81800000u},
        {0444, 0x81000001u},
        {0755, 0x81C00000u},
    };
    const QString archivePath = Path("attributes.zip");
    ZipArchive* archive = ZipCreateArchiveFile(SystemPath(archivePath), nullptr);
    ASSERT_NE(archive, nullptr);
    for (const Case& c : cases) {
        const std::string name = "file" + std::to_string(c.mode);
        const QString path = Path(name.c_str());
        WriteFileBytes(SystemPath(path), "text");
        const std::string native = path.toStdString();
        ASSERT_EQ(::chmod(native.c_str(), c.mode), 0);
        const utimbuf times{written, written};
        // Set after the file is written, because writing would replace the time with the current
        // one.
        ASSERT_EQ(::utime(native.c_str(), &times), 0);
        ASSERT_EQ(ZipAddFileEntry(archive, name.c_str(), SystemPath(path)), 0u);
    }
    ASSERT_EQ(ZipCloseArchive(archive), 0u);

    const std::string bytes = ReadFileBytes(SystemPath(archivePath));
    const Directory directory = ParseDirectory(bytes);
    ASSERT_EQ(directory.entries.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const CentralHeader& entry = directory.entries[i];
        EXPECT_EQ(entry.attributes, cases[i].attributes) << std::oct << cases[i].mode;
        // The DOS format counts seconds in steps of two, so 31 is stored as 15 and reads back as
        // 30.
        EXPECT_EQ(entry.time, (13u << 11) | (45u << 5) | 15u);
        EXPECT_EQ(entry.date, ((2021u - 1980u) << 9) | (6u << 5) | 15u);
        // The extra field keeps the exact second that the DOS time loses; the value starts behind
        // tag, length and flags, at offset 5.
        EXPECT_EQ(U32(entry.extra, 5), static_cast<std::uint32_t>(written));
    }
}

TEST_F(ZipWriterTest, EntriesWithoutFileInformationCarryTrueUtcSeconds)
{
    const QString archivePath = Path("now.zip");
    ZipArchive* archive = ZipCreateArchiveFile(SystemPath(archivePath), nullptr);
    ASSERT_NE(archive, nullptr);
    // The entry takes its time at some moment during the add, so the clock is read on both sides
    // and the stored second must lie between.
    const std::time_t before = std::time(nullptr);
    ASSERT_EQ(ZipAddEntry(archive, "memo.txt", const_cast<char*>("memo"), 4, 3), 0u);
    const std::time_t after = std::time(nullptr);
    ASSERT_EQ(ZipCloseArchive(archive), 0u);

    const Directory directory = ParseDirectory(ReadFileBytes(SystemPath(archivePath)));
    ASSERT_EQ(directory.entries.size(), 1u);
    const std::uint32_t seconds = U32(directory.entries[0].extra, 5);
    EXPECT_GE(seconds, static_cast<std::uint32_t>(before));
    EXPECT_LE(seconds, static_cast<std::uint32_t>(after));
    // The DOS fields show the local time of the moment.
    std::tm local{};
    localtime_r(&before, &local);
    // The date holds the year since 1980 in its upper seven bits, while tm_year counts from 1900:
    // 2024 is 124 there and 44 here.
    EXPECT_EQ(directory.entries[0].date >> 9, static_cast<unsigned>(local.tm_year - 80));
}

TEST_F(ZipWriterTest, EmptyArchiveIsTheEndRecordAndAnOpenFileShiftsEveryOffset)
{
    const QString emptyPath = Path("empty.zip");
    ZipArchive* empty = ZipCreateArchiveFile(SystemPath(emptyPath), "70596");
    ASSERT_NE(empty, nullptr);
    ASSERT_EQ(ZipCloseArchive(empty), 0u);
    // Without entries only the 22-byte end record remains: the signature, then counts, size,
    // offset and comment length, all zero. The password leaves no trace, as it acts on entries
    // alone.
    EXPECT_EQ(ReadFileBytes(SystemPath(emptyPath)),
              std::string("PK\x05\x06", 4) + std::string(18, '\0'));

    // The same entries written from offset 0 and from offset 1000 of an open file.
    std::string archives[2];
    for (const std::size_t offset : {std::size_t{0}, std::size_t{1000}}) {
        const QString path = Path("shifted.zip");
        const int fd = ::open(path.toUtf8().constData(), O_RDWR | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        // The writer starts at the position the descriptor has. Seeking past the end of the
        // emptied file leaves a gap of zeros in front of the archive.
        ASSERT_EQ(::lseek(fd, static_cast<off_t>(offset), SEEK_SET), static_cast<off_t>(offset));
        int target = fd;
        ZipArchive* archive = ZipCreateArchive(&target, 0, 1, nullptr);
        ASSERT_NE(archive, nullptr);
        for (const char* name : {"a.txt", "b.zip", "c/"}) {
            const std::string bytes = RepetitiveBytes(3000);
            ASSERT_EQ(ZipAddEntry(archive, name, const_cast<char*>(bytes.data()), 3000, 3), 0u);
        }
        ASSERT_EQ(ZipCloseArchive(archive), 0u);
        ::close(fd);
        archives[offset ? 1 : 0] = ReadFileBytes(SystemPath(path));
    }
    const Directory plain = ParseDirectory(archives[0]);
    const Directory shifted = ParseDirectory(archives[1]);
    ASSERT_EQ(plain.entries.size(), 3u);
    ASSERT_EQ(shifted.entries.size(), 3u);
    // Offsets count from the start of the file and not of the archive, so the directory and each
    // local header move by the same 1000 bytes.
    EXPECT_EQ(shifted.offset, plain.offset + 1000);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(shifted.entries[i].localOffset, plain.entries[i].localOffset + 1000);
        // Parsing at the shifted offset also checks that a local header really stands there.
        EXPECT_EQ(ParseLocal(archives[1], shifted.entries[i].localOffset).name, plain.entries[i].name);
    }
    EXPECT_EQ(ReadWithLibzip(archives[1], nullptr).size(), 3u);
}

TEST_F(ZipWriterTest, MemoryBlockOfExactlyTheArchiveSizeAndOneShortOfTheData)
{
    const std::string first = RandomBytes(100, 1);
    const std::string second = RandomBytes(200, 2);
    // The sizes as a writer into a large block counts them.
    std::uint64_t secondHeaderEnd = 0, archiveSize = 0;
    {
        std::vector<char> large(4096);
        ZipWriter writer;
        ASSERT_EQ(writer.CreateInMemory(large.data(), 4096), 0u);
        ASSERT_EQ(writer.AddFromMemory("first.zip", first.data(), 100), 0u);
        ASSERT_EQ(writer.AddFromMemory("second.zip", second.data(), 200), 0u);
        // The position where the data of the second entry starts. Taking off 200 is right because
        // the .zip name makes it stored at full size and nothing follows the data; it must be done
        // before Close() adds the directory.
        secondHeaderEnd = writer.BytesWritten() - 200;
        ASSERT_EQ(writer.Close(), 0u);
        archiveSize = writer.BytesWritten();
    }

    std::vector<char> exact(archiveSize);
    ZipArchive* archive = ZipCreateArchive(exact.data(), static_cast<DWORD>(exact.size()), 3, nullptr);
    ASSERT_NE(archive, nullptr);
    EXPECT_EQ(ZipAddEntry(archive, "first.zip", const_cast<char*>(first.data()), 100, 3), 0u);
    EXPECT_EQ(ZipAddEntry(archive, "second.zip", const_cast<char*>(second.data()), 200, 3), 0u);
    EXPECT_EQ(ZipCloseArchive(archive), 0u) << "the end record may end at the block's last byte";
    EXPECT_EQ(ReadWithLibzip(std::string(exact.data(), exact.size()), nullptr).size(), 2u);

    // One byte short of the second entry's data: that add fails, later adds are refused, and the
    // close still writes the directory of the first entry behind what was written.
    std::vector<char> shortBlock(secondHeaderEnd + 200 - 1);
    archive = ZipCreateArchive(shortBlock.data(), static_cast<DWORD>(shortBlock.size()), 3, nullptr);
    ASSERT_NE(archive, nullptr);
    EXPECT_EQ(ZipAddEntry(archive, "first.zip", const_cast<char*>(first.data()), 100, 3), 0u);
    EXPECT_EQ(ZipAddEntry(archive, "second.zip", const_cast<char*>(second.data()), 200, 3), 0x30000u);
    EXPECT_EQ(g_nZipLastError, 0x30000u);
    // After data has failed to fit, the archive refuses further entries with a different value,
    // even one that is a single byte or a folder without data.
    EXPECT_EQ(ZipAddEntry(archive, "third.txt", const_cast<char*>("x"), 1, 3), 0x40000u);
    EXPECT_EQ(ZipAddEntry(archive, "sub", nullptr, 0, 4), 0x40000u);
    EXPECT_EQ(ZipCloseArchive(archive), 0u);
    const std::string written(shortBlock.data(), shortBlock.size());
    const std::size_t end = written.rfind("PK\x05\x06");
    ASSERT_NE(end, std::string::npos);
    // The directory begins where the failed entry's data would have begun. The orphaned header
    // stays in the block, but no directory entry points to it.
    EXPECT_EQ(U32(written, end + 16), secondHeaderEnd) << "the directory follows the failed header";
    const std::vector<ReadEntry> read = ReadWithLibzip(written.substr(0, end + 22), nullptr);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].data, first);
}

TEST_F(ZipWriterTest, LongChineseNameIsCutToWholeCharacters)
{
    // 150 characters of two bytes each: 300 bytes, cut to 129 characters (258 bytes) rather than
    // leaving half a character at byte 259.
    CString name;
    for (int i = 0; i < 150; ++i)
        name += "路";
    // Makes sure that the character takes two bytes in the string; with another encoding the cut
    // below would be tested at the wrong place.
    ASSERT_EQ(name.GetLength(), 300);
    const QString path = Path("long.zip");
    ZipArchive* archive = ZipCreateArchiveFile(SystemPath(path), nullptr);
    ASSERT_NE(archive, nullptr);
    ASSERT_EQ(ZipAddEntry(archive, name, const_cast<char*>("x"), 1, 3), 0u);
    ASSERT_EQ(ZipCloseArchive(archive), 0u);
    const Directory directory = ParseDirectory(ReadFileBytes(SystemPath(path)));
    ASSERT_EQ(directory.entries.size(), 1u);
    // Left() counts bytes here, so 258 are the 129 whole characters.
    EXPECT_EQ(directory.entries[0].name, name.Left(258).str());
}

TEST_F(ZipWriterTest, EncryptionHeadersAreNotRepeated)
{
    // Two entries of the same data and time within one archive: a predictable generator seeded
    // per entry gives both the same enciphered header.
    const QString path = Path("twice.zip");
    ZipArchive* archive = ZipCreateArchiveFile(SystemPath(path), "70596");
    ASSERT_NE(archive, nullptr);
    ASSERT_EQ(ZipAddEntry(archive, "a.txt", const_cast<char*>("same"), 4, 3), 0u);
    ASSERT_EQ(ZipAddEntry(archive, "b.txt", const_cast<char*>("same"), 4, 3), 0u);
    ASSERT_EQ(ZipCloseArchive(archive), 0u);
    const std::string bytes = ReadFileBytes(SystemPath(path));
    const Directory directory = ParseDirectory(bytes);
    ASSERT_EQ(directory.entries.size(), 2u);
    const LocalHeader a = ParseLocal(bytes, directory.entries[0].localOffset);
    const LocalHeader b = ParseLocal(bytes, directory.entries[1].localOffset);
    // Compares the first 11 of the 12 header bytes and leaves out the last, which serves the
    // password check and is not random.
    EXPECT_NE(bytes.substr(a.dataStart, 11), bytes.substr(b.dataStart, 11));
    EXPECT_EQ(ReadWithLibzip(bytes, "70596").size(), 2u);
}

TEST_F(ZipWriterTest, OffsetsNeverPassTheFormatsFourGigabyteFields)
{
    // An open file positioned just below 4 GiB (a sparse file): an entry that would cross the
    // limit fails before writing its data, and the archive takes no more entries.
    const QString path = Path("large.zip");
    const int fd = ::open(path.toUtf8().constData(), O_RDWR | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    // This is 256 bytes below 4 GiB. The small entry takes 30 + 9 + 17 + 100 = 156 of them, which
    // leaves 100, far too few for the 1000 bytes of the large one.
    const off_t start = 0xFFFFFF00;
    ASSERT_EQ(::lseek(fd, start, SEEK_SET), start);
    int target = fd;
    ZipArchive* archive = ZipCreateArchive(&target, 0, 1, nullptr);
    ASSERT_NE(archive, nullptr);
    const std::string small = RandomBytes(100, 3), large = RandomBytes(1000, 4);
    EXPECT_EQ(ZipAddEntry(archive, "small.zip", const_cast<char*>(small.data()), 100, 3), 0u);
    EXPECT_EQ(ZipAddEntry(archive, "large.zip", const_cast<char*>(large.data()), 1000, 3), 0x400u);
    EXPECT_EQ(ZipAddEntry(archive, "more.zip", const_cast<char*>(small.data()), 100, 3), 0x40000u);
    EXPECT_EQ(ZipCloseArchive(archive), 0u);

    const off_t size = ::lseek(fd, 0, SEEK_END);
    std::string end(22, '\0');
    // Only the last 22 bytes are read, since loading the whole file would mean more than 4 GiB,
    // nearly all of it the gap.
    ASSERT_EQ(::pread(fd, end.data(), 22, size - 22), 22);
    ::close(fd);
    EXPECT_EQ(U32(end, 0), 0x06054B50u);
    // The failed entry is not counted, although the archive could still be closed.
    EXPECT_EQ(U16(end, 10), 1u);
    const std::uint32_t directoryOffset = U32(end, 16);
    // The directory has to start below the limit of its 32-bit offset field, and behind the small
    // entry's data.
    EXPECT_LT(directoryOffset, 0xFFFFFFFFu);
    EXPECT_GT(directoryOffset, static_cast<std::uint32_t>(start) + 100);

    zip_error_t error;
    // Opened by path so that libzip reads the sparse file itself, where ReadWithLibzip() would
    // need all its bytes in memory.
    zip_t* zip = zip_open(path.toUtf8().constData(), ZIP_RDONLY, nullptr);
    ASSERT_NE(zip, nullptr);
    zip_error_init(&error);
    ASSERT_EQ(zip_get_num_entries(zip, 0), 1);
    zip_file_t* file = zip_fopen_index(zip, 0, 0);
    ASSERT_NE(file, nullptr);
    std::string read(100, '\0');
    EXPECT_EQ(zip_fread(file, read.data(), 100), 100);
    EXPECT_EQ(read, small);
    zip_fclose(file);
    zip_close(zip);
    zip_error_fini(&error);
}

TEST_F(ZipWriterTest, ErrorValues)
{
    const QString archivePath = Path("errors.zip");
    const CString missing = SystemPathOf("missing.txt");
    const CString folder = SystemPath(m_dir.path());
    char data[] = "data";

    // A failed creation returns null, so the reason can only be read from g_nZipLastError.
    EXPECT_EQ(ZipCreateArchiveFile(SystemPathOf("no/such/folder/a.zip"), nullptr), nullptr);
    EXPECT_EQ(g_nZipLastError, 0x200u);
    EXPECT_EQ(ZipCreateArchive(data, 0, 3, nullptr), nullptr);
    EXPECT_EQ(g_nZipLastError, 0x30000u);
    EXPECT_EQ(ZipCreateArchive(data, 4, 7, nullptr), nullptr);
    EXPECT_EQ(g_nZipLastError, 0x10000u);

    ZipArchive* archive = ZipCreateArchiveFile(SystemPath(archivePath), nullptr);
    ASSERT_NE(archive, nullptr);
    // A handle with a different kind number but the writer of the real archive: if a call passed
    // the kind check, it would act on that archive, and the entries added below would show it.
    ZipArchive other{1, archive->writer};
    int closedFd = ::open("/dev/null", O_RDONLY);
    ::close(closedFd);
    struct Case {
        const char* what;
        DWORD result;
        DWORD expected;
    };
    // The calls run in this order while the table is built, and the loop afterwards only compares.
    // None of them may harm the archive, which is used again below.
    const Case cases[] = {
        {"null archive", ZipAddEntry(nullptr, "a", data, 4, 3), 0x10000},
        {"another kind of handle", ZipAddEntry(&other, "a", data, 4, 3), 0x80000},
        {"empty name", ZipAddEntry(archive, "", data, 4, 3), 0x10000},
        {"null source", ZipAddEntry(archive, "a", nullptr, 4, 3), 0x10000},
        {"empty memory block", ZipAddEntry(archive, "a", data, 0, 3), 0x10000},
        {"unknown source kind", ZipAddEntry(archive, "a", data, 4, 5), 0x10000},
        {"closed descriptor", ZipAddEntry(archive, "a", &closedFd, 0, 1), 0x10000},
        {"missing file", ZipAddFileEntry(archive, "a", missing), 0x200},
        {"a folder is no file", ZipAddFileEntry(archive, "a", folder), 0x200},
        {"close of another kind", ZipCloseArchive(&other), 0x80000},
        {"close of null", ZipCloseArchive(nullptr), 0x10000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.result, c.expected) << c.what;

    // The archive is still usable, and a descriptor that cannot be read (a folder's) fails that
    // entry alone instead of packing it as empty.
    const int folderFd = ::open(m_dir.path().toUtf8().constData(), O_RDONLY | O_DIRECTORY);
    // A folder can be opened for reading but read() on it fails. It therefore gets past the check
    // that stops the closed descriptor with 0x10000 and fails with 0x400 when its data is wanted.
    int unreadable = folderFd;
    EXPECT_EQ(ZipAddEntry(archive, "folder.bin", &unreadable, 0, 1), 0x400u);
    ::close(folderFd);
    // Unlike data that overflows the target, a source that cannot be read does not stop the
    // archive from taking further entries.
    EXPECT_EQ(ZipAddEntry(archive, "after.txt", data, 4, 3), 0u);
    EXPECT_EQ(ZipCloseArchive(archive), 0u);
    const std::vector<ReadEntry> read =
        ReadWithLibzip(ReadFileBytes(SystemPath(archivePath)), nullptr);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].name, "after.txt");

    ZipWriter writer;
    EXPECT_EQ(writer.AddFromMemory("a", data, 4), 0x1000000u) << "no target";
    ZipWriter twice;
    EXPECT_EQ(twice.CreateInMemory(nullptr, 4096), 0u);
    // A writer takes one target in its life; the second call is refused and the first target stays
    // usable, as the close shows.
    EXPECT_EQ(twice.CreateInMemory(nullptr, 4096), 0x1000000u);
    EXPECT_EQ(twice.Close(), 0u);
    // Adding after the close has its own value, different from that of a writer which never had a
    // target.
    EXPECT_EQ(twice.AddFromMemory("a", data, 4), 0x50000u);
}

TEST_F(ZipWriterTest, StoredEntryFromAPipeMustKeepItsAnnouncedSize)
{
    // Encrypted, so the first header stands: it announced 10 bytes, the pipe gave 20.
    int sourceRead = -1;
    {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        // Twenty bytes fit into the pipe's buffer, so the write returns though nobody reads yet.
        // With the write end closed next, the reader meets the end after them instead of waiting.
        ASSERT_EQ(::write(fds[1], "01234567890123456789", 20), 20);
        ::close(fds[1]);
        sourceRead = fds[0];
    }
    std::vector<char> block(4096);
    ZipArchive* archive = ZipCreateArchive(block.data(), 4096, 3, "70596");
    ASSERT_NE(archive, nullptr);
    // The .zip name makes the entry stored, so the 10 bytes passed as its size go into the header
    // before any data is read. The 20 that arrive contradict it, and the add reports an error.
    EXPECT_EQ(ZipAddEntry(archive, "pipe.zip", &sourceRead, 10, 1), 0x4000000u);
    ::close(sourceRead);
    EXPECT_EQ(ZipCloseArchive(archive), 0u);
}
