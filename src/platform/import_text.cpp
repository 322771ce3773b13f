/*
 * Turns a file's bytes into GBK text and hands it out line by line. Open reads the bytes and
 * passes them to SetBytes, which settles the encoding for the whole text and rewinds; a failed
 * Open leaves the earlier text in place. ReadLine moves m_next through the text using
 * FindTextLineEnd, and ReadString copies what ReadLine views. CImportRefusal words the message for
 * a line that an import turns down.
 */
#include "platform/import_text.h"

#include "platform/byte_words.h"
#include "platform/codepage.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

bool IsContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// Every byte belongs to a well-formed UTF-8 character (no overlong forms, no surrogates), and
// at least one character is beyond ASCII: a plain ASCII file is the same in either encoding.
bool IsUtf8BeyondAscii(std::string_view text)
{
    bool beyondAscii = false;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        beyondAscii = true;
        size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        // C0 and C1 are left out because they could only start overlong forms of ASCII characters.
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            // The second byte's range depends on the lead: after E0 it starts at A0, so E0 80 80
            // is refused as overlong, and after ED it stops at 9F, below the surrogates. F0 and F4
            // are narrowed likewise, F4 to stay within U+10FFFF.
            low = c == 0xE0 ? 0xA0 : 0x80;
            high = c == 0xED ? 0x9F : 0xBF;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            low = c == 0xF0 ? 0x90 : 0x80;
            high = c == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        // A character cut off by the end of the text makes the whole text count as not UTF-8.
        if (i + length > text.size())
            return false;
        const unsigned char second = static_cast<unsigned char>(text[i + 1]);
        if (second < low || second > high)
            return false;
        for (size_t k = 2; k < length; ++k)
            if (!IsContinuation(static_cast<unsigned char>(text[i + k])))
                return false;
        i += length;
    }
    return beyondAscii;
}

} // namespace

BOOL CImportText::Open(const char* path, CFileException* error, size_t mostBytes)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary, error))
        return FALSE;
    std::string bytes;
    try {
        const size_t length = static_cast<size_t>(file.GetLength());
        bytes.resize(std::min(length, mostBytes));
        // Read in pieces a count can hold: a point cloud may be larger than 4 GB.
        constexpr size_t kPiece = 1 << 30;
        size_t got = 0;
        // Starting read at 1 only lets the loop begin; a read of 0 bytes ends it, and got then
        // holds the true length.
        for (UINT read = 1; got < bytes.size() && read > 0; got += read)
            read = file.Read(bytes.data() + got, static_cast<UINT>(std::min(kPiece, bytes.size() - got)));
        bytes.resize(got);
        // A part of the file ends with its last whole line.
        if (bytes.size() < length) {
            // With "ab\r\ncd" and mostBytes 5, "ab\r\nc" was read and "ab\r\n" stays. This also
            // keeps a preview from ending inside a UTF-8 character, which would turn the encoding
            // test. Without a line end nothing is left.
            const size_t last = bytes.find_last_of("\r\n");
            bytes.resize(last == std::string::npos ? 0 : last + 1);
        }
    } catch (const CFileException& thrown) {
        if (error)
            *error = thrown;
        return FALSE;
    }
    SetBytes(std::move(bytes));
    return TRUE;
}

void CImportText::SetBytes(std::string bytes)
{
    const bool marked = std::string_view(bytes).starts_with(kUtf8ByteOrderMark);
    if (marked)
        m_text = Utf8ToGbk(std::string_view(bytes).substr(kUtf8ByteOrderMark.size()));
    else if (IsUtf8BeyondAscii(bytes))
        m_text = Utf8ToGbk(bytes);
    else
        m_text = std::move(bytes);
    m_next = 0;
    m_bLineCut = false;
}

BOOL CImportText::ReadString(CString& line)
{
    std::string_view text;
    const BOOL read = ReadLine(text);
    // At the end of the text the view is empty, so line is cleared as well.
    line.SetString(text.data(), static_cast<int>(text.size()));
    return read;
}

BOOL CImportText::ReadLine(std::string_view& line)
{
    m_bLineCut = false;
    if (m_next >= m_text.size()) {
        line = std::string_view();
        return FALSE;
    }
    const CTextLineEnd lineEnd = FindTextLineEnd(m_text, m_next);
    line = std::string_view(m_text).substr(m_next, lineEnd.end - m_next);
    m_bLineCut = lineEnd.cut;
    m_next = lineEnd.next;
    return TRUE;
}

CTextLineEnd FindTextLineEnd(std::string_view text, size_t from)
{
    // A line end is no separator: the walk finds no field to report.
    return FindTextLineEnd(text, from, '\n', [](size_t, size_t) {});
}

void CImportRefusal::Set(int line, const CString& reason)
{
    m_nLine = line;
    m_strReason = reason;
}

CString CImportRefusal::GetMessage() const
{
    CString text;
    text.Format("文件第%d行数据有误：", m_nLine);
    return text + m_strReason + "。\n未导入任何数据。";
}

CString MissingFieldsReason(int fields, int needed)
{
    CString text;
    text.Format("该行只有%d项数据，应有%d项，数据不全", fields, needed);
    return text;
}
