// The user's custom tables: customised through their dialog, kept in the user's "table.cus" and read
// back by every new view, the file's line rules, and the refusals.

#include "traverse/ui/dx_view.h"

#include "platform/codepage.h"
#include "platform/file_paths.h"
#include "platform/program_paths.h"
#include "scripted_interaction.h"
#include "table/cus_table_set_dlg.h"
#include "test_support.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A computed view of three rows, so that a custom table is built at once.
std::unique_ptr<CDxView> ComputedView()
{
    auto view = std::make_unique<CDxView>();
    view->rows.SetSize(3);
    view->isComputed = 1;
    return view;
}

CString CustomTablesPath()
{
    return CProgramPaths::UserDataFolder() + "table.cus";
}

std::vector<CString> Keys(const CDxView::CCusTable& table)
{
    return std::vector<CString>(table.keys.begin(), table.keys.end());
}

// The dialog answered with a name and the groups ticked (0 "坐标XY" … 20 "高差平差值").
void AnswerCustomTable(const char* name, std::vector<int> groups)
{
    Responder().AnswerDialog<CCusTableSetDlg>(IDOK, [name, groups](CCusTableSetDlg& dialog) {
        dialog.m_editName->setText(ToQString(CString(name)));
        for (int g = 0; g < CCusTableSetDlg::ContentCount; ++g)
            dialog.m_chkContents[g]->setChecked(false);
        for (int g : groups)
            dialog.m_chkContents[g]->setChecked(true);
    });
}

class CustomTables : public ::testing::Test {
protected:
    void SetUp() override { QFile::remove(ToQtPath(CustomTablesPath())); }
    void TearDown() override
    {
        QFile::remove(ToQtPath(CustomTablesPath()));
        QDir(ToQtPath(CustomTablesPath())).removeRecursively();
    }
};

} // namespace

TEST_F(CustomTables, TheGroupsTickedAreStoredInGroupOrderAndReadBackByANewView)
{
    auto view = ComputedView();
    for (int i = 0; i < CDxView::CustomTableCount; ++i)
        EXPECT_TRUE(view->customTables[i].name.IsEmpty());

    // "方位角", "坐标XY" and "至点": the to-point column keeps the azimuth on its own row.
    view->m_strTableKey = "CUSTABLE3";
    AnswerCustomTable("方位角表", {11, 0, 9});
    view->OnCustomTable();
    Responder().VerifyAllAnswersUsed();
    EXPECT_EQ(view->customTables[3].name, CString("方位角表"));
    EXPECT_EQ(Keys(view->customTables[3]), (std::vector<CString>{"X", "Y", "ZDM", "FW"}));
    EXPECT_EQ(view->m_strTitle, CString("方位角表"));

    // Without it the side's columns are staggered; the stored tags tick their groups again.
    view->m_strTableKey = "CUSTABLE0";
    view->customTables[0].keys.Add("FWLOW");
    view->customTables[0].keys.Add("MY");
    Responder().AnswerDialog<CCusTableSetDlg>(IDOK, [](CCusTableSetDlg& dialog) {
        EXPECT_TRUE(dialog.m_chkContents[11]->isChecked());
        EXPECT_FALSE(dialog.m_chkContents[1]->isChecked());
        dialog.m_editName->setText("A");
        dialog.m_chkContents[0]->setChecked(true);
    });
    view->OnCustomTable();
    Responder().VerifyAllAnswersUsed();
    EXPECT_EQ(Keys(view->customTables[0]), (std::vector<CString>{"X", "Y", "FWLOW"}));

    std::string expected = CString("A\r\nX,Y,FWLOW,\r\n\r\n\r\n\r\n\r\n方位角表\r\nX,Y,ZDM,FW,\r\n").str();
    for (int line = 0; line < 12; ++line)
        expected += "\r\n";
    EXPECT_EQ(ReadFileBytes(CustomTablesPath()), expected);
    CDxView next;
    EXPECT_EQ(next.customTables[3].name, CString("方位角表"));
    EXPECT_EQ(Keys(next.customTables[0]), (std::vector<CString>{"X", "Y", "FWLOW"}));
    EXPECT_TRUE(next.customTables[9].name.IsEmpty());
}

// Accepted with the name left at its placeholder, the table keeps no name and is titled as its
// node, by its number.
TEST_F(CustomTables, AnUnnamedTableIsTitledByItsNumber)
{
    auto view = ComputedView();
    view->m_strTableKey = "CUSTABLE5";
    AnswerCustomTable("", {3});
    view->OnCustomTable();
    Responder().VerifyAllAnswersUsed();
    EXPECT_TRUE(view->customTables[5].name.IsEmpty());
    EXPECT_EQ(Keys(view->customTables[5]), std::vector<CString>{"H"});
    EXPECT_EQ(view->m_strTitle, CString("自定义表格6"));
}

TEST_F(CustomTables, TheFileIsReadByItsLineRules)
{
    // Empty keys kept, a last key without its comma, an odd last name, lines past ten pairs unread.
    std::string bytes = CString("甲,乙\r\n,,X,\r\n二\r\nA,B\r\n").str();
    for (int t = 2; t < 10; ++t)
        bytes += "T\r\nH,\r\n";
    bytes += "eleventh\r\nZ,\r\n";
    WriteFileBytes(CustomTablesPath(), bytes);
    CDxView view;
    EXPECT_EQ(view.customTables[0].name, CString("甲,乙"));
    EXPECT_EQ(Keys(view.customTables[0]), (std::vector<CString>{"", "", "X"}));
    EXPECT_EQ(Keys(view.customTables[1]), (std::vector<CString>{"A", "B"}));
    EXPECT_EQ(view.customTables[9].name, CString("T"));
    EXPECT_EQ(Keys(view.customTables[9]), std::vector<CString>{"H"});

    WriteFileBytes(CustomTablesPath(), "only\r\n");
    CDxView odd;
    EXPECT_EQ(odd.customTables[0].name, CString("only"));
    EXPECT_TRUE(odd.customTables[0].keys.IsEmpty());
}

TEST_F(CustomTables, RefusalsAndAFileThatCannotBeWritten)
{
    auto computed = ComputedView();
    CDxView& view = *computed;
    for (const char* code : {"KZD", "CUSTABLE12"}) {
        SCOPED_TRACE(code);
        view.m_strTableKey = code;
        Responder().ClearEvents();
        view.OnCustomTable();
        EXPECT_EQ(Responder().Messages(), std::vector<CString>{"本表格不能自定义"});
    }

    // A folder where the file should be: the change stays for this run and the file is named.
    ASSERT_TRUE(QDir().mkpath(ToQtPath(CustomTablesPath())));
    view.m_strTableKey = "CUSTABLE1";
    AnswerCustomTable("高程表", {3});
    Responder().ClearEvents();
    view.OnCustomTable();
    Responder().VerifyAllAnswersUsed();
    ASSERT_EQ(Responder().Messages().size(), 1u);
    EXPECT_EQ(Responder().Messages()[0].Find("自定义表格未能保存到"), 0);
    EXPECT_GE(Responder().Messages()[0].Find("table.cus"), 0);
    EXPECT_EQ(Keys(view.customTables[1]), std::vector<CString>{"H"});

    // Nor can a folder be read as the file: named at start, the tables stay empty.
    Responder().ClearEvents();
    CDxView next;
    ASSERT_EQ(Responder().Messages().size(), 1u);
    EXPECT_EQ(Responder().Messages()[0].Find("自定义表格文件无法读取："), 0);
    EXPECT_TRUE(next.customTables[1].name.IsEmpty());
}

// A table not yet defined is customised when it is first shown. Accepted with no group ticked it
// shows its name over the point names and is not customised again at once (a second dialog would
// find no answer); cancelled, it shows nothing.
TEST_F(CustomTables, AnUndefinedTableIsCustomisedOnceWhenShown)
{
    auto view = ComputedView();
    AnswerCustomTable("空表", {});
    EXPECT_EQ(view->BuildTables("CUSTABLE2"), 1);
    Responder().VerifyAllAnswersUsed();
    EXPECT_EQ(view->m_strTitle, CString("空表"));
    ASSERT_EQ(view->GetColCount(), 1);
    EXPECT_EQ(view->GetColumnKey(1), CString("DM"));
    EXPECT_GE(view->GetRowCount(), 1);
    EXPECT_TRUE(view->customTables[2].keys.IsEmpty());

    Responder().AnswerDialog<CCusTableSetDlg>(IDCANCEL);
    EXPECT_EQ(view->BuildTables("CUSTABLE4"), 0);
    Responder().VerifyAllAnswersUsed();
    EXPECT_EQ(view->GetColCount(), 0);
    EXPECT_TRUE(view->customTables[4].name.IsEmpty());
}
