#pragma once
// The frame of a project file: three plain header lines, then the sections in a fixed order,
// each opened by its marker line and closed by the section-end line.

#include "platform/cstring.h"

inline constexpr const char* kPlainProjectHeader = "Tesselin文件";
inline constexpr const char* kEncryptedProjectHeader = "Tesselin加密文件";
inline constexpr int kProjectFileVersion = 13500;
inline constexpr const char* kSectionEndLine = "----------------------------";
// Older files kept part of the inspection records under this marker; it is read, never written.
inline constexpr const char* kOldInspectionMarker = "--------横断面分层--------";

// The sections in the order they are written.
enum ProjectSection {
    SectionTraverse,
    SectionWholeLine,
    SectionBridges,
    SectionCrossSections,
    SectionInspection,
    SectionTunnel,
    SectionLocalSetout,
    SectionTools,
    SectionGraphics,
    ProjectSectionCount
};

const char* ProjectSectionMarker(int section);

// The section a line starts: the first marker, in reading order, that the line holds anywhere;
// -1 for none. The graphics marker counts only with withGraphics; the old inspection marker starts
// the inspection section.
int FindSectionMarker(const CString& line, bool withGraphics);

// The version a project file's second line gives, blanks aside: a line of words reads as version
// 0, the oldest layout; false for digits that do not read whole ("1350O"), which no layout of the
// file is read by.
bool ReadProjectFileVersion(CString line, int& version);
