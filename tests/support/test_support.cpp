#include "test_support.h"

#include "platform/file_paths.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <clocale>
#include <cstdlib>

namespace {

const char* const kCommaLocale = "de_DE.UTF-8";

// Builds the locale once into a folder of our own when the system has not generated it.
bool EnsureCommaLocale()
{
    static const bool ok = [] {
        const std::string saved = std::setlocale(LC_ALL, nullptr);
        if (std::setlocale(LC_ALL, kCommaLocale)) {
            std::setlocale(LC_ALL, saved.c_str());
            return true;
        }
        const QString folder = QDir::tempPath() + QStringLiteral("/tesselin-test-locales");
        const QString localeFolder = folder + QStringLiteral("/de_DE.UTF-8");
        if (!QDir(localeFolder).exists()) {
            QDir().mkpath(folder);
            QProcess::execute(QStringLiteral("localedef"),
                              {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
                               QStringLiteral("UTF-8"), localeFolder});
        }
        setenv("LOCPATH", folder.toLocal8Bit().constData(), 1);
        const bool built = std::setlocale(LC_ALL, kCommaLocale) != nullptr;
        std::setlocale(LC_ALL, saved.c_str());
        return built;
    }();
    return ok;
}

} // namespace

CommaLocaleScope::CommaLocaleScope() : m_previous(std::setlocale(LC_ALL, nullptr))
{
    m_available = EnsureCommaLocale() && std::setlocale(LC_ALL, kCommaLocale) != nullptr;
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
    if (m_previous)
        setenv("XDG_DATA_HOME", m_previous->c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

std::string ReadFileBytes(const CString& path)
{
    QFile file(ToQtPath(path));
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
