// libFuzzer target: the inspection records' section reader on arbitrary section text.
//
// Input: byte 0 chooses the file version the reader converts by (every threshold of the older
// rules, one below and one above), byte 1 how the lines reach the file (plain, enciphered with a
// password, or raw bytes read with a password, which gives lines the cipher refuses); the rest is
// the section after its marker line, followed in the file by the next section's marker.

#include "view_section_fuzz.h"

#include "inspection/ui/jc_view.h"

#include <cstddef>
#include <cstdint>

namespace {

const int kVersions[] = {12600, 12601, 12610, 12611, 12899, 12900, 13200, 13201, 13500};

// The records view names its section's reader and writer apart from the other views.
class CJcSectionView : public CJcView {
public:
    void ReadData(CCryptFile& file, CSectionReadStatus* status) { ReadSection(file, *status); }
    void WriteData(CCryptFile& file) { WriteSection(file); }
};

ViewSectionFuzzer<CJcSectionView>* g_fuzzer = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    g_fuzzer = new ViewSectionFuzzer<CJcSectionView>(argc, argv, SectionInspection, SectionTunnel);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return g_fuzzer->Run(data, size, kVersions);
}
