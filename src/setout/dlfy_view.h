#pragma once
// The local curve setting-out view, a table view of the main frame (window 1007). Its curve
// kinds, computations, stake-out tables and project-file section join it later.

#include "table/table_view.h"

class CDlFyView : public CTableView {
public:
    explicit CDlFyView(QWidget* parent = nullptr) : CTableView(parent) {}
};
