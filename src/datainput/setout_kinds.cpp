// The grids of the local setting-out kinds. A row is one curve, element, vertical curve, cone slope
// or circle check, shown exactly as the setting-out view keeps its texts; the settings of a row as
// a whole (method, station and backsight points, side stakes, extra stations) are edited in the
// navigation panel's property list, which gets the kind's methods and main points to choose from.

#include "datainput/setout_kinds.h"

#include "app/left_view.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "datainput/grid_layout.h"
#include "instrument/ui/port_dlg.h"
#include "setout/dlfy_kind_columns.h"
#include "setout/ui/dlfy_view.h"
#include "table/property_list.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

struct SetoutColumn {
    const char* heading;
    int width;
    int type;
    CString hint;
    // Transition lengths carry command 2054, which passes the radii of these columns.
    std::optional<SpiralRadiusColumns> spiral = std::nullopt;
    std::vector<CString> choices = {};
    std::vector<std::pair<int, CString>> menu = {};
};

// The record field each column shows is the kind's entry in DlfyKindColumnsOf, which the store
// reads as well.
struct SetoutKindLayout {
    const char* key;
    std::vector<SetoutColumn> columns;
    std::vector<const char*> methods;
    std::vector<const char*> stationPoints;
    std::vector<const char*> backsightPoints;
};

const std::vector<const char*> kCurveMethods = {"极坐标法", "切线支距法", "弦线支距法", "任意直线支距法", "偏角法"};

// The first two and the last three columns of the curves at one intersection point; the first
// main point is ZY for the circular curve and ZH for the others.
std::vector<SetoutColumn> OnePointCurveColumns(const char* firstPoint, const char* firstName, int stationWidth,
                                               int coordinateWidth, std::vector<SetoutColumn> sizes)
{
    std::vector<SetoutColumn> columns = {
        {"交点桩号", stationWidth, 4, CString("交点桩号，不输则默认") + firstName + "点为0"},
        {"转角", 75, 7, "转角，如需计算坐标则左转为负右转为正"},
    };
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

SetoutColumn TurnColumn(const CString& element)
{
    return {"转向", 75, 10, "选择" + element + "转向", std::nullopt, {"左", "右"}};
}

const std::vector<SetoutKindLayout>& SetoutKindLayouts()
{
    static const std::vector<const char*> kElementPoints = {"起点", "终点"};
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
             {"实测坐标", 200, 11, "输入圆曲线上各点的实测坐标", std::nullopt, {},
              {{CDataView::ID_INPUT_COORDINATES_DIALOG, "由对话框输入"}}},
         },
         {}, {}, {}},
    };
    return kinds;
}

const SetoutKindLayout* FindSetoutKindLayout(const CString& key)
{
    for (const SetoutKindLayout& kind : SetoutKindLayouts())
        if (key == kind.key)
            return &kind;
    return nullptr;
}

// The navigation panel makes its entries when it is first shown, so a switch before that (at
// start-up, or without the panel) finds fewer than the three that take choices.
void AppendPropertyChoices(const SetoutKindLayout& kind)
{
    CPropertyList* list = g_pLeftView ? g_pLeftView->m_pPropertyList : nullptr;
    if (!list)
        return;
    const std::vector<const char*>* choices[] = {&kind.methods, &kind.stationPoints, &kind.backsightPoints};
    const int entries = std::min(list->m_arrItem.GetSize(), 3);
    for (int i = 0; i < entries; ++i)
        for (const char* text : *choices[i])
            list->m_arrItem[i].m_arrChoices.Add(text);
}

void LayOutSetoutKind(CListEx& grid, const char* key)
{
    const SetoutKindLayout& kind = *FindSetoutKindLayout(key);
    const int kindIndex = CDlFyView::FindKind(key);
    const std::vector<int>& fields = DlfyKindColumnsOf(kindIndex).columnFields;

    grid.m_arrColAttrib.SetSize(static_cast<int>(kind.columns.size()) + 1);
    std::vector<CGridColumn> columns;
    for (const SetoutColumn& column : kind.columns) {
        CGridColumn made = GridColumn(column.heading, column.width, column.type, column.hint);
        made.choices = column.choices;
        made.menu = column.menu;
        if (column.spiral)
            made.menu.emplace_back(CDataView::ID_SPIRAL_FROM_PARAMETER, "由回旋参数计算");
        columns.push_back(made);
    }
    AddGridColumns(grid, columns);
    AppendPropertyChoices(kind);

    if (!g_pDlFyView) {
        SizeGridRows(grid, 0);
        return;
    }
    int i = 0;
    CDlFyView::ForEachKindList(*g_pDlFyView, [&](const auto& records) {
        if (i++ != kindIndex)
            return;
        grid.SetRows(records.GetSize(), [&](int r, CStringArray& texts) {
            for (std::size_t c = 0; c < fields.size(); ++c)
                texts[static_cast<int>(c) + 1] = records[r].m_str[fields[c]];
        });
    });
}

} // namespace

BOOL FindSpiralRadiusColumns(const CString& key, int column, SpiralRadiusColumns& radii)
{
    const SetoutKindLayout* kind = FindSetoutKindLayout(key);
    if (!kind || column < 1 || column > static_cast<int>(kind->columns.size()))
        return FALSE;
    const std::optional<SpiralRadiusColumns>& spiral = kind->columns[column - 1].spiral;
    if (!spiral)
        return FALSE;
    radii = *spiral;
    return TRUE;
}

void CDataView::ShowSimplePiCurve() { LayOutSetoutKind(m_List, "DLFY_YQX"); }
void CDataView::ShowSymmetricBasicCurve() { LayOutSetoutKind(m_List, "DLFY_DCHJBX"); }
void CDataView::ShowCompositeCurve() { LayOutSetoutKind(m_List, "DLFY_ZHQX"); }
void CDataView::ShowConvexCurve() { LayOutSetoutKind(m_List, "DLFY_TXQX"); }
void CDataView::ShowTangentBaseCurve() { LayOutSetoutKind(m_List, "DLFY_QJXQX"); }
void CDataView::ShowVirtualPiCurve() { LayOutSetoutKind(m_List, "DLFY_XJDQX"); }
void CDataView::ShowSOrCCurve() { LayOutSetoutKind(m_List, "DLFY_SXQX"); }
void CDataView::ShowOuterBaseCompoundCurve() { LayOutSetoutKind(m_List, "DLFY_YWFQX"); }
void CDataView::ShowOvalCurve() { LayOutSetoutKind(m_List, "DLFY_YWLXX"); }
void CDataView::ShowLocalLineStakeout() { LayOutSetoutKind(m_List, "DLFY_ZHXFY"); }
void CDataView::ShowLocalArcStakeout() { LayOutSetoutKind(m_List, "DLFY_YQXFY"); }
void CDataView::ShowLocalClothoidStakeout() { LayOutSetoutKind(m_List, "DLFY_HXXFY"); }
void CDataView::ShowLocalVerticalCurve() { LayOutSetoutKind(m_List, "DLFY_SHQX"); }
void CDataView::ShowLocalConeSlopeStakeout() { LayOutSetoutKind(m_List, "DLFY_ZHPFY"); }

void CDataView::ShowPlaneCircleFit()
{
    // The measured points of the circle come from the instrument through the setting-out view's
    // table; the data kind's entry enables "全站仪" once the layout has run.
    if (g_pPortDlg)
        g_pPortDlg->m_pTableView = g_pDlFyView;
    LayOutSetoutKind(m_List, "DLFY_YXNH");
}
