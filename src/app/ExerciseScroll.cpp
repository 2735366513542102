#include "app/ExerciseScroll.h"

#include <QCloseEvent>

ExerciseScroll::ExerciseScroll(QWidget *exercise)
{
    setObjectName("exerciseScroll");
    setWindowTitle(exercise->windowTitle());
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // The keys go to the exercise window's controls, never to the holder.
    setFocusPolicy(Qt::NoFocus);
    setWidget(exercise);
}

void ExerciseScroll::closeEvent(QCloseEvent *event)
{
    if (widget() && !widget()->close()) {
        event->ignore();
        return;
    }
    QScrollArea::closeEvent(event);
}
