#pragma once

#include <QPoint>
#include <Qt>

class QString;
class QWidget;

// User input queued the way the window system delivers it: the events wait
// in the application's queue until an event loop that takes user input runs.
// (QTest's clicks, by contrast, go straight to the widget.) The widget's
// top-level window must be shown.
class QueuedInput {
public:
    static void click(QWidget *widget);
    // A click at a point of the widget, in its own coordinates.
    static void click(QWidget *widget, QPoint at);
    // The window system's close request for a top-level window (its title
    // bar's close button, Alt+F4).
    static void close(QWidget *window);
    static void key(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString &text);
    // A key held down: its press, the repeats the window system sends while
    // it is held (releases and presses marked as repeats), its release.
    static void heldKey(
        QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString &text, int repeats);
};
