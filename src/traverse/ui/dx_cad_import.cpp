// The traverse view's CAD button: on the input table a traverse drawn as a polyline comes in as
// input rows, its observations taken from the drawing within the chosen deviations; on every other
// table the table goes out to CAD.

#include "traverse/ui/dx_view.h"

#include "document/document_lock.h"
#include "geometry/angle_text.h"
#include "geometry/number_text.h"
#include "geometry/random_in_range.h"
#include "graphics/cad/ui/inport_dx_dlg.h"
#include "platform/user_interaction.h"

#include <cmath>

namespace {

// Seconds of arc per radian.
constexpr double kSecondsPerRadianOfImport = 206264.806247096;

bool SameDrawnPoint(const CInportDxDlg::CDxUnit& a, const CInportDxDlg::CDxUnit& b)
{
    return std::fabs(a.m_dX - b.m_dX) < 1e-5 && std::fabs(a.m_dY - b.m_dY) < 1e-5;
}

} // namespace

void CDxView::OnImportFromCad()
{
    if (m_strTableKey != kInputTable) {
        OnExportCad();
        return;
    }
    const int t = m_nTraverseType;
    if (t != ClosedTraverse && t != NonOrientedTraverse && t != OpenTraverse && t != CoordinateTraverse) {
        AfxMessageBox("从CAD导入导线，支持闭附合导线、无定向导线、支导线及坐标导线。其他导线类型不支持，请直接输入数据。");
        return;
    }
    CInportDxDlg dialog;
    dialog.m_nTraverseType = t;
    dialog.m_nCoordDecimals = m_nCoordDecimals;
    dialog.m_nAngleDecimals = m_nAngleDecimals;
    dialog.m_nDistanceDecimals = m_nDistanceDecimals;
    if (dialog.DoModal() != IDOK)
        return;
    // The rows typed before stay one undo step away.
    PushUndo();

    const CArray<CInportDxDlg::CDxUnit>& units = dialog.m_arUnits;
    const int n = units.GetSize();
    rows.RemoveAll();
    rows.SetSize(n);
    m_nCoordDecimals = dialog.m_nCoordDecimals;
    m_nAngleDecimals = dialog.m_nAngleDecimals;
    m_nDistanceDecimals = dialog.m_nDistanceDecimals;
    const double coordDev = CInportDxDlg::s_dCoordDeviation / 1000.0;
    const double angleDev = CInportDxDlg::s_dAngleDeviation / kSecondsPerRadianOfImport;
    const double distDev = CInportDxDlg::s_dDistanceDeviation / 1000.0;
    int number = 1;
    for (int i = 0; i < n; ++i) {
        const CInportDxDlg::CDxUnit& u = units[i];
        CUnit& row = rows[i];
        const bool last = i == n - 1;
        const bool known = i == 0 || (last && t != OpenTraverse) || (i == 1 && (t == ClosedTraverse || t == OpenTraverse))
                           || (i == n - 2 && t == ClosedTraverse);
        if (known) {
            row.textX = FormatDouble(u.m_dX, m_nCoordDecimals);
            row.textY = FormatDouble(u.m_dY, m_nCoordDecimals);
            if (i == 0) {
                row.name = "A";
            } else if (i == 1) {
                row.name = "B";
            } else if (t == ClosedTraverse) {
                // A closed traverse ends on its own start and orientation points, or on its first
                // unknown point; a row is matched with earlier vertices only, never with itself.
                for (int j = 0; j < 3 && j < i; ++j) {
                    if (!SameDrawnPoint(u, units[j]))
                        continue;
                    row.name = rows[j].name;
                    if (j == 2) {
                        row.textX.Empty();
                        row.textY.Empty();
                    }
                    break;
                }
                if (row.name.IsEmpty())
                    row.name = i == n - 2 ? "C" : "D";
            } else {
                row.name = SameDrawnPoint(u, units[0]) ? rows[0].name : CString("B");
            }
        }
        if (row.name.IsEmpty())
            row.name = FormatInt(number++);
        if (t == CoordinateTraverse) {
            if (i != 0) {
                row.textObservedX = FormatDouble(RandomInRange(u.m_dX - coordDev, u.m_dX + coordDev), m_nCoordDecimals);
                row.textObservedY = FormatDouble(RandomInRange(u.m_dY - coordDev, u.m_dY + coordDev), m_nCoordDecimals);
            }
        } else if (!last) {
            // The first point has no back sight, so its row carries the side alone.
            if (i != 0)
                row.textAngle = FormatAngle(RandomInRange(u.m_dAngle - angleDev, u.m_dAngle + angleDev),
                                            AngleStyleBlanks, m_nAngleDecimals, 0);
            row.textSide = FormatDouble(RandomInRange(u.m_dDistance - distDev, u.m_dDistance + distDev),
                                        m_nDistanceDecimals);
        }
    }
    if (t == OpenTraverse)
        m_bAutoAppend = 1;
    if (t == CoordinateTraverse)
        LayoutCoordinateTraverseTable();
    else
        LayoutTraverseTable();
    // Closing the project must not lose the import without a question.
    SetDocumentModified();
    PushUndo();
    update();
}
