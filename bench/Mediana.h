#pragma once
#include <algorithm>
#include <vector>

// The middle value of a benchmark's repeated measures.
inline double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
