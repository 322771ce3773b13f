#pragma once
// The one boundary between the system's GBK text and the UTF-8 and UTF-16 of Linux and Qt.
// Characters GBK cannot hold become '?', and so do bytes that are not valid in the source encoding.
// Paths and profile values are the exception: they keep every character, a GBK one in its GBK
// bytes and any other in its GB18030 form (two bytes, or four that CString takes as two lead/trail
// pairs), so every file name survives; GbkToUtf8 and ToQString read those forms back.

#include "platform/cstring.h"

#include <QString>
#include <string>
#include <string_view>

std::string GbkToUtf8(std::string_view gbk);
std::string Utf8ToGbk(std::string_view utf8);
std::string Utf8ToGbkKeepingAll(std::string_view utf8);
// Text of another code page, by its iconv name ("CP1252", "CP932"), as GBK.
std::string CodePageToGbk(std::string_view text, const char* encoding);

QString ToQString(const CString& gbk);
CString FromQString(const QString& text);
// For paths and profile values only: texts written into files stay GBK.
CString FromQStringKeepingAll(const QString& text);
