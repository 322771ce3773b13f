// libFuzzer target: the local setting-out section reader on arbitrary section text.
//
// Input: byte 0 chooses the file version the reader converts by (every threshold of the older
// row layouts, one below and one above), byte 1 how the lines reach the file (plain, enciphered
// with a password, or raw bytes read with a password, which gives lines the cipher refuses); the
// rest is the section after its marker line, followed in the file by the next section's marker.

#include "view_section_fuzz.h"

#include "setout/ui/dlfy_view.h"

#include <cstddef>
#include <cstdint>

namespace {

const int kVersions[] = {199, 200, 219, 220, 221, 581, 582, 583, 720, 721, 722, 13500};

ViewSectionFuzzer<CDlFyView>* g_fuzzer = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    g_fuzzer = new ViewSectionFuzzer<CDlFyView>(argc, argv, SectionLocalSetout, SectionTools);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return g_fuzzer->Run(data, size, kVersions);
}
