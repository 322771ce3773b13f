/*
 * Holds the tables that describe the stake-out kinds and tests a row's texts against them. One
 * table says which field keeps each column and each property; the layouts give the columns,
 * methods and point names; further tables give the property rows. They are joined by position:
 * layout column c is kept in field columnFields[c], and property row i in field commonFields[i].
 * UntakenSetoutTexts walks both pairs and gathers the refusals, so a change of order in one table
 * must be repeated in its partner.
 */
#include "setout/dlfy_kind_columns.h"

#include "setout/dlfy_model.h"
#include "setout/stakeout_inputs.h"

#include <algorithm>
#include <iterator>

// The table is indexed directly by kind, so its rows must keep the order of the kind numbers and
// kind must lie in 0 to KindCount - 1. In the DLFY_YQX row the sixth layout column, the
// intersection's X, is kept in field 8, because fields 6 and 7 hold the station point and the
// backsight. A -1 in the last list marks a property the kind does not keep.
const DlfyKindColumns& DlfyKindColumnsOf(int kind)
{
    using enum DlfyCommonValues;
    // The rows of the property list: method, station point, backsight point, side-stake angle,
    // left offsets, right offsets, extra stakes.
    static const DlfyKindColumns kinds[CDlFyModel::KindCount] = {
        {{9, 3, 4, 5, 6, 7, 8}, Fetched, {0, 1, 2, 10, 11, 12, 13}},   // DLFY_ZHXFY
        {{1, 2, 3, 4, 5, 6, 8, 9, 7}, Fetched, {0, 10, 11, 12, 13, 14, 15}},   // DLFY_YQXFY
        {{1, 2, 3, 4, 5, 6, 8, 9, 10, 7}, Fetched, {0, 11, 12, 13, 14, 15, 16}},   // DLFY_HXXFY
        {{1, 2, 3, 4, 5, 8, 9, 10}, Fetched, {0, 6, 7, 11, 12, 13, 14}},   // DLFY_YQX
        {{1, 2, 3, 4, 5, 6, 9, 10, 11}, Fetched, {0, 7, 8, 12, 13, 14, 15}},   // DLFY_DCHJBX
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14}, Fetched, {0, 10, 11, 15, 16, 17, 18}},   // DLFY_ZHQX
        {{1, 2, 3, 4, 5, 6, 7, 10, 11, 12}, Fetched, {0, 8, 9, 13, 14, 15, 16}},   // DLFY_TXQX
        {{1, 2, 3, 4, 5, 6, 9, 10, 11}, Fetched, {0, 7, 8, 12, 13, 14, 15}},   // DLFY_QJXQX
        {{1, 2, 3, 4, 5, 6, 7, 10, 11, 12}, Fetched, {0, 8, 9, 13, 14, 15, 16}},   // DLFY_XJDQX
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14, 15}, Fetched, {0, 11, 12, 16, 17, 18, 19}},   // DLFY_SXQX
        {{1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13}, Fetched, {0, 9, 10, 14, 15, 16, 17}},   // DLFY_YWFQX
        {{1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13}, Fetched, {0, 9, 10, 14, 15, 16, 17}},   // DLFY_YWLXX
        // The vertical curve keeps only the extra stakes, the cone slope only the two points, as typed.
        {{0, 1, 2, 3, 4, 5, 6}, AsTyped, {-1, -1, -1, -1, -1, -1, 7}},   // DLFY_SHQX
        {{0, 1, 2, 3, 4, 5, 6, 9}, AsTyped, {-1, 7, 8, -1, -1, -1, -1}},   // DLFY_ZHPFY
        // The junction's centre, radius and contour interval stand in columns 3, 4, 5.
        {{0, 1, 2, 3, 6, 4, 5}, None, {-1, -1, -1, -1, -1, -1, -1}},   // DLFY_JCHK
        {{0, 1, 2, 3, 4}, None, {-1, -1, -1, -1, -1, -1, -1}},   // DLFY_YXNH
    };
    return kinds[kind];
}

namespace {

// The texts are compared exactly with a row's method in MethodFault, so a changed spelling here
// makes rows that hold the old one refused.
const std::vector<const char*> kCurveMethods = {"极坐标法", "切线支距法", "弦线支距法", "任意直线支距法", "偏角法"};

// The first two and the last three columns of the curves at one intersection point; the first
// main point is ZY for the circular curve and ZH for the others.
std::vector<SetoutColumn> OnePointCurveColumns(const char* firstPoint, const char* firstName, int stationWidth,
                                               int coordinateWidth, std::vector<SetoutColumn> sizes)
{
    // Two columns stand before the sizes, so the first size is column 3 when counting from one.
    // The radius references inside sizes rely on that count.
    std::vector<SetoutColumn> columns = {
        {"交点桩号", stationWidth, 4, CString("交点桩号，不输则默认") + firstName + "点为0"},
        {"转角", 75, 7, "转角，如需计算坐标则左转为负右转为正"},
    };
    // The sizes go in the middle and keep their order; the three coordinate columns follow them
    // whatever their number. DLFY_ZHQX with seven sizes gets 2 + 7 + 3 = 12 columns, as many as
    // its row in the field table lists.
    columns.insert(columns.end(), sizes.begin(), sizes.end());
    columns.push_back({"交点坐标X", coordinateWidth, 4, "交点坐标X。需计算坐标时输入"});
    columns.push_back({"交点坐标Y", coordinateWidth, 4, "交点坐标Y。需计算坐标时输入"});
    columns.push_back({"起点方位", 75, 6, CString(firstPoint) + "点至交点方位角。需计算坐标时输入"});
    return columns;
}

// The columns of the curves given by two intersection points A and B, around their own sizes.
std::vector<SetoutColumn> TwoPointCurveColumns(const SetoutColumn (&head)[4], std::vector<SetoutColumn> sizes,
                                               int coordinateWidth, int azimuthWidth)
{
    // The head is taken as an array of exactly four columns, so a head of another length does not
    // compile and the first size is column 5, counting from one.
    std::vector<SetoutColumn> columns(std::begin(head), std::end(head));
    columns.insert(columns.end(), sizes.begin(), sizes.end());
    columns.push_back({"JDA坐标X", coordinateWidth, 4, "交点A坐标X。需计算坐标时输入"});
    columns.push_back({"JDA坐标Y", coordinateWidth, 4, "交点A坐标Y。需计算坐标时输入"});
    columns.push_back({"起点方位", azimuthWidth, 6, "ZH点至交点A方位角。需计算坐标时输入"});
    return columns;
}

// The heads of the two-point curves: the turn at B has A's sign and two turns above 180 degrees
// make a switchback, or each turn carries its own sign.
const SetoutColumn kSwitchbackHead[4] = {
    {"JDA桩号", 75, 4, "交点A桩号，不输则默认直缓点为0"},
    {"AB距离", 75, 3, "两交点距离"},
    {"JDA转角", 75, 7, "交点A转角，如需计算坐标则左转为负右转为正，两转角之和大于180度时为回头曲线。"},
    {"JDB转角", 75, 7, "交点B转角，正负号与交点A转角同，两转角之和大于180度时为回头曲线。"},
};
// Has the same four columns in the same order as the other heads. Only widths and hints differ, so
// the field numbers of the kinds do not depend on which head is used.
const SetoutColumn kSOrCHead[4] = {
    {"JDA桩号", 70, 4, "交点A桩号，不输则默认直缓点为0"},
    {"AB距离", 55, 3, "两交点距离。"},
    {"JDA转角", 70, 7, "交点A转角，如需计算坐标则左转为负右转为正"},
    {"JDB转角", 70, 7, "交点B转角，如需计算坐标则左转为负右转为正"},
};
const SetoutColumn kBaseLineHead[4] = {
    {"JDA桩号", 80, 4, "交点A桩号，不输则默认直缓点为0"},
    {"AB距离", 70, 3, "两交点距离。"},
    {"JDA转角", 75, 7, "交点A转角，如需计算坐标则左转为负右转为正"},
    {"JDB转角", 75, 7, "交点B转角，如需计算坐标则左转为负右转为正"},
};

// The compound and the oval curve on the base line AB share their columns; only the hints of the
// two transitions and the two radii differ.
std::vector<SetoutColumn> BaseLineCurveColumns(const char* const (&hints)[4])
{
    // The radius references count the finished columns from one, and 0 means no radius column at
    // that end. After the four head columns Ls1 is column 5 and R1 is 6, hence {0, 6}; R2 is 7 and
    // Ls2 is 8, hence {7, 0}. A column inserted before them shifts these numbers. The hints must
    // come in the order Ls1, R1, R2, Ls2.
    return TwoPointCurveColumns(kBaseLineHead,
                                {
                                    {"Ls1(m)", 55, 3, hints[0], SpiralRadiusColumns{0, 6}},
                                    {"R1(m)", 55, 3, hints[1]},
                                    {"R2(m)", 55, 3, hints[2]},
                                    {"Ls2(m)", 55, 3, hints[3], SpiralRadiusColumns{7, 0}},
                                },
                                70, 75);
}

// The arc and the transition element share their first seven columns; the hints name the element.
std::vector<SetoutColumn> ElementColumns(const CString& element, std::vector<SetoutColumn> rest)
{
    // The kind's own columns follow these seven, but their fields need not: the turn comes last in
    // both element layouts and is kept in field 7, while the length before it is kept in field 8.
    std::vector<SetoutColumn> columns = {
        {"起点桩号", 75, 4, "起点桩号，不输为0"},
        {"起点X(m)", 75, 4, element + "的起点坐标X"},
        {"起点Y(m)", 75, 4, element + "的起点坐标Y"},
        {"终点X(m)", 75, 4, element + "的终点坐标X，如果输入终点坐标，则不需输入起点方位角与长度"},
        {"终点Y(m)", 75, 4, element + "的终点坐标Y，如果输入终点坐标，则不需输入起点方位角与长度"},
        {"起点方位", 75, 6, element + "起点处的切线方位角。使用方位角与长度进行计算时不需输入终点坐标"},
        {"长度(m)", 75, 3, element + "长度。使用方位角与长度进行计算时不需输入终点坐标"},
    };
    columns.insert(columns.end(), rest.begin(), rest.end());
    return columns;
}

// Offers just the two texts for left and right. The nullopt fills the place of the radius
// references, which a turn does not have.
SetoutColumn TurnColumn(const CString& element)
{
    return {"转向", 75, 10, "选择" + element + "转向", std::nullopt, {"左", "右"}};
}

// The list is built on the first call and then kept. It copies kCurveMethods and the column heads,
// which are set up at program start, so it must not be asked for while static objects of other
// source files are still being initialised.
const std::vector<SetoutKindLayout>& SetoutKindLayouts()
{
    static const std::vector<const char*> kElementPoints = {"起点", "终点"};
    // Entries are found by key, so their order is free and does differ from the kind numbers. The
    // order of the columns inside an entry is not free, because it must match columnFields. Radius
    // references again count from one: in DLFY_ZHQX, Rs is column 3, R is 5 and Re is 7, so Ls1
    // carries {3, 5} and Ls2 carries {5, 7}. An empty method list, as for DLFY_SHQX, means that no
    // method is offered.
    static const std::vector<SetoutKindLayout> kinds = {
        {"DLFY_YQX",
         OnePointCurveColumns("ZY", "直圆", 75, 75,
                              {
                                  {"R(m)", 65, 3, "圆曲线半径。已知则输入。R、T、E仅需输其一。"},
                                  {"T(m)", 65, 3, "切线长。已知则输入。R、T、E仅需输其一。"},
                                  {"E(m)", 65, 3, "外距。已知则输入。R、T、E仅需输其一。"},
                              }),
         kCurveMethods, {"ZY", "YZ", "JD", "QZ"}, {"JD", "YZ", "ZY", "QZ"}},
        {"DLFY_DCHJBX",
         OnePointCurveColumns("ZH", "直缓", 75, 75,
                              {
                                  {"Ls(m)", 65, 3, "缓和曲线长度。已知则输入。Ls、R至少输一个。按右键可由回旋参数A推算", SpiralRadiusColumns{0, 4}},
                                  {"R(m)", 65, 3, "圆曲线半径。已知则输入。Ls、R至少输一个。"},
                                  {"T(m)", 65, 3, "切线长。LS、R仅输入一个时，T、E输入其中一个。"},
                                  {"E(m)", 65, 3, "外距。LS、R仅输入一个时，T、E输入其中一个。"},
                              }),
         kCurveMethods, {"ZH", "HY", "YH", "HZ", "JD", "QZ"}, {"ZH", "HY", "YH", "HZ", "JD", "QZ"}},
        {"DLFY_ZHQX",
         OnePointCurveColumns("ZH", "直缓", 70, 70,
                              {
                                  {"Rs(m)", 55, 3, "曲线起点处半径。第一缓和曲线为不完整回旋线时输入"},
                                  {"Ls1(m)", 55, 3, "第一缓和曲线长度。不设则输0或不输。按右键可由回旋参数A推算", SpiralRadiusColumns{3, 5}},
                                  {"R(m)", 55, 3, "圆曲线半径。已知则输入。R、T1, T2必须且仅需输一个。"},
                                  {"Ls2(m)", 55, 3, "第二缓和曲线长度。不设则输0或不输。按右键可由回旋参数A推算", SpiralRadiusColumns{5, 7}},
                                  {"Re(m)", 55, 3, "曲线终点处半径。第二缓和曲线为不完整回旋线时输入"},
                                  {"T1(m)", 55, 3, "前切线长。已知则输入。R、T1, T2必须且仅需输一个。"},
                                  {"T2(m)", 55, 3, "后切线长。已知则输入。R、T1, T2必须且仅需输一个。"},
                              }),
         kCurveMethods, {"ZH", "HY", "YH", "HZ", "JD", "QZ"}, {"ZH", "HY", "YH", "HZ", "JD", "QZ"}},
        {"DLFY_TXQX",
         OnePointCurveColumns("ZH", "直缓", 75, 75,
                              {
                                  {"Ls1(m)", 65, 3, "第一缓和曲线长度。已知则输入。可以输入R、T、E中的任一个或输入R、Ls1、Ls2中的任意两个。按右键可由回旋参数A推算", SpiralRadiusColumns{0, 4}},
                                  {"R(m)", 65, 3, "圆曲线半径。已知则输入。当仅输入R时默认Ls1与Ls2等长。可以输入R、T、E中的任一个或输入R、Ls1、Ls2中的任意两个"},
                                  {"Ls2(m)", 65, 3, "第二缓和曲线长度。已知则输入。可以输入R、T、E中的任一个或输入R、Ls1、Ls2中的任意两个。按右键可由回旋参数A推算", SpiralRadiusColumns{4, 0}},
                                  {"T(m)", 65, 3, "切线长。输入则默认Ls1与Ls2等长。可以输入R、T、E中的任一个或输入R、Ls1、Ls2中的任意两个"},
                                  {"E(m)", 65, 3, "外距。输入则默认Ls1与Ls2等长。可以输入R、T、E中的任一个或输入R、Ls1、Ls2中的任意两个"},
                              }),
         kCurveMethods, {"ZH", "HH", "HZ", "JD"}, {"ZH", "HH", "HZ", "JD"}},
        // The radius follows from the curve touching AB, so the dialog gets none.
        {"DLFY_QJXQX",
         TwoPointCurveColumns(kSwitchbackHead,
                              {
                                  {"Ls1(m)", 65, 3, "第一缓和曲线长度。不设则留空或输0。按右键可由回旋参数A推算", SpiralRadiusColumns{0, 0}},
                                  {"Ls2(m)", 65, 3, "第二缓和曲线长度。不设则留空或输0。按右键可由回旋参数A推算", SpiralRadiusColumns{0, 0}},
                              },
                              75, 75),
         kCurveMethods, {"ZH", "HY", "YH", "HZ", "JDA", "JDB", "GQ"}, {"ZH", "HY", "YH", "HZ", "JDA", "JDB", "GQ"}},
        {"DLFY_XJDQX",
         TwoPointCurveColumns(kSwitchbackHead,
                              {
                                  {"Ls1(m)", 65, 3, "第一缓和曲线长度。不设则输0或不输。按右键可由回旋参数A推算", SpiralRadiusColumns{0, 6}},
                                  {"R(m)", 65, 3, "圆曲线半径。"},
                                  {"Ls2(m)", 65, 3, "第二缓和曲线长度。不设则输0或不输。按右键可由回旋参数A推算", SpiralRadiusColumns{6, 0}},
                              },
                              75, 75),
         kCurveMethods, {"ZH", "HY", "YH", "HZ", "JDA", "JDB", "QZ"}, {"ZH", "HY", "YH", "HZ", "JDA", "JDB", "QZ"}},
        {"DLFY_SXQX",
         TwoPointCurveColumns(kSOrCHead,
                              {
                                  {"Ls1(m)", 50, 3, "第一缓和曲线长度。不设则输0或不输。按右键可由回旋参数A推算", SpiralRadiusColumns{0, 6}},
                                  {"R1(m)", 50, 3, "第一圆曲线半径，已知则输入。R1与R2仅输一个"},
                                  {"Ls2(m)", 50, 3, "第二缓和曲线长度。不设则输0或不输，Ls2与Ls3都不设时为复曲线，转角同向且Ls2与Ls3仅设一个时按卵形线计算。按右键可由回旋参数A推算", SpiralRadiusColumns{6, 0}},
                                  {"Ls3(m)", 50, 3, "第三缓和曲线长度。不设则输0或不输，Ls2与Ls3都不设时为复曲线，转角同向且Ls2与Ls3仅设一个时按卵形线计算。按右键可由回旋参数A推算", SpiralRadiusColumns{0, 9}},
                                  {"R2(m)", 50, 3, "第二圆曲线半径，已知则输入。R1与R2仅输一个"},
                                  {"Ls4(m)", 50, 3, "第四缓和曲线长度。不设则输0或不输。按右键可由回旋参数A推算", SpiralRadiusColumns{9, 0}},
                              },
                              65, 70),
         kCurveMethods, {"ZH", "HY1", "YH1", "HH或GQ", "HY2", "YH2", "HZ", "JDA", "JDB"},
         {"ZH", "HY1", "YH1", "HH或GQ", "HY2", "YH2", "HZ", "JDA", "JDB"}},
        {"DLFY_YWFQX",
         BaseLineCurveColumns({
             "第一缓和曲线长度。已知则输入，不设应输0。应同时输入Ls1与R1或同时输Ls2与R2。按右键可由回旋参数A推算",
             "第一圆曲线半径，已知则输入。应同时输入Ls1与R1或同时输Ls2与R2",
             "第二圆曲线半径，已知则输入。应同时输入Ls1与R1或同时输Ls2与R2",
             "第二缓和曲线长度。已知则输入，不设应输0。应同时输入Ls1与R1或同时输Ls2与R2。按右键可由回旋参数A推算",
         }),
         kCurveMethods, {"ZH", "HY", "GQ", "YH", "HZ", "JDA", "JDB"}, {"ZH", "HY", "GQ", "YH", "HZ", "JDA", "JDB"}},
        {"DLFY_YWLXX",
         BaseLineCurveColumns({
             "第一缓和曲线长度。按右键可由回旋参数A推算",
             "第一圆曲线半径。R1与R2仅输一个",
             "第二圆曲线半径。R1与R2仅输一个",
             "第二缓和曲线长度。按右键可由回旋参数A推算",
         }),
         kCurveMethods, {"ZH", "HY1", "YH1", "HY2", "GQ", "YH2", "HZ", "JDA", "JDB"},
         {"ZH", "HY1", "YH1", "HY2", "GQ", "YH2", "HZ", "JDA", "JDB"}},
        {"DLFY_ZHXFY",
         {
             {"起点桩号", 75, 4, "起点桩号，不输为0"},
             {"起点X(m)", 75, 4, "需放样直线段的起点坐标X"},
             {"起点Y(m)", 75, 4, "需放样直线段的起点坐标Y"},
             {"方位角", 75, 6, "可以选择输入直线的方位角与长度或输入直线段的终点坐标。"},
             {"长度(m)", 75, 3, "可以选择输入直线的方位角与长度或输入直线段的终点坐标。"},
             {"终点X(m)", 75, 4, "可以选择输入直线的方位角与长度或输入直线段的终点坐标。"},
             {"终点Y(m)", 75, 4, "可以选择输入直线的方位角与长度或输入直线段的终点坐标。"},
         },
         {"极坐标法"}, kElementPoints, kElementPoints},
        {"DLFY_YQXFY",
         ElementColumns("圆曲线", {{"半径(m)", 75, 3, "圆曲线半径"}, TurnColumn("圆曲线")}),
         {"极坐标法"}, kElementPoints, kElementPoints},
        {"DLFY_HXXFY",
         ElementColumns("缓和曲线",
                        {
                            {"起点半径", 75, 3, "缓和曲线起点处半径，不输或输0表无穷大"},
                            {"终点半径", 75, 3, "缓和曲线终点处半径，不输或输0表无穷大"},
                            TurnColumn("缓和曲线"),
                        }),
         {"极坐标法"}, kElementPoints, kElementPoints},
        {"DLFY_SHQX",
         {
             {"变坡点桩号", 75, 4, "变坡点桩号"},
             {"变坡点高程", 75, 4, "变坡点高程"},
             {"前段纵坡(%)", 75, 4, "前段纵坡。上坡为正，下坡为负。"},
             {"后段纵坡(%)", 75, 4, "后段纵坡。上坡为正，下坡为负。"},
             {"R(m)", 75, 4, "竖曲线半径，已知则输入。R、T、E仅输其一。"},
             {"T(m)", 75, 4, "切线长，已知则输入。R、T、E仅输其一。"},
             {"E(m)", 75, 4, "外距，已知则输入。R、T、E仅输其一。"},
         },
         {}, {}, {}},
        {"DLFY_ZHPFY",
         {
             {"中心点X", 90, 4, "锥坡中心点O的坐标X。"},
             {"中心点Y", 90, 4, "锥坡中心点O的坐标Y。"},
             {"A轴方位", 90, 6, "锥坡中心点O至A点的方位角。"},
             {"A轴长度", 90, 3, "锥坡中心点O至A点的距离。"},
             {"B轴夹角", 90, 7, "B轴与A轴的夹角。B轴相对A轴逆时针为负顺时针为正"},
             {"B轴长度", 90, 3, "锥坡中心点O至B点的距离。"},
             {"点间距", 90, 3, "计算锥坡边缘相邻点之间的距离，点间距越小越能精确显示锥坡"},
             {"备注", 90, 8, "对该锥坡的说明"},
         },
         {"极坐标法"}, {"O", "A", "B"}, {"O", "A", "B"}},
        {"DLFY_YXNH",
         {
             {"名称", 80, 8, "对该检测进行备注。用于区分检测位置以及作为表格名称"},
             {"设计圆心X", 80, 4, "输入设计圆心坐标X"},
             {"设计圆心Y", 80, 4, "输入设计圆心坐标Y"},
             {"设计圆半径", 80, 4, "输入设计圆曲线的半径"},
             {"实测坐标", 200, 11, "输入圆曲线上各点的实测坐标", std::nullopt, {}, true},
         },
         {}, {}, {}},
    };
    return kinds;
}

} // namespace

// Compares the key exactly and returns null when no layout has it. The pointer leads into the
// static list, which is not changed after it is built, so it may be kept.
const SetoutKindLayout* FindSetoutKindLayout(const CString& key)
{
    for (const SetoutKindLayout& kind : SetoutKindLayouts())
        if (key == kind.key)
            return &kind;
    return nullptr;
}

namespace {

// The parts are handed to KeptTextFault with the row's column: a typed point has two, X and Y,
// while side offsets and extra stakes have one kind of value each.
constexpr CInputColumn kPointCoordinates[] = {{"X", 4}, {"Y", 4}};
constexpr CInputColumn kSideStakeOffset[] = {{"边桩", 4}};
constexpr CInputColumn kExtraStake[] = {{"加桩", 5}};

// Fills a position whose property the kind does not use. The row cannot simply be dropped, because
// row i is paired with commonFields[i] and later rows would then read the wrong field.
constexpr SetoutCommonRow kNotUsed{{"", kUnusedCommonRowType}, "当前计算不可用"};
constexpr SetoutCommonRow kExtraStakes{{"加桩", 8}, "加桩，多个桩号间以分号分隔", kExtraStake};

// By row: the vertical curve, the cone slope, every other kind.
constexpr SetoutCommonRow kVerticalCurveRows[] = {
    kNotUsed, kNotUsed, kNotUsed, kNotUsed, kNotUsed, kNotUsed, kExtraStakes,
};
// The method is shown here but has no field: the first entry of commonFields for DLFY_ZHPFY is -1,
// so its text is not tested. The two points are kept in fields 7 and 8.
constexpr SetoutCommonRow kConeSlopeRows[] = {
    {{"放样方式", 10}, "选择放样方式，锥坡放样仅支持“极坐标法”"},
    {{"测站点", 9}, "请选择放样时的测站点。如为其它点，请直接输入坐标，X、Y中间以半角分号分隔。", kPointCoordinates},
    {{"后视点", 9}, "请选择放样时的后视点。如为其它点，请直接输入坐标，X、Y中间以半角分号分隔。", kPointCoordinates},
    kNotUsed, kNotUsed, kNotUsed, kNotUsed,
};
// The order is that of commonFields: method, station point, backsight, side angle, left offsets,
// right offsets, extra stakes. The method must stay first, since kMethodRow picks it out by
// position.
constexpr SetoutCommonRow kCurveRows[] = {
    {{"放样方式", 10}, "选择放样方式，默认为“极坐标法”"},
    {{"测站点", 9},
     "采用极坐标法时请选择放样时的测站点，任意直线支距法时为直线起点(坐标原点)。如为其它点，请直接输入坐标，X、Y中间以半角分号分隔。仅对极坐标法及任意直线支距法有效。",
     kPointCoordinates},
    {{"后视点", 9},
     "采用极坐标法时请选择放样时的后视点，任意直线支距法时为直线终点(X轴方向)。如为其它点，请直接输入坐标，X、Y中间以半角分号分隔。仅对极坐标法及任意直线支距法有效。",
     kPointCoordinates},
    {{"边桩夹角", 7}, "边桩与道路切线的夹角，左负右正，不输则默认为90度。"},
    {{"左边桩", 8}, "需计算左边桩时输入。多个边桩以分号分隔", kSideStakeOffset},
    {{"右边桩", 8}, "需计算右边桩时输入。多个边桩以分号分隔", kSideStakeOffset},
    kExtraStakes,
};

// The refusal of a value of a property row, empty when the row's field takes it. A point is
// chosen by its name or typed as its coordinates.
CString CommonValueFault(const SetoutCommonRow& row, const CString& value)
{
    // Type 9 is a point. Text without a semicolon, such as ZH, is taken as a name and passes
    // whatever it says, so whether the curve has such a point is not settled here. Text such as
    // 100;200 goes on to be tested as coordinates.
    if (row.column.type == 9 && value.Find(';') < 0)
        return CString();
    return KeptTextFault(row.column, row.parts, value);
}

// The refusal of a method that the kind's list does not offer; none is the polar method.
CString MethodFault(const SetoutKindLayout& layout, const CString& method)
{
    // An empty list offers nothing, so any_of gives false and only the two exceptions below can
    // pass.
    const bool offered = std::any_of(layout.methods.begin(), layout.methods.end(),
                                     [&](const char* offer) { return method == offer; });
    // Three cases pass: a method from the list, an empty text and the text kShownAsPolarMethod.
    // The conditional binds weaker than ||, so the refusal is built only when all three fail.
    return offered || method.IsEmpty() || method == kShownAsPolarMethod ? CString() : MethodRefusal(method);
}

// The property row of the method.
constexpr size_t kMethodRow = 0;

} // namespace

// Each of the three tables has seven rows, matching the seven entries of commonFields, and a new
// one must too. The span refers to static arrays and stays valid after the call. A key other than
// the two named gets the curve rows, even one that no kind has.
std::span<const SetoutCommonRow> SetoutCommonRowsOf(const CString& key)
{
    if (key == "DLFY_SHQX")
        return kVerticalCurveRows;
    if (key == "DLFY_ZHPFY")
        return kConeSlopeRows;
    return kCurveRows;
}

// Gathers the refusals of all tested texts instead of stopping at the first, and returns an empty
// text when there are none. fields is indexed by field number, not by column, so it must reach the
// highest number the kind uses: for DLFY_SXQX that is 19, which takes 20 texts.
CString UntakenSetoutTexts(const CString& key, const CString* fields)
{
    const SetoutKindLayout* layout = FindSetoutKindLayout(key);
    // A key without a layout leaves here with nothing refused, before its kind number is used as
    // an index into the field table.
    if (!layout)
        return CString();
    const DlfyKindColumns& kind = DlfyKindColumnsOf(CDlFyModel::FindKind(key));
    const std::vector<int>& columnFields = kind.columnFields;
    CString faults;
    // Empty results add nothing, so the tests can be passed in directly. Each refusal becomes one
    // indented line that ends with a semicolon and a line break.
    const auto note = [&faults](const CString& fault) {
        if (!fault.IsEmpty())
            faults += "  " + fault + "；\n";
    };
    // Stops at the shorter of the two lists, so neither is read past its end. For DLFY_ZHPFY the
    // eighth column, the remark, is read from field 9, since 7 and 8 belong to the two points.
    for (size_t c = 0; c < layout->columns.size() && c < columnFields.size(); ++c)
        note(KeptTextFault(InputColumnOf(layout->columns[c]), fields[columnFields[c]]));
    // Kinds without common values have -1 in all seven places and get no property rows tested.
    if (kind.common != DlfyCommonValues::None) {
        const std::span<const SetoutCommonRow> rows = SetoutCommonRowsOf(key);
        // Both conditions are needed. A row can be in use and still have no field, as the method
        // of the cone slope, and -1 would then index before the array. The method is tested
        // against what the layout offers, the other rows against their own column and parts.
        for (size_t i = 0; i < rows.size(); ++i)
            if (kind.commonFields[i] >= 0 && rows[i].column.type != kUnusedCommonRowType)
                note(i == kMethodRow ? MethodFault(*layout, fields[kind.commonFields[i]])
                                     : CommonValueFault(rows[i], fields[kind.commonFields[i]]));
    }
    return faults;
}
