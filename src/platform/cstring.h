#pragma once
// A byte string holding GBK text with the multibyte rules of the class library the system was
// written against: lengths and indexes count bytes, while every search, trim and case change steps
// over double-byte characters so that a trail byte is never taken for an ASCII character.

#include "platform/types.h"

#include <algorithm>
#include <bit>
#include <compare>
#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>

// A GBK lead byte; the byte after it belongs to the same character.
inline bool IsGbkLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

// Whether the byte at `at` is the second byte of a character, the text from `from` on starting a
// character. A byte that is no lead byte always ends a character, so only the run of lead bytes
// right before `at` tells: they pair off from its start, and an odd run leaves its last one
// starting the character `at` belongs to.
inline bool IsSecondByteAt(std::string_view s, size_t from, size_t at)
{
    size_t i = at;
    while (i > from && IsGbkLeadByte(static_cast<unsigned char>(s[i - 1])))
        --i;
    return (at - i) % 2 == 1;
}

// A character GBK lacks, kept in its GB18030 four-byte form at i: lead, digit, lead, digit. The
// text's searches step over it as two lead/trail pairs; code that cuts a text keeps it whole.
inline bool IsFourByteFormAt(std::string_view s, size_t i)
{
    const auto digit = [&s](size_t at) { return at < s.size() && s[at] >= '0' && s[at] <= '9'; };
    return IsGbkLeadByte(static_cast<unsigned char>(s[i])) && digit(i + 1) && i + 2 < s.size() &&
           IsGbkLeadByte(static_cast<unsigned char>(s[i + 2])) && digit(i + 3);
}

// Bytes of the character at i: four for a four-byte form, two for a lead byte with the byte after
// it, else one.
inline size_t CharacterLengthAt(std::string_view s, size_t i)
{
    if (!IsGbkLeadByte(static_cast<unsigned char>(s[i])) || i + 1 >= s.size())
        return 1;
    return IsFourByteFormAt(s, i) ? 4 : 2;
}

// Sixteen bytes: texts of up to 15 bytes, which most table cells are, live inside the object, and
// a table of millions of rows then holds no memory beyond its records.
class CString {
public:
    CString() noexcept { SetInline(0); }
    CString(const char* text) : CString() { if (text) Assign(text, std::strlen(text)); }
    CString(const char* text, int length) : CString()
    {
        if (text && length > 0)
            Assign(text, static_cast<size_t>(length));
    }
    CString(char ch, int repeat = 1) : CString()
    {
        if (repeat > 0)
            std::memset(Room(static_cast<size_t>(repeat), 0), ch, static_cast<size_t>(repeat));
        SetLength(static_cast<size_t>(std::max(repeat, 0)));
    }
    explicit CString(std::string_view text) : CString() { Assign(text.data(), text.size()); }
    // A short text is its sixteen bytes: copied whole, without looking at its length.
    CString(const CString& other)
    {
        if (other.IsHeap()) {
            SetInline(0);
            Assign(other.Data(), other.Size());
        } else {
            std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
        }
    }
    CString(CString&& other) noexcept
    {
        std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
        other.SetInline(0);
    }
    CString& operator=(const CString& other)
    {
        if (this == &other)
            return *this;
        if (!IsHeap() && !other.IsHeap())
            std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
        else
            Assign(other.Data(), other.Size());
        return *this;
    }
    CString& operator=(CString&& other) noexcept
    {
        if (this != &other) {
            FreeHeap();
            std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
            other.SetInline(0);
        }
        return *this;
    }
    ~CString() { FreeHeap(); }

    int GetLength() const { return static_cast<int>(Size()); }
    bool IsEmpty() const { return Size() == 0; }
    void Empty() { SetLength(0); }
    char GetAt(int index) const { return Data()[Checked(index)]; }
    void SetAt(int index, char ch) { MutableData()[Checked(index)] = ch; }
    char operator[](int index) const { return GetAt(index); }
    const char* GetString() const { return Data(); }
    operator const char*() const { return Data(); }
    // The bytes, valid until the text next changes.
    std::string_view view() const { return {Data(), Size()}; }
    // A copy of the bytes.
    std::string str() const { return std::string(Data(), Size()); }

    CString& operator=(const char* text)
    {
        const std::string_view t = text ? std::string_view(text) : std::string_view();
        Assign(t.data(), t.size());
        return *this;
    }
    CString& operator=(char ch) { Assign(&ch, 1); return *this; }
    // Replaces the text with length bytes from text, in the room this one already has.
    void SetString(const char* text, int length) { Assign(text, static_cast<size_t>(std::max(length, 0))); }
    CString& operator+=(const CString& text) { Append(text.Data(), text.Size()); return *this; }
    CString& operator+=(const char* text) { if (text) Append(text, std::strlen(text)); return *this; }
    CString& operator+=(std::string_view text) { Append(text.data(), text.size()); return *this; }
    CString& operator+=(char ch) { Append(&ch, 1); return *this; }

    int Compare(const char* text) const;
    int CompareNoCase(const char* text) const;

    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Left(int count) const;
    CString Right(int count) const;
    CString SpanIncluding(const char* charSet) const;
    CString SpanExcluding(const char* charSet) const;

    int Find(char ch, int start = 0) const;
    int Find(const char* sub, int start = 0) const;
    int ReverseFind(char ch) const;
    int FindOneOf(const char* charSet) const;

    int Replace(char oldCh, char newCh);
    int Replace(const char* oldText, const char* newText);
    int Remove(char ch);
    int Insert(int index, char ch);
    int Insert(int index, const char* text);
    int Delete(int index, int count = 1);

    CString& Trim();
    CString& Trim(char target);
    CString& Trim(const char* targets);
    CString& TrimLeft();
    CString& TrimLeft(char target);
    CString& TrimLeft(const char* targets);
    CString& TrimRight();
    CString& TrimRight(char target);
    CString& TrimRight(const char* targets);

    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();

    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void AppendFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void FormatV(const char* format, va_list args);
    void AppendFormatV(const char* format, va_list args);

    // A writable buffer of at least minLength bytes; ReleaseBuffer ends the text at newLength, or
    // at its first zero byte when newLength is -1.
    char* GetBuffer(int minLength = 0);
    void ReleaseBuffer(int newLength = -1);
    char* GetBufferSetLength(int length);

private:
    // The last byte tells the two forms apart. Inline it holds 15 minus the length, so that a text
    // of 15 bytes ends at it as at its zero byte; on the heap its top bit is set, and the bytes
    // before it hold the data pointer, the length and the room (the top bit belongs to the room's
    // field, which leaves room for 2^31 - 1 bytes: lengths are int).
    static constexpr size_t kInline = 15;
    static constexpr unsigned char kHeapFlag = 0x80;
    static constexpr size_t kMaxRoom = 0x7FFFFFFF;

    bool IsHeap() const { return static_cast<unsigned char>(m_bytes[kInline]) & kHeapFlag; }
    template <class T>
    T Load(size_t at) const
    {
        T value;
        std::memcpy(&value, m_bytes + at, sizeof value);
        return value;
    }
    template <class T>
    void Store(size_t at, T value) { std::memcpy(m_bytes + at, &value, sizeof value); }

    size_t Size() const
    {
        return IsHeap() ? Load<uint32_t>(8)
                        : kInline - static_cast<unsigned char>(m_bytes[kInline]);
    }
    size_t Capacity() const { return IsHeap() ? Load<uint32_t>(12) & kMaxRoom : kInline; }
    const char* Data() const { return IsHeap() ? Load<char*>(0) : m_bytes; }
    char* MutableData() { return IsHeap() ? Load<char*>(0) : m_bytes; }
    void SetInline(size_t length)
    {
        m_bytes[kInline] = static_cast<char>(kInline - length);
        m_bytes[length] = '\0';
    }
    // The length within the room there is, the text ending with a zero byte.
    void SetLength(size_t length)
    {
        if (IsHeap()) {
            Store<uint32_t>(8, static_cast<uint32_t>(length));
            Load<char*>(0)[length] = '\0';
        } else {
            SetInline(length);
        }
    }
    void FreeHeap() noexcept
    {
        if (IsHeap())
            std::free(Load<char*>(0));
    }
    int Checked(int index) const
    {
        if (index < 0 || static_cast<size_t>(index) >= Size())
            throw std::out_of_range("CString index");
        return index;
    }
    // Room for size bytes and the zero byte after them, keeping the first keep bytes; growing on
    // the heap at least doubles the room, so that appending costs constant time per byte.
    char* Room(size_t size, size_t keep);
    // Short texts go into inline room, as most cells and fields do, without a call; moved, as the
    // text may lie inside this one's own bytes.
    void Assign(const char* text, size_t length)
    {
        if (!IsHeap() && length - 1 < kInline) {
            CopyShort(m_bytes, text, length);
            SetInline(length);
        } else if (length == 0) {
            // Rows of files hold many empty fields.
            SetLength(0);
        } else if (IsHeap() && length <= (Load<uint32_t>(12) & kMaxRoom)) {
            // Within the room a text already has, as the fields of rows read over spare ones are.
            char* data = Load<char*>(0);
            std::memmove(data, text, length);
            Store<uint32_t>(8, static_cast<uint32_t>(length));
            data[length] = '\0';
        } else {
            AssignLong(text, length);
        }
    }
    void AssignLong(const char* text, size_t length);
    // Copies 1 to 15 bytes as two overlapping pieces read before either is written, so that a
    // text may move within its own bytes; the library's memmove would cost more than the copy.
    static void CopyShort(char* to, const char* from, size_t length)
    {
        if (length >= 8) {
            CopyHeadAndTail<uint64_t>(to, from, length);
        } else if (length >= 4) {
            CopyHeadAndTail<uint32_t>(to, from, length);
        } else {
            const char first = from[0];
            const char middle = from[length / 2];
            const char last = from[length - 1];
            to[0] = first;
            to[length / 2] = middle;
            to[length - 1] = last;
        }
    }
    // The first and the last word of sizeof(Word) to 2 * sizeof(Word) bytes.
    template <class Word>
    static void CopyHeadAndTail(char* to, const char* from, size_t length)
    {
        Word head = 0;
        Word tail = 0;
        std::memcpy(&head, from, sizeof head);
        std::memcpy(&tail, from + length - sizeof tail, sizeof tail);
        std::memcpy(to, &head, sizeof head);
        std::memcpy(to + length - sizeof tail, &tail, sizeof tail);
    }
    // A long text within its room, as rows are joined field by field, without a call; a text
    // inside this one's bytes ends before the room it is copied to.
    void Append(const char* text, size_t length)
    {
        if (IsHeap()) {
            const size_t old = Load<uint32_t>(8);
            if (old + length <= (Load<uint32_t>(12) & kMaxRoom)) {
                char* data = Load<char*>(0);
                std::memcpy(data + old, text, length);
                Store<uint32_t>(8, static_cast<uint32_t>(old + length));
                data[old + length] = '\0';
                return;
            }
        }
        AppendLong(text, length);
    }
    void AppendLong(const char* text, size_t length);
    // Keeps the bytes [from, to) as the whole text.
    void KeepRange(size_t from, size_t to);

    alignas(8) char m_bytes[16] = {};
};
static_assert(sizeof(CString) == 16);
// The heap flag is the top byte of the room's field.
static_assert(std::endian::native == std::endian::little);

bool operator==(const CString& a, const CString& b);
bool operator==(const CString& a, const char* b);
bool operator==(const char* a, const CString& b);
bool operator!=(const CString& a, const CString& b);
bool operator!=(const CString& a, const char* b);
bool operator!=(const char* a, const CString& b);
bool operator<(const CString& a, const CString& b);
bool operator<(const CString& a, const char* b);
bool operator<(const char* a, const CString& b);
bool operator>(const CString& a, const CString& b);
bool operator>(const CString& a, const char* b);
bool operator>(const char* a, const CString& b);
bool operator<=(const CString& a, const CString& b);
bool operator>=(const CString& a, const CString& b);
// Orders by bytes, as operator< does. Without it, the comparisons C++20 synthesises for
// std::pair, std::tuple and the containers would compare the pointers CString converts to.
std::strong_ordering operator<=>(const CString& a, const CString& b);
std::strong_ordering operator<=>(const CString& a, const char* b);

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, const char* b);
CString operator+(const char* a, const CString& b);
CString operator+(const CString& a, char b);
CString operator+(char a, const CString& b);

// The longest start of the text that takes at most count bytes, cut between characters.
CString LeftWholeCharacters(const CString& text, int count);

// Test output shows the text as UTF-8.
void PrintTo(const CString& text, std::ostream* os);
