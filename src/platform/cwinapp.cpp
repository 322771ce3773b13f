#include "platform/cwinapp.h"

#include "platform/cfile.h"
#include "platform/codepage.h"
#include "platform/file_paths.h"
#include "platform/safe_file_save.h"
#include "platform/user_interaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QPageSize>
#include <QPrinter>
#include <QSettings>
#include <QString>

#include <algorithm>
#include <cerrno>

namespace {

CWinApp* g_app = nullptr;

QString ProfileKey(const char* section, const char* entry)
{
    return ToQString(CString(section)) + u'/' + ToQString(CString(entry));
}

bool WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// Qt reads from the bytes what settings holds. The bytes are read from a file of their own: a
// second settings object of the same file would be answered from what Qt keeps in memory.
bool ReadsBackAs(const QByteArray& bytes, const QSettings& settings, const QString& checkPath)
{
    if (!WriteWholeFile(checkPath, bytes))
        return false;
    const QSettings reread(checkPath, QSettings::IniFormat);
    QStringList keys = settings.allKeys();
    QStringList readKeys = reread.allKeys();
    std::sort(keys.begin(), keys.end());
    std::sort(readKeys.begin(), readKeys.end());
    if (readKeys != keys)
        return false;
    return std::all_of(keys.begin(), keys.end(),
                       [&](const QString& key) { return reread.value(key) == settings.value(key); });
}

} // namespace

CProfileChanges& CProfileChanges::Int(const char* section, const char* entry, int value)
{
    m_changes.push_back([key = ProfileKey(section, entry), value](QSettings& settings) {
        settings.setValue(key, value);
    });
    return *this;
}

CProfileChanges& CProfileChanges::String(const char* section, const char* entry, const char* value)
{
    if (!entry) {
        m_changes.push_back([group = ToQString(CString(section))](QSettings& settings) { settings.remove(group); });
    } else if (!value) {
        m_changes.push_back([key = ProfileKey(section, entry)](QSettings& settings) { settings.remove(key); });
    } else {
        m_changes.push_back([key = ProfileKey(section, entry), text = ToQString(CString(value))](QSettings& settings) {
            settings.setValue(key, text);
        });
    }
    return *this;
}

CWinApp::CWinApp(const char* appName) : m_strAppName(appName && *appName ? appName : "Tesselin")
{
    g_app = this;
}

CWinApp::~CWinApp()
{
    if (g_app == this)
        g_app = nullptr;
}

CWinApp* AfxGetApp()
{
    return g_app;
}

QPrinter& CWinApp::GetPrinter()
{
    if (!m_pPrinter) {
        m_pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_pPrinter->setPageSize(QPageSize(QPageSize::A4));
    }
    return *m_pPrinter;
}

void CWinApp::OnFilePrintSetup(QWidget* owner)
{
    GetUserInteraction().SetUpPage(owner, GetPrinter());
}

void CWinApp::SetRegistryKey(const char* registryKey)
{
    m_strRegistryKey = registryKey;
}

std::unique_ptr<QSettings> CWinApp::OpenProfile() const
{
    if (m_strRegistryKey.IsEmpty())
        return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                           ToQString(m_strAppName));
    return std::make_unique<QSettings>(ToQString(m_strRegistryKey), ToQString(m_strAppName));
}

UINT CWinApp::GetProfileInt(const char* section, const char* entry, int defaultValue)
{
    const QVariant value = OpenProfile()->value(ProfileKey(section, entry));
    bool ok = false;
    const int number = value.isValid() ? value.toInt(&ok) : 0;
    return static_cast<UINT>(ok ? number : defaultValue);
}

CString CWinApp::GetProfileString(const char* section, const char* entry, const char* defaultValue)
{
    const QVariant value = OpenProfile()->value(ProfileKey(section, entry));
    if (!value.isValid())
        return CString(defaultValue);
    return FromQString(value.toString());
}

BOOL CWinApp::WriteProfileInt(const char* section, const char* entry, int value)
{
    return WriteProfileChanges(CProfileChanges().Int(section, entry, value)).IsEmpty();
}

BOOL CWinApp::WriteProfileString(const char* section, const char* entry, const char* value)
{
    return WriteProfileChanges(CProfileChanges().String(section, entry, value)).IsEmpty();
}

CString CWinApp::WriteProfileChanges(const CProfileChanges& changes)
{
    const QString target = OpenProfile()->fileName();
    QDir().mkpath(QFileInfo(target).absolutePath());
    // Other processes writing the profile wait for this one, as Qt's own writers do.
    QLockFile lock(target + QStringLiteral(".lock"));
    lock.lock();

    QByteArray old;
    if (QFile::exists(target)) {
        QFile file(target);
        if (!file.open(QIODevice::ReadOnly))
            return CFileException(CFileException::accessDenied, EACCES, FromQtPath(target)).GetErrorMessage();
        old = file.readAll();
    }
    // Qt writes the new profile into a draft, where a write it takes for done although it failed
    // reaches no file of the user's. The draft is a temporary file of the profile's own save, beside
    // the profile: it needs no other folder to be writable, and the next write removes it when the
    // program was ended before this one was.
    CSafeFileSave save;
    CFile draft;
    CFileException error;
    if (!save.Begin(FromQtPath(target), draft, CFile::typeBinary, &error))
        return error.GetErrorMessage();
    try {
        draft.Write(old.constData(), static_cast<UINT>(old.size()));
        draft.Close();
    } catch (const CFileException& failure) {
        save.Abandon(draft);
        CFileException named(failure);
        named.m_strFileName = FromQtPath(target);
        return named.GetErrorMessage();
    }
    const QString draftPath = ToQtPath(save.GetTempPath());
    const CString draftFailure =
        "无法写入文件夹 " + DisplayPath(FromQtPath(QFileInfo(draftPath).absolutePath())) + "。";
    {
        QSettings settings(draftPath, QSettings::IniFormat);
        for (const auto& change : changes.m_changes)
            change(settings);
        settings.sync();
        QFile written(draftPath);
        if (settings.status() != QSettings::NoError || !written.open(QIODevice::ReadOnly))
            return draftFailure;
        const QByteArray bytes = written.readAll();
        // The copy that is read back is a temporary file of the profile's too.
        CSafeFileSave checkSave;
        CFile check;
        if (!checkSave.Begin(FromQtPath(target), check, CFile::typeBinary, nullptr) ||
            !ReadsBackAs(bytes, settings, ToQtPath(checkSave.GetTempPath())))
            return draftFailure;
    }
    // Qt wrote its draft anew: what the save's commit puts in the profile's place is that file.
    if (!save.Commit(draft, &error))
        return error.GetErrorMessage();
    return CString();
}

BOOL CWinApp::SaveProfileChanges(const CProfileChanges& changes)
{
    const CString failure = WriteProfileChanges(changes);
    if (failure.IsEmpty())
        return TRUE;
    AfxMessageBox("设置未能保存：\n" + failure, MB_OK | MB_ICONERROR);
    return FALSE;
}
