// The dialogue of the plan method switch in the running program: the questions asked, the
// backups made, the document marked modified, and the rows of either method kept or replaced.

#include "../app/started_program_fixture.h"
#include "jm_table_fixture.h"

#include "alignment/jd_row.h"
#include "alignment/pmzd_view.h"
#include "app/process_objects.h"
#include "app/select_dlg.h"
#include "platform/file_paths.h"
#include "scripted_interaction.h"
#include "test_support.h"

#include <QFile>
#include <QRadioButton>

#include <string>

namespace {

// Drives ConvertJdToElementData in the started program and checks its return value, its dialogs,
// the modified flag, the backup file and both row arrays. A test puts rows straight into the view,
// queues an answer where a question is due, and then calls the switch; the answer has to be queued
// first because the dialog opens inside that call. m_nPlanDataType picks the method: 0 works from
// the rows in m_arrJd, 1 from those in m_arrJm. What a choice dialog showed is copied to m_prompt
// and m_choices, which hold it until the next such dialog.
class PlanMethodSwitch : public StartedProgramTest {
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        ASSERT_TRUE(Start());
        // Drops whatever the start itself recorded, so that a test can expect no events at all or
        // exactly one message.
        Responder().ClearEvents();
    }

    CPmZdView& View() { return *g_pPmZdView; }
    CVazaDoc& Doc() { return *App().m_pDocument; }

    void AddJd(const char* name, const char* station, const char* x, const char* y,
               const char* radius = "")
    {
        CPmZdView::CJd row;
        row.m_strName = name;
        row.m_strStation = station;
        row.m_strX = x;
        row.m_strY = y;
        row.m_strRadius = radius;
        View().m_arrJd.Add(row);
    }

    void AddJm(const JmCells& cells) { View().m_arrJm.Add(JmRow(cells)); }

    // A line of one curve by intersection points.
    void TypeJdLine()
    {
        AddJd("QD", "K0+000", "1000", "2000");
        AddJd("JD1", "", "1300", "2400", "500");
        AddJd("ZD", "", "1500", "3100");
    }

    // Every text of the intersection-point rows, in order.
    std::string JdTexts()
    {
        // Each text ends with a bar and each row with a line break, so a text that moves to
        // another field or row changes the result: "a" then empty gives "a||", empty then "a"
        // gives "|a|".
        std::string texts;
        for (int i = 0; i < View().m_arrJd.GetSize(); ++i) {
            const CPmZdView::CJd& row = View().m_arrJd[i];
            for (const CString* text : {&row.m_strName, &row.m_strStation, &row.m_strX, &row.m_strY,
                                        &row.m_strLs1, &row.m_strRadius, &row.m_strLs2,
                                        &row.m_strStartRadius, &row.m_strEndRadius})
                texts += text->str() + "|";
            texts += "\n";
        }
        return texts;
    }

    // Answers the choice dialog with a choice, or cancels it with -1; the prompt and the two
    // choices it showed are kept.
    void AnswerChoice(int choice)
    {
        // The lambda runs only when the dialog opens, after this method has returned, so the
        // choice is captured by value.
        Responder().AnswerDialog<CSelectDlg>(choice < 0 ? IDCANCEL : IDOK,
                                             [this, choice](CSelectDlg& dialog) {
                                                 m_prompt = dialog.m_strPrompt;
                                                 m_choices.Copy(dialog.m_arrChoices);
                                                 // On a cancel no button is touched; -1 would also be
                                                 // no valid index into the radio buttons.
                                                 if (choice >= 0)
                                                     dialog.m_radio[choice]->setChecked(true);
                                             });
    }

    CString BackupOfKind4() { return Doc().BackupPathOf(4); }

    // A file that cannot be opened gives an empty string, so a test should first look for a text
    // that must be present before it checks that another is absent.
    static std::string Bytes(const CString& path)
    {
        QFile file(ToQtPath(path));
        if (!file.open(QIODevice::ReadOnly))
            return std::string();
        return file.readAll().toStdString();
    }

    CString m_prompt;
    CStringArray m_choices;
    // As a member it is constructed before SetUp runs, and so is in place before the program
    // starts.
    DataHomeScope m_dataHome;  // the backups go to a folder of the test's own
};

TEST_F(PlanMethodSwitch, WithoutRowsTheMethodSwitchesAtOnce)
{
    for (int from : {0, 1}) {
        SCOPED_TRACE(from);
        View().m_nPlanDataType = from;
        // Needed in each pass, because the switch of the first pass leaves the document modified.
        Doc().SetModifiedFlag(FALSE);
        EXPECT_EQ(View().ConvertJdToElementData(), 1);
        EXPECT_EQ(View().m_nPlanDataType, 1 - from);
        EXPECT_TRUE(Doc().IsModified()) << "closing must not lose the new method";
        EXPECT_TRUE(Responder().Events().empty());
    }
}

// The same refused plan is put through No and then Yes. No must leave the method, the flag and the
// disk alone, so the second call starts from the same state and asks again.
TEST_F(PlanMethodSwitch, APlanThatCannotBeComputedSwitchesOnlyWithoutConversion)
{
    struct Case {
        int from;
        const char* question;
    };
    const Case cases[] = {
        {0, "当前交点法数据尚存在错误，不能转换为线元法，建议先去除错误再转换。\n按“是”，将不做数据转换"
            "直接切换为线元法再输入数据，按“否”则退出转换"},
        {1, "当前线元法数据尚存在错误，不能转换为交点法，建议先去除错误再转换。\n按“是”，将不做转换直接"
            "切换为交点法，按“否”则退出转换"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        // Both arrays are emptied, since the row of the first pass survives its switch and would
        // make the final count 2 instead of 1.
        View().m_arrJd.RemoveAll();
        View().m_arrJm.RemoveAll();
        // One row is no line in either method.
        if (c.from == 0)
            AddJd("QD", "K0+000", "1000", "2000");
        else
            AddJm({.station = "0", .x = "1000", .y = "2000", .azimuth = "30", .kind = "直线"});
        View().m_nPlanDataType = c.from;
        View().m_bPlanDone = 0;
        Doc().SetModifiedFlag(FALSE);
        // The Yes of the first pass wrote this file; left there, it would fail the check after No
        // in the second.
        DeleteFile(BackupOfKind4());
        Responder().ClearEvents();

        Responder().AnswerMessageBox(IDNO);
        EXPECT_EQ(View().ConvertJdToElementData(), 0);
        ASSERT_EQ(Responder().Messages().size(), 1u);
        EXPECT_EQ(Responder().Messages()[0], c.question);
        // The mask strips the icon and default button bits and leaves only the set of buttons.
        EXPECT_EQ(Responder().Events()[0].type & MB_TYPEMASK, MB_YESNO);
        EXPECT_EQ(View().m_nPlanDataType, c.from);
        EXPECT_FALSE(Doc().IsModified());
        EXPECT_FALSE(PathFileExists(BackupOfKind4()));

        Responder().AnswerMessageBox(IDYES);
        EXPECT_EQ(View().ConvertJdToElementData(), 1);
        EXPECT_EQ(View().m_nPlanDataType, 1 - c.from);
        EXPECT_TRUE(Doc().IsModified());
        EXPECT_TRUE(PathFileExists(BackupOfKind4()));
        // The sum covers both methods: the typed row is still there and no row was added for the
        // new method.
        EXPECT_EQ(View().m_arrJd.GetSize() + View().m_arrJm.GetSize(), 1) << "nothing converted";
    }
    Responder().VerifyAllAnswersUsed();
}

// One document goes through cancel, convert and restore in turn, each step starting from the rows
// the last one left.
TEST_F(PlanMethodSwitch, ChoicesConvertRestoreOrCancel)
{
    TypeJdLine();
    Doc().SetModifiedFlag(FALSE);

    // Cancelling the choice changes nothing.
    AnswerChoice(-1);
    EXPECT_EQ(View().ConvertJdToElementData(), 0);
    EXPECT_EQ(View().m_nPlanDataType, 0);
    EXPECT_EQ(View().m_arrJm.GetSize(), 0);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(m_prompt,
              "请选择平面数据转换处理方式。\r\n说明：1、数据转换后极少数情况下可能因数据精度问题出现超过允"
              "许偏差的情况，请按提示改正或适当加大桩号允许偏差。\r\n2、转换为线元数据后再点“转交点”可以"
              "选择恢复原交点数据。");
    ASSERT_EQ(m_choices.GetSize(), 2);
    EXPECT_EQ(m_choices[0], "从当前交点法数据转换为线元法");
    EXPECT_EQ(m_choices[1], "不做数据转换直接切换到线元法重新输入");

    // Converting keeps the point rows.
    const std::string points = JdTexts();
    AnswerChoice(0);
    EXPECT_EQ(View().ConvertJdToElementData(), 1);
    EXPECT_EQ(View().m_nPlanDataType, 1);
    // Three points with one radius and no spirals give three elements, plus a closing row for the
    // end station.
    EXPECT_EQ(View().m_arrJm.GetSize(), 4) << "straight, arc, straight, end";
    EXPECT_EQ(JdTexts(), points);
    EXPECT_TRUE(Doc().IsModified());

    // Back with choice 1: the earlier point rows are the plan again.
    AnswerChoice(1);
    EXPECT_EQ(View().ConvertJdToElementData(), 1);
    EXPECT_EQ(m_prompt, "系统检测到曾经输入有交点法数据。\n请选择平面数据转换处理方式：");
    ASSERT_EQ(m_choices.GetSize(), 2);
    EXPECT_EQ(m_choices[0], "从当前线元法数据转换为交点法，丢弃原交点法数据");
    EXPECT_EQ(m_choices[1], "不做数据转换，直接恢复为原交点法数据");
    EXPECT_EQ(View().m_nPlanDataType, 0);
    EXPECT_EQ(JdTexts(), points);
    // Restoring discards nothing on the other side either: the four converted element rows stay.
    EXPECT_EQ(View().m_arrJm.GetSize(), 4);
    EXPECT_EQ(View().m_bPlanDone, 0) << "the chain was laid from the element rows";
    ASSERT_EQ(View().ComputePlan(), 1) << "computed from the point rows";
    Responder().VerifyAllAnswersUsed();
}

TEST_F(PlanMethodSwitch, AConversionBacksUpTheProjectFirst)
{
    TypeJdLine();
    // The X of 9999.125 differs from the 1000 of the first point, so the check of row 0 below
    // tells a replaced row from a kept one.
    AddJm({.station = "0", .x = "9999.125", .y = "2000", .azimuth = "30", .kind = "直线"});
    AddJm({.station = "100"});
    DeleteFile(BackupOfKind4());

    AnswerChoice(0);
    EXPECT_EQ(View().ConvertJdToElementData(), 1);
    EXPECT_EQ(m_prompt, "系统检测到曾经输入有线元法数据。\n请选择平面数据转换处理方式：");
    EXPECT_EQ(m_choices[0], "从当前交点法数据转换为线元法，丢弃原线元法数据");
    EXPECT_EQ(m_choices[1], "不做数据转换，直接恢复为原线元法数据");
    EXPECT_EQ(View().m_arrJm.GetSize(), 4);
    EXPECT_EQ(View().m_arrJm[0].m_strX, "1000");
    // The backup holds the project as it was before the switch: a project keeps only the rows
    // of its method.
    const std::string backup = Bytes(BackupOfKind4());
    // Name, empty station, X, Y, empty first spiral, radius. Finding this row also proves that the
    // backup was read, without which the next check would pass on an empty string.
    EXPECT_NE(backup.find(CString("JD1,,1300,2400,,500").str()), std::string::npos);
    EXPECT_EQ(backup.find(CString("[线元数据]").str()), std::string::npos);
}

// Point rows are present as well, and choice 0 would discard them on success; the failure must
// come before they are touched.
TEST_F(PlanMethodSwitch, AFailedConversionLeavesEverythingAsItWas)
{
    // The second curve turns so little that its two tangents never meet.
    AddJm({.station = "0", .x = "1000", .y = "2000", .azimuth = "30", .kind = "直线"});
    AddJm({.station = "100", .kind = "圆右转", .startRadius = "300"});
    AddJm({.station = "140", .kind = "直线"});
    // This arc is 0.05 long at radius 100000, a turn of 0.0000005 rad, against 40 / 300 = 0.13 rad
    // for the first curve.
    AddJm({.station = "240", .kind = "圆右转", .startRadius = "100000"});
    AddJm({.station = "240.05", .kind = "直线"});
    AddJm({.station = "300"});
    TypeJdLine();
    View().m_nPlanDataType = 1;
    Doc().SetModifiedFlag(FALSE);
    DeleteFile(BackupOfKind4());
    // Taken before the call, so a partly overwritten point table would show up as a difference.
    const std::string points = JdTexts();

    AnswerChoice(0);
    EXPECT_EQ(View().ConvertJdToElementData(), 0);
    ASSERT_EQ(Responder().Messages().size(), 1u);
    EXPECT_EQ(Responder().Messages()[0], "转换错误");
    EXPECT_EQ(JdTexts(), points);
    EXPECT_EQ(View().m_nPlanDataType, 1);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_FALSE(PathFileExists(BackupOfKind4()));
    Responder().VerifyAllAnswersUsed();
}

} // namespace
