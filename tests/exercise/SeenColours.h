#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QWidget>

#include <memory>

// The palettes the program is drawn in, and the colours a user sees on
// screen, for the tests of colours.
namespace seen {

// What a desktop gives by default: Fusion's light palette.
inline QPalette lightPalette()
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion->standardPalette();
}

// A dark desktop's palette, as dark themes set it.
inline QPalette darkPalette()
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(53, 53, 53));
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Base, QColor(42, 42, 42));
    palette.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Button, QColor(53, 53, 53));
    palette.setColor(QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(53, 53, 53));
    palette.setColor(QPalette::ToolTipText, Qt::white);
    palette.setColor(QPalette::Light, QColor(80, 80, 80));
    palette.setColor(QPalette::Midlight, QColor(66, 66, 66));
    palette.setColor(QPalette::Mid, QColor(40, 40, 40));
    palette.setColor(QPalette::Dark, QColor(30, 30, 30));
    palette.setColor(QPalette::Shadow, Qt::black);
    return palette;
}

// The columns "opened" and "shown" and their rows: the palette the program
// starts in and the one the desktop gives while it runs, light, dark or
// switched from one to the other.
inline void addPaletteRows()
{
    QTest::addColumn<QPalette>("opened");
    QTest::addColumn<QPalette>("shown");
    QTest::newRow("light") << lightPalette() << lightPalette();
    QTest::newRow("dark") << darkPalette() << darkPalette();
    QTest::newRow("light, then dark") << lightPalette() << darkPalette();
    QTest::newRow("dark, then light") << darkPalette() << lightPalette();
}

// The colour most of area (in widget's coordinates) is drawn in, as the
// widget's window paints it with everything behind and inside it: the
// background where text is drawn.
inline QColor background(QWidget *widget, const QRect &area)
{
    QWidget *top = widget->window();
    const QImage image = top->grab(QRect(widget->mapTo(top, area.topLeft()), area.size())).toImage();
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    QRgb most = 0;
    int mostCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > mostCount) {
            most = it.key();
            mostCount = it.value();
        }
    return QColor::fromRgb(most);
}

inline QColor background(QWidget *widget) { return background(widget, widget->rect()); }

} // namespace seen
