#pragma once
// The survey calculation tools view, a table view of the main frame (window 1008). Its tools,
// their tables and the project-file section join it later.

#include "table/table_view.h"

class CAuxView : public CTableView {
public:
    explicit CAuxView(QWidget* parent = nullptr) : CTableView(parent) {}
};
