#pragma once
// The survey tools' section of the project file: the settings block, one block of stored rows per
// tool, and the section-end line.

#include "model/fresh_header_texts.h"
#include "platform/cstring.h"

class CAuxModel;
class CCryptFile;
struct CSectionReadStatus;

// What the section keeps of the table the tools are shown in, with a new project's values.
struct CAuxTableSettings {
    enum { HeaderTextCount = 12 };
    int angleUnit = 1;
    int angleDecimals = 2;
    int distanceDecimals = 4;
    int coordDecimals = 4;
    int elevationDecimals = 4;
    int stationDecimals = 3;
    int slopeDecimals = 3;
    int latLonDecimals = 4;
    int fitPaperWidth = 1;
    int fitPaperHeight = 1;
    int rowsAbove = 1;
    int rowsBelow = 1;
    CString headerTexts[HeaderTextCount] = {
        kFreshHeaderTexts[0], kFreshHeaderTexts[1], kFreshHeaderTexts[2],  kFreshHeaderTexts[3],
        kFreshHeaderTexts[4], kFreshHeaderTexts[5], kFreshHeaderTexts[6],  kFreshHeaderTexts[7],
        kFreshHeaderTexts[8], kFreshHeaderTexts[9], kFreshHeaderTexts[10], kFreshHeaderTexts[11]};
};

// The block name of each tool, by the position of its key in CAuxModel::kToolKeys.
extern const char* const kToolBlockNames[26];

// Writes the section from the tools' stores and settings. A text that would not read back as it
// is written (a separator, a line break) is first brought into its safe form in the model or the
// table settings themselves, and every place that changed is named to the user once.
void WriteToolsSection(CCryptFile& file, CAuxModel& model, CAuxTableSettings& table);

// Reads the section after its marker line into a model and table settings as a new project has
// them. A value outside what the program can work with keeps the new project's value. Files up to
// version 680 numbered the coordinate systems from 0 and kept no four parameters of their own. A
// block cut short ends at any line of the section's frame; another section's marker ends the
// section and is handed back to the file for the document; status says whether the section was
// read whole.
void ReadToolsSection(CCryptFile& file, int version, CAuxModel& model, CAuxTableSettings& table,
                      CSectionReadStatus& status);
