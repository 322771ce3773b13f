#pragma once
// The culvert test line with a level deck: standard plates falling 2 % to each side and a level
// grade of 100 m, on which piers can be placed; the bridge model the placement reads.

#include "culvert_line_fixture.h"

#include "app/process_objects.h"
#include "bridge/bridge.h"

class BridgeLineTest : public CulvertLineTest {
protected:
    void SetUp() override
    {
        CulvertLineTest::SetUp();
        g_pBridge = &m_bridges;
        View().m_BzhHdm.SetDefaultsForType(1);
        View().m_BzhHdm.m_nRiroType = 1;
        ASSERT_EQ(View().m_BzhHdm.CheckPlates(), 1);
        AddGradeRows({"0,100", "2000,100"});
        ASSERT_EQ(View().CheckProfileDesign(), 1);
        ASSERT_GT(View().GetPlanElementCount(), 0);
    }

    void TearDown() override
    {
        g_pBridge = nullptr;
        CulvertLineTest::TearDown();
    }

    CBridge m_bridges;
};
