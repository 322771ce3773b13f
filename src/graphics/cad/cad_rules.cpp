/*
 * Translates between type texts and entity classes by scanning one table in either direction; both
 * functions return an empty string when no row fits.
 */
#include "graphics/cad/cad_rules.h"

namespace {

struct CTypeClass {
    const char* type;
    const char* className;
};

const CTypeClass kTypeClasses[] = {
    {"多段线", "AcDbPolyline"},      {"二维多段线", "AcDb2dPolyline"}, {"三维多段线", "AcDb3dPolyline"},
    {"样条曲线", "AcDbSpline"},      {"块参照", "AcDbBlockReference"}, {"文字", "AcDbText"},
    {"多行文字", "AcDbMText"},       {"点", "AcDbPoint"},              {"直线", "AcDbLine"},
    {"圆心", "AcDbCircle"},          {"圆弧", "AcDbArc"},
};

} // namespace

CString CadClassOfTypeText(const CString& typeText)
{
    for (const CTypeClass& item : kTypeClasses)
        if (typeText == item.type)
            return item.className;
    return CString();
}

CString CadTypeTextOfSample(const CString& className)
{
    // This test comes before the scan because the table's own row for the class would give "多行文字"
    // instead.
    if (className == "AcDbMText")
        return "文字";
    for (const CTypeClass& item : kTypeClasses)
        if (className == item.className)
            return item.type;
    return CString();
}
