/*
 * Turns calls on a handle into calls on a ZipWriter and records each outcome in one global value.
 * A create builds the writer and, once its target is accepted, hands it to a heap-allocated
 * handle; adds borrow the writer through that handle; the close finishes the archive and frees
 * both. Calls must come in that order, since a closed handle points to freed memory.
 */
#include "document/zip_archive.h"

#include <memory>

DWORD g_nZipLastError = ZIP_OK;

namespace {

DWORD Result(DWORD error)
{
    g_nZipLastError = error;
    return error;
}

} // namespace

ZipArchive* ZipCreateArchive(void* target, DWORD len, int targetKind, const char* password)
{
    auto writer = std::make_unique<ZipWriter>(password);
    DWORD error = ZIP_ERROR_ARGUMENT;
    switch (targetKind) {
    case 1:
        if (target)
            error = writer->CreateOnDescriptor(*static_cast<const int*>(target));
        break;
    case 2:
        if (target)
            error = writer->CreateOnFile(CString(static_cast<const char*>(target)));
        break;
    case 3:
        error = writer->CreateInMemory(target, len);
        break;
    default:
        break;
    }
    // On failure no handle is made and the unique_ptr destroys the writer; on success release()
    // passes ownership to the handle, which ZipCloseArchive deletes.
    if (Result(error) != ZIP_OK)
        return nullptr;
    return new ZipArchive{ZipArchive::kWriting, writer.release()};
}

ZipArchive* ZipCreateArchiveFile(const char* fileName, const char* password)
{
    return ZipCreateArchive(const_cast<char*>(fileName), 0, 2, password);
}

DWORD ZipAddEntry(ZipArchive* archive, const char* entryName, void* source, DWORD len,
                  int sourceKind)
{
    if (!archive)
        return Result(ZIP_ERROR_ARGUMENT);
    if (archive->kind != ZipArchive::kWriting)
        return Result(ZIP_ERROR_NOT_ARCHIVE);
    ZipWriter& writer = *archive->writer;
    const CString name(entryName);
    // Folders are handled first because their source may be null, which the next check refuses.
    if (sourceKind == 4)
        return Result(writer.AddFolder(name));
    if (!source || sourceKind < 1 || sourceKind > 3)
        return Result(ZIP_ERROR_ARGUMENT);
    switch (sourceKind) {
    case 1:
        return Result(writer.AddFromDescriptor(name, *static_cast<const int*>(source), len));
    case 2:
        return Result(writer.AddFromFile(name, CString(static_cast<const char*>(source))));
    default:
        return Result(writer.AddFromMemory(name, source, len));
    }
}

DWORD ZipAddFileEntry(ZipArchive* archive, const char* entryName, const char* sourceFile)
{
    return ZipAddEntry(archive, entryName, const_cast<char*>(sourceFile), 0, 2);
}

DWORD ZipCloseArchive(ZipArchive* archive)
{
    if (!archive)
        return Result(ZIP_ERROR_ARGUMENT);
    if (archive->kind != ZipArchive::kWriting)
        return Result(ZIP_ERROR_NOT_ARCHIVE);
    const DWORD error = archive->writer->Close();
    // The writer and the handle go even when Close failed, so a failed close cannot be retried.
    delete archive->writer;
    delete archive;
    return Result(error);
}
