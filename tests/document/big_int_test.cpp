// The fixed-size integer of the update request: the small signed cases worked by hand, then
// random operands checked against GMP, an independent implementation.

#include "document/big_int.h"

#include <gmp.h>
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Checks CBigInt against hand-worked results and against GMP. SmallInt builds operands and
// expected values from ordinary integers. For large operands RandomWords makes the inputs,
// GmpValue carries them over to GMP, and SameValue converts each CBigInt result as well and
// compares it there. The generators have fixed seeds, so a failing round can be repeated.
CBigInt SmallInt(long long value)
{
    CBigInt result;
    const unsigned long long magnitude = value < 0 ? -value : value;
    result.FromUInt64(unsigned(magnitude), unsigned(magnitude >> 32));
    return value < 0 ? -result : result;
}

// The value as GMP sees it (two's complement negatives read back as negative).
class GmpValue {
public:
    GmpValue() { mpz_init(m_value); }
    // Delegating to the default constructor initialises m_value before mpz_import writes to it.
    explicit GmpValue(const CBigInt& value) : GmpValue()
    {
        // Negative values are held in two's complement, so their words imported directly would
        // read as a huge positive number. The magnitude goes over first and the sign is put back
        // afterwards.
        const CBigInt magnitude = value.IsNegative() ? -value : value;
        // The -1 says that the least significant word comes first.
        mpz_import(m_value, magnitude.m_nLength, -1, sizeof(unsigned), 0, 0, magnitude.m_words);
        if (value.IsNegative())
            mpz_neg(m_value, m_value);
    }
    ~GmpValue() { mpz_clear(m_value); }
    // An mpz_t refers to memory that the destructor frees; a copy would free it a second time.
    GmpValue(const GmpValue&) = delete;
    GmpValue& operator=(const GmpValue&) = delete;
    mpz_t m_value;
};

bool SameValue(const CBigInt& ours, const mpz_t& theirs)
{
    GmpValue value(ours);
    return mpz_cmp(value.m_value, theirs) == 0;
}

// A non-negative value of exactly `words` words, its top word given or random.
CBigInt RandomWords(std::mt19937& random, int words, unsigned topWord = 0)
{
    std::vector<unsigned> bigEndian(words);
    for (unsigned& word : bigEndian)
        word = random();
    // A top word of 0 would leave the value shorter than asked for, so the random one is made odd.
    bigEndian[0] = topWord ? topWord : (random() | 1u);
    CBigInt value;
    value.FromWords(bigEndian.data(), words);
    return value;
}

TEST(BigInt, BuildsFromBytesAndWritesThemBack)
{
    const unsigned char leadingZeros[] = {0, 0, 1};
    CBigInt one;
    one.FromBytes(leadingZeros, 3);
    EXPECT_EQ(one.m_nLength, 1);
    EXPECT_EQ(one.m_words[0], 1u);
    CBigInt none;
    none.FromBytes(leadingZeros, 0);
    EXPECT_EQ(none, SmallInt(0));

    unsigned char buffer[4] = {9, 9, 9, 9};
    EXPECT_EQ(SmallInt(0x0100).ToBytes(buffer, 4), 2);
    EXPECT_EQ(buffer[0], 1);
    EXPECT_EQ(buffer[1], 0);
    // Zero has no significant bytes, so even a buffer of size 0 is enough.
    EXPECT_EQ(SmallInt(0).ToBytes(buffer, 0), 0);
    EXPECT_EQ(SmallInt(0).BitLength(), 0);
    EXPECT_EQ(SmallInt(0x0100).ToByteString(), CString("\x01", 1) + CString(std::string(1, '\0')));
}

TEST(BigInt, SignedArithmeticTruncatesTowardZero)
{
    const CBigInt minusTwo = SmallInt(5) - SmallInt(7);
    // A negative result fills the whole fixed width with sign bits, so its length is kWords
    // however small its magnitude.
    EXPECT_EQ(minusTwo.m_nLength, CBigInt::kWords);
    EXPECT_EQ(minusTwo.m_words[0], 0xFFFFFFFEu);
    for (int i = 1; i < CBigInt::kWords; ++i)
        ASSERT_EQ(minusTwo.m_words[i], 0xFFFFFFFFu) << i;
    EXPECT_EQ(minusTwo * SmallInt(3), SmallInt(-6));

    // The remainder takes the dividend's sign, so that quotient * b + remainder gives a again: -3
    // * 2 - 1 = -7.
    const struct {
        long long a, b, quotient, remainder;
    } cases[] = {{-7, 2, -3, -1}, {7, -2, -3, 1}, {-7, -2, 3, -1}, {7, 2, 3, 1}, {2, 7, 0, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " / " << c.b);
        EXPECT_EQ(SmallInt(c.a) / SmallInt(c.b), SmallInt(c.quotient));
        EXPECT_EQ(SmallInt(c.a) % SmallInt(c.b), SmallInt(c.remainder));
    }
    EXPECT_TRUE(SmallInt(-1) < SmallInt(0));
    EXPECT_TRUE(SmallInt(-7) < SmallInt(-2));
    EXPECT_EQ(-SmallInt(0), SmallInt(0));
    // A shift by 40 crosses a word boundary: one whole word and 8 bits.
    EXPECT_EQ(SmallInt(1) << 40, SmallInt(1LL << 40));
    EXPECT_THROW(SmallInt(1) / SmallInt(0), std::domain_error);
}

TEST(BigInt, ModPowSmallCases)
{
    EXPECT_EQ(SmallInt(4).ModPow(SmallInt(13), SmallInt(497)), SmallInt(445));
    EXPECT_EQ(SmallInt(4).ModPow(SmallInt(0), SmallInt(497)), SmallInt(1));
    // The sign follows truncating division: an odd power of -4 is negative, so the result is -445
    // and not 52.
    EXPECT_EQ(SmallInt(-4).ModPow(SmallInt(13), SmallInt(497)), SmallInt(-445));
}

TEST(BigInt, RandomOperandsAgreeWithGmp)
{
    std::mt19937 random(20240229);
    for (int round = 0; round < 300; ++round) {
        const int aWords = 2 + random() % 99;
        // Gives 2 to aWords words, so the divisor is never longer than the dividend; aWords is at
        // least 2, which keeps the modulus here above 0.
        const int bWords = 2 + random() % (aWords - 1);
        // Every third divisor has the top word 1, which needs the largest normalisation shift.
        const CBigInt a = RandomWords(random, aWords);
        const CBigInt b = RandomWords(random, bWords, round % 3 == 0 ? 1u : 0u);
        SCOPED_TRACE(testing::Message() << "round " << round << ": " << aWords << " / " << bWords);
        GmpValue ga(a), gb(b), expected;
        mpz_tdiv_q(expected.m_value, ga.m_value, gb.m_value);
        EXPECT_TRUE(SameValue(a / b, expected.m_value));
        mpz_tdiv_r(expected.m_value, ga.m_value, gb.m_value);
        EXPECT_TRUE(SameValue(a % b, expected.m_value));
        mpz_sub(expected.m_value, ga.m_value, gb.m_value);
        EXPECT_TRUE(SameValue(a - b, expected.m_value));
        // Unless a equals b, one of the two differences is negative, so borrowing through the full
        // width and negation are both exercised.
        EXPECT_TRUE(SameValue(-(b - a), expected.m_value));
        // A product can need as many words as both operands together; longer pairs would not fit
        // the fixed size.
        if (aWords + bWords <= CBigInt::kWords) {
            mpz_mul(expected.m_value, ga.m_value, gb.m_value);
            EXPECT_TRUE(SameValue(a * b, expected.m_value));
            mpz_neg(expected.m_value, expected.m_value);
            EXPECT_TRUE(SameValue((-a) * b, expected.m_value));
        }
        mpz_add(expected.m_value, ga.m_value, gb.m_value);
        EXPECT_TRUE(SameValue(a + b, expected.m_value));
    }
}

TEST(BigInt, ModPowOf2048BitOperandsAgreesWithGmp)
{
    std::mt19937 random(13500);
    for (int round = 0; round < 4; ++round) {
        const CBigInt modulus = RandomWords(random, 64);
        // Up to 70 words against the modulus's 64, so some bases may have to be reduced first.
        const CBigInt base = RandomWords(random, 1 + random() % 70);
        const CBigInt exponent = round == 0 ? SmallInt(65537) : RandomWords(random, 64);
        GmpValue gm(modulus), gb(base), ge(exponent), expected;
        // mpz_powm gives non-negative results; with no negative operand here, the sign rule of
        // ModPow cannot make the two differ.
        mpz_powm(expected.m_value, gb.m_value, ge.m_value, gm.m_value);
        EXPECT_TRUE(SameValue(base.ModPow(exponent, modulus), expected.m_value)) << round;
    }
}

} // namespace
