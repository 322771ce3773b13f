#pragma once
// The data of the survey calculation tools and their computations: the settings the tools share,
// what was typed into every tool's table, the common points of the two transformations and the
// detail-survey station. The tools view holds it and answers what it needs of a window: the table
// shown and its decimals; drawings go to the main drawing.
//
// The row stores of the tools, m_arrToolRows[i], are indexed by kToolKeys. In the project file
// the ten stores "XYZTOBLH" .. "JZB" come first, then the two common-point lists
// (m_arrFourParamPoints "坐标转换公共点", m_arrSevenParamPoints "七参数坐标转换公共点"), then the
// sixteen stores "ZBZHH4CSH" .. "SBCLDATA".

#include "model/result_table.h"
#include "platform/cstring.h"
#include "platform/cstringarray.h"
#include "tools/geodesy.h"
#include "tools/tool_layouts.h"

#include <functional>
#include <initializer_list>

class CDrawingBuilder;

class CAuxModel {
public:
    enum { ToolCount = 26 };
    // The decimals the user sets for the tools' table.
    enum class Decimals { Angle, Distance, HeightDifference, Coordinate, Elevation, Station, Slope,
                          LatitudeLongitude };

    virtual ~CAuxModel() = default;

    // The tool keys in the order of their row stores.
    static const char* const kToolKeys[ToolCount];
    // The position of a key among them, -1 for another key.
    static int FindTool(const CString& key);
    // Rows stored for a tool; 0 for a key that is no tool.
    int GetRowCount(const CString& key) const;

    // Every setting, store and common-point list to a new project's value; the current tool and
    // its table are the view's.
    void ResetSettings();
    // The typed cells of the table shown into the current tool's store, the trailing blank row
    // left out: 1, or 0 when the table has no rows or no tool is current.
    int StoreToolRows();
    // Cells 1 .. input count of a table row (from 1), joined by ","; a cell holding a comma, or
    // opening with a double quote, between double quotes with its quotes doubled.
    CString GetRowText(int row) const;
    // The cells of a stored row, as GetRowText joined them; a row without quoted cells is split at
    // every comma, as rows always were.
    static void SplitRowText(const CString& row, CStringArray& cells);
    // Coordinates and elevations of the detail points from the station, the back sight and the
    // polar observations of the table, drawn on the main drawing: 1, or 0 after telling the user
    // that no station is set.
    int ComputeDetailSurvey();
    // Calculates the tool shown from its rows, which the view has stored and cleared of old
    // results: a new drawing, the tool's outputs, then the tool's messages in one box. Quietly,
    // as a table is shown, nothing is drawn, no message shown and no dialog opened. True when
    // the tool ended without a message, and then, unless quiet, the drawing flag is set. Rows
    // judged as they were shown (rowsJudged), every input text taken, are not judged again.
    bool CalculateTool(bool quiet = false, bool rowsJudged = false);
    // The transformation parameters from the common points, least squares over them all. Four:
    // X and Y shift, rotation (ddd.mmss, signed) and scale factor; seven: X, Y, Z shift, scale
    // (ppm) and the rotations about X, Y and Z (seconds); one seven-parameter point gives its
    // shifts alone. 1 with out filled, or 0 after telling the user why, out untouched.
    int SolveFourParameters(double* out) const;
    int SolveSevenParameters(double* out) const;
    // "坐标系：" and the name of the coordinate system; a central meridian (ddd.mmss) as
    // degrees, minutes and seconds without trailing zeros.
    CString CoordSystemText() const;
    CString MeridianText(double dms) const;

    // The table the current tool is shown in.
    virtual CResultTable& ToolTable() = 0;
    virtual const CResultTable& ToolTable() const = 0;
    virtual int GetToolDecimals(Decimals kind) const = 0;
    // The settings of the tool shown, for a calculation that lacks them, after the one message
    // that says why; after OK the tool is laid out and calculated again.
    virtual void OpenSettingsLacking(const CString& reason) = 0;

    // The settings of the tools and the detail-survey station, with a new project's values.
    struct CSettings {
        int nDistanceType = 0;        // "距离类型": 0 slope, 1 horizontal, other stadia
        int nCoordSystem = 2;         // "坐标系": 0 custom, 1 北京54, 2 西安80, 3 WGS-84, 4 国家2000
        int bY500km = 1;              // "Y坐标含500公里"
        double dCustomA = 6378137.0;
        double dCustomInvF = 298.257222101;
        int nExpansionMethod = 4;     // "椭球膨胀方式"
        double dProjectionHeight = 0.0;
        double dProjectionHeightAfter = 0.0;
        double dAreaLatitude = 0.0;       // ddd.mmss
        double dMeridianBefore = 114.0;   // ddd.mmss
        double dMeridianAfter = 111.0;    // ddd.mmss
        double dReductionHeight = 0.0;    // "高程归算面"
        double dRefraction = 0.14;
        double dFourParams[4] = {};       // dX, dY, rotation ddd.mmss, scale
        double dSevenParams[7] = {};      // dX, dY, dZ, scale ppm, rotations in seconds
        int nDetailMode = 1;          // 0 slope + zenith, 1 horizontal + height difference, 2 stadia
        int bClockwiseCircle = 1;
        CString strBacksightName;
        double dBacksightX = 0.0;
        double dBacksightY = 0.0;
        CString strStationName;
        double dStationX = 0.0;
        double dStationY = 0.0;
        double dStationH = 0.0;
        double dInstrumentHeight = 0.0;
        double dIndexError = 0.0;     // seconds
        double dBacksightH = 0.0;
        int nDetailLabel = 1;         // 0 elevation, 1 point name
    };

protected:
    // What one calculation of a tool shares with its helpers; made anew for every calculation.
    struct CRun {
        CString strMessage;        // the row messages, shown together at the end
        CGeodesy geodesy;          // set up by the geodetic tools
        CString strCoordSystem;    // "坐标系：" and the system's name
        CString strMeridian;       // the central meridian before the zone change
        bool quiet = false;        // no message is shown, no dialog opened
        CToolLayout layout;        // the tool's columns, which its input cells are read by
    };
    // A tool's computation: 1 to end with the tool's messages, 0 when it has ended the
    // calculation itself with a message of its own.
    using Computation = int (CAuxModel::*)();

    // Cells of the table shown; an empty text is an empty cell.
    CString CellText(int row, int col) const;
    bool CellsFilled(int row, std::initializer_list<int> cols) const;
    double CellNumber(int row, int col) const;
    double CellAngle(int row, int col) const;
    // Results with the decimals the user set; latitudes and longitudes keep their sign.
    void WriteCoordinate(int row, int col, double value);
    void WriteElevation(int row, int col, double value);
    void WriteDistance(int row, int col, double value);
    void WriteAngle(int row, int col, double radians);
    void WriteLatLon(int row, int col, double radians);
    // The text of the name cell, or the row number written by the format when it is empty.
    CString PointName(int row, int col, const char* format = "%d") const;
    // Points and lines on the main drawing, when there is one.
    void DrawPoint(const CString& name, int kind, double x, double y);
    void DrawLine(const CString& layer, double x1, double y1, double x2, double y2);
    // The ellipsoid of the settings, enlarged to the projection surface of the given height.
    void SetUpGeodesy(CGeodesy* geodesy, double projectionHeight) const;

    // Tools whose rows share a leading group of input cells (a start point, a station, a
    // rotation centre): a row that leaves the whole group empty takes the last one read.
    struct CLeadingGroup {
        int firstCol;
        int count;
        const char* firstRowMessage;
        const char* rowMessage;    // with the row number
    };
    // Runs the rows: the group of each row is read by readGroup when the row supplies it whole;
    // rows lacking a required cell get nothing; the other rows are computed. The required cells
    // are checked before the group when requiredFirst is set. Stops with the group's message
    // at a row whose group is incomplete, or that leaves it empty before any row supplied it.
    void RunGroupedRows(const CLeadingGroup& group, std::initializer_list<int> required,
                        bool requiredFirst, const std::function<void(int)>& readGroup,
                        const std::function<void(int)>& computeRow);

    // Cells whose text the C conversion reads as not finite, and results that overflow, leave
    // their row without output, as an incomplete row.
    static bool AllFinite(std::initializer_list<double> values);
    void SetProjectionNotes();
    // The y of a cell in the form the settings give it. A y no point of the zone of the meridian
    // (radians) can have is read as a zone number and a y with the false easting when that number
    // is the meridian's own (of a 6° or a 3° zone); otherwise the row is named and false returned.
    bool ReadZoneY(int row, int col, double meridian, double* y);
    // The x of a cell; an x beyond the pole is named and false returned, as one that is not finite
    // is silently.
    bool ReadProjectionX(const CGeodesy& geodesy, int row, int col, double* x);
    // Latitude and longitude of the row's x (cell 2) and y (cell 3); false for a row without a
    // result: incomplete or not finite (silently), or no point of the zone (named).
    bool InverseOfRow(const CGeodesy& geodesy, int row, double meridian, double* B, double* L);

    int ComputeSpaceToGeodetic();
    int ComputeGeodeticToSpace();
    int ComputeGaussForward();
    int ComputeGaussInverse();
    int ComputeZoneChange(bool withHeight);
    int ComputeZoneChangePlane();
    int ComputeZoneChangeWithHeight();
    int ComputeLineReduction();
    int ComputeFourParameters();
    int ComputeSevenParameters();
    // A row's message, formatted with its number, added to the calculation's messages.
    void AddRowMessage(const char* format, int row);
    // A message that ends the calculation, shown unless it runs quietly.
    void Refuse(const CString& text);
    // The refusal of the first row of the tool's table holding an input text its column does not
    // take, under the row's head; empty when every text is taken (or the key is no tool's).
    CString UntakenRowFault() const;
    // The main drawing the calculation draws on: none when it runs quietly.
    CDrawingBuilder* Drawing() const;
    // The known points "A%d", "B%d" (and "C%d") and the fixed point "P%d" of a row, the lines
    // from the known points to P, and with linkKnown first the line from A to B.
    void DrawFixedPoint(int row, const char* layer, std::initializer_list<const double*> known,
                        double xP, double yP, bool linkKnown);
    int ComputeIntersection();
    int ComputeSideIntersection();
    int ComputeResection();
    int ComputeDistanceResection();
    int ComputeOpenTraverse();
    int ComputeAngleConversion();
    int ComputeIncludedAngles();
    int ComputeTrigLevelling();
    int ComputeArea();
    int ComputePlaneForward();
    int ComputePlaneInverse();
    int ComputePolarStakeOut();
    int ComputeRotation();
    int ComputeDetailSurveyTool();

    CRun m_run;

public:
    CString m_strToolKey;          // the tool shown, empty for none
    int m_nInputCols = 0;          // columns 1..n of its table are typed
    int m_bDrawn = 0;              // the last calculation of the tool drew something
    CSettings m_set;
    CStringArray m_arrToolRows[ToolCount];
    CStringArray m_arrFourParamPoints;
    CStringArray m_arrSevenParamPoints;
};
