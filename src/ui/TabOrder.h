#pragma once

class QWidget;

// The Tab order of a window's controls as its layouts hold them, frame
// within frame, whatever order the controls were made in: the reading order
// of a window whose layouts are built in it.
class TabOrder {
public:
    static void followLayouts(QWidget *window);
};
