/*
 * Turns formatted text into plain text in one pass over a copy without braces. Double-byte
 * characters are copied whole before a byte is looked at as a code; what remains is a %% code, a
 * backslash code or an ordinary byte. Each branch moves the index forward, so the loop ends.
 */
#include "graphics/cad_text.h"

#include "graphics/dxf_reader.h"

#include <charconv>
#include <string>

namespace {

// Bytes of the character at i: two for a GBK lead byte with its trail, else one.
int CadCharLength(const std::string& s, std::size_t i)
{
    return IsGbkLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.size() ? 2 : 1;
}

} // namespace

CString CleanCadText(CString text)
{
    text.Remove('{');
    text.Remove('}');
    const std::string s = text.str();
    const std::size_t n = s.size();
    std::string out;
    out.reserve(n);
    std::size_t i = 0;
    while (i < n) {
        const char c = s[i];
        const int length = CadCharLength(s, i);
        // Tested first because a GBK trail byte can equal the backslash (0x5C) and would otherwise
        // start a code in the middle of a character.
        if (length == 2) {
            out.append(s, i, 2);
            i += 2;
        } else if (c == '%' && n - i >= 3 && s[i + 1] == '%') {
            switch (s[i + 2]) {
            case 'c': case 'C': out += "Ф"; break;
            case 'p': case 'P': out += "±"; break;
            case 'd': case 'D': out += "°"; break;
            case '%': out += '%'; break;
            default: break;
            }
            // Steps over the whole third character, known or not: "%%d" becomes the degree sign,
            // while "%%u" vanishes.
            i += 2 + static_cast<std::size_t>(CadCharLength(s, i + 2));
        } else if (c != '\\') {
            out += c;
            ++i;
        } else if (i + 1 == n) {
            ++i;
        } else {
            const char code = s[i + 1];
            if (code == 'P' || code == 'p') {
                out += '\n';
                i += 2;
            } else if (code == 'K' || code == 'L' || code == 'l' || code == 'O' || code == 'o') {
                i += 2;
            } else if (code == 'U' || code == 'u') {
                if (n - i >= 7) {
                    // Four hexadecimal digits, read whole; an escape of other characters stays as it stands.
                    unsigned value = 0;
                    const char* const digits = s.data() + i + 3;
                    const auto [end, error] = std::from_chars(digits, digits + 4, value, 16);
                    // from_chars stops at the first character that is no hexadecimal digit, so
                    // "\U+4E0G" ends early and is copied unchanged.
                    if (error != std::errc() || end != digits + 4) {
                        out.append(s, i, 7);
                    } else if (const unsigned joined = JoinSurrogateEscape(value, std::string_view(s).substr(i + 7))) {
                        // A surrogate pair takes two escapes of seven bytes: seven are skipped
                        // here and seven below.
                        out += GbkOfCodePoint(joined).str();
                        i += 7;
                    } else if (value > 127) {
                        out += GbkOfCodePoint(value).str();
                    } else if (value > 0) {
                        out += static_cast<char>(value);
                    }
                    i += 7;
                } else {
                    i += 4;
                }
            } else {
                // A formatting code runs to its ";".
                std::size_t j = i + 1;
                while (j < n && s[j] != ';')
                    j += static_cast<std::size_t>(CadCharLength(s, j));
                // "\H2.5;ABC" leaves "ABC"; without a ";" the rest of the text is dropped.
                i = j < n ? j + 1 : n;
            }
        }
    }
    return CString(out);
}
