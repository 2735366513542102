/*
 * Tallies judged answers per catalogue entry and works out shares, medians and orderings from the
 * tallies on request. record() adds to both maps and clear() empties both; the queries look
 * entries up without creating them. An entry gets a record in entries_ only once it has been
 * asked, while answered_ also counts entries that were merely given as answers.
 */
#include "exercise/RunStatistics.h"

#include <algorithm>
#include <set>

void RunStatistics::record(const std::vector<Answer> &answers, double seconds)
{
    for (const Answer &answer : answers) {
        // The first use creates a zeroed record, and the count is raised at once, so no stored
        // record has asked at 0; percentage() divides by it.
        Entry &entry = entries_[answer.asked];
        ++entry.asked;
        if (answer.asked == answer.answered)
            ++entry.right;
        // An answer given while the question was still playing took no time.
        entry.seconds.push_back(std::max(0.0, seconds));
        ++entry.answeredAs[answer.answered];
        ++answered_[answer.answered];
    }
}

void RunStatistics::clear()
{
    entries_.clear();
    answered_.clear();
}

int RunStatistics::asked(int entry) const
{
    const auto it = entries_.find(entry);
    return it == entries_.end() ? 0 : it->second.asked;
}

int RunStatistics::answered(int entry) const
{
    const auto it = answered_.find(entry);
    return it == answered_.end() ? 0 : it->second;
}

int RunStatistics::right(int entry) const
{
    const auto it = entries_.find(entry);
    return it == entries_.end() ? 0 : it->second.right;
}

int RunStatistics::confusions(int asked, int answered) const
{
    const auto it = entries_.find(asked);
    if (it == entries_.end())
        return 0;
    const auto cell = it->second.answeredAs.find(answered);
    return cell == it->second.answeredAs.end() ? 0 : cell->second;
}

std::optional<int> RunStatistics::percentage(int entry) const
{
    const auto it = entries_.find(entry);
    if (it == entries_.end())
        return std::nullopt;
    // Integer division drops the fraction: 2 right of 3 gives 200 / 3 = 66.
    return it->second.right * 100 / it->second.asked;
}

std::optional<double> RunStatistics::medianSeconds(int entry) const
{
    const auto it = entries_.find(entry);
    if (it == entries_.end())
        return std::nullopt;
    // Sorts a copy, so the record keeps its times in the order they came.
    std::vector<double> times = it->second.seconds;
    std::sort(times.begin(), times.end());
    const std::size_t middle = times.size() / 2;
    // Each record holds at least one time. For an even count the two middle ones are averaged: 1,
    // 2, 4, 9 gives 3.
    return times.size() % 2 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
}

std::vector<int> RunStatistics::askedEntries() const
{
    std::vector<int> entries;
    for (const auto &[entry, counts] : entries_)
        entries.push_back(entry);
    return entries;
}

std::vector<int> RunStatistics::weakestFirst() const
{
    std::vector<int> entries = askedEntries();
    // Compared as right / asked without rounding, so that 1 of 3 comes
    // before 2 of 6 only by the number asked.
    std::stable_sort(entries.begin(), entries.end(), [this](int a, int b) {
        const Entry &x = entries_.at(a);
        const Entry &y = entries_.at(b);
        // Cross products compare the shares: for 1 of 3 against 2 of 5, 1 * 5 is less than 2 * 3,
        // so the first is weaker.
        const long left = static_cast<long>(x.right) * y.asked;
        const long right = static_cast<long>(y.right) * x.asked;
        return left != right ? left < right : x.asked > y.asked;
    });
    return entries;
}

std::vector<int> RunStatistics::seenEntries() const
{
    // The set drops duplicates between the two maps and sorts what is left.
    std::set<int> seen;
    for (const auto &[entry, counts] : entries_)
        seen.insert(entry);
    for (const auto &[entry, count] : answered_)
        seen.insert(entry);
    return {seen.begin(), seen.end()};
}
