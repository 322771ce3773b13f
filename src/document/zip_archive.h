#pragma once
// The zip writer behind handles, for callers that keep an archive as a pointer and read the
// result of the last call from one value.

#include "document/zip_writer.h"
#include "platform/types.h"

// The handle of an archive being written: kind 2 and its writer. Any other kind is refused.
struct ZipArchive {
    static constexpr DWORD kWriting = 2;
    DWORD kind = kWriting;
    ZipWriter* writer = nullptr;
};

// The result of the last create, add or close, of whichever archive.
extern DWORD g_nZipLastError;

// Target kinds: 1 an open file descriptor (target points to the int), written from its current
// position; 2 a file name, created or replaced; 3 a memory block of len bytes, or null for a
// block obtained from the system. No password when it is null or empty. Null on failure.
ZipArchive* ZipCreateArchive(void* target, DWORD len, int targetKind, const char* password);
ZipArchive* ZipCreateArchiveFile(const char* fileName, const char* password);

// Source kinds: 1 an open file descriptor (source points to the int; len its size when it cannot
// be positioned, else 0); 2 a file name; 3 a memory block of len bytes; 4 a folder entry (source
// unused). Returns 0 or an error value.
DWORD ZipAddEntry(ZipArchive* archive, const char* entryName, void* source, DWORD len,
                  int sourceKind);
DWORD ZipAddFileEntry(ZipArchive* archive, const char* entryName, const char* sourceFile);

// Writes the central directory and frees the archive; the handle is invalid afterwards.
DWORD ZipCloseArchive(ZipArchive* archive);
