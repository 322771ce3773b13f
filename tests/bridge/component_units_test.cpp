// Structure components built from their shape and coded sizes: numbers, size texts, centres,
// outlines and cross points of every shape, the free polygon's arcs rebuilt from chord and bulge,
// and every refusal, with the units built before it kept.

#include "app/process_objects.h"
#include "bridge/bridge.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// The process's bridge model, whose display settings the units read.
class ComponentUnitsTest : public ::testing::Test {
protected:
    void SetUp() override { g_pBridge = &m_model; }
    void TearDown() override { g_pBridge = nullptr; }

    static CBridge::CQlJg Component(const char* shape, const char* sizes, const char* part = "承台")
    {
        CBridge::CQlJg component;
        component.m_strPart = part;
        component.m_strForm = shape;
        component.m_strSize = sizes;
        return component;
    }

    void SetCornerMode(const char* part, int mode)
    {
        m_model.FindShowSetting(part);
        for (CBridge::CQlJgShow& setting : m_model.m_aJgShow)
            if (setting.m_strPart == part)
                setting.m_nCorner = mode;
    }

    CBridge m_model;
};

CString Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", std::round(value * 1e4) / 1e4 + 0.0);
    return text;
}

CString Points(const CArray<CCadPt>& points)
{
    CString text;
    for (const CCadPt& point : points) {
        text += " " + point.name + "(" + Number(point.x) + "," + Number(point.y);
        if (point.bulge != 0.0)
            text += "," + Number(point.bulge);
        text += ")";
    }
    return text;
}

// A unit as one line: number, size text, centre, [outline], [cross points]; q is -0.4142.
CString Describe(const CBridge::CQlJgUnit& unit)
{
    return unit.m_strName + " " + unit.m_strSizeText + " " + unit.m_ptCenter.name + "(" +
           Number(unit.m_ptCenter.x) + "," + Number(unit.m_ptCenter.y) + ") [" + Points(unit.m_aCorner) +
           " ] [" + Points(unit.m_aCross) + " ]";
}

TEST_F(ComponentUnitsTest, OutlinesOfTheBuiltInShapes)
{
    SetCornerMode("顶帽", 2);
    struct Case {
        const char* shape;
        const char* sizes;
        const char* part;
        int unit;
        const char* unitLine;
        int units;
    };
    const Case cases[] = {
        {"四边形", "*C1;0;0;9.5;5.2", "承台", 0,
         "*C1 9.5×5.2 *C1中心(0,0) [ *C1(-2.6,-4.75) *C2(2.6,-4.75) *C3(2.6,4.75) *C4(-2.6,4.75) ] "
         "[ *C1-1'(0,-4.75) *C1-2'(0,4.75) *C1-3'(-2.6,0) *C1-4'(2.6,0) ]",
         1},
        {"四边形", "*C1;0;-3.55;2.5;2.5|*C5;0;3.55;2.5;2.5", "承台", 1,
         "*C5 2.5×2.5 *C2中心(0,3.55) [ *C5(-1.25,-1.25) *C6(1.25,-1.25) *C7(1.25,1.25) *C8(-1.25,1.25) ] "
         "[ *C2-1'(0,-1.25) *C2-2'(0,1.25) *C2-3'(-1.25,0) *C2-4'(1.25,0) ]",
         2},
        {"圆形", "*Z01;-1.6;-3.75;0|2;-1.6;-1.25;1", "桩基", 0,
         "*Z1 D1 *Z1(-1.6,-3.75) [ ] [ *Z1-1'(0,-0.5) *Z1-2'(0,0.5) *Z1-3'(-0.5,0) *Z1-4'(0.5,0) ]", 2},
        {"圆形", "*Z01;-1.6;-3.75;0|2;-1.6;-1.25;1", "桩基", 1,
         "2 D1 2(-1.6,-1.25) [ ] [ 2-1'(0,-0.5) 2-2'(0,0.5) 2-3'(-0.5,0) 2-4'(0.5,0) ]", 2},
        {"圆形", "A;0;0;1.25", "桩基", 0,
         "A D1.25 A(0,0) [ ] [ A-1'(0,-0.625) A-2'(0,0.625) A-3'(-0.625,0) A-4'(0.625,0) ]", 1},
        // A negative length is laid square to the other axis later; here only its size counts.
        {"四边形", "G1;1;2;-1.5;2", "盖梁", 0,
         "G1 ⊥1.5×2 G1中心(1,2) [ G1(-1,-0.75) G2(1,-0.75) G3(1,0.75) G4(-1,0.75) ] "
         "[ G1-1'(0,-0.75) G1-2'(0,0.75) G1-3'(-1,0) G1-4'(1,0) ]",
         1},
        {"圆端形", "*S1;0;0;4;2.2", "墩身", 0,
         "*S1 4×2.2圆端R1.1 *S1中心(0,0) [ *S1(-1.1,-2,-0.4142) *S2(0,-3.1,-0.4142) *S3(1.1,-2) "
         "*S4(1.1,2,-0.4142) *S5(0,3.1,-0.4142) *S6(-1.1,2) ] "
         "[ *S1-1'(0,-3.1) *S1-2'(0,3.1) *S1-3'(-1.1,0) *S1-4'(1.1,0) ]",
         1},
        {"圆端形", "*S1;0;0;4;2.2", "顶帽", 0,
         "*S1 4×2.2 *S1中心(0,0) [ *S1(-1.1,-2) *S2(1.1,-2) *S3(1.1,2) *S4(-1.1,2) ] "
         "[ *S1-1'(0,-2) *S1-2'(0,2) *S1-3'(-1.1,0) *S1-4'(1.1,0) ]",
         1},
        // A radius equal to the half width: each end one half circle of two quarter arcs.
        {"圆角形", "R1;0;0;4;2;1", "墩身", 0,
         "R1 4×2圆角R1 R1中心(0,0) [ R1(-1,-1,-0.4142) R2(0,-2,-0.4142) R3(1,-1) R4(1,1,-0.4142) "
         "R5(0,2,-0.4142) R6(-1,1) ] [ R1-1'(0,-2) R1-2'(0,2) R1-3'(-1,0) R1-4'(1,0) ]",
         1},
        {"圆角形", "R1;0;0;4;2;0.5", "墩身", 0,
         "R1 4×2圆角R0.5 R1中心(0,0) [ R1(-1,-1.5,-0.4142) R2(-0.5,-2) R3(0.5,-2,-0.4142) R4(1,-1.5) "
         "R5(1,1.5,-0.4142) R6(0.5,2) R7(-0.5,2,-0.4142) R8(-1,1.5) ] "
         "[ R1-1'(0,-2) R1-2'(0,2) R1-3'(-1,0) R1-4'(1,0) ]",
         1},
        {"圆角形", "R1;0;0;2;2;1", "墩身", 0,
         "R1 2×2圆角R1 R1中心(0,0) [ R1(-1,0,-0.4142) R2(0,-1,-0.4142) R3(1,0,-0.4142) R4(0,1,-0.4142) ] "
         "[ R1-1'(0,-1) R1-2'(0,1) R1-3'(-1,0) R1-4'(1,0) ]",
         1},
        // Any shape is a rectangle in rectangle-corner mode.
        {"梯形", "T1;0;0;3;2", "顶帽", 0,
         "T1 3×2 T1中心(0,0) [ T1(-1,-1.5) T2(1,-1.5) T3(1,1.5) T4(-1,1.5) ] "
         "[ T1-1'(0,-1.5) T1-2'(0,1.5) T1-3'(-1,0) T1-4'(1,0) ]",
         1},
    };
    for (const Case& c : cases) {
        CBridge::CQlJg component = Component(c.shape, c.sizes, c.part);
        ASSERT_EQ(component.ComputeUnits(), "") << c.sizes;
        ASSERT_EQ(component.m_aUnit.GetSize(), c.units) << c.sizes;
        EXPECT_EQ(Describe(component.m_aUnit[c.unit]), c.unitLine) << c.shape << " " << c.sizes;
    }
}

TEST_F(ComponentUnitsTest, RefusalsKeepTheUnitsBuiltBeforeThem)
{
    struct Case {
        const char* shape;
        const char* sizes;
        const char* message;
        int units;
    };
    const Case cases[] = {
        {"四边形", "|||", "桥梁结构尺寸数据未输入", 0},
        {"圆形", "", "桥梁结构尺寸数据未输入", 0},
        {"四边形", "1;0;0;1;1|5;0;2;1;1|9;0;4;0;1", "桥梁结构形式为四边形，结构尺寸中纵横向长度不应为0。", 2},
        {"圆端形", "1;0;0;1", "桥梁结构形式为圆端形，结构尺寸中纵横向长度不应为0。", 0},
        // A size is read whole as its field takes it, or refuses the component before any unit.
        {"四边形", "1;0;0;nan;2", "“nan”不是有效的数值", 0},
        {"四边形", "1;0;0;2;inf", "“inf”不是有效的数值", 0},
        {"四边形", "1;0;0;1;1|5;0;2;1.5x;1", "“1.5x”不是有效的数值", 0},
        {"圆形", "1;0;0;1e1", "“1e1”不是有效的数值", 0},
        {"圆角形", "R1;0;0;4;2", "桥梁结构形式为圆角形，结构尺寸中应输入圆角半径。", 0},
        {"圆角形", "R1;0;0;4;2;1|R9;0;5;4;2;0", "桥梁结构形式为圆角形，结构尺寸中应输入圆角半径。", 1},
        {"圆角形", "R1;0;0;4;2;1.0002", "桥梁结构形式为圆角形，结构尺寸中的圆角半径不应大于纵横向长度的一半。", 0},
        {"圆角形", "R1;0;0;2;4;1.0002", "桥梁结构形式为圆角形，结构尺寸中的圆角半径不应大于纵横向长度的一半。", 0},
        {"梯形", "T1;0;0;3;2|T5;0;4;3;2",
         "桥梁结构形式为梯形，无法计算结构角点。结构形式应为圆形、四边形、圆端形、圆角形或其他。", 0},
        {"其他", "1;0;0|2;10;0", "桥梁结构形式为其他，角点数量最少需要3个。", 0},
    };
    for (const Case& c : cases) {
        CBridge::CQlJg component = Component(c.shape, c.sizes);
        EXPECT_EQ(component.CheckSizes(), c.message) << c.sizes;
        EXPECT_TRUE(component.m_aUnit.IsEmpty()) << "the check changes nothing";
        EXPECT_EQ(component.m_strSize, c.sizes);
        EXPECT_EQ(component.ComputeUnits(), c.message) << c.sizes;
        EXPECT_EQ(component.m_aUnit.GetSize(), c.units) << c.sizes;
    }

    // A radius over the half length by less than 0.0001 passes as equal: one half circle.
    CBridge::CQlJg nearlyEqual = Component("圆角形", "R1;0;0;4;2;1.00005");
    EXPECT_EQ(nearlyEqual.CheckSizes(), "");
    ASSERT_EQ(nearlyEqual.ComputeUnits(), "");
    EXPECT_EQ(nearlyEqual.m_aUnit[0].m_aCorner.GetSize(), 6);

    // The stored sizes lose their trailing bars; the display setting of a new part is added.
    CBridge::CQlJg trailing = Component("四边形", "*C1;0;0;9.5;5.2|", "新部位");
    ASSERT_EQ(trailing.ComputeUnits(), "");
    EXPECT_EQ(trailing.m_strSize, "*C1;0;0;9.5;5.2");
    EXPECT_EQ(trailing.m_aUnit.GetSize(), 1);
    std::vector<CString> parts;
    for (const CBridge::CQlJgShow& setting : m_model.m_aJgShow)
        parts.push_back(setting.m_strPart);
    EXPECT_EQ(parts, (std::vector<CString>{"承台", "新部位"}));
}

// The radius an arc of that chord and bulge has: the chord is 2R·sin(θ/2), θ/4 = atan|bulge|.
double RadiusOf(double chord, double bulge)
{
    return chord / (2 * std::sin(2 * std::atan(std::fabs(bulge))));
}

TEST_F(ComponentUnitsTest, FreePolygonArcsRebuildTheirRadii)
{
    // Straight, an arc bending right (negative radius), a half circle, an arc bending left.
    CBridge::CQlJg polygon = Component("其他", "P5;0;0|P6;0;10;-6|P7;8;10;5|P8;8;0;7");
    ASSERT_EQ(polygon.ComputeUnits(), "");
    ASSERT_EQ(polygon.m_aUnit.GetSize(), 1);
    const CBridge::CQlJgUnit& unit = polygon.m_aUnit[0];
    EXPECT_EQ(unit.m_strName, "");
    EXPECT_EQ(unit.m_strSizeText, "");
    EXPECT_EQ(unit.m_dSizeA + unit.m_dSizeB + unit.m_dRadius, 0.0);
    EXPECT_EQ(Describe(unit).Mid(2), "P2中心(4,5) [ P5(0,0) P6(0,10,0.382) P7(8,10,-1) P8(8,0,-0.3139) ] "
                                     "[ P2-1'(4,0) P2-2'(4,10) P2-3'(0,5) P2-4'(8,5) ]");
    const double radii[] = {0, -6, 5, 7};
    const CArray<CCadPt>& vertices = unit.m_aCorner;
    for (int i = 1; i < 4; ++i) {
        const CCadPt& next = vertices[(i + 1) % 4];
        const double chord = std::hypot(next.x - vertices[i].x, next.y - vertices[i].y);
        EXPECT_NEAR(RadiusOf(chord, vertices[i].bulge), std::fabs(radii[i]), 1e-9) << i;
        EXPECT_EQ(vertices[i].bulge < 0, radii[i] > 0) << i;
    }

    // Within 0.001 of half the chord: a half circle; shorter by more: refused, named from 1.
    struct Case {
        const char* radius;
        const char* message;
        double bulge;
    };
    const Case cases[] = {
        {"4.9996", "", -1.0},
        {"-4.9996", "", 1.0},
        {"4.998", "桥梁结构形式为其他，第2点输入有半径R=4.998。但该半径太小，无法使用圆弧连接到下一点。", 0},
        {"-1.123456789", "桥梁结构形式为其他，第2点输入有半径R=-1.12345679。但该半径太小，无法使用圆弧连接到下一点。", 0},
    };
    for (const Case& c : cases) {
        CBridge::CQlJg triangle = Component("其他", CString("1;0;0|2;0;10;") + c.radius + "|3;6;18");
        EXPECT_EQ(triangle.ComputeUnits(), c.message) << c.radius;
        if (*c.message) {
            EXPECT_TRUE(triangle.m_aUnit.IsEmpty());
            continue;
        }
        ASSERT_EQ(triangle.m_aUnit.GetSize(), 1);
        EXPECT_EQ(triangle.m_aUnit[0].m_aCorner[1].bulge, c.bulge) << c.radius;
    }
}

} // namespace
