#pragma once
// The text codec: bytes to printable text and back, six bits to a character. Alphabet 0 is the
// standard one with "=" padding; 1, 2 and 4 are the program's own and write the bits as one stream
// with one closing character and no padding. Slot 3 holds no alphabet. The object never changes
// after construction, so one instance serves every thread.

#include "platform/cstring.h"

#include <array>

class CBase64 {
public:
    CBase64();
    CBase64(const CBase64&) = delete;
    CBase64& operator=(const CBase64&) = delete;

    // Both throw std::invalid_argument for an alphabet that is not 0, 1, 2 or 4.
    CString Encode(CString data, int alphabet) const;
    CString Decode(CString text, int alphabet) const;

private:
    const CString& Alphabet(int alphabet) const;

    std::array<CString, 5> m_alphabets;
};
