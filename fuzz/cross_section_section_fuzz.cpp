// libFuzzer target: the cross-section section reader on arbitrary section text.
//
// Input: byte 0 chooses the file version the reader converts by (every threshold of the older
// layouts, one below and one above), byte 1 how the lines reach the file (plain, enciphered with
// a password, or raw bytes read with a password, which gives lines the cipher refuses); the rest
// is the section after its marker line, followed in the file by the next section's marker.
// Beyond memory errors and hangs the target checks that the next section's marker is still
// found after the read, that a saved section reads back whole, and that once saved it saves
// again to the same bytes.

#include "fuzz_support.h"

#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "crosssection/hdm.h"
#include "document/project_file_format.h"
#include "document/vaza_doc.h"
#include "model/crypt_file.h"
#include "platform/file_paths.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

const int kVersions[] = {509,  510,  511,  591,  592,  593,  690,  691,   692,   919,   920,   921,  922,
                         950,  951,  952,  1120, 1121, 1122, 1130, 1131,  1132,  12804, 12805, 12806, 12807,
                         12899, 12900, 13499, 13500};

struct World {
    CVazaDoc doc;
    CHdm read;
    CHdm reread;
    CPmZdView* view = nullptr;
    SilentInteraction interaction;
    std::string folder;
};

World* g_world = nullptr;

// Reads the section after the file's marker line, as the document does after its reset; true
// when the next section's marker is found behind it. What the section read goes to status.
bool ReadFile(CHdm& model, const std::string& path, const CString& password, int version,
              CSectionReadStatus* status)
{
    g_world->doc.m_nFileVersion = version;
    model.SetDefaults();
    CCryptFile file;
    OpenAfterMarker(file, path, password);
    model.ReadText(file, status);
    CString line;
    bool found = false;
    while (!found) {
        if (!file.ReadString(line, TRUE)) {
            if (file.IsLastLineDamaged())
                continue;
            break;
        }
        found = line == ProjectSectionMarker(SectionInspection);
    }
    file.Close();
    return found;
}

std::string WriteFile(CHdm& model, const std::string& path)
{
    CCryptFile file;
    if (!file.Open(FromLinuxPath(path), CFile::modeCreate | CFile::modeWrite))
        std::abort();
    model.WriteText(file, FALSE);
    file.WriteString(CString(ProjectSectionMarker(SectionInspection)) + "\n", TRUE);
    file.Close();
    return FileBytes(path);
}

void CheckReadBack(CHdm& model, const std::string& path)
{
    CSectionReadStatus status;
    if (!ReadFile(model, path, CString(), CVazaDoc::CurrentFileVersion, &status))
        Fail("the marker after a saved section is not found");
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
    // Two plates left and three right, over the old files' plate slots 2 to 6.
    g_world->view->m_BzhHdm.m_nLeftCount = 2;
    g_world->view->m_BzhHdm.m_nRightCount = 3;
    for (int slot = 2; slot <= 6; ++slot)
        g_world->view->m_BzhHdm.m_bLegacySlots[slot] = 1;
    g_world->folder = MakeFuzzFolder();
    g_pDoc = &g_world->doc;
    g_pPmZdView = g_world->view;
    g_pHdm = &g_world->read;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SectionFuzzCase fuzzCase;
    if (!DecodeSectionCase(data, size, kVersions, fuzzCase))
        return 0;
    const auto& [version, mode, password, body] = fuzzCase;
    const std::string input = g_world->folder + "/input.kvf";
    PutBytes(input, SectionInputBefore(ProjectSectionMarker(SectionCrossSections), body, mode, password,
                                       ProjectSectionMarker(SectionInspection)));
    CSectionReadStatus read;
    if (!ReadFile(g_world->read, input, password, version, &read))
        Fail("the marker after the section is not found");

    // Whatever was read is saved and opened again. The first save may still settle what the
    // input held (texts made safe, short rows padded, codes of old files turned into texts);
    // from then on saving and opening must change nothing.
    WriteFile(g_world->read, g_world->folder + "/first.kvf");
    CheckReadBack(g_world->reread, g_world->folder + "/first.kvf");
    const std::string second = WriteFile(g_world->reread, g_world->folder + "/second.kvf");
    CheckReadBack(g_world->read, g_world->folder + "/second.kvf");
    const std::string third = WriteFile(g_world->read, g_world->folder + "/third.kvf");
    FailIfSaveChanged("saving the opened section changed it", second, third);
    return 0;
}
