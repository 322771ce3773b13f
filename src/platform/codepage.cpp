/*
 * Converts text between GBK, UTF-8, Qt strings and other code pages through iconv, and finds where
 * a text stops being plain GBK. Converter runs the iconv loop, and each caller hands it a handler
 * that decides what to write where iconv stops and how many bytes to pass over. The Qt and code
 * page functions are built on GbkToUtf8 and Utf8ToGbk. Those keep a converter per thread, because
 * an iconv descriptor carries state between calls; the table of GBK pairs is filled once and then
 * only read, so threads share it.
 */
#include "platform/codepage.h"

#include <cerrno>
#include <iconv.h>
#include <map>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <vector>

namespace {

// Owns one iconv descriptor. Copying is deleted because a second owner would close the same
// descriptor again.
class Converter {
public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from))
    {
        // iconv_open reports failure with this value, not with null. Throwing here means the
        // destructor never runs on a descriptor that was not opened.
        if (m_cd == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error("iconv cannot convert between GBK and UTF-8");
    }
    ~Converter() { iconv_close(m_cd); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // onError(text, pos, out) appends what stands for the unconvertible character at pos and
    // gives its length.
    template <typename OnError>
    std::string Convert(std::string_view text, OnError onError)
    {
        std::string out;
        // A two-byte character usually grows to three bytes in UTF-8, so 100 bytes reserve 154.
        // This is only an estimate; the string still grows when needed.
        out.reserve(text.size() * 3 / 2 + 4);
        char buffer[1024];
        char* in = const_cast<char*>(text.data());
        size_t inLeft = text.size();
        // The descriptor is reused from call to call, so it is put back to its initial state
        // before new text.
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        while (inLeft > 0) {
            char* outPtr = buffer;
            size_t outLeft = sizeof buffer;
            const size_t rc = iconv(m_cd, &in, &inLeft, &outPtr, &outLeft);
            out.append(buffer, outPtr - buffer);
            // E2BIG only means that the buffer is full: its bytes are already appended, and the
            // loop goes on from where iconv left the input. Any other error, a character cut off
            // at the text's end included, goes to the handler.
            if (rc == static_cast<size_t>(-1) && errno != E2BIG) {
                const size_t pos = text.size() - inLeft;
                // The handler may claim more bytes than are left, so the skip is capped to keep
                // inLeft from wrapping round. It must claim at least one, or the loop would never
                // end.
                const size_t skip = std::min(inLeft, onError(text, pos, out));
                in += skip;
                inLeft -= skip;
                iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
            }
        }
        return out;
    }

private:
    iconv_t m_cd;
};

// Counts the bytes of the possibly broken character at pos, at least 1 and never past the text's
// end. E2 82 followed by "A" promises three bytes but gives 2, so the "A" is kept; a stray
// continuation byte counts as 1.
size_t Utf8CharLength(std::string_view text, size_t pos)
{
    const unsigned char c = static_cast<unsigned char>(text[pos]);
    size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    if (c >= 0x80 && c < 0xC0)
        len = 1;
    for (size_t i = 1; i < len; ++i) {
        if (pos + i >= text.size() || (static_cast<unsigned char>(text[pos + i]) & 0xC0) != 0x80)
            return i;
    }
    return len;
}

// Skipping the whole character gives one "?" for each character rather than one for each of its
// bytes.
size_t ReplaceUtf8Char(std::string_view text, size_t pos, std::string& out)
{
    out += '?';
    return Utf8CharLength(text, pos);
}

// Private-use characters the system's GB18030 converter has no bytes for. Eighteen take the
// four-byte forms later editions of the standard give them; six, whose old two-byte forms now
// stand for characters beyond the basic plane, take four-byte forms no character uses.
struct PrivateUseForm {
    char16_t character;
    // Four bytes without a zero among them, so comparing or appending them as a C string takes
    // them whole.
    const char* bytes;
};
constexpr PrivateUseForm kPrivateUseForms[] = {
    {0xE78D, "\x84\x31\x82\x36"}, {0xE78E, "\x84\x31\x82\x37"}, {0xE78F, "\x84\x31\x82\x38"},
    {0xE790, "\x84\x31\x82\x39"}, {0xE791, "\x84\x31\x83\x30"}, {0xE792, "\x84\x31\x83\x31"},
    {0xE793, "\x84\x31\x83\x32"}, {0xE794, "\x84\x31\x83\x33"}, {0xE795, "\x84\x31\x83\x34"},
    {0xE796, "\x84\x31\x83\x35"}, {0xE81E, "\x82\x35\x90\x37"}, {0xE826, "\x82\x35\x90\x38"},
    {0xE82B, "\x82\x35\x90\x39"}, {0xE82C, "\x82\x35\x91\x30"}, {0xE832, "\x82\x35\x91\x31"},
    {0xE843, "\x82\x35\x91\x32"}, {0xE854, "\x82\x35\x91\x33"}, {0xE864, "\x82\x35\x91\x34"},
    {0xE816, "\x84\x31\xA5\x30"}, {0xE817, "\x84\x31\xA5\x31"}, {0xE818, "\x84\x31\xA5\x32"},
    {0xE831, "\x84\x31\xA5\x33"}, {0xE83B, "\x84\x31\xA5\x34"}, {0xE855, "\x84\x31\xA5\x35"},
};

// Spreads the 16 bits over three bytes as 4, 6 and 6 bits: U+E000 becomes EE 80 80.
std::string Utf8Of(char16_t character)
{
    // Every private-use character takes three bytes.
    return {static_cast<char>(0xE0 | (character >> 12)),
            static_cast<char>(0x80 | ((character >> 6) & 0x3F)),
            static_cast<char>(0x80 | (character & 0x3F))};
}

// The euro sign is the one GBK character whose GB18030 bytes differ: GBK holds it as 0x80.
constexpr std::string_view kEuroUtf8 = "\xE2\x82\xAC";
constexpr char kEuroGbk = '\x80';

} // namespace

std::string GbkToUtf8(std::string_view gbk)
{
    // GB18030 reads every GBK character as GBK does, and the forms paths give the rest.
    thread_local Converter converter("UTF-8", "GB18030");
    return converter.Convert(gbk, [](std::string_view text, size_t pos, std::string& out) {
        // The GB18030 converter stops at a lone 0x80, which is why the euro is handled among the
        // errors.
        if (text[pos] == kEuroGbk) {
            out += kEuroUtf8;
            return size_t{1};
        }
        for (const PrivateUseForm& form : kPrivateUseForms) {
            // Near the text's end substr gives fewer than four bytes, which match no form.
            if (text.substr(pos, 4) == form.bytes) {
                out += Utf8Of(form.character);
                return size_t{4};
            }
        }
        // Only one byte is given up, so reading resumes at the very next one.
        out += '?';
        return size_t{1};
    });
}

std::string Utf8ToGbk(std::string_view utf8)
{
    thread_local Converter converter("GB18030", "UTF-8");
    const auto convert = [](std::string_view text) {
        return converter.Convert(text, [](std::string_view rest, size_t pos, std::string& out) {
            for (const PrivateUseForm& form : kPrivateUseForms) {
                if (rest.substr(pos, 3) == Utf8Of(form.character)) {
                    out += form.bytes;
                    return size_t{3};
                }
            }
            return ReplaceUtf8Char(rest, pos, out);
        });
    };
    std::string out;
    // The euro has to be cut out beforehand: GB18030 has bytes of its own for it, so the converter
    // would not fail there and the handler would never see it. For "5€x" the loop converts "5",
    // appends 0x80, moves start to 4, converts "x" and returns.
    for (size_t start = 0;;) {
        const size_t euro = utf8.find(kEuroUtf8, start);
        out += convert(utf8.substr(start, euro == std::string_view::npos ? euro : euro - start));
        if (euro == std::string_view::npos)
            return out;
        out += kEuroGbk;
        start = euro + kEuroUtf8.size();
    }
}

std::string CodePageToGbk(std::string_view text, const char* encoding)
{
    // Through UTF-8, so that a byte the code page lacks never takes its neighbour with it.
    thread_local std::map<std::string, std::unique_ptr<Converter>, std::less<>> converters;
    // The map's std::less<> lets it be searched by a string_view, without building a std::string
    // for each call.
    auto found = converters.find(std::string_view(encoding));
    // An encoding iconv does not know makes the constructor throw before emplace runs, so the map
    // gains no empty entry.
    if (found == converters.end())
        found = converters.emplace(encoding, std::make_unique<Converter>("UTF-8", encoding)).first;
    return Utf8ToGbk(found->second->Convert(text, [](std::string_view, size_t, std::string& out) {
        out += '?';
        return size_t{1};
    }));
}

QString ToQString(const CString& gbk)
{
    return QString::fromStdString(GbkToUtf8(gbk.str()));
}

CString FromQString(const QString& text)
{
    return CString(Utf8ToGbk(text.toStdString()));
}

std::size_t GbkPrefixLength(std::string_view text)
{
    // Which double-byte characters GBK holds, a bit for each lead and second byte, read once from
    // the system's GBK table.
    static const std::vector<bool> gbkPairs = [] {
        // One bit for each value of lead << 8 | trail. Pairs outside the loops' ranges stay false,
        // among them those whose second byte is a digit, as in the four-byte forms.
        std::vector<bool> pairs(0x10000);
        // Plain GBK is asked here, not GB18030, which would also accept pairs that GBK lacks.
        Converter converter("UTF-8", "GBK");
        for (unsigned lead = 0x81; lead <= 0xFE; ++lead) {
            for (unsigned trail = 0x40; trail <= 0xFE; ++trail) {
                const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
                bool failed = false;
                converter.Convert(std::string_view(pair, 2), [&failed](std::string_view, size_t, std::string&) {
                    failed = true;
                    return size_t{2};
                });
                pairs[lead << 8 | trail] = !failed;
            }
        }
        return pairs;
    }();
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // ASCII and the euro's single byte 0x80 stand alone.
        if (c <= 0x80) {
            ++i;
            continue;
        }
        // A lead byte with nothing after it ends the prefix as an unknown pair does. "A", one GBK
        // character and then a four-byte form give 3.
        if (i + 1 >= text.size() || !gbkPairs[c << 8 | static_cast<unsigned char>(text[i + 1])])
            return i;
        i += 2;
    }
    return text.size();
}

CString FirstCharacterBeyondGbk(const CString& text)
{
    const std::string_view s = text.view();
    const size_t at = GbkPrefixLength(s);
    return at < s.size() ? CString(s.substr(at, CharacterLengthAt(s, at))) : CString();
}

CString BeyondGbkWords(const CString& text)
{
    const CString character = FirstCharacterBeyondGbk(text);
    return character.IsEmpty() ? CString() : "含有GBK编码中没有的字符“" + character + "”";
}

// Writes the text in UTF-8 between quotes; quotes inside the text are not escaped.
void PrintTo(const CString& text, std::ostream* os)
{
    *os << '"' << GbkToUtf8(text.str()) << '"';
}
