// libFuzzer target: the workbook reader on arbitrary file bytes.
//
// Beyond memory errors and hangs the target checks that a workbook it opens takes a new hidden
// sheet and a cell, saves, and reads back with that sheet, its state and its cell. Its first sheet
// has a page repeated and a cell wrapped on the way, as a template's fill does.

#include "fuzz_support.h"

#include "graphics/xlsx_workbook.h"

#include <cstdint>
#include <string>

namespace {

// Markup, a carriage return and a text of the format's escape form all come back as they were.
const char* const kCellText = "a<&>\"b\r_x0041_";

std::string& Folder()
{
    static std::string folder = MakeFuzzFolder();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartOffscreenApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = Folder() + "/in.xlsx";
    const std::string saved = Folder() + "/out.xlsx";
    PutBytes(path, std::string(reinterpret_cast<const char*>(data), size));
    CXlsxWorkbook book;
    if (!book.Open(FromLinuxPath(path)).IsEmpty())
        return 0;
    for (int sheet = 0; sheet < book.GetSheetCount(); ++sheet)
        book.GetCellText(sheet, 1, 1);
    book.RepeatRows(0, 1, 2, 2);
    book.SetCellWrap(0, 1, 1);
    if (book.FindSheet("Settings") >= 0)
        return 0;
    const int added = book.AddSheet();
    if (added < 0)
        return 0;
    if (!book.SetSheetName(added, "Settings") || !book.SetSheetVisibility(added, CXlsxWorkbook::SheetHidden) ||
        !book.DeleteUsedRows(added) || !book.SetCellText(added, 2, 3, kCellText))
        Fail("a new sheet refuses a change");
    if (!book.Save(FromLinuxPath(saved)).IsEmpty())
        return 0;
    CXlsxWorkbook again;
    if (!again.Open(FromLinuxPath(saved)).IsEmpty())
        Fail("a saved workbook does not open");
    const int found = again.FindSheet("Settings");
    if (found < 0 || again.GetSheetVisibility(found) != CXlsxWorkbook::SheetHidden)
        Fail("the new sheet did not come back hidden");
    if (again.GetCellText(found, 2, 3) != kCellText)
        Fail("the new sheet's cell did not come back");
    return 0;
}
