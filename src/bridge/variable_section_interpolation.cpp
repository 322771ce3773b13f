// A variable-section template's components at a height above (or below) its start section:
// interpolated toward its end template, or tapered by its slope ratios and rebuilt.

#include "alignment/pmzd_view.h"
#include "bridge/bridge.h"
#include "bridge/bridge_geometry.h"
#include "bridge/input_columns.h"
#include "geometry/number_text.h"
#include "model/model_host.h"
#include "platform/cstringarray.h"

#include <cmath>

namespace {

// Below this a height is the start section itself, a slope ratio 0.
constexpr double kNoHeight = 1e-10;
constexpr double kSameSlope = 1e-6;
constexpr const char* kSectionsDiffer = "渐变开始结构模板中结构数据与渐变结束模板中不相同，无法渐变。";
constexpr const char* kNegativeSize = "施工高度有误，尺寸无法渐变到负值。";
// Without a whole-line model sizes are written as a new project writes distances.
constexpr int kNewProjectLengthDecimals = 3;

// Reads the decimals once at construction, so the sizes written through one instance share one
// rounding, in the unit texts as in the tapered items.
class SectionNumbers {
public:
    SectionNumbers()
    {
        if (const CPmZdView* line = model_host::WholeLineModel())
            m_decimals = line->m_nDistanceDecimals;
    }
    CString operator()(double value) const { return FormatDouble(value, -m_decimals); }

private:
    int m_decimals = kNewProjectLengthDecimals;
};

// t = 0 gives from and t = 1 gives to; t is not clamped, so a height outside the transition
// extrapolates. From 2.0 to 3.0 at t = 0.25 gives 2.25.
double LinearBetween(double from, double to, double t)
{
    return from + t * (to - from);
}

// out sets the count, so start and end must hold at least as many points. Only x and y are
// written; whatever else a point carries, such as its bulge, stays as out already had it.
void InterpolatePoints(CArray<CCadPt>& out, const CArray<CCadPt>& start, const CArray<CCadPt>& end, double t)
{
    for (int k = 0; k < out.GetSize(); ++k) {
        out[k].x = LinearBetween(start[k].x, end[k].x, t);
        out[k].y = LinearBetween(start[k].y, end[k].y, t);
    }
}

// Lengths toward the end template's, keeping the start's marks of a perpendicular axis.
CString InterpolateUnit(CBridge::CQlJgUnit& o, const CBridge::CQlJgUnit& s, const CBridge::CQlJgUnit& e,
                        const CString& form, double t, const SectionNumbers& number)
{
    // The points are paired by index below, so unequal counts must be refused first.
    if (s.m_aCorner.GetSize() != e.m_aCorner.GetSize() || s.m_aCross.GetSize() != e.m_aCross.GetSize())
        return kSectionsDiffer;
    // The sign of a size is a mark, not a magnitude, so it is taken off before blending and put
    // back from the start. Sizes -2.0 and 3.0 at t = 0.5 give 2.5 and then -2.5; blending them
    // signed would give 0.5.
    o.m_dSizeA = LinearBetween(std::fabs(s.m_dSizeA), std::fabs(e.m_dSizeA), t);
    o.m_dSizeB = LinearBetween(std::fabs(s.m_dSizeB), std::fabs(e.m_dSizeB), t);
    o.m_dRadius = LinearBetween(std::fabs(s.m_dRadius), std::fabs(e.m_dRadius), t);
    if (s.m_dSizeA < 0.0)
        o.m_dSizeA = -o.m_dSizeA;
    if (s.m_dSizeB < 0.0)
        o.m_dSizeB = -o.m_dSizeB;
    o.m_ptCenter.x = LinearBetween(s.m_ptCenter.x, e.m_ptCenter.x, t);
    o.m_ptCenter.y = LinearBetween(s.m_ptCenter.y, e.m_ptCenter.y, t);
    InterpolatePoints(o.m_aCorner, s.m_aCorner, e.m_aCorner, t);
    InterpolatePoints(o.m_aCross, s.m_aCross, e.m_aCross, t);

    // The unit was copied from the start, so its text still shows the start's sizes. Free-form
    // units are left with none.
    o.m_strSizeText.Empty();
    if (form == "圆形") {
        o.m_strSizeText = "D" + number(o.m_dSizeA);
    } else if (form.Find("其他") != 0) {
        o.m_strSizeText = number(o.m_dSizeA) + "×" + number(o.m_dSizeB);
        o.m_strSizeText.Replace("-", "⊥");
        if (form.Find("圆端") == 0)
            o.m_strSizeText += "圆端R" + number(o.m_dRadius);
        else if (form.Find("圆角") == 0)
            o.m_strSizeText += "圆角R" + number(o.m_dRadius);
    }
    return CString();
}

// One coded item tapered by the slope ratios at height h, or why it cannot be; an empty item
// when it has too few fields to be a unit.
CString TaperItem(const CString& item, const CBridge::CQlJg& start, int k, const CBridge::CBjmQlJgMb& varTemplate,
                  double h, const SectionNumbers& number, CString& tapered)
{
    tapered.Empty();
    CStringArray f;
    SplitString(item, f, ';');
    // The start template's sizes, which its check found its size fields to take.
    const auto size = [&f](int i) { return TakenNumber(bridge_columns::kSizeFields[i], f[i]); };
    // The number and centre pass through unchanged, so an item tapers about its own centre.
    const CString head = f.GetSize() >= 3 ? f[0] + ";" + f[1] + ";" + f[2] + ";" : CString();
    if (start.m_strForm.Find("圆形") >= 0) {
        if (f.GetSize() < 4)
            return CString();
        // The ratio acts on the radius, so the diameter field is halved here and doubled again
        // when written.
        const double r = ApplySlopeRatio(size(3) * 0.5, h, varTemplate.m_dSlopeH);
        if (r <= 0.0)
            return kNegativeSize;
        tapered = head + number(2 * r);
        return CString();
    }
    if (f.GetSize() < 5)
        return CString();
    const double a = std::fabs(size(3) * 0.5);
    const double b = std::fabs(size(4) * 0.5);
    // Needed before the transverse half length, which subtracts it for round ends. With a = 3 and
    // b = 1, if the whole half length 4 tapers to 3.5 and b to 0.8, ha is 2.7 and the sizes
    // written are 5.4 and 1.6.
    const double hb = ApplySlopeRatio(b, h, varTemplate.m_dSlopeZ);
    // Round ends: the whole transverse half length tapers, the end diameter with the other ratio.
    const double ha = start.m_strForm.Find("圆端") >= 0 ? ApplySlopeRatio(a + b, h, varTemplate.m_dSlopeH) - hb
                                                        : ApplySlopeRatio(a, h, varTemplate.m_dSlopeH);
    if (ha <= 0.0 || hb < 0.0)
        return kNegativeSize;
    // The halves lost their sign above, so the mark is read again from the field's text: "-4"
    // tapered to a half of 1.8 is written as -3.6.
    const double sizeA = f[3].Find('-') == 0 ? -2 * ha : 2 * ha;
    const double sizeB = f[4].Find('-') == 0 ? -2 * hb : 2 * hb;
    tapered = head + number(sizeA) + ";" + number(sizeB);
    // The corner radius is carried over without taper, from the start's unit at the same index or,
    // if there is none, from the field itself.
    if (f.GetSize() >= 6) {
        const double radius = k < start.m_aUnit.GetSize() ? start.m_aUnit[k].m_dRadius : size(5);
        tapered += ";" + number(radius);
    }
    return CString();
}

} // namespace

// Returns "" or the fault. After a fault, out may be partly filled, so callers must test the text
// before using it. The start and end components must already have been parsed into the template,
// which the check of the variable-section templates does.
CString CBridge::InterpolateVariableSection(const CBjmQlJgMb& varTemplate, double h, CArray<CQlJg>& out) const
{
    const CArray<CQlJg>& starts = varTemplate.m_aStartJg;
    const CArray<CQlJg>& ends = varTemplate.m_aEndJg;
    if (starts.IsEmpty())
        return "渐变开始结构模板不存在。";
    out.SetSize(starts.GetSize());
    // The start section is copied whole, keeping its own size text and unrounded values.
    if (std::fabs(h) < kNoHeight) {
        for (int i = 0; i < starts.GetSize(); ++i)
            out[i] = starts[i];
        return CString();
    }
    const SectionNumbers number;

    if (!ends.IsEmpty()) {
        if (ends.GetSize() != starts.GetSize())
            return kSectionsDiffer;
        // Both heights are signed, so a downward transition works alike: h = -1 of -4 gives 0.25.
        // The template check refuses heights under 0.1 in magnitude, which keeps the divisor from
        // zero.
        const double t = h / varTemplate.m_dHeight;
        for (int i = 0; i < starts.GetSize(); ++i) {
            const CQlJg& start = starts[i];
            const CQlJg& end = ends[i];
            CQlJg& o = out[i];
            // The copy also gives the units and their point arrays the sizes that the blending
            // below writes into.
            o = start;
            o.m_strSize.Empty();
            if (o.m_aUnit.GetSize() != end.m_aUnit.GetSize())
                return kSectionsDiffer;
            for (int j = 0; j < o.m_aUnit.GetSize(); ++j) {
                const CString fault = InterpolateUnit(o.m_aUnit[j], start.m_aUnit[j], end.m_aUnit[j], start.m_strForm, t, number);
                if (!fault.IsEmpty())
                    return fault;
            }
        }
        return CString();
    }

    for (int i = 0; i < starts.GetSize(); ++i) {
        const CQlJg& start = starts[i];
        CQlJg& o = out[i];
        o = start;
        if (start.m_strForm.Find("其他") >= 0)
            return "渐变开始结构模板中使用其他结构形式，无法使用坡比渐变，请输入渐变结束模板。";
        // A circle has a single diameter and TaperItem applies only the transverse ratio to it, so
        // a differing longitudinal ratio could not be honoured.
        if (start.m_strForm.Find("圆形") >= 0 && std::fabs(varTemplate.m_dSlopeH - varTemplate.m_dSlopeZ) > kSameSlope)
            return "渐变开始结构模板中使用其他圆形结构，纵横坡比必须地相同，请输入渐变结束模板。";
        o.m_strSize.Empty();
        CStringArray items;
        SplitString(start.m_strSize, items, '|');
        for (int k = 0; k < items.GetSize(); ++k) {
            CString tapered;
            const CString fault = TaperItem(items[k], start, k, varTemplate, h, number, tapered);
            if (!fault.IsEmpty())
                return fault;
            // Items with too few fields are dropped before the separator is added, so no empty
            // item appears between bars.
            if (tapered.IsEmpty())
                continue;
            if (!o.m_strSize.IsEmpty())
                o.m_strSize += "|";
            o.m_strSize += tapered;
        }
        // Until this call the units are still the start's; it must follow the loop, once the
        // tapered size text is complete.
        const CString fault = o.ComputeUnits();
        if (!fault.IsEmpty())
            return "变截面模板渐变发生错误：" + fault;
    }
    return CString();
}
