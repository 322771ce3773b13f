#include "platform/cwinapp.h"

#include "platform/codepage.h"
#include "platform/user_interaction.h"

#include <QPageSize>
#include <QPrinter>
#include <QSettings>
#include <QString>

namespace {

CWinApp* g_app = nullptr;

QString ProfileKey(const char* section, const char* entry)
{
    return ToQString(CString(section)) + u'/' + ToQString(CString(entry));
}

} // namespace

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
    return FromQStringKeepingAll(value.toString());
}

BOOL CWinApp::WriteProfileInt(const char* section, const char* entry, int value)
{
    const auto profile = OpenProfile();
    profile->setValue(ProfileKey(section, entry), value);
    profile->sync();
    return profile->status() == QSettings::NoError;
}

BOOL CWinApp::WriteProfileString(const char* section, const char* entry, const char* value)
{
    const auto profile = OpenProfile();
    if (!entry)
        profile->remove(ToQString(CString(section)));
    else if (!value)
        profile->remove(ProfileKey(section, entry));
    else
        profile->setValue(ProfileKey(section, entry), ToQString(CString(value)));
    profile->sync();
    return profile->status() == QSettings::NoError;
}
