#pragma once
// The one boundary between the system's GBK text and the UTF-8 and UTF-16 of Linux and Qt.
// Characters GBK cannot hold become '?', and so do bytes that are not valid in the source encoding.

#include "platform/cstring.h"

#include <QString>
#include <string>
#include <string_view>

std::string GbkToUtf8(std::string_view gbk);
std::string Utf8ToGbk(std::string_view utf8);

QString ToQString(const CString& gbk);
CString FromQString(const QString& text);
