#pragma once
// The application object's base with the class library's profile functions. After
// SetRegistryKey("Orvane") the profile of application "Tesselin" is QSettings("Orvane", "Tesselin"),
// keeping the section and value names ("settings", "FontPt" ...); before it, an INI file named
// after the application in the user's configuration folder. Texts are stored as Unicode.

#include "platform/cstring.h"
#include "platform/types.h"

#include <memory>

class CCommandLineInfo;
class QPrinter;
class QWidget;
class QSettings;

class CWinApp {
public:
    // Without a name the application takes the program's title, "Tesselin".
    explicit CWinApp(const char* appName = nullptr);
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual BOOL InitInstance() { return TRUE; }
    virtual int ExitInstance() { return 0; }

    void SetRegistryKey(const char* registryKey);
    const CString& GetAppName() const { return m_strAppName; }
    const CString& GetRegistryKey() const { return m_strRegistryKey; }

    // A value that is missing or not a whole number gives the default.
    UINT GetProfileInt(const char* section, const char* entry, int defaultValue);
    CString GetProfileString(const char* section, const char* entry, const char* defaultValue = nullptr);
    BOOL WriteProfileInt(const char* section, const char* entry, int value);
    // A null value removes the entry; a null entry removes the whole section.
    BOOL WriteProfileString(const char* section, const char* entry, const char* value);

    // The printer and page every print job starts from (A4 portrait at first), chosen by the print
    // setup command and by the print dialog of the last job.
    QPrinter& GetPrinter();
    // The print setup command: the user chooses the page for the printer.
    void OnFilePrintSetup(QWidget* owner);

    // The command line being carried out, while the start-up processes it; null otherwise.
    CCommandLineInfo* m_pCmdInfo = nullptr;

protected:
    std::unique_ptr<QSettings> OpenProfile() const;

    CString m_strAppName;
    CString m_strRegistryKey;
    std::unique_ptr<QPrinter> m_pPrinter;
};

// The application object, or null when none exists.
CWinApp* AfxGetApp();
