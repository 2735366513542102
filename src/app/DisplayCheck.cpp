/*
 * Ends a start without a usable display with one prepared line and status 1. The order is
 * prepare(), begin(), the application object, end(): prepare() fills the shared line, begin()
 * exits or puts duringStart in front of the previous handler, and end() restores that handler.
 */
#include "app/DisplayCheck.h"

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

QtMessageHandler previous = nullptr;
std::string line;

const char *variable(const char *name)
{
    const char *value = std::getenv(name);
    return value ? value : "";
}

[[noreturn]] void giveUp()
{
    // Reached with an empty line only when prepare() has not run yet.
    if (line.empty())
        DisplayCheck::prepare();
    std::fputs(line.c_str(), stderr);
    std::exit(1);
}

// Qt says that the platform cannot start in several lines of its own, then
// aborts: the lines are dropped and the abort becomes our exit.
void duringStart(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg)
        giveUp();
    const bool platform = context.category && std::strncmp(context.category, "qt.qpa", 6) == 0;
    if (!platform && previous)
        previous(type, context, text);
}

} // namespace

void DisplayCheck::begin()
{
    // A variable set to an empty string counts as not set.
    if (!*variable("QT_QPA_PLATFORM") && !*variable("DISPLAY") && !*variable("WAYLAND_DISPLAY"))
        giveUp();
    previous = qInstallMessageHandler(duringStart);
}

void DisplayCheck::end() { qInstallMessageHandler(previous); }

void DisplayCheck::prepare()
{
    // Without an application object the text stays in the source language.
    const QString text = QCoreApplication::instance() ? QCoreApplication::translate("DisplayCheck", message)
                                                      : QString::fromUtf8(message);
    line = text.arg(QString::fromLocal8Bit(variable("DISPLAY")), QString::fromLocal8Bit(variable("WAYLAND_DISPLAY")))
               .toLocal8Bit()
               .toStdString()
        + "\n";
}
