#pragma once
// The text codec, one process-wide object. Its alphabets and the encoding and decoding join it
// later; constructing it touches nothing but itself.

class CBase64 {
public:
    CBase64() = default;
    CBase64(const CBase64&) = delete;
    CBase64& operator=(const CBase64&) = delete;
};
