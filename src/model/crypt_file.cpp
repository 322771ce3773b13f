#include "model/crypt_file.h"
#include "platform/byte_words.h"
#include "platform/vector_state.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr int kKeyBytes = 8;
constexpr const char* kHexDigits = "0123456789ABCDEF";

// The value of a hexadecimal digit as the C library reads it, or -1.
int HexValue(unsigned char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Where the first line feed in [from, end) stands, or end. Most lines are short: their first
// 64 bytes are looked at sixteen at a time where the processor compares them so, eight at a time
// elsewhere, without a call into the C library; the rest of a longer line, as record rows are,
// goes to the library's vector search.
const char* FindLineFeed(const char* from, const char* end)
{
#if defined(__SSE2__)
    const __m128i lineFeeds = _mm_set1_epi8('\n');
    for (int k = 0; k < 4 && end - from >= 16; ++k, from += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        if (const unsigned hits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, lineFeeds))))
            return from + std::countr_zero(hits);
    }
#endif
    constexpr int kWordsAtFirst = 2;
    for (int k = 0; k < kWordsAtFirst && end - from >= 8; ++k, from += 8)
        if (const uint64_t hits = BytesEqualTo(LoadWord(from), '\n'))
            return from + std::countr_zero(hits) / 8;
    if (end - from >= 8) {
        const void* const lineFeed = std::memchr(from, '\n', static_cast<size_t>(end - from));
        return lineFeed ? static_cast<const char*>(lineFeed) : end;
    }
    while (from < end && *from != '\n')
        ++from;
    return from;
}

} // namespace

CCryptFile::CCryptFile() = default;

CString CCryptFile::MakeKey(const CString& password)
{
    if (password.IsEmpty())
        return CString();
    std::string repeated = password.str();
    while (repeated.size() < static_cast<size_t>(kKeyBytes))
        repeated += repeated;
    repeated.resize(kKeyBytes);

    std::string key;
    key.reserve(2 * kKeyBytes);
    for (const char ch : repeated) {
        const auto b = static_cast<unsigned char>(ch);
        key += kHexDigits[b >> 4];
        key += kHexDigits[b & 0x0F];
    }
    return CString(key);
}

void CCryptFile::SetKey(CString password)
{
    m_strKey = MakeKey(password);
}

CString CCryptFile::Encipher(const CString& text, const CString& key)
{
    if (key.IsEmpty())
        return text;
    const std::string_view in = text.view();
    const std::string_view k = key.view();
    CString enciphered;
    char* out = enciphered.GetBufferSetLength(static_cast<int>(2 * in.size()));
    for (size_t i = 0; i < in.size(); ++i) {
        const auto b = static_cast<unsigned char>(in[i]);
        const size_t j = 2 * (i % kKeyBytes);
        out[2 * i] = static_cast<char>(kHexDigits[b >> 4] + k[j] - kFirstOffset);
        out[2 * i + 1] = static_cast<char>(kHexDigits[b & 0x0F] + k[j + 1] - kSecondOffset);
    }
    return enciphered;
}

bool CCryptFile::Decipher(const CString& line, const CString& key, CString& plain)
{
    if (key.IsEmpty()) {
        plain = line;
        return true;
    }
    return Decipher(line.view(), key, plain);
}

bool CCryptFile::Decipher(std::string_view in, const CString& key, CString& plain)
{
    if (key.IsEmpty()) {
        plain.SetString(in.data(), static_cast<int>(in.size()));
        return true;
    }
    const std::string_view k = key.view();
    // Enciphered lines are written in whole pairs; half a pair means the line was altered.
    if (in.size() % 2 != 0) {
        plain.Empty();
        return false;
    }
    CString deciphered;
    char* out = deciphered.GetBufferSetLength(static_cast<int>(in.size() / 2));
    for (size_t i = 0; i < in.size(); i += 2) {
        const size_t j = i % (2 * kKeyBytes);
        const auto high = static_cast<unsigned char>(in[i] - k[j] + kFirstOffset);
        const auto low = static_cast<unsigned char>(in[i + 1] - k[j + 1] + kSecondOffset);
        const int h = HexValue(high);
        const int l = HexValue(low);
        // Taking the leading digits of a bad pair would hand the section readers invented bytes.
        if (h < 0 || l < 0) {
            plain.Empty();
            return false;
        }
        out[i / 2] = static_cast<char>(h * 16 + l);
    }
    plain = std::move(deciphered);
    return true;
}

void CCryptFile::WriteString(const CString& text, BOOL encipher)
{
    if (text.IsEmpty())
        return;
    // Written by length: a line kept as it stood may hold a zero byte, and stopping there would
    // also drop its line break and join the next line to it.
    if (!encipher || m_strKey.IsEmpty()) {
        Write(text.GetString(), static_cast<UINT>(text.GetLength()));
        return;
    }
    std::string body = text.str();
    const bool endsLine = body.back() == '\n';
    while (!body.empty() && body.back() == '\n')
        body.pop_back();
    CString out = Encipher(CString(body), m_strKey);
    if (endsLine)
        out += '\n';
    Write(out.GetString(), static_cast<UINT>(out.GetLength()));
}

BOOL CCryptFile::ReadString(CString& line, BOOL decipher)
{
    m_bLastLineDamaged = FALSE;
    if (!CStdioFile::ReadString(line))
        return FALSE;
    if (m_readProgress)
        ReportReadProgress();
    if (!decipher || m_strKey.IsEmpty())
        return TRUE;
    if (!Decipher(line, m_strKey, line)) {
        m_bLastLineDamaged = TRUE;
        ++m_nDamagedLines;
        return FALSE;
    }
    return TRUE;
}

bool CCryptFile::DecipherInPlace(std::string_view& line, CString& plain) const
{
    if (m_strKey.IsEmpty())
        return true;
    const bool deciphered = Decipher(line, m_strKey, plain);
    line = plain.view();
    return deciphered;
}

CCryptFile::CLinesInPlace::CLinesInPlace(CCryptFile& file)
    : m_file(file), m_buffer(256 * 1024, '\0'), m_nBufferStart(file.GetPosition())
{
}

void CCryptFile::CLinesInPlace::BeginLine()
{
    m_bUnended = false;
    // The C library's routines may leave the vector registers as they do for ReadString.
    ClearVectorUpperHalves();
}

bool CCryptFile::CLinesInPlace::Next(std::string_view& line)
{
    return Next(line, [](std::string_view text) {
        return static_cast<size_t>(FindLineFeed(text.data(), text.data() + text.size()) - text.data());
    });
}

void CCryptFile::CLinesInPlace::ReadOn()
{
    const size_t kept = m_nFilled - m_nNext;
    std::memmove(m_buffer.data(), m_buffer.data() + m_nNext, kept);
    m_nBufferStart += m_nNext;
    m_nNext = 0;
    // A line longer than the buffer grows it.
    if (kept == m_buffer.size())
        m_buffer.resize(2 * m_buffer.size());
    const UINT got = m_file.ReadRaw(m_buffer.data() + kept, static_cast<UINT>(m_buffer.size() - kept));
    m_nFilled = kept + got;
    if (m_file.m_readProgress)
        m_file.ReportReadPosition(m_nBufferStart + m_nFilled);
    m_bAtEnd = got == 0;
}

void CCryptFile::CLinesInPlace::Finish()
{
    m_file.Seek(static_cast<LONGLONG>(GetPosition()), CFile::begin);
}

void CCryptFile::SetReadProgress(std::function<void(int percent)> report)
{
    m_readProgress = std::move(report);
    m_nReadLength = m_readProgress ? GetLength() : 0;
    m_nLinesSinceReport = 0;
    m_nPercentReported = -1;
}

void CCryptFile::ReportReadProgress()
{
    // The position costs a system call: it is asked for every few thousand lines only.
    constexpr int kLinesPerLook = 2048;
    if (++m_nLinesSinceReport < kLinesPerLook || m_nReadLength == 0)
        return;
    m_nLinesSinceReport = 0;
    ReportReadPosition(GetPosition());
}

void CCryptFile::ReportReadPosition(ULONGLONG position)
{
    if (m_nReadLength == 0)
        return;
    const int percent = static_cast<int>(position * 100 / m_nReadLength);
    if (percent > m_nPercentReported) {
        m_nPercentReported = percent;
        m_readProgress(percent);
    }
}

BOOL CCryptFile::ReadString(CString& line)
{
    if (!CStdioFile::ReadString(line))
        return FALSE;
    if (m_readProgress)
        ReportReadProgress();
    if (m_plainLineStop && m_plainLineStop(line)) {
        SeekBackOver(static_cast<ULONGLONG>(line.GetLength()));
        line.Empty();
        return FALSE;
    }
    return TRUE;
}

void CCryptFile::PutBack(const CString& line)
{
    // Two characters per byte when enciphered.
    const ULONGLONG length = static_cast<ULONGLONG>(line.GetLength());
    SeekBackOver(m_strKey.IsEmpty() ? length : 2 * length);
}

void CCryptFile::SeekBackOver(ULONGLONG length)
{
    // The line's start is found back from the position after it (asking for the position before
    // every line would cost a system call each): its characters and its line end as it stands on
    // disk.
    const ULONGLONG end = GetPosition();
    CFile raw;
    char tail[2] = {};
    if (end < 1 || !raw.Open(GetFilePath(), CFile::modeRead | CFile::typeBinary))
        return;
    const ULONGLONG from = end >= 2 ? end - 2 : 0;
    raw.Seek(static_cast<LONGLONG>(from), CFile::begin);
    const UINT got = raw.Read(tail, static_cast<UINT>(end - from));
    raw.Close();
    const char last = got > 0 ? tail[got - 1] : '\0';
    if (last == '\n')
        length += (got == 2 && tail[0] == '\r') ? 2 : 1;
    else if (last == '\r')
        length += 1;
    if (length <= end)
        Seek(static_cast<LONGLONG>(end - length), CFile::begin);
}
