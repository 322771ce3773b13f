#pragma once
// The structure line started at K0+006.876, so that the middle of its curve falls 0.25 mm past
// the whole station K0+980, and helpers that read the whole-line station list by station.

#include "structure_line_fixture.h"

#include "alignment/profile_records.h"
#include "alignment/station_records.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

class StationListTest : public StructureLineTest {
protected:
    static constexpr double kShift = 6.876;

    static double Arc() { return kRadius * 60 * kDegree; }
    // Main points in metres from K0+000.
    static double Zy() { return CurveStart() - kOrigin + kShift; }
    static double Qz() { return Zy() + Arc() / 2; }
    static double Yz() { return Zy() + Arc(); }
    static double Zd() { return LineEnd() - kOrigin + kShift; }

    void AddShiftedLine()
    {
        const auto points = Traverse({0, 0}, {{0, 1000}, {60, 1000}});
        AddJd("QD", "K0+006.876", points[0]);
        AddJd("JD1", "", points[1], {.radius = "500"});
        AddJd("ZD", "", points[2]);
    }

    // Grade points as "station,elevation[,radius]".
    void AddProfile(std::initializer_list<const char*> rows)
    {
        AddGradeRows(rows);
        View().m_bProfileDesignDone = 0;
    }

    const CArray<CZh>& List() const { return m_pView->m_arrZh; }

    // The listed stations within 0.1 mm of a station given in metres from K0+000.
    std::vector<const CZh*> Near(double metres) const
    {
        std::vector<const CZh*> found;
        for (const CZh& zh : List()) {
            if (std::fabs(zh.station - (kOrigin + metres)) < 1e-4)
                found.push_back(&zh);
        }
        return found;
    }

    // The one listed station there; a failure when there is none or more than one.
    const CZh& One(double metres) const
    {
        const std::vector<const CZh*> found = Near(metres);
        if (found.size() != 1) {
            ADD_FAILURE() << found.size() << " stations at " << metres;
            static const CZh none;
            return none;
        }
        return *found[0];
    }

    void ExpectAscending() const
    {
        for (int i = 1; i < List().GetSize(); ++i)
            EXPECT_LE(List()[i - 1].station, List()[i].station) << "entry " << i;
    }

    int CountKind(int bits) const
    {
        int n = 0;
        for (const CZh& zh : List())
            n += (zh.kind & bits) ? 1 : 0;
        return n;
    }
};
