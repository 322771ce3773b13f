// The preliminary reduction: the observed angles and sides of a traverse brought onto the
// computation plane with the coordinates and heights of a first adjustment pass, so that the
// second pass adjusts reduced observations.

#include "traverse/dx_model.h"

#include "model/kept_columns.h"
#include "platform/user_interaction.h"

int CDxModel::ReduceObservations()
{
    if (!m_nPreliminaryReduction)
        return 0;
    const int n = rows.GetSize();
    totalLength = 0.0;
    for (int i = 0; i + 1 < n; ++i) {
        CUnit& unit = rows[i];
        const CUnit& next = rows[i + 1];
        // The first row has no back point: an angle there is left, its side is still reduced.
        if (!unit.textAngle.IsEmpty() && i > 0) {
            if (m_nProjectionCorrections) {
                const CUnit& back = rows[i - 1];
                double toBack = 0.0;
                double toNext = 0.0;
                geodesy.ArcToChordCorrection(unit.x, unit.y, back.x, back.y, &toBack);
                geodesy.ArcToChordCorrection(unit.x, unit.y, next.x, next.y, &toNext);
                unit.observedAngle += toNext - toBack;
            }
            unit.angle = unit.observedAngle;
        }
        if (!unit.textSide.IsEmpty()) {
            unit.side = TakenNumber(unit.textSide);
            if (m_nReduceSidesToHeight) {
                const int withoutHeight = unit.heightIndex < 0 ? i : (next.heightIndex < 0 ? i + 1 : -1);
                if (withoutHeight >= 0) {
                    CString text = rows[withoutHeight].name;
                    text += " 点无高程，";
                    text += unit.name;
                    text += "－";
                    text += next.name;
                    text += "边无法进行高程归化改正！";
                    AfxMessageBox(text);
                    return 0;
                }
                geodesy.ReduceDistance(unit.x, unit.y, unit.h, next.x, next.y, next.h, &unit.side,
                                       m_nProjectionCorrections);
            } else if (m_nProjectionCorrections) {
                geodesy.ReduceToGaussPlane(unit.x, unit.y, next.x, next.y, &unit.side);
            }
            unit.observedSide = unit.side;
            totalLength += unit.side;
        }
        if (!unit.textHeightDiff.IsEmpty())
            unit.heightDiff = TakenNumber(unit.textHeightDiff);
    }
    return 1;
}
