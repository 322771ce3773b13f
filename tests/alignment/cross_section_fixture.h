#pragma once
// A whole-line model with a plan laid out element by element (no plan input rows), a profile,
// standard plates and rows of the width and crossfall tables typed as the grid stores them.

#include "alignment/pm_element.h"
#include "whole_line_model_fixture.h"

#include <initializer_list>

class CrossSectionTest : public WholeLineModelTest {
protected:
    static constexpr double kOrigin = 1000000.0;  // continuous mileage of K0+000

    void SetUp() override
    {
        WholeLineModelTest::SetUp();
        SetPlates(1);
    }

    // The default plates of a riro type, checked, as the project settings leave them.
    void SetPlates(int riroType, int widthType = 0)
    {
        CPmZdView::CBzhHdm& plates = View().m_BzhHdm;
        plates.SetDefaultsForType(riroType);
        plates.m_nRiroType = riroType;
        plates.m_nWidthType = widthType;
        ASSERT_EQ(plates.CheckPlates(), 1);
    }

    // Appends an element at the end of the chain so far (K0+000 at the origin, due north); a
    // bend turns its start away from the end of the element before. A clothoid runs from the
    // radius to the end radius (0 infinite).
    void AddElement(char type, double length, double radius = 0.0, int turn = 1, double bend = 0.0,
                    double endRadius = -1.0)
    {
        CArray<CPmZdView::CPmElement>& chain = View().m_arrPmElement;
        double station = kOrigin;
        double x = 0.0;
        double y = 0.0;
        double azimuth = 0.0;
        if (chain.GetSize() > 0) {
            const CPmZdView::CPmElement& last = chain[chain.GetSize() - 1];
            station = last.m_dStartMileage + last.m_dLength;
            x = last.m_dEndX;
            y = last.m_dEndY;
            azimuth = last.m_dEndAzimuth + bend;
        }
        CPmZdView::CPmElement element;
        ASSERT_TRUE(element
                        .SetElement(type, turn, station, x, y, azimuth, length, radius,
                                    endRadius < 0.0 ? radius : endRadius)
                        .IsEmpty());
        chain.Add(element);
    }

    // Closes the chain with its terminal element; the plan then counts as computed.
    void ClosePlan()
    {
        AddElement(' ', 0.0);
        View().m_bPlanDone = 1;
    }

    void StraightPlan(double length = 2000.0)
    {
        AddElement('Z', length);
        ClosePlan();
    }

    // A 160 m arc of R 400 turning right between two straights of 100 m.
    void ArcPlan()
    {
        AddElement('Z', 100.0);
        AddElement('Y', 160.0, 400.0, 1);
        AddElement('Z', 100.0);
        ClosePlan();
    }

    // Grade points as "station,elevation[,radius]" texts, checked.
    void Profile(std::initializer_list<const char*> rows)
    {
        AddGradeRows(rows);
        EXPECT_EQ(View().CheckProfileDesign(), 1);
    }

    // One row: station, transition, then the left and the right plate texts.
    static CPmZdView::CLkHpData Row(const char* station, const char* transition,
                                    std::initializer_list<const char*> left,
                                    std::initializer_list<const char*> right)
    {
        CPmZdView::CLkHpData row;
        row.m_strStation = station;
        row.m_strTransition = transition;
        for (const char* text : left) {
            CPmZdView::CLkHpData::CBk entry;
            entry.m_strText = text;
            row.m_arrLeft.Add(entry);
        }
        for (const char* text : right) {
            CPmZdView::CLkHpData::CBk entry;
            entry.m_strText = text;
            row.m_arrRight.Add(entry);
        }
        return row;
    }

    void AddWidthRow(const CPmZdView::CLkHpData& row)
    {
        View().m_arrLkData.Add(row);
        View().m_bWidthsDone = 0;
    }

    void AddCrossfallRow(const CPmZdView::CLkHpData& row)
    {
        View().m_arrHpData.Add(row);
        View().m_bCrossfallsDone = 0;
    }

    // A record evaluated in plan on the straight due north from the origin, without the
    // evaluation code: x is the distance from K0+000, y is 0.
    static CZh OnStraight(double metres, double elevation = 100.0)
    {
        CZh zh;
        zh.station = kOrigin + metres;
        zh.x = metres;
        zh.y = 0.0;
        zh.azimuth = 0.0;
        zh.elevation = elevation;
        zh.doneFlags = CZh::DonePlan | CZh::DoneElevation;
        return zh;
    }
};
