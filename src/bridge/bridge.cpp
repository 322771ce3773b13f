#include "bridge/bridge.h"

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
