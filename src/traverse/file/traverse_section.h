#pragma once
// The traverse section of the project file: the scheme block, which also holds three settings of
// the network drawing, the result tables' settings and the sign-off texts, then the block of the
// input rows, fifteen texts a row joined by ",". Computed results are not stored.

#include "platform/cstring.h"
#include "traverse/dx_model.h"

class CCryptFile;
struct CSectionReadStatus;

// What the section keeps of the network drawing and of the table the results are shown in.
struct CDxTableSettings {
    enum { HeaderTextCount = 12 };
    int knownPointType = 2;
    int otherPointType = 3;
    double ellipseScale = 1.0;
    int angleUnit = 1;
    int angleDecimals = 0;
    int distanceDecimals = 3;
    int coordDecimals = 3;
    int heightDiffDecimals = 3;
    int elevationDecimals = 3;
    int fitPaperWidth = 1;
    int fitPaperHeight = 0;
    int rowsAbove = 1;
    int rowsBelow = 1;
    CString headerTexts[HeaderTextCount];
};

// The row texts in file order: name, angle, side, height difference, section length, X, Y, H,
// remark, observed X, Y, H, back-, intermediate and foresight.
enum { DxRowTextCount = 15 };
extern CString CDxModel::CUnit::* const kDxRowTexts[DxRowTextCount];

// Writes the section. A text that would not read back as it is written (a separator, a line
// break) is first brought into its safe form in the model or the settings themselves, and every
// place that changed is named to the user once.
void WriteTraverseSection(CCryptFile& file, CDxModel& model, CDxTableSettings& table);

// Reads the section after its marker line into a model and settings as the reset left them,
// appending the rows of every data block met. A value outside its range keeps its default. A
// block cut short ends at the section-end line, at the other block's opening line and at a
// section marker, which is handed back to the file for the document; status says whether the
// section was read whole. The geodesy is set up when a scheme block was read. Rows are read into
// the records of room, the rows the model held before, where it has them.
void ReadTraverseSection(CCryptFile& file, int version, CDxModel& model, CDxTableSettings& table,
                         CSectionReadStatus& status, CArray<CDxModel::CUnit> room = {});
