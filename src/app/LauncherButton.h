#pragma once

#include <QToolButton>

// A button of the launcher strip. It stays down while its exercise is shown,
// yet screen readers meet it as a push button that opens the exercise, not
// as a tick box.
class LauncherButton : public QToolButton {
    Q_OBJECT

public:
    explicit LauncherButton(QWidget *parent = nullptr);
};
