#pragma once
// The project file's line stream. Every line of a project file passes through it; with a key made
// from the project's password each byte of a line is stored as two shifted hexadecimal digits,
// without a key lines pass unchanged, so plain and enciphered files share one code path.
// The cipher only hides the contents from casual reading; it is part of the file format.

#include "platform/cfile.h"
#include "platform/cstring.h"
#include "platform/types.h"

#include <functional>
#include <string>
#include <string_view>

class CCryptFile : public CStdioFile {
public:
    // Subtracted from the sum of a hexadecimal digit and a key digit (both '0'..'9' or 'A'..'F',
    // so the sum is 96..140). They keep every enciphered character printable and free of blanks:
    // first characters of a pair fall in '0'..'\', second ones in '5'..'a'. Changing either value
    // makes every enciphered project file unreadable.
    static constexpr int kFirstOffset = 0x30;
    static constexpr int kSecondOffset = 0x2B;

    CCryptFile();

    // The key of a password: empty for an empty password (plain mode), else the hexadecimal byte
    // values of the password repeated to 8 characters.
    static CString MakeKey(const CString& password);
    // Called once, before the first line is read or written.
    void SetKey(CString password);
    const CString& GetKey() const { return m_strKey; }

    // Writes text, enciphered when asked and a key is set; the caller ends lines with "\n".
    void WriteString(const CString& text, BOOL encipher);
    // The next line without its line end. FALSE at the end of the file, and also when a line to be
    // deciphered is damaged (a character pair that is not a hexadecimal number, or an odd number of
    // characters, as a wrong password or an edited file gives): the line then comes back empty,
    // IsLastLineDamaged() tells it from the end of the file, and reading may go on.
    BOOL ReadString(CString& line, BOOL decipher);

    // Leaves the line just read with ReadString for the next read: a section reader that meets
    // another section's marker hands it back to the document this way.
    void PutBack(const CString& line);

    // The base class's plain line reading, which a terrain model's text inside a section goes
    // through. While a stop is set, a line for which it answers true is left for the next read
    // and the reading answers FALSE as at the end of the file: a model cut short does not take
    // the lines of the section's frame behind it.
    BOOL ReadString(CString& line) override;
    void SetPlainLineStop(std::function<bool(const CString& line)> stop) { m_plainLineStop = std::move(stop); }

    // The lines from the reading position on, as ReadString(line, FALSE) gives them, read where
    // they stand: the file is read a large block at a time into a buffer of the reader's own and
    // each line is a view into it, valid until the next, for blocks of millions of rows, which
    // would cost a call into the C library and a copy each. While one reads, nothing else reads
    // the file; Finish leaves the reading position just after the last line given.
    class CLinesInPlace {
    public:
        explicit CLinesInPlace(CCryptFile& file);
        // The next line without its line end; false at the end of the file.
        bool Next(std::string_view& line);
        // The same, the line's end found by split(text), given the buffered text from the line's
        // start on: the length of the line text begins with, up to its first line feed, or
        // text.size() when text holds none. A reader that splits each line finds its end in the
        // same pass. split is called again from the line's start once more of the file is read;
        // what its last call found is the line's.
        template <class Split>
        bool Next(std::string_view& line, Split split);
        // The line Next gave last had no line end, as CStdioFile::IsLastLineUnended tells.
        bool IsLastLineUnended() const { return m_bUnended; }
        // Where in the file the line after the one given last starts.
        ULONGLONG GetPosition() const { return m_nBufferStart + m_nNext; }
        void Finish();

    private:
        void BeginLine();
        // Keeps the lines not yet given and reads on after them, up to the end of the file.
        void ReadOn();

        CCryptFile& m_file;
        std::string m_buffer;
        ULONGLONG m_nBufferStart = 0; // where in the file the buffer's first byte stands
        size_t m_nNext = 0;           // the start of the next line in the buffer
        size_t m_nFilled = 0;
        bool m_bAtEnd = false;
        bool m_bUnended = false;
    };

    // Reading reports how far into the file it has come, in percent, each time the figure grows.
    void SetReadProgress(std::function<void(int percent)> report);

    BOOL IsLastLineDamaged() const { return m_bLastLineDamaged; }
    // Damaged lines met since the file object was made.
    int GetDamagedLineCount() const { return m_nDamagedLines; }

    // One line through the cipher without a file; Decipher returns false for a damaged line, and
    // plain may be line itself.
    static CString Encipher(const CString& text, const CString& key);
    static bool Decipher(const CString& line, const CString& key, CString& plain);
    static bool Decipher(std::string_view line, const CString& key, CString& plain);
    // A line read in place, as ReadString(line, TRUE) would give it: in a file with a key it is
    // deciphered into plain and becomes a view of it, empty when the cipher refuses it (false).
    bool DecipherInPlace(std::string_view& line, CString& plain) const;

private:
    void ReportReadProgress();
    void ReportReadPosition(ULONGLONG position);
    // Moves the reading position back over the line just read, length bytes as it stands on disk.
    void SeekBackOver(ULONGLONG length);

    CString m_strKey;
    std::function<void(int)> m_readProgress;
    std::function<bool(const CString&)> m_plainLineStop;
    ULONGLONG m_nReadLength = 0;
    int m_nLinesSinceReport = 0;
    int m_nPercentReported = -1;
    BOOL m_bLastLineDamaged = FALSE;
    int m_nDamagedLines = 0;
};

template <class Split>
bool CCryptFile::CLinesInPlace::Next(std::string_view& line, Split split)
{
    BeginLine();
    for (;;) {
        const std::string_view text(m_buffer.data() + m_nNext, m_nFilled - m_nNext);
        size_t length = split(text);
        if (length < text.size()) {
            m_nNext += length + 1;
        } else if (!m_bAtEnd) {
            ReadOn();
            continue;
        } else if (length == 0) {
            return false;
        } else {
            // The file ends inside its last line; one cut between the CR and the LF of its line end
            // still holds the whole line.
            m_nNext = m_nFilled;
            m_bUnended = text[length - 1] != '\r';
        }
        // In text mode the CR of a CR LF pair belongs to the line end, and so does a CR that ends
        // the file.
        if (m_file.m_textMode && length > 0 && text[length - 1] == '\r')
            --length;
        line = std::string_view(text.data(), length);
        return true;
    }
}
