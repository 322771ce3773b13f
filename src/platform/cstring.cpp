/*
 * Implements a byte string holding GBK text, in which a character takes one or two bytes. The
 * second byte of a pair may have the value of an ASCII letter or sign, so searches, trims and case
 * changes walk from a character's start by CharLen instead of looking at single bytes. Lengths and
 * indexes count bytes throughout. Room provides writable space, after which the caller sets the
 * new length; edits that cannot be done in place build a std::string first and then assign it.
 */
#include "platform/cstring.h"

#include "platform/c_locale.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Length in bytes of the character that starts at i.
int CharLen(std::string_view s, size_t i)
{
    // A lead byte that ends the text counts as one byte, so a walk never steps past the end.
    return IsGbkLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.size() ? 2 : 1;
}

bool IsAsciiSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Whether the character s[i .. i+len) is one of the characters of the set, double-byte ones included.
bool CharInSet(std::string_view s, size_t i, int len, const char* set)
{
    if (!set)
        return false;
    const std::string_view setText(set);
    // The set is walked by characters as well, so a byte inside one of its pairs never matches a
    // single-byte character.
    for (size_t j = 0; j < setText.size();) {
        const int setLen = CharLen(setText, j);
        if (setLen == len && setText.compare(j, setLen, s, i, len) == 0)
            return true;
        j += setLen;
    }
    return false;
}

int Sign(int value) { return (value > 0) - (value < 0); }

} // namespace

// Makes space for size bytes and carries over at most keep bytes of the old text. It may move the
// text, so pointers into it are no longer valid afterwards, and the caller must set the length.
// Both throws come before anything is changed, so the old text survives them.
char* CString::Room(size_t size, size_t keep)
{
    const size_t room = Capacity();
    if (size <= room)
        return MutableData();
    if (size > kMaxRoom)
        throw std::length_error("CString too long");
    // Doubling a heap block keeps repeated appends cheap: with room for 100, a need of 101 gives
    // 200 and a need of 500 gives 500. The first heap block is exactly as large as asked.
    const size_t newRoom = IsHeap() ? std::clamp(2 * room, size, kMaxRoom) : size;
    // The extra byte is for the closing zero.
    auto* data = static_cast<char*>(std::malloc(newRoom + 1));
    if (!data)
        throw std::bad_alloc();
    // The copy has to come before FreeHeap, because Data() may point into the block being freed.
    std::memcpy(data, Data(), std::min(keep, Size()));
    FreeHeap();
    Store<char*>(0, data);
    Store<uint32_t>(8, 0);
    // Capacity and heap flag share these four bytes with the flag in the top one, so the capacity
    // must fit in the lower three.
    Store<uint32_t>(12, static_cast<uint32_t>(newRoom) | (uint32_t{kHeapFlag} << 24));
    return data;
}

void CString::AssignLong(const char* text, size_t length)
{
    if (length == 0) {
        SetLength(0);
        return;
    }
    // The text may lie inside this one's own bytes.
    if (text >= Data() && text <= Data() + Size()) {
        KeepRange(static_cast<size_t>(text - Data()), static_cast<size_t>(text - Data()) + length);
        return;
    }
    // Nothing of the old text is kept, as all of it is replaced.
    std::memcpy(Room(length, 0), text, length);
    SetLength(length);
}

void CString::AppendLong(const char* text, size_t length)
{
    if (length == 0)
        return;
    const size_t old = Size();
    if (text >= Data() && text <= Data() + old) {
        // The place is remembered as an offset because Room may free the block that text points
        // into. Appending "ab" to itself copies bytes 0 and 1 to 2 and 3.
        const size_t from = static_cast<size_t>(text - Data());
        char* data = Room(old + length, old);
        std::memmove(data + old, data + from, length);
    } else {
        std::memcpy(Room(old + length, old) + old, text, length);
    }
    SetLength(old + length);
}

// Cuts the text down to the bytes from up to to, which must satisfy from <= to <= Size(). The two
// ranges may overlap, hence memmove.
void CString::KeepRange(size_t from, size_t to)
{
    char* data = MutableData();
    std::memmove(data, data + from, to - from);
    SetLength(to - from);
}

int CString::Compare(const char* text) const
{
    // Compares byte values up to the first zero byte; null counts as an empty text.
    return Sign(std::strcmp(Data(), text ? text : ""));
}

// Ignores case for ASCII letters only. Double-byte characters are compared by their bytes, so a
// second byte that looks like a letter is not folded.
int CString::CompareNoCase(const char* text) const
{
    const std::string_view s = view();
    const std::string_view other(text ? text : "");
    size_t i = 0;
    size_t j = 0;
    while (i < s.size() && j < other.size()) {
        const int a = static_cast<unsigned char>(s[i]);
        const int b = static_cast<unsigned char>(other[j]);
        const int la = CharLen(s, i);
        const int lb = CharLen(other, j);
        if (la == 1 && lb == 1) {
            const int fa = (a >= 'A' && a <= 'Z') ? a + 32 : a;
            const int fb = (b >= 'A' && b <= 'Z') ? b + 32 : b;
            if (fa != fb)
                return fa < fb ? -1 : 1;
        } else {
            const int cmp = s.compare(i, la, other, j, lb);
            if (cmp != 0)
                return Sign(cmp);
        }
        i += la;
        j += lb;
    }
    // One text is the beginning of the other, and the longer one is greater: "abc" against "AB"
    // gives 1.
    if (i < s.size())
        return 1;
    return j < other.size() ? -1 : 0;
}

CString CString::Mid(int first) const
{
    // A start past the end makes the count negative, which the other Mid turns into an empty
    // result.
    return Mid(first, GetLength() - std::max(first, 0));
}

CString CString::Mid(int first, int count) const
{
    const int len = GetLength();
    first = std::max(first, 0);
    count = std::max(count, 0);
    if (first >= len)
        return CString();
    // Subtracting avoids the sum first + count, which could overflow for a very large count.
    count = std::min(count, len - first);
    return CString(view().substr(first, count));
}

CString CString::Left(int count) const
{
    // The count is in bytes and may split a double-byte character; LeftWholeCharacters does not.
    return CString(view().substr(0, std::clamp(count, 0, GetLength())));
}

CString CString::Right(int count) const
{
    const int n = std::clamp(count, 0, GetLength());
    return CString(view().substr(Size() - n));
}

CString CString::SpanIncluding(const char* charSet) const
{
    const std::string_view s = view();
    size_t i = 0;
    while (i < s.size()) {
        const int len = CharLen(s, i);
        // A null set holds nothing, so the result is empty here, while SpanExcluding then returns
        // the whole text.
        if (!CharInSet(s, i, len, charSet))
            break;
        i += len;
    }
    return CString(s.substr(0, i));
}

CString CString::SpanExcluding(const char* charSet) const
{
    const std::string_view s = view();
    size_t i = 0;
    while (i < s.size()) {
        const int len = CharLen(s, i);
        if (CharInSet(s, i, len, charSet))
            break;
        i += len;
    }
    return CString(s.substr(0, i));
}

int CString::Find(char ch, int start) const
{
    // A start equal to the length finds nothing, unlike in the search for a text. The start must
    // be the first byte of a character, since both searches below count pairs from there.
    if (start < 0 || start >= GetLength())
        return -1;
    const std::string_view s = view();
    // A single-byte character is found by a byte search: a hit that is a character's second byte
    // is told by the lead bytes before it, so that a long text is not walked character by character.
    if (static_cast<unsigned char>(ch) < 0x80) {
        for (size_t at = s.find(ch, static_cast<size_t>(start)); at != std::string_view::npos; at = s.find(ch, at + 1))
            if (!IsSecondByteAt(s, static_cast<size_t>(start), at))
                return static_cast<int>(at);
        return -1;
    }
    for (size_t i = start; i < s.size();) {
        const int len = CharLen(s, i);
        if (len == 1 && s[i] == ch)
            return static_cast<int>(i);
        i += len;
    }
    return -1;
}

int CString::Find(const char* sub, int start) const
{
    // The start may equal the length, because an empty text is found there: Find("", 5) in "hello"
    // gives 5.
    if (!sub || start < 0 || start > GetLength())
        return -1;
    const std::string_view s = view();
    const std::string_view wanted(sub);
    for (size_t i = start; i <= s.size();) {
        if (s.compare(i, wanted.size(), wanted) == 0)
            return static_cast<int>(i);
        // CharLen reads the byte at i, so the walk has to stop before it is asked at the end.
        if (i == s.size())
            break;
        i += CharLen(s, i);
    }
    return -1;
}

int CString::ReverseFind(char ch) const
{
    const std::string_view s = view();
    if (s.find(ch) == std::string_view::npos)
        return -1;
    int found = -1;
    // Walks forward and remembers the last hit, because going backward a byte cannot be told to be
    // a second byte without the bytes before it.
    for (size_t i = 0; i < s.size();) {
        const int len = CharLen(s, i);
        if (len == 1 && s[i] == ch)
            found = static_cast<int>(i);
        i += len;
    }
    return found;
}

int CString::FindOneOf(const char* charSet) const
{
    const std::string_view s = view();
    for (size_t i = 0; i < s.size();) {
        const int len = CharLen(s, i);
        if (CharInSet(s, i, len, charSet))
            return static_cast<int>(i);
        i += len;
    }
    return -1;
}

int CString::Replace(char oldCh, char newCh)
{
    const std::string_view s = view();
    if (s.find(oldCh) == std::string_view::npos)
        return 0;
    char* data = MutableData();
    int count = 0;
    for (size_t i = 0; i < s.size();) {
        const int len = CharLen(s, i);
        // One byte replaces one byte, so the length stays the same. The raw search above may have
        // hit only second bytes, and then the count is 0.
        if (len == 1 && s[i] == oldCh) {
            data[i] = newCh;
            ++count;
        }
        i += len;
    }
    return count;
}

int CString::Replace(const char* oldText, const char* newText)
{
    if (!oldText || !*oldText)
        return 0;
    const std::string_view s = view();
    const std::string_view from(oldText);
    const std::string_view to(newText ? newText : "");
    std::string result;
    int count = 0;
    for (size_t i = 0; i < s.size();) {
        // Matches start only where a character starts, do not overlap, and the inserted text is
        // not searched again: replacing "aa" by "b" in "aaa" gives "ba" and 1.
        if (s.compare(i, from.size(), from) == 0) {
            result += to;
            i += from.size();
            ++count;
            continue;
        }
        const int len = CharLen(s, i);
        result += s.substr(i, len);
        i += len;
    }
    // Assigned only now, so oldText and newText may point into this text.
    Assign(result.data(), result.size());
    return count;
}

int CString::Remove(char ch)
{
    const std::string_view s = view();
    // A byte found nowhere is no character to remove: the text is left as it is, unshared.
    if (s.find(ch) == std::string_view::npos)
        return 0;
    std::string result;
    int count = 0;
    for (size_t i = 0; i < s.size();) {
        const int len = CharLen(s, i);
        if (len == 1 && s[i] == ch)
            ++count;
        else
            result += s.substr(i, len);
        i += len;
    }
    Assign(result.data(), result.size());
    return count;
}

namespace {

std::string InsertedInto(std::string_view s, int index, std::string_view text)
{
    std::string result(s);
    // A negative index inserts at the front and one past the end appends: "d" at 10 in "abc" gives
    // "abcd".
    result.insert(std::clamp<size_t>(std::max(index, 0), 0, s.size()), text);
    return result;
}

} // namespace

int CString::Insert(int index, char ch)
{
    const std::string result = InsertedInto(view(), index, std::string_view(&ch, 1));
    Assign(result.data(), result.size());
    return GetLength();
}

int CString::Insert(int index, const char* text)
{
    // Null inserts nothing, and the unchanged length is returned.
    if (text) {
        const std::string result = InsertedInto(view(), index, text);
        Assign(result.data(), result.size());
    }
    return GetLength();
}

int CString::Delete(int index, int count)
{
    index = std::max(index, 0);
    if (count > 0 && index < GetLength()) {
        std::string result(view());
        // The count is cut to what is left, so Delete(3, 10) on "hello" leaves "hel".
        result.erase(index, std::min(count, GetLength() - index));
        Assign(result.data(), result.size());
    }
    return GetLength();
}

namespace {

// The length of the leading characters pred takes.
template <typename Pred>
size_t LeadingWhile(std::string_view s, Pred pred)
{
    size_t i = 0;
    while (i < s.size()) {
        const int len = CharLen(s, i);
        if (!pred(s, i, len))
            break;
        i += len;
    }
    return i;
}

// Where the trailing characters pred takes begin.
template <typename Pred>
size_t TrailingWhile(std::string_view s, Pred pred)
{
    // Walk forward so that a trail byte is never mistaken for a character of its own.
    size_t keep = 0;
    for (size_t i = 0; i < s.size();) {
        const int len = CharLen(s, i);
        // keep ends up just past the last character that pred rejects: "a b  " gives 3 for spaces,
        // and a text of nothing but spaces gives 0.
        if (!pred(s, i, len))
            keep = i + len;
        i += len;
    }
    return keep;
}

auto SpacePred()
{
    // Only single-byte white space counts, so a double-byte space is not trimmed.
    return [](std::string_view s, size_t i, int len) { return len == 1 && IsAsciiSpace(s[i]); };
}

auto CharPred(char target)
{
    return [target](std::string_view s, size_t i, int len) { return len == 1 && s[i] == target; };
}

auto SetPred(const char* targets)
{
    // The lambda holds the pointer, not a copy, so the set must outlive it; the trims use it up
    // within one call.
    return [targets](std::string_view s, size_t i, int len) { return CharInSet(s, i, len, targets); };
}

} // namespace

// Trimming the right end first leaves TrimLeft fewer bytes to move.
CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(char target) { return TrimRight(target).TrimLeft(target); }
CString& CString::Trim(const char* targets) { return TrimRight(targets).TrimLeft(targets); }
CString& CString::TrimLeft() { KeepRange(LeadingWhile(view(), SpacePred()), Size()); return *this; }
CString& CString::TrimLeft(char target) { KeepRange(LeadingWhile(view(), CharPred(target)), Size()); return *this; }
CString& CString::TrimLeft(const char* targets) { KeepRange(LeadingWhile(view(), SetPred(targets)), Size()); return *this; }
CString& CString::TrimRight() { SetLength(TrailingWhile(view(), SpacePred())); return *this; }
CString& CString::TrimRight(char target) { SetLength(TrailingWhile(view(), CharPred(target))); return *this; }
CString& CString::TrimRight(const char* targets) { SetLength(TrailingWhile(view(), SetPred(targets))); return *this; }

CString& CString::MakeUpper()
{
    const std::string_view s = view();
    char* data = MutableData();
    for (size_t i = 0; i < s.size();) {
        const int len = CharLen(s, i);
        // Only ASCII letters change. The length test protects second bytes, which can have the
        // values of "a" to "z"; changing one would turn its pair into another character.
        if (len == 1 && s[i] >= 'a' && s[i] <= 'z')
            data[i] = static_cast<char>(s[i] - 32);
        i += len;
    }
    return *this;
}

CString& CString::MakeLower()
{
    const std::string_view s = view();
    char* data = MutableData();
    for (size_t i = 0; i < s.size();) {
        const int len = CharLen(s, i);
        if (len == 1 && s[i] >= 'A' && s[i] <= 'Z')
            data[i] = static_cast<char>(s[i] + 32);
        i += len;
    }
    return *this;
}

CString& CString::MakeReverse()
{
    const std::string_view s = view();
    std::string result(s.size(), '\0');
    size_t end = s.size();
    for (size_t i = 0; i < s.size();) {
        const int len = CharLen(s, i);
        // Fills the result from its end while reading from the start, each pair keeping its byte
        // order: "a", a pair and "b" land at 3, 1 and 0.
        end -= len;
        result.replace(end, len, s.substr(i, len));
        i += len;
    }
    Assign(result.data(), result.size());
    return *this;
}

void CString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::AppendFormat(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    AppendFormatV(format, args);
    va_end(args);
}

void CString::FormatV(const char* format, va_list args)
{
    // The old text is dropped before the arguments are read, so none of them may point into it.
    Empty();
    AppendFormatV(format, args);
}

void CString::AppendFormatV(const char* format, va_list args)
{
    const CLocaleScope cLocale;
    va_list sizing;
    // The measuring pass uses up its argument list, so it gets a copy and args stays fresh for the
    // writing pass.
    va_copy(sizing, args);
    const int needed = std::vsnprintf(nullptr, 0, format, sizing);
    va_end(sizing);
    // An empty result or a formatting error leaves the text as it was.
    if (needed <= 0)
        return;
    const size_t old = Size();
    char* data = Room(old + needed, old);
    // needed leaves out the closing zero, so the size given is one more. Appending "%d" with 42 to
    // "n=" writes at 2 and makes the length 4.
    std::vsnprintf(data + old, needed + 1, format, args);
    SetLength(old + needed);
}

char* CString::GetBuffer(int minLength)
{
    // This raises the length itself, not just the space, and the added bytes are zero until the
    // caller writes them. ReleaseBuffer then sets the real length.
    if (minLength > GetLength())
        GetBufferSetLength(minLength);
    return MutableData();
}

void CString::ReleaseBuffer(int newLength)
{
    // A negative length means up to the first zero byte: after GetBuffer(260) and writing "abc",
    // it gives 3. The search is limited to the current length.
    if (newLength < 0)
        newLength = static_cast<int>(strnlen(Data(), Size()));
    // The length can only shrink here, never grow over bytes that were not requested.
    SetLength(std::min<size_t>(newLength, Size()));
}

char* CString::GetBufferSetLength(int length)
{
    const size_t old = Size();
    const auto wanted = static_cast<size_t>(std::max(length, 0));
    char* data = Room(wanted, old);
    // Only the added bytes are cleared; the old text stays in front of them.
    if (wanted > old)
        std::memset(data + old, '\0', wanted - old);
    SetLength(wanted);
    return data;
}

namespace {

CString Joined(std::string_view a, std::string_view b)
{
    CString joined;
    // Sets the final length at once, so one request for space serves both parts and zero bytes
    // inside them are kept.
    char* data = joined.GetBufferSetLength(static_cast<int>(a.size() + b.size()));
    std::memcpy(data, a.data(), a.size());
    std::memcpy(data + a.size(), b.data(), b.size());
    return joined;
}

} // namespace

// Two CStrings are equal only over their whole length, zero bytes included. The forms with a C
// string and the ordering operators go through Compare, which stops at the first zero byte.
bool operator==(const CString& a, const CString& b) { return a.view() == b.view(); }
bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }
bool operator==(const char* a, const CString& b) { return b.Compare(a) == 0; }
bool operator!=(const CString& a, const CString& b) { return !(a == b); }
bool operator!=(const CString& a, const char* b) { return !(a == b); }
bool operator!=(const char* a, const CString& b) { return !(a == b); }
bool operator<(const CString& a, const CString& b) { return a.Compare(b) < 0; }
bool operator<(const CString& a, const char* b) { return a.Compare(b) < 0; }
// The operands are swapped to reach Compare, so the sign is swapped as well.
bool operator<(const char* a, const CString& b) { return b.Compare(a) > 0; }
bool operator>(const CString& a, const CString& b) { return a.Compare(b) > 0; }
bool operator>(const CString& a, const char* b) { return a.Compare(b) > 0; }
bool operator>(const char* a, const CString& b) { return b.Compare(a) < 0; }
bool operator<=(const CString& a, const CString& b) { return a.Compare(b) <= 0; }
bool operator>=(const CString& a, const CString& b) { return a.Compare(b) >= 0; }
std::strong_ordering operator<=>(const CString& a, const CString& b) { return a.Compare(b) <=> 0; }
std::strong_ordering operator<=>(const CString& a, const char* b) { return a.Compare(b) <=> 0; }

CString operator+(const CString& a, const CString& b) { return Joined(a.view(), b.view()); }
CString operator+(const CString& a, const char* b) { return Joined(a.view(), b ? b : ""); }
CString operator+(const char* a, const CString& b) { return Joined(a ? a : "", b.view()); }
CString operator+(const CString& a, char b) { return Joined(a.view(), std::string_view(&b, 1)); }
CString operator+(char a, const CString& b) { return Joined(std::string_view(&a, 1), b.view()); }

CString LeftWholeCharacters(const CString& text, int count)
{
    const std::string_view s = text.view();
    size_t end = 0;
    while (end < s.size()) {
        const size_t next = end + CharacterLengthAt(s, end);
        // Stops before a character that would not fit whole: with "a" and a pair, a count of 2
        // gives just "a". A negative count gives an empty text.
        if (next > static_cast<size_t>(std::max(count, 0)))
            break;
        end = next;
    }
    return CString(s.substr(0, end));
}
