#include "bridge/bridge.h"

#include "model/pending_entry_points.h"

void CBridge::Reset()
{
    m_arrQl.RemoveAll();
    ClearComputed();
}

void CBridge::ClearComputed()
{
    m_bTemplatesChecked = 0;
    m_bVarSectionTemplatesChecked = 0;
    for (CQl& bridge : m_arrQl)
        bridge.m_bComputed = 0;
}

void CBridge::OnBridgeManager()
{
    pending_entry_points::Called("CBridge::OnBridgeManager");
}

void CBridge::OnDisplaySettings()
{
    pending_entry_points::Called("CBridge::OnDisplaySettings");
}

void CBridge::DrawBridgePlan(int bridge, int a, int b)
{
    pending_entry_points::Called("CBridge::DrawBridgePlan", {bridge, a, b});
}

void CBridge::DrawPierTemplate(int row)
{
    pending_entry_points::Called("CBridge::DrawPierTemplate", {row});
}

void CBridge::DrawVariableSectionTemplate(int row)
{
    pending_entry_points::Called("CBridge::DrawVariableSectionTemplate", {row});
}

void CBridge::MakeVariableSectionTable(int row)
{
    pending_entry_points::Called("CBridge::MakeVariableSectionTable", {row});
}

void CBridge::MakeCoordinateTable(int bridge)
{
    pending_entry_points::Called("CBridge::MakeCoordinateTable", {bridge});
}
