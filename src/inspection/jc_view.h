#pragma once
// The construction inspection records view, a table view of the main frame (window 1010). Its
// layering, records, sheets and project-file section join it later.

#include "table/table_view.h"

class CJcView : public CTableView {
public:
    explicit CJcView(QWidget* parent = nullptr) : CTableView(parent) {}
};
