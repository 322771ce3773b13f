#include "alignment/file/whole_line_section_format.h"
#include "geometry/field_scan.h"
#include "platform/byte_words.h"
#include "platform/user_interaction.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>

bool IsSectionMarkerLine(const CString& line)
{
    static const char kHyphens[] = "--------";
    const int n = line.GetLength();
    if (n < 17 || line == kSectionTerminator)
        return false;
    const std::string_view s = line.view();
    return s.compare(0, 8, kHyphens) == 0 && s.compare(s.size() - 8, 8, kHyphens) == 0 &&
           line.Find(',') < 0 && line.Find('|') < 0 && line.Find(':') < 0;
}

bool IsSectionFrameLine(const CString& line, bool (*isOpening)(const CString& line))
{
    if (!OpensAsFrameLine(line.view()))
        return false;
    return line == kSectionTerminator || IsSectionMarkerLine(line) || isOpening(line);
}

bool HoldsAfterFirst(const CString& line, const char* text)
{
    int found = line.Find(text);
    if (found == 0)
        found = line.Find(text, 1);
    return found > 0;
}

namespace {

// The bytes of the character a lead byte starts at i: two when its second byte is a GBK one
// (0x40..0xFE, never 0x7F), four for a character GBK lacks in its four-byte form, 0 before
// anything else (a line end, a zero byte, a separator), which is no character and is not kept.
size_t LeadCharacterLength(std::string_view in, size_t i)
{
    if (IsFourByteFormAt(in, i))
        return 4;
    if (i + 1 >= in.size())
        return 0;
    const auto c = static_cast<unsigned char>(in[i + 1]);
    return c >= 0x40 && c <= 0xFE && c != 0x7F ? 2 : 0;
}

// A control byte other than the tab, or 0xFF, which starts no character: no text typed or
// imported holds one, so none is written and a line holding one is no line of ours. The byte 0x80
// is GBK's euro sign.
bool IsStrayByte(unsigned char c)
{
    return (c < 0x20 && c != '\t') || c == 0xFF;
}

// Walks GBK text eight plain bytes at a time, byte by byte only around other ones, as stores
// check every cell of large tables and writers every row, names in Chinese among numbers. Each
// word of printable bytes goes to onPlainWord, each other single-byte character to onByte; false
// at a broken double-byte character, a stray byte or where a handler answers false. The last
// bytes of a text of eight or more go as the word that ends it, the bytes before them made a
// letter, which no handler looks for: rows end in a few bytes each.
template <class OnPlainWord, class OnByte>
bool ScanText(std::string_view in, OnPlainWord onPlainWord, OnByte onByte)
{
    for (size_t i = 0; i < in.size();) {
        if (in.size() >= 8) {
            const size_t left = in.size() - i;
            const uint64_t word = left >= 8 ? LoadWord(in.data() + i)
                                            : LoadWord(in.data() + in.size() - 8) >> (8 * (8 - left)) |
                                                  (kEachByte * 'A') << (8 * left);
            if (!HoldsByteOutside(word, 0x20, 0x7E)) {
                if (!onPlainWord(word, i))
                    return false;
                i += std::min<size_t>(left, 8);
                continue;
            }
        }
        for (const size_t end = std::min(i + 8, in.size()); i < end; ++i) {
            const auto c = static_cast<unsigned char>(in[i]);
            if (IsGbkLeadByte(c)) {
                const size_t length = LeadCharacterLength(in, i);
                if (length == 0)
                    return false;
                i += length - 1;
                continue;
            }
            if (IsStrayByte(c) || !onByte(c, i))
                return false;
        }
    }
    return true;
}

// Most texts hold nothing to change; they are left as they are without a copy.
bool NeedsNoChange(std::string_view in, int flags)
{
    if (in.empty())
        return true;
    if (!(flags & SafeKeepSpaces) && (in.front() == ' ' || in.back() == ' '))
        return false;
    const bool commaCounts = flags & SafeComma;
    const bool barCounts = flags & SafeBar;
    const bool semicolonCounts = flags & SafeSemicolon;
    const bool plain = ScanText(
        in,
        [&](uint64_t word, size_t) {
            return !(commaCounts && BytesEqualTo(word, ',')) && !(barCounts && BytesEqualTo(word, '|')) &&
                   !(semicolonCounts && BytesEqualTo(word, ';'));
        },
        [&](unsigned char c, size_t) {
            return !(c == ',' && commaCounts) && !(c == '|' && barCounts) && !(c == ';' && semicolonCounts);
        });
    return plain && (!(flags & SafeClosingMark) || in.find("]") == std::string::npos);
}

} // namespace

int WholeLineRowSafeFlags(const CString& key)
{
    static const char* const kClosingBlocks[] = {
        "PMZD_ZHCHX",   "PMZD_ZBCHX",    "PMZD_BKCHX",    "PMZD_SBXJGW",   "PMZD_QH_BODY",
        "PMZD_QH_BZQ",  "PMZD_QH_ZHP",   "PMZD_DZHFY_D",  "PMZD_DZHFY_LX", "PMZD_DZHFY_FZ",
    };
    for (const char* block : kClosingBlocks)
        if (key == block)
            return SafeComma | SafeClosingMark;
    // The tunnel's blast-hole blocks of the lining stages end at any line holding their closing
    // name.
    if (key.Find("SD_LXDMPYZB") == 0)
        return SafeComma | SafeClosingMark;
    return SafeComma;
}

int WholeLineCellSafeFlags(const CString& key, int column, int plates)
{
    if (key.Find("PMZD_DLBXL") == 0 || key.Find("PMZD_DLBXR") == 0)
        return kEdgeLineCellFlags;
    if (key == "PMZD_LK" || key == "PMZD_HP")
        return column >= 3 && column < 3 + plates ? kPlateValueFlags : kPlateRowTextFlags;
    return WholeLineRowSafeFlags(key);
}

bool MakeSectionTextSafe(CString& text, int flags)
{
    const std::string_view in = text.view();
    if (NeedsNoChange(in, flags))
        return false;
    std::string out;
    out.reserve(in.size() + 8);
    bool changed = false;
    for (size_t i = 0; i < in.size();) {
        const auto c = static_cast<unsigned char>(in[i]);
        if (IsGbkLeadByte(c)) {
            if (const size_t length = LeadCharacterLength(in, i); length > 0) {
                out.append(in, i, length);
                i += length;
            } else {
                out += '?';
                changed = true;
                ++i;
            }
            continue;
        }
        if (c == 0xFF) {
            out += '?';
            changed = true;
        } else if (IsStrayByte(c)) {
            // A CR LF pair is one line break.
            if (c == '\r' && i + 1 < in.size() && in[i + 1] == '\n')
                ++i;
            out += ' ';
            changed = true;
        } else if (c == ',' && (flags & SafeComma)) {
            out += "，";
            changed = true;
        } else if (c == '|' && (flags & SafeBar)) {
            out += "｜";
            changed = true;
        } else if (c == ';' && (flags & SafeSemicolon)) {
            out += "；";
            changed = true;
        } else {
            out += static_cast<char>(c);
        }
        ++i;
    }
    CString result(std::move(out));
    if (flags & SafeClosingMark) {
        if (result.Replace("结束]", "结束］") > 0)
            changed = true;
    }
    if (!(flags & SafeKeepSpaces))
        result.Trim(' ');
    text = result;
    return changed;
}

bool IsSectionTextSafe(const CString& text, int flags) { return NeedsNoChange(text.view(), flags); }

bool IsSectionRowSafe(std::string_view row, int count)
{
    // One pass over the row taken as one text, as writers test every row of large sections: GBK
    // characters whole and no stray byte (then no "," lies inside a character), and no blank
    // beside a separator or at either end.
    const size_t n = row.size();
    if (n > 0 && (row.front() == ' ' || row.back() == ' '))
        return false;
    const auto clear = [&](size_t at) {
        return !(at > 0 && row[at - 1] == ' ') && !(at + 1 < n && row[at + 1] == ' ');
    };
    // The first and the last byte of a word: a blank beside a separator there may lie in the
    // next or the previous word.
    constexpr uint64_t kEndBytes = 0x8000000000000080;
    int separators = 0;
    const bool safe = ScanText(
        row,
        [&](uint64_t word, size_t i) {
            const uint64_t commas = BytesEqualTo(word, ',');
            separators += CountTopBits(commas);
            if (commas && (BytesEqualTo(word, ' ') || (commas & kEndBytes))) {
                for (uint64_t hits = commas; hits != 0; hits &= hits - 1)
                    if (!clear(i + static_cast<size_t>(std::countr_zero(hits)) / 8))
                        return false;
            }
            return true;
        },
        [&](unsigned char c, size_t i) {
            if (c != ',')
                return true;
            ++separators;
            return clear(i);
        });
    return safe && separators == count - 1;
}

bool IsWrittenSectionText(const CString& line)
{
    return IsWrittenSectionText(line.view());
}

bool IsWrittenSectionText(std::string_view line)
{
    // What the safe form of a whole line leaves as it is.
    return NeedsNoChange(line, SafeKeepSpaces);
}

int SplitWrittenRow(std::string_view s, char separator, std::string_view* fields, int room, CByteClasses* classes)
{
    int count = 0;
    const bool printable = ForEachClassedField(s, separator, [&](size_t from, size_t to, const CByteClasses& bytes) {
        if (count < room) {
            fields[count] = TrimmedField(s, from, to);
            if (classes)
                classes[count] = TrimmedFieldClasses(s, from, to, fields[count], bytes);
        }
        ++count;
    });
    // The walk splits a line of whole characters where a walk over its characters would.
    if (!printable && !IsWrittenSectionText(s))
        return -1;
    return count;
}

namespace {

constexpr int kMaxListedPlaces = 20;

} // namespace

void CChangedTextPlaces::Note(const CString& place)
{
    if (m_nPlaces < kMaxListedPlaces)
        m_strPlaces += place + "\r\n";
    else if (m_nPlaces == kMaxListedPlaces)
        m_strPlaces += "……\r\n";
    ++m_nPlaces;
}

void CChangedTextPlaces::NoteRow(const char* block, int row)
{
    CString place;
    place.Format("%s第%d行", block, row);
    Note(place);
}

void CChangedTextPlaces::Report(const char* what, const char* separators, const char* twins) const
{
    if (m_nPlaces == 0)
        return;
    AfxMessageBox(CString("以下位置的文字含有数据分隔符（") + separators + "）或换行，保存" + what +
                      "时已分别替换为全角" + twins + "或空格：\r\n" + m_strPlaces,
                  MB_OK | MB_ICONINFORMATION);
}
