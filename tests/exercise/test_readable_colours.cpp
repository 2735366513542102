#include "SeenColours.h"
#include "exercise/ReadableColours.h"

#include <QApplication>
#include <QTest>

#include <cstdlib>
#include <vector>

namespace {

// The hues the program draws text and cells in: the verdict's, the
// statistics' cells, the palettes' highlights (the shown answer).
std::vector<QColor> programHues()
{
    return {QColor(0, 255, 0), QColor(255, 0, 0), QColor(0, 200, 0), QColor(230, 0, 0),
        seen::lightPalette().color(QPalette::Highlight), seen::darkPalette().color(QPalette::Highlight)};
}

int hueDistance(const QColor &a, const QColor &b)
{
    const int distance = std::abs(a.hslHue() - b.hslHue()) % 360;
    return std::min(distance, 360 - distance);
}

QColor lightnessMoved(const QColor &colour, double by)
{
    const QColor hsl = colour.toHsl();
    const QColor moved = QColor::fromHslF(std::max(0.0f, hsl.hslHueF()), hsl.hslSaturationF(),
        static_cast<float>(std::clamp(hsl.lightnessF() + by, 0.0, 1.0)));
    return QColor(moved.red(), moved.green(), moved.blue());
}

} // namespace

// The contrast of colours as WCAG 2 reckons it, and the shades the program
// draws its hues in so that they reach a ratio.
class TestReadableColours : public QObject {
    Q_OBJECT

private slots:
    void contrastRatio_data()
    {
        // clang-format off
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("the same") << QColor(120, 30, 200) << QColor(120, 30, 200) << 1.0;
        QTest::newRow("#767676 on white, just enough") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
        QTest::newRow("#777777 on white, just too little") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
        QTest::newRow("pure green on Fusion's window") << QColor(0, 255, 0) << QColor(0xef, 0xef, 0xef) << 1.19;
        QTest::newRow("pure red on Fusion's window") << QColor(255, 0, 0) << QColor(0xef, 0xef, 0xef) << 3.48;
        QTest::newRow("pure blue on black") << QColor(0, 0, 255) << QColor(Qt::black) << 2.44;
        // clang-format on
    }
    void contrastRatio()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QVERIFY2(std::abs(ReadableColours::contrast(a, b) - ratio) < 0.005,
            qPrintable(QString::number(ReadableColours::contrast(a, b))));
    }

    // Every hue of the program, on each background: a shade that reaches
    // the ratio, of the same hue, changed no more than needed.
    void shadeReachesTheRatio_data()
    {
        // clang-format off
        QTest::addColumn<QColor>("background");
        QTest::addColumn<double>("ratio");
        const QPalette light = seen::lightPalette();
        const QPalette dark = seen::darkPalette();
        QTest::newRow("Fusion's window") << light.color(QPalette::Window) << 4.5;
        QTest::newRow("Fusion's base") << light.color(QPalette::Base) << 4.5;
        QTest::newRow("Fusion's window, framed") << light.color(QPalette::Window) << 4.95;
        QTest::newRow("dark window") << dark.color(QPalette::Window) << 4.5;
        QTest::newRow("dark base") << dark.color(QPalette::Base) << 4.5;
        QTest::newRow("dark window, framed") << dark.color(QPalette::Window) << 4.95;
        QTest::newRow("black") << QColor(Qt::black) << 4.5;
        QTest::newRow("white") << QColor(Qt::white) << 4.5;
        QTest::newRow("mid grey, where black and white barely reach") << QColor(118, 118, 118) << 4.5;
        QTest::newRow("pure blue") << QColor(0, 0, 255) << 4.5;
        QTest::newRow("yellow") << QColor(255, 255, 0) << 4.5;
        QTest::newRow("the light answer box") << QColor(255, 255, 192) << 4.5;
        QTest::newRow("the dark answer box")
            << ReadableColours::boxFill(QColor(255, 255, 192), dark.color(QPalette::Window)) << 4.5;
        QTest::newRow("a pale pink desktop") << QColor(250, 215, 225) << 4.5;
        QTest::newRow("a dark teal desktop") << QColor(20, 70, 75) << 4.5;
        // clang-format on
    }
    void shadeReachesTheRatio()
    {
        QFETCH(QColor, background);
        QFETCH(double, ratio);
        const bool light = ReadableColours::isLight(background);
        for (const QColor &hue : programHues()) {
            const QColor shade = ReadableColours::shadeOf(hue, background, ratio);
            const QString what = QStringLiteral("%1 on %2: %3, %4:1")
                                     .arg(hue.name(), background.name(), shade.name())
                                     .arg(ReadableColours::contrast(shade, background));
            QVERIFY2(ReadableColours::contrast(shade, background) >= ratio, qPrintable(what));
            if (ReadableColours::contrast(hue, background) >= ratio) {
                QVERIFY2(shade == hue, qPrintable(what));
                continue;
            }
            // Darker on a light background, lighter on a dark one.
            QVERIFY2(light == (shade.lightnessF() < hue.lightnessF()), qPrintable(what));
            if (shade == QColor(Qt::black) || shade == QColor(Qt::white))
                continue;
            QVERIFY2(hueDistance(shade, hue) <= 2, qPrintable(what));
            const QColor closer = lightnessMoved(shade, light ? 2.0 / 255 : -2.0 / 255);
            QVERIFY2(ReadableColours::contrast(closer, background) < ratio, qPrintable(what + " " + closer.name()));
        }
    }

    // A ratio no colour reaches: the better of black and white.
    void unreachableRatio()
    {
        QCOMPARE(ReadableColours::shadeOf(QColor(0, 255, 0), QColor(118, 118, 118), 6.0), QColor(Qt::black));
        QCOMPARE(ReadableColours::shadeOf(QColor(0, 0, 255), QColor(100, 100, 100), 6.0), QColor(Qt::white));
    }

    // The answer box keeps its hue: the given fill on a light window, as
    // dark as that is light on a dark one.
    void boxFill_data()
    {
        // clang-format off
        QTest::addColumn<QColor>("window");
        QTest::addColumn<QColor>("fill");
        QTest::newRow("Fusion's window") << seen::lightPalette().color(QPalette::Window) << QColor(255, 255, 192);
        QTest::newRow("white") << QColor(Qt::white) << QColor(255, 255, 192);
        QTest::newRow("dark window") << seen::darkPalette().color(QPalette::Window) << QColor(63, 63, 0);
        QTest::newRow("black") << QColor(Qt::black) << QColor(63, 63, 0);
        // clang-format on
    }
    void boxFill()
    {
        QFETCH(QColor, window);
        QFETCH(QColor, fill);
        QCOMPARE(ReadableColours::boxFill(QColor(255, 255, 192), window), fill);
    }
};

QTEST_MAIN(TestReadableColours)
#include "test_readable_colours.moc"
