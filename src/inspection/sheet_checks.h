#pragma once
// The checks every inspection sheet makes beside its cells: a deviation within its bounds, the
// text of a deviation that reads as its check decided, the pass rate, and the cross slopes
// between neighbouring check points of a section.

#include "inspection/jc_model.h"
#include "platform/cstring.h"

#include <initializer_list>
#include <limits>

// Survey-sized values leave rounding of about 1e-9 mm in a difference taken in millimetres, so a
// deviation on its bound is allowed this much in the passing direction.
constexpr double kToleranceSlackMm = 1e-5;
constexpr double kNoUpperBound = std::numeric_limits<double>::infinity();

// A deviation of zero or more passes below high, a negative one above low; both bounds belong to
// the passing range.
bool PassesTolerance(double deviationMm, double low, double high);

// The deviation with its decimals (and a sign where asked), never a minus on a zero; where that
// text, read back, would pass or fail otherwise than the value did, one more decimal at a time up
// to five, so that a failing value never reads as a pass.
CString FormatDeviation(double value, int decimals, bool withSign, double low, double high);

// "66.7": passed out of measured, in percent with one decimal.
CString FormatPassRate(int passed, int measured);

// A measured point against its design point: ΔX, ΔY and the plan offset in millimetres.
struct CPlanDeviation {
    CPlanDeviation(double designX, double designY, double x, double y);
    double measuredX, measuredY;
    double dx, dy, offset;
};

// A stake-out tolerance "plan;low;high" in millimetres: the elevation bounds -15 and +10 where
// none is given, ±|low| where only the low one is. A plan check's tolerance is its plan part.
struct CStakeoutTolerance {
    explicit CStakeoutTolerance(const CString& text);
    double plan, low, high;
    CString fault;   // the refusal of the first part that does not read whole, which reads as 0
};

// The refusal of the first of an item's measured values that does not read whole, under the head
// a sheet names the item's row with: "检测数据中第3行“153.2x”不是有效的数值"; empty when all read.
CString ItemNumbersFault(const char* rowHead, int n, std::initializer_list<const CString*> values);

// The whole line's decimals and angle unit, which the sheets write their values with.
struct CSheetDecimals {
    CSheetDecimals();
    int distance = 3, elevation = 3, slope = 3, coordinate = 3, angle = 1, angleUnit = 1;
    int deviation = 0;   // of a millimetre deviation of elevations
};

// "K0+100右2.5m", "K0+100左2.5m" or "K0+100中".
CString StationAndOffsetText(const CString& station, double offset, int decimals);

// The pair two neighbouring check points of a section form, listed left to right: on the left
// half the earlier point is the outer one, on the right half the later one; a pair across the
// centre line, or of points no more than 0.5 m apart, gives no slope.
struct CSlopePair {
    enum Side { None, Left, Right };
    Side side = None;
    double distance = 0.0;
    const CCheckPt* inner = nullptr;
    const CCheckPt* outer = nullptr;

    bool HasSlope() const { return side != None && distance > 0.5; }
};
CSlopePair SlopePairOf(const CCheckPt& previous, const CCheckPt& current);

// The cross slope in percent from the inner to the outer point: negative where the surface falls
// outward, on either side.
inline double CrossSlope(double outerZ, double innerZ, double distance)
{
    return (outerZ - innerZ) / distance * 100.0;
}

// The four check positions of one section in the per-section layouts of the elevation sheet:
// left outer, left inner, right inner, right outer. A point holds its measured elevation in z and
// its design elevation in m_designZ.
class CSectionCheckPositions {
public:
    enum { LeftOuter, LeftInner, RightInner, RightOuter, Count };

    CSectionCheckPositions() { Reset(); }
    void Reset();
    // A centre point stands for both inner positions; a side's point takes the outer position
    // where it lies farther out and the inner one where it lies nearer in.
    void Take(double station, double offset, double designZ, double measuredZ);
    bool Holds(int position) const;
    // The position whose value stands in a "中" cell, of the measured or of the design values: an
    // inner point on the centre line, or the one inner point where the other side has no value;
    // -1 where neither rule gives one.
    int CentrePosition(bool design) const;
    bool HasDesign(int position) const { return point[position].m_designZ > -1e9; }
    // Slopes in percent, NaN where the side gives none: measured from both measured elevations of
    // a side at a width above zero, design where besides both design elevations are present.
    void ComputeSlopes();

    CCheckPt point[Count];
    double widthLeft = 0.0, widthRight = 0.0;
    double measuredLeft, measuredRight, designLeft, designRight;
};
