#pragma once
// The traverse and levelling adjustment view, a table view of the main frame (window 1002). Its
// adjustment scheme, data, tables and project-file section join it later.

#include "table/table_view.h"

class CDxView : public CTableView {
public:
    explicit CDxView(QWidget* parent = nullptr) : CTableView(parent) {}
};
