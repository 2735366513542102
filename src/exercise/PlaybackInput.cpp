#include "exercise/PlaybackInput.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <memory>

PlaybackInput::PlaybackInput(QWidget *top, Rule rule) : top_(top), rule_(std::move(rule))
{
    // Filters installed last run first: this one sees input before the
    // window's own key handling does.
    qApp->installEventFilter(this);
}

namespace {

// Whether a modal window (a dialog, a message box) now keeps the user from
// the receiver's window. The window system stops input to such a window,
// but input handed back from the queue would pass: a key held back during
// a playback that opens a dialog would, inside that dialog's own event
// loop, open another behind it.
bool blockedByModal(QObject *receiver)
{
    const QWidget *modal = QApplication::activeModalWidget();
    const auto *widget = qobject_cast<QWidget *>(receiver);
    return modal && widget && widget->window() != modal->window();
}

} // namespace

PlaybackInput::~PlaybackInput()
{
    qApp->removeEventFilter(this);
    // Each event is judged as it comes off the queue, since one handed back
    // before it may have opened a modal window.
    for (Held &held : held_)
        if (held.receiver)
            QMetaObject::invokeMethod(
                held.receiver,
                [receiver = held.receiver, event = std::shared_ptr<QEvent>(std::move(held.event))] {
                    if (receiver && !blockedByModal(receiver))
                        QCoreApplication::sendEvent(receiver, event.get());
                },
                Qt::QueuedConnection);
}

bool PlaybackInput::isInput(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ContextMenu: return true;
    default: return false;
    }
}

bool PlaybackInput::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!isInput(event) || !widget || !top_ || widget->window() != top_)
        return false;
    switch (rule_(watched, event)) {
    case Treatment::Now: return false;
    case Treatment::Drop: return true;
    case Treatment::Question: {
        // A press asks anew; a release belongs to the press before it.
        const bool asks = event->type() != QEvent::MouseButtonRelease && event->type() != QEvent::KeyRelease;
        // Removes the earlier question's press and release together; the new press is then
        // appended, and its release joins it without removing anything.
        if (asks)
            std::erase_if(held_, [](const Held &held) { return held.question; });
        held_.push_back(Held {watched, std::unique_ptr<QEvent>(event->clone()), true});
        return true;
    }
    case Treatment::Hold: held_.push_back(Held {watched, std::unique_ptr<QEvent>(event->clone()), false}); return true;
    }
    return false;
}
