#pragma once
// The application object's base with the class library's profile functions. After
// SetRegistryKey("Orvane") the profile of application "Tesselin" is QSettings("Orvane", "Tesselin"),
// keeping the section and value names ("settings", "FontPt" ...); before it, an INI file named
// after the application in the user's configuration folder. Texts are stored as Unicode.
//
// A write replaces the profile's file whole through the safe save: after a failure the file holds
// what it held before.

#include "platform/cstring.h"
#include "platform/types.h"

#include <functional>
#include <memory>
#include <vector>

class CCommandLineInfo;
class QPrinter;
class QWidget;
class QSettings;

// Values for the profile that are written together (CWinApp::WriteProfileChanges).
class CProfileChanges {
public:
    CProfileChanges& Int(const char* section, const char* entry, int value);
    // A null value removes the entry; a null entry removes the whole section.
    CProfileChanges& String(const char* section, const char* entry, const char* value);

private:
    friend class CWinApp;
    std::vector<std::function<void(QSettings&)>> m_changes;
};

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
    // FALSE when the value could not be written.
    BOOL WriteProfileInt(const char* section, const char* entry, int value);
    // A null value removes the entry; a null entry removes the whole section.
    BOOL WriteProfileString(const char* section, const char* entry, const char* value);
    // Writes the changes as one: the profile then holds all of them, or, when the reason for the
    // user is returned, none.
    CString WriteProfileChanges(const CProfileChanges& changes);
    // The same for what the user chose: a failure is told. FALSE when the changes were not written.
    BOOL SaveProfileChanges(const CProfileChanges& changes);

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
