#pragma once
// The twelve header and sign-off texts of a table nobody has set them for: three a line, lines
// 0-2 above the table, line 3 below it.

inline constexpr const char* kFreshHeaderTexts[12] = {
    "工程名称：", "", "第   页  共   页", "", "", "", "", "", "", "计算：", "复核：", "日期："};
