#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

// What a screen reader is told of the program's widgets: what Qt's
// accessibility interfaces give, not the widgets' own properties.
namespace screenreader {

inline QString text(QObject *object, QAccessible::Text which)
{
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(object);
    return interface ? interface->text(which) : QStringLiteral("<no interface>");
}

inline QString name(QObject *object) { return text(object, QAccessible::Name); }
inline QString value(QObject *object) { return text(object, QAccessible::Value); }

inline QAccessible::Role role(QObject *object)
{
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(object);
    return interface ? interface->role() : QAccessible::NoRole;
}

// The names of the controls that Tab visits once round, from the window
// holding the focus itself (as an exercise window does when it opens). The
// window must be active.
inline QStringList tabChain(QWidget *window)
{
    window->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(window, Qt::Key_Tab);
    QWidget *const first = QApplication::focusWidget();
    QStringList names;
    for (QWidget *focus = first; focus && focus != window && names.size() < 500;) {
        names << name(focus);
        QTest::keyClick(focus, Qt::Key_Tab);
        focus = QApplication::focusWidget();
        if (focus == first)
            break;
    }
    return names;
}

} // namespace screenreader
