#pragma once
// The exports of a table view made as a user makes them ("文本" with its dialog answered, "WORD"
// and "EXCEL" with the file named and "完成" pressed), and the cells of what they wrote as
// independent readers find them: Python's csv module, openpyxl, ElementTree.

#include "openpyxl_reading.h"
#include "scripted_interaction.h"
#include "test_support.h"

#include "platform/codepage.h"
#include "table/export_text_set_dlg.h"
#include "table/table_view.h"

#include <QComboBox>
#include <QPushButton>

#include <map>
#include <string>

// The body of the .docx as ElementTree reads it, and W the namespace of its elements.
inline constexpr char kReadWordBody[] =
    "import sys, zipfile, xml.etree.ElementTree as ET\n"
    "W = '{http://schemas.openxmlformats.org/wordprocessingml/2006/main}'\n"
    "body = ET.fromstring(zipfile.ZipFile(sys.argv[1]).read('word/document.xml')).find(W + 'body')\n";

// The whole table exported through "文本" as ANSI txt or csv into the file: its bytes.
inline std::string ExportedTableText(CTableView& view, const CString& path, bool csv)
{
    Responder().AnswerDialog<CExportTextSetDlg>(IDOK, [csv](CExportTextSetDlg& dialog) {
        dialog.m_cbContent->setCurrentIndex(CExportTextSetDlg::CONTENT_ALL);
        dialog.OnCbnSelchangeContent();
        dialog.m_cbFormat->setCurrentIndex(csv ? CExportTextSetDlg::FORMAT_CSV : CExportTextSetDlg::FORMAT_TXT);
        dialog.m_cbEncoding->setCurrentIndex(CExportTextSetDlg::ENCODING_ANSI);
    });
    Responder().AnswerFileDialog(path);
    view.OnCommand(CTableView::IDC_EXPORT_TEXT);
    return ReadFileBytes(path);
}

// The table shown exported by "WORD" or "EXCEL" into the file, and the export finished.
inline void ExportTableToOffice(CTableView& view, UINT command, const CString& path)
{
    Responder().AnswerFileDialog(path);
    view.OnCommand(command);
    view.m_dlgProgress.m_btnFinish->click();
}

// The column (from 0) of each text the exported file holds in a cell of its own, the first time
// it holds it, by the file's kind: txt, csv, xlsx or docx (there a paragraph outside the tables
// counts as column -1, a table cell by the grid column it begins in). Texts are UTF-8.
inline std::map<std::string, int> ExportedTextColumns(const CString& path, const std::string& kind)
{
    QString script;
    if (kind == "txt" || kind == "csv")
        script = QString("import csv, sys\n"
                         "for row in csv.reader(open(sys.argv[1], encoding='gbk', newline=''), %1):\n"
                         "    for c, text in enumerate(row): print('%d\\t%s' % (c, text))\n")
                     .arg(kind == "txt" ? "delimiter='\\t', quoting=csv.QUOTE_NONE" : "");
    else if (kind == "xlsx")
        script = "import openpyxl, sys\n"
                 "for row in openpyxl.load_workbook(sys.argv[1]).worksheets[0].iter_rows():\n"
                 "    for c in row:\n"
                 "        if c.value is not None: print('%d\\t%s' % (c.column - 1, c.value))\n";
    else
        script = QString(kReadWordBody) + "def text(e): return ''.join(t.text or '' for t in e.iter(W + 't'))\n"
                                          "for child in body:\n"
                                          "    if child.tag == W + 'p': print('-1\\t' + text(child))\n"
                                          "    for row in child.iter(W + 'tr'):\n"
                                          "        column = 0\n"
                                          "        for cell in row.findall(W + 'tc'):\n"
                                          "            print('%d\\t%s' % (column, text(cell)))\n"
                                          "            span = cell.find(W + 'tcPr/' + W + 'gridSpan')\n"
                                          "            column += 1 if span is None else int(span.get(W + 'val'))\n";
    std::map<std::string, int> columns;
    for (const std::string& line : RunPythonOnFile(path, script)) {
        const std::size_t tab = line.find('\t');
        if (tab != std::string::npos && tab + 1 < line.size())
            columns.emplace(line.substr(tab + 1), std::stoi(line.substr(0, tab)));
    }
    return columns;
}
