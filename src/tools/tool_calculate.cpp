/*
 * Finds the computation for the current tool key, runs it over the tool table and reports the
 * outcome; the rest are helpers the computations share for reading cells, writing results, drawing
 * and collecting messages. The shared state is m_run, which CalculateTool resets at the start: its
 * quiet flag gates drawing and message boxes, its layout decides how CellNumber reads a cell, and
 * its strMessage gathers refusals. The cells are judged before a computation starts, unless the
 * caller states that this is done.
 */
#include "tools/aux_model.h"

#include "geometry/angle_text.h"
#include "model/drawing_builder.h"
#include "model/kept_columns.h"
#include "model/model_host.h"
#include "geometry/number_text.h"
#include "platform/user_interaction.h"

// Fails when a row holds a text its column refuses, when the computation returns zero, or when it
// left a message. Results already written to the table before a failure are not cleared here.
bool CAuxModel::CalculateTool(bool quiet, bool rowsJudged)
{
    // The tools' computations in the order their keys are looked up.
    struct ToolComputationEntry {
        // The second key lets two tools share one computation; it is null for the others and must
        // be tested before it is compared.
        const char* keys[2];
        Computation compute;
    };
    static const ToolComputationEntry computations[] = {
        {{"XYZTOBLH", nullptr}, &CAuxModel::ComputeSpaceToGeodetic},
        {{"BLHTOXYZ", nullptr}, &CAuxModel::ComputeGeodeticToSpace},
        {{"GSZHSH", nullptr}, &CAuxModel::ComputeGaussForward},
        {{"GSFSH", nullptr}, &CAuxModel::ComputeGaussInverse},
        {{"ZBHD1", nullptr}, &CAuxModel::ComputeZoneChangePlane},
        {{"ZBHD2", nullptr}, &CAuxModel::ComputeZoneChangeWithHeight},
        {{"FXBCHGH", nullptr}, &CAuxModel::ComputeLineReduction},
        {{"PMZBZHSH", nullptr}, &CAuxModel::ComputePlaneForward},
        {{"PMZBFSH", nullptr}, &CAuxModel::ComputePlaneInverse},
        {{"JZB", nullptr}, &CAuxModel::ComputePolarStakeOut},
        {{"ZBZHH4CSH", "ZBZHH4CSHFSH"}, &CAuxModel::ComputeFourParameters},
        {{"ZBZHH7CSH", nullptr}, &CAuxModel::ComputeSevenParameters},
        {{"ZBXZH", nullptr}, &CAuxModel::ComputeRotation},
        {{"JJZHJ", nullptr}, &CAuxModel::ComputeIncludedAngles},
        {{"SJGCH", nullptr}, &CAuxModel::ComputeTrigLevelling},
        {{"MJJSH", nullptr}, &CAuxModel::ComputeArea},
        {{"ZHDX", nullptr}, &CAuxModel::ComputeOpenTraverse},
        {{"JDZHH", nullptr}, &CAuxModel::ComputeAngleConversion},
        {{"QFJH", nullptr}, &CAuxModel::ComputeIntersection},
        {{"CFJH", nullptr}, &CAuxModel::ComputeSideIntersection},
        {{"FWJH", nullptr}, &CAuxModel::ComputeIntersection},
        {{"BCHJH", nullptr}, &CAuxModel::ComputeIntersection},
        {{"HFJH", nullptr}, &CAuxModel::ComputeResection},
        {{"BJHFJH", nullptr}, &CAuxModel::ComputeDistanceResection},
        {{"SBCLDATA", nullptr}, &CAuxModel::ComputeDetailSurveyTool},
    };

    // A fresh run drops the messages of the last one, which would otherwise fail this call at the
    // end. The quiet flag must be set before Drawing() is asked, and the layout before the rows
    // are judged.
    m_run = CRun();
    m_run.quiet = quiet;
    GetToolLayout(m_strToolKey, m_set.nDistanceType, m_set.nDetailMode, &m_run.layout);
    if (CDrawingBuilder* drawing = Drawing()) {
        drawing->NewDrawing(14);
        drawing->SetFixedTextHeight(1);
    }
    m_run.strCoordSystem = CoordSystemText();
    m_run.strMeridian = MeridianText(m_set.dMeridianBefore);
    // A caller that passes rowsJudged vouches for the cells, since CellNumber relies on its typed
    // cells having been accepted.
    if (!rowsJudged) {
        if (const CString untaken = UntakenRowFault(); !untaken.IsEmpty()) {
            Refuse(untaken);
            return false;
        }
    }

    for (const ToolComputationEntry& entry : computations) {
        const bool matches = m_strToolKey == entry.keys[0]
                             || (entry.keys[1] && m_strToolKey == entry.keys[1]);
        if (!matches)
            continue;
        // Leaves before strMessage is shown and before m_bDrawn is set, so a computation returning
        // zero must deal with both itself.
        if (!(this->*entry.compute)())
            return false;
        break;
    }
    // A computation can return success and still have stopped at a row; RunGroupedRows reports
    // that only through this text.
    if (!m_run.strMessage.IsEmpty()) {
        Refuse(m_run.strMessage);
        return false;
    }
    m_bDrawn = quiet ? 0 : 1;
    return true;
}

// Judges row by row and words only the first refusal. A cheap pass with prepared rules finds the
// row, then ToolCellsFault goes through its cells again for the text.
CString CAuxModel::UntakenRowFault() const
{
    const CToolLayout& layout = m_run.layout;
    const CToolCellRules rules(layout);
    // A row's refusal is worded only for a row that holds one.
    CStringArray cells;
    for (int r = 1; r <= ToolTable().GetRowCount(); ++r) {
        bool taken = true;
        // Judges() comes first so that the text of a cell that cannot refuse anything is not
        // fetched. The loop ends at the first refused cell.
        for (int c = 1; c <= layout.inputCount && taken; ++c)
            taken = !rules.Judges(c) || rules.Takes(c, CellText(r, c).view());
        if (taken)
            continue;
        // Table columns count from 1 and the array from 0, so column 1 goes to cells[0].
        cells.SetSize(layout.inputCount);
        for (int c = 1; c <= layout.inputCount; ++c)
            cells[c - 1] = CellText(r, c);
        return RowFaultHead(layout.title, r, CString(), CString()) + "\n  " + ToolCellsFault(layout, cells) + "；";
    }
    return CString();
}

// Null on a quiet run, so the main drawing stays untouched; callers test the result each time.
CDrawingBuilder* CAuxModel::Drawing() const
{
    return m_run.quiet ? nullptr : model_host::MainDrawing();
}

void CAuxModel::Refuse(const CString& text)
{
    if (!m_run.quiet)
        AfxMessageBox(text, MB_OK);
}

// CalculateTool returns on a zero before it reaches its own m_bDrawn assignment, so the flag is
// cleared here.
int CAuxModel::ComputeDetailSurveyTool()
{
    if (ComputeDetailSurvey())
        return 1;
    m_bDrawn = 0;
    return 0;
}

// Appends, so several rows can report in one run; the format must take exactly one int, the row.
void CAuxModel::AddRowMessage(const char* format, int row)
{
    CString message;
    message.Format(format, row);
    m_run.strMessage += message;
}

CString CAuxModel::CellText(int row, int col) const
{
    return ToolTable().GetCellText(row, col);
}

// A cell counts as filled when its text has any length; an empty list of columns gives true.
bool CAuxModel::CellsFilled(int row, std::initializer_list<int> cols) const
{
    for (const int col : cols)
        if (CellText(row, col).IsEmpty())
            return false;
    return true;
}

double CAuxModel::CellNumber(int row, int col) const
{
    // An input cell as its column takes it, which the calculation found it does; a result cell
    // holds the number the tool wrote.
    const CToolLayout& layout = m_run.layout;
    // With ZBHD1, which has 3 inputs, column 2 is read as typed input and column 4 as a result. A
    // layout left from another key is not used, and the size test keeps InputColumn in range.
    if (layout.key != m_strToolKey || col < 1 || col > layout.inputCount || col > static_cast<int>(layout.columns.size()))
        return ReadOwnNumber(CellText(row, col));
    return TakenNumber(layout.InputColumn(static_cast<size_t>(col - 1)), CellText(row, col));
}

double CAuxModel::CellAngle(int row, int col) const
{
    return ParseAngleText(CellText(row, col));
}

void CAuxModel::WriteCoordinate(int row, int col, double value)
{
    ToolTable().SetCellDouble(row, col, value, GetToolDecimals(Decimals::Coordinate));
}

void CAuxModel::WriteElevation(int row, int col, double value)
{
    ToolTable().SetCellDouble(row, col, value, GetToolDecimals(Decimals::Elevation));
}

void CAuxModel::WriteDistance(int row, int col, double value)
{
    ToolTable().SetCellDouble(row, col, value, GetToolDecimals(Decimals::Distance));
}

void CAuxModel::WriteAngle(int row, int col, double radians)
{
    ToolTable().SetCellAngle(row, col, radians, GetToolDecimals(Decimals::Angle));
}

void CAuxModel::WriteLatLon(int row, int col, double radians)
{
    ToolTable().SetCellAngle(row, col, radians, GetToolDecimals(Decimals::LatitudeLongitude), TRUE);
}

CString CAuxModel::PointName(int row, int col, const char* format) const
{
    CString name = CellText(row, col);
    if (name.IsEmpty())
        name.Format(format, row);
    return name;
}

void CAuxModel::DrawPoint(const CString& name, int kind, double x, double y)
{
    if (CDrawingBuilder* drawing = Drawing())
        drawing->AddControlPoint(name, kind, x, y, "", -1.0, -1.0, -1.0);
}

void CAuxModel::DrawLine(const CString& layer, double x1, double y1, double x2, double y2)
{
    if (CDrawingBuilder* drawing = Drawing())
        drawing->AddLine(layer, x1, y1, x2, y2);
}

// The projection height is a parameter rather than a setting read here, so one calculation can set
// up several geodesies at different heights.
void CAuxModel::SetUpGeodesy(CGeodesy* geodesy, double projectionHeight) const
{
    geodesy->SetEllipsoid(m_set.nCoordSystem, m_set.bY500km, m_set.dCustomA, m_set.dCustomInvF,
                          projectionHeight, DmsToRadian(m_set.dAreaLatitude),
                          m_set.nExpansionMethod);
}

CString CAuxModel::CoordSystemText() const
{
    static const char* const names[] = {"自定义", "北京54", "西安80", "WGS_84", "国家2000"};
    CString text = "坐标系：";
    // An index outside the names leaves the label without a name instead of reading past the
    // array.
    if (m_set.nCoordSystem >= 0 && m_set.nCoordSystem <= 4)
        text += names[m_set.nCoordSystem];
    return text;
}

CString CAuxModel::MeridianText(double dms) const
{
    CString text = FormatDmsValue(dms, GetToolDecimals(Decimals::LatitudeLongitude));
    // Zeros are trimmed only behind a decimal point: "114.3000" becomes "114.3" and "120.0000"
    // becomes "120", while a plain "120" must not shrink to "12".
    if (text.Find('.') >= 0) {
        text.TrimRight('0');
        text.TrimRight('.');
    }
    return text;
}

// Lets a row leave its leading group empty and reuse the last one read. With a group of two, row 1
// filled and row 2 empty, both are computed from row 1's group; one filled cell in row 3 stops the
// run. With requiredFirst, an incomplete row is skipped before its group is looked at; without it,
// the group is still read and serves later rows.
void CAuxModel::RunGroupedRows(const CLeadingGroup& group, std::initializer_list<int> required,
                               bool requiredFirst, const std::function<void(int)>& readGroup,
                               const std::function<void(int)>& computeRow)
{
    bool groupRead = false;
    for (int r = 1; r <= ToolTable().GetRowCount(); ++r) {
        if (requiredFirst && !CellsFilled(r, required))
            continue;
        int present = 0;
        for (int c = group.firstCol; c < group.firstCol + group.count; ++c)
            if (!CellText(r, c).IsEmpty())
                ++present;
        if (present == group.count) {
            readGroup(r);
            groupRead = true;
        } else if (present > 0 && r > 1) {
            // Row 1 is excluded above, so a half-filled group there gets firstRowMessage instead.
            AddRowMessage(group.rowMessage, r);
            return;
        } else if (!groupRead) {
            // Also a later row before any computed row supplied the group: there is none to take.
            m_run.strMessage = group.firstRowMessage;
            return;
        }
        if (!requiredFirst && !CellsFilled(r, required))
            continue;
        computeRow(r);
    }
}
