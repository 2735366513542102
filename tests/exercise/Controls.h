#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <cstdint>
#include <vector>

#include "RecordingMidiService.h"

// Finding and working an exercise window's controls by their names, as the
// user sees them.
namespace controls {

template <typename Widget = QWidget>
Widget *find(QWidget *window, const char *name)
{
    Widget *widget = window->findChild<Widget *>(QString::fromLatin1(name));
    if (!widget)
        qWarning("no control %s of class %s", name, Widget::staticMetaObject.className());
    return widget;
}

inline QString text(QWidget *window, const char *name)
{
    QLabel *label = find<QLabel>(window, name);
    return label ? label->text() : QStringLiteral("<missing>");
}

// Clicks where the user would: a radio button or check box on its
// indicator, whatever width its layout gives it.
inline void click(QWidget *window, const char *name)
{
    QWidget *widget = find(window, name);
    const bool indicator = qobject_cast<QRadioButton *>(widget) || qobject_cast<QCheckBox *>(widget);
    QTest::mouseClick(widget, Qt::LeftButton, {}, indicator ? QPoint(6, widget->height() / 2) : QPoint());
}

// The notes of the note-on messages sent, in order.
inline std::vector<int> notesOf(const RecordingMidiService &service)
{
    std::vector<int> notes;
    for (std::uint32_t packed : service.sent())
        if ((packed & 0xF0) == 0x90)
            notes.push_back(static_cast<int>((packed >> 8) & 0x7F));
    return notes;
}

} // namespace controls
