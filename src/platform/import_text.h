#pragma once
// The text of a file that another program wrote, a field book exported or a hand edited, as the
// imports read it: the whole file as GBK, line by line. A file that reads whole as UTF-8, with a
// byte-order mark or without, is converted from UTF-8; any other is taken as GBK as it stands.
// And the refusal an import shows for such a file: its line and what is wrong there.

#include "platform/cfile.h"
#include "platform/cstring.h"

#include <string>
#include <string_view>

class CImportText {
public:
    // Reads the whole file, or its whole lines within the first mostBytes (a preview's start);
    // FALSE, with error set, when it cannot be opened or read.
    BOOL Open(const char* path, CFileException* error, size_t mostBytes = std::string::npos);
    // Takes these bytes as the file's.
    void SetBytes(std::string bytes);
    // The next line without its line end (CR, LF or CR LF); FALSE at the end of the text.
    BOOL ReadString(CString& line);
    // The same as a view into the text, valid while the text stays as it is.
    BOOL ReadLine(std::string_view& line);
    // The line ReadString gave last ends inside a GBK character: the file was cut there.
    bool IsLineCut() const { return m_bLineCut; }
    // The whole text as GBK, line ends as in the file.
    const std::string& GetText() const { return m_text; }

private:
    std::string m_text;
    size_t m_next = 0;
    bool m_bLineCut = false;
};

// Where a line of a text from elsewhere ends, the line starting at `from`: at its CR, its LF or the
// text's end, whichever comes first, so that CR, LF and CR LF files (and a mix of them) all split
// in one pass. `next` is where the following line starts, past a CR LF pair as one; `cut` tells, in
// the same pass, that the line ends with the lead byte of a GBK character whose trail byte is
// missing (a trail byte that is a plain character's byte still belongs to its lead).
struct CTextLineEnd {
    size_t end;
    size_t next;
    bool cut;
};
CTextLineEnd FindTextLineEnd(std::string_view text, size_t from);

// Why a file is not imported: its line and what is wrong there.
class CImportRefusal {
public:
    bool IsSet() const { return m_nLine > 0; }
    void Set(int line, const CString& reason);
    // The message naming the line.
    CString GetMessage() const;
    int m_nLine = 0;
    CString m_strReason;
};

// The reasons of a line that is not whole: its last character cut, or fields missing.
inline constexpr const char* kCutCharacterReason = "该行末尾的汉字不完整，文件可能被截断";
CString MissingFieldsReason(int fields, int needed);
