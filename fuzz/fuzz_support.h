#pragma once
// What the fuzz targets share: the toolkit started offscreen, a private folder for their files,
// questions answered without a window, and the file a reader is fuzzed on. Each target includes
// it once.

#include "app/frame_document_views.h"
#include "document/project_read_status.h"
#include "document/save_crypt_dialog.h"
#include "model/crypt_file.h"
#include "platform/file_paths.h"
#include "platform/user_interaction.h"

#include <QApplication>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

// The toolkit keeps its caches until the process ends; they are no leaks of the code under test.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libQt6Core\nleak:libQt6Gui\nleak:libQt6Widgets\nleak:libfontconfig\n";
}

// The views are widgets: the application object comes first. The document reaches the views a
// target sets up as the program's does.
inline void StartOffscreenApplication(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(*argc, *argv);
    static CFrameDocumentViews documentViews;
    SetDocumentViews(&documentViews);
}

inline std::string MakeFuzzFolder()
{
    char folder[] = "/tmp/tesselin_fuzz_XXXXXX";
    if (!mkdtemp(folder))
        std::abort();
    return folder;
}

// A section fuzz input: byte 0 picks the file version, byte 1 the mode of SectionInput (a
// password is used unless the file is plain), the rest is the section's body.
struct SectionFuzzCase {
    int version;
    int mode;
    CString password;
    std::string body;
};

// False when the input is too short to choose a version and a mode.
template <size_t N>
bool DecodeSectionCase(const uint8_t* data, size_t size, const int (&versions)[N], SectionFuzzCase& out)
{
    if (size < 2)
        return false;
    out.version = versions[data[0] % N];
    out.mode = data[1] % 3;
    out.password = out.mode == 0 ? CString() : CString("abc");
    out.body.assign(reinterpret_cast<const char*>(data) + 2, size - 2);
    return true;
}

// The section's marker line, then the fuzzer's body as it reaches the file in one of three
// modes: 0 plain, 1 every line enciphered as the writers would with the password, 2 the raw
// bytes read with the password (lines the cipher refuses).
inline std::string SectionInput(const char* marker, const std::string& body, int mode,
                                const CString& password)
{
    const CString key = CCryptFile::MakeKey(password);
    std::string bytes = CCryptFile::Encipher(marker, key).str() + "\r\n";
    if (mode != 1)
        return bytes + body;
    size_t start = 0;
    while (start <= body.size()) {
        size_t end = body.find('\n', start);
        if (end == std::string::npos)
            end = body.size();
        bytes += CCryptFile::Encipher(CString(body.substr(start, end - start)), key).str();
        if (end < body.size())
            bytes += "\n";
        start = end + 1;
    }
    return bytes;
}

// Opens a section file with the password and reads past its marker line, as the document does
// before it hands the file to the section's reader.
// The section input followed by the line that opens what comes after it, enciphered alike, so
// that the reader must stop there.
inline std::string SectionInputBefore(const char* marker, const std::string& body, int mode,
                                      const CString& password, const char* nextLine)
{
    return SectionInput(marker, body, mode, password) + "\r\n" +
           CCryptFile::Encipher(nextLine, CCryptFile::MakeKey(password)).str() + "\r\n";
}

inline void OpenAfterMarker(CCryptFile& file, const std::string& path, const CString& password)
{
    if (!file.Open(FromLinuxPath(path), CFile::modeRead))
        std::abort();
    file.SetKey(password);
    CString marker;
    file.ReadString(marker, TRUE);
}

// Every question is answered without a window. The password prompt gets the given password, or is
// cancelled while there is none.
class SilentInteraction : public CUserInteraction {
public:
    explicit SilentInteraction(const char* password = "") : m_strPassword(password) {}

    int MessageBox(QWidget*, const CString&, const CString&, UINT) override { return IDOK; }
    int ShowMessageDlg(const CString&, const CString&, const std::array<CString, 4>&) override
    {
        return 0;
    }
    int RunModalDialog(CDialog& dialog) override
    {
        auto* prompt = dynamic_cast<CSaveCryptDlg*>(&dialog);
        if (!prompt || m_strPassword.IsEmpty())
            return IDCANCEL;
        prompt->m_strPassword = m_strPassword;
        return IDOK;
    }
    int ChooseFiles(const CFileChoice&, CStringArray&) override { return IDCANCEL; }
    BOOL ChooseFolder(QWidget*, const CString&, const CString&, CString&) override { return FALSE; }
    BOOL GetClipboardText(CString&) override { return FALSE; }
    BOOL SetClipboardText(const CString&) override { return FALSE; }
    BOOL IsClipboardTextAvailable() override { return FALSE; }
    void MessageBeep(UINT) override {}
    BOOL ChoosePrinter(QPrinter&, BOOL, QWidget*) override { return FALSE; }
    void ShowPrintPreview(QPrinter&, const std::function<void(QPrinter&)>&, QWidget*) override {}
    BOOL SetClipboardFile(const CString&, BOOL) override { return FALSE; }
    void ShowFileInFolder(const CString&) override {}
    UINT TrackPopupMenu(const CMenu&, QWidget*, CPoint) override { return 0; }
    BOOL SetUpPage(QWidget*, QPrinter&) override { return FALSE; }
    void OpenUrl(const CString&) override {}
    BOOL StartProgram(const CString&, const CStringArray&) override { return FALSE; }
    BOOL OpenWithDefaultProgram(const CString&) override { return TRUE; }

private:
    CString m_strPassword;
};

// A finding stops the run at once so that the fuzzer keeps the input that caused it.
inline void Fail(const char* what, const std::string& detail = std::string())
{
    std::fprintf(stderr, "%s\n%s\n", what, detail.c_str());
    std::abort();
}

// A saved section, or project, reads back whole but for the fields that held no number where one
// was meant: a reader keeps those as the texts they were and the writer writes them so, and the
// first save may turn more texts into such fields (a text made safe, "*C\xd5;0" becoming
// "*C?;0", splits where it did not; an older layout's field stands in more places of today's).
inline bool ReadsBackAsSaved(const CSectionReadStatus& back)
{
    return back.IsWholeButUnreadNumbers();
}

inline bool ReadsBackAsSaved(const CProjectReadStatus& back)
{
    return back.IsWholeButUnreadNumbers();
}

// Saving what was opened again must give the same bytes.
inline void FailIfSaveChanged(const char* what, const std::string& before, const std::string& after)
{
    if (before != after)
        Fail(what, "--- before\n" + before + "\n--- after\n" + after);
}

inline std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void PutBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
