#pragma once

#include "ui/MessageBoxes.h"

#include <functional>
#include <string>
#include <vector>

// Records every message box instead of showing it. Yes/No questions are
// answered with `answer`; `onShow` runs for every box, so a test can look at
// the program's state at the moment a box would be on screen.
class RecordingMessageBoxes : public MessageBoxes {
public:
    struct Box {
        std::string text;
        std::string title; // empty for plain OK boxes
        bool question = false;
    };

    std::vector<Box> boxes;
    bool answer = true;
    std::function<void(const Box &)> onShow;

    void show(const std::string &text) override;
    bool askYesNo(const std::string &text, const std::string &title) override;

    std::vector<std::string> texts() const;
    void clear() { boxes.clear(); }
};
