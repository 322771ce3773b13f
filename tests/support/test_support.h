#pragma once
// Helpers shared by the test binaries.

#include "platform/cstring.h"

#include <QTemporaryDir>

#include <optional>
#include <string>
#include <vector>

// Switches the process to a locale whose decimal separator is a comma (as a German desktop would)
// for the scope's lifetime, so tests can prove that number text never follows the user's locale.
// Where the system has no such locale, CTest's comma_decimal_locale fixture builds one once per
// run into a folder of the build. Available() is false when neither exists; the tests that need
// the locale then fail.
class CommaLocaleScope {
public:
    CommaLocaleScope();
    ~CommaLocaleScope();
    CommaLocaleScope(const CommaLocaleScope&) = delete;
    CommaLocaleScope& operator=(const CommaLocaleScope&) = delete;
    bool Available() const { return m_available; }

private:
    bool m_available = false;
    std::string m_previous;
};

// Points the user's data folder (XDG_DATA_HOME, where the automatic backups go) at a private
// folder for the scope's lifetime, so that tests never touch the real one nor each other's.
class DataHomeScope {
public:
    DataHomeScope();
    ~DataHomeScope();
    DataHomeScope(const DataHomeScope&) = delete;
    DataHomeScope& operator=(const DataHomeScope&) = delete;

private:
    QTemporaryDir m_folder;
    std::optional<std::string> m_previous;
};

// The bytes of a file (a system path, backslashes allowed), empty when it cannot be read; and a
// file made of exactly the given bytes.
std::string ReadFileBytes(const CString& path);
void WriteFileBytes(const CString& path, const std::string& bytes);

// A plain section of the project file as GBK bytes: its marker, then the lines, each ending CR LF.
std::string PlainSectionBytes(const char* marker, const std::vector<const char*>& lines);
