#pragma once

#include "exercise/InstantButton.h"

// One key of the piano keyboard: a button drawn as a flat white or black
// key, darker while held down, that reports its click before it redraws, so
// that the note goes out at once.
class PianoKey : public InstantButton {
    Q_OBJECT

public:
    PianoKey(const QString &caption, bool black, QWidget *parent = nullptr);

    bool isBlack() const { return black_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool black_;
};
