// What a cell takes, by its column's input mode, whichever way the text comes: a number column
// must never hold a text that only begins with a number ("1_300.5" read as 1) or one that is no
// finite number of sensible size, since the computations read cells as numbers.

#include "grid_fixture.h"

#include "geometry/input_text.h"
#include "geometry/number_text.h"
#include "table/cell_input.h"
#include "table/data_fill_dlg.h"

#include "platform/c_locale.h"

#include <QLineEdit>
#include <QRadioButton>

#include <cstring>
#include <random>
#include <regex>
#include <span>
#include <string>
#include <vector>

namespace {

struct Column {
    int type;
    const char* heading;
};
constexpr Column kNumber{4, "坐标X(m)"};
constexpr Column kLength{3, "前缓长度(m)"};
constexpr Column kStation{5, "桩号"};
constexpr Column kAngle{7, "方位角"};
constexpr Column kText{8, "交点名"};
constexpr Column kRadius{8, "圆曲半径(m)"};

// nullptr: refused.
CString* Taken(const Column& column, const char* text, CString& result)
{
    result = text;
    return TakeCellText(column.type, column.heading, CStringArray(), result) ? &result : nullptr;
}

TEST(CellInput, EachModeTakesTheWholeTextOrRefusesIt)
{
    struct Case {
        Column column;
        const char* text;
        const char* taken; // null: refused
    };
    const Case cases[] = {
        // Texts that only begin with a number, or are no finite number.
        {kNumber, "abc", nullptr},      {kNumber, "1_300.5", nullptr}, {kNumber, "12abc", nullptr},
        {kNumber, "１２３", nullptr},    {kNumber, "inf", nullptr},     {kNumber, "-nan", nullptr},
        {kNumber, "1e300", nullptr},    {kNumber, "1.5e3", nullptr},   {kNumber, "-", nullptr},
        {kNumber, "", ""},              {kNumber, "  12.5  ", "12.5"}, {kNumber, "-3512345.678", "-3512345.678"},
        {kNumber, "+.5", "+.5"},        {kNumber, "1000000000", "1000000000"},
        {kNumber, "1000000000.1", nullptr},
        {kLength, "-5", nullptr},       {kLength, "80", "80"},         {kLength, "1.2.3", nullptr},
        {{1, "数量"}, "12", "12"},      {{1, "数量"}, "12.0", nullptr}, {{2, "序号"}, "-7", "-7"},
        // Stations as typed: plain metres or K, kilometres, "+" and metres.
        {kStation, "K12+345.6", "K12+345.6"}, {kStation, "k12+345.6", "K12+345.6"},
        {kStation, "*1500.208", "*1500.208"}, {kStation, "12345.6", "12345.6"},
        {kStation, "12+345", nullptr},  {kStation, "K12+", nullptr},   {kStation, "abc", nullptr},
        {kStation, "1e300", nullptr},   {kStation, "K1000000+001", nullptr},
        // Angles, written as the edit writes them.
        {kAngle, "30.1530", "30 15 30"}, {kAngle, "-30 5 7", "-30 05 07"},
        {kAngle, "30°15′30.5″", "30 15 30.5"}, {kAngle, "inf", nullptr}, {kAngle, "1.5e3", nullptr},
        {{6, "转角"}, "-30.1530", nullptr},
        // Free text, trimmed; the store makes a comma safe for the project file.
        {kText, "abc", "abc"},          {kText, "１２３", "１２３"},    {kText, "  JD 1  ", "JD 1"},
        {kText, "a,b", "a,b"},          {kText, "inf", "inf"},
        // A radius is a number within 1e8 m, or the compound text of a special curve.
        {kRadius, "-1", "-1"},          {kRadius, "500", "500"},       {kRadius, "inf", nullptr},
        {kRadius, "1e300", nullptr},    {kRadius, "100000001", nullptr}, {kRadius, "abc", nullptr},
        {kRadius, "0;100;120|圆;50;300", "0;100;120|圆;50;300"},
        // A ground line's centre elevation, or the centre point where the lines go by coordinates.
        {{8, "中桩高程"}, "153.209", "153.209"}, {{8, "中桩高程"}, "3387541.4;488214.7;181.2", "3387541.4;488214.7;181.2"},
        {{8, "中桩高程"}, "abc", nullptr},       {{8, "中桩高程"}, "153.2x9", nullptr},
        {{8, "中桩高程"}, "1;2", nullptr},        {{8, "中桩高程"}, "1;2;abc", nullptr},
    };
    for (const Case& c : cases) {
        CString result;
        const CString* taken = Taken(c.column, c.text, result);
        if (c.taken) {
            ASSERT_NE(taken, nullptr) << c.column.heading << ": " << c.text;
            EXPECT_EQ(*taken, CString(c.taken)) << c.column.heading << ": " << c.text;
        } else {
            EXPECT_EQ(taken, nullptr) << c.column.heading << ": " << c.text << " taken as " << result;
        }
    }
}

TEST(CellInput, ChoiceAndCheckColumnsTakeOnlyTheirValues)
{
    CStringArray choices;
    choices.Add("直线");
    choices.Add("圆左转");
    for (const char* text : {"直线", "圆左转", ""}) {
        CString taken = text;
        EXPECT_TRUE(TakeCellText(10, "线型及转向", choices, taken)) << text;
    }
    CString other = "圆";
    EXPECT_FALSE(TakeCellText(10, "线型及转向", choices, other)) << "a drop list takes only a choice";
    // A choice naming its entry after a comma is held as its drop-down commits it.
    CStringArray culverts;
    culverts.Add("450,1-2.0×2.0m钢筋混凝土箱涵");
    culverts.Add("800");
    for (const char* text : {"450", "450,1-2.0×2.0m钢筋混凝土箱涵", "800"}) {
        CString taken = text;
        EXPECT_TRUE(TakeCellText(10, "中心桩号", culverts, taken)) << text;
        EXPECT_EQ(taken, CString(text).Left(3));
    }
    for (const char* text : {"451", "1-2.0×2.0m钢筋混凝土箱涵"}) {
        CString taken = text;
        EXPECT_FALSE(TakeCellText(10, "中心桩号", culverts, taken)) << text;
    }
    EXPECT_TRUE(TakeCellText(9, "边距", choices, other)) << "a drop-down takes typing too";
    for (const char* text : {"是", "否", ""}) {
        CString taken = text;
        EXPECT_TRUE(TakeCellText(21, "显示", CStringArray(), taken)) << text;
    }
    CString yes = "yes";
    EXPECT_FALSE(TakeCellText(21, "显示", CStringArray(), yes));
}

// A text read from a file is judged as typing it would be, and a number is read whole or not at
// all; texts of the other columns, and compound texts by their dialog's fields, pass as texts.
TEST(CellInput, KeptTextsAreJudgedAsTypingAndReadWhole)
{
    const struct {
        CInputColumn column;
        const char* text;
        bool takes;
        double value;
    } cases[] = {
        {{"地面高程(m)", 4}, "153.209", true, 153.209}, {{"地面高程(m)", 4}, "abc", false, 0.0},
        {{"地面高程(m)", 4}, "15x", false, 0.0},        {{"地面高程(m)", 4}, "", true, 0.0},
        {{"地面高程(m)", 4}, " 12 ", true, 12.0},       {{"长度(m)", 3}, "-5", false, 0.0},
        {{"圆曲半径(m)", 8}, "4OO", false, 0.0},        {{"圆曲半径(m)", 8}, "1e9", false, 0.0},
        {{"圆曲半径(m)", 8}, "缓;60|圆;400", true, 0.0}, {{"桩号", 5}, "11x5.5", false, 0.0},
        {{"桩号", 5}, "K1+115.5", true, 0.0},           {{"方位角", 7}, "28 3O 15", false, 0.0},
        {{"编码", 8}, "2390.0x", true, 0.0},            {{"类型", 10}, "任意", true, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TakesKeptText(c.column, c.text), c.takes);
        EXPECT_EQ(KeptTextFault(c.column, c.text), c.takes ? CString() : "“" + CString(c.text) + "”不是有效的数值");
        if (c.column.type >= 1 && c.column.type <= 4) {
            double value = -1.0;
            EXPECT_EQ(ReadKeptNumber(c.column, c.text, value), c.takes);
            EXPECT_EQ(value, c.takes ? c.value : -1.0);
        }
    }
    const CInputColumn parts[] = {{"点号", 8}, {"X", 4}, {"Y", 4}, {"H", 4}};
    const CInputColumn points{"实测点数据", 11};
    EXPECT_EQ(KeptTextFault(points, parts, "L1;3387542.079;488214.042;176.373|L2;1;2;3"), CString());
    EXPECT_EQ(KeptTextFault(points, parts, "L1;1;2;3|L2;33875x2.079;2;3"), "“33875x2.079”不是有效的数值");
    // A record of more fields takes the parts again in turn: an outline's elements.
    const CInputColumn items[] = {{"平距", 4}, {"高差", 4}, {"半径", 4}, {"圆心角", 7}};
    const CInputColumn outline{"开挖断面", 11};
    EXPECT_EQ(KeptTextFault(outline, items, "0;8.97|;;6.22;60 00 00;1.5;-0.02;;|;;6.22;60 00 00"), CString());
    EXPECT_EQ(KeptTextFault(outline, items, "0;8.97|;;6.22;60 00 00;1.5;-0.O2;;"), "“-0.O2”不是有效的数值");
    EXPECT_EQ(KeptTextFault(outline, items, "0;8.97|;;6.22;60 00 00;;;8.54;4S 17 24"), "“4S 17 24”不是有效的数值");
}

// A text the edit's commit leaves as it stands is judged where it stands, in one pass, and every
// other one after cleaning: typed, taken by an import's column rule, judged as a kept text at open
// or as a field of a compound text, it must get the verdict and the cell text the long way gives.
TEST(CellInput, TextsJudgedWhereTheyStandGetTheVerdictsOfTheLongWay)
{
    struct Case {
        int type;
        const char* heading;
        const char* text;
        const char* held;   // null: refused
    };
    const Case cases[] = {
        // Free text, cleaned as the commit cleans it, and taken whatever it holds.
        {8, "点名", "P12", "P12"},                {8, "点名", " P12\t", "P12"},
        {8, "点名", "P\r\n12", "P12"},             {8, "点名", "a；b｜c％", "a;b|c%"},
        {8, "点名", "地面", "地面"},              {0, "点名", "\xB0\x7C\xB0\x3B", "\xB0\x7C\xB0\x3B"},
        {8, "点名", "\t地面", "地面"},            {8, "点名", "埃\xA3", "埃\xA3"},
        // Numbers: a plain one, one of more whole digits than the one pass reads, padded ones.
        {4, "坐标X(m)", "3512000.731", "3512000.731"}, {4, "坐标X(m)", "351200000.5", "351200000.5"},
        {4, "坐标X(m)", " -12.5 ", "-12.5"},          {4, "坐标X(m)", "12.5\r\n", "12.5"},
        {4, "坐标X(m)", "1２", nullptr},             {4, "坐标X(m)", "12；5", nullptr},
        {4, "坐标X(m)", "1000000000.5", nullptr},    {3, "长度(m)", "-5", nullptr},
        {1, "数量", "12.0", nullptr},                {2, "序号", " -7", "-7"},
        // Stations, the letter in either case, and their limit.
        {5, "桩号", "k1+200", "K1+200"},             {5, "桩号", " K1+200.5 ", "K1+200.5"},
        {5, "桩号", "*-K0+100", "*-K0+100"},         {5, "桩号", "K1+2x0", nullptr},
        {5, "桩号", "K1000000+001", nullptr},        {5, "桩号", "K12", nullptr},
        // Angles, written anew in degrees, minutes and seconds.
        {7, "方位角", "30°15′30″", "30 15 30"},      {7, "方位角", "-30 5 7", "-30 05 07"},
        {7, "方位角", "182.3015", "182 30 15"},      {7, "方位角", "30°15′3O″", nullptr},
        {7, "方位角", "30：15", nullptr},            {6, "转角", "-30.1530", nullptr},
        // A limited quantity of a free-text column, and the centre point.
        {8, "圆曲半径(m)", "400", "400"},            {8, "圆曲半径(m)", "4OO", nullptr},
        {8, "圆曲半径(m)", "100000001", nullptr},    {8, "圆曲半径(m)", "缓；60|圆；400", "缓;60|圆;400"},
        {8, "中桩高程", "1；2；3", "1;2;3"},         {8, "中桩高程", " 153.2 ", "153.2"},
        {8, "中桩高程", "1;2", nullptr},             {8, "中桩高程", "153.2x9", nullptr},
        // Choices and check marks, which a kept text holds as a text.
        {10, "线型", "直线 ", "直线"},               {10, "线型", "圆", nullptr},
        {21, "显示", " 否", "否"},                   {21, "显示", "yes", nullptr},
    };
    CStringArray choices;
    choices.Add("直线");
    choices.Add("圆左转");
    const CInputColumn name{"点号", 8};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.heading << ": " << CString(c.text));
        CString typed = c.text;
        EXPECT_EQ(TakeCellText(c.type, c.heading, choices, typed), c.held != nullptr);
        EXPECT_EQ(typed, CString(c.held ? c.held : c.text));
        CString imported = c.text;
        const CCellTextRule rule(c.type, c.heading, choices);
        EXPECT_EQ(rule.Take(imported), c.held != nullptr);
        EXPECT_EQ(imported, typed);
        // What the one pass holds as it stands, the long way holds unchanged; a text of a line
        // found to hold no byte that cleaning changes gets the same verdict by its ends alone.
        if (rule.HoldsAsItStands(c.text)) {
            EXPECT_EQ(CString(c.held), CString(c.text));
        }
        const bool line = std::string_view(c.text).find_first_of("\r\n") == std::string_view::npos;
        if (line && LineHoldsNoCleanedByte(c.text)) {
            EXPECT_EQ(rule.HoldsCleanBytesAsItStands(c.text), rule.HoldsAsItStands(c.text));
        }
        // A kept text is judged by the columns of numbers, stations and angles alone.
        const CInputColumn column{c.heading, c.type};
        const bool kept = c.held || c.type > 8;
        const CString fault = kept ? CString() : "“" + CString(c.text) + "”不是有效的数值";
        EXPECT_EQ(TakesKeptText(column, c.text), kept);
        EXPECT_EQ(CKeptFieldRule(column).Takes(c.text), kept);
        EXPECT_EQ(KeptTextFault(column, c.text), fault);
        if (c.type <= 7 && CString(c.text).FindOneOf(";|") < 0) {
            const CInputColumn parts[] = {name, column};
            EXPECT_EQ(KeptTextFault({"实测点数据", 11}, parts, "P1;" + CString(c.text) + "|P2;1"),
                      kept ? CString() : "“" + CString(c.text).Trim(' ') + "”不是有效的数值");
        }
    }
}

// A compound text of number fields, as a ground line holds, gets the verdict that judging it field
// by field gives, however its fields go wrong.
TEST(CellInput, CompoundNumberTextsGetTheVerdictsOfTheirFields)
{
    static constexpr CInputColumn kPoint[] = {{"平距或X", 4}, {"高差或Y", 4}, {"高程", 4}};
    const CJudgedParts judged{kPoint};
    const CInputColumn line{"左侧地面线", 11};
    std::vector<std::string> texts = {
        "1.5;100.37|3;100.74", "-1.5;+2|.5;5.", ";;|", "1;2;3;4|", "12345678.9;1", "123456789;1", "1;10000000000.5", "1.2.3;4",
        "1;-", "1;.", "-.;1", "1-2;3", "1; 2", "1;2 ", "1;2x", "1;\xB0\x7C", "1|\xB0\x3B" "1", "5;+-1", "0.123456789012;1",
    };
    // Lines of up to 60 fields, each a number at random or, now and then, one gone wrong with
    // the bytes such lines go wrong with.
    std::mt19937 random(222);
    const std::string bytes = "0123456789.;|-+ x\xB0\t\x7F";
    const auto digits = [&](unsigned most) { return std::string(random() % (most + 1), static_cast<char>('0' + random() % 10)); };
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        for (unsigned field = 0, fields = 1 + random() % 60; field < fields; ++field) {
            if (field > 0)
                text += random() % 2 ? ';' : '|';
            if (random() % 4 == 0)
                text += random() % 2 ? '-' : '+';
            text += digits(random() % 8 == 0 ? 10 : 4);
            if (random() % 2 != 0)
                text += "." + digits(4);
            if (!text.empty() && random() % 64 == 0)
                text.insert(random() % text.size(), 1, bytes[random() % bytes.size()]);
        }
        texts.push_back(text);
    }
    // Judged field by field, the records split first and then their fields, each by its part.
    const auto byFields = [](std::span<const CInputColumn> parts, const CString& text) {
        CStringArray records;
        CStringArray fields;
        SplitString(text, records, '|');
        for (int r = 0; r < records.GetSize(); ++r) {
            SplitString(records[r], fields, ';');
            for (int f = 0; f < fields.GetSize(); ++f)
                if (!TakesKeptText(parts[static_cast<size_t>(f) % parts.size()], fields[f]))
                    return false;
        }
        return true;
    };
    // Records led by a name and a station, as the inspection records keep their points, with
    // double-byte names whose second byte is a separator's; and records of parts of every sign and
    // point a number may have, one that is no number and one that judges nothing.
    static constexpr CInputColumn kNamed[] = {{"点名", 8}, {"桩号", 5}, {"实测X(m)", 4}, {"宽度(m)", 3}};
    static constexpr CInputColumn kSigned[] = {{"点名", 8}, {"点数", 1}, {"高差", 2}, {"宽度(m)", 3},
                                               {"角度", 6}, {"断面桩号", 9}, {"高程", 4}};
    const CJudgedParts named{kNamed};
    const CJudgedParts signedParts{kSigned};
    const char* const pieces[] = {"P12", "\xB0\x7C", "\xB0\x3B", "K0+020", "K0+02x", "-12.250", "12.250", " 7 ", "", "1e3"};
    const char* const numbers[] = {"", "", "-5", "+5", "5.", ".5", "-.5", "12345678", "123456789", "-", ".", "+",
                                   "1.2.3", "-12345678.5", "1..2", "0.123456789", "5-", "x", "1 "};
    std::vector<std::string> namedTexts;
    std::vector<std::string> signedTexts;
    for (int i = 0; i < 5000; ++i) {
        std::string text;
        std::string numberText;
        for (unsigned field = 0, fields = 1 + random() % 24; field < fields; ++field) {
            if (field > 0) {
                text += random() % 3 ? ';' : '|';
                numberText += random() % 3 ? ';' : '|';
            }
            text += random() % 4 ? pieces[field % 4 == 0 ? random() % 3 : 3 + random() % 7] : digits(9);
            numberText += random() % 4 ? numbers[random() % std::size(numbers)] : digits(9);
        }
        namedTexts.push_back(text);
        signedTexts.push_back(numberText);
    }
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const bool takes = KeptTextFault(line, kPoint, CString(text.c_str())).IsEmpty();
        EXPECT_EQ(byFields(kPoint, CString(text.c_str())), takes);
        EXPECT_EQ(TakesKeptText(line, kPoint, CString(text.c_str())), takes);
        EXPECT_EQ(TakesKeptText(line, judged, CString(text.c_str())), takes);
    }
    for (const std::string& text : namedTexts) {
        SCOPED_TRACE(text);
        const bool takes = byFields(kNamed, CString(text.c_str()));
        EXPECT_EQ(KeptTextFault(line, kNamed, CString(text.c_str())).IsEmpty(), takes);
        EXPECT_EQ(TakesKeptText(line, named, CString(text.c_str())), takes);
    }
    for (const std::string& text : signedTexts) {
        SCOPED_TRACE(text);
        const bool takes = byFields(kSigned, CString(text.c_str()));
        EXPECT_EQ(KeptTextFault(line, kSigned, CString(text.c_str())).IsEmpty(), takes);
        EXPECT_EQ(TakesKeptText(line, signedParts, CString(text.c_str())), takes);
    }
}

// A drop-down of stations takes a station, typed or chosen; one that offers names besides
// takes any text, as does a drop-down of no station.
TEST(CellInput, StationDropDownsTakeStations)
{
    struct Case {
        const char* heading;
        std::vector<const char*> choices;
        const char* text;
        bool taken;
    };
    const Case cases[] = {
        {"中桩桩号", {"0.000", "K0+020"}, "k0+040", true},
        {"中桩桩号", {"0.000", "K0+020"}, "*15.5", true},
        {"中桩桩号", {"0.000", "K0+020"}, "abc", false},
        {"中桩桩号", {"0.000", "K0+020"}, "K0+04x0", false},
        {"中桩桩号", {}, "abc", false},
        {"断面桩号", {"BM1", "K0+100"}, "BM2", true},
        {"边距", {"1.5"}, "abc", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CStringArray choices;
        for (const char* choice : c.choices)
            choices.Add(choice);
        CString text = c.text;
        EXPECT_EQ(TakeCellText(9, c.heading, choices, text), c.taken);
        EXPECT_EQ(text, c.text);
    }
}

// A bridge's span description is typed, and kept, as whole counts and lengths: "6x20m" would be
// one span of 6 m, "6*2Om" six of 2 m.
TEST(CellInput, SpanDescriptionsTakeWholeCountsAndLengths)
{
    CStringArray choices;
    choices.Add("20m+4*30m+20m");
    const CInputColumn spans{kSpanDescriptionHeading, 9};
    for (const char* text : {"20m+4*30m+20m", "6*20m", "13.5 + 2×20.25", "3-16＋20Ｍ", "0*20", ""}) {
        CString taken = text;
        EXPECT_TRUE(TakeCellText(spans.type, spans.heading, choices, taken)) << text;
        EXPECT_TRUE(TakesKeptText(spans, text)) << text;
    }
    for (const char* text : {"6x20m", "6*2Om", "1O*20", "1.5*20", "-20", "2*3*4", "20+abc", "1e2"}) {
        CString taken = text;
        EXPECT_FALSE(TakeCellText(spans.type, spans.heading, choices, taken)) << text;
        EXPECT_EQ(KeptTextFault(spans, text), "“" + CString(text) + "”不是有效的数值") << text;
    }
}

// A plain number is judged and read in one pass, every other text the long way: both must give
// the verdict and the number a number column's mode gives, which a pattern of the mode and the C
// library's strtod state here independently. Every text of up to five characters of digits,
// signs, points, an exponent and blanks, then long numbers at random.
TEST(CellInput, NumbersAreJudgedAndReadAsTheirModeStatesThem)
{
    struct Mode {
        Column column;
        const char* pattern;   // of the trimmed text
        double limit;
    };
    const Mode modes[] = {
        {{1, "数量"}, "[0-9]+", 1e9},
        {{2, "序号"}, "-?[0-9]+", 1e9},
        {kLength, "([0-9]+\\.?[0-9]*|\\.[0-9]+)", 1e9},
        {kNumber, "[-+]?([0-9]+\\.?[0-9]*|\\.[0-9]+)", 1e9},
        {kRadius, "[-+]?([0-9]+\\.?[0-9]*|\\.[0-9]+)", 1e8},
    };
    std::vector<std::string> texts = {"100000000", "100000000.5", "1000000000", "1000000000.5", "-999999999.99"};
    const std::string alphabet = "19.-+e ";
    std::vector<std::string> shorter = {""};
    for (int length = 1; length <= 5; ++length) {
        std::vector<std::string> longer;
        for (const std::string& text : shorter)
            for (const char c : alphabet)
                longer.push_back(text + c);
        texts.insert(texts.end(), longer.begin(), longer.end());
        shorter.swap(longer);
    }
    // Longer texts, which are judged a word at a time: a point, a second point, a sign or another
    // character at every place of each length up to and beyond two words.
    for (size_t length = 6; length <= 18; ++length) {
        const std::string digits = std::string("98765432109876543210").substr(0, length);
        for (size_t at = 0; at < length; ++at) {
            for (const char c : {'.', '-', 'e', ' ', '\x80'}) {
                std::string text = digits;
                text[at] = c;
                texts.push_back(text);
                if (c == '.')
                    for (size_t second = at + 1; second < length; ++second)
                        texts.push_back(text.substr(0, second) + "." + text.substr(second + 1));
            }
        }
    }
    for (const Mode& mode : modes) {
        const std::regex pattern(mode.pattern);
        for (const std::string& text : texts) {
            const size_t first = text.find_first_not_of(' ');
            const std::string trimmed =
                first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
            const double number = strtod_c(trimmed.c_str(), nullptr);
            const bool takes = std::regex_match(trimmed, pattern) && std::fabs(number) <= mode.limit;
            CString result;
            const CString* taken = Taken(mode.column, text.c_str(), result);
            ASSERT_EQ(taken != nullptr, takes || trimmed.empty()) << mode.column.heading << ": “" << text << "”";
            if (taken) {
                EXPECT_EQ(taken->str(), trimmed) << mode.column.heading << ": “" << text << "”";
            }
            double value = -1.0;
            const CInputColumn column{mode.column.heading, mode.column.type};
            ASSERT_EQ(ReadKeptNumber(column, text.c_str(), value), takes || trimmed.empty()) << text;
            if (takes) {
                EXPECT_EQ(value, number) << text;
            }
        }
    }
    // Numbers of up to twenty digits on either side of the point, read to the same double.
    std::mt19937 random(11);
    const CInputColumn free{"高程", 8};
    for (int k = 0; k < 20000; ++k) {
        std::string text = random() % 4 == 0 ? "-" : "";
        for (int digits = static_cast<int>(random() % 9) + 1; digits > 0; --digits)
            text += static_cast<char>('0' + random() % 10);
        if (random() % 3 != 0) {
            text += '.';
            for (int digits = static_cast<int>(random() % 21); digits > 0; --digits)
                text += static_cast<char>('0' + random() % 10);
        }
        double value = 0.0;
        ASSERT_TRUE(ReadKeptNumber(free, text.c_str(), value)) << text;
        const double expected = strtod_c(text.c_str(), nullptr);
        EXPECT_EQ(std::memcmp(&value, &expected, sizeof value), 0) << text;
    }
}

TEST(CellInput, TheMessageCountsEveryRefusalAndNamesTheFirstFive)
{
    CRefusedCells refused;
    for (int row = 2; row < 9; ++row)
        refused.Add(row, "坐标X(m)", "abc");
    EXPECT_EQ(refused.GetCount(), 7);
    EXPECT_EQ(refused.GetMessage(), CString("有7个单元格的数据不符合该列的输入要求，未写入：\n"
                                            "第3行“坐标X(m)”：abc\n第4行“坐标X(m)”：abc\n"
                                            "第5行“坐标X(m)”：abc\n第6行“坐标X(m)”：abc\n"
                                            "第7行“坐标X(m)”：abc\n……"));
}

// The grid with a number, a station and a text column, reached by typing, paste and fill.
class GridCellInput : public GridFixture {
protected:
    void SetUp() override
    {
        GridFixture::SetUp();
        AddColumns({"坐标X(m)", "桩号", "交点名"});
        m_grid.m_arrColAttrib[1].m_nType = 4;
        m_grid.m_arrColAttrib[2].m_nType = 5;
        Fill({{"1", "0", "QD"}, {"2", "100", "JD1"}, {"3", "200", "ZD"}});
        Responder().ClearEvents();
    }

    std::vector<CString> TakeMessages()
    {
        std::vector<CString> messages = Responder().Messages();
        Responder().ClearEvents();
        return messages;
    }
};

TEST_F(GridCellInput, TypingARefusedTextKeepsTheCellAndNamesIt)
{
    struct Case {
        int col;
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {{1, "1e300", "2"}, {1, "  7.25 ", "7.25"}, {2, "K0+", "100"}, {3, " JD 9 ", "JD 9"}};
    for (const Case& c : cases) {
        m_grid.SetCurCell(1, c.col);
        std::string typed(c.typed);
        NMLVDISPINFO info;
        info.item.iItem = 1;
        info.item.iSubItem = c.col;
        info.item.pszText = typed.data();
        TakeNotices();
        m_grid.OnEditEnd(&info, &m_grid.m_wndEdit);
        EXPECT_EQ(m_grid.GetCellText(1, c.col), CString(c.kept)) << c.typed;
        const bool refused = CString(c.kept) != CString(c.typed).Trim();
        EXPECT_EQ(TakeMessages().size(), refused ? 1u : 0u) << c.typed;
        EXPECT_EQ(TakeNotices().empty(), refused) << "a refused text changes nothing: " << c.typed;
    }
}

TEST_F(GridCellInput, PasteWritesWhatItCanAndNamesTheRest)
{
    m_grid.SelectCells(0, 1, 0);
    m_grid.SelectCells(2, 3, 4);
    // A TAB line turns its commas into "_", which no number column takes.
    Responder().SetClipboardText("abc\tK0+010\tQD\n1,300.5\t12abc\tJD1\n  12.5  \t1e300\t１２３\n");
    m_grid.OnEditPaste();
    EXPECT_EQ(Column(1), (Texts{"1", "2", "12.5", ""}));
    EXPECT_EQ(Column(2), (Texts{"K0+010", "100", "200", ""}));
    EXPECT_EQ(Column(3), (Texts{"QD", "JD1", "１２３", ""}));
    EXPECT_EQ(TakeMessages(), (std::vector<CString>{
                                  "有4个单元格的数据不符合该列的输入要求，未写入：\n"
                                  "第1行“坐标X(m)”：abc\n第2行“坐标X(m)”：1_300.5\n"
                                  "第2行“桩号”：12abc\n第3行“桩号”：1e300"}));

    // A single value goes into every selected cell whose column takes it.
    m_grid.SelectCells(0, 1, 0);
    m_grid.SelectCells(0, 3, 4);
    Responder().SetClipboardText("inf");
    m_grid.OnEditPaste();
    EXPECT_EQ(m_grid.GetCellText(0, 1), CString("1"));
    EXPECT_EQ(m_grid.GetCellText(0, 3), CString("inf"));
    const std::vector<CString> messages = TakeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], CString("有2个单元格的数据不符合该列的输入要求，未写入：\n"
                                   "第1行“坐标X(m)”：inf\n第1行“桩号”：inf"));
}

TEST_F(GridCellInput, FillRefusesTheValuesTheColumnCannotHold)
{
    m_grid.SelectCells(0, 1, 0);
    Responder().AnswerDialog<CDataFillDlg>(IDOK, [](CDataFillDlg& dialog) {
        dialog.m_btnCopy->click();
        dialog.m_editValue->setText("12abc");
    });
    m_grid.OnFillRows();
    EXPECT_EQ(Column(1), (Texts{"1", "2", "3", ""})) << "nothing of the fill is written";
    const std::vector<CString> messages = TakeMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Left(messages[0].Find("\n")), CString("有3个单元格的数据不符合该列的输入要求，未写入："));
}

} // namespace
