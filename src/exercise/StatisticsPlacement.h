#pragma once

#include <QRect>
#include <QSize>

// Where the statistics window goes, as rectangles of its frame: beside the
// exercise's main window where the screen leaves room for it, narrowed down
// to its minimum where that is enough, otherwise where it hides the least of
// the main window (lower and further right among equal choices, as the
// exercises keep their answers on the left and Controls and the verdict at
// the top); always within the screen's available area, made smaller where
// the screen is smaller than the window.
class StatisticsPlacement {
public:
    // The space kept between the two windows when they stand side by side.
    static constexpr int gap = 8;

    // available: the screen's available area; mainFrame: the main window's
    // frame; wanted and minimum: the sizes of the statistics window's frame.
    static QRect place(const QRect &available, const QRect &mainFrame, QSize wanted, QSize minimum);
};
