/*
 * Packs bytes into six-bit characters and unpacks them again, using one of several character
 * tables chosen by index. Encode and Decode first fetch their table through Alphabet, so a bad
 * index throws even for empty data. Encode then takes one of two paths, padded groups for table 0
 * or a running bit buffer for the others, while one Decode loop reads both forms.
 */
#include "document/base64.h"

#include <stdexcept>

CBase64::CBase64()
    : m_alphabets{"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/",
                  "bvBf5A].w3E!oH6KsX*{lR-7DnGieJ(rSTLV~qty_NZImg219c|zCUOx^Q})Pj:4",
                  "f.V2nb:Jq[9N}e14wgPCcLk_)KM3$o~{(tF|a]rlYOzZ^sHDu7mh0UQ-piR6AT!S",
                  "",
                  "_uZjMo6(${TlmBCr4Wyqe3QGFX:sI.O2Hc1Rf0wa}hNg|SbniAU)V7][-kE9xv*J"}
{
}

const CString& CBase64::Alphabet(int alphabet) const
{
    // The range test has to come before the indexing; an empty slot is refused too, so callers can
    // index the result with 0 to 63.
    if (alphabet < 0 || alphabet >= static_cast<int>(m_alphabets.size()) ||
        m_alphabets[alphabet].IsEmpty())
        throw std::invalid_argument("CBase64: no alphabet at this index");
    return m_alphabets[alphabet];
}

CString CBase64::Encode(CString data, int alphabet) const
{
    const CString& chars = Alphabet(alphabet);
    const std::string_view bytes = data.view();
    std::string text;
    if (bytes.empty())
        return CString();
    if (alphabet == 0) {
        text.reserve((bytes.size() + 2) / 3 * 4);
        size_t i = 0;
        for (; i + 3 <= bytes.size(); i += 3) {
            const unsigned b0 = static_cast<unsigned char>(bytes[i]);
            const unsigned b1 = static_cast<unsigned char>(bytes[i + 1]);
            const unsigned b2 = static_cast<unsigned char>(bytes[i + 2]);
            text += chars[b0 >> 2];
            text += chars[((b0 & 3) << 4) | (b1 >> 4)];
            text += chars[((b1 & 15) << 2) | (b2 >> 6)];
            text += chars[b2 & 63];
        }
        // One byte left: 77 gives indexes 77 >> 2 = 19 and (77 & 3) << 4 = 16, so "TQ==".
        if (i + 1 == bytes.size()) {
            const unsigned b0 = static_cast<unsigned char>(bytes[i]);
            text += chars[b0 >> 2];
            text += chars[(b0 & 3) << 4];
            text += "==";
        } else if (i + 2 == bytes.size()) {
            const unsigned b0 = static_cast<unsigned char>(bytes[i]);
            const unsigned b1 = static_cast<unsigned char>(bytes[i + 1]);
            text += chars[b0 >> 2];
            text += chars[((b0 & 3) << 4) | (b1 >> 4)];
            text += chars[(b1 & 15) << 2];
            text += '=';
        }
        return CString(text);
    }
    // The bit stream always closes with the bits left over, even when none are.
    text.reserve(bytes.size() * 8 / 6 + 1);
    unsigned bits = 0;
    int count = 0;
    for (char byte : bytes) {
        // The cast stops a char of 128 or more from being sign-extended over the bits still
        // waiting.
        bits = (bits << 8) | static_cast<unsigned char>(byte);
        count += 8;
        while (count >= 6) {
            count -= 6;
            text += chars[(bits >> count) & 63];
        }
        bits &= (1u << count) - 1;
    }
    // Three bytes fill four characters exactly, so the closing fifth one is chars[0]; one byte
    // leaves two bits, shifted up by four.
    text += chars[(bits << (6 - count)) & 63];
    return CString(text);
}

CString CBase64::Decode(CString text, int alphabet) const
{
    const CString& chars = Alphabet(alphabet);
    // Trim before the view is taken, because the view points into text.
    if (alphabet == 0)
        text.TrimRight('=');
    const std::string_view in = text.view();
    if (in.size() < 2)
        return CString();
    // Bytes outside the alphabet count as 0.
    std::array<unsigned char, 256> value{};
    for (int i = 0; i < chars.GetLength(); ++i)
        value[static_cast<unsigned char>(chars[i])] = static_cast<unsigned char>(i);
    auto v = [&](size_t i) { return static_cast<unsigned>(value[static_cast<unsigned char>(in[i])]); };

    std::string out;
    out.reserve(in.size() * 3 / 4);
    // A group needs two characters to yield a byte, so a lone last one, such as the closing fifth
    // above, is dropped.
    for (size_t i = 0; i + 2 <= in.size(); i += 4) {
        out += static_cast<char>((v(i) << 2) | (v(i + 1) >> 4));
        if (i + 2 >= in.size())
            break;
        out += static_cast<char>(((v(i + 1) << 4) | (v(i + 2) >> 2)) & 255);
        if (i + 3 >= in.size())
            break;
        out += static_cast<char>(((v(i + 2) << 6) | v(i + 3)) & 255);
    }
    return CString(out);
}
