/*
 * Builds a QMessageBox on the stack, runs it modally and gives the keyboard focus back through a
 * FocusReturn when the function ends.
 */
#include "ui/QtMessageBoxes.h"

#include "ui/FocusReturn.h"

#include <QApplication>
#include <QMessageBox>

void QtMessageBoxes::show(const std::string &text)
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), QString::fromStdString(text),
        QMessageBox::Ok, parent_);
    const FocusReturn focus(parent_);
    box.exec();
}

bool QtMessageBoxes::askYesNo(const std::string &text, const std::string &title)
{
    QMessageBox box(QMessageBox::Warning, QString::fromStdString(title), QString::fromStdString(text),
        QMessageBox::Yes | QMessageBox::No, parent_);
    const FocusReturn focus(parent_);
    // With Yes and No as the buttons, Escape counts as No.
    return box.exec() == QMessageBox::Yes;
}
