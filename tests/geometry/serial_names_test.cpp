#include "geometry/serial_names.h"

#include <gtest/gtest.h>

namespace {

TEST(SerialNames, NextSerialName)
{
    struct Case {
        const char* name;
        int step;
        const char* expected;
    };
    const Case cases[] = {
        {"P12", 1, "P13"},
        {"P12", -13, "P-1"},
        {"P09", 1, "P10"},
        {"P009", 1, "P10"},
        {"123", 2, "125"},
        {"K1+05", 1, "K1+6"},
        {"A", 1, "B"},
        {"Z", 1, "AA"},
        {"Z", 2, "AB"},
        {"z", 1, "aa"},
        {"AZ", 1, "AAA"},  // only the last letter is the serial part
        {"ZZ", 1, "ZAA"},
        {"JD", 3, "JG"},
        {"", 1, "2"},
        {"点", 1, "点2"},
        {"桩-", 1, "桩-2"},
        {"中桩7", 5, "中桩12"},
        // The second byte of these characters is a letter; it is no serial part of its own.
        {"點", 1, "點2"},
        {"測點", 1, "測點2"},
        {"圖", 1, "圖2"},
        {"圖A", 1, "圖B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NextSerialName(c.name, c.step), CString(c.expected));
    }
}

TEST(SerialNames, SplitSerialName)
{
    struct Case {
        const char* name;
        const char* prefix;
        int value;
        int kind;
    };
    const Case cases[] = {
        {"P12", "P", 12, 0},
        {"123", "", 123, 0},
        {"K1+05", "K1+", 5, 0},
        {"AB", "A", 'B', 1},
        {"pt", "p", 't', 2},
        {"", "", 1, 0},
        {"点", "点", 1, 0},
        {"P-", "P-", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CString prefix = "stale";
        int value = -7;
        int kind = -7;
        SplitSerialName(c.name, prefix, value, kind);
        EXPECT_EQ(prefix, CString(c.prefix));
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(kind, c.kind);
    }
}

TEST(SerialNames, MakeSerialNameCountsLettersInTwoPlaces)
{
    EXPECT_EQ(MakeSerialName("X", 'Z', 1, 26), "XAZ");
    EXPECT_EQ(MakeSerialName("X", 'A', 1, 26 * 26 + 25), "XZZ");
    EXPECT_EQ(MakeSerialName("", 'a', 2, 27), "ab");
    EXPECT_EQ(MakeSerialName("P", 0, 0, 0), "P0");
}

} // namespace
