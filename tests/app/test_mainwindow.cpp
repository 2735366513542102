/*
 * Drives the real main window through its start, exercise switching, menus, keys and exit, and
 * reads the results from the widgets and from the recorded device and message-box calls. The tests
 * that need a main window build their own, so recorded calls and window sizes do not carry over
 * between them; the guide's text alone is fetched once and shared. A test that opens a modal
 * dialog queues a zero timer first, because the opening call returns only when the dialog has
 * closed. Keys go to the window with the focus, so tests that type wait until theirs is active.
 */
#include "MainWindowApp.h"
#include "ScreenReader.h"
#include "app/UserGuide.h"
#include "app/formabout.h"
#include "app/frmSplash.h"
#include "ui/QtMessageBoxes.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

namespace {

using App = MainWindowApp<>;

// The questions asked in the notes window so far.
QString notesQuestions(const MDIForm1 &window)
{
    // The notes window must be open: exerciseWindow(0) is null while it is closed, and the result
    // is used here without a check.
    return window.exerciseWindow(0)->findChild<QLabel *>("questlabel")->text();
}

// A key press as the window system delivers it: to the window that has the
// focus, and there to its focus widget.
void pressInFocusWindow(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // On failure this macro returns from the helper only, so the calling test goes on and fails at
    // its next check of what the key should have done.
    QTRY_VERIFY2(QGuiApplication::focusWindow(), "no window has the focus");
    QTest::keyClick(QGuiApplication::focusWindow(), key, modifiers);
}

// A splash that still exists but is hidden does not count, so null means that none is on the
// screen.
frmSplash *findSplash()
{
    // Only top-level widgets are searched, as the splash is a window of its own.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *splash = qobject_cast<frmSplash *>(w); splash && splash->isVisible())
            return splash;
    return nullptr;
}

// The guide as F1 shows it in a running program: its window's title, and
// the text of its browser as the user reads it, whole and line by line.
struct ShownGuide {
    // Stays empty when the main window never became active or F1 opened no dialog.
    QString title;
    QString text;
    // The text split at its newlines, so that a heading can be matched as a whole line. A plain
    // search for "Sound" would also succeed inside "Which SoundFont is played".
    QStringList lines;
};

// Reports failure by an empty guide, since Qt Test's checking macros return without a value and
// cannot be used in a function that returns one. The tests that read the guide fail on the empty
// title or text.
ShownGuide showGuide()
{
    ShownGuide guide;
    App app;
    app.start();
    if (!QTest::qWaitForWindowActive(&app.window))
        return guide;
    // Queued before the key press: the guide is modal and F1 holds the caller until it closes, so
    // only a timer run by the dialog's own event loop can read it.
    QTimer::singleShot(0, [&guide] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            guide.title = modal->windowTitle();
            // The plain text of the rendered document, without Markdown marks; it has to be read
            // before the dialog closes.
            guide.text = modal->findChild<QTextBrowser *>("guidetext")->toPlainText();
            // Ends the dialog's event loop and so lets the key press below return.
            modal->close();
        }
    });
    pressInFocusWindow(Qt::Key_F1);
    guide.lines = guide.text.split('\n');
    return guide;
}

// Shown once for every test that reads it.
const ShownGuide &shownGuide()
{
    // Built on the first call and not at namespace scope, where it would be made before QTEST_MAIN
    // has created the QApplication that widgets need. A failed first attempt is kept too, so every
    // later reader sees the same empty guide.
    static const ShownGuide guide = showGuide();
    return guide;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot with a partner ending in _data once for
// each row that partner adds. No test relies on what another left behind, so one can be run alone
// by its name.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void startsWithSplashThenDeviceThenNotesWindow()
    {
        App app;
        bool splashBeforeWindow = false;
        // Connected before start(), because the splash has come and gone by the time that returns.
        // The lambda looks at the state in the middle of the start: the splash is up and the main
        // window is not.
        connect(&app.window, &MDIForm1::splashShown, this,
            [&] { splashBeforeWindow = findSplash() && !app.window.isVisible(); });
        app.start();
        QVERIFY(splashBeforeWindow);
        QVERIFY(app.window.isVisible());
        QVERIFY(!findSplash());
        // A maximized exercise window shows its title beside the caption.
        QCOMPARE(app.window.windowTitle(), QString("Tonvera 1.2 - [Melody]"));
        // Each message has its MIDI status in the low byte: two control changes (0xb0), then a
        // program change (0xc0) with data byte 0x18, program 24 counted from zero. The order
        // matters, as a bank chosen by control changes takes effect with the next program change.
        QCOMPARE(app.log(), (QStringList {"open 0", "send 0x0000b0", "send 0x0020b0", "send 0x0018c0"}));
        QVERIFY(app.midi.MidiIsOpen);
        QCOMPARE(app.openWindows(), QStringList {"formmelody"});
        QCOMPARE(app.pressed(), QList<int> {0});
        QCOMPARE(app.window.CurrentExercise, std::int16_t(0));
        QVERIFY(app.boxes.boxes.empty());
        QCOMPARE(app.window.menuBar()->actions().size(), 3);
        // Access keys clear of the exercise windows' letters.
        QCOMPARE(app.window.optionmnu->text(), QString("&Options"));
        QCOMPARE(app.window.aboutmnu->text(), QString("Abo&ut"));
        QCOMPARE(app.window.menuBar()->actions().at(2)->text(), QString("&Help"));
        QCOMPARE(app.window.guidemnu->text(), QString("&User guide"));
    }

    // The error of the open, then one refusal per instrument message, and
    // only then the notes window: the start goes on whatever failed.
    void failingDeviceAtStartStillShowsTheNotesWindow()
    {
        App app;
        // Set before start(), which opens the device. The number comes back in the text of the
        // error box as "recorded error 4".
        app.service.openResult = 4;
        QStringList seen;
        // Records the state at the moment each box appears. After start() both windows are open,
        // so a later look could not tell whether the boxes came before the notes window.
        app.boxes.onShow = [&](const RecordingMessageBoxes::Box &box) {
            seen << QString("%1|main %2|notes %3")
                        .arg(QString::fromStdString(box.text))
                        .arg(app.window.isVisible() ? "shown" : "hidden")
                        .arg(app.window.exerciseWindow(0) ? "open" : "closed");
        };
        app.start();
        // Three of these are expected, one for each of the three messages that a start with a
        // working device sends.
        const QString refusal = "You must open the MIDI device first|main shown|notes closed";
        QCOMPARE(seen,
            (QStringList {"The MIDI output \"Built-in synthesizer\" could not be opened.\nrecorded error 4|main "
                          "shown|notes closed",
                refusal, refusal, refusal}));
        QCOMPARE(app.openWindows(), QStringList {"formmelody"});
        QVERIFY(!app.midi.MidiIsOpen);
    }

    // Index 0 has no row: its window is already open after the start, so the test goes back to it
    // from each of the others instead.
    void launcherShowsOneExerciseAndSizesTheFrame_data()
    {
        // clang-format off
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("size");
        QTest::newRow("Intervals") << 1 << "formintervalli" << QSize(439, 670);
        QTest::newRow("Chords") << 2 << "Formchords" << QSize(471, 670);
        QTest::newRow("Scale") << 3 << "Formscales" << QSize(447, 670);
        QTest::newRow("Armony") << 4 << "formarmonia" << QSize(377, 670);
        // clang-format on
    }
    void launcherShowsOneExerciseAndSizesTheFrame()
    {
        QFETCH(int, index);
        QFETCH(QString, window);
        QFETCH(QSize, size);
        App app;
        app.start();
        QTest::mouseClick(app.window.botton1[index], Qt::LeftButton);
        QCOMPARE(app.pressed(), QList<int> {index});
        QCOMPARE(app.window.CurrentExercise, std::int16_t(index));
        // The table's size, or wider or taller where the window's layout
        // needs more room with this machine's fonts (the Context group
        // below the others), never less; grown, just enough.
        QVERIFY(app.window.height() >= size.height());
        QVERIFY(app.window.width() >= size.width());
        // The least room the exercise's layout asks for. It is compared with the viewport, the
        // area inside the main window's frame, and not with the frame itself.
        const QSize shown = app.window.exerciseWindow(index)->minimumSizeHint();
        QVERIFY(app.window.mdiArea->viewport()->width() >= shown.width());
        QVERIFY(app.window.mdiArea->viewport()->height() >= shown.height());
        // Each axis is judged apart. For Intervals, a frame 439 wide passes with a viewport that
        // is at least as wide as the layout needs; a frame 460 wide passes only if the viewport is
        // exactly that wide, so growth leaves no slack.
        if (app.window.width() > size.width())
            QCOMPARE(app.window.mdiArea->viewport()->width(), shown.width());
        if (app.window.height() > size.height())
            QCOMPARE(app.window.mdiArea->viewport()->height(), shown.height());
        QCOMPARE(app.openWindows(), QStringList {window});
        QCOMPARE(app.window.exerciseWindow(index)->windowTitle(), QString(Launcher::caption(index)));
        QVERIFY(app.window.mdiArea->currentSubWindow()->isMaximized());

        // The notes window: the table's size, or more where its layout
        // needs more room with this machine's fonts, never less.
        QTest::mouseClick(app.window.botton1[0], Qt::LeftButton);
        QCOMPARE(app.pressed(), QList<int> {0});
        QCOMPARE(app.openWindows(), QStringList {"formmelody"});
        QVERIFY(app.window.height() >= 670);
        QVERIFY(app.window.width() >= 485);
        // Measured anew, as the notes window has needs of its own and the size taken above belongs
        // to the exercise just left.
        const QSize needed = app.window.exerciseWindow(0)->minimumSizeHint();
        QVERIFY(app.window.mdiArea->viewport()->width() >= needed.width());
        QVERIFY(app.window.mdiArea->viewport()->height() >= needed.height());
        if (app.window.height() > 670)
            QCOMPARE(app.window.mdiArea->viewport()->height(), needed.height());
    }

    void clickOnThePressedButtonChangesNothing()
    {
        App app;
        app.start();
        QTest::mouseClick(app.window.botton1[2], Qt::LeftButton);
        // Taken after the first click, which may itself resize the frame to suit Chords; only the
        // second click must leave it alone.
        const QSize size = app.window.size();
        QTest::mouseClick(app.window.botton1[2], Qt::LeftButton);
        QCOMPARE(app.pressed(), QList<int> {2});
        QCOMPARE(app.window.size(), size);
        QCOMPARE(app.openWindows(), QStringList {"Formchords"});
    }

    // Closing the maximized exercise window and clicking its button again
    // opens it again, as large as before.
    void clickAfterACloseReopensTheWindow()
    {
        App app;
        app.start();
        QTest::mouseClick(app.window.botton1[2], Qt::LeftButton);
        const QSize size = app.window.size();
        app.window.mdiArea->currentSubWindow()->close();
        // Waits, because a closed window may leave the client area's list only once the event loop
        // has run. The next click must meet an empty area for this to test reopening.
        QTRY_COMPARE(app.openWindows(), QStringList {});
        QTest::mouseClick(app.window.botton1[2], Qt::LeftButton);
        QCOMPARE(app.pressed(), QList<int> {2});
        QCOMPARE(app.openWindows(), QStringList {"Formchords"});
        QVERIFY(app.window.mdiArea->currentSubWindow()->isMaximized());
        QCOMPARE(app.window.size(), size);
    }

    // Once the user has sized the window, switching exercises keeps it.
    void switchingKeepsTheUsersSize()
    {
        App app;
        app.start();
        // Unlike the sizes in the launcher's table on both axes: wider than the widest, 485, and
        // lower than their common height, 670. A switch that still followed the table would
        // therefore change it.
        const QSize users(600, 520);
        app.window.resize(users);
        for (int index : {1, 4, 0}) {
            QTest::mouseClick(app.window.botton1[index], Qt::LeftButton);
            QCOMPARE(app.window.size(), users);
        }
    }

    void ctrlDigitsOpenTheExercises()
    {
        App app;
        app.start();
        QVERIFY(QTest::qWaitForWindowActive(&app.window));
        // Each step asks for an exercise other than the one shown, so every key has to act to
        // pass. Ctrl+1 comes last, since Melody is already open at the start and pressing it first
        // would prove nothing.
        for (int index : {3, 1, 4, 2, 0}) {
            QCOMPARE(app.window.botton1[index]->toolTip(),
                QString("%1 (Ctrl+%2)").arg(Launcher::caption(index)).arg(index + 1));
            // The digit keys have consecutive codes: index 3 gives Key_4, the same digit the tool
            // tip shows as Ctrl+4.
            pressInFocusWindow(Qt::Key(Qt::Key_1 + index), Qt::ControlModifier);
            // A shortcut clicks its button as a mouse would, pressed for a moment.
            QTRY_COMPARE(app.pressed(), QList<int> {index});
            QCOMPARE(app.openWindows(), QStringList {Launcher::window(index)});
        }
    }

    // The exercises in launcher order: each button's caption, and the window
    // it opens, built with its exercise's names and playback-timing slider.
    void launcherListsTheExercisesInOrder_data()
    {
        // clang-format off
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("window");
        // The object name of the slider differs by exercise, and its starting value with it: 1250
        // under the first name, 250 under the second.
        QTest::addColumn<QString>("timingSlider");
        QTest::addColumn<int>("timingStart");
        QTest::newRow("notes") << 0 << "Melody" << "formmelody" << "slidermultinotes" << 1250;
        QTest::newRow("intervals") << 1 << "Intervals" << "formintervalli" << "slidermultinotes" << 1250;
        QTest::newRow("chords") << 2 << "Chords" << "Formchords" << "slidermultinotes" << 1250;
        QTest::newRow("scales") << 3 << "Scale" << "Formscales" << "sliderintervals" << 250;
        QTest::newRow("harmony") << 4 << "Armony" << "formarmonia" << "sliderintervals" << 250;
        // clang-format on
    }
    void launcherListsTheExercisesInOrder()
    {
        QFETCH(int, index);
        QFETCH(QString, caption);
        QFETCH(QString, window);
        QFETCH(QString, timingSlider);
        QFETCH(int, timingStart);
        App app;
        app.start();
        QCOMPARE(app.window.botton1[index]->text(), caption);
        QTest::mouseClick(app.window.botton1[index], Qt::LeftButton);
        QWidget *opened = app.window.exerciseWindow(index);
        QVERIFY(opened);
        QCOMPARE(opened->objectName(), window);
        QCOMPARE(opened->windowTitle(), caption);
        QCOMPARE(app.window.mdiArea->currentSubWindow()->windowTitle(), caption);
        auto *slider = opened->findChild<QSlider *>(timingSlider);
        // The lookup gives null unless a slider of that name is in the window, so this comes
        // before its value is read.
        QVERIFY(slider);
        QCOMPARE(slider->value(), timingStart);
    }

    // To a screen reader the launcher's buttons are push buttons named by
    // their exercises, though the shown exercise's stays down; pressed that
    // way, a button opens its exercise.
    void launcherButtonsArePushButtons()
    {
        App app;
        app.start();
        for (int i = 0; i < Launcher::count; ++i) {
            // Qt reports a checkable button as a check box or a radio button by default, which
            // would hide from the user that pressing it opens something.
            QCOMPARE(screenreader::role(app.window.botton1[i]), QAccessible::Button);
            QCOMPARE(screenreader::name(app.window.botton1[i]), QString(Launcher::caption(i)));
        }
        QAccessibleActionInterface *actions
            = QAccessible::queryAccessibleInterface(app.window.botton1[2])->actionInterface();
        QVERIFY(actions);
        // Invokes the button through the accessibility interface, with no mouse or key event, so
        // the window need not be active first.
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(app.openWindows(), QStringList {"Formchords"});
        QCOMPARE(app.pressed(), QList<int> {2});
    }

    void ctrlQAsksTheExitQuestion()
    {
        App app;
        app.start();
        QVERIFY(QTest::qWaitForWindowActive(&app.window));
        // The recording boxes answer with this value without waiting for a user. No comes first
        // because it leaves the window open, so that the same one can then be closed with Yes.
        app.boxes.answer = false;
        pressInFocusWindow(Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(app.boxes.texts(), std::vector<std::string> {"Exit from Tonvera 1.2?"});
        QVERIFY(app.window.isVisible());
        app.boxes.answer = true;
        pressInFocusWindow(Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!app.window.isVisible());
        QVERIFY(!app.midi.MidiIsOpen);
    }

    // Options, About and the message boxes hand the keys back to the
    // exercise window when they close: N asks at once.
    void focusReturnsToTheExerciseWindow_data()
    {
        // clang-format off
        QTest::addColumn<QString>("opened");
        QTest::newRow("Options") << "Options";
        QTest::newRow("About") << "About";
        QTest::newRow("message box") << "message box";
        // clang-format on
    }
    void focusReturnsToTheExerciseWindow()
    {
        QFETCH(QString, opened);
        // Uses real message boxes: the recording ones put no window on the screen and so could not
        // take the focus away.
        MainWindowApp<QtMessageBoxes> app;
        app.boxes.setParent(&app.window);
        app.start();
        QVERIFY(QTest::qWaitForWindowActive(&app.window));
        // Going to Intervals and back brings the notes window up by a click, so the N at the end
        // also depends on the launcher button not keeping the keys.
        QTest::mouseClick(app.window.botton1[1], Qt::LeftButton);
        QTest::mouseClick(app.window.botton1[0], Qt::LeftButton);
        // The known starting count: any other number after N means that the key reached the
        // exercise.
        QCOMPARE(notesQuestions(app.window), QString("0"));
        QString closed;
        QTimer::singleShot(0, this, [&closed] {
            QWidget *modal = QApplication::activeModalWidget();
            // The class name is added because a dialog may have no object name, and an empty
            // string has to keep meaning that the timer never ran. "none" means it ran and found
            // no modal window.
            closed = modal ? modal->objectName() + modal->metaObject()->className() : QString("none");
            if (modal)
                modal->close();
        });
        if (opened == "Options")
            app.window.optionmnu->trigger();
        else if (opened == "About")
            app.window.aboutmnu->trigger();
        else
            app.boxes.show("Something to say");
        QVERIFY2(!closed.isEmpty() && closed != "none", qPrintable(closed));
        pressInFocusWindow(Qt::Key_N);
        QVERIFY(notesQuestions(app.window) != QString("0"));
    }

    void exitAnsweredNoKeepsEverything()
    {
        App app;
        app.start();
        QTest::mouseClick(app.window.botton1[3], Qt::LeftButton);
        // Forgets the calls made at the start, so the empty list checked below shows that a
        // refused exit does not touch the device.
        app.service.clear();
        app.boxes.answer = false;
        // close() returns false when the window's close event is refused, which is how the answer
        // No comes back to the caller.
        QVERIFY(!app.window.close());
        QCOMPARE(app.boxes.boxes.size(), size_t(1));
        QCOMPARE(app.boxes.boxes[0].text, std::string("Exit from Tonvera 1.2?"));
        QCOMPARE(app.boxes.boxes[0].title, std::string("Tonvera 1.2"));
        QVERIFY(app.boxes.boxes[0].question);
        QVERIFY(app.window.isVisible());
        QVERIFY(!app.window.isQuitting());
        QVERIFY(app.service.events.empty());
        QVERIFY(app.midi.MidiIsOpen);
        QCOMPARE(app.openWindows(), QStringList {"Formscales"});
    }

    void exitAnsweredYesClosesTheDeviceFirst()
    {
        App app;
        app.start();
        app.service.clear();
        QStringList atQuestion;
        // A mark that no list of windows can equal. If the device is never closed, the failure
        // shows this text and not an empty list, which would look like a close after the windows
        // had gone.
        QStringList atClose {"<not closed>"};
        app.boxes.onShow = [&](const RecordingMessageBoxes::Box &) { atQuestion = app.openWindows(); };
        // Runs at the moment the device closes; after close() returns, the exercise window is gone
        // and the order could no longer be seen.
        app.service.onClose = [&] { atClose = app.openWindows(); };
        QVERIFY(app.window.close());
        QCOMPARE(atQuestion, QStringList {"formmelody"});
        // The device closes while the windows are still there.
        QCOMPARE(atClose, QStringList {"formmelody"});
        QCOMPARE(app.log(), QStringList {"close"});
        QVERIFY(!app.midi.MidiIsOpen);
        QVERIFY(app.window.isQuitting());
        QVERIFY(!app.window.isVisible());
        QCOMPARE(app.openWindows(), QStringList {});
    }

    void exitWithAClosedDeviceTriesToOpenIt()
    {
        App app;
        // Stays in force after the start, so the attempt to open the device at exit fails in the
        // same way.
        app.service.openResult = 4;
        app.start();
        app.boxes.clear();
        app.service.clear();
        // The window closes although the device could not be opened. The question comes first in
        // the list of boxes below, and the error only after it was answered Yes.
        QVERIFY(app.window.close());
        QCOMPARE(app.log(), QStringList {"open 0"});
        QCOMPARE(app.boxes.texts(),
            (std::vector<std::string> {"Exit from Tonvera 1.2?",
                "The MIDI output \"Built-in synthesizer\" could not be opened.\nrecorded error 4"}));
    }

    void optionsMenuOpensTheSettingsModallyAndApplies()
    {
        App app;
        app.start();
        app.service.clear();
        QTimer::singleShot(0, this, [] {
            QWidget *modal = QApplication::activeModalWidget();
            // Inside the lambda a failed check marks the test as failed but returns from the
            // lambda only.
            QVERIFY(modal);
            QCOMPARE(modal->objectName(), QString("optionsform"));
            modal->close();
        });
        app.window.optionmnu->trigger();
        // The dialog was closed with nothing changed, and the settings are applied all the same:
        // the device is closed, opened again and sent the same three messages as at the start.
        QCOMPARE(app.log(), (QStringList {"close", "open 0", "send 0x0000b0", "send 0x0020b0", "send 0x0018c0"}));
    }

    void aboutShowsOurTextsAndLinksToTheGuide()
    {
        App app;
        app.start();
        app.service.clear();
        // Set before the dialog opens, as its sound label is expected to show this text unchanged.
        app.service.detail = "Built-in synthesizer's SoundFont: /usr/share/sounds/sf2/TimGM6mb.sf2";
        QString title;
        QString link;
        QString sound;
        QString notice;
        QString opened;
        QTimer::singleShot(0, this, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            QVERIFY(modal);
            title = modal->windowTitle();
            auto *label = modal->findChild<QLabel *>("FreeLink1");
            link = label->text();
            sound = modal->findChild<QLabel *>("soundfontlabel")->text();
            notice = modal->findChild<QLabel *>("Label1")->text();
            // The link opens the guide in the program.
            QTimer::singleShot(0, this, [&] {
                // By now the guide lies above About, so the active modal widget is the guide.
                QWidget *guide = QApplication::activeModalWidget();
                opened = guide ? guide->objectName() : QString("nothing");
                if (guide)
                    guide->close();
            });
            // Stands in for a click on the link. It returns only when the guide has closed, so the
            // timer that closes the guide has to be queued before it, and About is closed after
            // it.
            emit label->linkActivated(UserGuide::path());
            modal->close();
        });
        app.window.aboutmnu->trigger();
        QCOMPARE(title, QString("About Tonvera 1.2"));
        QCOMPARE(sound, QString::fromStdString(app.service.detail));
        QVERIFY(notice.contains("GNU General Public License, version 3 or later"));
        QVERIFY(link.contains(QUrl::fromLocalFile(UserGuide::path()).toString()));
        QCOMPARE(opened, QString("userguide"));
        // Unlike Options, About leaves the device alone: nothing is closed, opened or sent.
        QVERIFY(app.service.events.empty());
    }

    // About closes with Escape and with Return, as the focus is on its Close
    // button from the start, and with a click on that button.
    void aboutClosesFromTheKeyboard_data()
    {
        // clang-format off
        QTest::addColumn<int>("key"); // none: a click on Close
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Close") << 0;
        // clang-format on
    }
    void aboutClosesFromTheKeyboard()
    {
        QFETCH(int, key);
        // Shown with show() and not run as a modal dialog, so control stays here and no timer is
        // needed to act on it.
        formabout about;
        about.show();
        QVERIFY(QTest::qWaitForWindowActive(&about));
        QVERIFY(about.Close && about.Close->isVisible());
        QCOMPARE(screenreader::name(about.Close), QString("Close"));
        // The keys below are sent to whichever widget has the focus, so this makes sure that they
        // land on Close.
        QCOMPARE(QApplication::focusWidget(), about.Close);
        if (key)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        else
            QTest::mouseClick(about.Close, Qt::LeftButton);
        QVERIFY(about.isHidden());
    }

    // The pictures and the guide's text have names for screen readers.
    void aboutAndGuideNameWhatTheyShow()
    {
        // Neither window is shown, as the names can be read from widgets that are not on the
        // screen.
        formabout about;
        QCOMPARE(screenreader::name(about.Picture1),
            QString("A C major arpeggio on a staff, each note above the key that sounds it, on a keyboard strip"));
        UserGuide guide;
        QCOMPARE(screenreader::name(guide.text), QString("User guide"));
    }

    // The guide installed beside the program (here the copy the build puts
    // there), shown with its Markdown rendered.
    void f1ShowsTheUserGuide()
    {
        QVERIFY(QFileInfo(UserGuide::pathFrom(TONVERA_PROGRAM_DIR)).isFile());
        // The path is worked out from the program's directory alone, from bin to share beside it,
        // so this holds on a machine where nothing is installed there.
        QCOMPARE(UserGuide::pathFrom("/usr/bin"), QString("/usr/share/doc/tonvera/guide.md"));
        const ShownGuide &guide = shownGuide();
        QCOMPARE(guide.title, QString("Tonvera user guide"));
        QVERIFY2(guide.lines.contains("Tonvera user guide"), qPrintable(guide.text.left(200)));
        // The heading was found above as a line of its own; the missing marks here show that the
        // Markdown was rendered and not shown as source.
        QVERIFY(!guide.text.contains("# Tonvera user guide"));
        QVERIFY(!guide.text.contains("**Melody**"));
    }

    // The guide in the language the program speaks, where it is translated
    // into it; the English one where it is not.
    void guideInTheLanguageSpoken_data()
    {
        // clang-format off
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("shown");
        QTest::newRow("English") << "" << "guide.md";
        QTest::newRow("German") << "de" << "guide.de.md";
        // No file is made for pt_BR itself, so the choice has to fall back to the language without
        // its territory, pt.
        QTest::newRow("Brazilian Portuguese, a guide for Portuguese") << "pt_BR" << "guide.pt.md";
        QTest::newRow("a language it is not translated into") << "nl" << "guide.md";
        // clang-format on
    }
    void guideInTheLanguageSpoken()
    {
        QFETCH(QString, language);
        QFETCH(QString, shown);
        // A tree of its own, so the result does not depend on which guides the build or the system
        // has installed.
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath("bin"));
        // Asked for before any guide exists, and used to learn where the guides belong: the
        // English path is returned even when no file is there.
        const QString english = UserGuide::pathFrom(root.filePath("bin"));
        QVERIFY(QDir().mkpath(QFileInfo(english).path()));
        // Opening for writing creates the files, and empty ones will do, as only their presence
        // decides the choice.
        for (const char *name : {"guide.md", "guide.de.md", "guide.pt.md"}) {
            QFile file(QFileInfo(english).dir().filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QCOMPARE(QFileInfo(UserGuide::pathFrom(root.filePath("bin"), language)).fileName(), shown);
    }

    // F1 shows the musicians' guide: its sections, as headings, and nothing
    // of building, testing or measuring the program.
    void guideIsTheMusiciansOnly_data()
    {
        // clang-format off
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("shown");
        for (const char *heading : {"The main window", "What every exercise window has", "The exercises", "Keys",
                 "Statistics and \"Favour my mistakes\"", "Answering on a MIDI keyboard", "Sound",
                 "The built-in synthesizer", "Which SoundFont is played", "When there is no sound"})
            QTest::newRow(heading) << heading << true;
        // Searched for anywhere in the text and without regard to case, so "README" also rules out
        // "readme", and "test_" the name of any test program.
        for (const char *engineering : {"ctest", "cmake", "Sanitizer", "bench_", "test_", "tools/dev.sh", "./build",
                 "lintian", "p99", "frames", "README", "HACKING", "src/"})
            QTest::newRow(engineering) << engineering << false;
        // clang-format on
    }
    void guideIsTheMusiciansOnly()
    {
        QFETCH(QString, text);
        QFETCH(bool, shown);
        const ShownGuide &guide = shownGuide();
        // Without this the rows for unwanted words would pass on a guide that was never shown,
        // since an empty text contains none of them.
        QVERIFY(!guide.text.isEmpty());
        if (shown)
            QVERIFY2(guide.lines.contains(text), qPrintable(text));
        else
            QVERIFY2(!guide.text.contains(text, Qt::CaseInsensitive), qPrintable(text));
    }

    void splashHasOurTexts()
    {
        frmSplash splash;
        // The name and version are spread over three labels, so only their texts joined in this
        // order give the whole.
        QCOMPARE(splash.Label1->text() + splash.Label3->text() + splash.Label4->text(), QString("Tonvera 1.2"));
        // The wording is left open; only the quotation marks around it and the italics are fixed.
        QVERIFY(splash.Label5->text().startsWith('"') && splash.Label5->text().endsWith('"'));
        QVERIFY(splash.Label5->font().italic());
        // Read with pointSizeF, because pointSize gives whole numbers and would lose the quarter
        // point.
        QCOMPARE(splash.Label1->font().pointSizeF(), 14.25);
        QCOMPARE(splash.Label2->font().pointSizeF(), 8.25);
        // A pixmap is null when its picture could not be loaded, which would otherwise show only
        // as an empty space.
        QVERIFY(!splash.Picture1->pixmap().isNull());
    }
};

// Creates the QApplication and runs the slots. The moc file is included after the class because
// the Q_OBJECT class is defined in this source file and the generated code needs its full
// definition.
QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
