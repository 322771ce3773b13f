/*
 * Swaps process-wide state, the C locale or an environment variable, in a scope's constructor and
 * puts the saved value back in its destructor, so overlapping scopes of one kind must end in
 * reverse order. The remaining functions move raw bytes between strings and files.
 */
#include "test_support.h"

#include "platform/file_paths.h"

#include <QFile>

#include <clocale>
#include <cstdlib>
#include <optional>

namespace {

const char* const kCommaLocale = "de_DE.UTF-8";

// The system's own locale, or else the one CTest's comma_decimal_locale fixture builds into this
// build's folder; that folder is searched only while switching, so that no other locale the
// process loads comes from it.
bool SwitchToCommaLocale()
{
    if (std::setlocale(LC_ALL, kCommaLocale))
        return true;
    const char* set = std::getenv("LOCPATH");
    // Copied before setenv, which may invalidate getenv's pointer; nullopt keeps an unset variable
    // distinct from an empty one.
    const std::optional<std::string> previous = set ? std::optional<std::string>(set) : std::nullopt;
    setenv("LOCPATH", TESSELIN_TEST_LOCALES, 1);
    const bool switched = std::setlocale(LC_ALL, kCommaLocale) != nullptr;
    if (previous)
        setenv("LOCPATH", previous->c_str(), 1);
    else
        unsetenv("LOCPATH");
    return switched;
}

} // namespace

// A null locale only queries the current one; the string copy outlives later setlocale calls,
// which may overwrite the result.
CommaLocaleScope::CommaLocaleScope() : m_previous(std::setlocale(LC_ALL, nullptr))
{
    m_available = SwitchToCommaLocale();
}

CommaLocaleScope::~CommaLocaleScope()
{
    std::setlocale(LC_ALL, m_previous.c_str());
}

DataHomeScope::DataHomeScope()
{
    if (const char* previous = std::getenv("XDG_DATA_HOME"))
        m_previous = previous;
    setenv("XDG_DATA_HOME", m_folder.path().toUtf8().constData(), 1);
}

DataHomeScope::~DataHomeScope()
{
    // Runs before m_folder is destroyed, so the variable stops naming the folder before its
    // removal.
    if (m_previous)
        setenv("XDG_DATA_HOME", m_previous->c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

std::string ReadFileBytes(const CString& path)
{
    QFile file(ToQtPath(path));
    // An unreadable file and an empty one give the same result.
    if (!file.open(QIODevice::ReadOnly))
        return std::string();
    return file.readAll().toStdString();
}

void WriteFileBytes(const CString& path, const std::string& bytes)
{
    QFile file(ToQtPath(path));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

std::string PlainSectionBytes(const char* marker, const std::vector<const char*>& lines)
{
    // Marker "A" with lines "1" and "2" gives "A\r\n1\r\n2\r\n".
    std::string bytes = CString(marker).str() + "\r\n";
    for (const char* line : lines)
        bytes += CString(line).str() + "\r\n";
    return bytes;
}
