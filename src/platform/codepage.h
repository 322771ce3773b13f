#pragma once
// The one boundary between the system's text and the UTF-8 and UTF-16 of Linux and Qt. The
// system's text is GBK, and a character GBK lacks stands in its GB18030 form (two bytes, or four
// that CString takes as two lead/trail pairs): whatever is typed, picked, imported or named is kept
// whole, and GbkToUtf8 and ToQString read those forms back. Only bytes that are not valid in the
// source encoding become '?'. What goes to a program that reads GBK alone is checked with
// GbkPrefixLength.

#include "platform/cstring.h"

#include <QString>
#include <cstddef>
#include <string>
#include <string_view>

std::string GbkToUtf8(std::string_view gbk);
std::string Utf8ToGbk(std::string_view utf8);
// Text of another code page, by its iconv name ("CP1252", "CP932"), as the system's text.
std::string CodePageToGbk(std::string_view text, const char* encoding);

QString ToQString(const CString& gbk);
CString FromQString(const QString& text);

// The bytes at the text's start that GBK itself holds: up to its first character in a GB18030 form
// (or a byte that starts no character), the whole length when there is none.
std::size_t GbkPrefixLength(std::string_view text);
// That first character GBK has no bytes for; empty when GBK holds the whole text.
CString FirstCharacterBeyondGbk(const CString& text);
// What a text is told for a file or an instrument that reads GBK alone, so that nothing reaches it
// as "?" or as bytes it misreads: "含有GBK编码中没有的字符“한”"; empty when GBK holds the text.
CString BeyondGbkWords(const CString& text);
