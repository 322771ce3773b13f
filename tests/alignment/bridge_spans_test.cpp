// Span lists of bridges from their descriptions, with the faults of the bridge table's row report.

#include "alignment/bridge_spans.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const char* const kSpanLength = "  桥梁跨径说明中孔径必须大于0；\r\n";
const char* const kSpanCount = "  桥梁跨径说明中孔数必须大于0；\r\n";
const char* const kBadDescription = "  桥梁跨径说明输入有误；\r\n";

CString Repeat(const char* text, int times)
{
    CString result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

TEST(BridgeSpansTest, DescriptionsGiveSpansTotalsAndFaults)
{
    struct Case {
        const char* description;
        std::vector<double> spans;
        double total;
        CString messages;
    };
    const Case cases[] = {
        {"20m+4*25m+20m", {20, 25, 25, 25, 25, 20}, 140.0, ""},
        // Full-width signs, the multiplication sign and dashes all mean a count of spans.
        {"20Ｍ＋2×30m＋3－16＋2-10", {20, 30, 30, 16, 16, 16, 10, 10}, 148.0, ""},
        {"16＊3", {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, 48.0, ""},
        {" 13.5 + 2 * 20.25 ", {13.5, 20.25, 20.25}, 54.0, ""},
        {"3*0", {0, 0, 0}, 0.0, Repeat(kSpanLength, 3) + kBadDescription},
        {"0*20", {}, 0.0, CString(kSpanCount) + kBadDescription},
        // An empty group between two "+" has no field and adds nothing.
        {"20++20", {20, 20}, 40.0, ""},
        {"+", {}, 0.0, kBadDescription},
        // No span is taken from the digits before a bad character, nor from a group of
        // another form: the description gives none.
        {"20+abc", {}, 0.0, kBadDescription},
        {"abc", {}, 0.0, kBadDescription},
        {"6*2Om", {}, 0.0, kBadDescription},
        {"6x20m", {}, 0.0, kBadDescription},
        {"1O*20", {}, 0.0, kBadDescription},
        {"1.5*20", {}, 0.0, kBadDescription},
        {"2*3*4+10", {}, 0.0, kBadDescription},
        {"6*20m", {20, 20, 20, 20, 20, 20}, 120.0, ""},
        {"6*20 m+12.5ｍ", {20, 20, 20, 20, 20, 20, 12.5}, 132.5, ""},
        // The metre sign stands only after a length: inside one, before a count or after it, or
        // twice, it makes no span of the digits around it.
        {"6*2m0", {}, 0.0, kBadDescription},
        {"m6*20", {}, 0.0, kBadDescription},
        {"6m*20", {}, 0.0, kBadDescription},
        {"20mm", {}, 0.0, kBadDescription},
        {"20+m", {}, 0.0, kBadDescription},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        CArray<double> spans;
        spans.Add(99.0);  // an earlier list is replaced
        double total = -1.0;
        EXPECT_EQ(ParseBridgeSpans(c.description, spans, total), c.messages);
        ASSERT_EQ(spans.GetSize(), static_cast<int>(c.spans.size()));
        for (int i = 0; i < spans.GetSize(); ++i)
            EXPECT_DOUBLE_EQ(spans[i], c.spans[i]) << "span " << i;
        EXPECT_NEAR(total, c.total, 1e-9);
    }
}

// Guards against a typed count that would fill memory with spans or the report with messages.
TEST(BridgeSpansTest, AbsurdSpanCountIsRefusedWithoutBuildingIt)
{
    CArray<double> spans;
    double total = 0.0;
    EXPECT_EQ(ParseBridgeSpans("20+200000*0+20", spans, total), CString(kBadDescription));
    EXPECT_EQ(spans.GetSize(), 2);
    EXPECT_DOUBLE_EQ(total, 40.0);
    EXPECT_EQ(ParseBridgeSpans("20+2000000000*0+20", spans, total), CString(kBadDescription));
    EXPECT_EQ(spans.GetSize(), 0);

    EXPECT_EQ(ParseBridgeSpans("99999*1", spans, total), CString());
    EXPECT_EQ(spans.GetSize(), 99999);
}

} // namespace
