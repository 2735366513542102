/*
 * Turns simulated user actions into window system events and posts them with asynchronous
 * delivery, so each call returns before the widget has seen anything. Events are addressed to the
 * native window of the widget's top level, and Qt then routes them inwards. That is why click
 * positions are translated first, and why a key goes to whichever widget has the focus in that
 * window, not necessarily to the one passed in.
 */
#include "QueuedInput.h"

#include <QString>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

void QueuedInput::click(QWidget *widget) { click(widget, widget->rect().center()); }

void QueuedInput::click(QWidget *widget, QPoint at)
{
    QWidget *top = widget->window();
    QWindow *window = top->windowHandle();
    // The event needs the point in the top-level window's coordinates as well as on the screen;
    // the widget's own coordinates would hit the wrong spot for a nested child.
    const QPointF local = widget->mapTo(top, at);
    const QPointF global = widget->mapToGlobal(at);
    using Delivery = QWindowSystemInterface::AsynchronousDelivery;
    // The first button argument is the set held down after the event, the second the button that
    // changed. A press therefore has left in both, while the release below holds none.
    QWindowSystemInterface::handleMouseEvent<Delivery>(
        window, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<Delivery>(
        window, local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
}

void QueuedInput::key(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    QWindow *window = widget->window()->windowHandle();
    using Delivery = QWindowSystemInterface::AsynchronousDelivery;
    QWindowSystemInterface::handleKeyEvent<Delivery>(window, QEvent::KeyPress, key, modifiers, text);
    QWindowSystemInterface::handleKeyEvent<Delivery>(window, QEvent::KeyRelease, key, modifiers, text);
}

void QueuedInput::heldKey(
    QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString &text, int repeats)
{
    QWindow *window = widget->window()->windowHandle();
    using Delivery = QWindowSystemInterface::AsynchronousDelivery;
    QWindowSystemInterface::handleKeyEvent<Delivery>(window, QEvent::KeyPress, key, modifiers, text);
    // Each repeat is a release followed by a press, both flagged as repeats. With repeats = 2 the
    // queue gets six events: the press, two such pairs and the final release. With 0 it gets the
    // same two as key().
    for (int i = 0; i < repeats; ++i) {
        QWindowSystemInterface::handleKeyEvent<Delivery>(window, QEvent::KeyRelease, key, modifiers, text, true);
        QWindowSystemInterface::handleKeyEvent<Delivery>(window, QEvent::KeyPress, key, modifiers, text, true);
    }
    QWindowSystemInterface::handleKeyEvent<Delivery>(window, QEvent::KeyRelease, key, modifiers, text);
}

void QueuedInput::close(QWidget *window)
{
    // window() climbs to the top level, so a child widget passed here closes the window around it.
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::AsynchronousDelivery>(
        window->window()->windowHandle());
}
