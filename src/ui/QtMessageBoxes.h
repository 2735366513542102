#pragma once

#include "ui/MessageBoxes.h"

class QWidget;

// Message boxes on screen, modal to the given window.
class QtMessageBoxes : public MessageBoxes {
public:
    explicit QtMessageBoxes(QWidget *parent = nullptr) : parent_(parent) {}
    void setParent(QWidget *parent) { parent_ = parent; }

    void show(const std::string &text) override;
    bool askYesNo(const std::string &text, const std::string &title) override;

private:
    QWidget *parent_;
};
