#pragma once
// A road of one plate kind that turns right once: 200 m straight, a 60 m spiral into R 200, 100 m
// of arc, a 60 m spiral out and 200 m straight.

#include "../../alignment/cross_section_fixture.h"

class OneCurveRoadTest : public CrossSectionTest {
protected:
    void SetUp() override
    {
        CrossSectionTest::SetUp();
        SetPlates(1);
        AddElement('Z', 200.0);
        AddElement('H', 60.0, 0.0, 1, 0.0, 200.0);
        AddElement('Y', 100.0, 200.0, 1);
        AddElement('H', 60.0, 200.0, 1, 0.0, 0.0);
        AddElement('Z', 200.0);
        ClosePlan();
    }
};
