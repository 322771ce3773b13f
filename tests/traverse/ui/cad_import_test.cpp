// A traverse drawn as a polyline in CAD taken into the traverse view's input table: the known rows
// and their names by traverse type, the observations from the drawing within the deviations, and
// what the command refuses, keeps and lets undo.

#include "../../app/started_program_fixture.h"
#include "scripted_cad_program.h"
#include "scripted_interaction.h"

#include "app/process_objects.h"
#include "document/vaza_doc.h"
#include "geometry/number_text.h"
#include "geometry/random_in_range.h"
#include "graphics/cad/ui/inport_dx_dlg.h"
#include "graphics/export_cad_set_dlg.h"
#include "platform/c_locale.h"
#include "traverse/ui/dx_view.h"

#include <QComboBox>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// A drawn point: X northing, Y easting.
struct DrawnStation {
    double x;
    double y;
};

constexpr double kPiOfTest = 3.14159265358979323846;

// Orientation A, start B, three unknown points, back on B and A.
const std::vector<DrawnStation> kDrawnClosed = {{1000, 1000}, {1000, 1200}, {1150, 1300}, {1250, 1150},
                                      {1100, 1050}, {1000, 1200}, {1000, 1000}};
// Orientation A, start B, two unknown points, end C, orientation D.
const std::vector<DrawnStation> kDrawnConnecting = {{1000, 1000}, {1000, 1200}, {1100, 1300},
                                          {1200, 1250}, {1300, 1350}, {1400, 1300}};

CString ThreeDecimals(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

// The left angle at station i, from the directions back to i-1 and on to i+1, in seconds.
double LeftAngleSeconds(const std::vector<DrawnStation>& s, size_t i)
{
    const double on = std::atan2(s[i + 1].y - s[i].y, s[i + 1].x - s[i].x);
    const double back = std::atan2(s[i - 1].y - s[i].y, s[i - 1].x - s[i].x);
    double angle = on - back;
    while (angle < 0.0)
        angle += 2.0 * kPiOfTest;
    return angle * 180.0 / kPiOfTest * 3600.0;
}

// "ddd mm ss.s" read back in seconds.
double AngleTextSeconds(const CString& text)
{
    int degrees = 0;
    int minutes = 0;
    double seconds = 0.0;
    EXPECT_EQ(std::sscanf(text.str().c_str(), "%d %d %lf", &degrees, &minutes, &seconds), 3) << text.str();
    return degrees * 3600.0 + minutes * 60.0 + seconds;
}

class TraverseCadImport : public StartedProgramTest {
protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        ASSERT_TRUE(StartAndRefresh());
        SeedRandom(11);
    }

    void TearDown() override
    {
        CInportDxDlg::s_dCoordDeviation = CInportDxDlg::s_dAngleDeviation = CInportDxDlg::s_dDistanceDeviation = 1.0;
        StartedProgramTest::TearDown();
    }

    CDxView& View() { return *g_pDxView; }

    // The input table of the type shown over three typed rows, the project unmodified.
    void ShowInputTable(int type)
    {
        // Away from the input table first, which stores what it shows into the rows.
        View().BuildTables("");
        View().m_nTraverseType = type;
        View().rows.RemoveAll();
        View().rows.SetSize(3);
        const char* names[] = {"K1", "K2", "K3"};
        for (int i = 0; i < 3; ++i)
            View().rows[i].name = names[i];
        ASSERT_EQ(View().BuildTables(CDxView::kInputTable), 1);
        static_cast<CVazaDoc*>(g_pDoc)->SetModifiedFlag(FALSE);
    }

    // The polyline drawn and picked in the import dialog, answered with OK and 1 decimal of seconds.
    void Import(const std::vector<DrawnStation>& stations)
    {
        std::vector<CDxfVertex> drawn;
        for (const DrawnStation& s : stations)
            drawn.push_back({s.y, s.x, 0.0, 0.0});
        m_document = m_cad.OpenDrawingOf({MakeCadEntity(DxfEntityType::LwPolyline, drawn)});
        m_cad.QueueSelection({0});
        Responder().AnswerDialog<CInportDxDlg>(IDOK, [](CInportDxDlg& dialog) {
            dialog.m_cbAngleDecimals->setCurrentIndex(1);
        });
        View().OnCommand(CTableView::IDC_EXPORT_CAD);
        Responder().VerifyAllAnswersUsed();
    }

    CScriptedCadProgram m_cad;
    CadProgramScope m_scope{&m_cad};
    std::shared_ptr<CCadDocument> m_document;
};

} // namespace

TEST_F(TraverseCadImport, RowsNamesAndObservationsByTraverseType)
{
    struct Case {
        int type;
        const std::vector<DrawnStation>* drawing;
        std::vector<const char*> names;
        std::vector<size_t> known;
    };
    const std::vector<DrawnStation> four(kDrawnConnecting.begin(), kDrawnConnecting.begin() + 4);
    const Case cases[] = {
        {0, &kDrawnClosed, {"A", "B", "1", "2", "3", "B", "A"}, {0, 1, 5, 6}},
        {0, &kDrawnConnecting, {"A", "B", "1", "2", "C", "D"}, {0, 1, 4, 5}},
        // No unknown point: every row is a known one with its coordinates.
        {0, &four, {"A", "B", "C", "D"}, {0, 1, 2, 3}},
        {1, &kDrawnConnecting, {"A", "1", "2", "3", "4", "B"}, {0, 5}},
        {1, &kDrawnClosed, {"A", "1", "2", "3", "4", "5", "A"}, {0, 6}},
        {2, &kDrawnConnecting, {"A", "B", "1", "2", "3", "4"}, {0, 1}},
        {4, &kDrawnClosed, {"A", "1", "2", "3", "4", "5", "A"}, {0, 6}},
    };
    for (const double deviation : {0.0, 1.0}) {
        CInportDxDlg::s_dCoordDeviation = CInportDxDlg::s_dAngleDeviation = CInportDxDlg::s_dDistanceDeviation = deviation;
        for (const Case& c : cases) {
            ShowInputTable(c.type);
            View().m_nAngleDecimals = 0;
            Import(*c.drawing);
            const std::vector<DrawnStation>& s = *c.drawing;
            const size_t n = s.size();
            const CString label = CString("type ") + FormatInt(c.type) + " of " + FormatInt(static_cast<int>(n));
            ASSERT_EQ(View().rows.GetSize(), static_cast<int>(n)) << label.str();
            EXPECT_EQ(View().m_nAngleDecimals, 1);
            for (size_t i = 0; i < n; ++i) {
                const CDxModel::CUnit& row = View().rows[static_cast<int>(i)];
                EXPECT_EQ(row.name, CString(c.names[i])) << label.str() << " row " << i;
                const bool known = std::find(c.known.begin(), c.known.end(), i) != c.known.end();
                EXPECT_EQ(row.textX, known ? ThreeDecimals(s[i].x) : CString()) << label.str() << " row " << i;
                EXPECT_EQ(row.textY, known ? ThreeDecimals(s[i].y) : CString()) << label.str() << " row " << i;
                if (c.type == CDxModel::CoordinateTraverse) {
                    EXPECT_TRUE(row.textAngle.IsEmpty() && row.textSide.IsEmpty());
                    if (i == 0) {
                        EXPECT_TRUE(row.textObservedX.IsEmpty() && row.textObservedY.IsEmpty());
                        continue;
                    }
                    EXPECT_NEAR(atof_c(row.textObservedX), s[i].x, deviation / 1000 + 0.0005) << i;
                    EXPECT_NEAR(atof_c(row.textObservedY), s[i].y, deviation / 1000 + 0.0005) << i;
                    continue;
                }
                // The first point has no back sight; the last has no leg.
                if (i == 0 || i == n - 1) {
                    EXPECT_TRUE(row.textAngle.IsEmpty()) << label.str() << " row " << i;
                } else {
                    EXPECT_NEAR(AngleTextSeconds(row.textAngle), LeftAngleSeconds(s, i), deviation + 0.05)
                        << label.str() << " row " << i << " " << row.textAngle.str();
                }
                if (i == n - 1) {
                    EXPECT_TRUE(row.textSide.IsEmpty()) << label.str();
                } else {
                    EXPECT_NEAR(atof_c(row.textSide), std::hypot(s[i + 1].x - s[i].x, s[i + 1].y - s[i].y),
                                deviation / 1000 + 0.0005)
                        << label.str() << " row " << i;
                }
            }
            EXPECT_EQ(View().m_bAutoAppend, c.type == CDxModel::OpenTraverse ? 1 : 0);
            EXPECT_EQ(View().GetRowCount(), static_cast<int>(std::max<size_t>(n, c.type == 0 ? 5 : 3)));
            EXPECT_EQ(View().GetCellText(1, 1), CString("A"));
        }
    }
}

TEST_F(TraverseCadImport, APointApartByExactlyTheToleranceIsAnotherPoint)
{
    for (const double apart : {1e-5, 0.5e-5}) {
        ShowInputTable(CDxModel::NonOrientedTraverse);
        Import({{0.0, 0.0}, {100.0, 50.0}, {160.0, -20.0}, {apart, 0.0}});
        EXPECT_EQ(View().rows[3].name, CString(apart < 1e-5 ? "A" : "B")) << apart;
    }
}

TEST_F(TraverseCadImport, RefusedCancelledUndoneAndExportOnResultTables)
{
    // A network is typed, not imported: no dialog opens.
    ShowInputTable(CDxModel::Network);
    Responder().ClearEvents();
    View().OnCommand(CTableView::IDC_EXPORT_CAD);
    EXPECT_EQ(Responder().Messages(),
              std::vector<CString>{"从CAD导入导线，支持闭附合导线、无定向导线、支导线及坐标导线。其他导线类型不支持，请直接输入数据。"});
    EXPECT_EQ(View().rows[0].name, CString("K1"));

    // Cancel leaves rows, table and project as they were.
    ShowInputTable(CDxModel::ClosedTraverse);
    const int decimals = View().m_nCoordDecimals;
    Responder().AnswerDialog<CInportDxDlg>(IDCANCEL, [](CInportDxDlg& dialog) {
        dialog.m_cbCoordDecimals->setCurrentIndex(1);
    });
    View().OnCommand(CTableView::IDC_EXPORT_CAD);
    Responder().VerifyAllAnswersUsed();
    EXPECT_EQ(View().rows.GetSize(), 3);
    EXPECT_EQ(View().GetCellText(1, 1), CString("K1"));
    EXPECT_EQ(View().m_nCoordDecimals, decimals);
    EXPECT_FALSE(g_pDoc->IsModified());

    // A traverse runs straight between its stations: a polyline with an arc is asked about, 否
    // keeps the dialog open to pick again, and cancelling it leaves the rows.
    std::vector<CDxfVertex> arced;
    for (const DrawnStation& s : kDrawnConnecting)
        arced.push_back({s.y, s.x, 0.0, 0.0});
    arced[2].bulge = 0.3;
    m_document = m_cad.OpenDrawingOf({MakeCadEntity(DxfEntityType::LwPolyline, arced)});
    m_cad.QueueSelection({0});
    Responder().AnswerMessageBox(IDNO, "多段线含圆弧，导入的只是各顶点的坐标");
    Responder().AnswerDialog<CInportDxDlg>(IDCANCEL, [](CInportDxDlg& dialog) {
        dialog.OnOK();
        EXPECT_FALSE(dialog.IsModalSessionEnded());
    });
    View().OnCommand(CTableView::IDC_EXPORT_CAD);
    Responder().VerifyAllAnswersUsed();
    EXPECT_EQ(View().rows.GetSize(), 3);
    EXPECT_EQ(View().GetCellText(1, 1), CString("K1"));
    EXPECT_FALSE(g_pDoc->IsModified());

    // An import marks the project modified and one undo brings the typed rows back.
    Import(kDrawnConnecting);
    EXPECT_TRUE(g_pDoc->IsModified());
    EXPECT_EQ(View().GetCellText(3, 1), CString("1"));
    View().OnCommand(CTableView::ID_UNDO);
    EXPECT_EQ(View().GetCellText(1, 1), CString("K1"));
    EXPECT_EQ(View().GetCellText(3, 1), CString("K3"));
    View().StoreInputTable();
    EXPECT_EQ(View().rows[1].name, CString("K2"));

    // On a result table the button sends the table to CAD.
    View().BuildTables("");
    View().isComputed = 1;
    ASSERT_EQ(View().BuildTables("KZD"), 1);
    View().OnCommand(CTableView::IDC_EXPORT_CAD);
    EXPECT_TRUE(View().m_dlgExportCad.isVisible());
    View().m_dlgExportCad.hide();
}
