// The slope beyond a ditch: its template fitted level by level from the ditch's outer point to
// the clearing line, on the outer ditch line.

#include "crosssection/hdm.h"

#include "crosssection/slope_template.h"

int CHdm::CapSlopeBeyondDitch(int i, int side, int cut, double& x, double& y)
{
    CDDmSj& section = m_arDDmSj[i];
    const CString name = CString(side ? "左" : "右") + (cut ? "沟外挖边坡" : "沟外填边坡");
    section.m_strCapReport[side] += name + "戴帽至地面线\r\n";
    CArray<CDataUnit> steps;
    GetSlopeSteps(section.m_Zh.station, side, cut, steps, TRUE);
    CArray<CDataUnit>& outer = section.Outer(side);
    if (outer.IsEmpty())
        outer.Add(CDataUnit{x, y});
    double sx = x;
    double sy = y;
    const int n = steps.GetSize();
    for (int k = 0; k < n; ++k) {
        const CDataUnit& step = steps[k];
        if (step.nType != 1) {
            double run = 0.0;
            double rise = 0.0;
            GetGroundTestVector(step, run, rise);
            if (IntersectGround(i, side, sx, sy, run, rise, x, y, 0)) {
                outer.Add(CDataUnit{x, y});
                return 1;
            }
            if (k == n - 1) {
                if (IntersectGround(i, side, sx, sy, step.x, step.y, x, y, 1)) {
                    outer.Add(CDataUnit{x, y});
                    return 1;
                }
                outer.Add(CDataUnit{sx + step.x, sy + step.y});
                section.m_strCapError += name + "戴帽失败。";
                return 0;
            }
            // A slope change by height that does not reach the ground is left out.
            if (step.nType == 2)
                continue;
        }
        sx += step.x;
        sy += step.y;
        x = sx;
        y = sy;
        outer.Add(CDataUnit{x, y});
    }
    return 1;
}
