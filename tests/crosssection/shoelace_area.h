#pragma once
// The area of a polygon given by its vertices in order, by the shoelace formula.

#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

inline double ShoelaceArea(const std::vector<std::pair<double, double>>& polygon)
{
    double twice = 0.0;
    for (std::size_t k = 0; k < polygon.size(); ++k) {
        const auto& a = polygon[k];
        const auto& b = polygon[(k + 1) % polygon.size()];
        twice += a.first * b.second - b.first * a.second;
    }
    return std::fabs(twice) / 2.0;
}
