// libFuzzer target: the whole document open on arbitrary file bytes: the header and version lines,
// every section (the whole-line, graphics and survey tools' readers, the kept sections of owners
// not built yet),
// plain or enciphered (the password prompt is answered with "abc").
//
// Beyond memory errors and hangs the target checks what the document promises: a file it saved
// opens whole, and saving what was opened gives the same file again (save, open, save), all but
// the filler line, which is drawn anew at every save.

#include "fuzz_support.h"

#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "bridge/bridge.h"
#include "crosssection/hdm.h"
#include "document/vaza_doc.h"
#include "graphics/draw_view.h"
#include "platform/file_paths.h"
#include "tools/ui/aux_view.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

struct World {
    CBridge bridge;
    CHdm hdm;
    SilentInteraction interaction{"abc"};
    CPmZdView* view = nullptr;
    CDrawView* drawing = nullptr;
    CVazaDoc* doc = nullptr;
    std::string folder;
};

World* g_world = nullptr;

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

std::string Save(const std::string& path)
{
    if (!g_world->doc->SaveToFile(FromLinuxPath(path), TRUE))
        Fail("the project could not be saved");
    return WithoutFiller(FileBytes(path));
}

// Opens a file the document saved: it must open, as whole as what it was saved from.
void Reopen(const std::string& path)
{
    if (!g_world->doc->OnOpenDocument(FromLinuxPath(path)) || !ReadsBackAsSaved(g_world->doc->GetReadStatus()))
        Fail("a saved project does not open whole", FileBytes(path));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartOffscreenApplication(argc, argv);
    g_world = new World;
    SetUserInteraction(&g_world->interaction);
    g_world->folder = MakeFuzzFolder();
    // The backups of the saves go to the fuzzing folder, not to the user's.
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(g_world->folder));
    g_pBridge = &g_world->bridge;
    g_pHdm = &g_world->hdm;
    g_world->view = new CPmZdView;
    g_pPmZdView = g_world->view;
    g_world->drawing = new CDrawView;
    g_pDrawView = g_world->drawing;
    // The survey tools' view reads and writes its section through the frame's answer.
    g_pAuxView = new CAuxView;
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
    FailIfSaveChanged("saving the opened project changed it", second, third);
    return 0;
}
