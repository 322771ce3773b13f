// A drawing or a table leaving for CAD: the DXF file read back with our reader (and audited by an
// independent one), the output window's checks and outcomes, and the DWG path into the scripted
// CAD program.

#include "drawing_view_fixture.h"
#include "dxf_audit.h"
#include "graphics/cad_output.h"
#include "graphics/dxf_reader.h"
#include "graphics/export_cad_set_dlg.h"
#include "platform/codepage.h"
#include "platform/file_paths.h"
#include "scripted_cad_program.h"
#include "scripted_interaction.h"
#include "table/table_view.h"
#include "test_support.h"

#include <QCheckBox>
#include <QLabel>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The view takes angles in radians as azimuths from north, so kHalfTurn / 6 is 30 degrees and
// kHalfTurn / 2 is due east.
constexpr double kHalfTurn = std::numbers::pi;

// Fixture for exports of a drawing at 1:1000. At that scale a millimetre on paper is a metre on
// the ground, so both come out as one file unit: 10 m is 10 units long and a 3 mm text is 3 units
// high. The expected heights, widths and radii below rest on this.
class DrawingOutputTest : public DrawingViewTest {
protected:
    void SetUp() override
    {
        DrawingViewTest::SetUp();
        View().NewDrawing(10);
        // Set after NewDrawing, so these values hold whatever a new drawing starts with. The text
        // height counts tenths of a millimetre: 30 reads back as 3.0.
        View().m_dScale = 1000.0;
        View().m_dTextHeight = 30.0;
    }

    // One entity of every kind on a few layers.
    void DrawEveryKind()
    {
        CDrawView& v = View();
        v.SetLayer("关闭层", 0, 3, 0, 0);
        v.SetLayer("虚线", 1, 5, 1, 0);
        v.SetLayer("粗线", 1, 1, 17, 0);
        // Coordinates go in as north, then east, and must come out as y, then x. The fractions are
        // exact in binary, so rounding of the input cannot hide an error.
        v.AddLine("道路中线", 3000000.125, 500000.5, 3000010.25, 500020.75);
        v.AddLine("关闭层", 1.0, 2.0, 3.0, 4.0);
        v.AddLine("粗线", 0.0, 0.0, 10.0, 0.0);
        v.AddPolyLine("虚线");
        // Index -1 adds to the polyline just started. A bulge belongs to the vertex where its
        // segment begins, so the 0.5 below bends the leg from the second vertex to the third.
        v.AddPolyLineVertex(100.0, 200.0, 0.0, -1);
        v.AddPolyLineVertex(110.0, 200.0, 0.5, -1);
        v.AddPolyLineVertex(110.0, 230.0, 0.0, -1);
        v.AddText("文字", "K1+000", 50.0, 60.0, 10, kHalfTurn / 6.0, 0);
        v.AddText("文字", "水平", 50.0, 60.0, 1, 0.0, 1);
        // Centre, start and end, each north then east: from the point 10 east of the centre to the
        // point 10 north of it. DXF measures angles counter-clockwise from east, hence 0 to 90
        // degrees on reading back.
        v.AddArc("弧", 0.0, 0.0, 0.0, 10.0, 10.0, 0.0, 10.0, -1);
        v.AddCircle("圆", 5.0, 6.0, 2.5);
        v.AddStationMark("桩号", 20.0, 20.0, "K0+020", "", 4, 0.3, 1, 0.0);
        v.AddControlPoint("GPS1", 1, 30.0, 30.0, "100.000", 0.01, 0.005, 0.2);
        v.AddDetailPoint("碎部", "12", "100.5", 40.0, 40.0, 2);
        v.AddDimension("标注", 0.0, 0.0, 0.0, 50.0, "50.00", 1, 1, 2.0);
    }

    // Only builds the name and makes no folders, so "missing/plan.dxf" is a path that cannot be
    // written.
    CString TempPath(const char* name) const { return FromQtPath(m_dir.filePath(name)); }

    // Null when the layer is absent, so a test must assert on the result before using it. The
    // pointer leads into d and lasts no longer than d's layer list.
    static const CDxfLayer* FindLayer(const CDxfDrawing& d, const char* name)
    {
        const int i = d.FindLayer(name);
        return i < 0 ? nullptr : &d.Layers()[static_cast<std::size_t>(i)];
    }

    // Keeps the order of the file, which lets tests tell two texts on a layer apart by index. The
    // pointers lead into d.m_entities, so d must outlive them unchanged.
    static std::vector<const CDxfEntity*> OnLayer(const CDxfDrawing& d, const char* layer)
    {
        std::vector<const CDxfEntity*> found;
        for (const CDxfEntity& e : d.m_entities)
            if (e.layer == layer)
                found.push_back(&e);
        return found;
    }

    // Each test has its own fixture object and so its own empty folder, removed with its files
    // when the fixture goes.
    QTemporaryDir m_dir;
};

TEST_F(DrawingOutputTest, EveryKindReadsBackInCadAxes)
{
    DrawEveryKind();
    const CString path = TempPath("plan.dxf");
    // Starts non-empty to show that a successful export clears the reason rather than leaving it
    // alone.
    CString reason = "unset";
    ASSERT_TRUE(View().ExportToFile(path, &reason));
    EXPECT_EQ(reason, "");
    // Code page, big font, pen widths and line type name are looked for in the raw bytes. These
    // searches count on bare "\n" line ends and on the exact way numbers are written.
    const std::string bytes = ReadFileBytes(path);
    EXPECT_NE(bytes.find("$DWGCODEPAGE\n3\nANSI_936"), std::string::npos);
    EXPECT_NE(bytes.find("gbcbig"), std::string::npos);

    CDxfDrawing d;
    // An empty string from the reader means success; otherwise the text shows up in the failure
    // message.
    ASSERT_EQ(ReadDxfFile(path, d), "");

    // Lines and polyline vertices at (east, north), metres unchanged.
    const auto lines = OnLayer(d, "道路中线");
    // The size is asserted, not merely expected, because the next lines index the first element.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0]->points[0].x, 500000.5, 1e-9);
    EXPECT_NEAR(lines[0]->points[0].y, 3000000.125, 1e-9);
    EXPECT_NEAR(lines[0]->points[1].x, 500020.75, 1e-9);
    EXPECT_NEAR(lines[0]->points[1].y, 3000010.25, 1e-9);
    const auto polylines = OnLayer(d, "虚线");
    ASSERT_EQ(polylines.size(), 1u);
    ASSERT_EQ(polylines[0]->points.size(), 3u);
    EXPECT_NEAR(polylines[0]->points[1].x, 200.0, 1e-9);
    EXPECT_NEAR(polylines[0]->points[1].y, 110.0, 1e-9);
    EXPECT_DOUBLE_EQ(polylines[0]->points[1].bulge, 0.5);
    EXPECT_NEAR(polylines[0]->points[2].x, 230.0, 1e-9);

    // A wide pen is a polyline of that width on paper: 0.7 mm at 1:1000.
    const auto wide = OnLayer(d, "粗线");
    ASSERT_EQ(wide.size(), 1u);
    EXPECT_EQ(wide[0]->type, DxfEntityType::Polyline2d);
    // Groups 40 and 41 are the start and end widths of a polyline; equal values give a line of
    // even width.
    EXPECT_NE(bytes.find("\n40\n0.7\n41\n0.7\n"), std::string::npos);

    // Texts: code 10 along azimuth 30 degrees turns 60 degrees, 3 mm at 1:1000; a level text of
    // size class 1 is a millimetre higher.
    const auto texts = OnLayer(d, "文字");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->text, "K1+000");
    EXPECT_NEAR(texts[0]->rotation, 60.0, 1e-9);
    EXPECT_NEAR(texts[0]->height, 3.0, 1e-12);
    EXPECT_EQ(texts[1]->text, "水平");
    EXPECT_NEAR(texts[1]->rotation, 0.0, 1e-12);
    EXPECT_NEAR(texts[1]->height, 4.0, 1e-12);

    // The arc keeps centre, radius and its counter-clockwise run from east to north.
    const auto arcs = OnLayer(d, "弧");
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0]->type, DxfEntityType::Arc);
    EXPECT_NEAR(arcs[0]->points[0].x, 0.0, 1e-9);
    EXPECT_NEAR(arcs[0]->radius, 10.0, 1e-9);
    EXPECT_NEAR(arcs[0]->startAngle, 0.0, 1e-9);
    EXPECT_NEAR(arcs[0]->endAngle, 90.0, 1e-9);
    const auto circles = OnLayer(d, "圆");
    ASSERT_EQ(circles.size(), 1u);
    // North 5 and east 6 differ on purpose: swapped axes would fail here.
    EXPECT_NEAR(circles[0]->points[0].x, 6.0, 1e-9);
    EXPECT_NEAR(circles[0]->points[0].y, 5.0, 1e-9);

    // Symbols arrive as the printer draws them, on their layers.
    const auto marks = OnLayer(d, "桩号");
    // A mark has no entity of its own in the file but arrives as several plain ones, so the test
    // looks for the telling pieces, whatever their number and order.
    EXPECT_TRUE(std::any_of(marks.begin(), marks.end(), [](const CDxfEntity* e) {
        return e->type == DxfEntityType::Text && e->text == "K0+020";
    }));
    EXPECT_TRUE(std::any_of(marks.begin(), marks.end(), [](const CDxfEntity* e) {
        return e->type == DxfEntityType::Circle && std::abs(e->radius - 0.8) < 1e-9;
    }));
    // AddControlPoint is given no layer; its parts land on these two fixed ones. The ellipse is
    // there because the semi-axis passed, 0.01, is positive.
    EXPECT_FALSE(OnLayer(d, "已知点").empty());
    EXPECT_FALSE(OnLayer(d, "点位误差椭圆").empty());
    EXPECT_FALSE(OnLayer(d, "碎部").empty());
    const auto dims = OnLayer(d, "标注");
    EXPECT_TRUE(std::any_of(dims.begin(), dims.end(), [](const CDxfEntity* e) { return e->text == "50.00"; }));

    // Layers with their colour and switch.
    ASSERT_NE(FindLayer(d, "关闭层"), nullptr);
    EXPECT_FALSE(FindLayer(d, "关闭层")->on);
    EXPECT_EQ(FindLayer(d, "关闭层")->color, 3);
    ASSERT_NE(FindLayer(d, "虚线"), nullptr);
    EXPECT_TRUE(FindLayer(d, "虚线")->on);
    EXPECT_EQ(FindLayer(d, "虚线")->color, 5);
    EXPECT_NE(bytes.find("\n2\nDASHED\n"), std::string::npos);
    // The view keeps its own switches.
    EXPECT_EQ(Layer("关闭层").m_bOn, 0);

    // No value means the audit could not be run; the test then rests on our own reader alone.
    const auto audit = AuditDxfFile(ToQtPath(path));
    if (audit) {
        EXPECT_EQ(*audit, "");
    }
}

// A drawing large enough to reach the file in pieces: the header, written first, still gets the
// extents of everything after it.
TEST_F(DrawingOutputTest, ALargeDrawingOpensFittedToItsExtents)
{
    // East starts between 486000 and 486006 and ends between 486006 and 486010, so the first line
    // alone spans the full width. The last one, i = 19999, ends at north 3386000 + 19999 + 0.5 =
    // 3405999.5.
    for (int i = 0; i < 20000; ++i)
        View().AddLine("道路中线", 3386000.0 + i, 486000.0 + (i % 7), 3386000.0 + i + 0.5, 486010.0 - (i % 5));
    const CString path = TempPath("long.dxf");
    ASSERT_TRUE(View().ExportToFile(path, nullptr));
    // Guards the test itself: a file under 1 MiB might go out in one piece and prove nothing about
    // a header written ahead of the entities.
    ASSERT_GT(ReadFileBytes(path).size(), 1u << 20) << "the drawing is written in one piece";
    const std::optional<std::vector<double>> view = DxfViewOfFile(ToQtPath(path));
    if (!view)
        GTEST_SKIP() << "python3-ezdxf is not installed";
    // Values 0 to 5 are the header's lower and upper corners, 6 to 11 the box the independent
    // reader works out from the entities, 13 the view's centre in y and 14 its height.
    ASSERT_EQ(view->size(), 16u);
    // East 486000 .. 486010, north 3386000 .. 3405999.5: the view's x is east.
    const double expected[] = {486000.0, 3386000.0, 0.0, 486010.0, 3405999.5, 0.0};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR((*view)[i], expected[i], 1e-9) << "header value " << i;
        EXPECT_NEAR((*view)[i], (*view)[6 + i], 1e-9) << "the reader's own box, value " << i;
    }
    EXPECT_NEAR((*view)[13], (3386000.0 + 3405999.5) / 2.0, 1e-9);
    // The view must be at least as high as the drawing, 19999.5, and may leave a margin.
    EXPECT_GE((*view)[14], 3405999.5 - 3386000.0);
}

TEST_F(DrawingOutputTest, AFailedExportLeavesTheOldFileAndGivesTheReason)
{
    DrawEveryKind();
    const CString path = TempPath("old.dxf");
    WriteFileBytes(path, "old bytes");
    CString reason;
    EXPECT_FALSE(View().ExportToFile(TempPath("missing/plan.dxf"), &reason));
    EXPECT_NE(reason, "");

    // The folder is fine this time and the scale is at fault. It has to be checked before the file
    // is opened for writing, or the old bytes would be lost.
    View().m_dScale = 0.0;
    EXPECT_FALSE(View().ExportToFile(path, &reason));
    EXPECT_EQ(reason, "图形比例无效，比例须为正数。请在图形设置中修改比例。");
    EXPECT_EQ(ReadFileBytes(path), "old bytes");
}

// Adds the output window and a scripted CAD program to the fixture, with one line and one text to
// send. The tests press the window's controls and read what the user would have been shown from
// the responder.
class OutputWindowTest : public DrawingOutputTest {
protected:
    void SetUp() override
    {
        DrawingOutputTest::SetUp();
        View().AddLine("道路中线", 0.0, 0.0, 10.0, 10.0);
        View().AddText("文字", "K0+000", 5.0, 5.0, 10, kHalfTurn / 2.0, 0);
    }

    // The dialog object belongs to the view and outlives its window: after closing, its fields can
    // still be read, while its controls are made again by the next OnOutputToCad.
    CExportCadSetDlg& Window() { return *View().m_pExportCadDlg; }

    // Call after OnOutputToCad. The radio button is clicked rather than set, because only a click
    // sends the signal of a user's choice.
    void ChooseDxf(const CString& path, BOOL openAfter)
    {
        Window().m_rbDxf->click();
        Window().m_edPath->setText(ToQtPath(path));
        Window().m_chkOpenAfter->setChecked(openAfter);
    }

    // Declared before the scope that holds its address: members are destroyed in reverse order, so
    // the scope ends while the program still exists.
    CScriptedCadProgram m_cad;
    CadProgramScope m_scope{&m_cad};
};

TEST_F(OutputWindowTest, TheFormatShowsItsControls)
{
    View().OnOutputToCad();
    CExportCadSetDlg& w = Window();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.m_pTableView, nullptr);
    // isHidden tells a control's own state, while isVisible would also depend on its parents. The
    // window opens in the DWG format.
    EXPECT_FALSE(w.m_btnCurrent->isHidden());
    EXPECT_TRUE(w.m_edPath->isHidden());
    EXPECT_NE(FromQString(w.m_stHint->text()).Find("当前图形比例为1：1000，"), -1);
    EXPECT_NE(FromQString(w.m_stHint->text()).Find("1毫米=1单位"), -1);

    w.m_rbDxf->click();
    EXPECT_TRUE(w.m_btnCurrent->isHidden());
    EXPECT_FALSE(w.m_cbPlatform->isEnabled());
    EXPECT_FALSE(w.m_edPath->isHidden());
    EXPECT_EQ(FromQString(w.m_stHint->text()), w.GetScaleHint());

    // Going back must undo everything the DXF choice changed, including the disabled platform
    // list.
    w.m_rbDwg->click();
    EXPECT_FALSE(w.m_btnCurrent->isHidden());
    EXPECT_TRUE(w.m_cbPlatform->isEnabled());
    EXPECT_TRUE(w.m_edPath->isHidden());
}

TEST_F(OutputWindowTest, ScaleHintWords)
{
    // Needs no open window. The printing ratio is the scale over 1000: 500 gives 0.5 units a
    // millimetre.
    Window().SetScaleHint(500.0);
    EXPECT_EQ(Window().GetScaleHint(),
              "提示：  1、当前图形比例为1：500，输出到CAD后图形比例总是1:1000，请在CAD中打印时设置比例为1毫米=0.5单位"
              "\r\n  2、图形输出后，在CAD中输入“z回车e回车”，以显示全部图形");
}

TEST_F(OutputWindowTest, OnlyAFileNameEndingInDxfIsTaken)
{
    // Only the very end of the name counts, in either letter case: ".dxf" before another extension
    // or as a folder name is not enough, and an empty path is refused too.
    const struct {
        const char* path;
        bool taken;
    } cases[] = {
        {"D:\\Out\\Plan.DXF", true},
        {"d:\\plan.dxf.bak", false},
        {"d:\\plan.dwg", false},
        {"d:\\plan.dxf\\x", false},
        {"", false},
    };
    for (const auto& c : cases) {
        View().OnOutputToCad();
        ChooseDxf(c.path, FALSE);
        // Drops the events of earlier rounds, so that the count below covers this output alone.
        Responder().ClearEvents();
        Window().OnOutputNew();
        const std::vector<CString> messages = Responder().Messages();
        ASSERT_EQ(messages.size(), 1u) << c.path;
        // A name that is taken also brings one message here, but a different one; the comparison
        // tells the two apart.
        EXPECT_EQ(messages[0] == "请正确填写DXF文件的保存路径！", !c.taken) << c.path;
        // Shown with "/" and read back as it was given, letter case kept.
        EXPECT_EQ(Window().m_strPath, c.path);
        // A refused path leaves the window open, so it is closed here for the next round to start
        // afresh.
        Window().OnExit();
    }
}

// A backslash is a plain character of a Linux name: a typed path holding one is refused before
// anything is written, and the window stays.
TEST_F(OutputWindowTest, ATypedPathWithABackslashIsRefused)
{
    View().OnOutputToCad();
    ChooseDxf(TempPath("plan.dxf"), FALSE);
    // Put straight into the edit box: ChooseDxf sends its path through ToQtPath, which would turn
    // the backslash into "/".
    const QString typed = m_dir.path() + QStringLiteral("/out\\plan.dxf");
    Window().m_edPath->setText(typed);
    Window().OnOutputNew();
    EXPECT_EQ(Responder().Messages(), std::vector<CString>{NoSystemFormMessage(typed)});
    // The listing includes folders, so neither a file with the odd name nor a new "out" folder may
    // be left behind.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    EXPECT_TRUE(Window().isVisible());
}

TEST_F(OutputWindowTest, DxfOutputOpensTheFileOrNamesIt)
{
    const CString path = TempPath("Plan.dxf");
    View().OnOutputToCad();
    ChooseDxf(path, TRUE);
    Window().OnOutputNew();
    EXPECT_TRUE(Responder().Messages().empty());
    const auto opened = Responder().EventsOf(CScriptedInteraction::Kind::OpenedFile);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].text, path);
    EXPECT_FALSE(Window().isVisible());
    EXPECT_FALSE(Window().IsWindowCreated());

    CDxfDrawing d;
    ASSERT_EQ(ReadDxfFile(path, d), "");
    EXPECT_EQ(OnLayer(d, "道路中线").size(), 1u);

    // The second output writes over the first file without asking. The first gave no message, so
    // the single one counted below is from this run.
    View().OnOutputToCad();
    ChooseDxf(path, FALSE);
    Window().OnOutputNew();
    ASSERT_EQ(Responder().Messages().size(), 1u);
    EXPECT_EQ(Responder().Messages()[0], "输出到dxf文件完成。文件位置:\n" + DisplayPath(path));
}

TEST_F(OutputWindowTest, AFailedOutputSaysSoAndLeavesTheFileAndWindow)
{
    // A read-only file is refused whoever runs the test.
    const CString path = TempPath("plan.dxf");
    WriteFileBytes(path, "keep me");
    ASSERT_TRUE(SetFileReadOnly(path, TRUE));
    View().OnOutputToCad();
    ChooseDxf(path, TRUE);
    Window().OnOutputNew();
    ASSERT_EQ(Responder().Messages().size(), 1u);
    const CString failure = "输出到dxf文件失败：";
    EXPECT_EQ(Responder().Messages()[0].Find(failure), 0);
    // Longer than the prefix alone, so a reason must follow it.
    EXPECT_GT(Responder().Messages()[0].GetLength(), failure.GetLength());
    // Opening was ticked, yet a failed output must not open the old file.
    EXPECT_TRUE(Responder().EventsOf(CScriptedInteraction::Kind::OpenedFile).empty());
    EXPECT_EQ(ReadFileBytes(path), "keep me");
    EXPECT_TRUE(Window().isVisible());
}

TEST_F(OutputWindowTest, NewDrawingReceivesLinesAndTextsAndIsSavedOnRelease)
{
    View().OnOutputToCad();
    const CString path = TempPath("new.dxf");
    // The answer is queued before the click, because the file dialog is asked for while the click
    // is being handled.
    Responder().AnswerFileDialog(path);
    Window().m_btnNew->click();
    EXPECT_FALSE(Window().isVisible());
    EXPECT_EQ(Window().GetProgressText(), "");

    CDxfDrawing d;
    ASSERT_EQ(ReadDxfFile(path, d), "");
    const auto lines = OnLayer(d, "道路中线");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0]->points[1].x, 10.0, 1e-9);
    const auto texts = OnLayer(d, "文字");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->text, "K0+000");
    // Along east, placed by the left end of its baseline: half a height after the point and
    // half a height below it.
    EXPECT_NEAR(texts[0]->points[0].x, 5.0 + 1.5, 1e-9);
    EXPECT_NEAR(texts[0]->points[0].y, 5.0 - 1.5, 1e-9);
}

TEST_F(OutputWindowTest, AFailedConnectionClosesTheWindowSilently)
{
    View().OnOutputToCad();
    // No drawing open in CAD, and the user opens none.
    Window().m_btnCurrent->click();
    EXPECT_FALSE(Window().isVisible());
    EXPECT_TRUE(Responder().Messages().empty());
    // Made again, the window starts with its buttons enabled.
    View().OnOutputToCad();
    EXPECT_TRUE(Window().m_btnCurrent->isEnabled());
    EXPECT_TRUE(Window().m_btnExit->isEnabled());
}

TEST_F(OutputWindowTest, TableOutputWritesRulingAndTextsAndForgetsTheTable)
{
    // Rows and columns count from 1. The table has an output window of its own, separate from the
    // drawing view's.
    CTableView table;
    table.SetFontHeight(12, 3.0);
    table.CreateTable(3, 2, "坐标表");
    table.SetColumn(1, "点号", "");
    table.SetColumn(2, "X", "(m)");
    for (int r = 1; r <= 3; ++r) {
        CString name;
        name.Format("P%d", r);
        table.SetCellText(r, 1, name);
        table.SetCellDouble(r, 2, 1000.0 + r, 3);
    }
    table.OnExportCad();
    CExportCadSetDlg& w = table.m_dlgExportCad;
    EXPECT_EQ(w.m_pTableView, &table);
    EXPECT_EQ(FromQString(w.m_stHint->text()),
              "\r\n　1、dwg格式必须安装有Cad的完整版本。Dxf格式适用于所有版本，本机不需安装有CAD。 ");
    const CString path = TempPath("table.dxf");
    w.m_rbDxf->click();
    w.m_edPath->setText(ToQtPath(path));
    w.m_chkOpenAfter->setChecked(false);
    w.OnOutputNew();
    // The window must let go of the table once done, since the table may be destroyed before the
    // window is used again.
    EXPECT_EQ(w.m_pTableView, nullptr);

    CDxfDrawing d;
    ASSERT_EQ(ReadDxfFile(path, d), "");
    std::vector<CString> texts;
    int lines = 0;
    // Stays 0 if "P2" never turns up, which fails the height check at the end.
    double textHeight = 0.0;
    for (const CDxfEntity& e : d.m_entities) {
        if (e.type == DxfEntityType::Text) {
            texts.push_back(e.text);
            if (e.text == "P2")
                textHeight = e.height;
        }
        lines += e.type == DxfEntityType::Line;
    }
    for (const char* text : {"坐标表", "点号", "P1", "P3", "1003.000"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), CString(text)), texts.end()) << GbkToUtf8(text);
    // A grid of three rows and two columns has four horizontal and three vertical rules, seven in
    // all, before any for the heading.
    EXPECT_GT(lines, 6);
    // Printed at 3 mm, one unit a millimetre.
    EXPECT_NEAR(textHeight, 3.0, 1e-9);

    // The drawing view's window outputs the drawing.
    View().OnOutputToCad();
    EXPECT_EQ(Window().m_pTableView, nullptr);
}

} // namespace
