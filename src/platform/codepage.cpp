#include "platform/codepage.h"

#include <cerrno>
#include <iconv.h>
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

    // skipOnError(text, pos) gives the length of the unconvertible character at pos.
    template <typename Skip>
    std::string Convert(std::string_view text, Skip skipOnError)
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
                const size_t skip = std::min(inLeft, skipOnError(text, pos));
                out += '?';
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

} // namespace

std::string GbkToUtf8(std::string_view gbk)
{
    thread_local Converter converter("UTF-8", "GBK");
    return converter.Convert(gbk, [](std::string_view, size_t) { return size_t{1}; });
}

std::string Utf8ToGbk(std::string_view utf8)
{
    thread_local Converter converter("GBK", "UTF-8");
    return converter.Convert(utf8, Utf8CharLength);
}

QString ToQString(const CString& gbk)
{
    return QString::fromStdString(GbkToUtf8(gbk.str()));
}

CString FromQString(const QString& text)
{
    return CString(Utf8ToGbk(text.toStdString()));
}

void PrintTo(const CString& text, std::ostream* os)
{
    *os << '"' << GbkToUtf8(text.str()) << '"';
}
