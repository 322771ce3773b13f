#pragma once
// The local setting-out section of the project file: the settings block, then one block of typed
// rows per setting-out kind, values joined by ",", and the section-end line. Rows of older files
// are read by the rules of the version that wrote them.

#include "platform/cstring.h"
#include "setout/dlfy_model.h"

class CCryptFile;
struct CSectionReadStatus;

// What the section keeps of the table the stake-outs are shown in.
struct CDlFyTableSettings {
    enum { HeaderTextCount = 12 };
    int angleDecimals = 1;
    int distanceDecimals = 3;
    int coordDecimals = 3;
    int elevationDecimals = 3;
    int stationDecimals = 3;
    int slopeDecimals = 3;
    int fitPaperWidth = 1;
    int fitPaperHeight = 1;
    int rowsAbove = 1;
    int rowsBelow = 1;
    CString headerTexts[HeaderTextCount];
};

// One block of rows: its name, the data-input key of its kind, the number of values of a row and
// the record field of each value, in file order.
struct CDlFyBlockFormat {
    const char* name;
    const char* key;
    int count;
    const int* fields;   // null: the record's own order
};

// The fifteen blocks every save writes, in their order, then the junction's, written only when
// it holds rows.
enum { DlFyBlockCount = 16 };
extern const CDlFyBlockFormat kDlFyBlocks[DlFyBlockCount];

// Writes the section. A text that would not read back as it is written (a separator, a line
// break) is first brought into its safe form in the model or the settings themselves, and every
// place that changed is named to the user once.
void WriteDlFySection(CCryptFile& file, CDlFyModel& model, CDlFyTableSettings& table);

// Reads the section after its marker line into a model and settings as a new project has them,
// appending the rows of every block met. A block cut short ends at the section-end line, at
// another block's opening line and at a section marker, which is handed back to the file for the
// document; status says whether the section was read whole.
void ReadDlFySection(CCryptFile& file, int version, CDlFyModel& model, CDlFyTableSettings& table,
                     CSectionReadStatus& status);
