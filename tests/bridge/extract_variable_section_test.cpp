// The extraction of variable-section stake-out rows from the piers of computed bridges: which
// structure each pier gives, with which elevation, and which template each row refers to.

#include "bridge_line_fixture.h"
#include "bridge_template_rows.h"

#include "app/process_objects.h"
#include "bridge/bridge.h"
#include "bridge/ui/extract_bjm_dlg.h"
#include "platform/codepage.h"
#include "scripted_interaction.h"

#include <QComboBox>

#include <string>
#include <vector>

namespace {

// Checks what OK in the extraction dialog appends to m_aBjmMb and m_aBjmFy for two bridges whose
// piers give their structures as a template, a part of a template or direct data. SetUp builds
// these inputs, Extract plays one whole dialog session on them, and Templates and Rows flatten the
// two lists into strings for comparison. Both lists live in the fixture's m_bridges and grow from
// one extraction to the next, so a test empties m_aBjmFy where it wants to see new rows alone.
class ExtractVariableSectionTest : public BridgeLineTest {
protected:
    void SetUp() override
    {
        BridgeLineTest::SetUp();
        // Starts from no templates, so a pier's structure name can only be resolved against the
        // rows below. Rows sharing a name form one template, and their order matters: 墩身 stands
        // second in 承台墩 and third in 桩承台墩, which decides the elevation it gets.
        m_bridges.m_aJgMb.RemoveAll();
        AddTemplateRow(m_bridges, "承台墩", "承台", "四边形", "1;0;0;8;5");
        AddTemplateRow(m_bridges, "承台墩", "墩身", "四边形", "1;0;0;4;2");
        AddTemplateRow(m_bridges, "桩承台墩", "桩基", "圆形", "1;0;0;1.5");
        AddTemplateRow(m_bridges, "桩承台墩", "承台", "四边形", "1;0;0;8;5");
        AddTemplateRow(m_bridges, "桩承台墩", "墩身", "四边形", "1;0;0;4;2");
        AddTemplateRow(m_bridges, "独柱", "墩身", "四边形", "1;0;0;3;2");
        AddBridge("一号桥", {{"1#墩", "100", "承台墩", "300"},
                             {"2#墩", "140", "承台墩", "300|301"},
                             {"3#墩", "180", "独柱", "300|301"},
                             {"4#墩", "220", "桩承台墩", "300|301"},
                             {"5#墩", "260", "承台墩-墩身", "302"},
                             {"6#墩", "300", "承台墩-承台", "303"},
                             {"7#墩", "340", "墩身;四边形|1;0;0;3;2", "304"}});
        AddBridge("二号桥", {{"1#墩", "600", "承台墩", ""}});
    }

    struct PierRow {
        const char* name;
        const char* station;
        const char* structure;
        const char* elevation;
    };

    // Appends a bridge, so the order of the calls in SetUp fixes the indices the tests use:
    // m_aQl[0] is 一号桥 and m_aQl[1] is 二号桥.
    void AddBridge(const char* name, const std::vector<PierRow>& piers)
    {
        CBridge::CQl bridge;
        bridge.m_strName = name;
        for (const PierRow& row : piers) {
            CBridge::CQlDt pier;
            pier.m_strName = row.name;
            pier.m_strStation = row.station;
            pier.m_strJg = row.structure;
            pier.m_strElev = row.elevation;
            pier.m_strRemark = CString(row.name) + "备注";
            bridge.m_aDt.Add(pier);
        }
        m_bridges.m_aQl.Add(bridge);
    }

    // Runs the dialog with the choices given, pressing OK.
    int Extract(const char* bridge, const char* part, const char* slopeH, const char* slopeZ)
    {
        // The answer is queued before DoModal, which runs the choices on the open dialog. The
        // height is left alone, so the 20 in the expected templates is the dialog's own value.
        Responder().AnswerDialog<CExtractBjmDlg>(IDOK, [=](CExtractBjmDlg& dialog) {
            dialog.m_pBridge->setCurrentText(ToQString(bridge));
            dialog.m_pPart->setCurrentText(ToQString(part));
            dialog.m_pSlopeH->setCurrentText(ToQString(slopeH));
            dialog.m_pSlopeZ->setCurrentText(ToQString(slopeZ));
        });
        CExtractBjmDlg dialog;
        const int result = dialog.DoModal();
        Responder().VerifyAllAnswersUsed();
        return result;
    }

    // Each template as "name<start|end|height|transverse|longitudinal>".
    std::vector<std::string> Templates() const
    {
        std::vector<std::string> out;
        // Direct data has a "|" of its own: in 墩身;四边形|1;0;0;3;2||20|45|45 the first one belongs to
        // the start template, and the empty end template lies between the next two.
        for (const CBridge::CBjmQlJgMb& t : m_bridges.m_aBjmMb)
            out.push_back((t.m_strName + "<" + t.m_strStartMb + "|" + t.m_strEndMb + "|" + t.m_strHeight + "|" +
                           t.m_strSlopeH + "|" + t.m_strSlopeZ + ">")
                              .str());
        return out;
    }

    // Each stake-out row, its eight texts joined by "/".
    std::vector<std::string> Rows() const
    {
        std::vector<std::string> out;
        for (const CBridge::CBjmQlJgFy& r : m_bridges.m_aBjmFy)
            out.push_back((r.m_strQlName + "/" + r.m_strDtName + "/" + r.m_strStation + "/" + r.m_strCenter + "/" +
                           r.m_strBjmMb + "/" + r.m_strStartElev + "/" + r.m_strSgElev + "/" + r.m_strRemark)
                              .str());
        return out;
    }
};

TEST_F(ExtractVariableSectionTest, EveryPierOfThePartGivesARowAndEachStartTemplateOneTemplate)
{
    m_bridges.m_bBjmMbChecked = 1;
    ASSERT_EQ(Extract("全部", "墩身", "45", "45"), IDOK);
    // Seven rows need only four templates: 承台墩-墩身 serves 1#, 2# and 5# of 一号桥 and 1# of 二号桥, and
    // the template is named after the pier that needed it first.
    const std::vector<std::string> templates{
        "一号桥1#墩墩身<承台墩-墩身||20|45|45>",
        "一号桥3#墩墩身<独柱||20|45|45>",
        "一号桥4#墩墩身<桩承台墩-墩身||20|45|45>",
        "一号桥7#墩墩身<墩身;四边形|1;0;0;3;2||20|45|45>",
    };
    EXPECT_EQ(Templates(), templates);
    // Adjacent slashes enclose an empty text. The centre is empty in each row, and 4#墩 has no
    // start elevation because 墩身 is its third structure while 300|301 ends at the second. 6#墩 is
    // absent, since it refers to the 承台 alone.
    const std::vector<std::string> rows{
        // One elevation for every structure; else the one at the structure's place, if any.
        "一号桥/1#墩/100//一号桥1#墩墩身/300//1#墩备注",
        "一号桥/2#墩/140//一号桥1#墩墩身/301//2#墩备注",
        "一号桥/3#墩/180//一号桥3#墩墩身/300//3#墩备注",
        "一号桥/4#墩/220//一号桥4#墩墩身///4#墩备注",
        // A part reference and direct data keep their text and the pier's whole elevation.
        "一号桥/5#墩/260//一号桥1#墩墩身/302//5#墩备注",
        "一号桥/7#墩/340//一号桥7#墩墩身/304//7#墩备注",
        "二号桥/1#墩/600//一号桥1#墩墩身///1#墩备注",
    };
    EXPECT_EQ(Rows(), rows);
    EXPECT_EQ(m_bridges.m_bBjmMbChecked, 0);
    EXPECT_EQ(m_bridges.m_aQl[0].m_bComputed, 1);
    EXPECT_EQ(m_bridges.m_aQl[1].m_bComputed, 1);

    // Again with the same slopes: no template added, the rows appended again.
    ASSERT_EQ(Extract("全部", "墩身", "45", "45"), IDOK);
    EXPECT_EQ(Templates(), templates);
    EXPECT_EQ(Rows().size(), 2 * rows.size());

    // Other slopes need new templates, named apart from those there are.
    m_bridges.m_aBjmFy.RemoveAll();
    ASSERT_EQ(Extract("二号桥", "墩身", "70", "45"), IDOK);
    ASSERT_EQ(Extract("二号桥", "墩身", "80", "0(垂直)"), IDOK);
    ASSERT_EQ(Extract("二号桥", "墩身", "80", "0"), IDOK);
    const std::vector<std::string> all = Templates();
    // The first four templates come from the first extraction. Of the three calls, 70 and 45 find
    // the plain name free, 80 and 0 find it taken and get (1), and the last call reuses that
    // template, because 0(垂直) was stored as 0.
    const std::vector<std::string> added(all.begin() + 4, all.end());
    EXPECT_EQ(added, (std::vector<std::string>{"二号桥1#墩墩身<承台墩-墩身||20|70|45>",
                                               "二号桥1#墩墩身(1)<承台墩-墩身||20|80|0>"}));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"二号桥/1#墩/600//二号桥1#墩墩身///1#墩备注",
                                                "二号桥/1#墩/600//二号桥1#墩墩身(1)///1#墩备注",
                                                "二号桥/1#墩/600//二号桥1#墩墩身(1)///1#墩备注"}));

    m_bridges.m_aBjmFy.RemoveAll();
    ASSERT_EQ(Extract("二号桥", "墩身", "90", "90"), IDOK);
    EXPECT_EQ(Templates().back(), "二号桥1#墩墩身(2)<承台墩-墩身||20|90|90>");
}

TEST_F(ExtractVariableSectionTest, AFaultyBridgeOrAMissingChoiceExtractsNothing)
{
    // Without a station the single pier of 二号桥 is faulty. 全部 includes that bridge, so it must
    // yield nothing from 一号桥 either.
    m_bridges.m_aQl[1].m_aDt[0].m_strStation.Empty();
    m_bridges.m_bBjmMbChecked = 1;
    struct Case {
        const char* bridge;
        const char* part;
        const char* message;
        const char* slopeZ = "45";
    };
    const Case cases[] = {
        {"全部", "墩身", "二号桥 存在有数据错误，请先检查 后再提取。"},
        {"二号桥", "墩身", "二号桥 存在有数据错误，请先检查 后再提取。"},
        {"", "墩身", "请先选择要提取变截面数据的桥梁"},
        {"全部", "", "结构部位必须输入"},
        // A typed ratio is read whole, never as the digits before a slip.
        {"一号桥", "墩身", "纵向坡比“4O”不是有效的数值", "4O"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Responder().ClearEvents();
        Responder().AnswerDialog<CExtractBjmDlg>(IDCANCEL, [&c](CExtractBjmDlg& dialog) {
            EXPECT_EQ(dialog.m_pBridge->currentIndex(), -1) << "the list opens with no bridge chosen";
            EXPECT_EQ(dialog.m_pBridge->count(), 3);
            if (*c.bridge)
                dialog.m_pBridge->setCurrentText(ToQString(c.bridge));
            dialog.m_pPart->setCurrentText(ToQString(c.part));
            dialog.m_pSlopeZ->setCurrentText(ToQString(c.slopeZ));
            // OnOK is called inside the session so that the refusal is seen with the dialog still
            // open; the queued IDCANCEL closes it afterwards.
            dialog.OnOK();
            EXPECT_FALSE(dialog.IsModalSessionEnded());
        });
        CExtractBjmDlg dialog;
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        Responder().VerifyAllAnswersUsed();
        EXPECT_EQ(Responder().Messages(), std::vector<CString>{c.message});
        EXPECT_TRUE(m_bridges.m_aBjmMb.IsEmpty());
        EXPECT_TRUE(m_bridges.m_aBjmFy.IsEmpty());
        EXPECT_EQ(m_bridges.m_bBjmMbChecked, 1);
    }

    // Only the chosen bridge is checked and extracted.
    ASSERT_EQ(Extract("一号桥", "墩柱", "45", "45"), IDOK);
    EXPECT_TRUE(m_bridges.m_aBjmFy.IsEmpty()) << "no pier has a 墩柱";
    // The four are 1#, 2#, 4# and 6#; the structures of 3#, 5# and 7# hold 墩身 alone.
    ASSERT_EQ(Extract("一号桥", "承台", "45", "45"), IDOK);
    EXPECT_EQ(Rows().size(), 4u);
    for (const std::string& row : Rows())
        EXPECT_EQ(row.rfind("一号桥/", 0), 0u) << row;
}

} // namespace
