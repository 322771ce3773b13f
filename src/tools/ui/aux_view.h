#pragma once
// The survey calculation tools view, a table view of the main frame (window 1008). So far it holds
// the row store of every tool, what the user typed into its table, and the tool it was last set up
// for; the tools, their tables and the project-file section join it later.

#include "platform/cstring.h"
#include "platform/cstringarray.h"
#include "table/table_view.h"

class CAuxView : public CTableView {
public:
    enum { ToolCount = 26 };

    explicit CAuxView(QWidget* parent = nullptr) : CTableView(parent) {}

    // The tool keys in the order of their row stores.
    static const char* const kToolKeys[ToolCount];
    // The position of a key among them, -1 for another key.
    static int FindTool(const CString& key);
    // Rows stored for a tool; 0 for a key that is no tool.
    int GetRowCount(const CString& key) const;
    // Sets the view up for one tool; so far it keeps the tool's key.
    void SelectTool(CString key);

    // One array per tool key: element i holds the text of table row i + 1, its input cells
    // joined by ",".
    CStringArray m_arrToolRows[ToolCount];
    CString m_strToolKey;    // the tool set up, empty for none
};
