/*
 * Recognises the frame of a project file: it gives each section its marker text, finds which
 * section a line opens, and turns the version line into a number. Both section functions rest on
 * one table indexed by ProjectSection.
 */
#include "document/project_file_format.h"

#include "model/kept_columns.h"

#include <cmath>

namespace {

// The entries stand in the order of ProjectSection, since the enum value is the index.
const char* const kMarkers[ProjectSectionCount] = {
    "--------导线平差--------",
    "--------全线测设--------",
    "--------桥梁--------",
    "--------横断面及土石方量--------",
    "--------检测资料--------",
    "--------隧道--------",
    "--------局部测设--------",
    "--------常用工具--------",
    "--------图形--------",
};

} // namespace

const char* ProjectSectionMarker(int section)
{
    return section >= 0 && section < ProjectSectionCount ? kMarkers[section] : "";
}

int FindSectionMarker(const CString& line, bool withGraphics)
{
    // Every marker begins with a hyphen, which never stands inside a double-byte character.
    if (line.Find('-') < 0)
        return -1;
    for (int section = 0; section < ProjectSectionCount; ++section) {
        if (section == SectionGraphics && !withGraphics)
            continue;
        if (line.Find(kMarkers[section]) >= 0 ||
            (section == SectionInspection && line.Find(kOldInspectionMarker) >= 0))
            return section;
    }
    return -1;
}

bool ReadProjectFileVersion(CString line, int& version)
{
    double value = 0.0;
    // Digits that give a fraction, such as 13500.5, are turned down as well.
    if (line.Trim().FindOneOf("0123456789") < 0)
        value = 0.0;
    else if (!ReadTextNumber(line, value).IsEmpty() || value != std::floor(value))
        return false;
    version = static_cast<int>(value);
    return true;
}
