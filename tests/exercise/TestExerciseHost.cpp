/*
 * Keeps at most one sub-window per launcher index and, on placing an exercise, asks the others to
 * close. The slots are guarded pointers that become null when a closed sub-window is deleted, so
 * they need no clearing by hand.
 */
#include "TestExerciseHost.h"

TestExerciseHost::TestExerciseHost()
{
    area.resize(520, 640);
    area.show();
}

void TestExerciseHost::placeExercise(const ExerciseVocabulary &exercise, QWidget *window)
{
    const int index = Launcher::indexOf(exercise);
    QPointer<QMdiSubWindow> &slot = subWindows_.at(static_cast<std::size_t>(index));
    // A window being replaced in its own slot is closed directly and leaves no entry in
    // closeRequests.
    if (slot)
        slot->close();
    slot = area.addSubWindow(window);
    slot->setAttribute(Qt::WA_DeleteOnClose);
    slot->showMaximized();
    for (const int other : Launcher::othersThan(index))
        closeExercise(other);
}

void TestExerciseHost::closeExercise(int index)
{
    // The request is logged even if that exercise has no window, so placing one exercise logs
    // every other index.
    closeRequests.push_back(index);
    if (QMdiSubWindow *sub = subWindows_.at(static_cast<std::size_t>(index)))
        sub->close();
}

QWidget *TestExerciseHost::window(int index) const
{
    const QMdiSubWindow *sub = subWindows_.at(static_cast<std::size_t>(index));
    return sub ? sub->widget() : nullptr;
}
