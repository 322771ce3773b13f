#include "tools/file/tools_section.h"

#include "alignment/file/section_block_loop.h"
#include "alignment/file/section_line_reader.h"
#include "alignment/file/whole_line_section_format.h"
#include "alignment/file/whole_line_settings.h"
#include "geometry/number_text.h"
#include "model/crypt_file.h"
#include "model/section_read_status.h"
#include "platform/cstringarray.h"
#include "tools/aux_model.h"
#include "tools/tool_layouts.h"

#include <algorithm>
#include <array>
#include <climits>
#include <limits>
#include <span>

namespace {

constexpr const char* kToolsMarker = "--------常用工具--------";
constexpr const char* kToolsSettingsOpening = "[设置]";
constexpr const char* kToolsSettingsClosing = "[设置结束]";
// Files up to this version numbered the coordinate systems from 0 and solved the four parameters
// from their common points whenever they were read.
constexpr int kOldCoordSystemVersion = 680;
constexpr double kAnyValue = std::numeric_limits<double>::infinity();

enum class SettingKind { Integer, Real, FourPoints, FourParams, SevenPoints, SevenParams, Backsight, Station, SignOff };

// One line of the settings block: its key, what its value holds, the decimals of a real, and the
// values a reader takes (others leave the new project's value: the program cannot work with them).
struct CToolsSetting {
    const char* key;
    SettingKind kind;
    int decimals;
    double low;
    double high;
    int* integer;
    double* real;
};

constexpr int kToolsSettingCount = 35;

// The settings block in its written order, over a model's settings and a table's; built over a new
// project's records it gives the values a reset leaves.
std::array<CToolsSetting, kToolsSettingCount> ToolsSettings(CAuxModel::CSettings& s, CAuxTableSettings& t)
{
    using K = SettingKind;
    const auto integer = [](const char* key, int* value, double low = -kAnyValue, double high = kAnyValue) {
        return CToolsSetting{key, K::Integer, 0, low, high, value, nullptr};
    };
    const auto real = [](const char* key, double* value, int decimals, double low = -kAnyValue,
                         double high = kAnyValue) {
        return CToolsSetting{key, K::Real, decimals, low, high, nullptr, value};
    };
    const auto other = [](const char* key, K kind) {
        return CToolsSetting{key, kind, 0, -kAnyValue, kAnyValue, nullptr, nullptr};
    };
    // The ranges are those the settings dialogs take.
    return {{
        integer("坐标系", &s.nCoordSystem),
        integer("Y坐标含500公里", &s.bY500km),
        real("自定义椭球长半轴", &s.dCustomA, 6, 6.3e6, 7.0e6),
        real("自定义椭球扁率分母", &s.dCustomInvF, 11, 200, 400),
        integer("椭球膨胀方式", &s.nExpansionMethod),
        real("投影面大地高", &s.dProjectionHeight, 6),
        real("换带后投影面大地高", &s.dProjectionHeightAfter, 6),
        real("测区中心纬度", &s.dAreaLatitude, 10, -90, 90),
        real("换带前中央子午线经度", &s.dMeridianBefore, 10),
        real("换带后中央子午线经度", &s.dMeridianAfter, 10),
        real("高程归算面", &s.dReductionHeight, 6),
        integer("距离类型", &s.nDistanceType),
        real("大气折光系数", &s.dRefraction, 6),
        other("坐标转换公共点", K::FourPoints),
        other("坐标转换四参数", K::FourParams),
        other("七参数坐标转换公共点", K::SevenPoints),
        other("坐标转换七参数", K::SevenParams),
        integer("碎部测量观测方式", &s.nDetailMode),
        integer("竖盘顺时针注记", &s.bClockwiseCircle),
        other("碎部测量后视", K::Backsight),
        other("碎部测量测站", K::Station),
        integer("碎部测量显示点名或高程", &s.nDetailLabel),
        integer("角度单位", &t.angleUnit, 0, 5),
        integer("角度取位", &t.angleDecimals, 0, 6),
        integer("距离取位", &t.distanceDecimals, 0, 6),
        integer("坐标取位", &t.coordDecimals, 0, 6),
        integer("高程取位", &t.elevationDecimals, 0, 6),
        integer("桩号取位", &t.stationDecimals, 0, 6),
        integer("坡度取位", &t.slopeDecimals, 0, 6),
        integer("经纬度取位", &t.latLonDecimals, 0, 6),
        integer("适应纸宽", &t.fitPaperWidth),
        integer("适应纸高", &t.fitPaperHeight),
        integer("上方行数", &t.rowsAbove, 0, 3),
        integer("下方行数", &t.rowsBelow, 0, 1),
        other("签署栏", K::SignOff),
    }};
}

// The decimals of the four and the seven parameters.
constexpr int kFourParamDecimals[4] = {8, 8, 12, 12};
constexpr int kSevenParamDecimals = 8;

// The name, then the numbers, of the detail survey's back sight and station lines.
std::array<double*, 3> BacksightNumbers(CAuxModel::CSettings& s)
{
    return {&s.dBacksightX, &s.dBacksightY, &s.dBacksightH};
}

std::array<double*, 5> StationNumbers(CAuxModel::CSettings& s)
{
    return {&s.dStationX, &s.dStationY, &s.dStationH, &s.dInstrumentHeight, &s.dIndexError};
}

struct CToolBlockLines {
    CString opening[CAuxModel::ToolCount];
    CString closing[CAuxModel::ToolCount];
};

const CToolBlockLines& ToolBlockLines()
{
    static const CToolBlockLines lines = [] {
        CToolBlockLines made;
        for (int i = 0; i < CAuxModel::ToolCount; ++i) {
            made.opening[i] = CString("[") + kToolBlockNames[i] + "]";
            made.closing[i] = CString("[") + kToolBlockNames[i] + "结束]";
        }
        return made;
    }();
    return lines;
}

int FindToolOpening(const CString& line)
{
    const CToolBlockLines& lines = ToolBlockLines();
    for (int i = 0; i < CAuxModel::ToolCount; ++i)
        if (line == lines.opening[i])
            return i;
    return -1;
}

bool IsToolsOpening(const CString& line)
{
    return line == kToolsSettingsOpening || FindToolOpening(line) >= 0;
}

class CToolsSectionWriter {
public:
    CToolsSectionWriter(CCryptFile& file, CAuxModel& model, CAuxTableSettings& table)
        : m_file(file), m_model(model), m_table(table)
    {
    }

    void Write()
    {
        Line(kToolsMarker);
        Line(kToolsSettingsOpening);
        for (const CToolsSetting& setting : ToolsSettings(m_model.m_set, m_table))
            Line(CString(setting.key) + ":" + Value(setting));
        Line(kToolsSettingsClosing);
        const CToolBlockLines& lines = ToolBlockLines();
        for (int i = 0; i < CAuxModel::ToolCount; ++i) {
            Line(lines.opening[i]);
            const CStringArray& rows = m_model.m_arrToolRows[i];
            for (int r = 0; r < rows.GetSize(); ++r)
                Line(rows[r]);
            Line(lines.closing[i]);
        }
        Line(kSectionTerminator);
        m_places.Report("常用工具数据", "逗号、分号", "“，”“；”");
    }

private:
    void Line(const CString& text) { m_file.WriteString(text + "\n", TRUE); }

    CString Value(const CToolsSetting& setting)
    {
        CAuxModel::CSettings& s = m_model.m_set;
        switch (setting.kind) {
        case SettingKind::Integer:
            return FormatInt(*setting.integer);
        case SettingKind::Real:
            return FormatSettingReal(*setting.real, setting.decimals);
        case SettingKind::FourPoints:
            return PointList(m_model.m_arrFourParamPoints, setting.key);
        case SettingKind::SevenPoints:
            return PointList(m_model.m_arrSevenParamPoints, setting.key);
        case SettingKind::FourParams: {
            CString value;
            for (int i = 0; i < 4; ++i)
                value += (i > 0 ? "," : "") + FormatSettingReal(s.dFourParams[i], kFourParamDecimals[i]);
            return value;
        }
        case SettingKind::SevenParams: {
            CString value;
            for (int i = 0; i < 7; ++i)
                value += (i > 0 ? "," : "") + FormatSettingReal(s.dSevenParams[i], kSevenParamDecimals);
            return value;
        }
        case SettingKind::Backsight:
            return NamedNumbers(s.strBacksightName, BacksightNumbers(s), setting.key);
        case SettingKind::Station:
            return NamedNumbers(s.strStationName, StationNumbers(s), setting.key);
        case SettingKind::SignOff: {
            CString value;
            for (int i = 0; i < CAuxTableSettings::HeaderTextCount; ++i) {
                if (MakeSectionTextSafe(m_table.headerTexts[i], SafeComma))
                    m_places.Note(CString(setting.key) + "第" + FormatInt(i + 1) + "项");
                value += (i > 0 ? "," : "") + m_table.headerTexts[i];
            }
            return value;
        }
        }
        return CString();
    }

    // The common points joined by ";": each is its typed cells joined by ",".
    CString PointList(CStringArray& points, const char* key)
    {
        CString value;
        for (int i = 0; i < points.GetSize(); ++i) {
            if (MakeSectionTextSafe(points[i], SafeSemicolon))
                m_places.Note(CString(key) + "第" + FormatInt(i + 1) + "点");
            value += (i > 0 ? ";" : "") + points[i];
        }
        return value;
    }

    template <size_t N>
    CString NamedNumbers(CString& name, const std::array<double*, N>& numbers, const char* key)
    {
        if (MakeSectionTextSafe(name, SafeComma))
            m_places.Note(CString(key) + "点名");
        CString value = name;
        for (const double* number : numbers)
            value += "," + FormatSettingReal(*number);
        return value;
    }

    CCryptFile& m_file;
    CAuxModel& m_model;
    CAuxTableSettings& m_table;
    CChangedTextPlaces m_places;
};

class CToolsSectionReader {
public:
    CToolsSectionReader(CCryptFile& file, int version, CAuxModel& model, CAuxTableSettings& table,
                        CSectionReadStatus& status)
        : m_file(file), m_nVersion(version), m_model(model), m_table(table), m_status(status)
    {
    }

    void Read()
    {
        ReadSectionBlocks(
            m_line, m_file, m_status, [this](CString&) { return Next(); },
            [](const CString& line) { return line == kSectionTerminator; },
            [this](const CString& text) -> std::optional<BlockReadEnd> {
                if (text == kToolsSettingsOpening)
                    return ReadSettings();
                const int tool = FindToolOpening(text);
                // Other lines between the blocks are passed over.
                return tool >= 0 ? ReadRows(tool) : BlockReadEnd::Closed;
            });
    }

private:
    bool Next() { return ReadSectionLine(m_file, m_line, m_status); }

    bool Interrupts() const { return IsSectionFrameLine(m_line, IsToolsOpening); }

    BlockReadEnd ReadSettings()
    {
        const auto settings = ToolsSettings(m_model.m_set, m_table);
        for (int lines = 0;; ++lines) {
            if (!Next())
                return BlockReadEnd::EndOfFile;
            if (m_line.IsEmpty())
                continue;
            if (m_line == kToolsSettingsClosing)
                return BlockReadEnd::Closed;
            if (Interrupts())
                return BlockReadEnd::Interrupted;
            if (CutOffBlockRow(m_file, m_status, kToolsSettingsOpening, lines))
                return BlockReadEnd::EndOfFile;
            const int colon = m_line.Find(':');
            if (colon <= 0)
                continue;
            const CString key = m_line.Left(colon);
            m_bUnreadNumber = false;
            m_nSettingLine = lines;
            for (int i = 0; i < kToolsSettingCount; ++i)
                if (key == settings[i].key)
                    Assign(settings[i], m_freshSettings[i], m_line.Mid(colon + 1));
            if (m_bUnreadNumber)
                NoteUnreadBlockNumber(m_status, kToolsSettingsOpening, lines);
        }
    }

    // A number of the setting line in hand, read whole: false, and the setting named with the
    // value it keeps, where it does not read.
    bool Read(const CString& text, bool integer, const char* key, double kept, double& number)
    {
        if (ReadFileNumber(text.view(), integer, number))
            return true;
        NoteUnreadSetting(m_status, BlockNameOf(kToolsSettingsOpening), m_nSettingLine, key, text, kept);
        return false;
    }

    // A value outside what the program can work with reads as the reset value.
    static double InRange(double value, double low, double high, double fresh)
    {
        return value >= low && value <= high ? value : fresh;
    }

    void Assign(const CToolsSetting& setting, const CToolsSetting& fresh, const CString& value)
    {
        CAuxModel::CSettings& s = m_model.m_set;
        switch (setting.kind) {
        case SettingKind::Integer: {
            double number = 0.0;
            if (!Read(value, true, setting.key, *setting.integer, number))
                return;
            if (setting.integer == &s.nCoordSystem && m_nVersion <= kOldCoordSystemVersion)
                ++number;
            *setting.integer = static_cast<int>(InRange(number, std::max<double>(setting.low, INT_MIN),
                                                        std::min<double>(setting.high, INT_MAX), *fresh.integer));
            return;
        }
        case SettingKind::Real: {
            double number = 0.0;
            if (Read(value, false, setting.key, *setting.real, number))
                *setting.real = InRange(number, setting.low, setting.high, *fresh.real);
            return;
        }
        case SettingKind::FourPoints:
            ReadPointList(value, m_model.m_arrFourParamPoints, kFourParamPointFields);
            // A point that does not read is named as the file's fault, not refused by the solver.
            if (m_nVersion <= kOldCoordSystemVersion && m_model.m_arrFourParamPoints.GetSize() >= 2 &&
                !m_bUnreadNumber)
                m_model.SolveFourParameters(s.dFourParams);
            return;
        case SettingKind::SevenPoints:
            ReadPointList(value, m_model.m_arrSevenParamPoints, kSevenParamPointFields);
            return;
        case SettingKind::FourParams:
            ReadNumbers(setting.key, value, s.dFourParams, 4);
            return;
        case SettingKind::SevenParams:
            ReadNumbers(setting.key, value, s.dSevenParams, 7);
            return;
        case SettingKind::Backsight:
            ReadNamedNumbers(setting.key, value, s.strBacksightName, BacksightNumbers(s));
            return;
        case SettingKind::Station:
            ReadNamedNumbers(setting.key, value, s.strStationName, StationNumbers(s));
            return;
        case SettingKind::SignOff: {
            SplitString(value, m_pieces, ',');
            const int n = std::min<int>(m_pieces.GetSize(), CAuxTableSettings::HeaderTextCount);
            for (int i = 0; i < n; ++i)
                m_table.headerTexts[i] = m_pieces[i];
            return;
        }
        }
    }

    // The points kept as they stood, each judged as the common-point grid judges its cells.
    void ReadPointList(const CString& value, CStringArray& points, std::span<const CInputColumn> fields)
    {
        if (value.IsEmpty())
            points.RemoveAll();
        else
            SplitString(value, points, ';');
        for (const CString& point : points)
            m_bUnreadNumber = m_bUnreadNumber || !CommonPointFault(fields, point).IsEmpty();
    }

    // The pieces into the numbers, as far as the value reaches; the others, and those that do not
    // read, keep theirs.
    void ReadNumbers(const char* key, const CString& value, double* numbers, int count)
    {
        SplitString(value, m_pieces, ',');
        const int n = std::min(m_pieces.GetSize(), count);
        for (int i = 0; i < n; ++i)
            Read(m_pieces[i], false, key, numbers[i], numbers[i]);
    }

    template <size_t N>
    void ReadNamedNumbers(const char* key, const CString& value, CString& name, const std::array<double*, N>& numbers)
    {
        SplitString(value, m_pieces, ',');
        if (m_pieces.GetSize() > 0)
            name = m_pieces[0];
        for (size_t i = 0; i < N && static_cast<int>(i) + 1 < m_pieces.GetSize(); ++i)
            Read(m_pieces[static_cast<int>(i) + 1], false, key, *numbers[i], *numbers[i]);
    }

    BlockReadEnd ReadRows(int tool)
    {
        const CString& closing = ToolBlockLines().closing[tool];
        CStringArray& rows = m_model.m_arrToolRows[tool];
        CToolLayout layout;
        GetToolLayout(CAuxModel::kToolKeys[tool], m_model.m_set.nDistanceType, m_model.m_set.nDetailMode, &layout);
        for (;;) {
            if (!Next())
                return BlockReadEnd::EndOfFile;
            if (m_line.IsEmpty())
                continue;
            if (m_line == closing)
                return BlockReadEnd::Closed;
            if (Interrupts())
                return BlockReadEnd::Interrupted;
            if (CutOffRow(m_file, m_status, kToolBlockNames[tool], rows.GetSize()))
                return BlockReadEnd::EndOfFile;
            // A cell kept as it stood is judged as typing it into its column would be.
            if (!ToolRowTakesItsTexts(layout, m_line))
                NoteUnreadNumber(m_status, kToolBlockNames[tool], rows.GetSize());
            rows.Add(m_line);
        }
    }

    CCryptFile& m_file;
    const int m_nVersion;
    CAuxModel& m_model;
    CAuxTableSettings& m_table;
    CSectionReadStatus& m_status;
    // A new project's records, whose values replace those a file cannot give.
    CAuxModel::CSettings m_freshRecord;
    CAuxTableSettings m_freshTable;
    const std::array<CToolsSetting, kToolsSettingCount> m_freshSettings = ToolsSettings(m_freshRecord, m_freshTable);
    CString m_line;
    CStringArray m_pieces;
    bool m_bUnreadNumber = false;   // in the setting line in hand
    int m_nSettingLine = 0;         // its place in the block
};

} // namespace

const char* const kToolBlockNames[CAuxModel::ToolCount] = {
    "空间坐标转大地坐标", "大地坐标转空间坐标", "高斯正算",       "高斯反算",     "换带计算",
    "换带计算2",          "方向边长改化",       "平面坐标正算",   "平面坐标反算", "极坐标放样计算",
    "坐标转换计算",       "四参数坐标转换反算", "七参数坐标转换计算", "坐标旋转计算", "夹角与转角计算",
    "三角高程计算",       "面积计算",           "支导线",         "角度转换",     "前方交会",
    "侧方交会",           "方位交会",           "边长交会",       "后方交会",     "边角后方交会",
    "碎部测量",
};

void WriteToolsSection(CCryptFile& file, CAuxModel& model, CAuxTableSettings& table)
{
    CToolsSectionWriter(file, model, table).Write();
}

void ReadToolsSection(CCryptFile& file, int version, CAuxModel& model, CAuxTableSettings& table,
                      CSectionReadStatus& status)
{
    CToolsSectionReader(file, version, model, table, status).Read();
}
