#include "platform/cstring.h"
#include <gtest/gtest.h>
TEST(CStringTest, Smoke) { CString s("K1+234"); EXPECT_EQ(s.Find('+'), 2); }
