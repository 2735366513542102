#include "exercises/notes/PianoKey.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

const QColor whiteKey(Qt::white);
const QColor whiteKeyDown(200, 200, 200);
const QColor blackKey(Qt::black);
const QColor blackKeyDown(80, 80, 80);

} // namespace

PianoKey::PianoKey(const QString &caption, bool black, QWidget *parent) : QPushButton(caption, parent), black_(black)
{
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
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (!text().isEmpty()) {
        painter.setPen(black_ ? Qt::white : Qt::black);
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
}

void PianoKey::mouseReleaseEvent(QMouseEvent *event)
{
    const bool clicks = event->button() == Qt::LeftButton && isDown() && hitButton(event->position().toPoint());
    if (!clicks) {
        QPushButton::mouseReleaseEvent(event);
        return;
    }
    // Let the key up without drawing it now; the button then ends the press
    // without reporting a click, which is reported here instead. Nothing may
    // touch the key after the click: its handler can close the window.
    setDown(false);
    QPushButton::mouseReleaseEvent(event);
    event->accept();
    emit clicked();
}
