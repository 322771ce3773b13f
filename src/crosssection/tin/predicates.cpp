#include "crosssection/tin/predicates.h"

#include <cmath>

namespace {

constexpr double kHalfUlpOfOne = 1.1102230246251565e-16;   // 2^-53
// Bound of the estimate's error relative to the sum of the two products' magnitudes.
constexpr double kOrientErrorBound = (3.0 + 16.0 * kHalfUlpOfOne) * kHalfUlpOfOne;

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

// An exact sum kept as components of increasing magnitude that do not overlap, zeros dropped;
// the sign of the sum is the sign of its largest component.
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
    // Each Add keeps at most one more component than it had.
    double m_parts[16] = {};
    int m_count = 0;
};

int ExactOrientSign(double ax, double ay, double bx, double by, double cx, double cy)
{
    // The determinant multiplied out; its terms ax*ay and -ay*ax cancel.
    Expansion sum;
    sum.AddProduct(bx, cy);
    sum.AddProduct(-bx, ay);
    sum.AddProduct(-ax, cy);
    sum.AddProduct(-by, cx);
    sum.AddProduct(by, ax);
    sum.AddProduct(ay, cx);
    return sum.Sign();
}

} // namespace

int OrientSign(double ax, double ay, double bx, double by, double cx, double cy)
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
