/*
 * Reads and writes files through a C stream wrapped around a Linux descriptor, turning errno
 * values into exceptions with a cause and a Chinese message. Open builds the stream, and Close,
 * Abort or the destructor gives it up; in between, reads and writes pass through ReadRaw and
 * WriteRaw or take bytes straight from the stream after PrepareRead. The class for text files adds
 * CR LF translation and line reading on top of these. The kind of the last operation is shared
 * state: a change from reading to writing or back must reposition the stream first.
 */
#include "platform/cfile.h"

#include "platform/file_faults.h"
#include "platform/file_paths.h"
#include "platform/vector_state.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// ---------------------------------------------------------------------------------------------
// CFileException

CFileException::CFileException(int cause, LONG osError, const char* fileName)
    : m_cause(cause), m_lOsError(osError), m_strFileName(fileName)
{
}

int CFileException::OsErrorToException(LONG osError)
{
    // Several errno values share one cause, so the caller keeps the exact number beside it. EISDIR
    // counts as denied access, which is what Open reports for a folder.
    switch (osError) {
    case 0:
        return none;
    case ENOENT:
        return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return badPath;
    case EMFILE:
    case ENFILE:
        return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
    case EBADF:
        return accessDenied;
    case ESPIPE:
    case EINVAL:
        return badSeek;
    case EIO:
        return hardIO;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return diskFull;
    default:
        return genericException;
    }
}

CString CFileException::GetErrorMessage() const
{
    const CString shownName = DisplayPath(m_strFileName);
    // The pointer may lead into shownName, so that string has to live until the text is formatted.
    // An empty name gets a placeholder, as after a call on a file that is not open.
    const char* name = m_strFileName.IsEmpty() ? "未知文件" : shownName.GetString();
    CString text;
    switch (m_cause) {
    case none:
        text = "没有发生错误。";
        break;
    case fileNotFound:
        text.Format("找不到文件 %s。", name);
        break;
    case badPath:
        text.Format("路径无效：%s。", name);
        break;
    case tooManyOpenFiles:
        text.Format("打开的文件过多，无法打开 %s。", name);
        break;
    case accessDenied:
        text.Format("拒绝访问 %s。", name);
        break;
    case invalidFile:
        text.Format("文件 %s 未打开。", name);
        break;
    case badSeek:
        text.Format("在文件 %s 中定位时出错。", name);
        break;
    case hardIO:
        text.Format("读写文件 %s 时发生设备错误。", name);
        break;
    case sharingViolation:
    case lockViolation:
        text.Format("文件 %s 正被其他程序使用。", name);
        break;
    case diskFull:
        text.Format("磁盘已满，无法写入 %s。", name);
        break;
    case endOfFile:
        text.Format("读取 %s 时超出了文件末尾。", name);
        break;
    default:
        text.Format("访问 %s 时发生错误。", name);
        break;
    }
    return text;
}

// ---------------------------------------------------------------------------------------------
// CFile

CFile::CFile() = default;

CFile::CFile(const char* fileName, UINT openFlags)
{
    // The local error carries the cause out of Open. A virtual call in a constructor reaches this
    // class's own version, so a file opened here passes its bytes unchanged.
    CFileException error;
    if (!Open(fileName, openFlags, &error))
        throw error;
}

CFile::~CFile()
{
    // Errors of the last buffered writes are lost here, since a destructor must not throw. A
    // writer that needs to know whether its data arrived calls Close first.
    Abort();
}

BOOL CFile::Open(const char* fileName, UINT openFlags, CFileException* error)
{
    // A file still open is dropped without an error report, and a failed Open therefore leaves the
    // object closed with an empty path.
    Abort();
    const CString name(fileName);
    m_textMode = DefaultTextMode() && !(openFlags & typeBinary);

    int flags = O_CLOEXEC;
    const char* mode = "r";
    // Read-write is tested first and wins when both access bits are set.
    if (openFlags & modeReadWrite) {
        flags |= O_RDWR;
        mode = "r+";
    } else if (openFlags & modeWrite) {
        flags |= O_WRONLY;
        // With fdopen, "w" does not truncate; only O_TRUNC in the open flags does. Opening for
        // writing without modeCreate thus keeps the old contents and overwrites from the start.
        mode = "w";
    } else {
        flags |= O_RDONLY;
    }
    if (openFlags & modeCreate) {
        flags |= O_CREAT;
        if (!(openFlags & modeNoTruncate))
            flags |= O_TRUNC;
    }

    // ".." is resolved on the text, so a stored path "a\\..\\b" opens b even where no folder a exists.
    const CString fullPath = name.IsEmpty() ? CString() : FullPath(name);
    const std::string native = ToLinuxPath(fullPath);
    int osError = 0;
    int fd = name.IsEmpty() ? -1 : ::open(native.c_str(), flags, 0666);
    // errno is saved at once, before another call can change it. An empty name never reaches the
    // system and is reported as ENOENT.
    if (fd < 0) {
        osError = name.IsEmpty() ? ENOENT : errno;
    } else {
        // A folder opens read-only on Linux: refuse it here, so the caller learns at the open and
        // not from a read that fails later.
        struct stat info {};
        if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
            osError = EISDIR;
            ::close(fd);
            fd = -1;
        }
    }
    std::FILE* stream = fd < 0 ? nullptr : ::fdopen(fd, mode);
    if (fd >= 0 && !stream) {
        // When fdopen fails the descriptor still belongs to this function, so it is closed here;
        // after success fclose closes it.
        osError = errno;
        ::close(fd);
    }
    if (!stream) {
        if (error) {
            int cause = CFileException::OsErrorToException(osError);
            // A missing folder on the way is a bad path, not a missing file.
            if (osError == ENOENT && !name.IsEmpty()) {
                // ENOENT does not tell which part is missing, so the folder is looked up. For
                // "/a/b.txt" that is "/a/"; keeping the slash makes the folder of "/x" the root
                // and not an empty string.
                const std::string::size_type slash = native.find_last_of('/');
                const std::string folder = slash == std::string::npos ? "." : native.substr(0, slash + 1);
                struct stat info {};
                if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
                    cause = CFileException::badPath;
            }
            error->m_cause = cause;
            error->m_lOsError = osError;
            error->m_strFileName = name;
        }
        return FALSE;
    }

    // The members are set only once the stream exists. The last operation starts as none, so the
    // first read or write needs no repositioning.
    m_stream = stream;
    m_lastOp = LastOp::none;
    m_strFilePath = fullPath;
    return TRUE;
}

void CFile::Remove(const char* fileName)
{
    const CString name(fileName);
    if (::unlink(ToLinuxPath(FullPath(name)).c_str()) != 0) {
        const int osError = errno;
        throw CFileException(CFileException::OsErrorToException(osError), osError, fileName);
    }
}

void CFile::Close()
{
    if (!m_stream)
        return;
    // The members are cleared before anything can throw, so after a failed close the object
    // already counts as closed and the stream is not closed twice. The path is kept in a local for
    // the exception.
    std::FILE* stream = m_stream;
    m_stream = nullptr;
    const CString path = m_strFilePath;
    m_strFilePath.Empty();
    const int injected = FileFault(FileStep::close, path);
    // fclose writes out what is still buffered, so a full disk may show only here. The stream is
    // closed even when a fault is injected, and the injected number then takes precedence over
    // errno.
    if (std::fclose(stream) != 0 || injected) {
        const int osError = injected ? injected : errno;
        throw CFileException(CFileException::OsErrorToException(osError), osError, path);
    }
}

void CFile::Abort()
{
    if (m_stream)
        std::fclose(m_stream);
    m_stream = nullptr;
    m_strFilePath.Empty();
}

void CFile::Flush()
{
    if (!m_stream)
        return;
    if (const int injected = FileFault(FileStep::flush, m_strFilePath))
        ThrowOsError(injected);
    // This hands the buffered bytes to the system but does not wait for the disk.
    if (std::fflush(m_stream) != 0)
        ThrowOsError(errno);
}

UINT CFile::Read(void* buffer, UINT count)
{
    return ReadRaw(buffer, count);
}

void CFile::Write(const void* buffer, UINT count)
{
    WriteRaw(buffer, count);
}

UINT CFile::ReadRaw(void* buffer, UINT count)
{
    PrepareRead();
    if (count == 0)
        return 0;
    const size_t got = std::fread(buffer, 1, count, m_stream);
    // A short count alone means the end of the file and is returned as it is; only the stream's
    // error flag makes it a failure.
    if (got < count && std::ferror(m_stream))
        ThrowOsError(errno);
    return static_cast<UINT>(got);
}

void CFile::WriteRaw(const void* buffer, UINT count)
{
    PrepareWrite();
    if (count == 0)
        return;
    // The fault is asked for before fwrite, so an injected failure leaves the stream's contents as
    // they were.
    if (const int injected = FileFault(FileStep::write, m_strFilePath))
        ThrowOsError(injected);
    if (std::fwrite(buffer, 1, count, m_stream) != count)
        ThrowOsError(errno);
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from)
{
    CheckOpen();
    // Values other than current and end count from the beginning.
    const int whence = from == current ? SEEK_CUR : from == end ? SEEK_END : SEEK_SET;
    if (::fseeko(m_stream, static_cast<off_t>(offset), whence) != 0)
        ThrowOsError(errno);
    // Positioning satisfies the C rule for changing direction, so the next read or write may
    // follow directly.
    m_lastOp = LastOp::none;
    return GetPosition();
}

ULONGLONG CFile::GetLength() const
{
    CheckOpen();
    // The size comes from the descriptor, which does not know of bytes still in the stream's
    // buffer; they are flushed first or the length would be too small.
    if (m_lastOp == LastOp::write && std::fflush(m_stream) != 0)
        ThrowOsError(errno);
    struct stat info {};
    if (::fstat(::fileno(m_stream), &info) != 0)
        ThrowOsError(errno);
    return static_cast<ULONGLONG>(info.st_size);
}

ULONGLONG CFile::GetPosition() const
{
    CheckOpen();
    // The position counts bytes in the file. In text mode, reading "a\r\n" from the start yields
    // two characters but moves the position to 3.
    const off_t position = ::ftello(m_stream);
    if (position < 0)
        ThrowOsError(errno);
    return static_cast<ULONGLONG>(position);
}

CString CFile::GetFileName() const
{
    const int slash = m_strFilePath.ReverseFind('\\');
    // Without a backslash ReverseFind gives a negative index and the whole path is the name.
    return slash < 0 ? m_strFilePath : m_strFilePath.Mid(slash + 1);
}

void CFile::PrepareRead()
{
    CheckOpen();
    // Moving by zero from the current place changes nothing in the file but is required by C
    // between a write and a read.
    if (m_lastOp == LastOp::write && ::fseeko(m_stream, 0, SEEK_CUR) != 0)
        ThrowOsError(errno);
    m_lastOp = LastOp::read;
}

void CFile::PrepareWrite()
{
    CheckOpen();
    if (m_lastOp == LastOp::read && ::fseeko(m_stream, 0, SEEK_CUR) != 0)
        ThrowOsError(errno);
    m_lastOp = LastOp::write;
}

void CFile::CheckOpen() const
{
    // The path is empty while no file is open, so the message names an unknown file.
    if (!m_stream)
        throw CFileException(CFileException::invalidFile, EBADF, m_strFilePath);
}

void CFile::ThrowOsError(int osError) const
{
    // The error flag is sticky: left set, it would make a later short read or end of file look
    // like a new failure.
    if (m_stream)
        std::clearerr(m_stream);
    const int cause = osError == 0 ? CFileException::genericException
                                   : CFileException::OsErrorToException(osError);
    throw CFileException(cause, osError, m_strFilePath);
}

// ---------------------------------------------------------------------------------------------
// CStdioFile

CStdioFile::CStdioFile(const char* fileName, UINT openFlags)
{
    CFileException error;
    // By now the base part is complete and DefaultTextMode answers for this class, so the file is
    // translated unless typeBinary is given.
    if (!Open(fileName, openFlags, &error))
        throw error;
}

CStdioFile::~CStdioFile()
{
    // getline allocates this buffer with malloc, hence free. The base destructor closes the stream
    // afterwards.
    std::free(m_lineBuffer);
}

UINT CStdioFile::Read(void* buffer, UINT count)
{
    if (!m_textMode)
        return ReadRaw(buffer, count);

    // Fill the buffer as far as the file allows, each CR LF pair arriving as one LF.
    char* const out = static_cast<char*>(buffer);
    UINT filled = 0;
    // Each dropped CR leaves room, so reading goes on until the buffer is full or the file ends.
    // With count 4 and "a\r\nbc", the first pass keeps "a\nb" and the second fetches "c".
    while (filled < count) {
        const UINT got = ReadRaw(out + filled, count - filled);
        if (got == 0)
            break;
        // The translation works in place: write never passes read, because a byte read yields at
        // most one byte written.
        char* write = out + filled;
        const char* const chunkEnd = out + filled + got;
        for (const char* read = out + filled; read < chunkEnd; ++read) {
            if (*read == '\r') {
                if (read + 1 < chunkEnd) {
                    // Only the CR is skipped; the LF is copied by the next turn of the loop. A CR
                    // before another byte is kept.
                    if (read[1] == '\n')
                        continue;
                } else {
                    // The CR is the chunk's last byte, so the next one is fetched from the stream.
                    // For "a\r\n" with count 2 the LF is consumed and the result is "a\n"; another
                    // byte is put back for the next read.
                    const int next = std::getc(m_stream);
                    if (next == '\n') {
                        *write++ = '\n';
                        continue;
                    }
                    if (next != EOF)
                        std::ungetc(next, m_stream);
                    else if (std::ferror(m_stream))
                        ThrowOsError(errno);
                }
            }
            *write++ = *read;
        }
        filled = static_cast<UINT>(write - out);
    }
    return filled;
}

void CStdioFile::Write(const void* buffer, UINT count)
{
    if (!m_textMode) {
        WriteRaw(buffer, count);
        return;
    }
    const char* text = static_cast<const char*>(buffer);
    const char* const textEnd = text + count;
    while (text < textEnd) {
        // Text between line ends goes out in one piece: "a\nb" is written as "a", CR LF, "b". An
        // empty line gives a zero-length piece, which WriteRaw ignores.
        const char* lineEnd = static_cast<const char*>(std::memchr(text, '\n', textEnd - text));
        if (!lineEnd) {
            WriteRaw(text, static_cast<UINT>(textEnd - text));
            break;
        }
        WriteRaw(text, static_cast<UINT>(lineEnd - text));
        WriteRaw("\r\n", 2);
        text = lineEnd + 1;
    }
}

BOOL CStdioFile::ReadString(CString& text)
{
    text.Empty();
    m_bLastLineUnended = FALSE;
    PrepareRead();
    ClearVectorUpperHalves();
    if (m_bEveryLineEnd)
        return ReadStringToAnyLineEnd(text);
    const ssize_t got = ::getline(&m_lineBuffer, &m_lineCapacity, m_stream);
    // getline returns a negative value both at the end of the file and on an error; the error flag
    // tells them apart.
    if (got < 0) {
        if (std::ferror(m_stream))
            ThrowOsError(errno);
        return FALSE;
    }
    size_t length = static_cast<size_t>(got);
    // A file cut between the CR and the LF of a line end still holds the whole line.
    m_bLastLineUnended = m_lineBuffer[length - 1] != '\n' && m_lineBuffer[length - 1] != '\r';
    if (length > 0 && m_lineBuffer[length - 1] == '\n')
        --length;
    // In text mode the CR of a CR LF pair belongs to the line end, and so does a CR that ends the file.
    if (m_textMode && length > 0 && m_lineBuffer[length - 1] == '\r')
        --length;
    // Written into the text's own room: readers pass one text through millions of lines.
    std::memcpy(text.GetBufferSetLength(static_cast<int>(length)), m_lineBuffer, length);
    return TRUE;
}

// Byte by byte, so that a file of CR-ended lines reads in one pass like any other.
BOOL CStdioFile::ReadStringToAnyLineEnd(CString& text)
{
    std::string line;
    int ch = 0;
    bool ended = false;
    while (!ended && (ch = getc_unlocked(m_stream)) != EOF) {
        if (ch == '\n') {
            ended = true;
        } else if (ch == '\r') {
            ended = true;
            // A CR LF pair must end one line, not two, so an LF after the CR is swallowed and
            // another byte is put back. "a\r\rb" gives "a", an empty line and "b".
            const int next = getc_unlocked(m_stream);
            if (next != '\n' && next != EOF)
                std::ungetc(next, m_stream);
        } else {
            line += static_cast<char>(ch);
        }
    }
    if (std::ferror(m_stream))
        ThrowOsError(errno);
    // An empty line that had a line end is still a line; only the end of the file with nothing
    // collected reports no more.
    if (!ended && line.empty())
        return FALSE;
    m_bLastLineUnended = !ended;
    text = CString(line.data(), static_cast<int>(line.size()));
    return TRUE;
}

void CStdioFile::WriteString(const char* text)
{
    // A null text writes nothing, but a file that is not open still throws.
    if (!text) {
        CheckOpen();
        return;
    }
    Write(text, static_cast<UINT>(std::strlen(text)));
}
