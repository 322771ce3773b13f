// libFuzzer target: the traverse section reader on arbitrary section text.
//
// Input: byte 0 chooses the file version the reader converts by (the last one that counted the
// coordinate systems from 0, one below and one above, and today's), byte 1 how the lines reach
// the file (plain, enciphered with a password, or raw bytes read with a password, which gives
// lines the cipher refuses); the rest is the section after its marker line, followed in the file
// by the next section's marker.

#include "view_section_fuzz.h"

#include "traverse/ui/dx_view.h"

#include <cstddef>
#include <cstdint>

namespace {

const int kVersions[] = {679, 680, 681, 13500};

ViewSectionFuzzer<CDxView>* g_fuzzer = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    g_fuzzer = new ViewSectionFuzzer<CDxView>(argc, argv, SectionTraverse, SectionTools);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return g_fuzzer->Run(data, size, kVersions);
}
