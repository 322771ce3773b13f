#include "crosssection/hdm.h"

void CHdm::SetDefaults()
{
    for (CArray<CTinPt>& points : m_arTinPt)
        points.RemoveAll();
    m_arDmx.RemoveAll();
    m_arFlKchQj.RemoveAll();
    m_arQchBt.RemoveAll();
    m_arLcShd.RemoveAll();
    m_arZhdJk.RemoveAll();
    m_arTshFlBl.RemoveAll();
    for (CArray<CMbData>& templates : m_arMb)
        templates.RemoveAll();
    for (CArray<CMbJsg>& ditches : m_arJsg)
        ditches.RemoveAll();
}
