#pragma once
// Binary search over the index range of a list kept in station order.

#include <cmath>

// What rounding may move a mileage by: a scan that starts this much short of the first entry a
// comparison of the mileage can stop at still meets it.
inline double StationSlack(double mileage)
{
    return 1e-9 * (1.0 + std::fabs(mileage));
}

// The first index in [first, last) at which `reached(index)` holds, for a condition that holds at
// every index after one where it holds; last when it holds nowhere.
template <class Reached>
int FirstReached(int first, int last, Reached reached)
{
    while (first < last) {
        const int middle = first + (last - first) / 2;
        if (reached(middle))
            last = middle;
        else
            first = middle + 1;
    }
    return first;
}
