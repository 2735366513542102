#pragma once

#include <QPointer>
#include <QWidget>

// Gives the keyboard focus back, when a modal dialog or message box closes,
// to the widget that had it when the dialog opened (or, if none had or a
// menu bar had it, to the fallback). Window managers, and Qt's offscreen
// platform, do not always reactivate a window when a modal child of it
// closes, and the exercise windows' letter keys reach them only while they
// hold the focus. Make one right before exec(); it acts when it goes out of
// scope.
class FocusReturn {
public:
    explicit FocusReturn(QWidget *fallback = nullptr);
    ~FocusReturn();

    FocusReturn(const FocusReturn &) = delete;
    FocusReturn &operator=(const FocusReturn &) = delete;

private:
    QPointer<QWidget> target_;
};
