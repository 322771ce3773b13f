// Renaming a structure template: the cleaned name goes to the template's rows and to every pier
// and variable-section template that calls it, counted in the report; a refusal changes nothing.

#include "bridge_template_rows.h"

#include "app/process_objects.h"
#include "bridge/bridge.h"
#include "document/vaza_doc.h"
#include "scripted_interaction.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using RenameTexts = std::vector<CString>;

class TemplateRename : public ::testing::Test {
protected:
    // Template "T" of two rows between the sample templates and "U"; bridge "甲桥" whose piers call
    // T, its parts, U and a structure given directly; one variable-section template on T.
    void SetUp() override
    {
        g_pBridge = &m_bridges;
        AddTemplateRow(m_bridges, "T", "桩基", "圆形", "1;0;0;1");
        AddTemplateRow(m_bridges, "T", "承台", "四边形", "*C1;0;0;3;3");
        AddTemplateRow(m_bridges, "U", "承台", "四边形", "*C1;0;0;3;3");
        CBridge::CQl bridge;
        bridge.m_strName = "甲桥";
        for (const char* structure : {"T", "T-桩基", "T-", "TT", "U", "T;四边形|1;0;0;3;3", "T-承;四边形|1;0;0;3;3"}) {
            CBridge::CQlDt pier;
            pier.m_strJg = structure;
            bridge.m_aDt.Add(pier);
        }
        m_bridges.m_aQl.Add(bridge);
        AddVarSectionTemplate(m_bridges, {.name = "V", .start = "T", .end = "T-承台"});
        AddVarSectionTemplate(m_bridges, {.name = "T", .start = "U", .end = ""});
        m_doc.SetModifiedFlag(FALSE);
    }
    void TearDown() override { g_pBridge = nullptr; }

    RenameTexts TemplateNames() const
    {
        RenameTexts names;
        for (const CBridge::CQlJg& row : m_bridges.m_aJgMb)
            names.push_back(row.m_strMbName);
        return names;
    }
    RenameTexts References() const
    {
        RenameTexts texts;
        for (const CBridge::CQlDt& pier : m_bridges.m_aQl[0].m_aDt)
            texts.push_back(pier.m_strJg);
        for (const CBridge::CBjmQlJgMb& varSection : m_bridges.m_aBjmMb) {
            texts.push_back(varSection.m_strName);
            texts.push_back(varSection.m_strStartMb);
            texts.push_back(varSection.m_strEndMb);
        }
        return texts;
    }

    CVazaDoc m_doc;
    CBridge m_bridges;
};

TEST_F(TemplateRename, CleanedNameReachesEveryCallerAndIsCounted)
{
    ASSERT_EQ(m_bridges.RenameTemplate("T", " A-B "), 1);
    RenameTexts names = TemplateNames();
    EXPECT_EQ(RenameTexts(names.begin() + 9, names.end()), (RenameTexts{"A~B", "A~B", "U"}));
    // "T-" names no part, "TT" is another name, a direct structure is renamed only when it begins
    // with "T-"; the variable-section template's own name stays.
    EXPECT_EQ(References(), (RenameTexts{"A~B", "A~B-桩基", "T-", "TT", "U", "T;四边形|1;0;0;3;3", "A~B-承;四边形|1;0;0;3;3",
                                   "V", "A~B", "A~B-承台", "T", "U", ""}));
    EXPECT_EQ(Responder().Messages(),
              (std::vector<CString>{"模板名称已经由：\nT\n更换为：\nA~B\n并同步更新了桥梁数据中的5处调用。"}));
    EXPECT_TRUE(m_doc.IsModified()) << "the rename is saved with the project";
}

TEST_F(TemplateRename, RefusalsChangeNothing)
{
    struct Case {
        const char* oldName;
        const char* newName;
        const char* message;
    };
    const Case cases[] = {
        {"", "A", "原模板名称为空，不需更名。"},
        {"T", ",;|", "未输入新的模板名称，无法更名。"},
        {"T", "  ", "未输入新的模板名称，无法更名。"},
        {"T", " T ", "模板名称前后输入相同，不需更名。"},
        {"T", "U", "新模板名称已经存在，请重新输入一个名称。"},
        {"U", "示例铁路桥墩", "新模板名称已经存在，请重新输入一个名称。"},
    };
    const RenameTexts names = TemplateNames();
    const RenameTexts references = References();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.newName);
        Responder().ClearEvents();
        EXPECT_EQ(m_bridges.RenameTemplate(c.oldName, c.newName), 0);
        EXPECT_EQ(Responder().Messages(), (std::vector<CString>{c.message}));
        EXPECT_EQ(TemplateNames(), names);
        EXPECT_EQ(References(), references);
        EXPECT_FALSE(m_doc.IsModified());
    }
}

TEST_F(TemplateRename, NameNoTemplateBearsStillRenamesItsCallers)
{
    m_bridges.m_aBjmMb.RemoveAll();
    ASSERT_EQ(m_bridges.RenameTemplate("TT", "W"), 1);
    EXPECT_EQ(m_bridges.m_aQl[0].m_aDt[3].m_strJg, "W");
    EXPECT_EQ(Responder().Messages().back(), "模板名称已经由：\nTT\n更换为：\nW\n并同步更新了桥梁数据中的1处调用。");
}

} // namespace
