#include "exercise/StatisticsPlacement.h"

#include <algorithm>
#include <array>

namespace {

// The free parts of the screen beside the main window, the gap kept, in the
// order they are preferred: right, left, below, above.
std::array<QRect, 4> stripsBeside(const QRect &available, const QRect &main)
{
    const int gap = StatisticsPlacement::gap;
    return {QRect(QPoint(main.right() + 1 + gap, available.top()), available.bottomRight()),
        QRect(available.topLeft(), QPoint(main.left() - 1 - gap, available.bottom())),
        QRect(QPoint(available.left(), main.bottom() + 1 + gap), available.bottomRight()),
        QRect(available.topLeft(), QPoint(available.right(), main.top() - 1 - gap))};
}

int clamped(int wanted, int low, int high) { return std::max(low, std::min(wanted, high)); }

// A window of size in strip, beside main: level with its top in a strip to
// the side, with its left in a strip above or below.
QRect inStrip(const QRect &strip, const QRect &main, QSize size, bool sideways, bool before)
{
    const int x = sideways ? (before ? strip.right() + 1 - size.width() : strip.left())
                           : clamped(main.left(), strip.left(), strip.right() + 1 - size.width());
    const int y = sideways ? clamped(main.top(), strip.top(), strip.bottom() + 1 - size.height())
                           : (before ? strip.bottom() + 1 - size.height() : strip.top());
    return QRect(QPoint(x, y), size);
}

long area(const QRect &rect) { return rect.isEmpty() ? 0 : static_cast<long>(rect.width()) * rect.height(); }

// Of the places of a window of size within available, the one that covers
// the least of main. The least is at a corner of the screen or touching an
// edge of main.
QRect hidingLeast(const QRect &available, const QRect &main, QSize size)
{
    const int lastX = available.right() + 1 - size.width();
    const int lastY = available.bottom() + 1 - size.height();
    QRect best;
    long hidden = -1;
    for (const int x : {lastX, main.right() + 1, main.left() - size.width(), available.left()})
        for (const int y : {lastY, main.bottom() + 1, main.top() - size.height(), available.top()}) {
            const QRect place(QPoint(clamped(x, available.left(), lastX), clamped(y, available.top(), lastY)), size);
            const long covered = area(place.intersected(main));
            if (hidden < 0 || covered < hidden) {
                best = place;
                hidden = covered;
            }
        }
    return best;
}

} // namespace

QRect StatisticsPlacement::place(const QRect &available, const QRect &mainFrame, QSize wanted, QSize minimum)
{
    const QSize size = wanted.boundedTo(available.size());
    const QSize least = minimum.boundedTo(size);
    const std::array<QRect, 4> strips = stripsBeside(available, mainFrame);
    // The whole window beside the main one, then the largest narrowed one.
    QRect narrowed;
    for (std::size_t side = 0; side < strips.size(); ++side) {
        const QRect &strip = strips[side];
        if (strip.width() < least.width() || strip.height() < least.height())
            continue;
        const QRect place = inStrip(strip, mainFrame, size.boundedTo(strip.size()), side < 2, side % 2 == 1);
        if (place.size() == size)
            return place;
        if (area(place) > area(narrowed))
            narrowed = place;
    }
    return narrowed.isValid() ? narrowed : hidingLeast(available, mainFrame, size);
}
