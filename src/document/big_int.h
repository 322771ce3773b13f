#pragma once
// A signed integer of fixed capacity (200 32-bit words, least significant first), held by value:
// the arithmetic of the update request's public-key transform. Negative values are two's
// complement over all 200 words; arithmetic wraps modulo 2^6400.

#include "platform/cstring.h"

class CBigInt {
public:
    static constexpr int kWords = 200;

    CBigInt() { SetZero(); }

    void SetZero();
    void Clear();
    // Big-endian bytes (at most 800) or words (at most 200), first most significant.
    void FromBytes(const unsigned char* bytes, int count);
    void FromWords(const unsigned int* words, int count);
    void FromUInt64(unsigned int low, unsigned int high);

    bool operator==(const CBigInt& other) const;
    bool operator<(const CBigInt& other) const;
    bool operator>(const CBigInt& other) const { return other < *this; }
    bool operator>=(const CBigInt& other) const { return !(*this < other); }

    CBigInt operator+(const CBigInt& other) const;
    CBigInt operator-(const CBigInt& other) const;
    CBigInt operator-() const;
    CBigInt operator*(CBigInt other) const;
    // Truncating division; the remainder takes the dividend's sign. Throws std::domain_error for
    // a zero divisor.
    CBigInt operator/(const CBigInt& divisor) const;
    CBigInt operator%(const CBigInt& divisor) const;
    CBigInt operator<<(int bits) const;
    CBigInt operator-=(const CBigInt& other);

    bool IsNegative() const { return (m_words[kWords - 1] >> 31) != 0; }
    int BitLength() const;
    // Clears clearCount bytes of buffer, then writes the value big-endian without leading zero
    // bytes; returns the bytes written (0 for 0).
    int ToBytes(unsigned char* buffer, int clearCount) const;
    CString ToByteString() const;
    CBigInt ModPow(CBigInt exponent, CBigInt modulus) const;

    unsigned int m_words[kWords];
    int m_nLength;

private:
    void Trim();
    CBigInt Magnitude() const { return IsNegative() ? -*this : *this; }
    CBigInt ShiftedRightWords(int words) const;
    CBigInt LowWords(int words) const;
    static void DivideMagnitudes(const CBigInt& dividend, const CBigInt& divisor,
                                 CBigInt& quotient, CBigInt& remainder);
    static void Divide(const CBigInt& dividend, const CBigInt& divisor, CBigInt& quotient,
                       CBigInt& remainder);
};
