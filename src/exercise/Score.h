#pragma once

// The score of the Test frame while the window is open: questions asked,
// answers given and right answers. A group of notes counts each of its notes
// as a right answer, so right may pass answers.
struct Score {
    int questions = 0;
    int answers = 0;
    int right = 0;
    // Right answers per question in percent, rounded down, as the last
    // verdict left it: asking a question does not change it.
    int percentage = 0;

    static int percentageOf(int right, int questions) { return questions == 0 ? 0 : right * 100 / questions; }

    bool operator==(const Score &) const = default;
};
