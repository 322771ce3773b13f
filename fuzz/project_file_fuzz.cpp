// libFuzzer target: the whole document open on arbitrary file bytes: the header and version lines,
// every section (the whole-line reader, the kept sections of owners not built yet), plain or
// enciphered (the password prompt is answered with "abc").
//
// Beyond memory errors and hangs the target checks what the document promises: a file it saved
// opens whole, and saving what was opened gives the same file again (save, open, save), all but
// the filler line, which is drawn anew at every save.

#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "bridge/bridge.h"
#include "crosssection/hdm.h"
#include "document/save_crypt_dialog.h"
#include "document/vaza_doc.h"
#include "platform/file_paths.h"
#include "platform/user_interaction.h"

#include <QApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

const char* const kPassword = "abc";

// Every question is answered without a window; the password prompt with the fuzzing password.
class SilentInteraction : public CUserInteraction {
public:
    int MessageBox(QWidget*, const CString&, const CString&, UINT) override { return IDOK; }
    int ShowMessageDlg(const CString&, const CString&, const std::array<CString, 4>&) override
    {
        return 0;
    }
    int RunModalDialog(CDialog& dialog) override
    {
        auto* prompt = dynamic_cast<CSaveCryptDlg*>(&dialog);
        if (!prompt)
            return IDCANCEL;
        prompt->m_strPassword = kPassword;
        return IDOK;
    }
    int ChooseFiles(const CFileChoice&, CStringArray&) override { return IDCANCEL; }
    BOOL ChooseFolder(QWidget*, const CString&, const CString&, CString&) override { return FALSE; }
    BOOL GetClipboardText(CString&) override { return FALSE; }
    BOOL SetClipboardText(const CString&) override { return FALSE; }
    BOOL IsClipboardTextAvailable() override { return FALSE; }
};

struct World {
    CBridge bridge;
    CHdm hdm;
    SilentInteraction interaction;
    CPmZdView* view = nullptr;
    CVazaDoc* doc = nullptr;
    std::string folder;
};

World* g_world = nullptr;

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void PutBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The file without its third line, the filler.
std::string WithoutFiller(const std::string& bytes)
{
    size_t start = 0;
    for (int line = 0; line < 2 && start != std::string::npos; ++line) {
        start = bytes.find('\n', start);
        if (start != std::string::npos)
            ++start;
    }
    if (start == std::string::npos)
        return bytes;
    const size_t end = bytes.find('\n', start);
    return bytes.substr(0, start) + (end == std::string::npos ? std::string() : bytes.substr(end));
}

void Fail(const char* what, const std::string& detail = std::string())
{
    std::fprintf(stderr, "%s\n%s\n", what, detail.c_str());
    std::abort();
}

std::string Save(const std::string& path)
{
    if (!g_world->doc->SaveToFile(FromLinuxPath(path), TRUE))
        Fail("the project could not be saved");
    return WithoutFiller(FileBytes(path));
}

// Opens a file the document saved: it must open, and whole.
void Reopen(const std::string& path)
{
    if (!g_world->doc->OnOpenDocument(FromLinuxPath(path)) || g_world->doc->IsReadDamaged())
        Fail("a saved project does not open whole", FileBytes(path));
}

} // namespace

// The toolkit keeps its caches until the process ends; they are no leaks of the code under test.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libQt6Core\nleak:libQt6Gui\nleak:libQt6Widgets\nleak:libfontconfig\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(*argc, *argv);
    g_world = new World;
    SetUserInteraction(&g_world->interaction);
    char folder[] = "/tmp/tesselin_fuzz_XXXXXX";
    if (!mkdtemp(folder))
        std::abort();
    g_world->folder = folder;
    // Backups and the profile go to the fuzzing folder, not to the user's.
    qputenv("XDG_DATA_HOME", QByteArray(folder));
    g_pBridge = &g_world->bridge;
    g_pHdm = &g_world->hdm;
    g_world->view = new CPmZdView;
    g_pPmZdView = g_world->view;
    g_world->doc = new CVazaDoc;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input = g_world->folder + "/input.kvf";
    PutBytes(input, std::string(reinterpret_cast<const char*>(data), size));
    if (!g_world->doc->OnOpenDocument(FromLinuxPath(input)))
        return 0;

    // The first save may still settle what the input held (codes of old files become their
    // texts, damaged parts are left out); from then on opening and saving change nothing.
    Save(g_world->folder + "/first.kvf");
    Reopen(g_world->folder + "/first.kvf");
    const std::string second = Save(g_world->folder + "/second.kvf");
    Reopen(g_world->folder + "/second.kvf");
    const std::string third = Save(g_world->folder + "/third.kvf");
    if (second != third)
        Fail("saving the opened project changed it", "--- before\n" + second + "\n--- after\n" + third);
    return 0;
}
