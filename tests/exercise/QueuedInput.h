#pragma once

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
    static void key(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString &text);
};
