#pragma once
// The local curve setting-out view, a table view of the main frame (window 1007). So far it holds
// how many rows each setting-out kind has, which the navigation panel reads, and the kind it was
// last asked to compute; the row records, computations, stake-out tables and project-file section
// join it later.

#include "platform/cstring.h"
#include "table/table_view.h"

class CDlFyView : public CTableView {
public:
    enum { KindCount = 16 };

    explicit CDlFyView(QWidget* parent = nullptr) : CTableView(parent) {}

    // The data-input keys of the setting-out kinds, in the order of the view's row lists.
    static const char* const kKindKeys[KindCount];
    // The position of a key among them, -1 for another key.
    static int FindKind(const CString& key);
    // Rows typed of a kind; 0 for a key that is no setting-out kind.
    int GetRowCount(const CString& key) const;
    // The compute dispatcher; so far it keeps the kind it was asked for (the empty key and -1:
    // no computed kind).
    void Calculate(CString key, int n);

    // Rows of each kind, in the order of kKindKeys; the row records take their place when the
    // setting-out kinds join.
    int m_nRowCount[KindCount] = {};
    CString m_strCalcKey;    // the computed kind, empty for none
};
