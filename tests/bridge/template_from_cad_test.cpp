// A pier drawn in CAD imported as a structure template: circles and closed outlines measured in
// the pier's axis frame, grouped into rows by layer and shape, and stored under the name given.

#include "alignment/pmzd_view.h"
#include "app/get_one_data_dlg.h"
#include "app/process_objects.h"
#include "bridge/bridge.h"
#include "bridge/ui/template_from_cad.h"
#include "document/vaza_doc.h"
#include "geometry/angle_text.h"
#include "geometry/number_text.h"
#include "graphics/cad_link.h"
#include "platform/c_locale.h"
#include "platform/codepage.h"
#include "scripted_cad_program.h"
#include "scripted_interaction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// The pier centre and its axes: the longitudinal one at 30 degrees, the transverse one at 120.
constexpr double kCentreX = 500.0;
constexpr double kCentreY = 300.0;
constexpr double kDegree = kPi / 180;
// The tilted axes and the centre away from the origin make a forgotten rotation or shift show up
// in the measured numbers.
constexpr double kLongitudinal = 30 * kDegree;
// Exactly 90 degrees past the longitudinal axis, which is why the stored axis angle is expected to
// be a right angle.
constexpr double kTransverse = 120 * kDegree;

// The drawing point (x east, y north) at u across and v along the pier.
CDxfVertex PierPoint(double u, double v, double bulge = 0.0)
{
    // For example u = 2, v = 0 gives x = 500 + 2 cos 120° = 499 and y = 300 + 2 sin 120° =
    // 301.732.
    const double x = kCentreX + u * std::cos(kTransverse) + v * std::cos(kLongitudinal);
    const double y = kCentreY + u * std::sin(kTransverse) + v * std::sin(kLongitudinal);
    // The vertex takes y before x; exchanging them would mirror the pier and falsify the offsets.
    return {y, x, 0.0, bulge};
}

CDxfEntity PileCircle(double u, double v, double radius, const char* layer = "桩基")
{
    // A circle has its centre as its only vertex. The import stores the diameter, so a radius of
    // 0.6 is expected back as 1.2.
    CDxfEntity circle = MakeCadEntity(DxfEntityType::Circle, {PierPoint(u, v)}, layer);
    circle.radius = radius;
    return circle;
}

// A closed polyline through the vertices, as (u, v) pairs.
CDxfEntity Outline(std::vector<CDxfVertex> vertices, const char* layer)
{
    CDxfEntity outline = MakeCadEntity(DxfEntityType::LwPolyline, std::move(vertices), layer);
    // Only closed outlines count as structures; an open polyline is passed over by the import.
    outline.closed = true;
    return outline;
}

// A rectangle with its sides along the axes, centred at (u, v).
CDxfEntity Rectangle(double u, double v, double across, double along, const char* layer)
{
    // The corners go round the perimeter, first along the pier and then across. Rectangle(0, -1,
    // 6, 4) spans u from -3 to 3 and v from -3 to 1, and is expected as "-1;0;6;4": centre along,
    // centre across, width across, length along.
    return Outline({PierPoint(u - across / 2, v - along / 2), PierPoint(u - across / 2, v + along / 2),
                    PierPoint(u + across / 2, v + along / 2), PierPoint(u + across / 2, v - along / 2)},
                   layer);
}

class TemplateFromCad : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_pBridge = &m_bridges;
        g_pPmZdView = &m_line;
        // Removes the sample templates a new CBridge holds, so the tests can compare the whole
        // table and index it from 0.
        m_bridges.m_aJgMb.RemoveAll();
        // Starts unmodified, so that a set flag later can be put down to the import.
        m_doc.SetModifiedFlag(FALSE);
    }
    void TearDown() override
    {
        g_pBridge = nullptr;
        g_pPmZdView = nullptr;
    }

    // Imports the entities with the name prompt, when it is asked, answered by name (null:
    // cancelled).
    BOOL Import(std::vector<CDxfEntity> entities, const char* name = "沙河桥1#墩",
                double transverse = kTransverse, bool prompted = true)
    {
        // The drawing has to be open before the link connects and reads its entities.
        m_document = m_cad.OpenDrawingOf(std::move(entities));
        CString error;
        m_link.Connect(error);
        EXPECT_EQ(error, "");
        CDispatchList selected;
        m_link.GetModelSpaceEntities(selected);
        // The answer is queued beforehand because the prompt runs inside the import. Cases that
        // end before the name is asked pass prompted = false, so that no answer is left over.
        if (!prompted)
            ;
        else if (name)
            Responder().AnswerDialog<CGetOneDataDlg>(IDOK, [name](CGetOneDataDlg& prompt) {
                prompt.m_cbValue->setEditText(ToQString(name));
            });
        else
            Responder().AnswerDialog<CGetOneDataDlg>(IDCANCEL);
        return ImportTemplateFromCad(m_bridges, kCentreX, kCentreY, transverse, kLongitudinal, selected, m_link);
    }

    // The stored rows as "name/part/shape/items/angle".
    std::vector<CString> Rows() const
    {
        std::vector<CString> rows;
        for (const CBridge::CQlJg& row : m_bridges.m_aJgMb)
            rows.push_back(row.m_strMbName + "/" + row.m_strPart + "/" + row.m_strForm + "/" + row.m_strSize + "/" +
                           row.m_strZzAngle);
        return rows;
    }

    CVazaDoc m_doc;
    CPmZdView m_line;
    CBridge m_bridges;
    CScriptedCadProgram m_cad;
    // Takes the address of m_cad, so it must be declared after it; it is then also destroyed
    // before it.
    CadProgramScope m_scope{&m_cad};
    std::shared_ptr<CCadDocument> m_document;
    CCadLink m_link;
};

TEST_F(TemplateFromCad, PilesAndACapBecomeTwoRowsMeasuredAlongTheAxes)
{
    std::vector<CDxfEntity> entities;
    // Gives u = -5, -3, ... 5 with v alternating between -1.5 and 1.5. An item states the offset
    // along the pier first, so i = 0 becomes "*Z1;-1.5;-5;1.2".
    for (int i = 0; i < 6; ++i)
        entities.push_back(PileCircle(-5 + 2 * i, i % 2 ? 1.5 : -1.5, 0.6));
    entities.push_back(Rectangle(0, -1, 6, 4, "承台"));
    m_bridges.m_aQl.SetSize(1);
    // Marked as computed so that the import has to reset it: a changed template table makes
    // earlier results stale.
    m_bridges.m_aQl[0].m_bComputed = 1;
    ASSERT_TRUE(Import(entities));
    const CString angle = FormatAngle(kHalfPi, AngleStyleBlanks, 1, 0).Trim();
    EXPECT_EQ(Rows(), (std::vector<CString>{
                          "沙河桥1#墩/桩基/圆形/*Z1;-1.5;-5;1.2|*Z2;1.5;-3;1.2|*Z3;-1.5;-1;1.2|*Z4;1.5;1;1.2|"
                          "*Z5;-1.5;3;1.2|*Z6;1.5;5;1.2/" + angle,
                          "沙河桥1#墩/承台/四边形/*S1;-1;0;6;4/",
                      }));
    // Pins the literal text, since the rows above are compared with the output of the same
    // formatting function. The angle stands in the first row only; the second leaves it blank.
    EXPECT_EQ(angle, "90 00 00.0");
    EXPECT_EQ(m_bridges.m_aQl[0].m_bComputed, 0);
    EXPECT_TRUE(m_doc.IsModified());
}

TEST_F(TemplateFromCad, RowsFollowLayerAndShape)
{
    struct Case {
        const char* what;
        std::vector<CDxfEntity> entities;
        std::vector<CString> rows;   // "part/shape/items"
    };
    const std::vector<CDxfVertex> pentagon = {PierPoint(0, 0), PierPoint(1, 0), PierPoint(1, 1), PierPoint(0.5, 2),
                                              PierPoint(0, 1)};
    // Four-sided shapes of one layer share a row, but a free outline gets a row of its own.
    // Numbers advance by vertex, even across layers: the first rectangle uses 1 to 4, so the
    // second is S5. The trapezoid takes its width from the front side at v = 1, from u = -2 to 2,
    // hence 4 and not 6. The skewed one has side midpoints at u = 0.5 and 0, so it is stored point
    // by point.
    const Case cases[] = {
        {"two rectangles on one layer", {Rectangle(0, 0, 2, 2, "墩身"), Rectangle(4, 0, 2, 2, "墩身")},
         {"墩身/四边形/*S1;0;0;2;2|*S5;0;4;2;2"}},
        {"two rectangles on two layers", {Rectangle(0, 0, 2, 2, "墩身"), Rectangle(4, 0, 2, 2, "系梁")},
         {"墩身/四边形/*S1;0;0;2;2", "系梁/四边形/*S5;0;4;2;2"}},
        {"two free outlines on one layer", {Outline(pentagon, "盖梁"), Outline(pentagon, "盖梁")},
         {"盖梁/其他/*T1;0;0;0|*T2;0;1;0|*T3;1;1;0|*T4;2;0.5;0|*T5;1;0;0",
          "盖梁/其他/*T6;0;0;0|*T7;0;1;0|*T8;1;1;0|*T9;2;0.5;0|*T10;1;0;0"}},
        {"a thin circle kept on the pile layer only", {PileCircle(1, 2, 0.15), PileCircle(1, 2, 0.15, "承台")},
         {"桩基/圆形/*Z1;2;1;0.3"}},
        {"a symmetric trapezoid by its front side",
         {Outline({PierPoint(-3, -1), PierPoint(-2, 1), PierPoint(2, 1), PierPoint(3, -1)}, "承台")},
         {"承台/四边形/*S1;0;0;4;2"}},
        {"a skewed quadrilateral is free",
         {Outline({PierPoint(-3, -1), PierPoint(-2, 1), PierPoint(3, 1), PierPoint(3, -1)}, "承台")},
         {"承台/其他/*T1;-1;-3;0|*T2;1;-2;0|*T3;1;3;0|*T4;-1;3;0"}},
        {"a line back to its start", {MakeCadEntity(DxfEntityType::Line, {PierPoint(1, 1), PierPoint(1, 1)}, "墩身")},
         {"墩身/其他/*T1;1;1;0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases all import under the name "A", and a name already in use would be asked again.
        m_bridges.m_aJgMb.RemoveAll();
        ASSERT_TRUE(Import(c.entities, "A"));
        std::vector<CString> rows;
        for (const CBridge::CQlJg& row : m_bridges.m_aJgMb)
            rows.push_back(row.m_strPart + "/" + row.m_strForm + "/" + row.m_strSize);
        EXPECT_EQ(rows, c.rows);
    }
}

TEST_F(TemplateFromCad, AnArcVertexCarriesTheArcRadius)
{
    // Six decimals keep the rounding of the stored text within the 1e-6 tolerance below.
    m_line.m_nDistanceDecimals = 6;
    // A quarter circle bulging out of the front side: bulge tan(90°/4).
    const double bulge = std::tan(kPi / 8);
    // A bulge belongs to the edge that starts at its vertex, here from (-2, 1) to (2, 1), and is
    // negative for a clockwise arc. This one curved edge makes the rectangle a free shape.
    ASSERT_TRUE(Import({Outline({PierPoint(-2, -1), PierPoint(-2, 1, -bulge), PierPoint(2, 1), PierPoint(2, -1)},
                                "墩身")}));
    ASSERT_EQ(m_bridges.m_aJgMb.GetSize(), 1);
    const CBridge::CQlJg& row = m_bridges.m_aJgMb[0];
    EXPECT_EQ(row.m_strForm, "其他");
    CStringArray items;
    SplitString(row.m_strSize, items, '|');
    ASSERT_EQ(items.GetSize(), 4);
    CStringArray values;
    SplitString(items[1], values, ';');
    ASSERT_EQ(values.GetSize(), 4);
    // The radius of an arc of bulge b over a chord c is c (1 + b²) / (4 |b|).
    const double chord = 4;
    // With b = 0.41421 and c = 4 this is 4 * 1.17157 / 1.65685 = 2.8284, the radius of a quarter
    // circle over a chord of 4.
    EXPECT_NEAR(std::fabs(atof_c(values[3])), chord * (1 + bulge * bulge) / (4 * bulge), 1e-6);
    EXPECT_GT(atof_c(values[3]), 0) << "a clockwise arc in the drawing";
    // A vertex that starts a straight edge carries radius 0.
    EXPECT_EQ(items[0], "*T1;-1;-2;0");
}

TEST_F(TemplateFromCad, NothingIsStoredWithoutStructuresAxesOrAName)
{
    // An open polyline, a text and a line with two distinct ends: none is a closed shape, so the
    // import ends without a prompt or a message.
    const std::vector<CDxfEntity> ignored = {
        MakeCadEntity(DxfEntityType::LwPolyline, {PierPoint(0, 0), PierPoint(1, 0), PierPoint(1, 1)}, "墩身"),
        MakeCadEntity(DxfEntityType::Text, {PierPoint(0, 0)}, "墩身", "1#墩"),
        MakeCadEntity(DxfEntityType::Line, {PierPoint(0, 0), PierPoint(2, 0)}, "墩身"),
    };
    EXPECT_FALSE(Import(ignored, "A", kTransverse, false));
    EXPECT_TRUE(Responder().Messages().empty());

    // The axes are 180° less 0.1 radian apart, about 174.3°, which counts as nearly parallel. The
    // message comes before any name is asked.
    EXPECT_FALSE(Import({Rectangle(0, 0, 2, 2, "墩身")}, "A", kLongitudinal + kPi - 0.1, false));
    EXPECT_EQ(Responder().Messages(),
              std::vector<CString>{"墩台纵横轴线不可平行，夹角不可太小或太大。纵轴指墩台中心往线路大里程方向，横轴指墩台中"
                                   "心往线路右侧方向，夹角是纵轴旋转到横轴的角度。"});
    Responder().ClearEvents();

    EXPECT_FALSE(Import({Rectangle(0, 0, 2, 2, "墩身")}, nullptr));
    EXPECT_TRUE(m_bridges.m_aJgMb.IsEmpty());
    // Cancelling the name prompt leaves both the table and the document untouched.
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(TemplateFromCad, TheNameIsCleanedAndMustBeNew)
{
    m_bridges.m_aQl.SetSize(1);
    // The bridge name feeds the prompt's choices: the fifth one is expected to be this name with
    // "1#墩" added.
    m_bridges.m_aQl[0].m_strName = "沙河桥";
    ASSERT_TRUE(Import({Rectangle(0, 0, 2, 2, "墩身")}, " A-1,|; "));
    ASSERT_EQ(m_bridges.m_aJgMb.GetSize(), 1);
    // '-' becomes '~' because a structure text is split at '-' into template and part. Commas,
    // '|', ';' and blanks are removed.
    EXPECT_EQ(m_bridges.m_aJgMb[0].m_strMbName, "A~1");

    // A name in use once cleaned, and one that is nothing once cleaned, are asked again.
    std::vector<CString> values;
    // "A-1" cleans to "A~1", which is taken, and ",;" cleans to nothing, so only "B" ends the
    // prompting. The handlers run after this loop, which is why typed is captured by value, while
    // values outlives them.
    for (const char* typed : {"A-1", ",;", "B"})
        Responder().AnswerDialog<CGetOneDataDlg>(IDOK, [typed, &values](CGetOneDataDlg& prompt) {
            values.push_back(prompt.m_strValue);
            EXPECT_EQ(prompt.m_strCaption, "请输入桥梁结构模板名称");
            ASSERT_EQ(prompt.m_arrChoices.GetSize(), 5);
            EXPECT_EQ(prompt.m_arrChoices[4], "沙河桥1#墩");
            prompt.m_cbValue->setEditText(ToQString(typed));
        });
    // Import would queue a single answer of its own, so its steps are repeated here; the link
    // connected by the first Import is used again.
    m_document = m_cad.OpenDrawingOf({Rectangle(0, 0, 2, 2, "墩身")});
    CDispatchList selected;
    m_link.GetModelSpaceEntities(selected);
    ASSERT_TRUE(ImportTemplateFromCad(m_bridges, kCentreX, kCentreY, kTransverse, kLongitudinal, selected, m_link));
    // With all three answers used, both refused names really led to another prompt.
    Responder().VerifyAllAnswersUsed();
    EXPECT_EQ(m_bridges.m_aJgMb[1].m_strMbName, "B");
    EXPECT_EQ(values.front(), "XX桥XX墩");
}

} // namespace
