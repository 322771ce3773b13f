#pragma once
// The text of a file that another program wrote, a field book exported or a hand edited, as the
// imports read it: the whole file as GBK, line by line. A file that reads whole as UTF-8, with a
// byte-order mark or without, is converted from UTF-8; any other is taken as GBK as it stands.
// And the refusal an import shows for such a file: its line and what is wrong there.

#include "platform/byte_words.h"
#include "platform/cfile.h"
#include "platform/cstring.h"

#include <algorithm>
#include <bit>
#include <cstdint>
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
    // ReadLine splitting the line at separator in the pass that finds its end: onField(from, to)
    // for each of its fields, as offsets into line. A separator byte that is the second byte of a
    // double-byte character does not split; a line ending with a separator ends with an empty
    // field, an empty line has none. Line begins where the line does before the first field is
    // given, and ends where the line does once all are.
    template <class OnField>
    BOOL ReadLineFields(std::string_view& line, char separator, OnField onField);
    // The first byte of the line ReadLine would give next, 0 at the end of the text.
    char NextByte() const { return m_next < m_text.size() ? m_text[m_next] : '\0'; }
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

// FindTextLineEnd calling onField(from, to) in the same pass for each field of the line, split at
// separator (a plain byte other than CR and LF), as offsets into the text.
template <class OnField>
CTextLineEnd FindTextLineEnd(std::string_view text, size_t from, char separator, OnField onField)
{
    const size_t size = text.size();
    const size_t start = std::min(from, size);
    size_t at = start;
    size_t field = at;
    // No byte of a character after its lead is CR or LF, so the first of them ends the line; a
    // separator after a lead byte that starts a character is that character's, which is looked
    // at only behind a lead byte. Eight bytes at a time, names in Chinese among them.
    const auto split = [&](size_t hit) {
        if (hit > field && IsGbkLeadByte(static_cast<unsigned char>(text[hit - 1]))
            && IsSecondByteAt(text, field, hit))
            return;
        onField(field, hit);
        field = hit + 1;
    };
    for (;;) {
        if (at + 8 > size) {
            while (at < size && text[at] != '\n' && text[at] != '\r') {
                if (text[at] == separator)
                    split(at);
                ++at;
            }
            break;
        }
        const uint64_t word = LoadWord(text.data() + at);
        const uint64_t ends = BytesEqualTo(word, '\n') | BytesEqualTo(word, '\r');
        uint64_t hits = BytesEqualTo(word, separator);
        if (ends != 0)
            hits &= (ends & (0 - ends)) - 1;
        for (; hits != 0; hits &= hits - 1)
            split(at + static_cast<size_t>(std::countr_zero(hits)) / 8);
        if (ends != 0) {
            at += static_cast<size_t>(std::countr_zero(ends)) / 8;
            break;
        }
        at += 8;
    }
    if (at > start)
        onField(field, at);
    const bool cut = at > field && IsGbkLeadByte(static_cast<unsigned char>(text[at - 1]))
                     && IsSecondByteAt(text, field, at);
    if (at == size)
        return {size, size, cut};
    return {at, at + (text[at] == '\r' && at + 1 < size && text[at + 1] == '\n' ? 2 : 1), cut};
}

template <class OnField>
BOOL CImportText::ReadLineFields(std::string_view& line, char separator, OnField onField)
{
    m_bLineCut = false;
    if (m_next >= m_text.size()) {
        line = std::string_view();
        return FALSE;
    }
    const size_t start = m_next;
    // The fields are taken out of line while its end is still looked for.
    line = std::string_view(m_text).substr(start);
    const CTextLineEnd lineEnd = FindTextLineEnd(m_text, start, separator,
                                                 [&](size_t from, size_t to) { onField(from - start, to - start); });
    line = line.substr(0, lineEnd.end - start);
    m_bLineCut = lineEnd.cut;
    m_next = lineEnd.next;
    return TRUE;
}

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
