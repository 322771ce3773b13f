#pragma once
// The rows of an input table written out for other programs: the table's own layout as text,
// CSV or CASS coordinates, and the ground-line forms other survey software reads.

#include "platform/cfile.h"
#include "platform/cstring.h"
#include "platform/cstringarray.h"

#include <vector>

// The export formats, in the order the export dialog lists them.
enum ExportFormat {
    ExportSameLayout = 0,
    ExportGroundLineXyz = 1,
    ExportGroundLineThreeLines = 2,
    ExportGroundLineSingleLine = 3,
};
// The file types, in the order the export dialog lists them.
enum ExportFileType { ExportTxt = 0, ExportCsv = 1, ExportCassDat = 2 };

struct CDataExportChoice {
    int format = ExportSameLayout;
    int fileType = ExportTxt;
    bool utf8 = false;
    // The table's own layout writes columns 1 to lastColumn; the CASS form needs to know
    // whether the table has an attribute column at all.
    int lastColumn = 0;
    int columnCount = 0;
};

// One grid row's texts, column 0 its row number.
using CExportRow = const CStringArray*;

// The ANSI files, and every ground-line form, are GBK, which the programs reading them know alone:
// the refusal naming the first cell that holds another character, by its row (rows counted from 1
// in their order); empty when there is none, or when the file is UTF-8.
CString ExportRowsBeyondGbk(const CDataExportChoice& choice, const std::vector<CExportRow>& rows);

// The lines of the rows in the chosen form, each ended by "\n" for a text-mode file; the CSV
// title line comes first.
void WriteExportRows(CStdioFile& file, const CDataExportChoice& choice, const CStringArray& titles,
                     const std::vector<CExportRow>& rows);

// A ground-line row of station, centre elevation, left and right side as the three lines of the
// 3-D and the offset forms, and as the single line of the offset form.
void GroundLineThreeLines(const CStringArray& row, CString lines[3]);
CString GroundLineSingleLine(const CStringArray& row);
