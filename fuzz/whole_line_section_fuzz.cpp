// libFuzzer target: the whole-line section reader on arbitrary section text.
//
// Input: byte 0 chooses the file version the reader converts by, byte 1 how the lines reach the
// file (plain, enciphered with a password, or raw bytes read with a password, which gives lines
// the cipher refuses); the rest is the section after its marker line. Beyond memory errors and
// hangs the target checks that a saved section reads back whole and, once saved, saves again to
// the same file after every open.

#include "fuzz_support.h"

#include "alignment/file/whole_line_section_format.h"
#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "bridge/bridge.h"
#include "crosssection/hdm.h"
#include "document/vaza_doc.h"
#include "model/crypt_file.h"
#include "platform/file_paths.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Versions at and around every conversion of the reader.
const int kVersions[] = {100,  219,  220,  400,  431,  432,  500,  510,  511,   540,   541,
                         582,  583,  600,  650,  651,  691,  692,  730,  731,   850,   851,
                         1000, 1021, 1022, 1050, 1051, 1110, 1111, 1122, 1123,  1161,  1162,
                         1200, 1212, 1213, 1214, 1220, 1221, 12510, 12511, 13099, 13100, 13500,
                         // the layouts of the old pile-coordinate block, appended so that the
                         // corpus keeps its versions
                         763,  764,  772,  773,  1061, 1062, 1130, 1131, 770,   1100};

struct World {
    CVazaDoc doc;
    CBridge bridge;
    CHdm hdm;
    SilentInteraction interaction;
    CPmZdView* view = nullptr;
    CPmZdView* reopened = nullptr;
    std::string folder;
};

World* g_world = nullptr;

// Reads the section that follows the marker line of the file; what it read goes to status.
void ReadFile(CPmZdView& view, const std::string& path, const CString& password, int version,
              CSectionReadStatus* status)
{
    g_world->doc.m_nFileVersion = version;
    // As the document's reset does before each open.
    g_world->bridge.Reset();
    g_world->hdm.SetDefaults();
    CCryptFile file;
    OpenAfterMarker(file, path, password);
    view.ReadProjectSection(&file, status);
    CString line;
    file.ReadString(line, TRUE);
    file.Close();
}

std::string WriteFile(CPmZdView& view, const std::string& path)
{
    CCryptFile file;
    if (!file.Open(FromLinuxPath(path), CFile::modeCreate | CFile::modeWrite))
        std::abort();
    view.WriteProjectSection(&file);
    file.Close();
    return FileBytes(path);
}

void CheckReopened(const std::string& path, CPmZdView& view)
{
    CSectionReadStatus status;
    ReadFile(view, path, CString(), CVazaDoc::CurrentFileVersion, &status);
    if (!ReadsBackAsSaved(status))
        Fail("a saved section does not read back whole");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartOffscreenApplication(argc, argv);
    g_world = new World;
    SetUserInteraction(&g_world->interaction);
    g_world->view = new CPmZdView;
    g_world->reopened = new CPmZdView;
    g_world->folder = MakeFuzzFolder();
    g_pDoc = &g_world->doc;
    g_pBridge = &g_world->bridge;
    g_pHdm = &g_world->hdm;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SectionFuzzCase fuzzCase;
    if (!DecodeSectionCase(data, size, kVersions, fuzzCase))
        return 0;
    const auto& [version, mode, password, body] = fuzzCase;
    const std::string input = g_world->folder + "/input.kvf";

    PutBytes(input, SectionInput(kWholeLineSectionMarker, body, mode, password));
    CSectionReadStatus read;
    ReadFile(*g_world->view, input, password, version, &read);

    // Whatever was read is saved and opened again. The first save may still settle what the
    // input held (codes of old files become their texts, the plate check trims the names it
    // reaches); from then on saving and opening must change nothing.
    WriteFile(*g_world->view, g_world->folder + "/first.kvf");
    CheckReopened(g_world->folder + "/first.kvf", *g_world->reopened);
    const std::string second = WriteFile(*g_world->reopened, g_world->folder + "/second.kvf");
    CheckReopened(g_world->folder + "/second.kvf", *g_world->view);
    const std::string third = WriteFile(*g_world->view, g_world->folder + "/third.kvf");
    FailIfSaveChanged("saving the opened section changed it", second, third);
    return 0;
}
