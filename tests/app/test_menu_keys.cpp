#include "MainWindowApp.h"
#include "XDesktop.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <cstdint>

namespace {

// Long enough for a loaded machine; a key that goes nowhere fails after it.
constexpr int settleMs = 20000;

// Keys typed on the X server's keyboard through XTEST (xdotool), so that the
// server and the window manager route them by the focus as they route a
// user's. One key at a time, each once the program has settled from the
// one before: the key has come back from the server, and the window that is
// to take the next one has the focus (a dialog's only once the window
// manager has activated it), as a user waits to see a dialog before typing
// on. It types from the event loop, so it goes on inside the loops of the
// dialogs it opens.
class Typist : public QObject, public QAbstractNativeEventFilter {
public:
    explicit Typist(QWidget &mainWindow) : mainWindow_(mainWindow)
    {
        qApp->installNativeEventFilter(this);
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this, &Typist::step);
    }
    ~Typist() override { qApp->removeNativeEventFilter(this); }

    // xdotool's key names: "alt", "Return", "alt+h".
    void type(const QStringList &keys)
    {
        keys_ = keys;
        next_ = 0;
        failure_.clear();
        deadline_.setRemainingTime(settleMs);
        timer_.start();
    }
    bool isTyping() const { return timer_.isActive(); }
    const QString &failure() const { return failure_; }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        // An xcb event starts with its type; the top bit marks one sent by a
        // client. 3 is KeyRelease.
        constexpr std::uint8_t keyRelease = 3;
        if (eventType == "xcb_generic_event_t" && (*static_cast<const std::uint8_t *>(message) & 0x7f) == keyRelease)
            ++releasesSeen_;
        return false;
    }

private:
    // Where the next key is to go has the keyboard: an open menu, else the
    // modal dialog, else the main window.
    bool settled() const
    {
        if (releasesSeen_ < releasesAwaited_)
            return false;
        if (QWidget *popup = QApplication::activePopupWidget())
            return popup->isVisible() && popup->windowHandle() && popup->windowHandle()->isExposed();
        QWidget *modal = QApplication::activeModalWidget();
        QWidget *expected = modal ? modal : &mainWindow_;
        return expected->windowHandle() && QGuiApplication::focusWindow() == expected->windowHandle();
    }

    void step()
    {
        if (!settled()) {
            if (deadline_.hasExpired())
                giveUp();
            return;
        }
        if (next_ == keys_.size()) {
            timer_.stop();
            return;
        }
        const QString key = keys_.at(next_++);
        // Every key of a chord ("alt+h") comes back released.
        releasesAwaited_ = releasesSeen_ + key.count('+') + 1;
        if (QProcess::execute("xdotool", {"key", key}) != 0) {
            failure_ = "xdotool could not type " + key;
            timer_.stop();
            return;
        }
        deadline_.setRemainingTime(settleMs);
    }

    // Closes whatever it opened, so that the test goes on to report.
    void giveUp()
    {
        const QWindow *focus = QGuiApplication::focusWindow();
        QWidget *modal = QApplication::activeModalWidget();
        failure_ = QString("after %1 of %2 the program did not settle: %3 of %4 key releases came back, "
                           "the focus is on \"%5\", the modal window is \"%6\"")
                       .arg(next_)
                       .arg(keys_.join(' '))
                       .arg(releasesSeen_)
                       .arg(releasesAwaited_)
                       .arg(focus ? focus->title() : QString("none"))
                       .arg(modal ? modal->windowTitle() : QString("none"));
        timer_.stop();
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        if (modal)
            modal->close();
    }

    QWidget &mainWindow_;
    QTimer timer_;
    QStringList keys_;
    qsizetype next_ = 0;
    QDeadlineTimer deadline_;
    QString failure_;
    unsigned releasesSeen_ = 0;
    unsigned releasesAwaited_ = 0;
};

} // namespace

class TestMenuKeys : public QObject {
    Q_OBJECT

public:
    explicit TestMenuKeys(const XDesktop &desktop) : desktop_(desktop) {}

private slots:
    void initTestCase()
    {
        if (!desktop_.isRunning())
            QSKIP(qPrintable("needs an X server and window manager of its own (Debian packages xvfb, openbox): "
                + QString::fromStdString(desktop_.failure())));
        if (QStandardPaths::findExecutable("xdotool").isEmpty())
            QSKIP("needs xdotool to type on the X server's keyboard (Debian package xdotool)");
    }

    // Every way through the menu bar by keyboard, and the dialogs and guide
    // it opens, leaves the exercise window's keys working at once: a letter
    // N asks, a letter answers, T shows the statistics.
    void keysWorkAfterwards_data()
    {
        // clang-format off
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("Alt, Escape") << QStringList {"alt", "Escape"};
        QTest::newRow("Options, Escape") << QStringList {"alt", "Return", "Escape"};
        QTest::newRow("Options, Return") << QStringList {"alt", "Return", "Return"};
        QTest::newRow("About, Escape") << QStringList {"alt", "Right", "Return", "Escape"};
        QTest::newRow("Help menu, Escape") << QStringList {"alt+h", "Escape"};
        QTest::newRow("User guide from the menu") << QStringList {"alt+h", "Return", "Escape"};
        QTest::newRow("User guide, F1") << QStringList {"F1", "Escape"};
        // clang-format on
    }
    void keysWorkAfterwards()
    {
        QFETCH(QStringList, keys);
        MainWindowApp<> app;
        app.start();
        QVERIFY(QTest::qWaitForWindowActive(&app.window, settleMs));
        QWidget *notes = app.window.exerciseWindow(0);
        QVERIFY(notes);
        QTRY_VERIFY_WITH_TIMEOUT(notes->isAncestorOf(QApplication::focusWidget()) || notes->hasFocus(), settleMs);

        Typist typist(app.window);
        typist.type(keys);
        QTRY_VERIFY_WITH_TIMEOUT(!typist.isTyping(), 4 * settleMs);
        QVERIFY2(typist.failure().isEmpty(), qPrintable(typist.failure()));
        QVERIFY(!QApplication::activeModalWidget());
        // The menu bar keeps the focus only while it is in keyboard use, with
        // an item lit.
        QWidget *focus = QApplication::focusWidget();
        QVERIFY2(focus == notes || notes->isAncestorOf(focus) || app.window.menuBar()->activeAction(),
            qPrintable(QString("the focus is on %1").arg(focus ? focus->metaObject()->className() : "nothing")));

        // One note a question, the window's first setting: C answers it.
        auto *questions = notes->findChild<QLabel *>("questlabel");
        auto *answers = notes->findChild<QLabel *>("anslabel");
        const int asked = questions->text().toInt();
        const int answered = answers->text().toInt();
        typist.type({"n"});
        QTRY_COMPARE_WITH_TIMEOUT(questions->text().toInt(), asked + 1, settleMs);
        typist.type({"c"});
        QTRY_COMPARE_WITH_TIMEOUT(answers->text().toInt(), answered + 1, settleMs);
        typist.type({"t"});
        QTRY_VERIFY_WITH_TIMEOUT(notes->findChild<QWidget *>("statisticswindow")
                && notes->findChild<QWidget *>("statisticswindow")->isVisible(),
            settleMs);
        QVERIFY2(typist.failure().isEmpty(), qPrintable(typist.failure()));
    }

private:
    const XDesktop &desktop_;
};

int main(int argc, char *argv[])
{
    // The desktop comes before the application, which connects to it.
    const XDesktop desktop;
    QApplication app(argc, argv);
    TestMenuKeys test(desktop);
    return QTest::qExec(&test, argc, argv);
}

#include "test_menu_keys.moc"
