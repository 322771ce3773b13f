#pragma once
// What model code (computations, records, file sections) needs of the document, the drawing views
// and the process's other models, so that it includes no window or application header. The
// application answers from its process-wide objects; where they are not set (a test without
// windows) a model reads as a new project's and shows nothing.

#include "platform/cstring.h"

class CBridge;
class CHdm;

namespace model_host {

// The version of the project file being read; readers convert older rows by it.
int FileVersion();
// Set while files are read only for the combined route drawings: nothing visible may change.
bool IsQuietLoad();

// The fault text of a checked table, shown in both drawing views in place of a drawing; an empty
// text shows the drawings again.
void ReportTableFault(const CString& message);
// The same for the main drawing view alone.
void ShowNoDrawingText(const CString& text);

// The cross-section and bridge models, null where the process has none.
CHdm* CrossSectionModel();
CBridge* BridgeModel();

} // namespace model_host
