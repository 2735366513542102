#pragma once

#include <QScrollArea>

// Holds an exercise window in the main window's client area. Where the
// screen leaves too little room for the window's layout, the window keeps
// its size and scrolls, so that every control stays within reach. Closing
// the holder closes the exercise window first, which may refuse. The main
// window sizes itself by roomNeeded(), so that the vertical bar, where there
// is one, takes no width from the exercise while the screen has it.
class ExerciseScroll : public QScrollArea {
    Q_OBJECT

public:
    explicit ExerciseScroll(QWidget *exercise);

    // The room the exercise needs in a holder of the given height to show
    // whole across, without a horizontal scroll bar: its smallest size, and
    // beside it the vertical scroll bar where it is taller than that.
    QSize roomNeeded(int height) const;

protected:
    void closeEvent(QCloseEvent *event) override;
};
