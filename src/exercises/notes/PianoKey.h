#pragma once

#include <QPushButton>

// One key of the piano keyboard: a push button drawn as a flat white or
// black key, darker while held down.
//
// A push button draws itself released, and waits for the window system to
// take the drawing, before it reports the click; on an X server that wait
// can take milliseconds. A key reports its click first and is drawn at the
// next paint, so that the note goes out at once.
class PianoKey : public QPushButton {
    Q_OBJECT

public:
    PianoKey(const QString &caption, bool black, QWidget *parent = nullptr);

    bool isBlack() const { return black_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool black_;
};
