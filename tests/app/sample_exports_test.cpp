// The result tables of the sample project exported in every format: each header and sign-off text
// stands in the column the table shows it in, at the window size a user has.

#include "navigation_tree_helpers.h"
#include "sample_project.h"
#include "started_program_fixture.h"

#include "table_exports.h"
#include "test_support.h"

#include "alignment/pmzd_view.h"
#include "app/left_view.h"
#include "app/process_objects.h"
#include "inspection/ui/jc_view.h"
#include "platform/codepage.h"
#include "platform/file_paths.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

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
        const CArray<CTableView::CCol>& cells = view.m_arrRows[view.GetRowCount()].m_arrCols;
        std::map<std::string, int> columns;
        for (int i = 0; i < CTableView::HeaderTextCount; ++i) {
            const CString& text = view.m_strHeaderTexts[i];
            const CRect& box = view.m_rectHeaderTexts[i];
            if (text.IsEmpty() || text == CTableView::kBlankPageText || box.IsRectEmpty())
                continue;
            int column = 1;
            while (column <= view.GetColCount() && cells[column].m_rect.right <= box.left)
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

} // namespace
