#pragma once
// The stake-out inputs every curve row carries besides its geometry: the method, the station and
// backsight points, the side stakes and the extra stakes. Their checks are shared by the curve
// kinds, each with its own main-point names and messages.

#include "platform/cstring.h"

#include <vector>

// The polar method, which a row without a method takes, as one an older version left showing
// "显示图形" does.
inline constexpr const char* kPolarMethod = "极坐标法";
inline constexpr const char* kShownAsPolarMethod = "显示图形";
inline constexpr const char* kArbitraryLineMethod = "任意直线支距法";

// The refusal of a method that the row's kind does not offer: "“偏角”不是可选的放样方式".
CString MethodRefusal(const CString& method);

// A main point that a station or backsight text may name.
struct CNamedPoint {
    const char* name;
    double x;
    double y;
};

// The curve kinds whose input checks end with the common stake-out block.
enum class StakeoutCurve {
    Circular,
    Symmetric,
    TangentBaseline,
    VirtualJd,
    TwoCircle,
    OutsideBaselineCompound,
    OutsideBaselineOval,
    Convex,
    Composite,
};

// The texts of a row that the common block reads.
struct CStakeoutRowTexts {
    const CString& method;
    const CString& station;
    const CString& backsight;
    const CString& jdX;
    const CString& jdY;
    const CString& startAzimuth;
};

// The point a station or backsight text stands for: a named point's, or typed "X;Y" (exactly two
// pieces). FALSE, with x and y untouched, when the text is neither; byName tells which it was.
bool ResolvePointText(const CString& text, const std::vector<CNamedPoint>& points, double* x, double* y,
                      bool* byName = nullptr);
// An empty method (or "显示图形") is the polar method, written into the row itself.
void DefaultStakeoutMethod(CString& method);
// Appends the messages of the station, backsight and intersection-point tests, each ended by
// CR LF; the other methods need none of them.
void CheckStakeoutCommon(StakeoutCurve curve, const CStakeoutRowTexts& texts, CString& messages);
// One piece of the extra-stake text: a plain number, or station text "K1+540.5". FALSE for
// anything else.
BOOL ParseExtraStake(const CString& piece, double* station);
