#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <chrono>
#include <cstdint>
#include <vector>

#include "RecordingMidiService.h"
#include "midi/message/ShortMessage.h"

// Finding and working an exercise window's controls by their names, as the
// user sees them.
namespace controls {

template <typename Widget = QWidget> Widget *find(QWidget *window, const QString &name)
{
    Widget *widget = window->findChild<Widget *>(name);
    if (!widget)
        qWarning("no control %s of class %s", qPrintable(name), Widget::staticMetaObject.className());
    return widget;
}

template <typename Widget = QWidget> Widget *find(QWidget *window, const char *name)
{
    return find<Widget>(window, QString::fromLatin1(name));
}

inline QString text(QWidget *window, const QString &name)
{
    QLabel *label = find<QLabel>(window, name);
    return label ? label->text() : QStringLiteral("<missing>");
}

inline QString text(QWidget *window, const char *name) { return text(window, QString::fromLatin1(name)); }

// A click where the user would click: check boxes and option buttons take
// clicks on their indicator and caption only, which the centre of a wide box
// with a short caption misses.
inline void click(QWidget *window, const QString &name)
{
    QWidget *widget = find(window, name);
    QPoint at = widget->rect().center();
    if (auto *box = qobject_cast<QCheckBox *>(widget)) {
        QStyleOptionButton option;
        option.initFrom(box);
        at = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center();
    } else if (auto *button = qobject_cast<QRadioButton *>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        at = button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button).center();
    }
    QTest::mouseClick(widget, Qt::LeftButton, Qt::KeyboardModifiers(), at);
}

inline void click(QWidget *window, const char *name) { click(window, QString::fromLatin1(name)); }

inline bool ticked(QWidget *window, const QString &name) { return find<QCheckBox>(window, name)->isChecked(); }

// Ticks or unticks a box with a click, as the user would.
inline void setTicked(QWidget *window, const QString &name, bool on)
{
    if (ticked(window, name) != on)
        click(window, name);
}

// Picks an entry of the root list (Combo1), by its index.
inline void chooseRoot(QWidget *window, int entry) { find<QComboBox>(window, "Combo1")->setCurrentIndex(entry); }

inline void setSlider(QWidget *window, const char *name, int value) { find<QSlider>(window, name)->setValue(value); }

inline void untickAutoNew(QWidget *window) { setTicked(window, QStringLiteral("autonewcheck"), false); }

// Leaves exactly the given boxes of an array ("inter" for inter_0 ...)
// ticked, clicking the others as the user would.
inline void tickOnly(QWidget *window, const char *array, int count, const QList<int> &boxes)
{
    for (int i = 0; i < count; ++i)
        setTicked(window, QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(i), boxes.contains(i));
}

// The indexes of the ticked boxes of an array ("inter" for inter_0 ...).
inline QList<int> tickedBoxes(QWidget *window, const char *array, int count)
{
    QList<int> boxes;
    for (int i = 0; i < count; ++i)
        if (ticked(window, QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(i)))
            boxes << i;
    return boxes;
}

// The score panel as "questions/answers/right/percentage".
inline QString score(QWidget *window)
{
    return QStringList {
        text(window, "questlabel"), text(window, "anslabel"), text(window, "rightanslabel"), text(window, "perclabel")}
        .join(QLatin1Char('/'));
}

// The controls a screen reader could not name: buttons without a caption,
// sliders and lists, none of them with an accessible name or a label that
// names it.
inline QStringList unnamedControls(QWidget *window)
{
    QStringList labelled;
    for (const QLabel *label : window->findChildren<QLabel *>())
        if (label->buddy())
            labelled << label->buddy()->objectName();
    QStringList unnamed;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        const auto *button = qobject_cast<QAbstractButton *>(widget);
        const bool needsName = (button && button->text().isEmpty()) || widget->inherits("QAbstractSlider")
            || widget->inherits("QComboBox");
        if (needsName && widget->accessibleName().isEmpty() && !labelled.contains(widget->objectName()))
            unnamed << widget->objectName();
    }
    return unnamed;
}

// The notes of the note-on messages sent, in order.
inline std::vector<int> notesOf(const RecordingMidiService &service)
{
    std::vector<int> notes;
    for (std::uint32_t packed : service.sent())
        if (const ShortMessage message(packed); message.kind() == ShortMessage::NoteOn)
            notes.push_back(message.note());
    return notes;
}

// The note-ons of each sequence the service was told of, in order; a
// sequence that does not end before the next starts shows as {-1}.
inline std::vector<std::vector<int>> sequencesOf(const RecordingMidiService &service)
{
    const std::vector<std::uint32_t> sent = service.sent();
    const auto &marks = service.sequenceMarks;
    std::vector<std::vector<int>> sequences;
    for (std::size_t i = 0; i < marks.size(); i += 2) {
        if (!marks[i].starts || i + 1 >= marks.size() || marks[i + 1].starts) {
            sequences.push_back({-1});
            break;
        }
        std::vector<int> notes;
        for (std::size_t m = marks[i].sentBefore; m < marks[i + 1].sentBefore; ++m)
            if (const ShortMessage message(sent[m]); message.kind() == ShortMessage::NoteOn)
                notes.push_back(message.note());
        sequences.push_back(notes);
    }
    return sequences;
}

// When each note-on was sent, in order, by the service's stamps.
inline std::vector<std::chrono::steady_clock::time_point> noteOnTimes(const RecordingMidiService &service)
{
    std::vector<std::chrono::steady_clock::time_point> times;
    for (const RecordingMidiService::Event &event : service.events)
        if (event.kind == RecordingMidiService::Kind::Send && ShortMessage(event.packed).kind() == ShortMessage::NoteOn)
            times.push_back(event.time);
    return times;
}

inline double msBetween(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The time between each note-on sent and the one before, in milliseconds.
inline QList<double> noteGapsMs(const RecordingMidiService &service)
{
    const std::vector<std::chrono::steady_clock::time_point> times = noteOnTimes(service);
    QList<double> gaps;
    for (std::size_t i = 1; i < times.size(); ++i)
        gaps << msBetween(times[i - 1], times[i]);
    return gaps;
}

// When each note-on was sent, in milliseconds after the first.
inline QList<double> noteTimesMs(const RecordingMidiService &service)
{
    const std::vector<std::chrono::steady_clock::time_point> times = noteOnTimes(service);
    QList<double> ms;
    for (const auto &time : times)
        ms << msBetween(times.front(), time);
    return ms;
}

// Milliseconds from the last message sent until now.
inline double msSinceLastMessage(const RecordingMidiService &service)
{
    return msBetween(service.events.back().time, std::chrono::steady_clock::now());
}

} // namespace controls
