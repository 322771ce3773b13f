#pragma once
// Capped sections made by hand for the layering: a crowned road of plates left and right of the
// centre at 110.000, its fill slope 1:1.5 down to level ground, or a cut through higher ground
// with a ditch and a 1:1 cut slope; the records' model working on them without a window.

#include "../crosssection/capped_section_fixture.h"

#include "inspection/jc_model.h"

#include <cmath>

class LayeringTest : public CappedSectionTest {
protected:
    struct Plate {
        const char* name;
        const char* kind;
        double width;
        double crossfall;   // rising outward, a fraction
    };

    void SetUp() override
    {
        CappedSectionTest::SetUp();
        SetPlates({{"行车道", "车道", 7.5, -0.02}, {"硬路肩", "硬路肩", 1.5, -0.04}});
        m_model.m_bCapped = 1;
    }

    // The standard cross-section, the same plates on both sides.
    void SetPlates(const std::vector<Plate>& plates)
    {
        m_plates = plates;
        CPmZdView::CBzhHdm& standard = Line().m_BzhHdm;
        standard.m_arrLeft.RemoveAll();
        standard.m_arrRight.RemoveAll();
        standard.m_nLeftMedian = standard.m_nRightMedian = -1;
        standard.m_nLeftCarriageway = standard.m_nRightCarriageway = -1;
        double offset = 0.0;
        for (std::size_t k = 0; k < plates.size(); ++k) {
            CPmZdView::CBzhHdm::CBk plate;
            plate.m_strName = plates[k].name;
            plate.m_strKind = plates[k].kind;
            plate.m_dWidth = plates[k].width;
            plate.m_dCrossfall = plates[k].crossfall;
            offset += plates[k].width;
            plate.m_dOffset = offset;
            standard.m_arrLeft.Add(plate);
            standard.m_arrRight.Add(plate);
            if (plate.m_strKind == "中分带" && k == 0)
                standard.m_nLeftMedian = standard.m_nRightMedian = 0;
            if (plate.m_strKind == "车道" && standard.m_nLeftCarriageway < 0)
                standard.m_nLeftCarriageway = standard.m_nRightCarriageway = int(k);
        }
    }

    // Section i at a chainage: the plates from the centre at 110.000, the crossfall of the first
    // carriageway plate replaced per side where given; its ground level at the ground elevation,
    // or the ground line given. A fill side slopes 1:1.5 down to the ground; a cut side has a
    // ditch 0.6 m wide down to 109.000, then a 1:1 cut slope up to the ground.
    CHdm::CDDmSj& LayeredSection(int i, double chainage, double ground, const SectionPoints& groundLine = {},
                                 double leftLane = NAN, double rightLane = NAN)
    {
        CHdm::CDDmSj& section = Section(i);
        section.m_Zh.station = chainage;
        section.m_Zh.x = chainage;
        section.m_Zh.y = 0.0;
        section.m_Zh.azimuth = 0.0;
        section.m_Zh.elevation = kCentre;
        section.m_dDesignElev = kCentre;
        section.m_dGroundElev = groundLine.empty() ? ground : groundLine.front().second;
        section.m_OldEdgeL.dHeight = section.m_OldEdgeR.dHeight = 1e10;
        for (int side : {0, 1}) {
            CArray<CZh::CBk>& plates = side ? section.m_Zh.leftPlates : section.m_Zh.rightPlates;
            plates.RemoveAll();
            CArray<CDataUnit>& surface = section.Surface(side);
            surface.RemoveAll();
            surface.Add(CDataUnit{0.0, kCentre});
            double offset = 0.0, level = kCentre;
            bool laneSet = false;
            for (const Plate& p : m_plates) {
                double crossfall = p.crossfall;
                const double lane = side ? leftLane : rightLane;
                if (!laneSet && CString(p.kind) == "车道" && !std::isnan(lane)) {
                    crossfall = lane;
                    laneSet = true;
                }
                CZh::CBk plate;
                plate.width = p.width;
                plate.crossfall = crossfall;
                offset += p.width;
                level += p.width * crossfall;
                plate.offset = offset;
                plate.level = level;
                plates.Add(plate);
                surface.Add(CDataUnit{offset, level});
            }
            section.Riro(side).Copy(surface);
            section.JoinIndex(side) = 0;
            if (groundLine.empty())
                SetLine(section.Ground(side), {{0.0, ground}, {60.0, ground}});
            else
                SetLine(section.Ground(side), groundLine);
            section.Clear(side).Copy(section.Ground(side));
            const CDataUnit edge = surface[surface.GetSize() - 1];
            CArray<CDataUnit>& slope = section.SideLine(side);
            slope.RemoveAll();
            if (ground < edge.y) {
                const CDataUnit toe{edge.x + 1.5 * (edge.y - ground), ground};
                slope.Add(toe);
                section.OuterPoint(side) = toe;
            } else {
                slope.Add(CDataUnit{edge.x + 0.6, kDitchBottom});
                const CDataUnit top{edge.x + 0.6 + (ground - kDitchBottom), ground};
                slope.Add(top);
                section.OuterPoint(side) = top;
            }
        }
        m_model.m_nCalcFirst = 0;
        m_model.m_nCalcLast = m_model.m_arDDmSj.GetSize() - 1;
        return section;
    }

    // Three deep fills at K0+100, K0+120 and K0+140 and a shallow one at K0+160, in which the
    // third layer lies below the ground, layered without a back cut (the shallow section's
    // foundation is its ground).
    void LayFourFills(CJcModel& records)
    {
        LayeredSection(0, 100.0, 100.0);
        LayeredSection(1, 120.0, 100.0);
        LayeredSection(2, 140.0, 100.0);
        LayeredSection(3, 160.0, 109.0);
        records.m_backCutDepth = 0.0;
        ASSERT_TRUE(records.BuildLayering());
    }

    // Every line at or below the one above it, every point above the foundation, the width the
    // last distance, and a piece's end (pen code 2) always followed by a piece's start (1).
    void ExpectSoundLayering() const
    {
        for (int s = 0; s < m_jc.m_sections.GetSize(); ++s) {
            const CJcModel::CFcDm& section = m_jc.m_sections[s];
            for (const bool left : {true, false}) {
                const CArray<CJcModel::CFcx>& layers = left ? section.m_leftLayers : section.m_rightLayers;
                const CArray<CDataUnit>& foundation = left ? section.m_leftFoundation : section.m_rightFoundation;
                for (int i = 0; i < layers.GetSize(); ++i) {
                    const CArray<CDataUnit>& points = layers[i].m_points;
                    if (points.IsEmpty())
                        continue;
                    EXPECT_DOUBLE_EQ(layers[i].m_width, points[points.GetSize() - 1].x);
                    for (int k = 0; k < points.GetSize(); ++k) {
                        const CDataUnit& p = points[k];
                        EXPECT_GE(p.y, Interpolate(foundation, p.x) - 1e-9) << "section " << s << " layer " << i;
                        double above = 0.0;
                        if (i > 0 && layers[i - 1].ElevationAt(p.x, above)) {
                            EXPECT_LE(p.y, above + 1e-9) << "section " << s << " layer " << i;
                        }
                        if (p.nType == 2) {
                            EXPECT_TRUE(k + 1 < points.GetSize() && points[k + 1].nType == 1);
                        }
                        if (p.nType == 1) {
                            EXPECT_TRUE(k > 0 && points[k - 1].nType == 2);
                        }
                    }
                }
            }
        }
    }

    static double Interpolate(const CArray<CDataUnit>& line, double d)
    {
        if (line.IsEmpty())
            return -1e300;
        if (d <= line[0].x)
            return line[0].y;
        for (int k = 1; k < line.GetSize(); ++k)
            if (d <= line[k].x)
                return line[k - 1].y + (line[k].y - line[k - 1].y) * (d - line[k - 1].x) / (line[k].x - line[k - 1].x);
        return line[line.GetSize() - 1].y;
    }

    static constexpr double kCentre = 110.0;
    static constexpr double kDitchBottom = 109.0;
    std::vector<Plate> m_plates;
    CJcModel m_jc;
};
