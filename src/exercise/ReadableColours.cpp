/*
 * Measures contrast by the WCAG formula and searches along HSL lightness for the shade of a
 * colour, nearest its own, that reaches a wanted ratio. Candidates are rounded to 8-bit channels
 * before they are measured, so that the contrast tested is the contrast drawn. Each function works
 * from its arguments alone and keeps no state.
 */
#include "exercise/ReadableColours.h"

#include <algorithm>
#include <cmath>

namespace {

double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// What is drawn: 8-bit channels.
QColor fromHsl(double hue, double saturation, double lightness)
{
    // A grey has no hue and reports -1; 0 does as well, since its saturation is 0.
    const QColor exact = QColor::fromHslF(
        static_cast<float>(std::max(0.0, hue)), static_cast<float>(saturation), static_cast<float>(lightness));
    return QColor(exact.red(), exact.green(), exact.blue());
}

} // namespace

double ReadableColours::luminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double ReadableColours::contrast(const QColor &a, const QColor &b)
{
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

bool ReadableColours::isLight(const QColor &background)
{
    return contrast(background, Qt::black) >= contrast(background, Qt::white);
}

QColor ReadableColours::shadeOf(const QColor &colour, const QColor &other, double ratio)
{
    const QColor start(colour.red(), colour.green(), colour.blue());
    if (contrast(start, other) >= ratio)
        return start;
    const QColor hsl = start.toHsl();
    const double hue = hsl.hslHueF();
    const double saturation = hsl.hslSaturationF();
    // Along the lightness, luminance only grows: the shades that reach the
    // ratio lie between a threshold and the extreme, found by halving.
    double failing = hsl.lightnessF();
    double reaching = isLight(other) ? 0.0 : 1.0;
    QColor found = fromHsl(hue, saturation, reaching);
    // The extreme is black or white. If even that falls short, no shade between can do better.
    if (contrast(found, other) < ratio)
        return found;
    // Throughout, failing misses the ratio and found, the shade at reaching, meets it. After 24
    // halvings the gap is far finer than an 8-bit step.
    for (int step = 0; step < 24; ++step) {
        const double middle = (failing + reaching) / 2;
        const QColor shade = fromHsl(hue, saturation, middle);
        if (contrast(shade, other) >= ratio) {
            reaching = middle;
            found = shade;
        } else {
            failing = middle;
        }
    }
    return found;
}

QColor ReadableColours::boxFill(const QColor &lightFill, const QColor &window)
{
    if (isLight(window))
        return lightFill;
    const QColor hsl = lightFill.toHsl();
    // A lightness of 0.9 becomes 0.1.
    return fromHsl(hsl.hslHueF(), hsl.hslSaturationF(), 1.0 - hsl.lightnessF());
}
