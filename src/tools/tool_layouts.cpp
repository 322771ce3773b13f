/*
 * Holds the tools' table layouts as data and judges rows of text against them. GetToolLayout
 * copies the row of a key into a CToolLayout, adapts it to the distance type or observation mode
 * where the tool depends on one, and then derives the headings. CToolCellRules prepares the input
 * columns of such a layout for judging many rows, while ToolCellsFault judges one row and words
 * the refusal. Rows in their comma-joined form pass through ToolRowCells first, so that their
 * cells line up with the columns. Common points are judged the same way against a field list
 * instead of a layout.
 */
#include "tools/tool_layouts.h"

#include "geometry/input_text.h"
#include "geometry/number_text.h"
#include "tools/aux_model.h"

#include <algorithm>

namespace {

// One row of a layout table; a null line 1 or hint is an empty text.
struct ToolColumnRow {
    // Null under an earlier span: in GSZHSH "大地坐标" spans 2 columns, so the longitude column after
    // it has only its second line.
    const char* line1;
    int span;
    const char* line2;
    int width;
    int inputType;
    // Hint stands before carry here but after it in CToolColumn, so a row cannot be copied field
    // by field in order.
    const char* hint;
    int carry;
};

struct ToolLayoutRow {
    const char* key;
    const char* title;
    // The typed columns come first and the results after them, so this one number separates the
    // two. It must not count a result column, or that column would be judged as input.
    int inputCount;
    int clearsNotes;
    int hasDrawing;
    std::vector<ToolColumnRow> columns;
};

// Unit texts end up in the headings, and the headings are handed to the input judging together
// with the type; a change here therefore reaches further than the display.
constexpr const char* kAngleUnit = "(°' \")";
constexpr const char* kMetres = "( m )";
constexpr const char* kNoZone = "y坐标不应包含带号";
constexpr const char* kSameAsAbove = "不输则默认等于上一行。";
// Two distances to A and B fit one point on either side of the line AB, so for a tool such as
// BCHJH the order of A and B carries information. This is only the text of the hint; the order is
// not checked here.
constexpr const char* kAroundP = "A、B两点顺序为绕P逆时针编排";

// Built on the first call and shared by reference from then on, so callers must copy what they
// want to adapt, as GetToolLayout does.
const std::vector<ToolLayoutRow>& ToolLayoutRows()
{
    static const std::vector<ToolLayoutRow> rows = {
        {"GSZHSH", "高斯投影正算", 3, 0, 1,
         {{"点名", 1, nullptr, 8, 8, nullptr, 0},
          {"大地坐标", 2, "纬度(°' \")", 14, 7, nullptr, 0},
          {nullptr, 1, "经度(°' \")", 14, 7, nullptr, 0},
          {"高斯平面坐标", 2, "x( m )", 14, 8, nullptr, 0},
          {nullptr, 1, "y( m )", 14, 8, nullptr, 0}}},
        {"GSFSH", "高斯投影反算", 3, 0, 1,
         {{"点名", 1, nullptr, 8, 8, nullptr, 0},
          {"高斯平面坐标", 2, "x( m )", 14, 4, nullptr, 0},
          {nullptr, 1, "y( m )", 14, 4, kNoZone, 0},
          {"大地坐标", 2, "纬度(°' \")", 14, 8, nullptr, 0},
          {nullptr, 1, "经度(°' \")", 14, 8, nullptr, 0}}},
        {"XYZTOBLH", "空间直角坐标转大地坐标", 4, 0, 1,
         {{"点名", 1, nullptr, 4, 8, nullptr, 0},
          {"空间直角坐标", 3, "X( m )", 10, 4, nullptr, 0},
          {nullptr, 1, "Y( m )", 10, 4, nullptr, 0},
          {nullptr, 1, "Z( m )", 10, 4, nullptr, 0},
          {"大地坐标", 3, "纬度(°' \")", 10, 8, nullptr, 0},
          {nullptr, 1, "经度(°' \")", 10, 8, nullptr, 0},
          {nullptr, 1, "大地高( m )", 10, 8, nullptr, 0}}},
        {"BLHTOXYZ", "大地坐标转空间直角坐标", 4, 0, 1,
         {{"点名", 1, nullptr, 4, 8, nullptr, 0},
          {"大地坐标", 3, "纬度(°' \")", 10, 7, nullptr, 0},
          {nullptr, 1, "经度(°' \")", 10, 7, nullptr, 0},
          {nullptr, 1, "大地高( m )", 10, 4, nullptr, 0},
          {"空间直角坐标", 3, "X( m )", 10, 8, nullptr, 0},
          {nullptr, 1, "Y( m )", 10, 8, nullptr, 0},
          {nullptr, 1, "Z( m )", 10, 8, nullptr, 0}}},
        {"ZBHD1", "换带与投影面变换计算", 3, 0, 1,
         {{"点名", 1, nullptr, 4, 8, nullptr, 0},
          {"换带前", 2, "x( m )", 14, 4, nullptr, 0},
          {nullptr, 1, "y( m )", 14, 4, kNoZone, 0},
          {"换带后", 2, "x( m )", 14, 8, nullptr, 0},
          {nullptr, 1, "y( m )", 14, 8, nullptr, 0}}},
        // Its own title: it holds other rows than ZBHD1 and gives other plane results.
        {"ZBHD2", "换带与投影面变换计算（含大地高）", 4, 0, 1,
         {{"点名", 1, nullptr, 8, 8, nullptr, 0},
          {"换带前", 3, "x( m )", 10, 4, nullptr, 0},
          {nullptr, 1, "y( m )", 10, 4, kNoZone, 0},
          {nullptr, 1, "大地高(m)", 10, 4, nullptr, 0},
          {"换带后", 3, "x( m )", 10, 8, nullptr, 0},
          {nullptr, 1, "y( m )", 10, 8, nullptr, 0},
          {nullptr, 1, "大地高(m)", 10, 8, nullptr, 0}}},
        {"ZBZHH4CSH", "四参数平面坐标转换正算表", 3, 1, 1,
         {{"点名", 1, nullptr, 10, 8, nullptr, 0},
          {"转换前坐标", 2, "X( m )", 12, 4, nullptr, 0},
          {nullptr, 1, "Y( m )", 12, 4, nullptr, 0},
          {"转换后坐标", 2, "X( m )", 12, 8, nullptr, 0},
          {nullptr, 1, "Y( m )", 12, 8, nullptr, 0}}},
        {"ZBZHH4CSHFSH", "四参数平面坐标转换反算表", 3, 1, 1,
         {{"点名", 1, nullptr, 10, 8, nullptr, 0},
          {"转换后坐标", 2, "X( m )", 12, 4, nullptr, 0},
          {nullptr, 1, "Y( m )", 12, 4, nullptr, 0},
          {"转换前坐标", 2, "X( m )", 12, 8, nullptr, 0},
          {nullptr, 1, "Y( m )", 12, 8, nullptr, 0}}},
        {"ZBZHH7CSH", "七参数坐标转换计算表", 4, 1, 1,
         {{"点名", 1, nullptr, 10, 8, nullptr, 0},
          {"转换前坐标", 3, "X( m )", 10, 4, nullptr, 0},
          {nullptr, 1, "Y( m )", 10, 4, nullptr, 0},
          {nullptr, 1, "Z( m )", 10, 4, nullptr, 0},
          {"转换后坐标", 3, "X( m )", 10, 8, nullptr, 0},
          {nullptr, 1, "Y( m )", 10, 8, nullptr, 0},
          {nullptr, 1, "Z( m )", 10, 8, nullptr, 0}}},
        {"FXBCHGH", "方向边长改化计算", 7, 0, 0,
         {{"起点", 3, "X( m )", 4, 4, nullptr, 0},
          {nullptr, 1, "Y( m )", 4, 4, kNoZone, 0},
          {nullptr, 1, "高程(m)", 4, 4, "不需进行边长改化时高程可不输", 0},
          {"终点", 3, "X( m )", 4, 4, nullptr, 0},
          {nullptr, 1, "Y( m )", 4, 4, kNoZone, 0},
          {nullptr, 1, "高程(m)", 4, 4, "不需进行边长改化时高程可不输", 0},
          {"观测边长", 1, kMetres, 4, 3, "不需进行边长改化时观测边长可不输", 0},
          {"改正后", 1, "边长(m)", 4, 8, nullptr, 0},
          {"方向改正", 2, "V12(\")", 4, 8, nullptr, 0},
          {nullptr, 1, "V21(\")", 4, 8, nullptr, 0}}},
        {"PMZBZHSH", "平面坐标正算", 6, 0, 1,
         {{"起点", 3, "点名", 4, 8, nullptr, 0},
          {nullptr, 1, "X( m )", 10, 4, "不输则默认等于上一行。|1|输入起点坐标X", 0},
          {nullptr, 1, "Y( m )", 10, 4, "不输则默认等于上一行。|1|输入起点坐标Y", 0},
          {"方位角", 1, kAngleUnit, 10, 7, nullptr, 0},
          {"边长", 1, kMetres, 7, 3, nullptr, 0},
          {"终点", 3, "点名", 7, 8, nullptr, 0},
          {nullptr, 1, "X( m )", 4, 8, nullptr, 0},
          {nullptr, 1, "Y( m )", 4, 8, nullptr, 0}}},
        {"PMZBFSH", "平面坐标反算", 6, 0, 1,
         {{"起点", 3, "点名", 4, 8, nullptr, 0},
          {nullptr, 1, "X( m )", 10, 4, "不输则默认等于上一行。|1|输入起点坐标X", 0},
          {nullptr, 1, "Y( m )", 10, 4, "不输则默认等于上一行。|1|输入起点坐标Y", 0},
          {"终点", 3, "点名", 4, 8, nullptr, 0},
          {nullptr, 1, "X( m )", 10, 4, nullptr, 0},
          {nullptr, 1, "Y( m )", 10, 4, nullptr, 0},
          {"方位角", 1, kAngleUnit, 4, 8, nullptr, 0},
          {"边长", 1, kMetres, 4, 8, nullptr, 0}}},
        {"JZB", "极坐标放样计算", 7, 0, 1,
         {{"测站点", 2, "X( m )", 4, 4, "不输则默认等于上一行。|1|输入测站坐标X", 0},
          {nullptr, 1, "Y( m )", 4, 4, "不输则默认等于上一行。|1|输入测站坐标Y", 0},
          {"后视点", 2, "X( m )", 4, 4, "不输则默认等于上一行。|1|输入后视点坐标X", 0},
          {nullptr, 1, "Y( m )", 4, 4, "不输则默认等于上一行。|1|输入后视点坐标Y", 0},
          {"放样点", 3, "点名", 4, 8, nullptr, 0},
          {nullptr, 1, "X( m )", 4, 4, nullptr, 0},
          {nullptr, 1, "Y( m )", 4, 4, nullptr, 0},
          {"方位角", 1, kAngleUnit, 4, 8, nullptr, 0},
          {"角度", 1, kAngleUnit, 4, 8, nullptr, 0},
          {"距离", 1, kMetres, 4, 8, nullptr, 0}}},
        {"ZBXZH", "坐标旋转计算表", 6, 0, 1,
         {{"旋转中心点", 2, "X(m)", 8, 4,
           "输入旋转中心点坐标X，不输则默认等于上一行。|1|输入旋转中心点坐标X", 0},
          {nullptr, 1, "Y( m )", 8, 4,
           "输入旋转中心点坐标Y，不输则默认等于上一行。|1|输入旋转中心点坐标Y", 0},
          {"旋转角度", 1, kAngleUnit, 8, 7,
           "输入旋转角度，不输则默认等于上一行。|1|输入旋转角度，逆时针为负顺时针为正", 0},
          {"点名", 1, nullptr, 8, 8, nullptr, 0},
          {"旋转前坐标", 2, "X( m )", 8, 4, nullptr, 0},
          {nullptr, 1, "Y( m )", 8, 4, nullptr, 0},
          {"旋转后坐标", 2, "X( m )", 8, 8, nullptr, 0},
          {nullptr, 1, "Y( m )", 8, 8, nullptr, 0}}},
        {"JJZHJ", "夹角与转角计算", 6, 0, 1,
         {{"点A", 2, "X( m )", 4, 4, nullptr, 0},
          {nullptr, 1, "Y( m )", 4, 4, nullptr, 0},
          {"点B", 2, "X( m )", 4, 4, nullptr, 0},
          {nullptr, 1, "Y( m )", 4, 4, nullptr, 0},
          {"点C", 2, "X( m )", 4, 4, nullptr, 0},
          {nullptr, 1, "Y( m )", 4, 4, nullptr, 0},
          {"左夹角", 1, kAngleUnit, 4, 8, nullptr, 0},
          {"右夹角", 1, kAngleUnit, 4, 8, nullptr, 0},
          {"转角", 1, kAngleUnit, 4, 8, nullptr, 0}}},
        // Column 4's heading and the result columns follow the distance type.
        {"SJGCH", "三角高程计算", 6, 0, 0,
         {{"测站点", 1, nullptr, 4, 8, nullptr, 0},
          {"照准点", 1, nullptr, 4, 8, nullptr, 0},
          {"垂直角", 1, kAngleUnit, 10, 7, nullptr, 0},
          {"斜距", 1, kMetres, 4, 4, "可以在“设置”中更改为平距或视距", 0},
          {"仪高", 1, kMetres, 4, 4, nullptr, 0},
          {"目标高", 1, kMetres, 4, 4, nullptr, 0},
          {"平距", 1, kMetres, 4, 8, nullptr, 0},
          {"高差", 1, kMetres, 4, 8, nullptr, 0}}},
        {"MJJSH", "面积计算", 3, 0, 1,
         {{"点名", 1, nullptr, 10, 8, "点应按顺序依次输入且各边不能相交", 0},
          {"坐标", 2, "X( m )", 20, 4, nullptr, 0},
          {nullptr, 1, "Y( m )", 20, 4, nullptr, 0}}},
        {"ZHDX", "支导线计算", 5, 0, 1,
         {{"点名", 1, nullptr, 10, 8, "|1|第一点应为已知点", 0},
          {"方位角", 1, kAngleUnit, 10, 7, nullptr, 1},
          {"边长", 1, kMetres, 10, 3, nullptr, 1},
          {"坐标", 2, "X( m )", 10, 4, "不需输入|1|第一点应输入坐标", 0},
          {nullptr, 1, "Y( m )", 10, 4, "不需输入|1|第一点应输入坐标", 0}}},
        {"JDZHH", "角度转换计算", 3, 0, 1,
         {{"转换前角度", 3, "度", 10, 4, "转换前角度在度、度分秒及弧度中只输入一个值", 0},
          {nullptr, 1, kAngleUnit, 10, 7, "转换前角度在度、度分秒及弧度中只输入一个值", 0},
          {nullptr, 1, "弧度", 10, 4, "转换前角度在度、度分秒及弧度中只输入一个值", 0},
          {"转换后角度", 6, "度", 10, 8, nullptr, 0},
          {nullptr, 1, "度.分秒", 10, 8, nullptr, 0},
          {nullptr, 1, "度 分 秒", 10, 8, nullptr, 0},
          {nullptr, 1, "度°分'秒\"", 10, 8, nullptr, 0},
          {nullptr, 1, "度:分:秒", 10, 8, nullptr, 0},
          {nullptr, 1, "弧度", 10, 8, nullptr, 0}}},
        {"QFJH", "前方交会计算", 6, 0, 1,
         {{"A点", 3, "X( m )", 10, 4, kAroundP, 0},
          {nullptr, 1, "Y( m )", 10, 4, kAroundP, 0},
          {nullptr, 1, "角A", 10, 7, "A、B两点顺序为绕P逆时针编排，角度单位为度、分、秒", 0},
          {"B点", 3, "X( m )", 10, 4, kAroundP, 0},
          {nullptr, 1, "Y( m )", 10, 4, kAroundP, 0},
          {nullptr, 1, "角B", 10, 7, "A、B两点顺序为绕P逆时针编排，角度单位为度、分、秒", 0},
          {"待求点P", 2, "X( m )", 4, 8, nullptr, 0},
          {nullptr, 1, "Y( m )", 4, 8, nullptr, 0}}},
        {"CFJH", "侧方交会计算", 7, 0, 1,
         {{"A点", 3, "X( m )", 10, 4, kAroundP, 0},
          {nullptr, 1, "Y( m )", 10, 4, kAroundP, 0},
          {nullptr, 1, "角A", 10, 7, "角A、角B任意输入其中一个，单位为度、分、秒", 0},
          {"B点", 3, "X( m )", 10, 4, kAroundP, 0},
          {nullptr, 1, "Y( m )", 10, 4, kAroundP, 0},
          {nullptr, 1, "角B", 10, 7, "角A、角B任意输入其中一个，单位为度、分、秒", 0},
          {"待求点P", 3, "角P", 10, 7, "单位为度、分、秒", 0},
          {nullptr, 1, "X( m )", 4, 8, nullptr, 0},
          {nullptr, 1, "Y( m )", 4, 8, nullptr, 0}}},
        {"FWJH", "方位交会计算", 6, 0, 1,
         {{"A点", 3, "X( m )", 10, 4, nullptr, 0},
          {nullptr, 1, "Y( m )", 10, 4, nullptr, 0},
          {nullptr, 1, "AP方位角", 10, 7, nullptr, 0},
          {"B点", 3, "X( m )", 10, 4, nullptr, 0},
          {nullptr, 1, "Y( m )", 10, 4, nullptr, 0},
          {nullptr, 1, "BP方位角", 10, 7, nullptr, 0},
          {"待求点P", 2, "X( m )", 4, 8, nullptr, 0},
          {nullptr, 1, "Y( m )", 4, 8, nullptr, 0}}},
        {"BCHJH", "边长交会计算", 6, 0, 1,
         {{"A点", 3, "X( m )", 10, 4, kAroundP, 0},
          {nullptr, 1, "Y( m )", 10, 4, kAroundP, 0},
          {nullptr, 1, "AP边长", 4, 3, nullptr, 0},
          {"B点", 3, "X( m )", 10, 4, kAroundP, 0},
          {nullptr, 1, "Y( m )", 10, 4, kAroundP, 0},
          {nullptr, 1, "BP边长", 4, 3, nullptr, 0},
          {"待求点P", 2, "X( m )", 4, 8, nullptr, 0},
          {nullptr, 1, "Y( m )", 4, 8, nullptr, 0}}},
        {"HFJH", "后方交会计算", 8, 0, 1,
         {{"A点", 2, "X( m )", 4, 4, "A、B、C顺序为绕P逆时针编排", 0},
          {nullptr, 1, "Y( m )", 4, 4, "A、B、C顺序为绕P逆时针编排", 0},
          {"B点", 2, "X( m )", 4, 4, "A、B、C顺序为绕P逆时针编排", 0},
          {nullptr, 1, "Y( m )", 4, 4, "A、B、C顺序为绕P逆时针编排", 0},
          {"C点", 2, "X( m )", 4, 4, "A、B、C顺序为绕P逆时针编排", 0},
          {nullptr, 1, "Y( m )", 4, 4, "A、B、C顺序为绕P逆时针编排", 0},
          {"角APB", 1, kAngleUnit, 4, 7, nullptr, 0},
          {"角BPC", 1, kAngleUnit, 4, 7, nullptr, 0},
          {"待求点P", 2, "X( m )", 4, 8, nullptr, 0},
          {nullptr, 1, "Y( m )", 4, 8, nullptr, 0}}},
        {"BJHFJH", "边角后方交会计算", 7, 0, 1,
         {{"A点", 3, "X( m )", 4, 4, kAroundP, 0},
          {nullptr, 1, "Y( m )", 4, 4, kAroundP, 0},
          {nullptr, 1, "AP距离", 4, 3, kAroundP, 0},
          {"B点", 3, "X( m )", 4, 4, kAroundP, 0},
          {nullptr, 1, "Y( m )", 4, 4, kAroundP, 0},
          {nullptr, 1, "BP距离", 4, 3, kAroundP, 0},
          {"夹角APB", 1, kAngleUnit, 4, 7, nullptr, 0},
          {"待求点P", 2, "X( m )", 4, 8, nullptr, 0},
          {nullptr, 1, "Y( m )", 4, 8, nullptr, 0}}},
        // The observation mode picks the columns below.
        {"SBCLDATA", "碎部测量记录", 5, 0, 1, {}},
    };
    return rows;
}

// Both variants start with five typed columns, which the fixed input count of SBCLDATA depends on;
// the results begin at column 6. The initializers follow CToolColumn, with carry before hint,
// unlike the layout table above.
std::vector<CToolColumn> DetailSurveyColumns(int observationMode)
{
    // A horizontal distance is already reduced, so the height difference is typed in column 4 in
    // place of the vertical circle reading, and neither value appears again among the results.
    // That makes 8 columns here against 10 in the other modes.
    if (observationMode == 1)
        return {{"点名", 1, "", 4, 8, 0, ""},
                {"水平角", 1, kAngleUnit, 8, 7, 0, ""},
                {"平距", 1, kMetres, 4, 3, 0, "输入平距，可以在“项目设置”中更改为视距或斜距"},
                {"高差", 1, kMetres, 4, 4, 0, "需计算碎部点高程时输入"},
                {"目标高", 1, kMetres, 4, 4, 0, "需计算碎部点高程时输入"},
                {"坐标", 2, "X( m )", 8, 8, 0, ""},
                {"", 1, "Y( m )", 8, 8, 0, ""},
                {"高程", 1, kMetres, 4, 8, 0, ""}};
    // Modes other than 0 and 1 all get the "视距" heading; apart from heading and hint of column 3
    // their columns equal those of mode 0.
    const bool slope = observationMode == 0;
    return {{"点名", 1, "", 4, 8, 0, ""},
            {"水平角", 1, kAngleUnit, 8, 7, 0, ""},
            {slope ? "斜距" : "视距", 1, kMetres, 4, 3, 0,
             slope ? "输入斜距，可以在“项目设置”中更改为平距或斜距"
                   : "输入视距，可以在“项目设置”中更改为平距或斜距"},
            {"竖盘读数", 1, kAngleUnit, 4, 7, 0, ""},
            {"目标高", 1, kMetres, 4, 4, 0, "需计算碎部点高程时输入"},
            {"平距", 1, kMetres, 4, 8, 0, ""},
            {"高差", 1, kMetres, 4, 8, 0, ""},
            {"坐标", 2, "X( m )", 8, 8, 0, ""},
            {"", 1, "Y( m )", 8, 8, 0, ""},
            {"高程", 1, kMetres, 4, 8, 0, ""}};
}

} // namespace

// Overwrites every field on success, so one layout object can be reused for different keys. An
// unknown key returns FALSE and leaves the layout as it was. The two settings matter only for
// SJGCH and SBCLDATA; other tools ignore them.
BOOL GetToolLayout(const CString& key, int distanceType, int observationMode, CToolLayout* layout)
{
    for (const ToolLayoutRow& row : ToolLayoutRows()) {
        if (key != row.key)
            continue;
        layout->key = row.key;
        layout->title = row.title;
        layout->inputCount = row.inputCount;
        layout->clearsNotes = row.clearsNotes;
        layout->hasDrawing = row.hasDrawing;
        // Without this, a reused layout would keep the columns of its previous tool in front of
        // the new ones.
        layout->columns.clear();
        // Turns null texts into empty ones, since CToolColumn holds strings, and puts carry before
        // hint to suit its field order.
        for (const ToolColumnRow& c : row.columns)
            layout->columns.push_back({c.line1 ? c.line1 : "", c.span, c.line2 ? c.line2 : "",
                                       c.width, c.inputType, c.carry, c.hint ? c.hint : ""});
        // Works on the copy, so the shared table keeps its "斜距" heading for the next call. Index 3
        // is column 4, the typed distance.
        if (key == "SJGCH") {
            // Horizontal distances need no reduction column.
            layout->columns[3].line1 = distanceType == 0 ? "斜距" : distanceType == 1 ? "平距" : "视距";
            // Index 6 is column 7, the first result "平距". Once it is gone, "高差" moves from column
            // 8 to column 7, so code that writes the results has to follow the distance type too.
            // The 6 input columns keep their places.
            if (distanceType == 1)
                layout->columns.erase(layout->columns.begin() + 6);
        } else if (key == "SBCLDATA") {
            // The table entry has no columns of its own for this tool; its input count of 5 has
            // been copied above and stays in force.
            layout->columns = DetailSurveyColumns(observationMode);
        }
        // Headings come last because InputColumn takes headings[c] and columns[c] with the same
        // index; built before the erase above, they would be one off behind it. In GSFSH column 2
        // becomes "高斯平面坐标x( m )", while column 3, under the span, is just "y( m )".
        layout->headings.clear();
        for (const CToolColumn& column : layout->columns)
            layout->headings.push_back(column.line1 + column.line2);
        return TRUE;
    }
    return FALSE;
}

// Fills m_columns completely before the first rule is made, because the rules keep pointers to its
// elements. Adding a column later could move the elements and leave the rules pointing at freed
// memory; the deleted copy operations guard the same link.
CToolCellRules::CToolCellRules(const CToolLayout& layout)
{
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // size. The smaller of count and columns wins: 3 inputs among 5 columns give 3 rules, and a
    // default layout gives none.
    const size_t inputs = std::min(static_cast<size_t>(std::max(layout.inputCount, 0)), layout.columns.size());
    m_columns.reserve(inputs);
    for (size_t c = 0; c < inputs; ++c)
        m_columns.push_back(layout.InputColumn(c));
    m_rules.reserve(inputs);
    // Must iterate by reference: a rule made from a loop copy would point at an object that is
    // gone after the step.
    for (const CInputColumn& column : m_columns) {
        m_rules.emplace_back(column);
        // One entry per rule, in the same order, because Judges() checks its bounds against this
        // vector and Takes() then indexes m_rules with the same number.
        m_judges.push_back(JudgesKeptTexts(column));
    }
}

// For JZB a six-cell row "1,2,3,4,5,6" becomes "1,2,3,4,,5,6": the empty name takes index 4, and 5
// and 6 land in the stake-out X and Y columns. A row that already has seven cells is left alone,
// as is any other cell count.
void ToolRowCells(const CString& key, const CString& row, CStringArray& cells)
{
    CAuxModel::SplitRowText(row, cells);
    // The stake-out point's name came later, between the back sight and its coordinates.
    if (key == "JZB" && cells.GetSize() == 6)
        cells.InsertAt(4, CString());
}

// Goes through ToolRowCells rather than splitting directly, because in a six-cell JZB row the
// stake-out X would otherwise be judged as a name and Y as X. The layout must therefore carry its
// key, not just its columns.
bool ToolRowTakesItsTexts(const CToolLayout& layout, const CString& row)
{
    CStringArray fields;
    ToolRowCells(layout.key, row, fields);
    return ToolCellsFault(layout, fields).IsEmpty();
}

// Judges from left to right and stops at the first refusal. Result columns are not judged, and
// cells the row lacks are passed over, so an empty result does not mean that the row is complete.
CString ToolCellsFault(const CToolLayout& layout, const CStringArray& cells)
{
    // The smallest of three counts keeps every index in range: a row of 2 cells for a tool with 3
    // inputs is judged on 2, a row of 5 cells on 3.
    const int judged = std::min(cells.GetSize(), std::min(layout.inputCount, static_cast<int>(layout.columns.size())));
    for (int c = 0; c < judged; ++c)
        if (const CString fault = KeptTextFault(layout.InputColumn(static_cast<size_t>(c)), cells[c]); !fault.IsEmpty())
            return fault;
    return CString();
}

// Works like ToolCellsFault, but on a joined point and a bare field list, so the four- and
// seven-parameter points share it. The caller picks the list that matches the transformation; the
// wrong one would judge the cells under other headings and possibly too few of them.
CString CommonPointFault(std::span<const CInputColumn> fields, const CString& point)
{
    CStringArray cells;
    SplitString(point, cells, ',');
    // With the four fields of the four-parameter list, a point of 3 cells is judged on 3 and one
    // of 6 cells on 4. A short point can thus pass, and whether all its coordinates are there is a
    // separate question.
    const int judged = std::min(cells.GetSize(), static_cast<int>(fields.size()));
    for (int c = 0; c < judged; ++c)
        if (const CString fault = KeptTextFault(fields[static_cast<size_t>(c)], cells[c]); !fault.IsEmpty())
            return fault;
    return CString();
}
