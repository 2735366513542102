#include "ui/FocusReturn.h"

#include <QApplication>
#include <QMenuBar>

namespace {

// A menu bar holds the focus only while the keyboard works it, and the
// dialog it opens ends that use: the focus goes back to the window the keys
// belong to, not to the menu bar, which would keep them.
QWidget *returnTarget(QWidget *fallback)
{
    QWidget *focus = QApplication::focusWidget();
    return focus && !qobject_cast<QMenuBar *>(focus) ? focus : fallback;
}

} // namespace

FocusReturn::FocusReturn(QWidget *fallback) : target_(returnTarget(fallback)) {}

FocusReturn::~FocusReturn()
{
    if (!target_ || !target_->isVisible())
        return;
    target_->window()->activateWindow();
    target_->setFocus(Qt::ActiveWindowFocusReason);
}
