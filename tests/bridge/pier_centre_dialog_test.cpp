// The pier centre dialog: the centre-and-axes text read into its controls and written back, and
// the centre, station and axes picked in CAD on a straight route, with the pier's structures
// after them.

#include "../app/straight_line.h"
#include "alignment/pmzd_view.h"
#include "app/get_one_data_dlg.h"
#include "app/process_objects.h"
#include "bridge/bridge.h"
#include "bridge/ui/ql_dt_center_dlg.h"
#include "document/vaza_doc.h"
#include "platform/codepage.h"
#include "scripted_cad_program.h"
#include "scripted_interaction.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Drives the pier centre dialog from scripts: Open starts a session on a given centre text, CAD
// picks are queued, a button handler is called, and the resulting texts, messages and session
// state are compared. The route runs due north from (0, 0), so an azimuth equals the angle from
// the route and a station equals the northing on it. Picks and answers must be queued before
// OnPickFromCad, in the order in which the dialog asks for them.
constexpr double kPickDegree = kPi / 180;

class PierCentreDialog : public ::testing::Test {
protected:
    // A straight route from (0, 0) northward for 1 km: the station is the northing.
    void SetUp() override
    {
        g_pPmZdView = &m_line;
        g_pBridge = &m_bridges;
        LayStraightLine();
        m_bridges.m_aJgMb.RemoveAll();
    }
    void TearDown() override
    {
        g_pPmZdView = nullptr;
        g_pBridge = nullptr;
    }

    // The reference is good only until the next call, which replaces and destroys the dialog held
    // by m_dialog. The inputs are set before the session begins, so that the dialog opens with
    // them. The tests pass varSection 1 where the axes alone are picked and 0 where the pier's
    // structures follow.
    CQlDtCenterDlg& Open(const char* text, int varSection = 0)
    {
        m_dialog = std::make_unique<CQlDtCenterDlg>();
        m_dialog->m_strCenter = text;
        m_dialog->m_bVarSection = varSection;
        m_dialog->BeginModalSession();
        return *m_dialog;
    }

    // Queues a CAD pick of the survey point (x north, y east).
    void QueueSurveyPoint(double x, double y) { m_cad.QueuePoint(y, x); }
    // The centre, a point on its transverse axis at that azimuth and one on its longitudinal axis.
    void QueueAxes(double cx, double cy, double transverse, double longitudinal)
    {
        // The axis points lie 5 m from the centre. Angles are azimuths in radians, so the cosine
        // goes north: centre (100, 0) with a transverse axis at 90 degrees gives (100, 5), which
        // CAD receives as (5, 100).
        QueueSurveyPoint(cx, cy);
        QueueSurveyPoint(cx + 5 * std::cos(transverse), cy + 5 * std::sin(transverse));
        QueueSurveyPoint(cx + 5 * std::cos(longitudinal), cy + 5 * std::sin(longitudinal));
    }

    CVazaDoc m_doc;
    CPmZdView m_line;
    CBridge m_bridges;
    CScriptedCadProgram m_cad;
    // Members are destroyed in reverse order: the dialog first, then this scope, and only then the
    // CAD program it refers to.
    CadProgramScope m_scope{&m_cad};
    std::unique_ptr<CQlDtCenterDlg> m_dialog;
};

TEST_F(PierCentreDialog, TheTextIsReadIntoTheControlsAndWrittenBack)
{
    struct Case {
        const char* text;
        const char* written;
    };
    // The offset mode is recognised by the 垂直 within x垂直x, while an axis mode that is not known
    // falls back to 夹角;90, as does 夹角;9. In angles full-width signs become plain ones, k becomes K
    // and a comma is dropped, so 12k34,5 is written 12K345. 平行中线 keeps no angle.
    const Case cases[] = {
        {"", "斜向偏移;0;夹角;90;夹角;90"},
        // An offset left as it was keeps the digits that four decimals would cut.
        {"x垂直x;1.23456;方位角;45;垂直;30", "垂直偏移;1.23456;方位角;45;夹角;90"},
        {"相交中线;2.5000;垂直中线;30;垂直中线;80", "斜向偏移;2.5;夹角;90;夹角;90"},
        {"斜向偏移;-1;夹角;9;方位角;1－2。3", "斜向偏移;-1;夹角;90;方位角;1-2.3"},
        {"斜向偏移;0;夹角;12k34,5;夹角;80", "斜向偏移;0;夹角;12K345;夹角;80"},
        {"斜向偏移;0;夹角;90;平行中线;77", "斜向偏移;0;夹角;90;平行中线;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CQlDtCenterDlg& dialog = Open(c.text);
        dialog.OnOK();
        EXPECT_TRUE(dialog.IsModalSessionEnded());
        EXPECT_EQ(dialog.m_strCenter, c.written);
    }

    CQlDtCenterDlg& parallel = Open("垂直偏移;0;方位角;90;平行中线;77");
    EXPECT_FALSE(parallel.m_cbLongAngle->isEnabled());
    EXPECT_EQ(FromQString(parallel.m_stOffsetLabel->text()), "墩中心垂直偏距:");
    EXPECT_EQ(FromQString(parallel.m_stTransLabel->text()), "横轴方位角:");
    EXPECT_EQ(FromQString(parallel.m_stLongLabel->text()), "纵轴角度:");
    parallel.m_cbLongMode->setCurrentIndex(0);
    parallel.OnSelChangeLongMode();
    EXPECT_TRUE(parallel.m_cbLongAngle->isEnabled());
    EXPECT_EQ(FromQString(parallel.m_stLongLabel->text()), "纵轴与横轴夹角:");
    EXPECT_EQ(parallel.m_tip.GetToolText(parallel.m_cbOffsetMode), "墩台中心的偏移方式");
}

TEST_F(PierCentreDialog, PicksGiveStationOffsetAndAxes)
{
    m_cad.OpenDrawingOf({});
    struct Case {
        const char* what;
        const char* text;
        double cx, cy, transverse, longitudinal;
        const char* written;   // null: refused with the message
        const char* message;
    };
    // An offset of 3.00007 along 30 degrees. Four decimals would give 3.0001, so the expected 3
    // shows a coarser rounding. The centre lies at northing 102.598, yet the station is 100.000,
    // because an oblique offset is followed back along the transverse axis to the route.
    const double along30x = 3.00007 * std::cos(30 * kPickDegree);
    const double along30y = 3.00007 * std::sin(30 * kPickDegree);
    // The picked azimuths 240 and 150 are turned round to 60 and 330, which puts the transverse
    // axis on the right of the route and leaves the axes 90 degrees apart. The cases at 12 and 11
    // degrees bracket the smallest angle accepted between that axis and the route.
    const Case cases[] = {
        {"oblique, right", "", 100 + along30x, along30y, 30 * kPickDegree, -60 * kPickDegree, "斜向偏移;3;夹角;30.0000;夹角;90.0000", nullptr},
        {"oblique, left", "", 100 - along30x, -along30y, 30 * kPickDegree, -60 * kPickDegree, "斜向偏移;-3;夹角;30.0000;夹角;90.0000", nullptr},
        {"perpendicular", "垂直偏移", 100, -4, 90 * kPickDegree, 0, "垂直偏移;-4;夹角;90.0000;夹角;90.0000", nullptr},
        {"a transverse axis picked to the left", "", 100, 0, 240 * kPickDegree, 150 * kPickDegree, "斜向偏移;0;夹角;60.0000;夹角;90.0000",
         nullptr},
        {"azimuths asked for", "斜向偏移;0;方位角;;方位角;", 100, 0, 100 * kPickDegree, 10 * kPickDegree,
         "斜向偏移;0;方位角;100.0000;方位角;10.0000", nullptr},
        {"12 degrees off the route", "", 100, 0, 12 * kPickDegree, -78 * kPickDegree, "斜向偏移;0;夹角;12.0000;夹角;90.0000", nullptr},
        {"11 degrees off the route", "", 100, 0, 11 * kPickDegree, -79 * kPickDegree, nullptr, "横轴线与线路夹角不可过小或过大。"},
        {"axes 10 degrees apart", "", 100, 0, 90 * kPickDegree, 80 * kPickDegree, nullptr, "纵轴线与横轴线夹角不可过小或过大。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Responder().ClearEvents();
        CQlDtCenterDlg& dialog = Open(c.text, 1);
        QueueAxes(c.cx, c.cy, c.transverse, c.longitudinal);
        dialog.OnPickFromCad();
        EXPECT_EQ(dialog.IsModalSessionEnded(), c.written != nullptr);
        if (c.written) {
            EXPECT_EQ(dialog.m_strCenter, c.written);
            EXPECT_EQ(dialog.m_strStation, "100.000");
            EXPECT_TRUE(Responder().Messages().empty());
        } else {
            EXPECT_EQ(Responder().Messages(), std::vector<CString>{c.message});
            EXPECT_EQ(dialog.m_strStation, "");
            // A refused pick leaves the session running, so it is ended here before the next case
            // replaces the dialog.
            dialog.EndDialog(IDCANCEL);
        }
    }
}

TEST_F(PierCentreDialog, AStoppedPickLeavesTheDialogOpenAndCadPutAway)
{
    m_cad.OpenDrawingOf({});
    CQlDtCenterDlg& dialog = Open("");
    QueueSurveyPoint(100, 0);
    // Only the centre has been given, so the cancel meets the question for the second point, the
    // one the message names.
    m_cad.QueueCancel();
    const int minimised = m_cad.m_nMinimizations;
    dialog.OnPickFromCad();
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{"未拾取到墩台横轴线右侧端点。"});
    EXPECT_GT(m_cad.m_nMinimizations, minimised);
    EXPECT_FALSE(dialog.IsModalSessionEnded());
    EXPECT_EQ(dialog.m_strStation, "");

    // An offset that is no number stops the pick before CAD is asked anything.
    Responder().ClearEvents();
    const size_t prompts = m_cad.m_prompts.size();
    dialog.m_edOffset->setText(QStringLiteral("3x"));
    dialog.OnPickFromCad();
    EXPECT_EQ(Responder().Messages().size(), 1u);
    EXPECT_EQ(m_cad.m_prompts.size(), prompts);
    dialog.EndDialog(IDCANCEL);

    // Without a plan nothing is picked.
    m_line.m_arrJd.RemoveAll();
    // With the route points gone and the flag cleared, neither the input nor an earlier result can
    // serve, and either of two refusals is accepted.
    m_line.m_bPlanDone = 0;
    Responder().ClearEvents();
    CQlDtCenterDlg& withoutPlan = Open("");
    withoutPlan.OnPickFromCad();
    ASSERT_FALSE(Responder().Messages().empty());
    const CString refusal = Responder().Messages().back();
    EXPECT_TRUE(refusal == "请先输入平面设计线数据" || refusal == "平面设计线数据计算失败") << GbkToUtf8(refusal.str());
    EXPECT_FALSE(withoutPlan.IsModalSessionEnded());
    withoutPlan.EndDialog(IDCANCEL);
}

TEST_F(PierCentreDialog, ThePiersStructuresBecomeATemplate)
{
    // A 6 by 4 cap centred on the pier at station 100, its sides along the axes.
    const auto corner = [](double u, double v) { return CDxfVertex{u, 100 + v, 0, 0}; };
    // Drawing coordinates are east then north, so u runs along the transverse axis and v along the
    // route. The corners lie 3 to either side and at 98 and 102, which gives the 6 and 4 of
    // *S1;0;0;6;4, with no shift from the centre.
    CDxfEntity cap = MakeCadEntity(DxfEntityType::LwPolyline,
                                   {corner(-3, -2), corner(-3, 2), corner(3, 2), corner(3, -2)}, "承台");
    cap.closed = true;
    m_cad.OpenDrawingOf({cap});

    CQlDtCenterDlg& dialog = Open("");
    QueueAxes(100, 0, 90 * kPickDegree, 0);
    // The structures are selected after the three points, and the template's name is asked for
    // last.
    m_cad.QueueSelection({0});
    Responder().AnswerDialog<CGetOneDataDlg>(IDOK, [](CGetOneDataDlg& prompt) {
        prompt.m_cbValue->setEditText(ToQString("沙河桥1#墩"));
    });
    dialog.OnPickFromCad();
    ASSERT_TRUE(dialog.IsModalSessionEnded());
    EXPECT_EQ(dialog.m_strTemplateName, "沙河桥1#墩");
    ASSERT_EQ(m_bridges.m_aJgMb.GetSize(), 1);
    EXPECT_EQ(m_bridges.m_aJgMb[0].m_strSize, "*S1;0;0;6;4");

    // A cancelled name stores nothing; the dialog still closes with the centre and the station.
    CQlDtCenterDlg& cancelled = Open("");
    QueueAxes(100, 0, 90 * kPickDegree, 0);
    m_cad.QueueSelection({0});
    Responder().AnswerDialog<CGetOneDataDlg>(IDCANCEL);
    cancelled.OnPickFromCad();
    ASSERT_TRUE(cancelled.IsModalSessionEnded());
    EXPECT_EQ(cancelled.m_strTemplateName, "");
    EXPECT_EQ(cancelled.m_strStation, "100.000");
    EXPECT_EQ(m_bridges.m_aJgMb.GetSize(), 1);
}

} // namespace
