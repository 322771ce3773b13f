#include "platform/codepage.h"

#include <cerrno>
#include <iconv.h>
#include <map>
#include <memory>
#include <ostream>
#include <stdexcept>

namespace {

class Converter {
public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from))
    {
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
        out.reserve(text.size() * 3 / 2 + 4);
        char buffer[1024];
        char* in = const_cast<char*>(text.data());
        size_t inLeft = text.size();
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        while (inLeft > 0) {
            char* outPtr = buffer;
            size_t outLeft = sizeof buffer;
            const size_t rc = iconv(m_cd, &in, &inLeft, &outPtr, &outLeft);
            out.append(buffer, outPtr - buffer);
            if (rc == static_cast<size_t>(-1) && errno != E2BIG) {
                const size_t pos = text.size() - inLeft;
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

size_t ReplaceUtf8Char(std::string_view text, size_t pos, std::string& out)
{
    out += '?';
    return Utf8CharLength(text, pos);
}

bool IsGb18030FourByteChar(std::string_view text, size_t pos)
{
    if (pos + 4 > text.size())
        return false;
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[pos + i]); };
    const auto isLead = [](unsigned char c) { return c >= 0x81 && c <= 0xFE; };
    const auto isDigit = [](unsigned char c) { return c >= 0x30 && c <= 0x39; };
    return isLead(byte(0)) && isDigit(byte(1)) && isLead(byte(2)) && isDigit(byte(3));
}

} // namespace

std::string GbkToUtf8(std::string_view gbk)
{
    thread_local Converter converter("UTF-8", "GBK");
    thread_local Converter fourByteConverter("UTF-8", "GB18030");
    return converter.Convert(gbk, [](std::string_view text, size_t pos, std::string& out) {
        // A name's character outside GBK, in the form paths carry it.
        if (IsGb18030FourByteChar(text, pos)) {
            const std::string character = fourByteConverter.Convert(
                text.substr(pos, 4), [](std::string_view, size_t, std::string& unknown) {
                    unknown += '?';
                    return size_t{4};
                });
            out += character;
            return size_t{4};
        }
        out += '?';
        return size_t{1};
    });
}

std::string Utf8ToGbk(std::string_view utf8)
{
    thread_local Converter converter("GBK", "UTF-8");
    return converter.Convert(utf8, ReplaceUtf8Char);
}

std::string Utf8ToGb18030(std::string_view utf8)
{
    thread_local Converter converter("GB18030", "UTF-8");
    return converter.Convert(utf8, ReplaceUtf8Char);
}

std::string CodePageToGbk(std::string_view text, const char* encoding)
{
    // Through UTF-8, so that a byte the code page lacks never takes its neighbour with it.
    thread_local std::map<std::string, std::unique_ptr<Converter>, std::less<>> converters;
    auto found = converters.find(std::string_view(encoding));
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

CString FromQStringKeepingAll(const QString& text)
{
    return CString(Utf8ToGb18030(text.toStdString()));
}

void PrintTo(const CString& text, std::ostream* os)
{
    *os << '"' << GbkToUtf8(text.str()) << '"';
}
