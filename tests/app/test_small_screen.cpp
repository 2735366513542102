#include "MainWindowApp.h"
#include "midi/MidiInput.h"
#include "options/optionsform.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryFile>
#include <QTest>
#include <QToolButton>

#include <cstdlib>
#include <memory>

// The main window on a small screen: a netbook's 1024 × 600 pixels, or (with
// TONVERA_TEST_SCREEN and QT_SCALE_FACTOR=2) a screen at 200 % scaling. The
// offscreen platform is given that screen before the application starts.

namespace {

// The controls the user works: buttons, sliders and lists.
QList<QWidget *> controlsOf(QWidget *exercise)
{
    // isVisibleTo() leaves out controls that are hidden within the exercise, but keeps those
    // merely scrolled out of sight, which are the ones to be tested.
    QList<QWidget *> out;
    for (QWidget *w : exercise->findChildren<QWidget *>())
        if ((qobject_cast<QAbstractButton *>(w) || qobject_cast<QAbstractSlider *>(w) || qobject_cast<QComboBox *>(w))
            && w->isVisibleTo(exercise))
            out << w;
    return out;
}

// Every exercise window; with listening, each also with the microphone
// listening, its pitch view shown.
void windowRows(bool listening)
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("listening");
    for (int i = 0; i < Launcher::count; ++i) {
        QTest::newRow(Launcher::caption(i)) << i << false;
        if (listening)
            QTest::newRow(qPrintable(QString("%1, listening").arg(Launcher::caption(i)))) << i << true;
    }
}

// Starts the main window with the exercise of index open, and the
// microphone listening from then on if asked; false when the window is never
// shown or its pitch view does not show.
bool startWith(MainWindowApp<> &app, int index, bool listening = false)
{
    app.start();
    if (!QTest::qWaitForWindowExposed(&app.window))
        return false;
    if (index != 0)
        QTest::mouseClick(app.window.botton1[index], Qt::LeftButton);
    if (listening)
        emit app.microphone.listeningChanged(true);
    QCoreApplication::processEvents();
    return !listening || app.window.exerciseWindow(index)->findChild<QWidget *>("pitchview")->isVisible();
}

} // namespace

class TestSmallScreen : public QObject {
    Q_OBJECT

private slots:
    void everyControlCanBeScrolledIntoView_data() { windowRows(true); }
    void everyControlCanBeScrolledIntoView()
    {
        QFETCH(int, index);
        QFETCH(bool, listening);
        MainWindowApp<> app;
        QVERIFY(startWith(app, index, listening));

        const QRect available = app.window.screen()->availableGeometry();
        QVERIFY2(app.window.frameGeometry().width() <= available.width()
                && app.window.frameGeometry().height() <= available.height(),
            qPrintable(QString("%1x%2 on %3x%4")
                           .arg(app.window.frameGeometry().width())
                           .arg(app.window.frameGeometry().height())
                           .arg(available.width())
                           .arg(available.height())));

        QWidget *exercise = app.window.exerciseWindow(index);
        QVERIFY(exercise);
        auto *scroll = qobject_cast<QScrollArea *>(exercise->parentWidget()->parentWidget());
        QVERIFY(scroll);
        QWidget *viewport = scroll->viewport();
        const QRect seen = QRect(viewport->mapTo(&app.window, QPoint(0, 0)), viewport->size());
        QVERIFY(app.window.rect().contains(seen));
        const QList<QWidget *> controls = controlsOf(exercise);
        QVERIFY(controls.size() > 10);
        for (QWidget *control : controls) {
            scroll->ensureWidgetVisible(control, 0, 0);
            const QRect at(control->mapTo(viewport, QPoint(0, 0)), control->size());
            QVERIFY2(viewport->rect().contains(at), qPrintable(control->objectName()));
        }
    }

    // The statistics window opens on the screen, where it leaves the
    // verdict and the buttons of Controls in view.
    void statisticsLeaveTheControlsInView_data() { windowRows(false); }
    void statisticsLeaveTheControlsInView()
    {
        QFETCH(int, index);
        MainWindowApp<> app;
        QVERIFY(startWith(app, index));
        QWidget *exercise = app.window.exerciseWindow(index);
        QVERIFY(exercise);
        QTest::keyClick(exercise, Qt::Key_T);
        auto *statistics = exercise->findChild<QWidget *>(QStringLiteral("statisticswindow"));
        QVERIFY(statistics && statistics->isVisible());
        const QRect placed = statistics->frameGeometry();
        QVERIFY(app.window.screen()->availableGeometry().contains(placed));
        for (const char *name : {"New", "Repeat", "Reveal", "stopnoise", "Statistics", "rightwronglabel"}) {
            auto *control = exercise->findChild<QWidget *>(QString::fromLatin1(name));
            QVERIFY(control);
            const QRect at(control->mapToGlobal(QPoint(0, 0)), control->size());
            QVERIFY2(!placed.intersects(at), name);
        }
    }

    // Where the screen has the width for the exercise and the vertical
    // scroll bar beside it, the frame takes it: the exercise scrolls only
    // up and down, and the piano's last key (B) is seen whole.
    void scrollsOnlyUpAndDownWhereTheScreenIsWideEnough_data() { windowRows(true); }
    void scrollsOnlyUpAndDownWhereTheScreenIsWideEnough()
    {
        QFETCH(int, index);
        QFETCH(bool, listening);
        MainWindowApp<> app;
        QVERIFY(startWith(app, index, listening));
        QWidget *exercise = app.window.exerciseWindow(index);
        QVERIFY(exercise);
        auto *scroll = qobject_cast<QScrollArea *>(exercise->parentWidget()->parentWidget());
        QVERIFY(scroll);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();

        // The screen is wide enough: the frame's parts beside the exercise,
        // the exercise at its smallest and the bar.
        const int available = app.window.screen()->availableGeometry().width();
        const int beside = app.window.frameGeometry().width() - scroll->width();
        const int bar = scroll->verticalScrollBar()->sizeHint().width();
        QVERIFY2(beside + exercise->minimumSizeHint().width() + bar <= available,
            qPrintable(QString("%1 + %2 + %3 > %4")
                           .arg(beside)
                           .arg(exercise->minimumSizeHint().width())
                           .arg(bar)
                           .arg(available)));

        QVERIFY(!scroll->horizontalScrollBar()->isVisible());
        QVERIFY(exercise->width() >= exercise->minimumSizeHint().width());
        QVERIFY(app.window.frameGeometry().width() <= available);
        if (auto *lastKey = exercise->findChild<QWidget *>(QStringLiteral("tasto_11"))) {
            QWidget *viewport = scroll->viewport();
            const QRect seen(lastKey->mapTo(viewport, QPoint(0, 0)), lastKey->size());
            QVERIFY2(viewport->rect().contains(seen),
                qPrintable(QString("%1,%2 %3x%4 in %5x%6")
                               .arg(seen.x())
                               .arg(seen.y())
                               .arg(seen.width())
                               .arg(seen.height())
                               .arg(viewport->width())
                               .arg(viewport->height())));
        }
    }

    // Options, with the keyboards and the microphone, opens whole on the
    // screen.
    void optionsFitTheScreen()
    {
        MainWindowApp<> app;
        app.start();
        MidiInput input(app.midi);
        optionsform form(app.midi, &app.window, &input, &app.microphone);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QRect available = form.screen()->availableGeometry();
        QVERIFY2(available.contains(form.frameGeometry()),
            qPrintable(QString("%1x%2 on %3x%4")
                           .arg(form.frameGeometry().width())
                           .arg(form.frameGeometry().height())
                           .arg(available.width())
                           .arg(available.height())));
    }

    // Launcher, menu and exercise all on screen: the frame opens within the
    // available area even when the launcher table asks for more.
    void framesStayOnTheScreenWhenSwitching()
    {
        MainWindowApp<> app;
        app.start();
        QVERIFY(QTest::qWaitForWindowExposed(&app.window));
        const QSize available = app.window.screen()->availableGeometry().size();
        for (int index : {1, 2, 3, 4, 0}) {
            QTest::mouseClick(app.window.botton1[index], Qt::LeftButton);
            QVERIFY(app.window.frameGeometry().height() <= available.height());
            QVERIFY(app.window.frameGeometry().width() <= available.width());
        }
    }
};

// Written out in place of QTEST_MAIN because the platform must be chosen before QApplication is
// constructed.
int main(int argc, char *argv[])
{
    const QByteArray size
        = qEnvironmentVariableIsSet("TONVERA_TEST_SCREEN") ? qgetenv("TONVERA_TEST_SCREEN") : QByteArray("1024x600");
    // "1024x600" gives the two parts 1024 and 600. Any other number of parts ends the program with
    // status 2 before a test runs.
    const QList<QByteArray> sides = size.split('x');
    // The file is deleted when this object goes, so it has to live on while the application
    // starts.
    QTemporaryFile config;
    if (sides.size() != 2 || !config.open())
        return 2;
    // Both sides go into the JSON unquoted, so they must be plain numbers.
    config.write(QByteArray(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": )") + sides[0]
        + R"(, "height": )" + sides[1] + R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    // The platform opens the file by its name, so the text must have left the buffer by then.
    config.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    TestSmallScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_small_screen.moc"
