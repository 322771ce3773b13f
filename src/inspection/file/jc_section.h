#pragma once
// The inspection records' section of the project file: the settings block, the layering rows,
// the section batches, then one block of typed rows per inspection table, and the section-end
// line. Record rows stand plain even in an enciphered file; every other line is enciphered.

#include "inspection/jc_model.h"
#include "inspection/jc_settings.h"

class CCryptFile;
struct CSectionReadStatus;

// Writes the section. A text that would not read back as it is written (a comma, a line break)
// is first brought into its safe form in the model or the settings themselves, and every place
// that changed is named to the user once.
void WriteJcSection(CCryptFile& file, CJcModel& model, CJcTableSettings& table);

// The record rows a model held before a read, whose texts' room the read takes over for the rows
// it reads instead of freeing every text and allocating it again.
struct CJcRowRoom {
    CArray<CJcModel::CFcJc> layerRows[2][CJcModel::LayerKindCount];
    CArray<CJcModel::CJgwJc> structureRows[CJcModel::StructureKindCount][2];
};
// The model's rows, taken out of it.
CJcRowRoom TakeJcRows(CJcModel& model);

// Reads the section after its marker line into a model and settings as a new project has them.
// A block cut short ends at the section-end line, at another block's opening line and at a
// section marker, which is handed back to the file for the document; status says whether the
// section was read whole. Rows are read into the room of those of room where it has them.
void ReadJcSection(CCryptFile& file, int version, CJcModel& model, CJcTableSettings& table,
                   CSectionReadStatus& status, CJcRowRoom room = {});
