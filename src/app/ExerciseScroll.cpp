/*
 * Wraps an exercise window in a scroll area, lets that window refuse a close, and works out the
 * room it needs.
 */
#include "app/ExerciseScroll.h"

#include <QCloseEvent>
#include <QScrollBar>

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

QSize ExerciseScroll::roomNeeded(int height) const
{
    if (!widget())
        return {};
    QSize needed = widget()->minimumSizeHint().expandedTo(widget()->minimumSize());
    // With a smallest size of 600 by 700 and a bar 14 wide, a height of 650 gives 614 by 700.
    if (needed.height() > height)
        needed.rwidth() += verticalScrollBar()->sizeHint().width();
    return needed;
}
