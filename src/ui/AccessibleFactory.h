#pragma once

class QAccessibleInterface;
class QWidget;

// Gives the widgets of one of the program's classes an accessibility
// interface of the program's own, where Qt's (found by the base class) tells
// a screen reader the wrong role or name. A class registers itself in its
// constructor; the first registration installs the one factory.
class AccessibleFactory {
public:
    using Make = QAccessibleInterface *(*)(QWidget *widget);

    // className: the class's meta-object name, as Qt looks it up.
    static void add(const char *className, Make make);
};
