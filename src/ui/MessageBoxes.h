#pragma once

#include <string>

// Where the program shows its message boxes. The real implementation uses
// QMessageBox; tests record what would have been shown.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;

    // An OK box with no icon and the program's default title.
    virtual void show(const std::string &text) = 0;
    // A Yes/No box with the warning icon; true for Yes.
    virtual bool askYesNo(const std::string &text, const std::string &title) = 0;
};
