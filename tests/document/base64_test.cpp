// The text codec: the standard alphabet against RFC 4648's vectors, the bit-stream alphabets'
// closing character, and the lenient decoding that stored texts and server answers rely on.

#include "document/base64.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

// Runs CBase64 both ways with alphabet 0, which pads with "=", and with the three alphabets listed
// here, which end their output with one closing character instead. The first cases pin exact texts
// and bytes; the later loops check properties such as round trips, printable output and distinct
// characters. Decoded bytes are mostly compared through str(), so that zero bytes and the length
// count too.
const int kCodecStreamAlphabets[] = {1, 2, 4};

std::string CodecByteValues()
{
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes += static_cast<char>(i);
    return bytes;
}

TEST(Base64, StandardAlphabetMatchesRfc4648Vectors)
{
    // RFC 4648 section 10.
    const struct {
        const char* plain;
        const char* encoded;
    } cases[] = {{"", ""},           {"f", "Zg=="},         {"fo", "Zm8="},       {"foo", "Zm9v"},
                 {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}};
    CBase64 codec;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(codec.Encode(c.plain, 0), CString(c.encoded));
        EXPECT_EQ(codec.Decode(c.encoded, 0), CString(c.plain));
    }
}

TEST(Base64, StandardDecodingIsLenient)
{
    const struct {
        const char* text;
        std::string bytes;
        const char* why;
    } cases[] = {
        {"Zg", "f", "padding left out"},
        {"Zm8", "fo", "padding left out"},
        {"Z", "", "a single character"},
        {"====", "", "only padding"},
        {"", "", "empty"},
        {"Zm9vY", "foo", "a lone last character is dropped"},
        {"Zm=v", "f`/", "an inner = counts as the first character"},
        {"Zm9v Y\r\n", std::string("foo\x01\x80\0", 6), "blanks and line breaks count as 0"},
    };
    // In the last case the group " Y\r\n" has the values 0, 24, 0, 0, whose 24 bits are the bytes
    // 01 80 00. In "Zm=v" they are 25, 38, 0, 47, which give 66 60 2F, or "f`/".
    CBase64 codec;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const CString decoded = codec.Decode(c.text, 0);
        EXPECT_EQ(decoded.str(), c.bytes);
    }
    // The inner "=" decodes exactly like the alphabet's first character in its place.
    EXPECT_EQ(codec.Decode("Zm=v", 0), codec.Decode("ZmAv", 0));
}

TEST(Base64, StreamAlphabetsCloseWithOneCharacter)
{
    CBase64 codec;
    for (int alphabet : kCodecStreamAlphabets) {
        SCOPED_TRACE(alphabet);
        // The top six bits of a zero byte are 0, so its encoding starts with the character that
        // stands for 0.
        const CString first = codec.Encode(CString(std::string(1, '\0')), alphabet).Left(1);
        for (int n : {1, 2, 3, 4, 6}) {
            const std::string bytes = std::string("\x9c\x01\xff\x00\x7e\x80", 6).substr(0, n);
            const CString text = codec.Encode(CString(bytes), alphabet);
            // 4 bytes are 32 bits: five full groups and a sixth character for the 2 bits left. 3
            // bytes fill four groups exactly and still get a fifth character, the one for 0.
            EXPECT_EQ(text.GetLength(), 8 * n / 6 + 1) << n;
            if (n % 3 == 0) {
                EXPECT_EQ(text.Right(1), first) << n;
            }
            EXPECT_EQ(codec.Decode(text, alphabet).str(), bytes) << n;
            EXPECT_EQ(text.Find('='), -1);
        }
    }
}

TEST(Base64, EveryAlphabetRoundTripsEveryByteValue)
{
    CBase64 codec;
    const std::string bytes = CodecByteValues();
    for (int alphabet : {0, 1, 2, 4}) {
        SCOPED_TRACE(alphabet);
        for (size_t length : {size_t(0), size_t(1), size_t(2), size_t(255), size_t(256)}) {
            // Takes the end of the table: length 1 is the byte FF, 255 leaves out only 00. The
            // lengths cover all three remainders modulo 3.
            const CString data(bytes.substr(bytes.size() - length));
            const CString text = codec.Encode(data, alphabet);
            for (char ch : text.str())
                EXPECT_TRUE(ch > ' ' && ch < 127) << int(ch);
            EXPECT_EQ(codec.Decode(text, alphabet).str(), data.str());
        }
    }
}

TEST(Base64, StreamAlphabetsHoldSixtyFourDistinctCharacters)
{
    // Encoding 0..63 as six-bit groups walks each alphabet in order.
    std::string bits;
    // Four values fill three bytes: for i = 4, the values 4, 5, 6, 7 become 10 51 87 in hex, the
    // cast dropping what 6 << 6 has above the low byte.
    for (int i = 0; i < 64; i += 4)
        bits += {static_cast<char>(i << 2 | (i + 1) >> 4), static_cast<char>((i + 1) << 4 | (i + 2) >> 2),
                 static_cast<char>((i + 2) << 6 | (i + 3))};
    CBase64 codec;
    for (int alphabet : kCodecStreamAlphabets) {
        // 48 bytes end on a group boundary, so a 65th closing character follows; left in, it would
        // repeat the first one.
        const std::string chars = codec.Encode(CString(bits), alphabet).Left(64).str();
        EXPECT_EQ(std::string(chars).size(), 64u);
        std::string sorted = chars;
        // std::unique only finds equal neighbours, hence the sorting.
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end()) << alphabet;
        EXPECT_EQ(chars.find_first_of("=@"), std::string::npos) << alphabet;
    }
}

TEST(Base64, ChineseTextDecodesWithoutError)
{
    CBase64 codec;
    for (int alphabet : {0, 1, 2, 4})
        EXPECT_NO_THROW(codec.Decode("升级 文件\r\n", alphabet));
}

TEST(Base64, EmptySlotAndOutOfRangeIndexAreRefused)
{
    CBase64 codec;
    // 3 lies between valid indices, so a range check alone would let it through.
    for (int alphabet : {3, -1, 5}) {
        EXPECT_THROW(codec.Encode("abc", alphabet), std::invalid_argument) << alphabet;
        EXPECT_THROW(codec.Decode("abc", alphabet), std::invalid_argument) << alphabet;
    }
}

} // namespace
