// The route, point and station set-up dialogs: route names that cannot be file names or name an
// existing route are refused, the set-up text in and out, and the list of text pairs.

#include "alignment/control_point_row.h"
#include "alignment/pmzd_view.h"
#include "app/add_point_dlg.h"
#include "app/add_riro_dlg.h"
#include "app/czh_sel_dlg.h"
#include "app/process_objects.h"
#include "app/string_pair_array.h"
#include "document/vaza_doc.h"
#include "platform/codepage.h"
#include "platform/file_paths.h"
#include "scripted_interaction.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Types the name and presses "添加线路"; the messages shown, empty when the dialog closed with OK.
std::vector<CString> AddRiro(const CString& name)
{
    Responder().ClearEvents();
    bool closed = false;
    Responder().AnswerDialog<CAddRiroDlg>(IDCANCEL, [&](CAddRiroDlg& dlg) {
        dlg.m_cbRiroName->setEditText(ToQString(name));
        dlg.m_btnOK->click();
        closed = dlg.IsModalSessionEnded();
    });
    CAddRiroDlg dlg;
    const int result = dlg.DoModal();
    EXPECT_EQ(result == IDOK, closed);
    if (closed) {
        EXPECT_EQ(dlg.m_strRiroName, name);
    }
    return Responder().Messages();
}

} // namespace

TEST(AddRiroDlg, NamesThatCannotBeFileNamesOrExistAreRefused)
{
    QTemporaryDir dir;
    CVazaDoc doc;
    g_pDoc = &doc;
    doc.m_strFolder = FromQtPath(dir.path());
    QFile existing(dir.path() + QStringLiteral("/右线.kvf"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();

    const CString illegal = "线路名称含有非法字符";
    const struct {
        const char* name;
        const char* message;  // nullptr: accepted
    } cases[] = {
        {"A匝道", nullptr},
        {"左线", nullptr},
        // The second byte of 東 and 億 is "|": it is part of the character, not a separator.
        {"東億线", nullptr},
        {"右线2", nullptr},
        // Judged as typed, not as GBK text would hold it; the euro sign is GBK's 0x80.
        {"한국어", nullptr},
        {"预算\x80", nullptr},
        {"", "请输入新建线路的名称"},
        {"K0.5", "线路名称含有非法字符"},
        {"A 匝道", "线路名称含有非法字符"},
        {"A\t匝道", "线路名称含有非法字符"},
        {"A\\B", "线路名称含有非法字符"},
        {"C:线", "线路名称含有非法字符"},
        {"右线", "已存在同名线路，请重新输入线路名称"},
    };
    for (const auto& c : cases) {
        const auto messages = AddRiro(c.name);
        if (!c.message)
            EXPECT_TRUE(messages.empty()) << c.name;
        else
            EXPECT_EQ(messages, std::vector<CString>{c.message}) << c.name;
    }
    // The name must fit in a file name with its ".kvf": at most 251 bytes on the disk, where each
    // of these characters takes three.
    CString longest;
    for (int i = 0; i < 83; ++i)
        longest += "线";
    EXPECT_TRUE(AddRiro("ab" + longest).empty());
    EXPECT_EQ(AddRiro("abc" + longest),
              std::vector<CString>{"线路名称过长，不能用作文件名，请重新输入线路名称"});
    // The other path characters are named in the refusal.
    for (const char* name : {"A/B", "A*", "A?", "A\"B", "A<B", "A>B", "A|B"}) {
        const auto messages = AddRiro(name);
        ASSERT_EQ(messages.size(), 1u) << name;
        EXPECT_EQ(messages[0].Find(illegal), 0) << name;
        EXPECT_NE(messages[0].Find("文件名"), -1) << name;
    }
    g_pDoc = nullptr;
}

TEST(AddRiroDlg, OffersTheUsualRouteNames)
{
    CAddRiroDlg dlg;
    ASSERT_EQ(dlg.m_cbRiroName->count(), 13);
    EXPECT_EQ(FromQString(dlg.m_cbRiroName->itemText(0)), "道路主线");
    EXPECT_EQ(FromQString(dlg.m_cbRiroName->itemText(12)), "H匝道");
    EXPECT_EQ(FromQString(dlg.m_btnOK->text()), "添加线路");
    EXPECT_EQ(dlg.GetWindowText(), "添加线路");
}

TEST(AddPointDlg, ReturnsTheFourTexts)
{
    Responder().AnswerDialog<CAddPointDlg>(IDOK, [](CAddPointDlg& dlg) {
        EXPECT_EQ(FromQString(dlg.m_editX->text()), "1234.5");
        dlg.m_editName->setText(ToQString("控1"));
        dlg.m_editH->setText(QStringLiteral("12.3"));
    });
    CAddPointDlg dlg;
    dlg.m_strX = "1234.5";
    dlg.m_strY = "678";
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_strName, "控1");
    EXPECT_EQ(dlg.m_strX, "1234.5");
    EXPECT_EQ(dlg.m_strY, "678");
    EXPECT_EQ(dlg.m_strH, "12.3");
}

TEST(CzhSelDlg, SetUpTextInAndOut)
{
    auto view = std::make_unique<CPmZdView>();
    g_pPmZdView = view.get();
    for (const char* name : {"K1", "K", "BM2"}) {
        CPmZdView::CKzd point;
        point.m_strName = name;
        view->m_arrKzd.Add(point);
    }

    const struct {
        const char* in;
        const char* out;
        const char* shown[4];
    } cases[] = {
        {"K", "K;;;", {"K", "", "", ""}},
        {"K1;K;BM2;K1", "K1;K;BM2;K1", {"K1", "K", "BM2", "K1"}},
        {";K1", ";K1;;", {"", "K1", "", ""}},
        {"", "", {"", "", "", ""}},
    };
    for (const auto& c : cases) {
        Responder().AnswerDialog<CCzhSelDlg>(IDOK, [&](CCzhSelDlg& dlg) {
            QComboBox* combos[] = {dlg.m_cbStation, dlg.m_cbBacksight, dlg.m_cbLevelStart,
                                   dlg.m_cbLevelEnd};
            for (int i = 0; i < 4; ++i) {
                ASSERT_EQ(combos[i]->count(), 4);
                EXPECT_TRUE(combos[i]->itemText(0).isEmpty());
                EXPECT_EQ(FromQString(combos[i]->currentText()), c.shown[i]) << c.in << " " << i;
            }
        });
        CCzhSelDlg dlg;
        dlg.m_strSetup = c.in;
        ASSERT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.m_strSetup, c.out) << c.in;
    }
    g_pPmZdView = nullptr;
}

TEST(StringPairArray, BothListsKeepOneLength)
{
    CStringPairArray pairs;
    pairs.Add("a", "1");
    pairs.Add("b", "2");
    EXPECT_EQ(pairs.GetSize(), 2);
    pairs.SetSize(3);
    EXPECT_EQ(pairs.m_arrSecond.GetSize(), 3);
    EXPECT_TRUE(pairs.m_arrFirst[2].IsEmpty());
    EXPECT_EQ(pairs.m_arrSecond[1], "2");
    pairs.SetSize(0);
    EXPECT_EQ(pairs.m_arrFirst.GetSize() + pairs.m_arrSecond.GetSize(), 0);
    pairs.Add("c", "3");
    pairs.RemoveAll();
    EXPECT_EQ(pairs.GetSize(), 0);
    EXPECT_EQ(pairs.m_arrSecond.GetSize(), 0);
}
