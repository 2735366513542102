/*
 * Collects piano keys in a fixed array until a group is full, then compares them with the question
 * place by place. Completing a group resets the position but leaves the keys, so matches() and
 * positions() belong between that moment and the next enter().
 */
#include "exercises/notes/AnswerGroup.h"

#include <algorithm>

bool AnswerGroup::enter(int key, int notecount)
{
    answerkeys[static_cast<std::size_t>(std::min(answerpos, maxNotes - 1))] = key;
    ++answerpos;
    // With notecount 3 the first two keys return false and the third true.
    if (answerpos < std::min(notecount, maxNotes))
        return false;
    answerpos = 0;
    return true;
}

bool AnswerGroup::matches(const std::vector<int> &questnotes, int notecount) const
{
    const int count = std::min(notecount, maxNotes);
    if (static_cast<int>(questnotes.size()) < count)
        return false;
    for (int k = 0; k < count; ++k)
        if (questnotes[static_cast<std::size_t>(k)] % 12 != answerkeys[static_cast<std::size_t>(k)])
            return false;
    return true;
}

std::vector<RunStatistics::Answer> AnswerGroup::positions(const std::vector<int> &questnotes, int notecount) const
{
    // A negative count is raised to 0 before the cast, which would otherwise make it huge.
    const auto count = std::min(
        {static_cast<std::size_t>(std::max(notecount, 0)), questnotes.size(), static_cast<std::size_t>(maxNotes)});
    std::vector<RunStatistics::Answer> answers;
    for (std::size_t k = 0; k < count; ++k)
        answers.push_back({questnotes[k] % 12, answerkeys[k]});
    return answers;
}
