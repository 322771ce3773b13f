/*
 * Does multi-word integer arithmetic on a fixed array, from carry-based addition up to division
 * and modular exponentiation. Functions that write m_words directly finish with Trim, which
 * restores m_nLength; comparison, multiplication and division rely on that length. Multiplication
 * and division work on magnitudes and put the sign back afterwards. ModPow sits on top: it divides
 * once to prepare a reciprocal, then reduces with multiplications, word shifts and subtractions.
 */
#include "document/big_int.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace {

using Word = std::uint32_t;
using DoubleWord = std::uint64_t;

int LeadingZeros(Word word)
{
    // __builtin_clz is undefined for 0, hence the separate answer.
    return word ? __builtin_clz(word) : 32;
}

} // namespace

void CBigInt::SetZero()
{
    // Clear leaves the length at 0, which is no valid number; zero is one word long.
    Clear();
    m_nLength = 1;
}

void CBigInt::Clear()
{
    std::memset(m_words, 0, sizeof m_words);
    m_nLength = 0;
}

void CBigInt::Trim()
{
    // A negative value has its sign bit in the top word, so its length is the full capacity.
    // Otherwise the length drops leading zero words but stays at least 1, giving equal values
    // equal lengths.
    if (IsNegative()) {
        m_nLength = kWords;
        return;
    }
    m_nLength = kWords;
    while (m_nLength > 1 && m_words[m_nLength - 1] == 0)
        --m_nLength;
}

void CBigInt::FromBytes(const unsigned char* bytes, int count)
{
    Clear();
    for (int i = 0; i < count; ++i) {
        // Position counts from the least significant byte: of five bytes, the first has position 4
        // and lands in the lowest byte of word 1.
        const int position = count - 1 - i;
        m_words[position / 4] |= Word(bytes[i]) << (8 * (position % 4));
    }
    Trim();
}

void CBigInt::FromWords(const unsigned int* words, int count)
{
    Clear();
    for (int i = 0; i < count; ++i)
        m_words[count - 1 - i] = words[i];
    Trim();
}

void CBigInt::FromUInt64(unsigned int low, unsigned int high)
{
    Clear();
    m_words[0] = low;
    m_words[1] = high;
    Trim();
}

bool CBigInt::operator==(const CBigInt& other) const
{
    // Comparing lengths first is valid only because Trim makes them canonical.
    return m_nLength == other.m_nLength &&
           std::memcmp(m_words, other.m_words, sizeof(Word) * m_nLength) == 0;
}

bool CBigInt::operator<(const CBigInt& other) const
{
    if (IsNegative() != other.IsNegative())
        return IsNegative();
    // Same sign: two's complement orders like the unsigned words.
    for (int i = std::max(m_nLength, other.m_nLength) - 1; i >= 0; --i)
        if (m_words[i] != other.m_words[i])
            return m_words[i] < other.m_words[i];
    return false;
}

CBigInt CBigInt::operator+(const CBigInt& other) const
{
    CBigInt sum;
    DoubleWord carry = 0;
    for (int i = 0; i < kWords; ++i) {
        carry += DoubleWord(m_words[i]) + other.m_words[i];
        sum.m_words[i] = Word(carry);
        // The carry out of the last word is dropped, which gives the wrap-around and makes
        // negative operands work unchanged.
        carry >>= 32;
    }
    sum.Trim();
    return sum;
}

CBigInt CBigInt::operator-(const CBigInt& other) const
{
    CBigInt difference;
    Word borrow = 0;
    for (int i = 0; i < kWords; ++i) {
        // Summed in 64 bits, since 0xFFFFFFFF plus a borrow would otherwise become 0 and lose the
        // borrow.
        const DoubleWord subtrahend = DoubleWord(other.m_words[i]) + borrow;
        borrow = DoubleWord(m_words[i]) < subtrahend;
        difference.m_words[i] = Word(m_words[i] - subtrahend);
    }
    difference.Trim();
    return difference;
}

CBigInt CBigInt::operator-=(const CBigInt& other)
{
    *this = *this - other;
    return *this;
}

CBigInt CBigInt::operator-() const
{
    CBigInt negated;
    // Inverts the words and adds one through the initial carry; for zero the carry runs through
    // every word and falls off, leaving zero.
    DoubleWord carry = 1;
    for (int i = 0; i < kWords; ++i) {
        carry += Word(~m_words[i]);
        negated.m_words[i] = Word(carry);
        carry >>= 32;
    }
    negated.Trim();
    return negated;
}

CBigInt CBigInt::operator*(CBigInt other) const
{
    const bool negative = IsNegative() != other.IsNegative();
    const CBigInt a = Magnitude();
    const CBigInt b = other.Magnitude();
    CBigInt product;
    for (int i = 0; i < a.m_nLength; ++i) {
        if (a.m_words[i] == 0)
            continue;
        DoubleWord carry = 0;
        int j = 0;
        for (; j < b.m_nLength && i + j < kWords; ++j) {
            // Cannot overflow: the largest product plus two full words is exactly 2^64 - 1.
            carry += DoubleWord(a.m_words[i]) * b.m_words[j] + product.m_words[i + j];
            product.m_words[i + j] = Word(carry);
            carry >>= 32;
        }
        // Plain assignment is enough, as earlier rows have not reached this word. Words beyond the
        // capacity are dropped.
        if (i + j < kWords)
            product.m_words[i + j] = Word(carry);
    }
    product.Trim();
    return negative ? -product : product;
}

CBigInt CBigInt::operator<<(int bits) const
{
    CBigInt shifted;
    const int words = bits / 32;
    const int rest = bits % 32;
    for (int i = kWords - 1; i >= words; --i) {
        DoubleWord value = DoubleWord(m_words[i - words]) << rest;
        // With rest 0 the shift below would be by 32, which is undefined for a 32-bit word. A
        // shift by 40 moves one word and 8 bits.
        if (rest && i - words - 1 >= 0)
            value |= m_words[i - words - 1] >> (32 - rest);
        shifted.m_words[i] = Word(value);
    }
    shifted.Trim();
    return shifted;
}

CBigInt CBigInt::ShiftedRightWords(int words) const
{
    // Fills with zeros from the top, so this equals division by 2^(32 * words) for non-negative
    // values only; ModPow passes no others.
    CBigInt shifted;
    for (int i = words; i < m_nLength; ++i)
        shifted.m_words[i - words] = m_words[i];
    shifted.Trim();
    return shifted;
}

CBigInt CBigInt::LowWords(int words) const
{
    // For a non-negative value this is the remainder modulo 2^(32 * words).
    CBigInt low;
    for (int i = 0; i < words && i < m_nLength; ++i)
        low.m_words[i] = m_words[i];
    low.Trim();
    return low;
}

int CBigInt::BitLength() const
{
    if (m_nLength == 1 && m_words[0] == 0)
        return 0;
    // A negative value reports 6400 bits, because its top bit is set.
    return 32 * m_nLength - LeadingZeros(m_words[m_nLength - 1]);
}

int CBigInt::ToBytes(unsigned char* buffer, int clearCount) const
{
    std::memset(buffer, 0, clearCount);
    // The value starts at buffer[0] and any cleared bytes follow it: 256 has 9 bits, so it writes
    // the two bytes 1 and 0. The buffer must hold the larger of this count and clearCount.
    const int count = (BitLength() + 7) / 8;
    for (int i = 0; i < count; ++i) {
        const int position = count - 1 - i;
        buffer[i] = static_cast<unsigned char>(m_words[position / 4] >> (8 * (position % 4)));
    }
    return count;
}

CString CBigInt::ToByteString() const
{
    unsigned char bytes[4 * kWords];
    const int count = ToBytes(bytes, 0);
    // The count is passed because the bytes may contain zeros; the unwritten rest of the array is
    // not read.
    return CString(reinterpret_cast<const char*>(bytes), count);
}

// Knuth's Algorithm D on non-negative values, with a short division for a one-word divisor.
void CBigInt::DivideMagnitudes(const CBigInt& dividend, const CBigInt& divisor, CBigInt& quotient,
                               CBigInt& remainder)
{
    // The results are cleared before the operands are read, so they must be different objects;
    // Divide passes temporary magnitudes as operands.
    quotient.SetZero();
    remainder.SetZero();
    if (dividend < divisor) {
        remainder = dividend;
        return;
    }
    // From here the dividend is at least the divisor, so m >= n and the quotient has at most m - n
    // + 1 words.
    const int n = divisor.m_nLength;
    const int m = dividend.m_nLength;
    // The general loop reads v[n - 2], so one-word divisors need their own path. For 2^32 + 5 over
    // 2, word 1 gives 0 rest 1, then word 0 gives 2147483650 rest 1.
    if (n == 1) {
        DoubleWord rest = 0;
        for (int i = m - 1; i >= 0; --i) {
            const DoubleWord part = (rest << 32) | dividend.m_words[i];
            quotient.m_words[i] = Word(part / divisor.m_words[0]);
            rest = part % divisor.m_words[0];
        }
        quotient.Trim();
        remainder.m_words[0] = Word(rest);
        return;
    }
    // Normalise so that the divisor's top word has its top bit set.
    const int shift = LeadingZeros(divisor.m_words[n - 1]);
    Word v[kWords];
    Word u[kWords + 1];
    for (int i = n - 1; i > 0; --i)
        v[i] = (divisor.m_words[i] << shift) |
               (shift ? Word(DoubleWord(divisor.m_words[i - 1]) >> (32 - shift)) : 0);
    v[0] = divisor.m_words[0] << shift;
    // Scaling the dividend by the same shift keeps the quotient unchanged, and the extra word u[m]
    // catches the bits pushed out.
    u[m] = shift ? Word(DoubleWord(dividend.m_words[m - 1]) >> (32 - shift)) : 0;
    for (int i = m - 1; i > 0; --i)
        u[i] = (dividend.m_words[i] << shift) |
               (shift ? Word(DoubleWord(dividend.m_words[i - 1]) >> (32 - shift)) : 0);
    u[0] = dividend.m_words[0] << shift;

    constexpr DoubleWord kBase = DoubleWord(1) << 32;
    for (int j = m - n; j >= 0; --j) {
        // Estimates one quotient word from the top two words of the running remainder; the
        // normalised divisor keeps the estimate at most two too large.
        const DoubleWord top = (DoubleWord(u[j + n]) << 32) | u[j + n - 1];
        DoubleWord qhat = top / v[n - 1];
        DoubleWord rhat = top % v[n - 1];
        // Testing qhat against kBase first keeps the product within 64 bits. Once rhat reaches
        // kBase the test could no longer succeed, and rhat << 32 would overflow.
        while (qhat >= kBase || qhat * v[n - 2] > ((rhat << 32) | u[j + n - 2])) {
            --qhat;
            rhat += v[n - 1];
            if (rhat >= kBase)
                break;
        }
        // Multiply and subtract; add back once when the estimate was one too large.
        std::int64_t borrow = 0;
        DoubleWord carry = 0;
        for (int i = 0; i < n; ++i) {
            const DoubleWord product = qhat * v[i] + carry;
            carry = product >> 32;
            const std::int64_t t = std::int64_t(u[i + j]) - borrow - std::int64_t(product & 0xFFFFFFFFu);
            u[i + j] = Word(t);
            borrow = t < 0 ? 1 : 0;
        }
        const std::int64_t t = std::int64_t(u[j + n]) - borrow - std::int64_t(carry);
        u[j + n] = Word(t);
        // A negative top word means one divisor too many was subtracted. The carry from adding it
        // back cancels the borrow.
        if (t < 0) {
            --qhat;
            DoubleWord sum = 0;
            for (int i = 0; i < n; ++i) {
                sum += DoubleWord(u[i + j]) + v[i];
                u[i + j] = Word(sum);
                sum >>= 32;
            }
            u[j + n] = Word(u[j + n] + sum);
        }
        quotient.m_words[j] = Word(qhat);
    }
    quotient.Trim();
    // What is left in the low n words is the scaled remainder, so it is shifted back down.
    for (int i = 0; i < n; ++i)
        remainder.m_words[i] =
            (u[i] >> shift) | (shift ? Word(DoubleWord(u[i + 1]) << (32 - shift)) : 0);
    remainder.Trim();
}

void CBigInt::Divide(const CBigInt& dividend, const CBigInt& divisor, CBigInt& quotient,
                     CBigInt& remainder)
{
    if (divisor.m_nLength == 1 && divisor.m_words[0] == 0)
        throw std::domain_error("CBigInt: division by zero");
    DivideMagnitudes(dividend.Magnitude(), divisor.Magnitude(), quotient, remainder);
    // Signs are applied after the magnitudes are divided: -7 by 2 gives quotient -3 and remainder
    // -1.
    if (dividend.IsNegative() != divisor.IsNegative())
        quotient = -quotient;
    if (dividend.IsNegative())
        remainder = -remainder;
}

CBigInt CBigInt::operator/(const CBigInt& divisor) const
{
    CBigInt quotient, remainder;
    Divide(*this, divisor, quotient, remainder);
    return quotient;
}

CBigInt CBigInt::operator%(const CBigInt& divisor) const
{
    CBigInt quotient, remainder;
    Divide(*this, divisor, quotient, remainder);
    return remainder;
}

CBigInt CBigInt::ModPow(CBigInt exponent, CBigInt modulus) const
{
    modulus = modulus.Magnitude();
    const bool negativeBase = IsNegative();
    // A zero modulus throws here, in the division behind %.
    CBigInt base = Magnitude() % modulus;
    CBigInt one;
    one.m_words[0] = 1;
    CBigInt result = one;

    // Barrett reduction with mu = b^(2k) / m, b = 2^32 and k the modulus' word count.
    const int k = modulus.m_nLength;
    CBigInt power;
    // Writes word 2k, so the modulus may have at most 99 words.
    power.m_words[2 * k] = 1;
    power.Trim();
    const CBigInt mu = power / modulus;
    CBigInt wrap;
    wrap.m_words[k + 1] = 1;
    wrap.Trim();
    auto reduce = [&](const CBigInt& x) {
        // q3 falls short of the true quotient by at most two for x below b^(2k), so the
        // subtraction loop below runs at most twice.
        const CBigInt q3 = (x.ShiftedRightWords(k - 1) * mu).ShiftedRightWords(k + 1);
        CBigInt r = x.LowWords(k + 1) - (q3 * modulus).LowWords(k + 1);
        // Both low parts were cut modulo b^(k + 1), so a negative difference is put right by
        // adding that power once.
        if (r.IsNegative())
            r = r + wrap;
        while (r >= modulus)
            r -= modulus;
        return r;
    };

    const int bits = exponent.BitLength();
    for (int bit = 0; bit < bits; ++bit) {
        // Takes the exponent from its lowest bit, with base holding the matching repeated square.
        // For 2^3 mod 5, result goes 1, 2, then 2 * 4 = 8, reduced to 3.
        if ((exponent.m_words[bit / 32] >> (bit % 32)) & 1)
            result = reduce(result * base);
        // Further squares and products would change nothing once base is 1.
        if (base == one)
            break;
        base = reduce(base * base);
    }
    // An odd power of a negative base keeps its sign, so the result may be negative, as with %:
    // (-2)^3 mod 5 returns -3.
    if (negativeBase && (exponent.m_words[0] & 1))
        return -result;
    return result;
}
