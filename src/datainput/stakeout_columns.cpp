/*
 * Builds column descriptions and drop-down choices for the tables that stake out or query points.
 * The offset choices come from the plates of one cross-section, whose left and right arrays both
 * run from the innermost plate outward. Small helpers join a side's names in either direction, and
 * the public functions combine the results with fixed names for the centre and the edges. One
 * choice may hold several offsets separated by ";". The lists hold copies of the names, so a list
 * built before the plates change keeps the old ones.
 */
#include "datainput/stakeout_columns.h"

#include "alignment/control_point_row.h"
#include "app/process_objects.h"
#include "datainput/data_view.h"
#include "instrument/ui/port_dlg.h"

namespace {

using PlateList = CArray<CPmZdView::CBzhHdm::CBk>;

// Every table that has these columns gives them this width.
constexpr int kSharedColumnWidth = 75;

// The plate names of a side joined by ";", from the innermost (outward) or from the outermost.
CString JoinPlateNames(const PlateList& side, bool outward)
{
    // With plates A, B, C from the middle out, outward gives "A;B;C" and otherwise "C;B;A". A side
    // without plates gives an empty text.
    CString joined;
    const int n = side.GetSize();
    for (int k = 0; k < n; ++k) {
        if (k > 0)
            joined += ';';
        // The mirrored index n - 1 - k runs from the last plate down to 0, so one loop serves both
        // directions.
        joined += side[outward ? k : n - 1 - k].m_strName;
    }
    return joined;
}

// Appends single names, left side first, and leaves the choices already present in place.
void AddPlateNames(std::vector<CString>& choices, const CPmZdView::CBzhHdm& plates)
{
    for (int k = 0; k < plates.m_arrLeft.GetSize(); ++k)
        choices.push_back(plates.m_arrLeft[k].m_strName);
    for (int k = 0; k < plates.m_arrRight.GetSize(); ++k)
        choices.push_back(plates.m_arrRight[k].m_strName);
}

// Both sides have a median innermost and another plate beside it.
bool HasMedianPair(const CPmZdView::CBzhHdm& plates)
{
    const PlateList& left = plates.m_arrLeft;
    const PlateList& right = plates.m_arrRight;
    // The sizes are tested first, and && stops there, so element 0 is not read from an empty side.
    return left.GetSize() >= 2 && right.GetSize() >= 2 && left[0].m_strKind == "中分带" &&
           right[0].m_strKind == "中分带";
}

// The outermost and the innermost plate of each side, when both sides have a median pair.
void AddMedianEdges(std::vector<CString>& choices, const CPmZdView::CBzhHdm& plates)
{
    // With left M, L and right N, R, where M and N are the medians, the choice added is "L;M;N;R",
    // which reads across the road from left to right. Without a median pair the list stays as it
    // was.
    const PlateList& left = plates.m_arrLeft;
    const PlateList& right = plates.m_arrRight;
    if (!HasMedianPair(plates))
        return;
    choices.push_back(left[left.GetSize() - 1].m_strName + ";" + left[0].m_strName + ";" +
                      right[0].m_strName + ";" + right[right.GetSize() - 1].m_strName);
}

} // namespace

// Gives the first count columns the live measuring command and replaces any menu they had. The
// caller must pass no more than the vector holds, as the index is not checked.
void MeasuredLive(std::vector<CGridColumn>& columns, int count)
{
    for (int k = 0; k < count; ++k)
        columns[k].menu = {{CDataView::ID_REALTIME_MEASURE, "从全站仪实时测量"}};
}

void ExchangePointsWithWholeLineView()
{
    // The port dialog may not exist, and then there is nothing to redirect.
    if (g_pPortDlg)
        g_pPortDlg->m_pTableView = g_pPmZdView;
}

CGridColumn CrossfallModeColumn(const CPmZdView::CBzhHdm& plates, const CString& hint,
                                const CString& defaultHint)
{
    CGridColumn column = GridColumn("横坡方式", kSharedColumnWidth, 9, hint);
    column.defaultHint = defaultHint;
    column.choices = {"按各板块", "按车道"};
    // The one-sided choices appear only when that side has a carriageway. The index is negative
    // when it has none, and 0 is a valid plate.
    if (plates.m_nLeftCarriageway >= 0)
        column.choices.push_back("按左车道");
    if (plates.m_nRightCarriageway >= 0)
        column.choices.push_back("按右车道");
    // Ready values offered beside the modes. "-3;3" and "3;-3" hold two values in one cell.
    for (const char* value : {"-2", "-3", "-4", "-3;3", "3;-3"})
        column.choices.push_back(value);
    return column;
}

CGridColumn MedianModeColumn(const CString& hint, const CString& defaultHint)
{
    CGridColumn column = GridColumn("中分带横坡", kSharedColumnWidth, 10, hint);
    column.defaultHint = defaultHint;
    column.choices = {"不变", "从中线起算", "从车道起算"};
    return column;
}

// The column type is left to the caller, unlike in the neighbouring column builders, which fix it.
CGridColumn SuperelevationRotationColumn(int type)
{
    CGridColumn column = GridColumn("超高旋转", kSharedColumnWidth, type, "选择超高旋转计算方式。不输则同上一行。");
    column.defaultHint = "同上";
    column.menu = {{CDataView::ID_RAIL_SUPERELEVATION_DIALOG, "由对话框输入"}};
    // The empty first choice lets the user clear the cell and so follow the row above. The other
    // entries are a plain yes or no, or a number and a yes or no joined by ";".
    column.choices = {"", "是", "否", "0.255;是", "0.255;否", "0.515;是", "0.515;否"};
    return column;
}

CGridColumn DisplayModeColumn(const CString& heading, const CString& hint)
{
    CGridColumn column = GridColumn(heading, kSharedColumnWidth, 10, hint);
    column.choices = {"竖向", "横向带坐标", "横向无坐标"};
    return column;
}

// For left A, B and right C, D, both from the middle out, the joined choices are "中桩;A;B;C;D",
// "B;A;中桩;C;D" and "B;A;中左;中右;C;D". A track gets the centre, the single plates and "B;A;C;D".
std::vector<CString> SideStakeOffsetChoices(const CPmZdView::CBzhHdm& plates, bool track)
{
    const CString lout = JoinPlateNames(plates.m_arrLeft, true);
    const CString lin = JoinPlateNames(plates.m_arrLeft, false);
    const CString r = JoinPlateNames(plates.m_arrRight, true);
    std::vector<CString> choices = track ? std::vector<CString>{"中桩"} : std::vector<CString>{"中桩", "中左", "中右"};
    AddPlateNames(choices, plates);
    if (track) {
        choices.push_back(lin + ";" + r);
        return choices;
    }
    choices.push_back("中桩;" + lout + ";" + r);
    choices.push_back(lin + ";中桩;" + r);
    choices.push_back(lin + ";中左;中右;" + r);
    AddMedianEdges(choices, plates);
    return choices;
}

std::vector<CString> StationQueryOffsetChoices(const CPmZdView::CBzhHdm& plates)
{
    const bool hasLeft = plates.m_arrLeft.GetSize() > 0;
    const bool hasRight = plates.m_arrRight.GetSize() > 0;
    const CString lin = JoinPlateNames(plates.m_arrLeft, false);
    const CString r = JoinPlateNames(plates.m_arrRight, true);
    std::vector<CString> choices = {"中桩"};
    AddPlateNames(choices, plates);
    // The separator is added together with a side's names, so a side without plates leaves no
    // stray ";". With no plates at all both texts are just "中桩".
    CString inward = hasLeft ? lin + ";中桩" : CString("中桩");
    CString outward = hasLeft ? "中桩;" + lin : CString("中桩");
    if (hasRight) {
        inward += ";" + r;
        outward += ";" + r;
    }
    choices.push_back(inward);
    choices.push_back(outward);
    AddMedianEdges(choices, plates);
    return choices;
}

std::vector<CString> PointStakeoutOffsetChoices(const CPmZdView::CBzhHdm& plates, bool track)
{
    // A track offers its two rails and ignores the plates.
    if (track)
        return {"左轨", "右轨"};
    std::vector<CString> choices = {"中桩", "中左", "中右"};
    // The left side is walked backwards so that the names run across the road from the left edge
    // to the right. Left A, B and right C, D are listed as B, A, C, D.
    for (int k = plates.m_arrLeft.GetSize() - 1; k >= 0; --k)
        choices.push_back(plates.m_arrLeft[k].m_strName);
    for (int k = 0; k < plates.m_arrRight.GetSize(); ++k)
        choices.push_back(plates.m_arrRight[k].m_strName);
    return choices;
}

std::vector<CString> SubgradeSideStakeOffsetChoices(const CPmZdView::CBzhHdm& plates)
{
    const PlateList& left = plates.m_arrLeft;
    const PlateList& right = plates.m_arrRight;
    // The subgrade edge lies outside the last plate, so it ends an outward text and starts an
    // inward one: left A, B gives "A;B;左路基" and "左路基;B;A".
    const CString leftOutward = JoinPlateNames(left, true) + ";左路基";
    const CString leftInward = "左路基;" + JoinPlateNames(left, false);
    const CString rightOutward = JoinPlateNames(right, true) + ";右路基";
    std::vector<CString> choices = {"中桩", "中左", "中右"};
    for (int k = 0; k < left.GetSize(); ++k)
        choices.push_back(left[k].m_strName);
    choices.push_back("左路基");
    for (int k = 0; k < right.GetSize(); ++k)
        choices.push_back(right[k].m_strName);
    choices.push_back("右路基");
    choices.push_back("左路基;中桩;右路基");
    // These two choices depend on a median on both sides, and the test also guards the reads of
    // element 0 below.
    if (HasMedianPair(plates)) {
        choices.push_back("左路基;" + left[0].m_strName + ";" + right[0].m_strName + ";右路基");
        choices.push_back("左路基;中左;中右;右路基");
    }
    choices.push_back("中桩;" + leftOutward + ";" + rightOutward);
    choices.push_back(leftInward + ";中桩;" + rightOutward);
    choices.push_back(leftInward + ";中左;中右;" + rightOutward);
    return choices;
}

std::vector<CString> ControlPointsWithCoordinates(const CPmZdView& line)
{
    std::vector<CString> names;
    for (int k = 0; k < line.m_arrKzd.GetSize(); ++k) {
        const CPmZdView::CKzd& point = line.m_arrKzd[k];
        // A point lacking either coordinate is left out. Only emptiness is tested, so text that is
        // no number still passes, and repeated names stay repeated.
        if (!point.m_strX.IsEmpty() && !point.m_strY.IsEmpty())
            names.push_back(point.m_strName);
    }
    return names;
}
