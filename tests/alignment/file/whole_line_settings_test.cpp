// The settings table of the whole-line section drives the reset, the reader and the writer: every
// setting must come back from a saved file as it was (at both ends of its range, and for values
// that "%f" alone would change), a value out of range must read as the default, and a reset must
// leave nothing of the project read before, process-wide settings included, but the user's table
// set-up.

#include "whole_line_section_fixture.h"

#include "alignment/file/whole_line_settings.h"
#include "geometry/clothoid.h"
#include "geometry/number_text.h"
#include "platform/c_locale.h"

#include <climits>
#include <vector>

namespace {

CString Texts(CPmZdView& view, const WholeLineSetting& setting)
{
    bool changed = false;
    return WholeLineSettingText(view, setting, changed);
}

// Every written setting's value text, in table order.
std::vector<CString> AllTexts(CPmZdView& view)
{
    std::vector<CString> texts;
    for (const WholeLineSetting& setting : WholeLineSettings())
        texts.push_back(Texts(view, setting));
    return texts;
}

// The same text for each value of the setting's line.
CString Repeated(const WholeLineSetting& setting, const CString& value)
{
    CString line;
    for (int i = 0; i < setting.count; ++i)
        line += (i > 0 ? "," : "") + value;
    return line;
}

CString Number(const WholeLineSetting& setting, double value)
{
    return setting.type == SettingType::Int ? FormatInt(static_cast<int>(value))
                                            : FormatSettingReal(value);
}

// A valid value at the low or the high end of the setting's range; texts unlike any default. A
// rail track (riro type 6) takes no edge-line input (width type 1): with that at the high end, the
// highest riro type is 5, and 6 is read in a pass of its own.
CString EndValue(const WholeLineSetting& setting, bool high)
{
    if (setting.type == SettingType::Text)
        return Repeated(setting, high ? CString("乙线 二期") : CString("甲:线"));
    if (high && CString(setting.key) == "道路类型")
        return "5";
    return Repeated(setting, Number(setting, high ? setting.max : setting.min));
}

CString SettingsBlock(const std::vector<std::pair<const WholeLineSetting*, CString>>& values)
{
    CString block = "[项目设置]\n";
    for (const auto& [setting, value] : values)
        block += CString(setting->key) + ":" + value + "\n";
    return block + "[项目设置结束]\n----------------------------\n";
}

} // namespace

TEST_F(WholeLineSectionTest, EverySettingReadsBackAsWrittenAtBothEndsOfItsRange)
{
    enum Pass { LowEnds, HighEnds, RailTrack };
    for (const Pass pass : {LowEnds, HighEnds, RailTrack}) {
        SCOPED_TRACE(testing::Message() << "pass " << pass);
        CPmZdView& written = View();
        written.SetDefaultSettings();
        for (const WholeLineSetting& setting : WholeLineSettings()) {
            CString value = EndValue(setting, pass == HighEnds);
            if (pass == RailTrack && CString(setting.key) == "道路类型")
                value = "6";
            CUnreadSetting unread;
            EXPECT_TRUE(ReadWholeLineSetting(written, setting, value, CVazaDoc::CurrentFileVersion, unread));
            EXPECT_EQ(Texts(written, setting), value) << setting.key << " is a valid value";
        }
        const std::vector<CString> before = AllTexts(written);
        const std::string bytes = Write(written);

        CPmZdView read;
        EXPECT_EQ(ReadBytes(read, bytes, CVazaDoc::CurrentFileVersion), TRUE);
        const std::vector<CString> after = AllTexts(read);
        const auto settings = WholeLineSettings();
        for (size_t i = 0; i < settings.size(); ++i) {
            if (!(settings[i].flags & SettingNotWritten)) {
                EXPECT_EQ(after[i], before[i]) << settings[i].key;
            }
        }
    }
}

TEST_F(WholeLineSectionTest, RealsThatSixDecimalsWouldChangeAreWrittenWithMore)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        // Values "%f" writes exactly keep their form, so files and tests stay byte-identical.
        {20.0, "20.000000"},
        {0.005, "0.005000"},
        {-1e10, "-10000000000.000000"},
        // A precision below a micrometre was saved as zero and broke every spiral.
        {4e-7, "0.0000004"},
        {1.23456789, "1.23456789"},
        {0.1 + 0.2, "0.30000000000000004"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatSettingReal(c.value), c.text);
        EXPECT_EQ(atof_c(FormatSettingReal(c.value)), c.value) << c.text;
    }
    EXPECT_EQ(atof_c(FormatSettingReal(1e-300)), 1e-300) << "beyond seventeen decimals";

    g_dSpiralLimit = 4e-7;
    View().m_dStationInterval = 12.3456789;
    const std::string bytes = Write(View());
    g_dSpiralLimit = 0.0001;
    CPmZdView read;
    EXPECT_EQ(ReadBytes(read, bytes, CVazaDoc::CurrentFileVersion), TRUE);
    EXPECT_EQ(g_dSpiralLimit, 4e-7);
    EXPECT_EQ(read.m_dStationInterval, 12.3456789);
}

TEST_F(WholeLineSectionTest, ValuesOutOfRangeReadAsTheDefault)
{
    View().SetDefaultSettings();
    const std::vector<CString> defaults = AllTexts(View());

    std::vector<std::pair<const WholeLineSetting*, CString>> below;
    std::vector<std::pair<const WholeLineSetting*, CString>> above;
    for (const WholeLineSetting& setting : WholeLineSettings()) {
        if (setting.type == SettingType::Text) {
            if (setting.flags & SettingNotEmpty)
                below.emplace_back(&setting, CString());
            continue;
        }
        // Zero for a setting that must be positive: a step, an interval, a precision of 0.
        const double low = setting.min > 0 ? 0.0 : setting.min - 1;
        if (setting.min > INT_MIN)
            below.emplace_back(&setting, Repeated(setting, Number(setting, low)));
        if (setting.max < INT_MAX)
            above.emplace_back(&setting, Repeated(setting, Number(setting, setting.max + 1)));
    }
    for (const auto* values : {&below, &above}) {
        ASSERT_EQ(ReadSection(SettingsBlock(*values)), TRUE);
        const std::vector<CString> read = AllTexts(View());
        const auto settings = WholeLineSettings();
        for (size_t i = 0; i < settings.size(); ++i) {
            // Steps below their least value have always been read as that least value.
            if (values == &below && settings[i].conversion == SettingConversion::MinimumStep)
                EXPECT_EQ(read[i], "0.200000") << settings[i].key;
            else
                EXPECT_EQ(read[i], defaults[i]) << settings[i].key;
        }
    }
}

TEST_F(WholeLineSectionTest, ResetAfterReadingEqualsAFreshStartButKeepsTheTableSetUp)
{
    View().SetDefaultSettings();
    const std::vector<CString> defaults = AllTexts(View());
    std::vector<std::pair<const WholeLineSetting*, CString>> changed;
    const auto settings = WholeLineSettings();
    for (size_t i = 0; i < settings.size(); ++i) {
        CString value = EndValue(settings[i], true);
        if (value == defaults[i])
            value = EndValue(settings[i], false);
        changed.emplace_back(&settings[i], value);
    }
    ASSERT_EQ(ReadSection(SettingsBlock(changed) + "[交点数据]\nQD,K0+000,1,2\n[交点数据结束]\n"),
              TRUE);
    const std::vector<CString> read = AllTexts(View());
    for (size_t i = 0; i < settings.size(); ++i)
        EXPECT_NE(read[i], defaults[i]) << settings[i].key << " was read";

    View().SetDefaultSettings();
    const std::vector<CString> reset = AllTexts(View());
    const std::string resetBytes = Write(View());

    // A fresh start given the kept settings as they were read is what the reset leaves.
    CPmZdView fresh;
    for (size_t i = 0; i < settings.size(); ++i) {
        if (!(settings[i].flags & SettingKeptByReset)) {
            EXPECT_EQ(reset[i], defaults[i]) << settings[i].key;
            continue;
        }
        CString expected = read[i];
        if (CString(settings[i].key) == "签署栏") {
            // Of the header texts only the riro-section title and the one beside it are reset.
            const int second = read[i].Find(',', read[i].Find(',') + 1);
            expected = "　　　公路　　　段," + read[i].Mid(second);
        }
        EXPECT_EQ(reset[i], expected) << settings[i].key << " is kept";
        CUnreadSetting unread;
        ReadWholeLineSetting(fresh, settings[i], read[i], CVazaDoc::CurrentFileVersion, unread);
    }
    fresh.SetHeaderText(0, "　　　公路　　　段");
    fresh.SetHeaderText(1, "");
    EXPECT_EQ(AllTexts(fresh), reset);
    EXPECT_EQ(Write(fresh), resetBytes);
    const std::vector<CString> kept = {"角度单位", "距离取位", "高差取位", "表格页面左边距", "表格页面右边距",
                                       "表格页面上边距", "表格页面下边距", "上方行数", "下方行数", "签署栏"};
    std::vector<CString> flagged;
    for (const WholeLineSetting& setting : settings)
        if (setting.flags & SettingKeptByReset)
            flagged.push_back(setting.key);
    EXPECT_EQ(flagged, kept);
}

TEST_F(WholeLineSectionTest, EverySettingLineIsWrittenOnceInTableOrder)
{
    const auto lines = SplitLines(Write(View()));
    std::vector<std::string> keys;
    for (size_t i = 2; i < lines.size() && lines[i] != CString("[项目设置结束]").str(); ++i)
        keys.push_back(lines[i].substr(0, lines[i].find(':')));
    std::vector<std::string> expected;
    for (const WholeLineSetting& setting : WholeLineSettings())
        if (!(setting.flags & SettingNotWritten))
            expected.push_back(CString(setting.key).str());
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(keys.size(), 85u);
}
