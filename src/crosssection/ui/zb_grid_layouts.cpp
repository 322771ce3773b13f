// The columns, buttons, caption and note of the coordinate data grid for each data kind.

#include "crosssection/ui/get_zb_data_dlg.h"

#include "alignment/control_point_row.h"
#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "inspection/input_columns.h"
#include "platform/codepage.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include <initializer_list>

namespace {

// Names the source of a column's pick list; AddZbChoices turns it into texts when the layout is
// applied, so lists taken from the design are not fixed in the table.
enum class ZbChoices { None, Offsets, ControlPoints, Structures, FirstPoints };

struct ZbColumn {
    // The defaults let a table row stop after the last value it needs. The second constructor
    // hands on to this one, so both kinds of column share the same fields.
    ZbColumn(const char* heading, int kind = 8, const char* tip = "", const char* hint = "",
             ZbChoices choices = ZbChoices::None, int weight = 75)
        : heading(heading), kind(kind), tip(tip), hint(hint), choices(choices), weight(weight)
    {
    }
    // A column of the points an inspection record keeps, its heading and type as they are kept.
    ZbColumn(const CInputColumn& column, const char* tip, const char* hint = "",
             ZbChoices choices = ZbChoices::None, int weight = 75)
        : ZbColumn(column.heading, column.type, tip, hint, choices, weight)
    {
    }

    // The texts are borrowed pointers, not copies: they must be literals or column headings that
    // live as long as the tables.
    const char* heading;
    int kind;
    const char* tip;
    const char* hint;
    ZbChoices choices;
    // Used directly as the width of the grid column, not as a share of the total.
    int weight;
};

// Contains accepts the layout's key anywhere in the grid's key, so keys with something before or
// after it share one layout; Equals wants the whole key.
enum class ZbMatch { Contains, Equals };

// Filled by position in the table, so a new field belongs at the end with a default; one put in
// between would shift the values of the rows after it.
struct ZbLayout {
    const char* key;
    ZbMatch match;
    // An initializer_list does not own its elements. They last as long as the constant they are
    // written in, so layouts are kept as file constants and handed out by reference, not put
    // together inside a function.
    std::initializer_list<ZbColumn> columns;
    int turningPoints = 0;        // shows "删转点"
    const char* generateText = nullptr;
    // At 0 the button is still shown, but greyed.
    int generateEnabled = 1;
    // Null leaves the note box as it is, whereas an empty text clears and hides it.
    const char* note = nullptr;
    const char* caption = nullptr;
};

constexpr const char* kZbStationTip = "点所属的断面桩号。不输同上一行";
constexpr const char* kZbOffsetTip = "检测点到中线的偏距，左负右正，或者选择板块名表示。";
constexpr const char* kZbPointNameTip = "用于标注点名，不输则按序号。";
constexpr const char* kZbKnownElevationTip = "如果该点为已知点，则输入其高程，第一点必须输入。转点以及检测点不可输入";

// The shared columns must stand above the table that copies them, because constants in one file
// are initialized from top to bottom. The indexes are positions in the inspection column arrays;
// reordering those arrays would put a tip under the wrong heading.
const ZbColumn kZbStation{inspection_columns::kLayerPlan[0], kZbStationTip, "同上"};
const ZbColumn kZbOffset{inspection_columns::kLayerPlan[1], kZbOffsetTip, "", ZbChoices::Offsets};
const ZbColumn kZbBacksight{inspection_columns::kLayerLevelling[2], "水准仪后视读数。"};
const ZbColumn kZbIntermediate{inspection_columns::kLayerLevelling[3], "水准仪中视读数。"};
const ZbColumn kZbForesight{inspection_columns::kLayerLevelling[4], "水准仪前视读数。"};
const ZbColumn kZbKnownElevation{inspection_columns::kLayerLevelling[5], kZbKnownElevationTip};
const ZbColumn kZbName{inspection_columns::kStructurePlan[0], ""};
const ZbColumn kZbDesignX{inspection_columns::kStructurePlan[1], "该点设计坐标X。"};
const ZbColumn kZbDesignY{inspection_columns::kStructurePlan[2], "该点设计坐标Y。"};

// Searched from the top and the first match wins, so a key that contains another row's key would
// have to stand before it. The values after the columns follow the field order of ZbLayout, which
// is why rows with only a note spell out 0, nullptr and 1 first.
const ZbLayout kZbLayouts[] = {
    {"LJFC_QZHY", ZbMatch::Contains,
     {kZbStation,
      {inspection_columns::kLayerStakeout[1], "需放样点到中线的偏距，左负右正，或者选择板块名表示。", "", ZbChoices::Offsets},
      {inspection_columns::kLayerStakeout[2], "测量点坐标X。"},
      {inspection_columns::kLayerStakeout[3], "测量点坐标Y。"},
      {inspection_columns::kLayerStakeout[4], "测量点高程H。"},
      {inspection_columns::kLayerStakeout[5], kZbPointNameTip}}},
    {"LJFC_PM", ZbMatch::Contains,
     {kZbStation, kZbOffset, {inspection_columns::kLayerPlan[2], "测量点坐标X。"}, {inspection_columns::kLayerPlan[3], "测量点坐标Y。"},
      {inspection_columns::kLayerPlan[4], kZbPointNameTip}}},
    {"LJFC_SHZH", ZbMatch::Contains,
     {{inspection_columns::kLayerLevelling[0],
       "点所属的断面桩号。已知高程点可从控制点库中选择，此时可以自动填写高程。插入空行可以表示在此设转点，转点不可输入已知高程和偏距。",
       "", ZbChoices::ControlPoints, 90},
      {inspection_columns::kLayerLevelling[1], "检测点到中线的偏距，左负右正，或者选择板块名表示。已知点以及转点不要输入", "", ZbChoices::Offsets},
      kZbBacksight, kZbIntermediate, kZbForesight, kZbKnownElevation},
     1},
    {"LJFC_HP", ZbMatch::Contains, {kZbStation, kZbOffset, {inspection_columns::kLayerCrossSlope[2], "测量点高程。"}}},
    {"LJFC_KD", ZbMatch::Contains,
     {{inspection_columns::kLayerWidth[0], "点所属的断面桩号。"}, {inspection_columns::kLayerWidth[1], "左侧路基实测宽度。"}, {inspection_columns::kLayerWidth[2], "右侧路基实测宽度。"}},
     0, "生成桩号"},
    {"JGWJC_QZHY", ZbMatch::Contains,
     {kZbName, kZbDesignX, kZbDesignY, {inspection_columns::kStructureStakeout[3], "该点设计高程。"}, {inspection_columns::kStructureStakeout[4], "该点实测坐标X。"},
      {inspection_columns::kStructureStakeout[5], "该点实测坐标Y。"}, {inspection_columns::kStructureStakeout[6], "该点实测高程H。"}},
     0, "从CAD导入"},
    {"JGWJC_PM", ZbMatch::Contains,
     {kZbName, kZbDesignX, kZbDesignY, {inspection_columns::kStructurePlan[3], "该点实测坐标X。"}, {inspection_columns::kStructurePlan[4], "该点实测坐标Y。"}},
     0, "从CAD导入"},
    {"JGWJC_SHZH", ZbMatch::Contains,
     {{inspection_columns::kStructureLevelling[0],
       "点名。已知高程点,可从控制点库中选择，此时可以自动填写高程。插入空行可以表示在此设转点，转点不可输入已知高程和设计高程。",
       "", ZbChoices::ControlPoints},
      {inspection_columns::kStructureLevelling[1], "检测点高程，已知点及转点不可输入。"},
      kZbBacksight, kZbIntermediate, kZbForesight, kZbKnownElevation,
      {inspection_columns::kStructureLevelling[6], "该点是否采用倒尺测量"}},
     1, "从CAD导入", 0},
    {"PMZD_JGWZB", ZbMatch::Equals,
     {{"转角", 7,
       "从中桩开始依次输入结构物细部点转角数据。转角在“度”后加小数点表示，左转为负，右转为正。如-85.12345表示左转85度12分34.5秒。",
       "", ZbChoices::None, 80},
      {"距离", 4, "从中桩开始依次输入结构物细部点中前一点的距离。", "", ZbChoices::None, 80}},
     0, nullptr, 1,
     "从中桩开始依次输入结构物细部点转角、距离数据：\r\n转角在“度”后加小数点表示，左转为负，右转为正。如-85.12345表示左转85度12分34.5秒。\r\n距离中第一点指距中桩，其它点指相对前一点的距离。"},
    {"SD_FIT", ZbMatch::Equals,
     {{"坐标X(m)", 4}, {"坐标Y(m)", 4}, {"高程H(m)", 4}},
     0, nullptr, 1,
     "输入隧道断面圆曲线上的实测坐标数据。至少要有3个点以上，点位于同一条圆曲线的不同位置，不可重复。"},
    {"DLFY_YXNH", ZbMatch::Equals,
     {{"坐标X(m)", 4}, {"坐标Y(m)", 4}},
     0, nullptr, 1,
     "输入平面圆曲线上的实测坐标数据。至少要有3个点以上，点位于同一条圆曲线的不同位置，不可重复。"},
    {"PMZD_QH_BODY", ZbMatch::Equals,
     {{"结构名称", 9, "该结构的名称", "", ZbChoices::Structures},
      {"首点编号", 9, "该结构边线左侧点的编号，右侧为该编号自动递增", "", ZbChoices::FirstPoints},
      {"距离(m)", 4, "该结构边线到小桥涵轴线的垂直距离，大里程方向为正，小里程方向为负"},
      {"高差(m)", 4, "该结构边线与小桥涵轴线之间的高差。比轴线低为负"}},
     0, nullptr, 1, "", "输入小桥涵主体结构边线数据"},
};

// Used for every key that no table row matches, so an unknown key still gets a usable grid of
// point number and coordinates.
const ZbLayout kZbDefaultLayout{
    "", ZbMatch::Equals,
    {{"点号", 8, "测量点的点号。", "", ZbChoices::None, 60},
     {"X(m)", 4, "测量点坐标X。", "", ZbChoices::None, 80},
     {"Y(m)", 4, "测量点坐标Y。", "", ZbChoices::None, 80},
     {"H(m)", 4, "测量点高程H。"}}};

// A key of "LJFC_PM" with more text around it finds the LJFC_PM row, while "SD_FIT2" fails the
// whole-key test for SD_FIT and gets the default. The result refers to a constant and stays valid.
const ZbLayout& ZbLayoutOf(const CString& key)
{
    for (const ZbLayout& layout : kZbLayouts) {
        const bool matches = layout.match == ZbMatch::Contains ? key.Find(layout.key) >= 0 : key == layout.key;
        if (matches)
            return layout;
    }
    return kZbDefaultLayout;
}

// Appends to the list it is given without clearing it. Names from the alignment view are read at
// the time of the call, so later changes to plates or control points show only when the layout is
// applied again.
void AddZbChoices(CStringArray& choices, ZbChoices kind)
{
    const auto add = [&](std::initializer_list<const char*> texts) {
        for (const char* text : texts)
            choices.Add(text);
    };
    switch (kind) {
    case ZbChoices::None:
        break;
    case ZbChoices::Offsets:
        // Plates are named from the whole-line design's standard cross-section, innermost first.
        choices.Add("中桩");
        // Without the alignment view only the plate names drop out; the fixed names around them
        // are still offered. For control points the list then stays empty.
        if (g_pPmZdView)
            for (const CPmZdView::CBzhHdm::CBk& plate : g_pPmZdView->m_BzhHdm.m_arrLeft)
                choices.Add(plate.m_strName);
        add({"左内侧", "左路基"});
        if (g_pPmZdView)
            for (const CPmZdView::CBzhHdm::CBk& plate : g_pPmZdView->m_BzhHdm.m_arrRight)
                choices.Add(plate.m_strName);
        add({"右内侧", "右路基"});
        break;
    case ZbChoices::ControlPoints:
        if (g_pPmZdView)
            for (const CPmZdView::CKzd& point : g_pPmZdView->m_arrKzd)
                choices.Add(point.m_strName);
        break;
    case ZbChoices::Structures:
        add({"墙身", "前墙", "后墙", "墙顶", "墙脚", "基础", "前基础", "后基础"});
        break;
    case ZbChoices::FirstPoints:
        add({"QS1", "QS3", "QD1", "QD3", "JC1", "JC3", "QQ1", "HQ1", "ZQ"});
        break;
    }
}

} // namespace

// Changes the text only; whether the box is visible is decided in ApplyLayout.
void CGetZbData::SetNote(const char* text)
{
    // The edit box breaks lines at "\n" alone.
    CString shown(text);
    shown.Replace("\r\n", "\n");
    m_editHint->setPlainText(ToQString(shown));
}

// Rebuilds the grid from nothing for m_strKey. Buttons are shown here but never hidden, so it
// counts on them being hidden beforehand.
void CGetZbData::ApplyLayout()
{
    const ZbLayout& layout = ZbLayoutOf(m_strKey);
    m_grid.Reset();
    // Column 0 holds the row number, so a layout's columns start at 1: for LJFC_PM the station is
    // grid column 1 and the point name column 5. Code that maps grid columns to record columns has
    // to allow for this shift.
    m_grid.InsertColumn(0, "序号", LVCFMT_LEFT, 30, -1);
    m_grid.m_arrColAttrib[0].m_nWidth = 30;
    int col = 1;
    for (const ZbColumn& column : layout.columns) {
        m_grid.InsertColumn(col, column.heading, LVCFMT_LEFT, column.weight, -1);
        // Taken afresh once its column has been inserted. A reference kept across a later
        // insertion could go stale if the array grows.
        CListEx::CColAttrib& attrib = m_grid.m_arrColAttrib[col];
        attrib.m_nWidth = column.weight;
        attrib.m_nType = column.kind;
        attrib.m_strTip = column.tip;
        attrib.m_strHint = column.hint;
        AddZbChoices(attrib.m_arrChoices, column.choices);
        ++col;
    }
    if (layout.turningPoints) {
        m_btnDelTurn->setText(ToQString("删转点"));
        m_btnDelTurn->show();
    }
    if (layout.generateText) {
        m_btnGenerate->setText(ToQString(layout.generateText));
        m_btnGenerate->show();
        m_btnGenerate->setEnabled(layout.generateEnabled != 0);
    }
    // Without a caption of its own the layout leaves both the window title and m_strCaption
    // untouched.
    if (layout.caption) {
        m_strCaption = layout.caption;
        SetWindowText(m_strCaption);
    }
    if (layout.note) {
        SetNote(layout.note);
        m_editHint->setVisible(*layout.note != '\0');
    }
}
