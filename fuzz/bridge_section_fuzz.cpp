// libFuzzer target: the bridge section reader on arbitrary section text.
//
// Input: byte 0 chooses the file version the reader converts by (the last one whose centre texts
// use the older words, the first one after it, and today's), byte 1 how the lines reach the file
// (plain, enciphered with a password, or raw bytes read with a password, which gives lines the
// cipher refuses); the rest is the section after its marker line, followed in the file by the
// next section's marker.

#include "view_section_fuzz.h"

#include "bridge/bridge.h"
#include "document/project_objects.h"

#include <cstddef>
#include <cstdint>

namespace {

const int kVersions[] = {12220, 12221, 13500};

// The bridge model under the names the shared runner calls.
class BridgeSectionModel {
public:
    BridgeSectionModel() { g_pBridge = &m_bridges; }
    void ReadData(CCryptFile& file, CSectionReadStatus* status) { m_bridges.ReadSection(file, status); }
    void WriteData(CCryptFile& file) { m_bridges.WriteSection(file); }

private:
    CBridge m_bridges;
};

ViewSectionFuzzer<BridgeSectionModel>* g_fuzzer = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    g_fuzzer = new ViewSectionFuzzer<BridgeSectionModel>(argc, argv, SectionBridges, SectionCrossSections);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return g_fuzzer->Run(data, size, kVersions);
}
