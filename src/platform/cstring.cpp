#include "platform/cstring.h"

#include "platform/c_locale.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Length in bytes of the character that starts at i.
int CharLen(const std::string& s, size_t i)
{
    return IsGbkLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.size() ? 2 : 1;
}

bool IsAsciiSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Whether the character s[i .. i+len) is one of the characters of the set, double-byte ones included.
bool CharInSet(const std::string& s, size_t i, int len, const char* set)
{
    if (!set)
        return false;
    const std::string setText(set);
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

int CString::Compare(const char* text) const
{
    return Sign(std::strcmp(m_s.c_str(), text ? text : ""));
}

int CString::CompareNoCase(const char* text) const
{
    const std::string other(text ? text : "");
    size_t i = 0;
    size_t j = 0;
    while (i < m_s.size() && j < other.size()) {
        const int a = static_cast<unsigned char>(m_s[i]);
        const int b = static_cast<unsigned char>(other[j]);
        const int la = CharLen(m_s, i);
        const int lb = CharLen(other, j);
        if (la == 1 && lb == 1) {
            const int fa = (a >= 'A' && a <= 'Z') ? a + 32 : a;
            const int fb = (b >= 'A' && b <= 'Z') ? b + 32 : b;
            if (fa != fb)
                return fa < fb ? -1 : 1;
        } else {
            const int cmp = m_s.compare(i, la, other, j, lb);
            if (cmp != 0)
                return Sign(cmp);
        }
        i += la;
        j += lb;
    }
    if (i < m_s.size())
        return 1;
    return j < other.size() ? -1 : 0;
}

CString CString::Mid(int first) const
{
    return Mid(first, GetLength() - std::max(first, 0));
}

CString CString::Mid(int first, int count) const
{
    const int len = GetLength();
    first = std::max(first, 0);
    count = std::max(count, 0);
    if (first >= len)
        return CString();
    count = std::min(count, len - first);
    return CString(m_s.substr(first, count));
}

CString CString::Left(int count) const
{
    return CString(m_s.substr(0, std::clamp(count, 0, GetLength())));
}

CString CString::Right(int count) const
{
    const int n = std::clamp(count, 0, GetLength());
    return CString(m_s.substr(m_s.size() - n));
}

CString CString::SpanIncluding(const char* charSet) const
{
    size_t i = 0;
    while (i < m_s.size()) {
        const int len = CharLen(m_s, i);
        if (!CharInSet(m_s, i, len, charSet))
            break;
        i += len;
    }
    return CString(m_s.substr(0, i));
}

CString CString::SpanExcluding(const char* charSet) const
{
    size_t i = 0;
    while (i < m_s.size()) {
        const int len = CharLen(m_s, i);
        if (CharInSet(m_s, i, len, charSet))
            break;
        i += len;
    }
    return CString(m_s.substr(0, i));
}

int CString::Find(char ch, int start) const
{
    if (start < 0 || start >= GetLength())
        return -1;
    for (size_t i = start; i < m_s.size();) {
        const int len = CharLen(m_s, i);
        if (len == 1 && m_s[i] == ch)
            return static_cast<int>(i);
        i += len;
    }
    return -1;
}

int CString::Find(const char* sub, int start) const
{
    if (!sub || start < 0 || start > GetLength())
        return -1;
    const size_t subLen = std::strlen(sub);
    for (size_t i = start; i <= m_s.size();) {
        if (m_s.compare(i, subLen, sub) == 0 && i + subLen <= m_s.size())
            return static_cast<int>(i);
        if (i == m_s.size())
            break;
        i += CharLen(m_s, i);
    }
    return -1;
}

int CString::ReverseFind(char ch) const
{
    int found = -1;
    for (size_t i = 0; i < m_s.size();) {
        const int len = CharLen(m_s, i);
        if (len == 1 && m_s[i] == ch)
            found = static_cast<int>(i);
        i += len;
    }
    return found;
}

int CString::FindOneOf(const char* charSet) const
{
    for (size_t i = 0; i < m_s.size();) {
        const int len = CharLen(m_s, i);
        if (CharInSet(m_s, i, len, charSet))
            return static_cast<int>(i);
        i += len;
    }
    return -1;
}

int CString::Replace(char oldCh, char newCh)
{
    int count = 0;
    for (size_t i = 0; i < m_s.size();) {
        const int len = CharLen(m_s, i);
        if (len == 1 && m_s[i] == oldCh) {
            m_s[i] = newCh;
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
    const std::string from(oldText);
    const std::string to(newText ? newText : "");
    std::string result;
    int count = 0;
    for (size_t i = 0; i < m_s.size();) {
        if (m_s.compare(i, from.size(), from) == 0 && i + from.size() <= m_s.size()) {
            result += to;
            i += from.size();
            ++count;
            continue;
        }
        const int len = CharLen(m_s, i);
        result.append(m_s, i, len);
        i += len;
    }
    m_s = std::move(result);
    return count;
}

int CString::Remove(char ch)
{
    std::string result;
    int count = 0;
    for (size_t i = 0; i < m_s.size();) {
        const int len = CharLen(m_s, i);
        if (len == 1 && m_s[i] == ch)
            ++count;
        else
            result.append(m_s, i, len);
        i += len;
    }
    m_s = std::move(result);
    return count;
}

int CString::Insert(int index, char ch)
{
    m_s.insert(m_s.begin() + std::clamp(index, 0, GetLength()), ch);
    return GetLength();
}

int CString::Insert(int index, const char* text)
{
    if (text)
        m_s.insert(std::clamp(index, 0, GetLength()), text);
    return GetLength();
}

int CString::Delete(int index, int count)
{
    index = std::max(index, 0);
    if (count > 0 && index < GetLength())
        m_s.erase(index, std::min(count, GetLength() - index));
    return GetLength();
}

namespace {

template <typename Pred>
void TrimLeftWhile(std::string& s, Pred pred)
{
    size_t i = 0;
    while (i < s.size()) {
        const int len = CharLen(s, i);
        if (!pred(s, i, len))
            break;
        i += len;
    }
    s.erase(0, i);
}

template <typename Pred>
void TrimRightWhile(std::string& s, Pred pred)
{
    // Walk forward so that a trail byte is never mistaken for a character of its own.
    size_t keep = 0;
    for (size_t i = 0; i < s.size();) {
        const int len = CharLen(s, i);
        if (!pred(s, i, len))
            keep = i + len;
        i += len;
    }
    s.erase(keep);
}

auto SpacePred()
{
    return [](const std::string& s, size_t i, int len) { return len == 1 && IsAsciiSpace(s[i]); };
}

auto CharPred(char target)
{
    return [target](const std::string& s, size_t i, int len) { return len == 1 && s[i] == target; };
}

auto SetPred(const char* targets)
{
    return [targets](const std::string& s, size_t i, int len) { return CharInSet(s, i, len, targets); };
}

} // namespace

CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(char target) { return TrimRight(target).TrimLeft(target); }
CString& CString::Trim(const char* targets) { return TrimRight(targets).TrimLeft(targets); }
CString& CString::TrimLeft() { TrimLeftWhile(m_s, SpacePred()); return *this; }
CString& CString::TrimLeft(char target) { TrimLeftWhile(m_s, CharPred(target)); return *this; }
CString& CString::TrimLeft(const char* targets) { TrimLeftWhile(m_s, SetPred(targets)); return *this; }
CString& CString::TrimRight() { TrimRightWhile(m_s, SpacePred()); return *this; }
CString& CString::TrimRight(char target) { TrimRightWhile(m_s, CharPred(target)); return *this; }
CString& CString::TrimRight(const char* targets) { TrimRightWhile(m_s, SetPred(targets)); return *this; }

CString& CString::MakeUpper()
{
    for (size_t i = 0; i < m_s.size();) {
        const int len = CharLen(m_s, i);
        if (len == 1 && m_s[i] >= 'a' && m_s[i] <= 'z')
            m_s[i] = static_cast<char>(m_s[i] - 32);
        i += len;
    }
    return *this;
}

CString& CString::MakeLower()
{
    for (size_t i = 0; i < m_s.size();) {
        const int len = CharLen(m_s, i);
        if (len == 1 && m_s[i] >= 'A' && m_s[i] <= 'Z')
            m_s[i] = static_cast<char>(m_s[i] + 32);
        i += len;
    }
    return *this;
}

CString& CString::MakeReverse()
{
    std::string result(m_s.size(), '\0');
    size_t end = m_s.size();
    for (size_t i = 0; i < m_s.size();) {
        const int len = CharLen(m_s, i);
        end -= len;
        result.replace(end, len, m_s, i, len);
        i += len;
    }
    m_s = std::move(result);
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
    m_s.clear();
    AppendFormatV(format, args);
}

void CString::AppendFormatV(const char* format, va_list args)
{
    const CLocaleScope cLocale;
    va_list sizing;
    va_copy(sizing, args);
    const int needed = std::vsnprintf(nullptr, 0, format, sizing);
    va_end(sizing);
    if (needed <= 0)
        return;
    const size_t old = m_s.size();
    m_s.resize(old + needed + 1);
    std::vsnprintf(m_s.data() + old, needed + 1, format, args);
    m_s.resize(old + needed);
}

char* CString::GetBuffer(int minLength)
{
    if (minLength > GetLength())
        m_s.resize(minLength, '\0');
    return m_s.data();
}

void CString::ReleaseBuffer(int newLength)
{
    if (newLength < 0)
        newLength = static_cast<int>(strnlen(m_s.c_str(), m_s.size()));
    m_s.resize(std::min<size_t>(newLength, m_s.size()));
}

char* CString::GetBufferSetLength(int length)
{
    m_s.resize(std::max(length, 0), '\0');
    return m_s.data();
}

bool operator==(const CString& a, const CString& b) { return a.str() == b.str(); }
bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }
bool operator==(const char* a, const CString& b) { return b.Compare(a) == 0; }
bool operator!=(const CString& a, const CString& b) { return !(a == b); }
bool operator!=(const CString& a, const char* b) { return !(a == b); }
bool operator!=(const char* a, const CString& b) { return !(a == b); }
bool operator<(const CString& a, const CString& b) { return a.Compare(b) < 0; }
bool operator<(const CString& a, const char* b) { return a.Compare(b) < 0; }
bool operator<(const char* a, const CString& b) { return b.Compare(a) > 0; }
bool operator>(const CString& a, const CString& b) { return a.Compare(b) > 0; }
bool operator>(const CString& a, const char* b) { return a.Compare(b) > 0; }
bool operator>(const char* a, const CString& b) { return b.Compare(a) < 0; }
bool operator<=(const CString& a, const CString& b) { return a.Compare(b) <= 0; }
bool operator>=(const CString& a, const CString& b) { return a.Compare(b) >= 0; }

CString operator+(const CString& a, const CString& b) { return CString(a.str() + b.str()); }
CString operator+(const CString& a, const char* b) { CString r(a); r += b; return r; }
CString operator+(const char* a, const CString& b) { CString r(a); r += b; return r; }
CString operator+(const CString& a, char b) { CString r(a); r += b; return r; }
CString operator+(char a, const CString& b) { CString r(a); r += b; return r; }
