// libFuzzer target: the DXF reader on arbitrary file bytes.
//
// Beyond memory errors and hangs the target checks that the places the CAD stand-in inserts at
// lie on group lines of the file, that reading the layout alone finds the same places, and that a
// drawing read is written by the writer and read back with the same entities.

#include "fuzz_support.h"

#include "graphics/dxf_reader.h"
#include "graphics/dxf_writer.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// An offset where the stand-in inserts: -1, or the start of a line of the file.
void CheckPlace(std::string_view bytes, long long offset)
{
    if (offset == -1)
        return;
    if (offset < 0 || offset > static_cast<long long>(bytes.size()))
        Fail("an insertion place lies outside the file");
    if (offset > 0 && bytes[static_cast<std::size_t>(offset) - 1] != '\n')
        Fail("an insertion place does not start a line");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartOffscreenApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CDxfDrawing drawing;
    if (!ReadDxf(bytes, drawing).IsEmpty())
        return 0;
    CheckPlace(bytes, drawing.m_layout.entitiesEnd);
    CheckPlace(bytes, drawing.m_layout.layerTableEnd);
    CDxfDrawing layout;
    if (!ReadDxf(bytes, layout, true).IsEmpty())
        Fail("a file that reads whole does not read for its layout");
    const CDxfFileLayout& a = drawing.m_layout;
    const CDxfFileLayout& b = layout.m_layout;
    if (a.entitiesEnd != b.entitiesEnd || a.layerTableEnd != b.layerTableEnd ||
        a.handSeedValue != b.handSeedValue || a.handSeed != b.handSeed ||
        a.modelSpaceHandle != b.modelSpaceHandle || a.layerTableHandle != b.layerTableHandle)
        Fail("reading the layout alone finds other places than reading the file whole");

    CDxfWriter writer;
    writer.BeginDrawing(drawing.Layers());
    std::size_t written = 0;
    for (const CDxfEntity& entity : drawing.m_entities) {
        writer.Entity(entity);
        const bool kept = entity.type != DxfEntityType::MText && entity.type != DxfEntityType::Spline &&
                          entity.type != DxfEntityType::Insert && entity.type != DxfEntityType::Other;
        written += kept ? 1 : 0;
    }
    writer.EndDrawing();
    CDxfDrawing again;
    if (!ReadDxf(writer.Data(), again).IsEmpty())
        Fail("a drawing the writer wrote does not read back");
    if (again.m_entities.size() != written)
        Fail("a drawing the writer wrote reads back with other entities");
    return 0;
}
