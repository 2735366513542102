// The manual page lists every key the program takes, and none it does not:
// the keys are read from the program's own tables and its real windows (the
// shortcuts of actions and launcher buttons, the access keys of every button
// and label, every exercise window opened, its statistics window too).
#include "MainWindowApp.h"
#include "exercise/WindowShortcuts.h"
#include "exercises/notes/NoteShortcuts.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

namespace {

QStringList sorted(QSet<QString> keys)
{
    QStringList list(keys.begin(), keys.end());
    std::sort(list.begin(), list.end());
    return list;
}

QString named(const QKeySequence &key) { return key.toString(QKeySequence::PortableText); }

// The keys the exercise windows take before their controls do.
QSet<QString> letterKeys()
{
    QSet<QString> keys;
    for (int code = 'A'; code <= 'Z'; ++code) {
        if (WindowShortcuts::command(code) != WindowShortcuts::Command::None)
            keys << named(QKeySequence(code));
        const NoteShortcuts::Action plain = NoteShortcuts::action(code, 0);
        const NoteShortcuts::Action sharp = NoteShortcuts::action(code, NoteShortcuts::ctrlMask);
        if (plain.command == NoteShortcuts::Command::Key)
            keys << named(QKeySequence(code));
        if (sharp.command == NoteShortcuts::Command::Key && sharp.key != plain.key)
            keys << named(QKeySequence(Qt::CTRL | code));
    }
    return keys;
}

// The shortcuts and access keys of the widgets below window.
QSet<QString> widgetKeys(QWidget *window)
{
    QSet<QString> keys;
    const auto add = [&keys](const QKeySequence &key) {
        if (!key.isEmpty())
            keys << named(key);
    };
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
        add(button->shortcut());
    for (const QLabel *label : window->findChildren<QLabel *>())
        if (label->buddy())
            add(QKeySequence::mnemonic(label->text()));
    return keys;
}

// Every key the program takes, from the main window with each exercise
// opened in turn, and its statistics window.
QSet<QString> programKeys()
{
    QSet<QString> keys = letterKeys();
    MainWindowApp<> app;
    app.start();
    for (const QAction *action : app.window.menuBar()->actions()) {
        keys << named(QKeySequence::mnemonic(action->text()));
        if (action->menu())
            for (const QAction *entry : action->menu()->actions())
                if (!entry->shortcut().isEmpty())
                    keys << named(entry->shortcut());
    }
    for (const QAction *action : app.window.actions())
        keys << named(action->shortcut());
    for (int i = 0; i < Launcher::count; ++i) {
        QTest::mouseClick(app.window.botton1[i], Qt::LeftButton);
        QWidget *exercise = app.window.exerciseWindow(i);
        QTest::keyClick(exercise, Qt::Key_T);
        keys += widgetKeys(&app.window);
        // The frame that holds the exercise in the client area has the
        // keys of Qt's window menu.
        for (const QMdiSubWindow *frame : app.window.mdiArea->subWindowList())
            for (const QAction *action : frame->systemMenu()->actions())
                if (action->isEnabled())
                    for (const QKeySequence &key : action->shortcuts())
                        keys << named(key);
    }
    // What the dialogs and the statistics window take from Qt's own rules
    // or handle themselves: closing, and the default button.
    keys << named(QKeySequence(Qt::Key_Escape)) << named(QKeySequence(Qt::Key_Return));
    return keys;
}

// The keys the manual page lists: the bold words of the tags of its KEYS
// section.
QSet<QString> manualKeys()
{
    QFile page(QStringLiteral(TONVERA_SOURCE_DIR "/packaging/tonvera.1"));
    if (!page.open(QIODevice::ReadOnly))
        return {QStringLiteral("<no manual page>")};
    const QStringList lines = QString::fromUtf8(page.readAll()).split(QLatin1Char('\n'));
    const auto start = lines.indexOf(QStringLiteral(".SH KEYS"));
    QSet<QString> keys;
    static const QRegularExpression bold(QStringLiteral(R"(\\fB(.+?)\\fR)"));
    for (qsizetype n = start + 1; start >= 0 && n + 1 < lines.size() && !lines[n].startsWith(".SH"); ++n) {
        if (lines[n] != QLatin1String(".TP"))
            continue;
        for (const QRegularExpressionMatch &match : bold.globalMatch(lines[n + 1]))
            keys << named(QKeySequence::fromString(match.captured(1), QKeySequence::PortableText));
    }
    return keys;
}

} // namespace

class TestDocumentedKeys : public QObject {
    Q_OBJECT

private slots:
    void manualPageListsEveryKey()
    {
        const QSet<QString> program = programKeys();
        const QSet<QString> manual = manualKeys();
        QVERIFY(program.contains("T"));
        const QStringList unlisted = sorted(program - manual);
        const QStringList unknown = sorted(manual - program);
        QVERIFY2(unlisted.isEmpty(), qPrintable("not in the manual page: " + unlisted.join(", ")));
        QVERIFY2(unknown.isEmpty(), qPrintable("not taken by the program: " + unknown.join(", ")));
    }
};

QTEST_MAIN(TestDocumentedKeys)
#include "test_documented_keys.moc"
