#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

#include <chrono>

// Stamps the first input event of a given type that reaches a window (or
// any of its controls). Install it on the application last, so that it sees
// events before any other filter.
class ArrivalStamp : public QObject {
public:
    ArrivalStamp(QWidget *window, QEvent::Type type) : window_(window), type_(type) {}

    void arm() { stamped = false; }

    bool stamped = false;
    std::chrono::steady_clock::time_point time;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!stamped && event->type() == type_ && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (widget == window_ || window_->isAncestorOf(widget)) {
                time = std::chrono::steady_clock::now();
                stamped = true;
            }
        }
        return false;
    }

private:
    QWidget *window_;
    QEvent::Type type_;
};
