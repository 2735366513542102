#include "exercise/InstantButton.h"

#include <QMouseEvent>

void InstantButton::mouseReleaseEvent(QMouseEvent *event)
{
    const bool clicks = event->button() == Qt::LeftButton && isDown() && hitButton(event->position().toPoint());
    if (!clicks) {
        QPushButton::mouseReleaseEvent(event);
        return;
    }
    // Let the button up without drawing it now; the button then ends the
    // press without reporting a click, which is reported here instead.
    // Nothing may touch the button after the click: its handler can close
    // the window.
    setDown(false);
    QPushButton::mouseReleaseEvent(event);
    event->accept();
    emit clicked();
}
