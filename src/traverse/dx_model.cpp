/*
 * Checks a table of traverse rows, sorts its points into known and unknown lists and runs the
 * adjustment that fits the traverse type. RunAdjustment drives it: CheckInput turns the texts into
 * numbers and registers known points, CheckNetwork adds the unknown ones, a check by type follows,
 * and ComputeByType picks the computation. A row refers to its point by an index, and its known
 * flag tells which of the two lists that index belongs to, so the two must change together. Plane
 * and height data are handled side by side, and either may be absent.
 */
#include "traverse/dx_model.h"

#include "geometry/angle_text.h"
#include "geometry/plane_geometry.h"
#include "model/kept_columns.h"
#include "platform/user_interaction.h"
#include "traverse/input_columns.h"

#include <cmath>

namespace {

// Turns radians into arc seconds: 0.00001 rad is about 2.06 seconds.
constexpr double kAdjustmentSecondsPerRadian = 206264.806247096;

// A number of a row that CheckInput found its column to take.
double NumberOf(const CString& text)
{
    return TakenNumber(text);
}

// A message naming rows: each %d a row counted from 1, each %s its point's name.
void ShowRowMessage(const char* format, const CDxModel::CUnit& unit, int row)
{
    CString text;
    text.Format(format, row + 1, unit.name.GetString());
    AfxMessageBox(text);
}

// The format must take number, name, number, name in that order. The row counts from 0 and must
// have a successor, since the leg runs to the next row: row 2 is reported as points 3 and 4.
void ShowLegMessage(const char* format, const CArray<CDxModel::CUnit>& rows, int row)
{
    CString text;
    text.Format(format, row + 1, rows[row].name.GetString(), row + 2, rows[row + 1].name.GetString());
    AfxMessageBox(text);
}

} // namespace

CDxModel::CDxModel()
{
    ResetData();
}

void CDxModel::ResetData()
{
    ResetScheme();
    // A negative value marks a sigma that has not been computed, as a real one cannot be below 0.
    planeSigma0 = -1.0;
    heightSigma0 = -1.0;
    hasIntermediateSights = 0;
    isComputed = 0;
    hasPlaneData = 0;
    hasHeightData = 0;
    angleCount = 0;
    distCount = 0;
    heightDiffCount = 0;
    totalLength = 0.0;
    heightLength = 0.0;
    wx = 0.0;
    wy = 0.0;
    ws = 0.0;
    wh = 0.0;
    angularClosure = 0.0;
    fx = 0.0;
    fy = 0.0;
    fs = 0.0;
    knownPoints.RemoveAll();
    unknownPoints.RemoveAll();
    knownHeights.RemoveAll();
    unknownHeights.RemoveAll();
    // The name indexes hold positions in the lists above, so they must be emptied together with
    // them.
    m_knownPointIndex.clear();
    m_unknownPointIndex.clear();
    m_knownHeightIndex.clear();
    m_unknownHeightIndex.clear();
    errorSearchRows.RemoveAll();
    sections.RemoveAll();
    rows.RemoveAll();
}

// Gives the position in the matching point list, or -1 when the name has not been registered.
int CDxModel::Find(const CNameIndex& index, const CString& name)
{
    auto found = index.find(std::string(name.GetString(), name.GetLength()));
    return found == index.end() ? -1 : found->second;
}

void CDxModel::Remember(CNameIndex& index, const CString& name, int position)
{
    // The first point of a name is the one every later row finds.
    index.emplace(std::string(name.GetString(), name.GetLength()), position);
}

// Ties a row to its plane point by name and tells how: -1 for coordinates that contradict the
// known point, 0 for not known and not added, 1 for an existing known point, 2 for a new known
// one, 3 for an existing unknown one and 4 for a new unknown one. Known points are searched first,
// so a name is never added as unknown once it is known.
int CDxModel::RegisterPlanePoint(int row, int addUnknown)
{
    CUnit& unit = rows[row];
    int k = Find(m_knownPointIndex, unit.name);
    if (k >= 0) {
        unit.planeIndex = k;
        const CPd& point = knownPoints[k];
        // Needs x and y already read from the texts. Repeating a known point is allowed as long as
        // both coordinates agree within 1e-6.
        if (unit.planeKnown == 1 && (std::fabs(unit.x - point.x) > 1e-6 || std::fabs(unit.y - point.y) > 1e-6)) {
            ShowRowMessage("第%d点(%s)已有同名点但输入的坐标不一样！", unit, row);
            return -1;
        }
        // A row that only repeats the name of a known point becomes known itself and takes over
        // its coordinates.
        unit.planeKnown = 1;
        unit.x = point.x;
        unit.y = point.y;
        return 1;
    }
    if (unit.planeKnown == 1) {
        CPd point;
        point.name = unit.name;
        point.x = NumberOf(unit.textX);
        point.y = NumberOf(unit.textY);
        unit.planeIndex = knownPoints.Add(point);
        Remember(m_knownPointIndex, unit.name, unit.planeIndex);
        return 2;
    }
    // With addUnknown at 0 an unknown row is left untouched. CheckInput relies on this, because a
    // later row may still give coordinates for the same name.
    if (!addUnknown)
        return 0;
    k = Find(m_unknownPointIndex, unit.name);
    unit.planeKnown = 0;
    if (k >= 0) {
        unit.planeIndex = k;
        return 3;
    }
    CPd point;
    point.name = unit.name;
    unit.planeIndex = unknownPoints.Add(point);
    Remember(m_unknownPointIndex, unit.name, unit.planeIndex);
    return 4;
}

// Works as RegisterPlanePoint does, with the same return values, on the height lists and
// heightIndex.
int CDxModel::RegisterHeightPoint(int row, int addUnknown)
{
    CUnit& unit = rows[row];
    int k = Find(m_knownHeightIndex, unit.name);
    if (k >= 0) {
        unit.heightIndex = k;
        if (unit.heightKnown == 1 && std::fabs(unit.h - knownHeights[k].h) > 1e-6) {
            ShowRowMessage("第%d点(%s)已有同名点但输入的高程不一样！", unit, row);
            return -1;
        }
        unit.heightKnown = 1;
        unit.h = knownHeights[k].h;
        return 1;
    }
    if (unit.heightKnown == 1) {
        CHd point;
        point.name = unit.name;
        point.h = NumberOf(unit.textH);
        unit.heightIndex = knownHeights.Add(point);
        Remember(m_knownHeightIndex, unit.name, unit.heightIndex);
        return 2;
    }
    if (!addUnknown)
        return 0;
    k = Find(m_unknownHeightIndex, unit.name);
    unit.heightKnown = 0;
    if (k >= 0) {
        unit.heightIndex = k;
        return 3;
    }
    CHd point;
    point.name = unit.name;
    unit.heightIndex = unknownHeights.Add(point);
    Remember(m_unknownHeightIndex, unit.name, unit.heightIndex);
    return 4;
}

// Reports just the first faulty row, counted from 1, with its name. An empty string means that no
// row has a fault.
CString CDxModel::FirstRowFault() const
{
    for (int i = 0; i < rows.GetSize(); ++i)
        if (const CString fault = traverse_columns::RowFault(rows[i], m_nLevellingWeight == 1); !fault.IsEmpty())
            return RowFaultHead("导线数据", i + 1, "点名", rows[i].name) + "\n  " + fault + "；";
    return CString();
}

// Rebuilds the state that the adjustment reads and returns 1 when it can go on, or 0 after a
// message. The order matters: text faults first, then which kinds of data are present, then the
// values and known points of each row, and last the checks that need the complete lists.
int CDxModel::CheckInput()
{
    const int n = rows.GetSize();
    const int t = m_nTraverseType;
    // Points left from an earlier run would otherwise be found by name and clash with edited
    // coordinates.
    knownPoints.RemoveAll();
    unknownPoints.RemoveAll();
    knownHeights.RemoveAll();
    unknownHeights.RemoveAll();
    m_knownPointIndex.clear();
    m_unknownPointIndex.clear();
    m_knownHeightIndex.clear();
    m_unknownHeightIndex.clear();
    angleCount = 0;
    distCount = 0;
    heightDiffCount = 0;
    totalLength = 0.0;
    heightLength = 0.0;
    hasPlaneData = 0;
    hasHeightData = 0;
    hasIntermediateSights = 0;

    // No point, angle or length is taken from the digits before a bad character.
    if (const CString fault = FirstRowFault(); !fault.IsEmpty()) {
        AfxMessageBox(fault);
        return 0;
    }

    // The comparisons with Network depend on the order of the type values: types that observe
    // angles, sides and height differences must not come after it.
    for (int i = 0; i < n - 1 && !(hasPlaneData && hasHeightData); ++i) {
        const CUnit& unit = rows[i];
        if ((t == CoordinateTraverse && (!unit.textObservedX.IsEmpty() || !unit.textObservedY.IsEmpty())) ||
            (t <= Network && (!unit.textAngle.IsEmpty() || !unit.textSide.IsEmpty())))
            hasPlaneData = 1;
        if ((t == CoordinateTraverse && !unit.textObservedH.IsEmpty()) ||
            (t == Levelling && !unit.textBacksight.IsEmpty()) ||
            (t <= Network && !unit.textHeightDiff.IsEmpty()))
            hasHeightData = 1;
    }
    if (!hasPlaneData && !hasHeightData) {
        AfxMessageBox("无计算内容！");
        return 0;
    }

    for (int i = 0; i < n; ++i) {
        CUnit& unit = rows[i];
        // The fields may hold adjusted values of an earlier run. An index of -1 means that the row
        // has no point yet.
        unit.planeKnown = 0;
        unit.heightKnown = 0;
        unit.planeIndex = -1;
        unit.heightIndex = -1;
        unit.x = unit.y = unit.h = 0.0;
        unit.angle = unit.side = unit.heightDiff = unit.weightLength = 0.0;
        unit.observedAngle = unit.observedSide = 0.0;
        unit.angleCorrection = unit.sideCorrection = unit.heightDiffCorrection = 0.0;
        unit.azimuth = unit.azimuthError = unit.sideError = 0.0;

        // In a pure height run the route starts at row 2, and for a closed traverse it ends at the
        // last row but one, so these outer rows take no part and may lack a name.
        const bool mayBeUnnamed = !hasPlaneData && ((i == 0 && (t == ClosedTraverse || t == OpenTraverse)) ||
                                                    (i == n - 1 && t == ClosedTraverse));
        if (unit.name.IsEmpty() && !mayBeUnnamed) {
            CString text;
            text.Format("第%d点名称不应为空", i + 1);
            AfxMessageBox(text);
            return 0;
        }
        if (t != Levelling) {
            if (!unit.textX.IsEmpty() && !unit.textY.IsEmpty()) {
                unit.x = NumberOf(unit.textX);
                unit.y = NumberOf(unit.textY);
                // A Y above 1000000 is taken to carry a zone number in front: 39500000 is refused,
                // 500000 passes.
                if (m_nPreliminaryReduction && unit.y > 1000000.0) {
                    CString text;
                    text.Format("您选择了概算，第%d点Y坐标不应含有带号!", i + 1);
                    AfxMessageBox(text);
                    return 0;
                }
                // The flag must be set before the call, which otherwise would neither compare the
                // coordinates nor add a known point.
                unit.planeKnown = 1;
                if (RegisterPlanePoint(i, 0) == -1)
                    return 0;
            } else if (!unit.textX.IsEmpty() || !unit.textY.IsEmpty()) {
                ShowRowMessage("第%d点(%s)的平面坐标应同时填写", unit, i);
                return 0;
            }
        }
        if (!unit.textH.IsEmpty()) {
            unit.heightKnown = 1;
            unit.h = NumberOf(unit.textH);
            if (RegisterHeightPoint(i, 0) == -1)
                return 0;
        }
        // Angle, side and height difference belong to the row where the leg starts, so the last
        // row is not read; CheckNetwork refuses entries there.
        if (t <= Network && i < n - 1) {
            if (!unit.textAngle.IsEmpty()) {
                unit.angle = ParseAngleText(unit.textAngle);
                NormalizeAngle(&unit.angle);
                // The value is kept twice because the adjusted angle later replaces the first one,
                // while the corrections are measured against the observed one. The side is handled
                // likewise.
                unit.observedAngle = unit.angle;
                ++angleCount;
            }
            if (!unit.textSide.IsEmpty()) {
                unit.side = NumberOf(unit.textSide);
                unit.observedSide = unit.side;
                ++distCount;
                totalLength += unit.side;
            }
            if (!unit.textHeightDiff.IsEmpty()) {
                unit.heightDiff = NumberOf(unit.textHeightDiff);
                // Only an open traverse may leave the length blank or at 0; the other types
                // reaching this point need it as a weight.
                if (!unit.textWeight.IsEmpty()) {
                    unit.weightLength = NumberOf(unit.textWeight);
                    // A length of 0 would weigh the difference infinitely.
                    if (t != OpenTraverse && !(unit.weightLength > 1e-6)) {
                        ShowLegMessage("第%d点(%s)-第%d点(%s)的高程测段长度或测站数应大于0", rows, i);
                        return 0;
                    }
                    ++heightDiffCount;
                    heightLength += unit.weightLength;
                } else if (t == OpenTraverse) {
                    ++heightDiffCount;
                } else {
                    ShowLegMessage("第%d点(%s)-第%d点(%s)输入了高差，但无距离或测站数定权", rows, i);
                    return 0;
                }
            }
        }
        if (t == CoordinateTraverse) {
            // The first row is the known start and needs no observed coordinates.
            if (hasPlaneData && i > 0 && (unit.textObservedX.IsEmpty() || unit.textObservedY.IsEmpty())) {
                ShowRowMessage("第%d点(%s)的观测坐标未输入完整。", unit, i);
                return 0;
            }
            if (hasHeightData) {
                if (i > 0 && unit.textObservedH.IsEmpty()) {
                    ShowRowMessage("第%d点(%s)的观测高程未输入。", unit, i);
                    return 0;
                }
                // Without plane data there are no sides to weigh the heights by, so each leg needs
                // a typed length. With plane data AdjustCoordTraverse uses the observed sides
                // instead.
                if (!hasPlaneData && i < n - 1) {
                    const double length = NumberOf(unit.textWeight);
                    if (length < 1e-6) {
                        ShowLegMessage("第%d点(%s)-第%d点(%s)必须输入距离用于计算高程时定权。\n距离必须大于0。",
                                       rows, i);
                        return 0;
                    }
                    unit.weightLength = length;
                    heightLength += length;
                }
            }
        }
        if (t == Levelling && !unit.textIntermediate.IsEmpty())
            hasIntermediateSights = 1;
    }

    // Must come before the checks by type, which rely on the known flags and on the numbering of
    // unknown points made here.
    if (!CheckNetwork())
        return 0;
    switch (t) {
    case ClosedTraverse:
        return CheckClosedTraverse();
    case NonOrientedTraverse:
        return CheckNonOrientedTraverse();
    case OpenTraverse:
        return CheckOpenTraverse();
    default:
        return 1;
    }
}

// Enters the unknown points in the order in which observations reach them, refuses observations
// between known points and compares the number of observations with the number of unknowns. It
// expects CheckInput to have registered every row with typed coordinates or heights.
int CDxModel::CheckNetwork()
{
    const int n = rows.GetSize();
    const int t = m_nTraverseType;
    if (hasPlaneData) {
        // A first row without coordinates still passes if another row gives them under the same
        // name; the call then returns 1 and marks it known.
        if (rows[0].planeKnown != 1 && RegisterPlanePoint(0, 0) != 1) {
            AfxMessageBox("平面计算时第一点应该为已知点！");
            return 0;
        }
        if (t == CoordinateTraverse && knownPoints.GetSize() < 1) {
            AfxMessageBox("坐标导线已知平面坐标的点至少一个！");
            return 0;
        }
        if (t != CoordinateTraverse && knownPoints.GetSize() < 2) {
            AfxMessageBox("平面计算时已知平面坐标的点不应少于两个！");
            return 0;
        }
        auto addUnknown = [&](int row) {
            if (rows[row].planeIndex < 0)
                RegisterPlanePoint(row, 1);
        };
        for (int i = 0; i < n; ++i) {
            CUnit& unit = rows[i];
            if (unit.planeKnown != 1 && RegisterPlanePoint(i, 0) == -1)
                return 0;
            if (t == CoordinateTraverse) {
                if (!unit.textObservedX.IsEmpty() && unit.planeIndex == -1)
                    RegisterPlanePoint(i, 1);
                continue;
            }
            if (t > Network)
                continue;
            if (!unit.textAngle.IsEmpty()) {
                // An angle needs a point on either side; rows read from a file may lack one.
                if (i == 0 || i == n - 1) {
                    ShowRowMessage("第%d点(%s)是首点或末点，不应输入角度", unit, i);
                    return 0;
                }
                // Adding the neighbours in table order numbers the unknown points from 0 along the
                // traverse, which the checks by type later test. It also settles whether the next
                // row is known before its own turn comes.
                addUnknown(i - 1);
                addUnknown(i);
                addUnknown(i + 1);
                // An angle between three known points would determine nothing.
                if (rows[i - 1].planeKnown == 1 && unit.planeKnown == 1 && rows[i + 1].planeKnown == 1) {
                    ShowRowMessage("第%d点(%s)及前后两点都是已知点，不应观测角度", unit, i);
                    return 0;
                }
            }
            if (!unit.textSide.IsEmpty()) {
                if (i == n - 1) {
                    ShowRowMessage("第%d点(%s)是最后一点，不应输入边长或高差", unit, i);
                    return 0;
                }
                addUnknown(i);
                addUnknown(i + 1);
                if (unit.planeKnown == 1 && rows[i + 1].planeKnown == 1) {
                    ShowLegMessage("第%d点(%s)-第%d点(%s)都是已知点，不应观测边长", rows, i);
                    return 0;
                }
            }
        }
        // Each unknown point has two coordinates, so three unknown points need at least six angles
        // and sides. This is a count only and says nothing about how they are placed.
        if (t <= Network && angleCount + distCount < 2 * unknownPoints.GetSize()) {
            AfxMessageBox("平面计算中角度、边长观测量不足！");
            return 0;
        }
    }
    if (hasHeightData) {
        if (knownHeights.GetSize() < 1) {
            AfxMessageBox("您输入了高差，程序将进行高程计算，此时应至少输入一个高程已知点！");
            return 0;
        }
        // Rows that already have a height point keep it, so a point shared by two legs is entered
        // once.
        auto addUnknown = [&](int row) {
            if (rows[row].heightIndex < 0)
                RegisterHeightPoint(row, 1);
        };
        for (int i = 0; i < n; ++i) {
            CUnit& unit = rows[i];
            if (unit.heightKnown != 1 && RegisterHeightPoint(i, 0) == -1)
                return 0;
            if (t == CoordinateTraverse) {
                if (!unit.textObservedH.IsEmpty() && unit.heightIndex == -1)
                    RegisterHeightPoint(i, 1);
                continue;
            }
            if (t == Levelling || unit.textHeightDiff.IsEmpty())
                continue;
            if (i == n - 1) {
                ShowRowMessage("第%d点(%s)是最后一点，不应输入边长或高差", unit, i);
                return 0;
            }
            addUnknown(i);
            addUnknown(i + 1);
            if (unit.heightKnown == 1 && rows[i + 1].heightKnown == 1) {
                ShowLegMessage("第%d点(%s)-第%d点(%s)都是高程已知点，不应观测高差", rows, i);
                return 0;
            }
        }
        // One unknown height needs one difference, so the count is compared directly, without the
        // factor 2 of the plane case.
        if (t <= Network && heightDiffCount < unknownHeights.GetSize()) {
            AfxMessageBox("高程计算中高差观测量不足！");
            return 0;
        }
    }
    // Rows that no observation touched may still share a name with an unknown point entered later.
    // If not, the index stays -1 and the row counts as having no point.
    for (CUnit& unit : rows) {
        if (hasPlaneData && unit.planeIndex < 0)
            unit.planeIndex = Find(m_unknownPointIndex, unit.name);
        if (hasHeightData && unit.heightIndex < 0)
            unit.heightIndex = Find(m_unknownHeightIndex, unit.name);
    }
    return 1;
}

// Expects the start line in rows 1 and 2, the end line in the last two rows and unknown points
// between them. A loop is written by repeating row 2 as the last row but one.
int CDxModel::CheckClosedTraverse()
{
    const int n = rows.GetSize();
    // A traverse needs a start, an end and an angle between them to correct.
    if (n < 4) {
        AfxMessageBox("闭、附合导线至少应有4行数据。");
        return 0;
    }
    // Rows count from 1 here as in the messages, while the message helpers count from 0, hence r -
    // 1 in their calls.
    auto unit = [&](int r) -> const CUnit& { return rows[r - 1]; };
    auto fail = [](const char* text) {
        AfxMessageBox(text);
        return 0;
    };
    if (hasPlaneData) {
        if (unit(1).planeKnown != 1)
            return fail("闭、附合导线第1点应该为已知点，请输入平面坐标");
        if (unit(2).planeKnown != 1)
            return fail("闭、附合导线第2点应该为已知点，请输入平面坐标");
        if (unit(n - 1).planeKnown != 1)
            return fail("附合导线终点应该为已知点，请在倒数第二点输入平面坐标");
        if (unit(n).planeKnown != 1) {
            // A loop may end on a sight to its first unknown point. With rows A, B, P1, P2, B, P1
            // the fifth row repeats the second and the sixth repeats the third.
            if (unit(n - 1).name != unit(2).name)
                return fail("附合导线最后一点应该为已知点，请输入平面坐标");
            if (unit(n).name != unit(3).name) {
                CString text;
                text.Format("闭合导线最后一点如果不是已知点，则只能是第一个未知点，\n即应与表格中第三点(%s)同名！",
                            unit(3).name.GetString());
                return fail(text);
            }
        } else if (unit(n).name == unit(3).name) {
            CString text;
            text.Format("导线最后一点是已知点，不应与第一个未知点(即表格中第三点%s)同名！", unit(3).name.GetString());
            return fail(text);
        }
        for (int r = 2; r <= n - 1; ++r) {
            if (unit(r).textAngle.IsEmpty()) {
                ShowRowMessage("第%d点(%s)处没有输入角度", unit(r), r - 1);
                return 0;
            }
            if (r <= n - 2 && unit(r).textSide.IsEmpty()) {
                ShowLegMessage("第%d点(%s)至第%d点(%s)没有输入边长", rows, r - 1);
                return 0;
            }
            if (r >= 3 && r <= n - 2) {
                if (unit(r).planeKnown == 1) {
                    ShowRowMessage("闭、附合导线第%d点(%s)不能是已知点或与已知点同名", unit(r), r - 1);
                    return 0;
                }
                // Unknown points were numbered in row order, so row 3 must have index 0 and row 5
                // index 2. If row 5 repeats the name of row 3 it has index 0 and is refused.
                if (unit(r).planeIndex != r - 3) {
                    ShowRowMessage("闭、附合导线第%d点(%s)不能与前面的点同名", unit(r), r - 1);
                    return 0;
                }
            }
        }
    }
    // The height route runs from row 2 to the last row but one; the outer rows are left out.
    if (hasHeightData) {
        if (unit(2).heightKnown != 1)
            return fail("闭、附合高程路线起点应该为已知点，请在第二点处输入高程");
        if (unit(n - 1).heightKnown != 1)
            return fail("附合高程路线终点应该为已知点，请在倒数第二点处输入高程");
        for (int r = 2; r <= n - 2; ++r) {
            if (unit(r).textHeightDiff.IsEmpty()) {
                ShowLegMessage("第%d点(%s)至第%d点(%s)没有输入高差", rows, r - 1);
                return 0;
            }
            if (r >= 3) {
                if (unit(r).heightKnown == 1) {
                    ShowRowMessage("闭、附合高程路线第%d点(%s)不能是已知点或与已知点同名", unit(r), r - 1);
                    return 0;
                }
                // The numbering test of the plane part, on the height points: a repeated name
                // brings back an earlier index.
                if (unit(r).heightIndex != r - 3) {
                    ShowRowMessage("闭、附合高程路线第%d点(%s)不能与前面的点同名", unit(r), r - 1);
                    return 0;
                }
            }
        }
    }
    return 1;
}

// Here the first and last rows are the two known ends themselves, without sight rows outside them,
// so unknown points start at row 2 and every row but the last needs a side.
int CDxModel::CheckNonOrientedTraverse()
{
    const int n = rows.GetSize();
    auto unit = [&](int r) -> const CUnit& { return rows[r - 1]; };
    auto fail = [](const char* text) {
        AfxMessageBox(text);
        return 0;
    };
    if (hasPlaneData) {
        if (unit(1).planeKnown != 1)
            return fail("无定向导线第1点应该为已知点，请输入平面坐标");
        // No angle is asked for at the start, so the direction must come from the line between the
        // two ends, and a single shared point gives no such line.
        if (unit(n).name == unit(1).name)
            return fail("无定向导线起点与终点不能为同一点！");
        if (unit(n).planeKnown != 1)
            return fail("无定向导线终点应该为已知点，请输入平面坐标");
        for (int r = 1; r <= n - 1; ++r) {
            if (unit(r).textSide.IsEmpty()) {
                ShowLegMessage("第%d点(%s)至第%d点(%s)没有输入边长", rows, r - 1);
                return 0;
            }
            // Row 1 has no point before it and is known, so just its side is checked.
            if (r < 2)
                continue;
            if (unit(r).textAngle.IsEmpty()) {
                ShowRowMessage("第%d点(%s)处没有输入角度", unit(r), r - 1);
                return 0;
            }
            if (unit(r).planeKnown == 1) {
                ShowRowMessage("闭、附合导线第%d点(%s)不能是已知点或与已知点同名", unit(r), r - 1);
                return 0;
            }
            // Row 2 holds the first unknown point with index 0, so the offset is 2 and not 3 as in
            // the closed traverse.
            if (unit(r).planeIndex != r - 2) {
                ShowRowMessage("闭、附合导线第%d点(%s)不能与前面的点同名", unit(r), r - 1);
                return 0;
            }
        }
    }
    if (hasHeightData) {
        if (unit(1).heightKnown != 1)
            return fail("高程路线起点应该为已知点，请在第一点处输入高程");
        if (unit(n).heightKnown != 1)
            return fail("高程路线终点应该为已知点，请在最后一点处输入高程");
        for (int r = 1; r <= n - 1; ++r) {
            if (unit(r).textHeightDiff.IsEmpty()) {
                ShowLegMessage("第%d点(%s)至第%d点(%s)没有输入高差", rows, r - 1);
                return 0;
            }
            if (r < 2)
                continue;
            if (unit(r).heightKnown == 1) {
                ShowRowMessage("高程路线第%d点(%s)不能是已知点或与已知点同名", unit(r), r - 1);
                return 0;
            }
            // Row 2 is the first unknown height as well, so the same offset of 2 applies.
            if (unit(r).heightIndex != r - 2) {
                ShowRowMessage("高程路线第%d点(%s)不能与前面的点同名", unit(r), r - 1);
                return 0;
            }
        }
    }
    return 1;
}

// Asks for a known start line in rows 1 and 2 but no known end, so there is no closure to spread.
// Every later leg needs an angle and a side, since each point hangs on the one before.
int CDxModel::CheckOpenTraverse()
{
    const int n = rows.GetSize();
    auto unit = [&](int r) -> const CUnit& { return rows[r - 1]; };
    if (hasPlaneData) {
        if (unit(1).planeKnown != 1) {
            AfxMessageBox("支导线第1点应该为已知点，请输入平面坐标");
            return 0;
        }
        if (unit(2).planeKnown != 1) {
            AfxMessageBox("支导线第2点应该为已知点，请输入平面坐标");
            return 0;
        }
        for (int r = 2; r <= n - 1; ++r) {
            if (unit(r).textAngle.IsEmpty()) {
                ShowRowMessage("第%d点(%s)处没有输入角度", unit(r), r - 1);
                return 0;
            }
            if (unit(r).textSide.IsEmpty()) {
                ShowLegMessage("第%d点(%s)至第%d点(%s)没有输入边长", rows, r - 1);
                return 0;
            }
        }
    }
    if (hasHeightData) {
        // The height route starts at row 2, the station from which the first side is measured.
        if (unit(2).heightKnown != 1) {
            AfxMessageBox("支高程路线起点应该为已知点，请在第二点处输入高程");
            return 0;
        }
        for (int r = 2; r <= n - 1; ++r)
            if (unit(r).textHeightDiff.IsEmpty()) {
                ShowLegMessage("第%d点(%s)至第%d点(%s)没有输入高差", rows, r - 1);
                return 0;
            }
    }
    return 1;
}

// Returns 1 for a known height, 2 for an unknown point and 0 when the row has none, in which case
// the output is left alone. A 2 does not promise that the height has been computed; RowHasHeight
// answers that.
int CDxModel::GetRowHeight(int row, double* height) const
{
    if (row < 0 || row >= rows.GetSize())
        return 0;
    const CUnit& unit = rows[row];
    if (unit.heightIndex < 0)
        return 0;
    if (unit.heightKnown == 1) {
        *height = knownHeights[unit.heightIndex].h;
        return 1;
    }
    *height = unknownHeights[unit.heightIndex].h;
    return 2;
}

// Returns 1 for a known point and 2 for an unknown one with coordinates. Unlike GetRowHeight it
// gives 0 while an unknown point has no coordinates yet, and the outputs then stay as they were.
int CDxModel::GetRowXY(int row, double* x, double* y) const
{
    if (row < 0 || row >= rows.GetSize())
        return 0;
    const CUnit& unit = rows[row];
    if (unit.planeIndex < 0)
        return 0;
    if (unit.planeKnown == 1) {
        *x = knownPoints[unit.planeIndex].x;
        *y = knownPoints[unit.planeIndex].y;
        return 1;
    }
    const CPd& point = unknownPoints[unit.planeIndex];
    if (!point.hasCoords)
        return 0;
    *x = point.x;
    *y = point.y;
    return 2;
}

// Recomputes azimuth, side and angle of each leg from the coordinates in the rows and sets the
// corrections as computed minus observed. The rows must hold the wanted coordinates before the
// call; the last row starts no leg and is left out.
BOOL CDxModel::ComputePlaneResiduals()
{
    const int n = rows.GetSize();
    for (int i = 0; i + 1 < n; ++i) {
        CUnit& unit = rows[i];
        InverseAzimuth(unit.x, unit.y, rows[i + 1].x, rows[i + 1].y, &unit.azimuth, &unit.side);
        if (i > 0) {
            // Uses the azimuth that the previous step of this loop stored. Coming in at 90 degrees
            // and leaving at 180 gives 180 - 90 + 180 = 270.
            unit.angle = unit.azimuth - rows[i - 1].azimuth + kPi;
            NormalizeAngle(&unit.angle);
            unit.angleCorrection = (unit.angle - unit.observedAngle) * kAdjustmentSecondsPerRadian;
            // Angles on either side of zero differ by nearly a full circle. A computed 0°00'01"
            // against an observed 359°59'59" gives -1295998 seconds, and adding 1296000 leaves the
            // true 2 seconds.
            if (unit.angleCorrection > 648000.0)
                unit.angleCorrection -= 1296000.0;
            else if (unit.angleCorrection < -648000.0)
                unit.angleCorrection += 1296000.0;
        }
        // Given in thousandths of the length unit, while the sides themselves stay unscaled.
        unit.sideCorrection = (unit.side - unit.observedSide) * 1000.0;
    }
    return TRUE;
}

// Tells whether GetRowHeight would give a usable value. The row number is not checked, so it must
// lie inside the table.
bool CDxModel::RowHasHeight(int row) const
{
    const CUnit& unit = rows[row];
    if (unit.heightIndex < 0)
        return false;
    return unit.heightKnown == 1 || unknownHeights[unit.heightIndex].hasHeight;
}

// Carries heights from known points along the observed differences, forwards and backwards, until
// every unknown height has a starting value. Returns FALSE after a message when a point cannot be
// reached.
BOOL CDxModel::ComputeApproxHeights()
{
    const int n = rows.GetSize();
    int missing = 0;
    for (const CHd& point : unknownHeights)
        missing += point.hasHeight ? 0 : 1;
    // One sweep fills a whole chain that follows a known point, but a chain leading up to one
    // gains a single height per sweep. A sweep that adds nothing ends the loop, so an isolated
    // point cannot keep it running.
    for (bool added = true; added && missing > 0;) {
        added = false;
        for (int i = 0; i + 1 < n; ++i) {
            const CUnit& a = rows[i];
            const CUnit& b = rows[i + 1];
            if (a.heightIndex < 0 || b.heightIndex < 0 || a.textHeightDiff.IsEmpty())
                continue;
            double ha = 0.0;
            double hb = 0.0;
            if (RowHasHeight(i)) {
                // When both ends already have heights the difference is left for the adjustment.
                if (b.heightKnown != 1 && !unknownHeights[b.heightIndex].hasHeight) {
                    GetRowHeight(i, &ha);
                    CHd& point = unknownHeights[b.heightIndex];
                    point.h = ha + a.heightDiff;
                    point.hasHeight = 1;
                    added = true;
                    --missing;
                }
            } else if (RowHasHeight(i + 1)) {
                GetRowHeight(i + 1, &hb);
                CHd& point = unknownHeights[a.heightIndex];
                // The difference runs from a to b, so going backwards it is subtracted: 12.0 at b
                // with a difference of 2.0 gives 10.0 at a.
                point.h = hb - a.heightDiff;
                point.hasHeight = 1;
                added = true;
                --missing;
            }
        }
    }
    for (int j = 0; j < n; ++j) {
        const CUnit& unit = rows[j];
        if (unit.heightIndex >= 0 && unit.heightKnown != 1 && !unknownHeights[unit.heightIndex].hasHeight) {
            ShowRowMessage("第%d点(%s)未能推算得近似高程，\n请检查该点是否直接或间接与高程已知点相连", unit, j);
            return FALSE;
        }
    }
    return TRUE;
}

// Sets up one equation for each row with a height difference, from the heights held at the moment
// of the call. The number of such rows must match heightDiffCount, with which the engine is sized.
void CDxModel::FormLevellingEquations()
{
    const int n = rows.GetSize();
    heightEngine.Init(unknownHeights.GetSize(), heightDiffCount, 0);
    int k = 0;
    for (int i = 0; i + 1 < n; ++i) {
        const CUnit& a = rows[i];
        if (a.textHeightDiff.IsEmpty())
            continue;
        const CUnit& b = rows[i + 1];
        const double length = a.weightLength;
        // A length of 2 weighs 0.5 when m_nHeightType is 0 and 0.25 otherwise. This is why a
        // length of 0 must not get this far.
        heightEngine.weights1[k] = m_nHeightType == 0 ? 1.0 / length : 1.0 / (length * length);
        double ha = 0.0;
        double hb = 0.0;
        GetRowHeight(i, &ha);
        GetRowHeight(i + 1, &hb);
        // Computed minus observed difference in thousandths: heights 10.000 and 12.005 with an
        // observed 2.000 give 5.
        heightEngine.constants1[k] = (hb - ha - a.heightDiff) * 1000.0;
        // The index of a known height points into the other list and must not be taken for a
        // column, so -1 is passed in its place.
        const int columns[2] = {a.heightKnown == 1 ? -1 : a.heightIndex, b.heightKnown == 1 ? -1 : b.heightIndex};
        const double coefficients[2] = {-1.0, 1.0};
        heightEngine.AddTerms(heightEngine.rows1, k, columns, coefficients, 2);
        // Counts equations, not rows; rows without a difference leave no gap.
        ++k;
    }
}

// Repeats the height adjustment until its steps are small, then stores the precision and fills the
// rows. Only a network has its approximate heights worked out here.
BOOL CDxModel::AdjustLevelling()
{
    if (m_nTraverseType == Network && !ComputeApproxHeights())
        return FALSE;
    double previous = 1e8;
    int iteration = 0;
    double largest = 0.0;
    do {
        // The equations are formed anew in each pass because their constants depend on the heights
        // corrected in the last one.
        FormLevellingEquations();
        largest = heightEngine.Adjust();
        if (largest < -1.0)
            return FALSE;
        ++iteration;
        // Growing corrections are tolerated in the first ten passes; from the eleventh on they end
        // the run, and 200 passes are the limit in any case. The test comes before the new
        // solution is applied.
        if ((iteration >= 11 && largest > previous) || iteration > 200) {
            AfxMessageBox("高程平差时循环迭代平差未能收敛，请检查数据准确性。");
            return FALSE;
        }
        for (int i = 0; i < unknownHeights.GetSize(); ++i)
            unknownHeights[i].h += heightEngine.solution[i] / 1000.0;
        previous = largest;
    } while (largest > 1.0);

    heightSigma0 = heightEngine.sigma0;
    // Without more differences than unknown heights nothing is left over to estimate a precision
    // from, so m is not set.
    if (heightDiffCount > unknownHeights.GetSize())
        for (int i = 0; i < unknownHeights.GetSize(); ++i)
            unknownHeights[i].m = std::sqrt(heightEngine.cofactor.GetAt(i, i)) * heightEngine.sigma0;
    const int n = rows.GetSize();
    for (int i = 0; i < n; ++i) {
        CUnit& unit = rows[i];
        // The row gets its adjusted height first, as the difference below is taken from it. The
        // next row's height is fetched from the lists because that row has not been updated yet.
        if (unit.heightIndex >= 0)
            GetRowHeight(i, &unit.h);
        if (i < n - 1 && !unit.textHeightDiff.IsEmpty()) {
            double next = 0.0;
            GetRowHeight(i + 1, &next);
            unit.heightDiff = next - unit.h;
            // Measured against the typed text, since the number read from it has just been
            // overwritten. A typed 1.250 adjusted to 1.253 gives 3.
            unit.heightDiffCorrection = (unit.heightDiff - NumberOf(unit.textHeightDiff)) * 1000.0;
        }
    }
    return TRUE;
}

// Runs the whole computation and returns 1 on success. The earlier results are marked invalid
// first and isComputed is set only at the end, so a run that stops halfway does not pass for a
// finished one.
int CDxModel::RunAdjustment()
{
    errorSearchRows.RemoveAll();
    planeSigma0 = -1.0;
    heightSigma0 = -1.0;
    isComputed = 0;
    totalLength = 0.0;
    heightLength = 0.0;
    if (!CheckInput())
        return 0;
    if (!ComputeByType())
        return 0;
    // The reduction needs the first pass's approximate coordinates and the second pass adjusts
    // what it reduced; the results of a coordinate traverse or a levelling record are final.
    if (m_nPreliminaryReduction && m_nTraverseType <= Network) {
        if (!ReduceObservations() || !ComputeByType())
            return 0;
    }
    // Set before the results are shown, once no step can fail any more.
    isComputed = 1;
    ShowComputedResult();
    return 1;
}

// Runs the computation of the current type and returns 0 when it fails. RunAdjustment may call it
// twice, the second time on reduced observations.
int CDxModel::ComputeByType()
{
    switch (m_nTraverseType) {
    case ClosedTraverse:
        return AdjustClosedTraverse();
    case NonOrientedTraverse:
        return AdjustNonOrientedTraverse();
    case OpenTraverse:
        ComputeOpenTraverse();
        return 1;
    case Network:
        // Plane and heights are adjusted separately, each only if its data are present. A failure
        // in the plane part stops the run before the heights.
        if (hasPlaneData && !AdjustPlaneNetwork())
            return 0;
        if (hasHeightData && !AdjustLevelling())
            return 0;
        return 1;
    case CoordinateTraverse:
        return AdjustCoordTraverse();
    case Levelling:
        return CheckLevellingRecord();
    default:
        return 1;
    }
}
