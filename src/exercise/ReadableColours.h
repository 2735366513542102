#pragma once

#include <QColor>

// Colours that stay readable whatever the palette: the relative luminance and
// contrast ratio of the Web Content Accessibility Guidelines (WCAG 2), and
// the shade of a colour that reaches a ratio against another one. The
// program keeps its hues (green for right, red for wrong, the yellow answer
// box) and lets the palette decide how light or dark they are drawn.
class ReadableColours {
public:
    // What WCAG asks of text of normal size.
    static constexpr double minimumRatio = 4.5;

    // From 0 (black) to 1 (white), as the eye weighs red, green and blue.
    static double luminance(const QColor &colour);
    // From 1 (the same luminance) to 21 (black and white); either way round.
    static double contrast(const QColor &a, const QColor &b);
    // True when black reads better on background than white does.
    static bool isLight(const QColor &background);

    // The shade of colour (its hue and saturation, in 8-bit channels) with
    // its lightness changed as little as needed to reach ratio against
    // other: darker against a light colour, lighter against a dark one;
    // colour itself when it reaches the ratio already. Black or white, the
    // one that reads better, when no shade reaches it. Used for text on a
    // background and for a background under text alike.
    static QColor shadeOf(const QColor &colour, const QColor &other, double ratio = minimumRatio);

    // The fill of a box drawn in a window of colour window, given as the
    // fill for a light window: that fill on a light window, the same hue and
    // saturation as dark as the light one is light on a dark window.
    static QColor boxFill(const QColor &lightFill, const QColor &window);
};
