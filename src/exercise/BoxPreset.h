#pragma once

#include <cstdint>
#include <initializer_list>

// A preset button under a column of check boxes. It ticks the boxes of one
// set and unticks those of another; boxes in neither keep their state, so
// "All Modes" can tick the modes without touching the scales.
struct BoxPreset {
    using Boxes = std::uint32_t; // bit k stands for box k

    const char *button; // objectName of the button
    const char *caption; // English, marked for translation in the context "BoxPreset"
    Boxes ticks;
    Boxes unticks;

    // The state of box k after the preset, given its state before.
    bool apply(int box, bool ticked) const
    {
        const Boxes bit = Boxes {1} << box;
        if (ticks & bit)
            return true;
        if (unticks & bit)
            return false;
        return ticked;
    }

    static constexpr Boxes range(int first, int last)
    {
        Boxes mask = 0;
        for (int box = first; box <= last; ++box)
            mask |= Boxes {1} << box;
        return mask;
    }
    static constexpr Boxes of(std::initializer_list<int> boxes)
    {
        Boxes mask = 0;
        for (int box : boxes)
            mask |= Boxes {1} << box;
        return mask;
    }

    // The usual kinds: exactly this set ticked; everything ticked; nothing.
    static constexpr BoxPreset exactly(const char *button, const char *caption, Boxes set, int count)
    {
        return {button, caption, set, range(0, count - 1) & ~set};
    }
};
