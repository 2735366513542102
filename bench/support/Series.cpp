/*
 * Keeps figures in the order they came and works out each statistic when asked. The rank
 * statistics sort a copy, so each call costs a sort and the stored order stays; the extremes need
 * only a scan. Errors files every error twice, as a size and with its sign.
 */
#include "Series.h"

#include <algorithm>
#include <cmath>

namespace {

std::vector<double> sorted(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values;
}

} // namespace

void Series::add(const Series &other) { values.insert(values.end(), other.values.begin(), other.values.end()); }

double Series::median() const
{
    const std::vector<double> v = sorted(values);
    return v.empty() ? 0.0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

double Series::percentile(double p) const
{
    const std::vector<double> v = sorted(values);
    if (v.empty())
        return 0.0;
    // The rank counts from 1, the index from 0: p99 of 10 values is rank 10, index 9.
    const std::size_t at = static_cast<std::size_t>(std::ceil(p / 100.0 * static_cast<double>(v.size()))) - 1;
    return v[std::min(at, v.size() - 1)];
}

double Series::rankAt(double q) const
{
    const std::vector<double> v = sorted(values);
    if (v.empty())
        return 0.0;
    // Adding 0.5 before the cut rounds to nearest: four values at q 0.5 give 1.5 + 0.5, index 2.
    const auto rank = static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(rank, v.size() - 1)];
}

double Series::worst() const { return values.empty() ? 0.0 : *std::max_element(values.begin(), values.end()); }

double Series::best() const { return values.empty() ? 0.0 : *std::min_element(values.begin(), values.end()); }

void Errors::add(double error)
{
    sizes.add(std::fabs(error));
    withSign.add(error);
}

void Errors::add(const Errors &other)
{
    sizes.add(other.sizes);
    withSign.add(other.withSign);
}
