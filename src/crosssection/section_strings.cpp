#include "crosssection/section_strings.h"

#include "geometry/number_text.h"
#include "platform/c_locale.h"

#include <cmath>

namespace {

// The groups between "|", after blanks are removed and trailing "|" dropped.
void SplitGroups(CString text, CStringArray& groups)
{
    text.Remove(' ');
    text.Remove('\t');
    text.TrimRight('|');
    SplitString(text, groups, '|');
}

} // namespace

CString ParseSlopeSegments(CString text, CArray<CDataUnit>& units)
{
    CStringArray groups;
    SplitGroups(text, groups);
    units.RemoveAll();
    for (int i = 0; i < groups.GetSize(); ++i) {
        CStringArray fields;
        SplitString(groups[i], fields, ';');
        if (fields.GetSize() != 2)
            return "数据输入格式有误，格式应为“坡度;高度或宽度|坡度;高度或宽度”，即坡度与高度或宽度间以分号分隔，各组“坡度;高度或宽度”间以“|”号分隔。坡度仅需输入1：m中的m值，垂直时输入0，水平可输大于或等于1000的数，m值大于1时应输入宽度，否则输入高差。";
        const double v = atof_c(fields[1]);
        if (std::fabs(v) < 0.000001)
            return "数据输入有误，“坡度”后的“高度或宽度”不可输0。";
        const double m = atof_c(fields[0]);
        CDataUnit unit;
        if (std::fabs(m) >= 1000.0) {
            unit.x = v;
        } else if (std::fabs(m) > 1.0) {
            unit.x = v;
            unit.y = std::fabs(v) / m;
        } else {
            unit.x = std::fabs(v) * m;
            unit.y = v;
        }
        units.Add(unit);
    }
    return CString();
}
