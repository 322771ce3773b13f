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
    // Cells 1 .. input count of a table row (from 1), joined by ",".
    CString GetRowText(int row) const;
    // Coordinates and elevations of the detail points from the station, the back sight and the
    // polar observations of the table, drawn on the main drawing: 1, or 0 after telling the user
    // that no station is set.
    int ComputeDetailSurvey();

    // The table the current tool is shown in.
    virtual CResultTable& ToolTable() = 0;
    virtual const CResultTable& ToolTable() const = 0;
    virtual int GetToolDecimals(Decimals kind) const = 0;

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

    CString m_strToolKey;          // the tool shown, empty for none
    int m_nInputCols = 0;          // columns 1..n of its table are typed
    int m_bDrawn = 0;              // the last calculation of the tool drew something
    CSettings m_set;
    CStringArray m_arrToolRows[ToolCount];
    CStringArray m_arrFourParamPoints;
    CStringArray m_arrSevenParamPoints;
};
