#pragma once

#include "alignment/pmzd_view.h"
#include "crosssection/hdm.h"
#include "datainput/data_view.h"
#include "document/vaza_doc.h"
#include "tunnel/sui_dao.h"

#include <source_location>

// The data-input view of a benchmark source with the models it stores into, as the running
// program has them. They are widgets or hold them, so they are made on first use, after the
// application object, and end before it.
struct DataViewModels {
    CVazaDoc doc;
    CPmZdView line;
    CHdm sections;
    CSuiDao tunnel;
    CDataView view;
};

// The calling source's models, made on its first call and ended before the application object;
// every call points the process pointers at them. The view is neither sized nor shown.
DataViewModels& BenchModels(std::source_location caller = std::source_location::current());

// Lays out a kind for its store: a kind laid out by its own table keeps its columns, one without
// gets plain ones up to `columns`; `rows` empty rows come before the blank one.
void LayOutForStore(CDataView& view, const char* key, int columns, int rows);
