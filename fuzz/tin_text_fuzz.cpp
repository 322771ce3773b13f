// libFuzzer target: the terrain model's text readers on arbitrary text.
//
// Input: byte 0 chooses how the rest is read: 0 as model text from a file of its own, 1 as model
// text inside a project block whose frame lines are enciphered with a password, 2 as a CASS
// triangle file. Beyond memory errors and hangs the target checks that a model read whole holds
// together, and that it writes, reads back and writes again to the same text.

#include "fuzz_support.h"

#include "crosssection/tin/tin.h"
#include "platform/cfile.h"
#include "platform/file_paths.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

SilentInteraction* g_interaction = nullptr;
std::string g_folder;

void CheckHoldsTogether(const CTin& tin)
{
    CString fault;
    if (!tin.CheckInvariants(&fault))
        Fail("a model read whole does not hold together:", fault.str());
}

std::string WriteModel(const CTin& tin, int mode)
{
    const std::string path = g_folder + "/written.txt";
    {
        CStdioFile file(FromLinuxPath(path), CFile::modeCreate | CFile::modeWrite);
        tin.WriteText(file, mode);
    }
    return FileBytes(path);
}

BOOL ReadModel(CTin& tin, const std::string& text, int mode)
{
    const std::string path = g_folder + "/again.txt";
    PutBytes(path, text);
    CStdioFile file(FromLinuxPath(path), CFile::modeRead);
    return tin.ReadText(file, mode);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartOffscreenApplication(argc, argv);
    g_interaction = new SilentInteraction;
    SetUserInteraction(g_interaction);
    g_folder = MakeFuzzFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const int how = data[0] % 3;
    const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string input = g_folder + "/input.txt";
    const CString password("abc");
    const int mode = how == 2 ? 1 : 0;

    CTin tin;
    BOOL read = FALSE;
    if (how == 1) {
        PutBytes(input, SectionInputBefore("[数模1数据]", body, 0, password, "[数模1数据结束]"));
        CCryptFile file;
        OpenAfterMarker(file, input, password);
        read = tin.ReadText(file, 0);
    } else {
        PutBytes(input, body);
        CStdioFile file(FromLinuxPath(input), CFile::modeRead);
        read = tin.ReadText(file, mode);
    }
    if (!read)
        return 0;
    CheckHoldsTogether(tin);
    if (tin.GetNodeCount() == 0)
        return 0;

    // A CASS file keeps four decimals, so its text settles after the first writing.
    std::string first = WriteModel(tin, mode);
    if (mode == 1) {
        if (!ReadModel(tin, first, mode))
            Fail("a written CASS file does not read back:", first);
        if (tin.GetNodeCount() == 0)
            return 0;
        first = WriteModel(tin, mode);
    }
    CTin again;
    if (!ReadModel(again, first, mode))
        Fail("a written model does not read back:", first);
    CheckHoldsTogether(again);
    const std::string second = WriteModel(again, mode);
    if (second != first)
        Fail("writing the model read back changed its text:", first + "\n--- became\n" + second);
    return 0;
}
