#pragma once

#include "alignment/pmzd_view.h"
#include "crosssection/hdm.h"
#include "datainput/data_view.h"
#include "document/vaza_doc.h"
#include "tunnel/sui_dao.h"

// The data-input view of a benchmark program with the models it stores into, as the running
// program has them. They are widgets or hold them, so they are made on first use, after the
// application object, and end before it.
struct DataViewModels {
    CVazaDoc doc;
    CPmZdView line;
    CHdm sections;
    CSuiDao tunnel;
    CDataView view;
};

// Made on the first call, with the process pointers set to them; the view is neither sized nor
// shown.
DataViewModels& BenchModels();

// Lays out a kind for its store: a kind laid out by its own table keeps its columns, one without
// gets plain ones up to `columns`; `rows` empty rows come before the blank one.
void LayOutForStore(CDataView& view, const char* key, int columns, int rows);

// RunWidgetBenchmarks that ends the models made by BenchModels and clears the process pointers.
int RunDataViewBenchmarks(int argc, char** argv);
