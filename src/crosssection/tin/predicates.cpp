#include "crosssection/tin/predicates.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

constexpr double kHalfUlpOfOne = 1.1102230246251565e-16;   // 2^-53
// Bounds of the estimates' errors relative to the sums of their terms' magnitudes.
constexpr double kOrientErrorBound = (3.0 + 16.0 * kHalfUlpOfOne) * kHalfUlpOfOne;
constexpr double kInCircleErrorBound = (10.0 + 96.0 * kHalfUlpOfOne) * kHalfUlpOfOne;

int SignOf(double value)
{
    return value > 0.0 ? 1 : (value < 0.0 ? -1 : 0);
}

// a + b as hi + lo exactly.
void TwoSum(double a, double b, double& hi, double& lo)
{
    hi = a + b;
    const double bVirtual = hi - a;
    const double aVirtual = hi - bVirtual;
    lo = (a - aVirtual) + (b - bVirtual);
}

// a - b as hi + lo exactly.
void TwoDiff(double a, double b, double& hi, double& lo)
{
    hi = a - b;
    const double bVirtual = a - hi;
    const double aVirtual = hi + bVirtual;
    lo = (a - aVirtual) + (bVirtual - b);
}

// An exact sum kept as components of increasing magnitude that do not overlap, zeros dropped;
// the sign of the sum is the sign of its largest component. Components that do not overlap
// cannot outnumber the bits of the double range, which bounds the capacity.
template <int Capacity>
class Expansion {
public:
    void Add(double value)
    {
        double carry = value;
        int kept = 0;
        for (int i = 0; i < m_count; ++i) {
            double sum = 0.0, error = 0.0;
            TwoSum(carry, m_parts[i], sum, error);
            carry = sum;
            if (error != 0.0)
                m_parts[kept++] = error;
        }
        if (carry != 0.0)
            m_parts[kept++] = carry;
        m_count = kept;
    }
    // value1 * value2, exactly, as the rounded product and its rounding error.
    void AddProduct(double value1, double value2)
    {
        const double product = value1 * value2;
        Add(std::fma(value1, value2, -product));
        Add(product);
    }
    int Sign() const { return m_count == 0 ? 0 : SignOf(m_parts[m_count - 1]); }

private:
    // Each Add keeps at most one more component than it had; only the first m_count are read.
    double m_parts[Capacity];
    int m_count = 0;
};

int ExactOrientSign(double ax, double ay, double bx, double by, double cx, double cy)
{
    // The determinant multiplied out; its terms ax*ay and -ay*ax cancel.
    Expansion<16> sum;
    sum.AddProduct(bx, cy);
    sum.AddProduct(-bx, ay);
    sum.AddProduct(-ax, cy);
    sum.AddProduct(-by, cx);
    sum.AddProduct(by, ax);
    sum.AddProduct(ay, cx);
    return sum.Sign();
}

// A coordinate difference held exactly as its rounded value and the rounding error.
struct ExactDifference {
    double part[2];
};

ExactDifference Difference(double a, double b)
{
    ExactDifference d;
    TwoDiff(a, b, d.part[1], d.part[0]);
    return d;
}

// Adds sign * f1 * f2 * f3 * f4 exactly: every pairing of the factors' parts, each product of
// doubles split into its rounded value and its error as it grows.
void AddMonomial(Expansion<2200>& sum, double sign, const ExactDifference& f1, const ExactDifference& f2,
                 const ExactDifference& f3, const ExactDifference& f4)
{
    for (const double a : f1.part) {
        for (const double b : f2.part) {
            for (const double c : f3.part) {
                for (const double d : f4.part) {
                    if (a == 0.0 || b == 0.0 || c == 0.0 || d == 0.0)
                        continue;
                    double terms[8] = {sign * a};
                    int count = 1;
                    for (const double factor : {b, c, d}) {
                        for (int i = count - 1; i >= 0; --i) {
                            const double product = terms[i] * factor;
                            terms[2 * i + 1] = std::fma(terms[i], factor, -product);
                            terms[2 * i] = product;
                        }
                        count *= 2;
                    }
                    for (int i = 0; i < count; ++i)
                        if (terms[i] != 0.0)
                            sum.Add(terms[i]);
                }
            }
        }
    }
}

// The differences as whole numbers below 2^28 after one common scaling by a power of two, when
// they are exact and that holds; a grid's points, whose circles meet four at a time, pass.
bool ScaleToWholeNumbers(const ExactDifference* const (&differences)[6], __int128 (&whole)[6])
{
    double largest = 0.0;
    for (const ExactDifference* d : differences) {
        if (d->part[0] != 0.0)
            return false;
        largest = std::max(largest, std::fabs(d->part[1]));
    }
    int exponent = 0;
    std::frexp(largest, &exponent);
    for (int i = 0; i < 6; ++i) {
        const double value = differences[i]->part[1];
        const double scaled = std::ldexp(value, 28 - exponent);
        if (scaled != std::trunc(scaled) || (scaled == 0.0 && value != 0.0))
            return false;
        whole[i] = static_cast<__int128>(scaled);
    }
    return true;
}

int ExactInCircleSign(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy)
{
    const ExactDifference adx = Difference(ax, dx), ady = Difference(ay, dy);
    const ExactDifference bdx = Difference(bx, dx), bdy = Difference(by, dy);
    const ExactDifference cdx = Difference(cx, dx), cdy = Difference(cy, dy);
    __int128 w[6];
    if (ScaleToWholeNumbers({&adx, &ady, &bdx, &bdy, &cdx, &cdy}, w)) {
        // Below 2^57 each lift and each cross product, below 2^116 the sum.
        const __int128 determinant = (w[0] * w[0] + w[1] * w[1]) * (w[2] * w[5] - w[3] * w[4])
                                     + (w[2] * w[2] + w[3] * w[3]) * (w[4] * w[1] - w[5] * w[0])
                                     + (w[4] * w[4] + w[5] * w[5]) * (w[0] * w[3] - w[1] * w[2]);
        return determinant > 0 ? 1 : (determinant < 0 ? -1 : 0);
    }
    // lift(a) (bdx cdy - bdy cdx) + lift(b) (cdx ady - cdy adx) + lift(c) (adx bdy - ady bdx),
    // lift(p) = pdx^2 + pdy^2, multiplied out.
    Expansion<2200> sum;
    const ExactDifference* const lifts[3][2] = {{&adx, &ady}, {&bdx, &bdy}, {&cdx, &cdy}};
    const ExactDifference* const crosses[3][4] = {
        {&bdx, &cdy, &bdy, &cdx}, {&cdx, &ady, &cdy, &adx}, {&adx, &bdy, &ady, &bdx}};
    for (int k = 0; k < 3; ++k) {
        for (const ExactDifference* lift : lifts[k]) {
            AddMonomial(sum, 1.0, *lift, *lift, *crosses[k][0], *crosses[k][1]);
            AddMonomial(sum, -1.0, *lift, *lift, *crosses[k][2], *crosses[k][3]);
        }
    }
    return sum.Sign();
}

} // namespace

int OrientSignCarefully(double ax, double ay, double bx, double by, double cx, double cy)
{
    const double left = (bx - ax) * (cy - ay);
    const double right = (by - ay) * (cx - ax);
    const double estimate = left - right;
    if (std::isnan(estimate))
        return 0;
    // Rounding keeps the sign of each difference and product, so products of opposite signs (or a
    // zero one) decide at once.
    double magnitude = 0.0;
    if (left > 0.0) {
        if (right <= 0.0)
            return SignOf(estimate);
        magnitude = left + right;
    } else if (left < 0.0) {
        if (right >= 0.0)
            return SignOf(estimate);
        magnitude = -left - right;
    } else {
        return SignOf(-right);
    }
    const double bound = kOrientErrorBound * magnitude;
    if (estimate >= bound || -estimate >= bound)
        return SignOf(estimate);
    if (std::isinf(magnitude))
        return SignOf(estimate);
    return ExactOrientSign(ax, ay, bx, by, cx, cy);
}

int InCircleSign(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy)
{
    const double adx = ax - dx, ady = ay - dy;
    const double bdx = bx - dx, bdy = by - dy;
    const double cdx = cx - dx, cdy = cy - dy;
    const double bdxcdy = bdx * cdy, cdxbdy = cdx * bdy;
    const double cdxady = cdx * ady, adxcdy = adx * cdy;
    const double adxbdy = adx * bdy, bdxady = bdx * ady;
    const double alift = adx * adx + ady * ady;
    const double blift = bdx * bdx + bdy * bdy;
    const double clift = cdx * cdx + cdy * cdy;
    const double estimate = alift * (bdxcdy - cdxbdy) + blift * (cdxady - adxcdy) + clift * (adxbdy - bdxady);
    if (std::isnan(estimate))
        return 0;
    const double magnitude = (std::fabs(bdxcdy) + std::fabs(cdxbdy)) * alift
                             + (std::fabs(cdxady) + std::fabs(adxcdy)) * blift
                             + (std::fabs(adxbdy) + std::fabs(bdxady)) * clift;
    const double bound = kInCircleErrorBound * magnitude;
    if (estimate > bound || -estimate > bound || std::isinf(magnitude))
        return SignOf(estimate);
    return ExactInCircleSign(ax, ay, bx, by, cx, cy, dx, dy);
}
