/*
 * Captures the focus widget at construction; the destructor restores it unless that widget was
 * deleted (null QPointer) or is hidden.
 */
#include "ui/FocusReturn.h"

#include <QApplication>

FocusReturn::FocusReturn(QWidget *fallback)
    : target_(QApplication::focusWidget() ? QApplication::focusWidget() : fallback)
{
}

FocusReturn::~FocusReturn()
{
    if (!target_ || !target_->isVisible())
        return;
    target_->window()->activateWindow();
    target_->setFocus(Qt::ActiveWindowFocusReason);
}
