#pragma once
// Files with the class library's behaviour: CFile passes bytes unchanged; CStdioFile is a buffered
// file that, unless opened with typeBinary, writes each "\n" as CR LF and reads CR LF or LF as one
// line end. Paths are the system's GBK paths (see file_paths.h). Open reports failure by its
// result; reading and writing an open file report failure by throwing CFileException.

#include "platform/cstring.h"
#include "platform/exception.h"
#include "platform/types.h"
#include "platform/user_interaction.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

class CFileException : public CException {
public:
    enum {
        none,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile,
    };

    explicit CFileException(int cause = none, LONG osError = -1, const char* fileName = nullptr);

    // The cause of an operating-system error number (errno).
    static int OsErrorToException(LONG osError);

    // A Chinese sentence naming the cause and the file, for the user.
    CString GetErrorMessage() const override;

    int m_cause;
    LONG m_lOsError;
    CString m_strFileName;
};

class CFile {
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
    };
    enum SeekPosition : UINT { begin = 0, current = 1, end = 2 };

    CFile();
    // Opens at once; throws CFileException when the file cannot be opened.
    CFile(const char* fileName, UINT openFlags);
    virtual ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // Sharing flags are accepted and not enforced: Linux has no mandatory file locks.
    virtual BOOL Open(const char* fileName, UINT openFlags, CFileException* error = nullptr);
    // Removes a file (never a folder); throws CFileException, with the cause, when it stays.
    static void Remove(const char* fileName);
    virtual void Close();
    // Closes without reporting any error.
    virtual void Abort();
    virtual void Flush();

    virtual UINT Read(void* buffer, UINT count);
    virtual void Write(const void* buffer, UINT count);

    ULONGLONG Seek(LONGLONG offset, UINT from);
    void SeekToBegin() { Seek(0, begin); }
    ULONGLONG SeekToEnd() { return Seek(0, end); }
    ULONGLONG GetLength() const;
    ULONGLONG GetPosition() const;

    // The full path of the open file in the system's form, and its last component.
    CString GetFilePath() const { return m_strFilePath; }
    CString GetFileName() const;

    bool IsOpen() const { return m_stream != nullptr; }

protected:
    // Text translation is CStdioFile's; CFile always passes bytes unchanged.
    virtual bool DefaultTextMode() const { return false; }

    UINT ReadRaw(void* buffer, UINT count);
    void WriteRaw(const void* buffer, UINT count);
    // The C stream switches between reading and writing only across a positioning call.
    void PrepareRead();
    void PrepareWrite();
    void CheckOpen() const;
    [[noreturn]] void ThrowOsError(int osError) const;

    std::FILE* m_stream = nullptr;
    bool m_textMode = false;
    CString m_strFilePath;

private:
    enum class LastOp { none, read, write };
    mutable LastOp m_lastOp = LastOp::none;
};

class CStdioFile : public CFile {
public:
    CStdioFile() = default;
    // Opens at once; throws CFileException when the file cannot be opened.
    CStdioFile(const char* fileName, UINT openFlags);
    ~CStdioFile() override;

    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;

    // The next line without its line end; FALSE, with the text empty, when the file has no more.
    virtual BOOL ReadString(CString& text);
    virtual void WriteString(const char* text);
    // The line ReadString gave last had no line end: the file stops inside it, so a writer that
    // ends every line may have been cut off there.
    BOOL IsLastLineUnended() const { return m_bLastLineUnended; }
    // For a text file someone else wrote: a CR alone ends a line too, as a CR LF or an LF does.
    // Not for the project file, whose lines may hold a CR.
    void EndLinesAtEveryLineEnd() { m_bEveryLineEnd = true; }

protected:
    bool DefaultTextMode() const override { return true; }

private:
    BOOL ReadStringToAnyLineEnd(CString& text);

    char* m_lineBuffer = nullptr;
    size_t m_lineCapacity = 0;
    BOOL m_bLastLineUnended = FALSE;
    bool m_bEveryLineEnd = false;
};
