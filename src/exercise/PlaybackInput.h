#pragma once

#include "exercise/Waits.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QEvent;

// Holds back the user's input to one window while a playback that takes no
// input runs, sorted by a rule of the window's: most input is kept and
// handed back to the event queue, in order, when the playback has ended;
// some is handled at once (the control that stops the playback, closing);
// some is dropped (a held key's repeats). Of the questions asked meanwhile
// (New, Repeat), only the last is kept, in its place.
class PlaybackInput : public QObject {
public:
    enum class Treatment {
        Now, // handled at once
        Hold, // handled after the playback
        Question, // the same, unless another question is asked after it
        Drop, // never handled
    };
    using Rule = std::function<Treatment(QObject *receiver, QEvent *event)>;

    // Input to widgets of top-level window: others' input is handled as usual.
    PlaybackInput(QWidget *top, Rule rule);
    // Hands what it holds back to the event queue.
    ~PlaybackInput() override;

    // The kinds of event that count as the user's input.
    static bool isInput(const QEvent *event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Held {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;
        bool question;
    };
    QPointer<QWidget> top_;
    Rule rule_;
    const InputHold hold_;
    std::vector<Held> held_;
};
