#pragma once

#include <QScrollArea>

// Holds an exercise window in the main window's client area. Where the
// screen leaves too little room for the window's layout, the window keeps
// its size and scrolls, so that every control stays within reach. Closing
// the holder closes the exercise window first, which may refuse.
class ExerciseScroll : public QScrollArea {
    Q_OBJECT

public:
    explicit ExerciseScroll(QWidget *exercise);

protected:
    void closeEvent(QCloseEvent *event) override;
};
