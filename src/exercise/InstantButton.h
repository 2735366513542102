#pragma once

#include <QPushButton>

// A push button that reports a mouse click before it redraws itself.
//
// A push button draws itself released, and waits for the window system to
// take the drawing, before it reports the click; on an X server that wait
// can take milliseconds, and an answer button's note would wait with it.
// This one reports the click first and is drawn at the next paint.
class InstantButton : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
