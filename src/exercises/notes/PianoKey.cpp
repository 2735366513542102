/*
 * Draws a piano key by hand as a filled rectangle with a black outline and an optional caption.
 */
#include "exercises/notes/PianoKey.h"

#include <QPainter>

namespace {

const QColor whiteKey(Qt::white);
const QColor whiteKeyDown(200, 200, 200);
const QColor blackKey(Qt::black);
const QColor blackKeyDown(80, 80, 80);

} // namespace

PianoKey::PianoKey(const QString &caption, bool black, QWidget *parent) : InstantButton(caption, parent), black_(black)
{
    // Qt no longer clears the background before painting, so paintEvent() must cover the whole
    // widget, as its fillRect() does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The keys are an instrument: clicking one leaves the keyboard focus
    // where it was.
    setFocusPolicy(Qt::NoFocus);
}

void PianoKey::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor face = black_ ? (isDown() ? blackKeyDown : blackKey) : (isDown() ? whiteKeyDown : whiteKey);
    painter.fillRect(rect(), face);
    painter.setPen(Qt::black);
    // A one-pixel outline reaches one pixel beyond the rectangle's width and height; without the
    // adjustment the right and bottom edges would be cut off.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (!text().isEmpty()) {
        painter.setPen(black_ ? Qt::white : Qt::black);
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
}
