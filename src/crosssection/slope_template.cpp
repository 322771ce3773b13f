/*
 * Turns slope-template text into run-and-rise steps and works out which stretch of a step is
 * tested against the ground. ParseSlopeTemplate empties the caller's array, then converts one
 * group at a time, and a group is added only after all its checks pass. The control it stores in
 * nType settles whether dHeight holds a limit, and GetGroundTestVector relies on that pairing.
 */
#include "crosssection/slope_template.h"

#include "crosssection/input_columns.h"
#include "crosssection/section_strings.h"
#include "model/kept_columns.h"

#include <cmath>

namespace {

// The limit of a height control: the number left once the control word is taken out, read
// whole; empty, else the refusal of the number.
CString ReadControlLimit(CString field, const char* word, double& limit)
{
    field.Replace(word, "");
    const CString fault = ReadTextNumber(field, limit);
    // The sign is dropped because the limit is compared with the size of the rise, so -8 and 8
    // both mean 8.
    limit = std::fabs(limit);
    return fault;
}

} // namespace

CString ParseSlopeTemplate(const CString& text, CArray<CDataUnit>& steps)
{
    steps.RemoveAll();
    // Every template table is parsed on each check of all tables: the groups are read in place.
    return ReadLineGroups(text, [&steps](const CLineGroup& fields) -> CString {
        if (fields.count < 2)
            return "数据输入格式有误，格式应为“坡度;高差|坡度;高差”，即坡度与高差间以分号分隔，各组“坡度;高差”间"
                   "以“|”号分隔。坡度仅需输入1：m中的m值，垂直时输入0，水平或坡度很小时可用%，如0%表水平，-2%表由"
                   "中向外方向下2%，以%表示坡度时其后面的“高差”实际应输入水平距离。";
        if (CString fault = fields.Fault(cross_section_columns::kLineStep); !fault.IsEmpty())
            return fault;
        const double d = fields.Number(1);
        if (std::fabs(d) < 1e-6)
            return "数据输入有误，“坡度”后的“高差(或平距)”不可输0。";
        CDataUnit step;
        // With a percent sign the second number is the run, and the gradient's sign alone sets the
        // rise: "-2%;3" gives run 3, rise -0.06.
        if (fields.fields[0].find('%') != std::string_view::npos) {
            step.x = d;
            step.y = std::fabs(d) * fields.Number(0) / 100.0;
        } else {
            // Here the second number is the signed rise, and its sign must not turn the run:
            // "1.5;-6" gives run 9, rise -6.
            step.x = fields.Number(0) * std::fabs(d);
            step.y = d;
        }
        CString control = fields.count > 2 ? CString(fields.fields[2]) : CString();
        control.Trim();
        // The first matching word wins, and an unrecognised word reaches the minimum-height
        // branch, where its text must still read as a number.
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
            if (CString fault = ReadControlLimit(control, "最大", step.dHeight); !fault.IsEmpty())
                return fault;
            // The derived rise is tested, so "2%;3", rising 0.06, is refused here.
            if (rise < 0.1)
                return "数据输入有误，控制类型为“最大坡高”控制，此边坡不应为平台，正常坡高不应太小。";
            if (rise + 0.001 > step.dHeight)
                return "数据输入有误，控制类型为“最大坡高”控制，此时后面的最大坡高应大于正常坡高。";
        } else if (step.nType == SlopeStepMinHeight) {
            if (CString fault = ReadControlLimit(control, "最小", step.dHeight); !fault.IsEmpty())
                return fault;
            if (rise < 0.1)
                return "数据输入有误，控制类型为“最小坡高”控制，此边坡不应为平台，正常坡高不应太小。";
            if (step.dHeight > rise - 0.001)
                return "数据输入有误，控制类型为“最小坡高”控制，该最小坡高应小于正常坡高。";
        }
        steps.Add(step);
        return CString();
    });
}

void GetGroundTestVector(const CDataUnit& step, double& run, double& rise)
{
    run = step.x;
    rise = step.y;
    if (step.nType == SlopeStepMaxHeight && std::fabs(step.y) >= 1e-9) {
        rise = step.y >= 0.0 ? step.dHeight : -step.dHeight;
        // Run and rise scale together to keep the gradient: run 9, rise -6 with limit 8 becomes
        // run 12, rise -8.
        run = step.x * rise / step.y;
    }
}
