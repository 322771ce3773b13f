#include "crosssection/slope_template.h"

#include "crosssection/section_strings.h"
#include "geometry/number_text.h"
#include "platform/c_locale.h"
#include "platform/cstringarray.h"

#include <cmath>

namespace {

double SlopeNumber(const CString& text)
{
    return atof_c(text.GetString());
}

// The limit of a height control: the number left once the control word is taken out.
double ControlLimit(CString field, const char* word)
{
    field.Replace(word, "");
    return std::fabs(SlopeNumber(field));
}

} // namespace

CString ParseSlopeTemplate(CString text, CArray<CDataUnit>& steps)
{
    steps.RemoveAll();
    CStringArray groups;
    SplitLineGroups(text, groups);
    for (int g = 0; g < groups.GetSize(); ++g) {
        CStringArray fields;
        SplitString(groups[g], fields, ';');
        if (fields.GetSize() < 2)
            return "数据输入格式有误，格式应为“坡度;高差|坡度;高差”，即坡度与高差间以分号分隔，各组“坡度;高差”间"
                   "以“|”号分隔。坡度仅需输入1：m中的m值，垂直时输入0，水平或坡度很小时可用%，如0%表水平，-2%表由"
                   "中向外方向下2%，以%表示坡度时其后面的“高差”实际应输入水平距离。";
        const double d = SlopeNumber(fields[1]);
        if (std::fabs(d) < 1e-6)
            return "数据输入有误，“坡度”后的“高差(或平距)”不可输0。";
        CDataUnit step;
        if (fields[0].Find('%') >= 0) {
            step.x = d;
            step.y = std::fabs(d) * SlopeNumber(fields[0]) / 100.0;
        } else {
            step.x = SlopeNumber(fields[0]) * std::fabs(d);
            step.y = d;
        }
        CString control = fields.GetSize() > 2 ? fields[2] : CString();
        control.Trim();
        if (control.Find("自由") >= 0 || control.IsEmpty())
            step.nType = SlopeStepFree;
        else if (control.Find("强制") >= 0)
            step.nType = SlopeStepForced;
        else if (control.Find("变坡") >= 0)
            step.nType = SlopeStepChange;
        else if (control.Find("最大") >= 0)
            step.nType = SlopeStepMaxHeight;
        else
            step.nType = SlopeStepMinHeight;
        const double rise = std::fabs(step.y);
        if (step.nType == SlopeStepMaxHeight) {
            step.dHeight = ControlLimit(control, "最大");
            if (rise < 0.1)
                return "数据输入有误，控制类型为“最大坡高”控制，此边坡不应为平台，正常坡高不应太小。";
            if (rise + 0.001 > step.dHeight)
                return "数据输入有误，控制类型为“最大坡高”控制，此时后面的最大坡高应大于正常坡高。";
        } else if (step.nType == SlopeStepMinHeight) {
            step.dHeight = ControlLimit(control, "最小");
            if (rise < 0.1)
                return "数据输入有误，控制类型为“最小坡高”控制，此边坡不应为平台，正常坡高不应太小。";
            if (step.dHeight > rise - 0.001)
                return "数据输入有误，控制类型为“最小坡高”控制，该最小坡高应小于正常坡高。";
        }
        steps.Add(step);
    }
    return CString();
}
