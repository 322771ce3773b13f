#pragma once
// A writer of zip archives (PKWARE's format, no ZIP64) with optional traditional PKWARE
// encryption. The archive goes to a named file, to an open file descriptor from its current
// position, or into a memory block; entries come from a named file, an open descriptor, a memory
// block, or are empty folders. Entries are deflated at level 8 unless their name shows data that
// is compressed already. Data moves in pieces of 16 KiB, so no entry is ever held whole in memory.
//
// Every call returns 0 or one of the error values below. After a write error the archive takes no
// more entries, but Close still writes the directory of the entries added before.

#include "platform/cstring.h"
#include "platform/types.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

inline constexpr DWORD ZIP_OK = 0;
inline constexpr DWORD ZIP_ERROR_OPEN = 0x200;          // a target or source file would not open
inline constexpr DWORD ZIP_ERROR_NO_MEMORY = 0x300;     // no memory block from the system
inline constexpr DWORD ZIP_ERROR_WRITE = 0x400;         // a header, data, the compressor or the directory
inline constexpr DWORD ZIP_ERROR_ARGUMENT = 0x10000;    // null archive, empty name, null source, unknown kind
inline constexpr DWORD ZIP_ERROR_BLOCK_SIZE = 0x30000;  // the memory block is too small
inline constexpr DWORD ZIP_ERROR_EARLIER_WRITE = 0x40000;
inline constexpr DWORD ZIP_ERROR_CLOSED = 0x50000;
inline constexpr DWORD ZIP_ERROR_NOT_ARCHIVE = 0x80000;
inline constexpr DWORD ZIP_ERROR_TARGET = 0x1000000;    // no target, or a second one
inline constexpr DWORD ZIP_ERROR_SEEK = 0x2000000;      // a header could not be rewritten in place
inline constexpr DWORD ZIP_ERROR_STORED_SIZE = 0x4000000; // a stored entry's size changed while read

// One entry as its central directory header lists it.
struct ZipEntry {
    WORD versionMadeBy = 0;
    WORD versionNeeded = 0;
    WORD flags = 0;
    WORD method = 0;
    WORD dosTime = 0;
    WORD dosDate = 0;
    DWORD crc = 0;
    DWORD compressedSize = 0; // the encryption header included
    DWORD uncompressedSize = 0;
    DWORD externalAttributes = 0;
    DWORD localHeaderOffset = 0;
    std::string name; // GBK bytes, "/" between folders, at most 259 bytes (a folder's "/" added)
    DWORD modificationTime = 0; // seconds since 1970-01-01 UTC, for the central extra field
};

class ZipWriter {
public:
    // The longest entry name, in bytes.
    static constexpr int kMaxNameLength = 259;

    // An archive whose entries are enciphered with the password; none when it is null or empty.
    explicit ZipWriter(const char* password = nullptr);
    // Releases the target; the directory is written only by Close.
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    // The target, set once. A descriptor is written from its current position and left open; one
    // that cannot be positioned (a pipe) gets data descriptors instead of rewritten headers. A
    // file is created or replaced. A null memory block is obtained from the system and released,
    // contents and all, by Close.
    DWORD CreateOnDescriptor(int fd);
    DWORD CreateOnFile(const CString& path);
    DWORD CreateInMemory(void* block, DWORD size);

    // Entries. A descriptor that can be positioned is read from its start with its file's
    // attributes and times; one that cannot is read to its end, size giving its length when known
    // (0 when not).
    DWORD AddFromDescriptor(const CString& name, int fd, DWORD size);
    DWORD AddFromFile(const CString& name, const CString& path);
    DWORD AddFromMemory(const CString& name, const void* data, DWORD size);
    DWORD AddFolder(const CString& name);
    // An entry whose data are stored (method 0) or deflated (method 8) already, given with the
    // CRC and size of what they hold: size bytes of the descriptor fd from offset, written as they
    // are, so that an archive's unchanged entries are copied without being inflated and deflated
    // again (into a file target by the kernel, without passing through memory). Not for an
    // enciphered archive.
    DWORD AddCompressed(const CString& name, int fd, std::uint64_t offset, DWORD size, WORD method, DWORD crc,
                        DWORD uncompressedSize);

    // Writes the central directory (once) and releases the target.
    DWORD Close();

    const std::vector<ZipEntry>& Entries() const { return m_entries; }
    // Bytes written to the target so far.
    std::uint64_t BytesWritten() const { return m_written; }
    // The system's error number of the first failed open, write or close of the target; 0 when none.
    int OsError() const { return m_osError; }

private:
    struct Source;
    struct Compressor;
    enum class SourceKind { File, Descriptor, Memory, Folder };

    DWORD AddEntry(const CString& name, SourceKind kind, Source& source, const CString* path);
    DWORD OpenSource(SourceKind kind, Source& source, const CString* path);
    // From the local header to the entry's place in the list.
    DWORD WriteEntry(ZipEntry& entry, Source& source, int encryptionHeaderLength);
    // Copies or deflates the source; false on a failed read, write or compressor.
    bool WriteEntryData(Source& source, WORD method);
    DWORD RewriteLocalHeader(const ZipEntry& entry, const Source& source);

    // Hands bytes to the target, enciphered while an entry is being encrypted; returns how many
    // it took. Failures set the sticky error.
    std::size_t Emit(const void* data, std::size_t count);
    // Emit for the bytes of an entry's local part, refusing what would move an offset or size
    // beyond what the format's 32-bit fields hold.
    bool WriteLocal(const void* data, std::size_t count);
    // WriteLocal for count bytes of the descriptor fd from offset.
    bool CopyLocal(int fd, std::uint64_t offset, std::uint64_t count);
    bool Reposition(std::uint64_t position);
    std::size_t ReadSource(Source& source, void* buffer, std::size_t count, bool& failed);
    void ReleaseTarget();

    std::string m_password;
    int m_fd = -1;
    bool m_ownsFd = false;
    CString m_strPath; // a file target's path
    int m_osError = 0;
    BYTE* m_block = nullptr;
    std::uint64_t m_blockSize = 0;
    std::uint64_t m_blockPosition = 0;
    bool m_blockMapped = false;
    bool m_hasTarget = false;
    std::uint64_t m_start = 0;
    bool m_positionable = false;
    std::uint64_t m_written = 0;
    DWORD m_error = ZIP_OK;
    bool m_closed = false;

    bool m_encrypting = false;
    std::uint32_t m_keys[3] = {};
    std::vector<BYTE> m_scratch;

    std::vector<ZipEntry> m_entries;

    std::unique_ptr<Compressor> m_compressor;
    std::unique_ptr<BYTE[]> m_buffer;
};

// Why writing the archive for the file at path failed, for the user: the system's cause when it
// gave one, as a failed save of a project says it ("磁盘已满，无法写入 …。"), else that the file,
// of the kind named ("Word文件"), could not be written.
CString ZipWriteFailure(const ZipWriter& zip, const CString& path, const char* kind);
