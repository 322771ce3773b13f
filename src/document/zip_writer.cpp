/*
 * Writes a zip archive front to back into a descriptor, a file or a memory block. One Create call
 * fixes the target, adds append entries, and Close appends the central directory built from the
 * entries collected on the way. Plain data runs through ReadSource, which counts and checksums it,
 * then through deflate unless the entry is stored, then through WriteLocal to Emit, which encrypts
 * if needed and delivers the bytes. AddCompressed skips that path and copies finished data.
 * m_written tracks the archive's length and, added to m_start, gives the offsets recorded in the
 * headers; an error kept in m_error blocks further adds.
 */
#include "document/zip_writer.h"

#include "platform/cfile.h"
#include "platform/file_faults.h"
#include "platform/file_paths.h"

#include <QRandomGenerator>

#include <fcntl.h>
#include <strings.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <limits>

namespace {

constexpr std::size_t kBufferSize = 16384;
constexpr WORD kVersionMadeBy = 0x0B17;
constexpr WORD kVersionNeeded = 20;
constexpr WORD kFlagEncrypted = 0x0001;
constexpr WORD kFlagMaximumCompression = 0x0002;
constexpr WORD kFlagDataDescriptor = 0x0008;
constexpr WORD kMethodStored = 0;
constexpr WORD kMethodDeflated = 8;
// Counts toward an entry's compressed size but not its uncompressed size: 100 stored bytes under a
// password are announced as 112.
constexpr int kEncryptionHeaderLength = 12;
// Tag and size take 4 bytes, then come a flag byte and three 4-byte times: 4 + 13 = 17. Readers
// skip the extra field by this length, so it must match what LocalHeader writes.
constexpr WORD kLocalExtraLength = 17;
// Only the modification time follows the flag byte here: 4 + 5 = 9.
constexpr WORD kCentralExtraLength = 9;
// Cannot collide with a known size, as those all fit in 32 bits here.
constexpr std::uint64_t kUnknownSize = std::numeric_limits<std::uint64_t>::max();
// Offsets and sizes live in 32-bit fields, and 0xFFFFFFFF there announces ZIP64 records that
// this writer does not write; nothing may reach it.
constexpr std::uint64_t kLargestOffsetOrSize = 0xFFFFFFFEu;
// The end record counts entries in 16 bits; 65,536 of them would wrap to 0.
constexpr std::size_t kLargestEntryCount = 0xFFFF;

// The upper half is a Unix mode: 0x8000 is a regular file with no permission bits.
constexpr DWORD kAttributesWithoutInformation = 0x80000000u;
// 0x41C0 is a Unix directory with all owner permissions; the low 0x10 is the DOS directory bit.
constexpr DWORD kFolderAttributes = 0x41C00010u;

// Little-endian record building.
class Record {
public:
    void U16(unsigned value)
    {
        // U8 keeps only the low byte, so 0x5455 goes out as 0x55, 0x54.
        U8(value);
        U8(value >> 8);
    }
    void U32(std::uint32_t value)
    {
        U16(value & 0xFFFF);
        U16(value >> 16);
    }
    void U8(unsigned value) { m_bytes.push_back(static_cast<BYTE>(value)); }
    void Bytes(const std::string& text) { m_bytes.insert(m_bytes.end(), text.begin(), text.end()); }
    const BYTE* data() const { return m_bytes.data(); }
    std::size_t size() const { return m_bytes.size(); }

private:
    std::vector<BYTE> m_bytes;
};

void PutDosDateTime(const std::tm& t, WORD& date, WORD& time)
{
    // The DOS fields hold the years 1980 to 2107 only.
    if (t.tm_year < 80) {
        date = (1 << 5) | 1;
        time = 0;
    } else if (t.tm_year > 207) {
        date = (127 << 9) | (12 << 5) | 31;
        time = (23 << 11) | (59 << 5) | 29;
    } else {
        // tm_year counts from 1900 and tm_mon from 0, while DOS counts years from 1980 and months
        // from 1; seconds are halved to fit five bits. 15 March 2024, 13:45:30 gives (44 << 9) |
        // (3 << 5) | 15 = 0x586F and the time 0x6DAF.
        date = static_cast<WORD>(((t.tm_year - 80) << 9) | ((t.tm_mon + 1) << 5) | t.tm_mday);
        time = static_cast<WORD>((t.tm_hour << 11) | (t.tm_min << 5) | (t.tm_sec / 2));
    }
}

// Picks out, by the last extension and ignoring case, files that are compressed already and would
// gain little from deflate. "a.tar.GZ" is tested as ".GZ" and matches; a dot in a folder name, as
// in "v1.2/readme", yields ".2/readme" and matches nothing.
bool IsStoredName(const std::string& name)
{
    static const char* const kCompressed[] = {".Z", ".zip", ".zoo", ".arc", ".lzh", ".arj", ".gz", ".tgz"};
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos)
        return false;
    const char* extension = name.c_str() + dot;
    return std::any_of(std::begin(kCompressed), std::end(kCompressed),
                       [extension](const char* known) { return strcasecmp(extension, known) == 0; });
}

// Retries reads that a signal interrupted. 0 means the end of the data and -1 a real failure; a
// short count is normal, above all for pipes, so callers must go by the returned value.
int ReadSome(int fd, void* buffer, std::size_t count)
{
    for (;;) {
        const ssize_t n = ::read(fd, buffer, count);
        if (n >= 0 || errno != EINTR)
            return static_cast<int>(n);
    }
}

} // namespace

// The entry being added: its data's origin, file information and running totals.
struct ZipWriter::Source {
    ~Source()
    {
        // A descriptor passed to AddFromDescriptor stays the caller's; only one opened by
        // OpenSource is closed here.
        if (ownsFd)
            ::close(fd);
    }

    DWORD attributes = kAttributesWithoutInformation;
    std::uint32_t accessTime = 0;
    std::uint32_t modificationTime = 0;
    std::uint32_t creationTime = 0;
    WORD dosDate = 0;
    WORD dosTime = 0;
    // The size announced in the first header. What really arrived is counted in read, which
    // replaces it once the data is written.
    std::uint64_t size = kUnknownSize;
    std::uint64_t read = 0;
    std::uint32_t crc = 0;
    int fd = -1;
    bool ownsFd = false;
    const BYTE* data = nullptr;
    std::size_t length = 0;
    std::size_t position = 0;

    // Holds for a file source only after OpenSource has opened it; before that its fd is still -1
    // and it would pass for a folder.
    bool IsFolder() const { return !data && fd < 0; }

    // Sources without file information carry the present moment: local time in the DOS fields,
    // as archivers show them, and true UTC seconds in the extended timestamp.
    void TakePresentMoment()
    {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        PutDosDateTime(local, dosDate, dosTime);
        accessTime = modificationTime = creationTime = static_cast<std::uint32_t>(now);
    }

    // Attributes, size and times of the descriptor's file; the DOS fields take the last-write
    // time in UTC.
    bool TakeFileInformation()
    {
        struct statx info {};
        // The empty path with AT_EMPTY_PATH makes statx describe the open descriptor itself, so no
        // path is needed.
        if (::statx(fd, "", AT_EMPTY_PATH, STATX_BASIC_STATS | STATX_BTIME, &info) != 0)
            return false;
        const bool folder = S_ISDIR(info.stx_mode);
        const bool readOnly = !(info.stx_mode & S_IWUSR);
        // Only the owner's bits are carried over: 0x0100 read, 0x0080 write, 0x0040 execute. A
        // file of mode 0644 ends up as 0x81800000, one of mode 0444 as 0x81000001 with the DOS
        // read-only bit.
        DWORD unixMode = folder ? 0x4100 : 0x8100;
        if (!readOnly)
            unixMode |= 0x0080;
        if (info.stx_mode & S_IXUSR)
            unixMode |= 0x0040;
        attributes = (unixMode << 16) | (readOnly ? 0x01 : 0) | (folder ? 0x10 : 0);
        size = info.stx_size & 0xFFFFFFFFu;
        accessTime = static_cast<std::uint32_t>(info.stx_atime.tv_sec);
        modificationTime = static_cast<std::uint32_t>(info.stx_mtime.tv_sec);
        // Not every file system records a birth time; without one the modification time stands in.
        creationTime = static_cast<std::uint32_t>(
            (info.stx_mask & STATX_BTIME) ? info.stx_btime.tv_sec : info.stx_mtime.tv_sec);
        const std::time_t written = info.stx_mtime.tv_sec;
        std::tm utc{};
        gmtime_r(&written, &utc);
        PutDosDateTime(utc, dosDate, dosTime);
        return true;
    }
};

// One raw deflate stream per archive, reset for every entry.
struct ZipWriter::Compressor {
    ~Compressor()
    {
        if (ready)
            deflateEnd(&stream);
    }

    bool Start()
    {
        // A reset keeps zlib's allocated state and only begins a new stream, which spares an
        // allocation per entry.
        if (ready)
            return deflateReset(&stream) == Z_OK;
        // Negative window bits give a raw stream without zlib's header and checksum, the form zip
        // entries hold.
        ready = deflateInit2(&stream, 8, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) == Z_OK;
        return ready;
    }

    z_stream stream{};
    bool ready = false;
    BYTE output[kBufferSize];
};

namespace {

// Traditional PKWARE encryption (APPNOTE 6.1).
void UpdateKeys(std::uint32_t keys[3], BYTE plain)
{
    const z_crc_t* table = get_crc_table();
    // Each key feeds the next, and the state depends on all plain bytes so far, so every byte must
    // pass through here once and in order. The unsigned arithmetic is meant to wrap at 32 bits.
    keys[0] = table[(keys[0] ^ plain) & 0xFF] ^ (keys[0] >> 8);
    keys[1] = (keys[1] + (keys[0] & 0xFF)) * 134775813u + 1;
    keys[2] = table[(keys[2] ^ (keys[1] >> 24)) & 0xFF] ^ (keys[2] >> 8);
}

// The cipher byte comes from the keys as they stood before this byte, and only then is the plain
// byte mixed in. A reader learns the plain byte only after decrypting it, so the other order would
// put the two out of step.
BYTE EncryptByte(std::uint32_t keys[3], BYTE plain)
{
    const unsigned temp = (keys[2] & 0xFFFF) | 2;
    const BYTE cipher = static_cast<BYTE>(((temp * (temp ^ 1)) >> 8) ^ plain);
    UpdateKeys(keys, plain);
    return cipher;
}

} // namespace

ZipWriter::ZipWriter(const char* password)
    : m_password(password ? password : ""), m_buffer(new BYTE[kBufferSize])
{
}

ZipWriter::~ZipWriter()
{
    // An archive destroyed without Close gets no central directory.
    ReleaseTarget();
}

DWORD ZipWriter::CreateOnDescriptor(int fd)
{
    if (m_hasTarget)
        return ZIP_ERROR_TARGET;
    if (fd < 0 || ::fcntl(fd, F_GETFD) == -1)
        return ZIP_ERROR_ARGUMENT;
    // A pipe or socket refuses the seek, and its entries then end in data descriptors instead of
    // having their headers rewritten. Otherwise the archive begins at the current position: with
    // the descriptor at 1000, the first local header is recorded at offset 1000.
    const off_t position = ::lseek(fd, 0, SEEK_CUR);
    m_positionable = position >= 0;
    m_start = m_positionable ? static_cast<std::uint64_t>(position) : 0;
    m_fd = fd;
    m_hasTarget = true;
    return ZIP_OK;
}

DWORD ZipWriter::CreateOnFile(const CString& path)
{
    if (m_hasTarget)
        return ZIP_ERROR_TARGET;
    // An existing file is emptied here already, even if no entry follows.
    const int fd =
        ::open(ToLinuxPath(path).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        m_osError = errno;
        return ZIP_ERROR_OPEN;
    }
    m_strPath = path;
    m_fd = fd;
    m_ownsFd = true;
    m_positionable = true;
    m_hasTarget = true;
    return ZIP_OK;
}

DWORD ZipWriter::CreateInMemory(void* block, DWORD size)
{
    if (m_hasTarget)
        return ZIP_ERROR_TARGET;
    if (size == 0)
        return ZIP_ERROR_BLOCK_SIZE;
    if (!block) {
        block = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (block == MAP_FAILED)
            return ZIP_ERROR_NO_MEMORY;
        // Only a mapped block is unmapped later; a block passed in stays with the caller.
        m_blockMapped = true;
    }
    m_block = static_cast<BYTE*>(block);
    m_blockSize = size;
    m_positionable = true;
    m_hasTarget = true;
    return ZIP_OK;
}

void ZipWriter::ReleaseTarget()
{
    if (m_blockMapped)
        ::munmap(m_block, m_blockSize);
    if (m_ownsFd)
        ::close(m_fd);
    // The cleared fields let Close and later the destructor both come here without releasing
    // twice. m_hasTarget stays set, so a writer takes only one target in its lifetime.
    m_block = nullptr;
    m_blockMapped = false;
    m_fd = -1;
    m_ownsFd = false;
}

// Puts bytes at the target's current position and returns how many arrived: all or none for a
// block, possibly a part for a descriptor. It leaves m_written alone, so that RewriteLocalHeader
// can overwrite earlier bytes without lengthening the archive.
std::size_t ZipWriter::Emit(const void* data, std::size_t count)
{
    const BYTE* bytes = static_cast<const BYTE*>(data);
    // The caller's bytes are const and may be needed again, so the cipher text goes to m_scratch,
    // which grows to the largest count seen.
    if (m_encrypting) {
        if (m_scratch.size() < count)
            m_scratch.resize(count);
        for (std::size_t i = 0; i < count; ++i)
            m_scratch[i] = EncryptByte(m_keys, bytes[i]);
        bytes = m_scratch.data();
    }
    // Keeps the first error, since later ones tend to be its consequences.
    const auto fail = [this](DWORD error) {
        if (m_error == ZIP_OK)
            m_error = error;
        return std::size_t{0};
    };
    if (!m_hasTarget)
        return fail(ZIP_ERROR_TARGET);
    if (m_block) {
        // Filling the block exactly is allowed: at position 90 of 100, 10 bytes fit and 11 do not.
        if (m_blockPosition + count > m_blockSize)
            return fail(ZIP_ERROR_BLOCK_SIZE);
        std::memcpy(m_block + m_blockPosition, bytes, count);
        m_blockPosition += count;
        return count;
    }
    if (const int injected = FileFault(FileStep::write, m_strPath)) {
        m_osError = injected;
        return fail(ZIP_ERROR_WRITE);
    }
    std::size_t done = 0;
    while (done < count) {
        // A write may take fewer bytes than asked, so each round goes on from done.
        const ssize_t n = ::write(m_fd, bytes + done, count - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write that takes nothing without an error has met the end of the disk.
            if (m_osError == 0)
                m_osError = n < 0 ? errno : ENOSPC;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    if (done < count)
        fail(ZIP_ERROR_WRITE);
    return done;
}

bool ZipWriter::WriteLocal(const void* data, std::size_t count)
{
    // Checked before anything goes out, so the offset of the next header still fits its 32-bit
    // field.
    if (m_start + m_written + count > kLargestOffsetOrSize) {
        if (m_error == ZIP_OK)
            m_error = ZIP_ERROR_WRITE;
        return false;
    }
    const std::size_t done = Emit(data, count);
    // A partial write counts too, which keeps m_written in line with the target's real end.
    m_written += done;
    return done == count;
}

bool ZipWriter::CopyLocal(int fd, std::uint64_t offset, std::uint64_t count)
{
    if (m_start + m_written + count > kLargestOffsetOrSize) {
        if (m_error == ZIP_OK)
            m_error = ZIP_ERROR_WRITE;
        return false;
    }
    auto from = static_cast<off_t>(offset);
    // The kernel can copy between descriptors directly, but not into a memory block or when the
    // bytes must be encrypted. Each call advances from as well as the target's own position, so
    // the loop below can resume exactly where this one stops.
    if (m_fd >= 0 && !m_encrypting) {
        while (count > 0) {
            const ssize_t n = ::copy_file_range(fd, &from, m_fd, nullptr, count, 0);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            m_written += static_cast<std::uint64_t>(n);
            count -= static_cast<std::uint64_t>(n);
        }
        // Descriptors the kernel cannot copy between (a pipe, another file system on older
        // kernels) take the rest through the buffer.
    }
    while (count > 0) {
        // Like copy_file_range with an explicit offset, pread leaves the source descriptor's own
        // position unmoved.
        const ssize_t got = ::pread(fd, m_buffer.get(), std::min<std::uint64_t>(count, kBufferSize), from);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            // The source ended before its announced size or could not be read.
            if (m_error == ZIP_OK)
                m_error = ZIP_ERROR_STORED_SIZE;
            return false;
        }
        if (!WriteLocal(m_buffer.get(), static_cast<std::size_t>(got)))
            return false;
        from += got;
        count -= static_cast<std::uint64_t>(got);
    }
    return true;
}

bool ZipWriter::Reposition(std::uint64_t position)
{
    // position counts from the archive's start, so it is an index into a block but needs m_start
    // added for a descriptor. A value equal to m_blockSize is valid: a full block ends there.
    if (m_block) {
        if (position > m_blockSize)
            return false;
        m_blockPosition = position;
        return true;
    }
    return ::lseek(m_fd, static_cast<off_t>(m_start + position), SEEK_SET) >= 0;
}

// Returns 0 at the end of the data and on failure alike; only failed tells them apart, so callers
// must test it first.
std::size_t ZipWriter::ReadSource(Source& source, void* buffer, std::size_t count, bool& failed)
{
    std::size_t got = 0;
    if (source.data) {
        got = std::min(count, source.length - source.position);
        std::memcpy(buffer, source.data + source.position, got);
        source.position += got;
    } else {
        const int n = ReadSome(source.fd, buffer, count);
        if (n < 0) {
            failed = true;
            return 0;
        }
        got = static_cast<std::size_t>(n);
    }
    if (source.read + got > kLargestOffsetOrSize) {
        if (m_error == ZIP_OK)
            m_error = ZIP_ERROR_WRITE;
        failed = true;
        return 0;
    }
    // The checksum covers the plain bytes, so it has to be taken here, before compression and
    // encryption.
    source.crc = static_cast<std::uint32_t>(crc32_z(source.crc, static_cast<const Bytef*>(buffer), got));
    source.read += got;
    return got;
}

DWORD ZipWriter::AddFromDescriptor(const CString& name, int fd, DWORD size)
{
    Source source;
    source.fd = fd;
    // 0 stands for a size the caller does not know. For a descriptor that can be positioned,
    // TakeFileInformation puts the file's own size in place of either value.
    source.size = size != 0 ? size : kUnknownSize;
    return AddEntry(name, SourceKind::Descriptor, source, nullptr);
}

DWORD ZipWriter::AddFromFile(const CString& name, const CString& path)
{
    Source source;
    return AddEntry(name, SourceKind::File, source, &path);
}

DWORD ZipWriter::AddFromMemory(const CString& name, const void* data, DWORD size)
{
    Source source;
    source.data = static_cast<const BYTE*>(data);
    source.length = size;
    source.size = size;
    return AddEntry(name, SourceKind::Memory, source, nullptr);
}

DWORD ZipWriter::AddFolder(const CString& name)
{
    Source source;
    return AddEntry(name, SourceKind::Folder, source, nullptr);
}

DWORD ZipWriter::AddEntry(const CString& name, SourceKind kind, Source& source, const CString* path)
{
    // The target may end in half an entry after a failed write. The caller gets a separate code
    // here, while m_error keeps the cause.
    if (m_error != ZIP_OK)
        return ZIP_ERROR_EARLIER_WRITE;
    if (m_closed)
        return ZIP_ERROR_CLOSED;
    const bool folder = kind == SourceKind::Folder;
    const int encryptionHeaderLength = !m_password.empty() && !folder ? kEncryptionHeaderLength : 0;

    CString entryName = LeftWholeCharacters(name, ZipWriter::kMaxNameLength);
    if (entryName.IsEmpty())
        return ZIP_ERROR_ARGUMENT;
    entryName.Replace("\\", "/");
    // The index is valid because an empty name was refused above. The closing slash is what marks
    // a folder to readers.
    if (folder && entryName[entryName.GetLength() - 1] != '/')
        entryName += '/';

    // Must come before the entry is filled, as it supplies the size, times and attributes copied
    // below.
    if (const DWORD error = OpenSource(kind, source, path))
        return error;

    ZipEntry entry;
    entry.versionMadeBy = kVersionMadeBy;
    entry.versionNeeded = kVersionNeeded;
    // The CRC is unknown until the data has been read, so the first header promises a data
    // descriptor; WriteEntry withdraws the promise where it can go back and rewrite the header.
    entry.flags = encryptionHeaderLength ? kFlagDataDescriptor | kFlagEncrypted : kFlagDataDescriptor;
    entry.method = folder || IsStoredName(entryName.str()) ? kMethodStored : kMethodDeflated;
    entry.dosTime = source.dosTime;
    entry.dosDate = source.dosDate;
    const bool sizeKnown = source.size != kUnknownSize;
    if (entry.method == kMethodStored && sizeKnown)
        entry.compressedSize = static_cast<DWORD>(source.size + encryptionHeaderLength);
    entry.uncompressedSize = sizeKnown ? static_cast<DWORD>(source.size) : 0xFFFFFFFFu;
    entry.externalAttributes = source.attributes;
    entry.localHeaderOffset = static_cast<DWORD>(m_start + m_written);
    entry.name = entryName.str();
    entry.modificationTime = source.modificationTime;
    return WriteEntry(entry, source, encryptionHeaderLength);
}

DWORD ZipWriter::OpenSource(SourceKind kind, Source& source, const CString* path)
{
    switch (kind) {
    case SourceKind::Folder:
        source.attributes = kFolderAttributes;
        source.size = 0;
        source.TakePresentMoment();
        return ZIP_OK;
    case SourceKind::Memory:
        // An empty block is refused, whereas an empty file makes a valid entry of zero bytes.
        if (!source.data || source.length == 0)
            return ZIP_ERROR_ARGUMENT;
        source.TakePresentMoment();
        return ZIP_OK;
    case SourceKind::File: {
        if (!path)
            return ZIP_ERROR_ARGUMENT;
        source.fd = ::open(ToLinuxPath(*path).c_str(), O_RDONLY | O_CLOEXEC);
        if (source.fd < 0)
            return ZIP_ERROR_OPEN;
        // Set before the next check so that its early return still closes the descriptor.
        source.ownsFd = true;
        // A folder opens for reading here, but is no file to pack.
        struct stat info {};
        if (::fstat(source.fd, &info) != 0 || S_ISDIR(info.st_mode))
            return ZIP_ERROR_OPEN;
        break;
    }
    case SourceKind::Descriptor:
        if (source.fd < 0 || ::fcntl(source.fd, F_GETFD) == -1)
            return ZIP_ERROR_ARGUMENT;
        break;
    }
    // A file is rewound and packed from its beginning, wherever its descriptor stood. A pipe
    // cannot be rewound: it is read as it stands, with the present time and the size the caller
    // announced, if any.
    if (::lseek(source.fd, 0, SEEK_SET) >= 0 && source.TakeFileInformation())
        return ZIP_OK;
    source.attributes = kAttributesWithoutInformation;
    source.TakePresentMoment();
    return ZIP_OK;
}

namespace {

// The fields the local and the central header share, from "version needed" to the name length.
void PutEntryFields(Record& header, const ZipEntry& entry)
{
    header.U16(entry.versionNeeded);
    header.U16(entry.flags);
    header.U16(entry.method);
    header.U16(entry.dosTime);
    header.U16(entry.dosDate);
    header.U32(entry.crc);
    header.U32(entry.compressedSize);
    header.U32(entry.uncompressedSize);
    header.U16(static_cast<unsigned>(entry.name.size()));
}

// The extended timestamp's head; the modification time, always present, comes first.
void PutTimestampHead(Record& header, unsigned dataSize, std::uint32_t modificationTime)
{
    header.U16(0x5455);
    header.U16(dataSize);
    header.U8(7); // modification, access and creation times in the local form
    header.U32(modificationTime);
}

// The length depends on the name alone: 30 fixed bytes, the name and 17 extra bytes, so 52 for
// "a.txt". RewriteLocalHeader relies on this to replace a header in place without touching the
// data behind it.
Record LocalHeader(const ZipEntry& entry, std::uint32_t accessTime, std::uint32_t creationTime)
{
    Record header;
    header.U32(0x04034B50);
    PutEntryFields(header, entry);
    header.U16(kLocalExtraLength);
    header.Bytes(entry.name);
    PutTimestampHead(header, 13, entry.modificationTime);
    header.U32(accessTime);
    header.U32(creationTime);
    return header;
}

// Built at Close from the stored entry, so it carries the final sizes and CRC even where the local
// header could only announce them.
Record CentralHeader(const ZipEntry& entry)
{
    Record header;
    header.U32(0x02014B50);
    header.U16(entry.versionMadeBy);
    PutEntryFields(header, entry);
    header.U16(kCentralExtraLength);
    header.U16(0); // comment length
    header.U16(0); // disk number start
    header.U16(0); // internal attributes
    header.U32(entry.externalAttributes);
    header.U32(entry.localHeaderOffset);
    header.Bytes(entry.name);
    PutTimestampHead(header, 5, entry.modificationTime);
    return header;
}

} // namespace

DWORD ZipWriter::WriteEntry(ZipEntry& entry, Source& source, int encryptionHeaderLength)
{
    const auto failure = [this] { return m_error != ZIP_OK ? m_error : ZIP_ERROR_WRITE; };
    if (m_entries.size() >= kLargestEntryCount) {
        if (m_error == ZIP_OK)
            m_error = ZIP_ERROR_WRITE;
        return m_error;
    }
    // Kept for the check after the data, when the measured size has replaced it.
    const DWORD announcedCompressedSize = entry.compressedSize;
    const Record header = LocalHeader(entry, source.accessTime, source.creationTime);
    if (!WriteLocal(header.data(), header.size()))
        return failure();

    if (encryptionHeaderLength) {
        // The keys start afresh for each entry and then absorb the password, so entries can be
        // decrypted independently of one another.
        m_keys[0] = 0x12345678;
        m_keys[1] = 0x23456789;
        m_keys[2] = 0x34567890;
        for (const char c : m_password)
            UpdateKeys(m_keys, static_cast<BYTE>(c));
        BYTE encryptionHeader[kEncryptionHeaderLength];
        QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(encryptionHeader),
                                             kEncryptionHeaderLength / 4);
        // Readers check the last byte against the entry's time, as the CRC is not known yet.
        encryptionHeader[kEncryptionHeaderLength - 1] = static_cast<BYTE>(entry.dosTime >> 8);
        // Encrypted here while m_encrypting is still off; with it on, Emit would encrypt these
        // bytes a second time.
        for (BYTE& b : encryptionHeader)
            b = EncryptByte(m_keys, b);
        if (!WriteLocal(encryptionHeader, sizeof encryptionHeader))
            return failure();
    }

    const std::uint64_t dataStart = m_written;
    // On for the data only: headers and data descriptors must stay readable without the password.
    m_encrypting = encryptionHeaderLength != 0;
    const bool dataWritten = WriteEntryData(source, entry.method);
    m_encrypting = false;
    if (m_error != ZIP_OK)
        return m_error;
    if (!dataWritten)
        return ZIP_ERROR_WRITE;

    // Measured by how far the archive grew, which works for stored and deflated data alike: 80
    // bytes of deflate output under a password give 92.
    entry.compressedSize = static_cast<DWORD>(m_written - dataStart + encryptionHeaderLength);
    entry.crc = source.crc;
    entry.uncompressedSize = static_cast<DWORD>(source.read);

    // Encrypted entries keep their data descriptor even on a positionable target: their check byte
    // was taken from the time, which readers expect together with that flag.
    if (m_positionable && encryptionHeaderLength == 0) {
        entry.flags &= ~kFlagDataDescriptor;
        if (entry.method == kMethodDeflated)
            entry.flags |= kFlagMaximumCompression;
        if (const DWORD error = RewriteLocalHeader(entry, source))
            return error;
    } else {
        // Stored data does not mark its own end, so a reader depends on the size in the header
        // already sent. If that proves wrong, it cannot be mended here, and the entry stays out of
        // the directory.
        if (entry.method == kMethodStored && entry.compressedSize != announcedCompressedSize)
            return ZIP_ERROR_STORED_SIZE;
        Record descriptor;
        descriptor.U32(0x08074B50);
        descriptor.U32(entry.crc);
        descriptor.U32(entry.compressedSize);
        descriptor.U32(entry.uncompressedSize);
        if (!WriteLocal(descriptor.data(), descriptor.size()))
            return failure();
    }
    // Reached only after everything was written, so the directory never lists an incomplete entry.
    m_entries.push_back(std::move(entry));
    return ZIP_OK;
}

bool ZipWriter::WriteEntryData(Source& source, WORD method)
{
    if (source.IsFolder())
        return true;
    BYTE* input = m_buffer.get();
    bool readFailed = false;
    if (method == kMethodStored) {
        for (;;) {
            const std::size_t got = ReadSource(source, input, kBufferSize, readFailed);
            if (readFailed)
                return false;
            if (got == 0)
                return true;
            if (!WriteLocal(input, got))
                return false;
        }
    }

    if (!m_compressor)
        m_compressor = std::make_unique<Compressor>();
    if (!m_compressor->Start())
        return false;
    z_stream& stream = m_compressor->stream;
    int flush = Z_NO_FLUSH;
    do {
        const std::size_t got = ReadSource(source, input, kBufferSize, readFailed);
        if (readFailed)
            return false;
        // The end shows only when a read brings nothing, so the last round passes no input and
        // Z_FINISH. An empty source thus still gets a complete, empty deflate stream.
        flush = got == 0 ? Z_FINISH : Z_NO_FLUSH;
        stream.next_in = input;
        stream.avail_in = static_cast<uInt>(got);
        // A full output buffer means deflate may hold more, so it is called again until it leaves
        // room. If nothing was left after all, it reports Z_BUF_ERROR, which is harmless; hence
        // only Z_STREAM_ERROR counts as failure.
        do {
            stream.next_out = m_compressor->output;
            stream.avail_out = kBufferSize;
            if (deflate(&stream, flush) == Z_STREAM_ERROR)
                return false;
            const std::size_t have = kBufferSize - stream.avail_out;
            if (have != 0 && !WriteLocal(m_compressor->output, have))
                return false;
        } while (stream.avail_out == 0);
    } while (flush != Z_FINISH);
    return true;
}

DWORD ZipWriter::RewriteLocalHeader(const ZipEntry& entry, const Source& source)
{
    if (!Reposition(entry.localHeaderOffset - m_start))
        return ZIP_ERROR_SEEK;
    const Record header = LocalHeader(entry, source.accessTime, source.creationTime);
    if (Emit(header.data(), header.size()) != header.size())
        return ZIP_ERROR_WRITE;
    // Back to the archive's end; otherwise the next entry would overwrite this one's data.
    if (!Reposition(m_written))
        return ZIP_ERROR_SEEK;
    return ZIP_OK;
}

// Takes data that is already stored or deflated and copies it unchanged; crc and uncompressedSize
// are recorded as given, without a check. As all values are known in advance, the first header is
// final, and even a pipe needs no data descriptor.
DWORD ZipWriter::AddCompressed(const CString& name, int fd, std::uint64_t offset, DWORD size, WORD method,
                               DWORD crc, DWORD uncompressedSize)
{
    if (m_error != ZIP_OK)
        return ZIP_ERROR_EARLIER_WRITE;
    if (m_closed)
        return ZIP_ERROR_CLOSED;
    CString entryName = LeftWholeCharacters(name, ZipWriter::kMaxNameLength);
    // A password is refused because this path writes no encryption header. fd may be negative for
    // an empty entry, as CopyLocal then reads nothing.
    if (!m_password.empty() || entryName.IsEmpty() || (method != kMethodStored && method != kMethodDeflated) ||
        (fd < 0 && size != 0))
        return ZIP_ERROR_ARGUMENT;
    entryName.Replace("\\", "/");
    if (m_entries.size() >= kLargestEntryCount) {
        m_error = ZIP_ERROR_WRITE;
        return m_error;
    }
    Source source;
    source.TakePresentMoment();
    ZipEntry entry;
    entry.versionMadeBy = kVersionMadeBy;
    entry.versionNeeded = kVersionNeeded;
    entry.flags = method == kMethodDeflated ? kFlagMaximumCompression : 0;
    entry.method = method;
    entry.dosTime = source.dosTime;
    entry.dosDate = source.dosDate;
    entry.crc = crc;
    entry.compressedSize = size;
    entry.uncompressedSize = uncompressedSize;
    entry.externalAttributes = source.attributes;
    entry.localHeaderOffset = static_cast<DWORD>(m_start + m_written);
    entry.name = entryName.str();
    entry.modificationTime = source.modificationTime;
    const Record header = LocalHeader(entry, source.accessTime, source.creationTime);
    if (!WriteLocal(header.data(), header.size()) || !CopyLocal(fd, offset, size))
        return m_error != ZIP_OK ? m_error : ZIP_ERROR_WRITE;
    m_entries.push_back(std::move(entry));
    return ZIP_OK;
}

DWORD ZipWriter::Close()
{
    DWORD result = ZIP_OK;
    if (!m_closed) {
        // Taken before the first record, because write moves m_written on.
        const std::uint64_t directoryOffset = m_start + m_written;
        std::uint64_t directorySize = 0;
        const auto write = [&](const Record& record) {
            // After one failure the remaining records are skipped.
            if (result != ZIP_OK)
                return;
            const std::size_t done = Emit(record.data(), record.size());
            m_written += done;
            directorySize += done;
            if (done != record.size())
                result = ZIP_ERROR_WRITE;
        };
        for (const ZipEntry& entry : m_entries)
            write(CentralHeader(entry));
        Record end;
        end.U32(0x06054B50);
        end.U16(0); // this disk
        end.U16(0); // the directory's disk
        end.U16(static_cast<unsigned>(m_entries.size()));
        end.U16(static_cast<unsigned>(m_entries.size()));
        // Read before write(end) adds the end record's own bytes, so it covers the central headers
        // only.
        end.U32(static_cast<std::uint32_t>(directorySize));
        end.U32(static_cast<std::uint32_t>(directoryOffset));
        end.U16(0); // comment length
        write(end);
        // Set even after a failed write, so a second Close never appends another directory.
        m_closed = true;
    }
    if (m_ownsFd) {
        // A file system that writes late reports its failure at the close.
        const int injected = FileFault(FileStep::close, m_strPath);
        const int closed = ::close(m_fd);
        if ((closed != 0 || injected) && result == ZIP_OK) {
            m_osError = injected ? injected : errno;
            result = ZIP_ERROR_WRITE;
        }
        // Linux gives up the descriptor even when close reports an error, so ReleaseTarget must
        // not close it again; by then the number could belong to another file.
        m_ownsFd = false;
    }
    ReleaseTarget();
    return result;
}

CString ZipWriteFailure(const ZipWriter& zip, const CString& path, const char* kind)
{
    // A system error yields the more precise message; without one, the general sentence names only
    // the kind and the path.
    if (const int osError = zip.OsError())
        return CFileException(CFileException::OsErrorToException(osError), osError, path).GetErrorMessage();
    return CString("无法写入") + kind + "“" + DisplayPath(path) + "”。";
}
