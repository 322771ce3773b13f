#pragma once
// The stake-out of a solved curve, the same for every curve kind: the side and extra stakes, the
// table of the chosen method sized from the curve's length, the tangent polygon of the drawing,
// the stakes of each section (or of one pass from the station point), and the decimals of the
// parameter lines. A kind leaves its chain in the model and describes the rest with data.

#include "platform/carray.h"
#include "platform/cstring.h"
#include "setout/dlfy_model.h"
#include "setout/stakeout_inputs.h"

#include <functional>
#include <vector>

// Elements first to last staked from one main point toward another, which fixes the axis.
struct CStakeSection {
    const char* origin;
    const char* backsight;
    int first;
    int last;
};

// One stake-out method of a kind.
struct CStakeMethod {
    const char* method;        // the row's method text that chooses it
    const char* tableMethod;   // the table's columns, and the title's word
    const char* rowMethod;     // the values written for each stake
    // Staked section by section; none: one pass over the whole chain from the typed station and
    // backsight.
    std::vector<CStakeSection> sections;
};

// Where the tangent polygon is drawn: a kind that draws after the table draws nothing when the
// table cannot be made.
enum class TangentDrawing { BeforeTable, AfterTable };

struct CCurveStakeout {
    const char* titleStem;                    // the title is the stem, the method and "放样"
    int mainPoints;                           // rows the estimate keeps beside the interval stakes
    double length;                            // of the staked curve
    std::vector<CStakeMethod> methods;        // tested in order
    std::vector<CNamedPoint> points;          // the names a station or backsight may take
    std::vector<const char*> tangentPolygon;  // names along the "交点线" polyline
    std::vector<const char*> intersections;   // names marked on "交点"
    TangentDrawing drawing = TangentDrawing::BeforeTable;
    std::vector<CNamedPoint> sectionPoints = {};   // section ends that no station or backsight names
};

// The stake-out texts of a row.
struct CCurveStakeoutTexts {
    const CString& method;
    const CString& station;
    const CString& backsight;
    const CString& jdX;   // entered: the polar method gives absolute coordinates
    const CString& sideAngle;
    const CString& leftOffsets;
    const CString& rightOffsets;
    const CString& extraStakes;
};

// The rows of a stake-out table of fixedRows rows beside the stakes at the interval along length,
// rowsPerStake rows a stake: the estimate, or -1 after the interval or the size has been refused.
int StakeTableRows(CDlFyModel& model, double fixedRows, double length, int rowsPerStake);

// Shows the refusal of a table estimated at more rows than anyone stakes out (or at none that is a
// number), naming the spacing to enlarge: true when refused.
bool RefuseOversizedTable(CDlFyModel& model, double estimate, const char* spacing);

// Fills the stake-out table and drawing of the chain the model holds: 1, or 0 after a refusal has
// been shown (or the table could not be made).
int StakeOutCurve(CDlFyModel& model, const CCurveStakeout& curve, const CCurveStakeoutTexts& texts);

// The end of every curve kind's computation: the failure of its solution shown, or its chain made
// the model's, staked out, and its two parameter lines shown with the table, formatted with the
// decimals given. 1, or 0 after a failure.
int StakeOutSolvedCurve(CDlFyModel& model, const CString& failure, const CArray<CDlFyModel::CElement>& chain,
                        const std::function<CCurveStakeout()>& describe, const CCurveStakeoutTexts& texts,
                        const std::function<void(int decimals, CString* line1, CString* line2)>& parameterLines);

// Decimals of a curve's parameter lines: the coordinates', at least 4, but 3 with a coarse spiral
// precision.
int ParameterLineDecimals(const CResultTable& table);
