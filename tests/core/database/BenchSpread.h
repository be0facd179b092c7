#pragma once

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

// Median, 95th and 99th percentile (nearest rank), slowest and mean of a set of values, as the benchmarks report
// them.
struct Spread
{
    double median = 0;
    double p95 = 0;
    double p99 = 0;
    double max = 0;
    double mean = 0;
};

inline Spread spread(std::vector<double> v)
{
    Spread s;
    if (v.empty())
        return s;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    s.median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    s.p95 = v[std::min(n - 1, std::size_t(std::ceil(0.95 * double(n))) - 1)];
    s.p99 = v[std::min(n - 1, std::size_t(std::ceil(0.99 * double(n))) - 1)];
    s.max = v.back();
    for (double x : v)
        s.mean += x;
    s.mean /= double(n);
    return s;
}

// The machine's load average over the last one, five and fifteen minutes: a figure means little without it.
inline std::string machineLoad()
{
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    if (!(file >> one >> five >> fifteen))
        return "?";
    return one + " " + five + " " + fifteen;
}
