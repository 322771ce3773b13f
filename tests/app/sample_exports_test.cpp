// The result tables of the sample project exported in every format: each header and sign-off text
// stands in the column the table shows it in, at the window size a user has.

#include "navigation_tree_helpers.h"
#include "sample_project.h"
#include "started_program_fixture.h"

#include "pdf_words.h"
#include "table_exports.h"
#include "test_support.h"

#include "alignment/pmzd_view.h"
#include "app/left_view.h"
#include "app/process_objects.h"
#include "inspection/ui/jc_view.h"
#include "setout/ui/dlfy_view.h"
#include "tools/ui/aux_view.h"
#include "traverse/ui/dx_view.h"
#include "platform/codepage.h"
#include "platform/file_paths.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// The table view the layout shown last has, if any.
CTableView* ShownTableView()
{
    const CString& layout = g_pMainFrame->m_strCurrentView;
    if (layout == "DX")
        return g_pDxView;
    if (layout == "AUX")
        return g_pAuxView;
    if (layout == "DLFY_DATATABLE")
        return g_pDlFyView;
    if (layout.Find("JC_") == 0)
        return g_pJcView;
    if (layout == "PMZD_TABLE" || layout == "PMZD_DATATABLE")
        return g_pPmZdView;
    return nullptr;
}

// Every table the sample's trees show, exported to Word: one export per view, each table of the
// view added with "继续导出". The documents, in the order of the views first met.
std::vector<CString> ExportEveryTableToWord(const QTemporaryDir& folder)
{
    std::vector<CTableView*> views;
    std::set<std::string> titles;
    for (int mode = 0; mode < CLeftView::ModeHelp; ++mode)
        VisitEveryNode(mode, [&](CTree& tree, HTREEITEM node, const CWalkedNode&) {
            tree.SelectItem(nullptr);
            g_pLeftView->SelectTreeNode(node);
            QApplication::processEvents();
            CTableView* view = ShownTableView();
            if (!view || view->GetRowCount() == 0 || !titles.insert(GbkToUtf8(view->m_strTitle.str())).second)
                return;
            if (std::find(views.begin(), views.end(), view) == views.end()) {
                views.push_back(view);
                Responder().AnswerFileDialog(FromQtPath(folder.filePath(QString::number(views.size()) + ".docx")));
                view->OnCommand(CTableView::IDC_EXPORT_WORD);
            } else {
                view->m_dlgProgress.m_btnStart->click();
            }
        });
    std::vector<CString> documents;
    for (std::size_t k = 0; k < views.size(); ++k) {
        views[k]->m_dlgProgress.m_btnFinish->click();
        documents.push_back(FromQtPath(folder.filePath(QString::number(k + 1) + ".docx")));
    }
    return documents;
}

class SampleExportsTest : public StartedProgramTest {
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        const QString copy = m_folder.filePath(QStringLiteral("sample.kvf"));
        ASSERT_TRUE(QFile::copy(QString::fromStdString(SampleProjectPath()), copy));
        ASSERT_TRUE(Start({copy}));
        Frame()->resize(1600, 1000);
        QApplication::processEvents();
    }

    // The table a tree node shows, scrolled to its end so that its sign-off line shows too.
    CTableView& TableAt(int mode, const std::vector<const char*>& path, CTableView& view)
    {
        g_pLeftView->SelectMode(mode);
        CTree& tree = *g_pLeftView->GetTree(mode);
        HTREEITEM node = FindNode(tree, path);
        EXPECT_NE(node, nullptr);
        g_pLeftView->SelectTreeNode(node);
        QApplication::processEvents();
        view.OnVScroll(CTableView::SB_BOTTOM, 0);
        return view;
    }

    // The header and sign-off texts the table shows, each with the column (from 1) its box begins
    // in, as the window lays them out over the cells of its last row.
    static std::map<std::string, int> ShownHeaderTextColumns(const CTableView& view)
    {
        const int last = view.GetRowCount();
        std::map<std::string, int> columns;
        for (int i = 0; i < CTableView::HeaderTextCount; ++i) {
            const CString& text = view.m_strHeaderTexts[i];
            const CRect& box = view.m_rectHeaderTexts[i];
            if (text.IsEmpty() || text == CTableView::kBlankPageText || box.IsRectEmpty())
                continue;
            int column = 1;
            while (column <= view.GetColCount() && view.CellRect(last, column).right <= box.left)
                ++column;
            EXPECT_TRUE(columns.emplace(GbkToUtf8(text.str()), column).second)
                << "header texts told apart by their words: " << GbkToUtf8(text.str());
        }
        return columns;
    }

    // The table exported as txt, csv, xlsx and docx: where the screen has each header text, and
    // where each file has it.
    void ExpectHeaderTextsInTheirColumns(CTableView& view, const char* name, const std::map<std::string, int>& named)
    {
        SCOPED_TRACE(GbkToUtf8(name));
        const std::map<std::string, int> shown = ShownHeaderTextColumns(view);
        // The texts the issue found a column off, where the screen shows them.
        for (const auto& [text, column] : named) {
            const auto found = shown.find(GbkToUtf8(text));
            ASSERT_NE(found, shown.end()) << GbkToUtf8(text);
            EXPECT_EQ(found->second, column) << GbkToUtf8(text);
        }
        for (const char* kind : {"txt", "csv", "xlsx", "docx"}) {
            const CString path = FromQtPath(m_folder.filePath(ToQString(name) + "." + kind));
            if (std::string(kind) == "txt" || std::string(kind) == "csv")
                ExportedTableText(view, path, std::string(kind) == "csv");
            else
                ExportTableToOffice(view, std::string(kind) == "xlsx" ? CTableView::IDC_EXPORT_EXCEL
                                                                      : CTableView::IDC_EXPORT_WORD, path);
            const std::map<std::string, int> written = ExportedTextColumns(path, kind);
            for (const auto& [text, column] : shown) {
                const auto found = written.find(text);
                ASSERT_NE(found, written.end()) << kind << " " << text;
                EXPECT_EQ(found->second + 1, column) << kind << " " << text;
            }
        }
        EXPECT_TRUE(Responder().Messages().empty());
    }

    DataHomeScope m_dataHome;
    QTemporaryDir m_folder;
};

TEST_F(SampleExportsTest, HeaderTextsStandInTheColumnsTheTableShowsThemIn)
{
    ExpectHeaderTextsInTheirColumns(TableAt(CLeftView::ModeWholeLine, {"计算成果", "直曲转角表"}, *g_pPmZdView),
                                    "直曲转角表", {{"日期：", 11}});
    ExpectHeaderTextsInTheirColumns(
        TableAt(CLeftView::ModeInspection, {"路基分层填筑", "施工放样自检资料", "水准仪高程测量记录"}, *g_pJcView),
        "水准仪高程测量记录", {{"部位：K0+700-K0+740 96区第3层", 3}, {"复核：", 3}, {"日　期：2026-05-13", 7}});
}

// The exported documents as a reader gets them, ready for LibreOffice Writer, into the folder:
// each as it was written and with its faces swapped for other common Chinese faces and the wide
// Latin faces Writer falls back to (WenQuanYi Micro Hei with DejaVu Sans; Noto Serif CJK SC with
// DejaVu Sans, what Writer sets a document naming no face in). So that Writer lays them out in
// seconds, each table keeps its heading rows and, of its other rows, those holding a column's two
// longest texts: a column too narrow for any of its texts is too narrow for those. Prints the
// documents written.
constexpr char kWriterReadings[] = R"(
import os, sys, zipfile, xml.etree.ElementTree as ET
W = '{http://schemas.openxmlformats.org/wordprocessingml/2006/main}'
ET.register_namespace('w', W[1:-1])
named = ('\u5b8b\u4f53', 'Times New Roman')
faces = {'': named, '-wqy': ('WenQuanYi Micro Hei', 'DejaVu Sans'), '-noto': ('Noto Serif CJK SC', 'DejaVu Sans')}
def text(e): return ''.join(t.text or '' for t in e.iter(W + 't'))
def length(t): return sum(1 if ord(ch) < 128 else 2 for ch in t)
folder = sys.argv[1]
for path in sys.argv[2:]:
    package = zipfile.ZipFile(path)
    document = ET.fromstring(package.read('word/document.xml'))
    for table in document.iter(W + 'tbl'):
        rows = [r for r in table.findall(W + 'tr') if r.find(W + 'trPr/' + W + 'tblHeader') is None]
        longest = {}
        for k, row in enumerate(rows):
            for c, cell in enumerate(row.findall(W + 'tc')):
                longest.setdefault(c, []).append((length(text(cell)), k))
        kept = {k for texts in longest.values() for _, k in sorted(texts, reverse=True)[:2]}
        for k, row in enumerate(rows):
            if k not in kept: table.remove(row)
    parts = {'word/document.xml': ET.tostring(document, encoding='unicode'),
             'word/styles.xml': package.read('word/styles.xml').decode('utf-8')}
    for suffix, swap in faces.items():
        name = os.path.join(folder, os.path.splitext(os.path.basename(path))[0] + suffix + '.docx')
        with zipfile.ZipFile(name, 'w', zipfile.ZIP_DEFLATED) as reading:
            for part in package.namelist():
                data = parts.get(part)
                if data is None:
                    reading.writestr(part, package.read(part))
                    continue
                for face, other in zip(named, swap):
                    assert '"%s"' % face in data, 'the faces are named in ' + part
                    data = data.replace('"%s"' % face, '"%s"' % other)
                reading.writestr(part, data.encode('utf-8'))
        print(name)
)";

// The text of every cell of the document's tables, one a line; the cells a heading spanning rows
// covers hold none.
constexpr char kCellTexts[] =
    "for cell in body.iter(W + 'tc'):\n"
    "    line = ''.join(t.text or '' for t in cell.iter(W + 't'))\n"
    "    if line.strip(): print(line)\n";

// The documents converted to PDF by LibreOffice Writer in one run, into the folder.
void ConvertWithWriter(const std::vector<QString>& documents, const QString& folder)
{
    QStringList arguments{QStringLiteral("-env:UserInstallation=file://") + folder + QStringLiteral("/profile"),
                          QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                          QStringLiteral("--outdir"), folder};
    for (const QString& document : documents)
        arguments << document;
    QProcess writer;
    writer.start(QStringLiteral("soffice"), arguments);
    ASSERT_TRUE(writer.waitForFinished(300000))
        << "LibreOffice Writer did not convert the documents (apt-get install libreoffice-writer-nogui): "
        << writer.errorString().toStdString();
    EXPECT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().toStdString();
}

// Every table the trees show, exported to Word and set by LibreOffice Writer in the faces the
// document names and in the other common Chinese faces a reader may have: no text of a cell (a
// number, station, angle or name, a heading, a header or sign-off text) breaks over two lines.
TEST_F(SampleExportsTest, WordTablesKeepEveryCellTextOnOneLineInTheFacesReadersHave)
{
    // The nodes that open a dialog (settings, managers) have it closed with 取消, as a user
    // reading the tables would.
    Responder().SetCancelUnanswered(true);
    const std::vector<CString> exported = ExportEveryTableToWord(m_folder);
    ASSERT_EQ(exported.size(), 5u) << "the adjustment, whole-line, inspection, setting-out and tools views";

    const QString folder = m_folder.filePath(QStringLiteral("readings"));
    ASSERT_TRUE(QDir().mkpath(folder));
    std::vector<QString> readings;
    {
        QProcess python;
        QStringList arguments{QStringLiteral("-c"), QString::fromLatin1(kWriterReadings), folder};
        for (const CString& path : exported)
            arguments << ToQtPath(path);
        python.start(QStringLiteral("/usr/bin/python3"), arguments);
        ASSERT_TRUE(python.waitForFinished(60000));
        ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
        for (const QByteArray& line : python.readAllStandardOutput().split('\n'))
            if (!line.isEmpty())
                readings.push_back(QString::fromUtf8(line));
    }
    ASSERT_EQ(readings.size(), 3 * exported.size());
    ConvertWithWriter(readings, folder);

    for (const QString& reading : readings) {
        SCOPED_TRACE(QFileInfo(reading).fileName().toStdString());
        std::vector<QString> cells;
        for (const std::string& line : RunPythonOnFile(FromQtPath(reading), QString(kReadWordBody) + kCellTexts))
            cells.push_back(QString::fromStdString(line));
        EXPECT_GT(cells.size(), 100u);
        const PdfWords pdf = ReadPdfWords(QFileInfo(reading).path() + QLatin1Char('/') +
                                          QFileInfo(reading).completeBaseName() + QStringLiteral(".pdf"));
        std::string broken;
        for (const QString& text : TextsNotOnOneLine(pdf, cells))
            broken += "\n  " + text.toStdString();
        EXPECT_EQ(broken, "") << "cell texts not whole on one line";
    }
}

} // namespace
