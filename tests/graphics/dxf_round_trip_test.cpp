// The fuzz target's own round trip on what it found: a number that does not read whole refuses
// the file, and a drawing read is written into a file that reads back with the same entities,
// whatever the length of its numbers' texts.

#include "graphics/dxf_reader.h"
#include "graphics/dxf_writer.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

namespace {

std::string Decoded(const char* base64)
{
    return QByteArray::fromBase64(base64).toStdString();
}

// The value of group code of the header variable, as the file holds it.
std::string HeaderValue(const std::string& dxf, const char* variable, const char* code)
{
    const std::size_t at = dxf.find(std::string("\n") + variable + "\n");
    const std::string key = std::string("\n") + code + "\n";
    const std::size_t group = at == std::string::npos ? at : dxf.find(key, at + 1);
    if (group == std::string::npos)
        return {};
    const std::size_t start = group + key.size();
    return dxf.substr(start, dxf.find('\n', start) - start);
}

// Read whole, written, read back: the same entities of the kinds the writer writes.
void ExpectRoundTrip(std::string_view bytes)
{
    CDxfDrawing drawing;
    ASSERT_EQ(ReadDxf(bytes, drawing), "");
    CDxfWriter writer;
    writer.BeginDrawing(drawing.Layers());
    for (const CDxfEntity& entity : drawing.m_entities)
        writer.Entity(entity);
    writer.EndDrawing();
    CDxfDrawing again;
    ASSERT_EQ(ReadDxf(writer.Data(), again), "") << writer.Data();
    ASSERT_EQ(again.m_entities.size(), drawing.m_entities.size());
    for (std::size_t i = 0; i < drawing.m_entities.size(); ++i) {
        const std::vector<CDxfVertex>& read = drawing.m_entities[i].points;
        const std::vector<CDxfVertex>& back = again.m_entities[i].points;
        ASSERT_EQ(back.size(), read.size()) << i;
        for (std::size_t k = 0; k < read.size(); ++k) {
            EXPECT_EQ(back[k].x, read[k].x) << i << "," << k;
            EXPECT_EQ(back[k].y, read[k].y) << i << "," << k;
            EXPECT_EQ(back[k].z, read[k].z) << i << "," << k;
            EXPECT_EQ(back[k].bulge, read[k].bulge) << i << "," << k;
        }
    }
}

TEST(DxfRoundTrip, TheFuzzFindingIsRefusedAndItsDigitsAloneReadBackAsRead)
{
    // A polyline whose vertex X line (line 56) holds 23 digits, then other bytes, then digits.
    std::string finding = Decoded(
        "ICAwClNFQ1RJT04KICAyCkhFQURFUgogIDkKJEFTQURWRVIKICAxCkFDMTAwOUVQU0VDCiAwCjAKIDYyCjEKICA2"
        "CkNPTlBQUFBQUFBTUFBQUFBQUFBDCiAgMApTRUNUSU9OCiAgMgpCTE9DS1MKICAwCkVORFNFQwogIDAKU0VDVElP"
        "TgogIDIKRU5USVRJRVMKICAwClBPTFlMSU5FCiAgOApST0FECiA2NgoxCiAxMAowLjAKIDIwCjAuMAogMzAKNS4w"
        "CiA3MAoxCiAgMApWRVJURVgKICA4ClJPQUQKIDEwCjAuMAogMjAKMC4wCiAzMAo1LjAKIDQyCjAuNQogIDAKVkVS"
        "VEVYCiAgOApST0FECiAxMAoxMDMzMzMzMzMzMzMzMzMzMzMzMzMzM9DMzMwzMzMzMzMzMzMzMzg4ODg4ODg4ODg4"
        "ODg4ODg4ODg4ODAwMDAwMDAwMDAwMDAwMDAwMDAwMDAwMDAwMDAwMDAwNTA5MikyNDUzMjE5OTYyNjA2Ny4wCiAy"
        "MAowLjAKIDMwCjUuMAogIDAKVkVSVEVYCiAgOApST0FEMS41CiAyMAoyLjUKIDMwCjAuMAogMTEKMy41CiAyMQo0"
        "LjUKIDMxCjAuMAogIDAKRU5EU0VDCiAgMApFT0YK");
    // Its first digits are no number of the file's.
    CDxfDrawing drawing;
    EXPECT_EQ(ReadDxf(finding, drawing), "DXF文件第56行不是有效的数值，无法读取。");
    // Read as those digits alone, the bulged segment reaches y = -2583333333333333508096, a whole
    // number whose point did not fit the header's slot, and the header's texts ran into the
    // groups after them.
    const std::size_t x = finding.find("\n10333333333333333333333") + 24;
    finding.erase(x, finding.find('\n', x) - x);
    ExpectRoundTrip(finding);
}

// A numeric group's value reads whole or the file is refused with the value's line.
TEST(DxfRoundTrip, ANumberThatDoesNotReadWholeRefusesTheFile)
{
    struct Case {
        const char* x;   // the X value of a POINT on line 8
        bool read;
    };
    const Case cases[] = {
        {"1.5", true}, {"  +1.5e3 ", true}, {"", true}, {"-0", true}, {"12\r", true},
        {"1.5x", false}, {"1,5", false}, {"1e999", false}, {"inf", false}, {"nan", false}, {"0x10", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        const std::string dxf = std::string("0\nSECTION\n2\nENTITIES\n0\nPOINT\n10\n") + c.x +
                                "\n20\n2\n0\nENDSEC\n0\nEOF\n";
        CDxfDrawing drawing;
        EXPECT_EQ(ReadDxf(dxf, drawing), c.read ? "" : "DXF文件第8行不是有效的数值，无法读取。");
    }
    // An integer group takes a whole real, not a real beyond every integer.
    for (const Case& c : {Case{"1.0", true}, Case{"1e10", false}, Case{"INf", false}}) {
        SCOPED_TRACE(c.x);
        const std::string dxf = std::string("0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n70\n") + c.x +
                                "\n10\n0\n20\n0\n10\n1\n20\n1\n0\nENDSEC\n0\nEOF\n";
        CDxfDrawing drawing;
        EXPECT_EQ(ReadDxf(dxf, drawing), c.read ? "" : "DXF文件第8行不是有效的数值，无法读取。");
    }
}

// Every real the writer writes, in an entity or in a header slot, reads back as the same double.
TEST(DxfRoundTrip, RealsOfEveryLengthReadBackTheSame)
{
    const double values[] = {
        -2583333333333333508096.0,   // 23 characters as a whole number
        2583333333333333508096.0,    // 22
        -1.2345678901234567e-308,    // the longest text of a double
        1e22, -0.0, 0.5, 123456789012345678.0, -1.7976931348623157e308 / 4,
    };
    for (const double value : values) {
        SCOPED_TRACE(value);
        CDxfWriter writer;
        writer.BeginDrawing({});
        writer.Point("0", value, -value, 0.0);
        writer.EndDrawing();
        const std::string& dxf = writer.Data();
        CDxfDrawing read;
        ASSERT_EQ(ReadDxf(dxf, read), "") << dxf;
        ASSERT_EQ(read.m_entities.size(), 1u);
        const CDxfVertex& p = read.m_entities[0].points.at(0);
        EXPECT_EQ(p.x, value);
        EXPECT_EQ(p.y, -value);
        // The extents stand in the header, each in its slot.
        EXPECT_EQ(std::strtod(HeaderValue(dxf, "$EXTMIN", "10").c_str(), nullptr), value);
        EXPECT_EQ(std::strtod(HeaderValue(dxf, "$EXTMIN", "20").c_str(), nullptr), -value);
        EXPECT_EQ(std::strtod(HeaderValue(dxf, "$EXTMAX", "10").c_str(), nullptr), value);
        EXPECT_EQ(std::strtod(HeaderValue(dxf, "$EXTMAX", "20").c_str(), nullptr), -value);
    }
}

// Extents at the limits of a double still open in a finite view.
TEST(DxfRoundTrip, TheViewOfTheWidestDrawingIsFinite)
{
    constexpr double most = std::numeric_limits<double>::max();
    CDxfWriter writer;
    writer.BeginDrawing({});
    writer.Point("0", -most, -most, 0.0);
    writer.Point("0", most, most, 0.0);
    writer.EndDrawing();
    const std::string& dxf = writer.Data();
    CDxfDrawing read;
    ASSERT_EQ(ReadDxf(dxf, read), "");
    EXPECT_EQ(std::strtod(HeaderValue(dxf, "*ACTIVE", "12").c_str(), nullptr), 0.0);
    EXPECT_EQ(std::strtod(HeaderValue(dxf, "*ACTIVE", "22").c_str(), nullptr), 0.0);
    EXPECT_EQ(std::strtod(HeaderValue(dxf, "*ACTIVE", "40").c_str(), nullptr), most);
}

} // namespace
