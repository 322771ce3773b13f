#pragma once
// The data of the local curve setting-out mode and its computations: the rows typed for each
// setting-out kind, the mode's settings, and what the last computation left (the chain of the
// solved curve, the side and extra stakes, the station and backsight of the stake-out). The
// setting-out view holds it and answers the two things it needs of a window: the table the
// stake-out is written into, and the place a failure is shown.

#include "geometry/clothoid.h"
#include "geometry/plane_geometry.h"
#include "model/result_table.h"
#include "platform/carray.h"
#include "platform/cstring.h"

#include <vector>

struct CNamedPoint;

class CDlFyModel {
public:
    enum { KindCount = 16 };

    // The typed rows of the kinds: texts only, each kept exactly as typed, in the kind's field
    // order (setout/dlfy_kind_columns.h says which grid column and which common value fills which
    // field). The computations parse them.
    class CZhxFy { public: CString m_str[14]; };      // straight line
    class CYqxFy { public: CString m_str[16]; };      // circular arc
    class CHxxFy { public: CString m_str[17]; };      // transition curve
    class CYqx { public: CString m_str[15]; };        // circular curve at one intersection
    class CDchJbx { public: CString m_str[16]; };     // symmetric basic curve
    class CZhQx { public: CString m_str[19]; };       // composite curve
    class CTxQx { public: CString m_str[17]; };       // convex curve
    class CQjx { public: CString m_str[16]; };        // tangent-baseline curve
    class CXjdQx { public: CString m_str[17]; };      // virtual-intersection curve
    class CSxQx { public: CString m_str[20]; };       // S-shaped curve
    class CYwFqx { public: CString m_str[18]; };      // compound curve on an outside baseline
    class CYwLxx { public: CString m_str[18]; };      // oval curve on an outside baseline
    class CShqx { public: CString m_str[8]; };        // vertical curve
    class CZhpFy { public: CString m_str[10]; };      // cone slope
    class CJchkShx { public: CString m_str[7]; };     // junction, never saved
    class CYxNh { public: CString m_str[5]; };        // circle-centre fitting

    // One element of the solved curve. Elements follow the stationing, each starting where the
    // one before ends; the chain closes with a 'Z' element of no length at the curve's end.
    class CElement {
    public:
        CString m_strName;          // main point at the start; empty: named from the type letters
        double m_dX = 0.0;          // start point
        double m_dY = 0.0;
        double m_dAzimuth = 0.0;    // start tangent, as computed (not brought into [0, 2pi))
        double m_dLength = 0.0;
        double m_dRadius1 = 0.0;    // below 1e-10 or 1e10: infinite
        double m_dRadius2 = 0.0;
        double m_dStation = 0.0;
        char m_cType = ' ';         // 'Z' straight, 'Y' arc, any other a clothoid
        int m_nTurn = 1;            // +1 when the azimuth grows along the element
    };

    virtual ~CDlFyModel() = default;

    // The data-input keys of the setting-out kinds, in the order of the row lists.
    static const char* const kKindKeys[KindCount];
    // The position of a key among them, -1 for another key.
    static int FindKind(const CString& key);
    // Rows typed of a kind; 0 for a key that is no setting-out kind.
    int GetRowCount(const CString& key) const;
    // The refusals of the texts of a row of a kind that their grid columns do not take, under a
    // head naming the kind and the row ("直线放样第1行(起点桩号:0)处发现错误："); empty when they
    // take every text. A row is computed only when none is refused, so that no number is read
    // from the digits before a bad character.
    CString UntakenRowTexts(const CString& key, int row) const;
    // Inserts an empty record at each listed row of a kind's records, or removes the record of
    // each, in list order, as the grid inserted or removed its rows. The circle fitting and the
    // junction keep no values outside the grid and are left alone. A row past the end of the
    // records appends (insert) or is passed over (remove).
    void MirrorGridRows(const CString& key, const CArray<int>& rows, BOOL inserted);

    // Shows a failure in place of the stake-out table; an empty text shows the table again.
    virtual void ShowError(CString text) = 0;
    // The table the stake-out is written into.
    virtual CResultTable& StakeTable() = 0;
    // The decimals of elevations in that table.
    virtual int ElevationDecimals() const = 0;

    // The point and tangent azimuth of a station on the chain: 1, or 0 with the outputs untouched
    // off the chain (beyond the station tolerance) or where a clothoid cannot be evaluated.
    int EvaluateStation(double station, double* x, double* y, double* azimuth);

    // The station of a point near the chain and where it lies: a main point ("QD", "ZH"), the
    // normal through an end ("QD右3.250"), or the side and offset from the element whose offset is
    // the smallest, the earliest on ties ("直左2.000", "缓右…", "圆左…"). -1e10 and "未找到" when
    // no element takes the point.
    double FindStation(double x, double y, CString* position);

    // The side-stake angle and the left and right offsets from their typed texts.
    void SetSideStakes(CString angle, CString left, CString right);
    // The extra stakes from their typed text: their number, or -1 after a piece that is no
    // station has been shown.
    int SetExtraStakes(CString text);
    // The station point, backsight point, reference azimuth and reference text of the polar and
    // the arbitrary-line methods from their typed texts; a main-point name stands for its point in
    // points. 0 after a text that is neither a name nor "X;Y" has been shown.
    int ResolveStationAndBacksight(const CString& station, const CString& backsight,
                                   const std::vector<CNamedPoint>& points);

    // The stake-out table of the method with that many rows: 1, or 0 for fewer than 1 row; a
    // method that is no stake-out method makes no table and gives 1.
    int SetupStakeoutTable(CString method, CString title, int rows);
    // Lists and draws the stakes of elements first to last (the last gives only its start point)
    // and the extra stakes among them, from the row after *row on, growing a full table: 1, or 0
    // after a clothoid that could not be evaluated has been shown.
    int BuildStakeoutRows(CString method, int first, int last, int* row);
    // The method's values of a stake in row *row and of its side stakes in the rows below,
    // advancing *row; extends the centre polyline and the side ones after it, none for -1.
    void WriteStakeRows(CString method, int* row, int polyline, double x, double y, double azimuth);

    // The input checks of the curve kinds: 1 when the row passes; else 0 with every fault shown.
    // A row without a method gets the polar method.
    int CheckCircularCurveInput(int row);
    int CheckSymmetricCurveInput(int row);
    int CheckCompositeCurveInput(int row);
    int CheckConvexCurveInput(int row);
    int CheckTangentBaselineCurveInput(int row);
    int CheckVirtualJdCurveInput(int row);
    int CheckTwoCircleCurveInput(int row);
    int CheckOutsideBaselineCompoundInput(int row);
    int CheckOutsideBaselineOvalInput(int row);
    int CheckVerticalCurveInput(int row);

    // The computations of the kinds, each on a row of its kind's list: 1 when the table is built.
    int CalcStraightStakeout(int row);
    int CalcArcStakeout(int row);
    int CalcSpiralStakeout(int row);
    int CalcCircularCurve(int row);
    int CalcSymmetricCurve(int row);
    int CalcCompositeCurve(int row);
    int CalcConvexCurve(int row);
    int CalcTangentBaselineCurve(int row);
    int CalcVirtualJdCurve(int row);
    int CalcTwoCircleCurve(int row);
    int CalcOutsideBaselineCompoundCurve(int row);
    int CalcOutsideBaselineOvalCurve(int row);
    int CalcVerticalCurve(int row);
    int CalcConeSlope(int row);

    // Calls f with the row list of every kind of model, in the order of kKindKeys.
    template <class Model, class F>
    static void ForEachKindList(Model& model, F&& f)
    {
        f(model.m_arZhxFy), f(model.m_arYqxFy), f(model.m_arHxxFy), f(model.m_arYqx);
        f(model.m_arDchJbx), f(model.m_arZhQx), f(model.m_arTxQx), f(model.m_arQjx);
        f(model.m_arXjdQx), f(model.m_arSxQx), f(model.m_arYwFqx), f(model.m_arYwLxx);
        f(model.m_arShqx), f(model.m_arZhpFy), f(model.m_arJchkShx), f(model.m_arYxNh);
    }

    double m_dStakeInterval = 5.0;       // "桩号间隔", m
    int m_nIncrementMode = 0;            // "桩号递增方式": 0 "整桩号", 1 "起点递增"
    CClothoid m_Clothoid;                // scratch spiral of the solutions and the stake walk
    int m_bCoordinates = 0;              // the last computation gave absolute coordinates
    int m_nCalcRow = -1;                 // the row of the last computation
    double m_dStationTolerance = 0.002;  // "桩号允许偏差", m
    CArray<double> m_arExtraStakes;      // stations
    CArray<CElement> m_arElements;
    double m_dStationX = 0.0;            // station point, or the origin of the offsets
    double m_dStationY = 0.0;
    // From the station point to the backsight point; -1000 no station point, -100 no backsight.
    double m_dRefAzimuth = -1000.0;
    CString m_strRefText;                // "ZY->JD"; empty when a point was typed as coordinates
    CArray<CZhxFy> m_arZhxFy;
    CArray<CYqxFy> m_arYqxFy;
    CArray<CHxxFy> m_arHxxFy;
    CArray<CYqx> m_arYqx;
    CArray<CDchJbx> m_arDchJbx;
    CArray<CZhQx> m_arZhQx;
    CArray<CTxQx> m_arTxQx;
    CArray<CQjx> m_arQjx;
    CArray<CXjdQx> m_arXjdQx;
    CArray<CSxQx> m_arSxQx;
    CArray<CYwFqx> m_arYwFqx;
    CArray<CYwLxx> m_arYwLxx;
    CArray<CShqx> m_arShqx;
    CArray<CZhpFy> m_arZhpFy;
    CArray<CJchkShx> m_arJchkShx;
    CArray<CYxNh> m_arYxNh;
    double m_dBacksightX = 0.0;
    double m_dBacksightY = 0.0;
    double m_dSideAngle = kHalfPi;       // side-stake line against the tangent, in [0, pi)
    int m_nSideCount = 0;
    CArray<double> m_arLeftOffsets;
    CArray<double> m_arRightOffsets;

protected:
    CDlFyModel() = default;
    CDlFyModel(const CDlFyModel&) = default;
    CDlFyModel& operator=(const CDlFyModel&) = default;

    // What a new project resets of the model's own data; the settings it leaves are those a
    // project carries over (the extra stakes, the side-stake count, the station and backsight
    // points, the reference azimuth and the row of the last computation).
    void ResetModelData();

private:
    // EvaluateStation's own spiral, apart from the stake walk's.
    CClothoid m_EvalClothoid;
};
