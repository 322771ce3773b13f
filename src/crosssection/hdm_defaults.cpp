// What a new project's cross-section data is: the settings, the ready-made template rows, walls,
// library templates and face walls, the widening and soil-class rows and the two construction
// lines. Tables of data, so that a typo shows in one place (and the tests parse every text).

#include "crosssection/hdm.h"
#include "crosssection/hdm_settings.h"
#include "model/model_host.h"

#include <algorithm>
#include <iterator>

namespace {

// The member is a template argument, so each use is a plain function without captured state, and
// its address fits the function-pointer column of kSettings. The result points into the given
// model and is valid only as long as that model lives. On/off settings go through here too, so
// their fields have to be int, not bool.
template <auto Member>
int* IntOf(CHdm& model)
{
    return &(model.*Member);
}

// Counterpart of IntOf for double fields. A field of another type does not compile here, which
// catches a row that pairs Real with an integer member.
template <auto Member>
double* RealOf(CHdm& model)
{
    return &(model.*Member);
}

// A pointer to member cannot name a single array element, so the index is the template argument
// instead. It counts from 0 while the keys count from 1: 松实系数1 is LooseFactor<0>, 松实系数4 is
// LooseFactor<3>.
template <int Class>
double* LooseFactor(CHdm& model)
{
    return &model.m_dLooseFactor[Class];
}

// The model argument is there only to match the signature of the other accessors. The pointer
// comes from model_host, so writing through it changes a value that is reached without any CHdm.
template <int Which>
double* DrawingValue(CHdm&)
{
    return model_host::SectionDrawingValue(Which);
}

// Leaves the real accessor null, which is how a reader of the table tells the two sorts apart. The
// default travels as a double; an int fits in one exactly, so -1 becomes -1.0 and casts back to
// -1.
constexpr HdmSetting Int(const char* key, int* (*place)(CHdm&), int value)
{
    return {key, place, nullptr, static_cast<double>(value), false};
}

// The null integer accessor sends ApplyDefaultSettings down its real branch.
constexpr HdmSetting Real(const char* key, double* (*place)(CHdm&), double value)
{
    return {key, nullptr, place, value, false};
}

// Same as Real except for the last flag, which makes ApplyDefaultSettings pass the row over.
constexpr HdmSetting Drawing(const char* key, double* (*place)(CHdm&), double value)
{
    return {key, nullptr, place, value, true};
}

// One row per setting: the key text, the accessor that finds its place in a model, and the
// default. ApplyDefaultSettings and the callers of HdmSettings share this table, so a row added
// here reaches both without further code.
const HdmSetting kSettings[] = {
    Int("Tin允许边的倍数", IntOf<&CHdm::m_nTinEdgeFactor>, 10),
    Int("Tin允许边角度", IntOf<&CHdm::m_nTinEdgeAngle>, 5),
    Int("Tin三维点显示内容", IntOf<&CHdm::m_nTinPointShow>, 2),
    Real("方格网间距", RealOf<&CHdm::m_dGridSpacing>, 20.0),
    Int("方格网方量计算公式", IntOf<&CHdm::m_nGridFormula>, 1),
    Real("方格网允许超数模", RealOf<&CHdm::m_dGridBeyondTin>, 1.0),
    Int("地面线平距类型", IntOf<&CHdm::m_nGroundOffsetType>, 0),
    Int("地面线高差类型", IntOf<&CHdm::m_nGroundHeightType>, 2),
    Int("地面线延伸方式", IntOf<&CHdm::m_nGroundExtendMode>, 1),
    Int("地面线自动截断", IntOf<&CHdm::m_bGroundAutoCut>, 1),
    Real("地面线截断宽度", RealOf<&CHdm::m_dGroundCutWidth>, 0.0),
    Int("地面线标注平距高程", IntOf<&CHdm::m_bGroundLabel>, 0),
    Int("边坡标注平距高程", IntOf<&CHdm::m_bSlopeLabel>, 0),
    Int("板块只标注高程", IntOf<&CHdm::m_bPlateElevOnly>, 0),
    Real("排水沟外侧允许高差", RealOf<&CHdm::m_dDrainOutsideDz>, 0.2),
    Int("边沟外为填处理方式", IntOf<&CHdm::m_nOutsideDitchFillMode>, 1),
    Int("排水沟拉坡段做填方", IntOf<&CHdm::m_bDrainSlopeAsFill>, 1),
    Int("是否指定分页排放列数", IntOf<&CHdm::m_bPageColumnsSet>, 0),
    Int("分页排放列数", IntOf<&CHdm::m_nPageColumns>, 1),
    Int("分页图水平调整", IntOf<&CHdm::m_nPageHAdjust>, 0),
    Real("横断面图间距", RealOf<&CHdm::m_dDrawSpacing>, 50.0),
    Int("横断面图按公里分页", IntOf<&CHdm::m_bDrawPageByKm>, 1),
    Real("横断面图横向间距", RealOf<&CHdm::m_dDrawKmSpacing>, 200.0),
    Int("绘制横断面网格", IntOf<&CHdm::m_bDrawGrid>, 0),
    Int("横断面板块标注", IntOf<&CHdm::m_nPlateLabel>, 0),
    Int("标注边坡编号", IntOf<&CHdm::m_nSlopeNumber>, 0),
    Drawing("横断面图比例", DrawingValue<0>, 200.0),
    Drawing("横断面模板图比例", DrawingValue<1>, 100.0),
    Drawing("横断面图字高", DrawingValue<2>, 20.0),
    Int("清表方式", IntOf<&CHdm::m_nTopsoilMode>, 2),
    Int("挖台阶", IntOf<&CHdm::m_bBenching>, 0),
    Real("挖台阶最小坡度", RealOf<&CHdm::m_dBenchMinSlope>, 5.0),
    Real("挖台阶平台宽度", RealOf<&CHdm::m_dBenchWidth>, 2.0),
    Real("挖台阶平台坡度", RealOf<&CHdm::m_dBenchSlope>, 2.0),
    Real("松实系数1", LooseFactor<0>, 1.23),
    Real("松实系数2", LooseFactor<1>, 1.16),
    Real("松实系数3", LooseFactor<2>, 1.09),
    Real("松实系数4", LooseFactor<3>, 0.92),
    Int("优先填石", IntOf<&CHdm::m_bPreferRockFill>, 0),
    Int("体积计算方式", IntOf<&CHdm::m_nVolumeMethod>, 0),
    Int("计入超填", IntOf<&CHdm::m_bCountOverfill>, 1),
    Int("填方延伸路槽", IntOf<&CHdm::m_bFillTroughExtend>, 1),
    Int("挖方延伸路槽", IntOf<&CHdm::m_bCutTroughExtend>, 1),
    Int("挖方挡墙允许高出地面", IntOf<&CHdm::m_bCutWallAboveGround>, 0),
    Int("挖方挡墙不计方量", IntOf<&CHdm::m_bCutWallNoVolume>, 1),
    Int("填方挡墙不计埋地方量", IntOf<&CHdm::m_bFillWallNoBuriedVolume>, 1),
    Int("挡墙长度计算方式", IntOf<&CHdm::m_nWallLengthMode>, 1),
    Int("计量开始线", IntOf<&CHdm::m_nMeasureStartLine>, -1),
    Int("计量结束线", IntOf<&CHdm::m_nMeasureEndLine>, 0),
    Int("先戴帽再分期计量", IntOf<&CHdm::m_nStagedMeasure>, 1),
    Int("施工线闭合方式", IntOf<&CHdm::m_nShgXCloseMode>, 2),
};

// The design and lining line of each template table's row from stake "0", left and right alike,
// in the order of the tables: fill slope, cut slope, side ditch, drain ditch, fill slope and cut
// slope beyond the ditch.
const struct {
    // The four slope rows repeat the design lines of the plain 6-metre entries in kLibrary. They
    // are separate texts, so changing a slope in one table leaves the other as it was.
    const char* designLine;
    const char* liningLine;
} kTemplateRows[] = {
    {"1.5;-6|-3%;1|1.75;-6|-3%;1.5|2;-6|-3%;2|2;-6|-3%;2|2;-6|-3%;2|2;-6", ""},
    {"3%;2|0.5;6|3%;2|0.75;6|3%;2|1;6|3%;2|1;6|3%;2|1;6|3%;2|1;6", ""},
    {"1;-0.6|0%;0.6|1;0.6", "-0%;-0.1414|1;-0.7|0%;0.6828|1;0.7|-0%;-0.1414"},
    {"-3%;2|1;-1|0%;1|1;1", "-3%;1.8542|1;-1.1044|0%;1.0828|1;1.1|0%;-0.1414"},
    {"3%;1|1.5;-6|-3%;1|1.75;-6|-3%;1|2;-6|-3%;1|2;-6|-3%;1|2;-6|-3%;1|2;-6", ""},
    {"3%;1|0.5;6|3%;1|0.75;6|3%;1|1;6|3%;1|1;6|3%;1|1;6|3%;1|1;6", ""},
};

// The retaining-wall library: name, type, fill height, exposed height and outline; the outline
// steps follow when the library is checked.
const struct {
    const char* name;
    const char* type;
    // Stays text all the way: SetDefaults copies it to m_strFillHeight without turning it into a
    // number.
    const char* fillHeight;
    const char* exposedHeight;
    // The steps are parted by | and the two fields of a step by a semicolon. The last wall also
    // has blanks around its separators, and they are copied along, so code that splits this text
    // meets both spellings.
    const char* outline;
} kWalls[] = {
    {"路堤墙衡重式36", "路堤墙", "3", "", "-0.45;-2.64|1000;-1.48|0.25;-4.231|10;2.7103|0;0.6|1000;-0.3|-0.05;6|1000;-0.5"},
    {"路堤墙衡重式16", "路堤墙", "1", "",
     "-0.32;-2.64|1000;-1.34|0.250006;-4.1839|9.999107;2.2388|0;0.6|1000;-0.3|-0.05;6|1000;-0.5"},
    {"路堤墙衡重式06", "路堤墙", "0", "", "1000;-0.5|-0.18;-2.64|1000;-1.352|0.25;-4.149|10;1.89|0;0.6|1000;-0.3|-0.05;6"},
    {"路肩墙仰斜式06", "路肩墙", "", "3", "0.25;-6.9048|5;1.5238|-0.25;0.6|1000;-0.3|-0.25;6|1000;-1.3"},
    {"路肩墙俯斜式06", "路肩墙", "", "", "-0.15;-7.2309|5;3.1546|0;0.6|1000;-0.4|-0.05;6|1000;-1.37"},
    {"路堑墙4", "路堑墙", "", "", "-0.3;-0.5|1000;-0.3|-0.3;-1|-5;1.7961|0.15;5.3592|1000;-0.8|-0.3;-3.5"},
    {"护脚墙1.5", "护脚墙", "", "0.7", "1000; -0.1 | 0; -1.5 | 1000; 0.875 | -0.25; 1.5 | 1000; -0.4"},
};

// The template library: kind, name, design line and lining line.
const struct {
    // Becomes m_strType of the library entry, and rows of one kind stand together. The text has to
    // match exactly between rows of the same kind, since it is the only thing here that groups
    // them.
    const char* kind;
    const char* name;
    const char* designLine;
    // For the lined rectangular side ditches the two lines differ by the lining. The 内砌 row has
    // 0.7 deep and 0.8 wide in the design line against 0.6 and 0.6 here; the 外砌 row has the larger
    // figures here and the smaller ones in the design line.
    const char* liningLine;
} kLibrary[] = {
    {"填方边坡", "系统填方边坡6米",
     "1.5;-6|-3%;1|1.75;-6|-3%;1.5|2;-6|-3%;2|2;-6|-3%;2|2;-6|-3%;2|2;-6",
     ""},
    {"填方边坡", "系统填方边坡6米最大8米",
     "1.5;-6;最大8|-3%;1|1.75;-6;最大8|-3%;1.5|2;-6;最大8|-3%;2|2;-6;最大8|-3%;2|2;-6;最大8|-3%;2|2;-6",
     ""},
    {"填方边坡", "系统填方边坡6米最小2米",
     "1.5;-6|-3%;1|1.75;-6;最小2|-3%;1.5|2;-6;最小2|-3%;2|2;-6;最小2|-3%;2|2;-6;最小2|-3%;2|2;-6;最小2",
     ""},
    {"填方边坡", "系统填方边坡变坡6米最小2米",
     "1;-3;变坡|1.25;-5;变坡|1.5;-6|-3%;1|1.75;-6;最小2|-3%;1.5|2;-6;最小2|-3%;2|2;-6;最小2|-3%;2|2;-6;最小2|-3%;2|2;-6;最小2",
     ""},
    {"填方边坡", "系统填方边坡8米最小2米",
     "1.5;-8|-3%;1|1.75;-8;最小2|-3%;1.5|2;-8;最小2|-3%;2|2;-8;最小2|-3%;2|2;-8;最小2|-3%;2|2;-8;最小2",
     ""},
    {"挖方边坡", "系统挖方边坡6米",
     "3%;2|0.5;6|3%;2|0.75;6|3%;2|1;6|3%;2|1;6|3%;2|1;6|3%;2|1;6",
     ""},
    {"挖方边坡", "系统挖方边坡6米最大8米",
     "3%;2|0.5;6;最大8|3%;2|0.75;6;最大8|3%;2|1;6;最大8|3%;2|1;6;最大8|3%;2|1;6;最大8|3%;2|1;6",
     ""},
    {"挖方边坡", "系统挖方边坡6米最小2米",
     "3%;2|0.5;6|3%;2|0.75;6;最小2|3%;2|1;6;最小2|3%;2|1;6;最小2|3%;2|1;6;最小2|3%;2|1;6;最小2",
     ""},
    {"挖方边坡", "系统挖方边坡变坡6米最小2米",
     "3%;2|0.5;3;变坡|0.75;5;变坡|1;6|3%;2|1;6;最小2|3%;2|1;6;最小2|3%;2|1;6;最小2",
     ""},
    {"挖方边坡", "系统挖方边坡8米最小2米",
     "3%;2|0.5;8|3%;2|0.75;8;最小2|3%;2|1;8;最小2|3%;2|1;8;最小2|3%;2|1;8;最小2|3%;2|1;8;最小2",
     ""},
    {"边沟", "系统矩形边沟",
     "0;-0.6|0%;0.6|0;0.6",
     ""},
    {"边沟", "系统矩形边沟内砌",
     "0;-0.7|0%;0.8|0;0.7",
     "0%;0.1|0;-0.6|0%;0.6|0;0.6|0%;0.1"},
    {"边沟", "系统矩形边沟外砌",
     "0;-0.6|0%;0.6|0;0.6",
     "0%;-0.1|-0;-0.7|0%;0.8|-0;0.7|0%;-0.1"},
    {"边沟", "系统梯形边沟",
     "1;-0.6|0%;0.6|1;0.6",
     ""},
    {"边沟", "系统梯形边沟内砌",
     "1;-0.7|0%;0.6828|1;0.7",
     "0%;0.1414|1;-0.6|0%;0.6|1;0.6|0%;0.1414"},
    {"边沟", "系统梯形边沟外砌",
     "1;-0.6|0%;0.6|1;0.6",
     "0%;-0.1414|1;-0.7|0%;0.6828|1;0.7|0%;-0.1414"},
    {"边沟", "系统U形边沟",
     "0.5;-0.3789|0.6031;-0.0541|0.8438;-0.0483|1.1593;-0.0413|1.618;-0.0332|2.3958;-0.0243|4.1357;-0.0149|-7.92%;0.063|0%;0.0528|0%;0.0528|7.92%;0.063|4.1357;0.0149|2.3958;0.0243|1.618;0.0332|1.1593;0.0413|0.8438;0.0483|0.6031;0.0541|0.5;0.3789",
     "0%;-0.1118|0.5;-0.4271|0.6031;-0.0643|0.8438;-0.0604|1.1593;-0.0516|1.618;-0.0416|2.3958;-0.0304|4.1357;-0.0186|-7.92%;0.0748|0%;0.0567|0%;0.0567|7.92%;0.0748|4.1357;0.0186|2.3958;0.0304|1.618;0.0416|1.1593;0.0516|0.8438;0.0604|0.6031;0.0643|0.5;0.4271|0%;-0.1118"},
    {"排水沟", "系统矩形排水沟",
     "-3%;1|0;-0.6|0%;0.6|0;0.6",
     ""},
    {"排水沟", "系统矩形排水沟内砌",
     "-3%;0.9|-0;-0.703|0%;0.8|-0;0.7",
     "-3%;1|-0;-0.6|0%;0.6|-0;0.6|0%;0.1"},
    {"排水沟", "系统矩形排水沟外砌",
     "-3%;1|0;-0.6|0%;0.6|0;0.6",
     "-3%;0.9|-0;-0.703|0%;0.8|-0;0.7|0%;-0.1"},
    {"排水沟", "系统梯形排水沟",
     "-3%;0.9|0;-0.703|0%;0.8|0;0.7",
     ""},
    {"排水沟", "系统梯形排水沟内砌",
     "-3%;1.8542|1;-1.1044|0%;1.0828|1;1.1",
     "-3%;2|1;-1|0%;1|1;1|-0.02%;0.1414"},
    {"排水沟", "系统梯形排水沟外砌",
     "-3%;2|1;-1|0%;1|1;1",
     "-3%;1.8542|1;-1.1044|0%;1.0828|1;1.1|0.02%;-0.1414"},
    {"截水沟", "系统梯形截水沟",
     "1;-1|0%;1|1;1",
     ""},
    {"沟外填边坡", "系统沟外填边坡6米",
     "3%;1|1.5;-6|-3%;1|1.75;-6|-3%;1|2;-6|-3%;1|2;-6|-3%;1|2;-6|-3%;1|2;-6",
     ""},
    {"沟外填边坡", "系统沟外填边坡6米最小2米",
     "3%;1|1.5;-6|-3%;1|1.75;-6;最小2|-3%;1|2;-6;最小2|-3%;1|2;-6;最小2|-3%;1|2;-6;最小2|-3%;1|2;-6;最小2",
     ""},
    {"沟外填边坡", "系统沟外填边坡变坡6米最小2米",
     "3%;1|1;-3;变坡|1.25;-5;变坡|1.5;-6|-3%;1|1.75;-6;最小2|-3%;1|2;-6;最小2|-3%;1|2;-6;最小2|-3%;1|2;-6;最小2|-3%;1|2;-6;最小2",
     ""},
    {"沟外填边坡", "系统沟外填边坡8米最小2米",
     "3%;1|1.5;-8|-3%;1|1.75;-8;最小2|-3%;1|2;-8;最小2|-3%;1|2;-8;最小2|-3%;1|2;-8;最小2|-3%;1|2;-8;最小2",
     ""},
    {"沟外挖边坡", "系统沟外挖边坡6米",
     "3%;1|0.5;6|3%;1|0.75;6|3%;1|1;6|3%;1|1;6|3%;1|1;6|3%;1|1;6",
     ""},
    {"沟外挖边坡", "系统沟外挖边坡6米最小2米",
     "3%;1|0.5;6|3%;1|0.75;6;最小2|3%;1|1;6;最小2|3%;1|1;6;最小2|3%;1|1;6;最小2|3%;1|1;6;最小2",
     ""},
    {"沟外挖边坡", "系统沟外挖边坡变坡6米最小2米",
     "3%;1|0.5;3;变坡|0.75;5;变坡|1;6|3%;1|1;6;最小2|3%;1|1;6;最小2|3%;1|1;6;最小2",
     ""},
    {"沟外挖边坡", "系统沟外挖边坡8米最小2米",
     "3%;1|0.5;8|3%;1|0.75;8;最小2|3%;1|1;8;最小2|3%;1|1;8;最小2|3%;1|1;8;最小2|3%;1|1;8;最小2",
     ""},
    {"沟外挖边坡", "系统沟外挖边坡无平台",
     "0.5;6",
     ""},
};

// The face-wall library.
const struct {
    const char* name;
    double height;
    double baseDepth;
    double baseSlope;
    double topWidth;
    // The 等厚 row has 0 here and carries its 0.5 in topWidth.
    double baseWidth;
    // The first two rows have the same figures throughout and differ only in their name and in
    // this mode.
    const char* heightMode;
    double earSpacing;
    double earBaseWidth;
} kFaceWalls[] = {
    {"顶6", 6, 1, 5, 0.4, 0.75, "顶宽不变", 3, 0.5},
    {"底6", 6, 1, 5, 0.4, 0.75, "底宽不变", 3, 0.5},
    {"等厚6", 6, 1, 5, 0.5, 0, "等厚", 3, 0.5},
};

} // namespace

// The span looks straight at the static table, so it stays valid for the whole run and nothing is
// copied. It includes the drawing rows; a caller that wants only values held by the model has to
// test drawingView. The accessors still need a CHdm to give a place to read or write.
std::span<const HdmSetting> HdmSettings()
{
    return kSettings;
}

// Goes through kSettings and writes each default through the row's accessor, overwriting what the
// model held. 方格网间距, for example, has no integer accessor, so its 20.0 goes through the real one
// into m_dGridSpacing.
void CHdm::ApplyDefaultSettings()
{
    for (const HdmSetting& setting : kSettings) {
        // These values live outside the model, so resetting a model must leave them alone: the
        // 200, 100 and 20 of the drawing rows are not written here.
        if (setting.drawingView)
            continue;
        // Int, Real and Drawing each fill exactly one of the two accessors, so the else branch can
        // call the real one unchecked. A row written by hand with both null would crash there.
        if (setting.integer)
            *setting.integer(*this) = static_cast<int>(setting.defaultValue);
        else
            *setting.real(*this) = setting.defaultValue;
    }
    // Settings the section does not keep.
    m_nTinPointLimit = 200000;
    // Neither these fields nor those down to m_bTinBuilt have a row in kSettings, so code that
    // walks HdmSettings does not meet them, and their defaults have to be set here by hand.
    m_nEarthworkDecimals = 2;
    m_nAreaDecimals = 3;
    m_nSlopeAreaDecimals = 3;
    m_nSlopeTotalDecimals = 2;
    m_dMaxSectionWidth = 0.0;
    m_dTinLineWidth = 200.0;
    m_bTinLineFilter = 1;
    m_dTinLineFilterDist = 0.5;
    m_dTinLineFilterDz = 0.2;
    m_nShgXInputMode = 0;
    // Marks both terrain models as not built. The models themselves are not touched here;
    // SetDefaults clears them right after this call.
    m_bTinBuilt[0] = m_bTinBuilt[1] = 0;
}

// Brings the whole model to the state of a new project: settings first, then the terrain and
// section data emptied, the template tables and libraries filled, and the results reset. It may
// run on a model that already holds a project, so lists without default rows are emptied
// explicitly.
void CHdm::SetDefaults()
{
    ApplyDefaultSettings();

    m_arLcShd.RemoveAll();
    for (int model = 0; model < 2; ++model) {
        m_arTinPt[model].RemoveAll();
        m_arTinQuery[model].RemoveAll();
        // A new project has no terrain model; an old one must not be drawn or queried in it.
        m_tin[model].Clear(0);
    }
    m_arTinQuery12.RemoveAll();
    m_arGridBoundary.RemoveAll();
    m_arDmx.RemoveAll();
    m_arFlKchQj.RemoveAll();
    m_arEditSjx.RemoveAll();
    m_arZhdSjx.RemoveAll();
    m_arChqwJc.RemoveAll();

    // Twelve tables share six rows, two neighbouring tables to a row. A seventh row in
    // kTemplateRows needs two more tables and a higher bound here.
    for (int table = 0; table < 12; ++table) {
        m_arMb[table].SetSize(1);
        // Resizing can keep an element that was already there, so a fresh object replaces it;
        // otherwise fields not set below would carry over from the former project.
        m_arMb[table][0] = CMbData();
        m_arMb[table][0].m_strStation = "0";
        // Integer division picks the row: tables 0 and 1 take row 0, tables 4 and 5 the side ditch
        // in row 2, tables 10 and 11 row 5.
        m_arMb[table][0].m_strDesignLine = kTemplateRows[table / 2].designLine;
        m_arMb[table][0].m_strLiningLine = kTemplateRows[table / 2].liningLine;
    }
    m_arJsg[0].RemoveAll();
    m_arJsg[1].RemoveAll();

    // The size comes from the table, so a wall added to kWalls needs no change here.
    m_arDqMb.SetSize(std::size(kWalls));
    for (int i = 0; i < m_arDqMb.GetSize(); ++i) {
        CDqMb& wall = m_arDqMb[i];
        // Has to come before the copies, so that nothing it puts back can replace the texts from
        // the table.
        wall.Reset();
        wall.m_strName = kWalls[i].name;
        wall.m_strType = kWalls[i].type;
        wall.m_strFillHeight = kWalls[i].fillHeight;
        wall.m_strExposedHeight = kWalls[i].exposedHeight;
        wall.m_strOutline = kWalls[i].outline;
    }

    m_arMbLib.SetSize(std::size(kLibrary));
    for (int i = 0; i < m_arMbLib.GetSize(); ++i) {
        CMbData& entry = m_arMbLib[i];
        // Starts each entry afresh. The station is not set afterwards, so it keeps what the
        // default constructor gives it.
        entry = CMbData();
        entry.m_strType = kLibrary[i].kind;
        entry.m_strName = kLibrary[i].name;
        entry.m_strDesignLine = kLibrary[i].designLine;
        entry.m_strLiningLine = kLibrary[i].liningLine;
    }

    m_arHmqMb.SetSize(std::size(kFaceWalls));
    for (int i = 0; i < m_arHmqMb.GetSize(); ++i) {
        // No fresh object is assigned in this loop; it writes every column of kFaceWalls over the
        // element instead. A new column therefore needs its own line here.
        CHmqMb& wall = m_arHmqMb[i];
        wall.m_strName = kFaceWalls[i].name;
        wall.m_dHeight = kFaceWalls[i].height;
        wall.m_dBaseDepth = kFaceWalls[i].baseDepth;
        wall.m_dBaseSlope = kFaceWalls[i].baseSlope;
        wall.m_dTopWidth = kFaceWalls[i].topWidth;
        wall.m_dBaseWidth = kFaceWalls[i].baseWidth;
        wall.m_strHeightMode = kFaceWalls[i].heightMode;
        wall.m_dEarSpacing = kFaceWalls[i].earSpacing;
        wall.m_dEarBaseWidth = kFaceWalls[i].earBaseWidth;
    }

    // The wall libraries above get ready-made rows, but these lists, one for each side, start
    // empty.
    for (int side = 0; side < 2; ++side) {
        m_arDqSet[side].RemoveAll();
        m_arDqFyData[side].RemoveAll();
        m_arHmqSet[side].RemoveAll();
    }

    m_arZhdJk.SetSize(1);
    m_arZhdJk[0] = CZhdJk();
    m_arZhdJk[0].m_strStation = "0";
    // Cut and fill start with the same widening of 3.0 on both sides. The other fields of the row
    // keep their constructor values.
    m_arZhdJk[0].m_dCutWidenL = m_arZhdJk[0].m_dFillWidenL = 3.0;
    m_arZhdJk[0].m_dCutWidenR = m_arZhdJk[0].m_dFillWidenR = 3.0;

    for (int side = 0; side < 2; ++side) {
        m_arChaoTian[side].RemoveAll();
        m_arPsgLp[side].RemoveAll();
        m_arDrainDepth[side].RemoveAll();
    }
    m_arQchBt.RemoveAll();
    m_TopsoilIndex.Clear();
    m_arXgHdm.RemoveAll();

    m_arTshFlBl.SetSize(1);
    m_arTshFlBl[0] = CTshFlBl();
    m_arTshFlBl[0].m_strStation = "0";
    // Six shares in percent that add up to 100: 20 + 20 + 10 + 20 + 20 + 10. Changing one means
    // adjusting another to keep the sum.
    const double classes[] = {20.0, 20.0, 10.0, 20.0, 20.0, 10.0};
    // The copy does not check the target, so m_dPercent must have room for all six values.
    std::copy(std::begin(classes), std::end(classes), m_arTshFlBl[0].m_dPercent);

    m_arDzhFyD.RemoveAll();
    m_arDzhFyLx.RemoveAll();
    m_arHdmDdFy.RemoveAll();
    m_arHdmDzhFy.RemoveAll();

    // Two lines exist from the start, and only their names are set here; everything else in them
    // comes from the constructor.
    m_arShgX.SetSize(2);
    m_arShgX[0] = CShgX();
    m_arShgX[1] = CShgX();
    m_arShgX[0].m_strName = "一期";
    m_arShgX[1].m_strName = "二期";

    // Called once the tables hold their new contents, so anything it reads from them is already
    // the default data and results of the former project are not kept beside it.
    ResetResults();
    m_arSpareSections.RemoveAll();
}
