#include "Storm.h"

#include "QueuedInput.h"
#include "exercise/Waits.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// The storm running now, for the report of a crash.
const Storm *running = nullptr;

void writeTrail()
{
    if (!running)
        return;
    const QByteArray text = "\n*** storm: " + running->trail().toLocal8Bit() + "\n";
    ssize_t ignored = write(STDERR_FILENO, text.constData(), static_cast<size_t>(text.size()));
    (void)ignored;
}

void crashed(int signal)
{
    writeTrail();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

struct KeyChoice {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

KeyChoice letter(int index, Qt::KeyboardModifiers modifiers)
{
    const auto key = static_cast<Qt::Key>(Qt::Key_A + index);
    QString text = QChar('a' + index);
    if (modifiers & Qt::ShiftModifier)
        text = text.toUpper();
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier))
        text.clear();
    return {key, modifiers, text};
}

QString describe(const QWidget *w)
{
    QString text;
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        text = button->text();
    const QWidget *window = w->window();
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        if (qobject_cast<const QMdiSubWindow *>(p)) {
            window = p;
            break;
        }
    }
    return QString("%1 \"%2\" '%3'%4 in %5")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), text,
            w->isEnabled() ? QString() : QString(" (disabled)"),
            window ? (window->objectName().isEmpty() ? window->windowTitle() : window->objectName()) : QString("?"));
}

template <class Pick> QList<QWidget *> controls(QWidget *top, Pick pick)
{
    QList<QWidget *> found;
    for (QWidget *w : top->findChildren<QWidget *>())
        if (w->isVisible() && pick(w))
            found << w;
    return found;
}

bool isControl(QWidget *w)
{
    return qobject_cast<QAbstractButton *>(w) || qobject_cast<QComboBox *>(w) || qobject_cast<QSlider *>(w)
        || qobject_cast<QAbstractItemView *>(w);
}

} // namespace

Storm::Storm(std::uint64_t seed, long events, Hooks hooks)
    : seed_(seed), events_(events), hooks_(std::move(hooks)), random_(seed)
{
}

QString Storm::run()
{
    running = this;
    for (const int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS})
        std::signal(signal, crashed);
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(writeTrail);
#endif
    QEventLoop loop;
    loop_ = &loop;
    // Input queued before the end can still be on its way when the storm
    // has ended (a menu entry's click that opens a modal window on a loaded
    // machine, input a playback held back and hands back later): whatever
    // window opens after the end, also while the test goes on, is closed
    // from inside its own loop.
    QObject::connect(&sweeper_, &QTimer::timeout, this, [this] {
        if (finished_)
            closeLeftoverWindow();
    });
    sweeper_.start(20);
    schedule(0);
    loop.exec();
    loop_ = nullptr;
    running = nullptr;
    return failure_;
}

void Storm::schedule(int ms) { QTimer::singleShot(ms, Qt::PreciseTimer, this, &Storm::step); }

QWidget *Storm::inputWindow() const
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return hooks_.mainWindow;
}

void Storm::step()
{
    if (finished_)
        return;
    if (made_ >= events_ || !failure_.isEmpty()) {
        windDown();
        return;
    }
    const bool nested = depth_ > 0;
    level_ = depth_;
    const bool modal = QApplication::activePopupWidget() || QApplication::activeModalWidget();
    if (!nested) {
        queuedAtDepth_ = 0;
        if (hooks_.check)
            failure_ = hooks_.check();
        if (!failure_.isEmpty()) {
            windDown();
            return;
        }
        settleNewSliders();
    } else if (!modal) {
        // Inside a wait: a few events queued, then the wait runs out.
        if (queuedAtDepth_ >= 3) {
            schedule(2);
            return;
        }
        ++queuedAtDepth_;
    }
    // Most of the time events follow each other at once; now and then a
    // moment passes, so that waits end and timers run between them.
    if (!nested && chance(0.08)) {
        const int pause = chance(0.9) ? below(3) : 5 + below(40);
        remember(QString("pause %1 ms").arg(pause));
        ++made_;
        schedule(pause);
        return;
    }
    // The next event is due before this one runs: if it starts an event
    // loop (a modal window, a wait), the storm goes on inside it. From the
    // main loop a few events come at once, as quick input does (and the
    // windows repaint once for them).
    schedule(0);
    const int batch = nested ? 1 : 1 + below(6);
    for (int i = 0; i < batch && made_ < events_; ++i) {
        if (!nested && i > 0)
            settleNewSliders(); // the event before may have opened a window
        ++made_;
        ++depth_;
        deepest_ = std::max(deepest_, level_);
        // Where the program takes input at once, most events go straight
        // to their widget; inside a wait they are queued by the window system.
        act(modal || !nested ? !chance(0.2) : false);
        --depth_;
    }
}

bool Storm::closeLeftoverWindow()
{
    if (QWidget *popup = QApplication::activePopupWidget()) {
        popup->close();
        return true;
    }
    if (QWidget *modal = QApplication::activeModalWidget()) {
        modal->close();
        return true;
    }
    return false;
}

void Storm::windDown()
{
    if (closeLeftoverWindow()) {
        quietTurns_ = 0;
        schedule(0);
        return;
    }
    // A playback that holds input back hands it back once it has ended.
    if (depth_ > 0 || InputHeldBack()) {
        schedule(2);
        return;
    }
    // Input queued before the end may still be on its way (a click on a
    // menu entry that opens a modal window): the storm ends only after a few
    // quiet turns of the event loop, with its next step always due, so that
    // such a window is closed from inside its own loop.
    if (++quietTurns_ < 5) {
        schedule(2);
        return;
    }
    finished_ = true;
    loop_->quit();
}

QString Storm::act(bool direct)
{
    QWidget *top = inputWindow();
    const bool popup = top == QApplication::activePopupWidget() && top;
    if (popup)
        return chance(0.5) ? click(top, direct) : key(top, direct);
    // A modal window is closed sooner than the main window, as a user does.
    if (top != hooks_.mainWindow && chance(0.08))
        return closeWindow(top, direct);
    const int roll = below(100);
    if (roll < 50)
        return click(top, direct);
    if (roll < 77)
        return key(top, direct);
    if (roll < 91)
        return moveSlider(top, direct);
    if (roll < 94)
        return closeWindow(top, direct);
    if (roll < 97 && top == hooks_.mainWindow)
        return menuEntry(direct);
    if (roll < 98 && hooks_.midi) {
        const QString burst = hooks_.midi(random_);
        remember("midi: " + burst);
        return burst;
    }
    if (hooks_.systemChange) {
        const QString change = hooks_.systemChange(random_);
        remember("system: " + change);
        return change;
    }
    return key(top, direct);
}

QString Storm::click(QWidget *top, bool direct)
{
    // A user mostly works in the window in front, now and then reaching
    // for the launcher or the menu.
    QList<QWidget *> found;
    if (top == hooks_.mainWindow && chance(0.8))
        if (auto *area = top->findChild<QMdiArea *>(); area && area->activeSubWindow())
            found = controls(area->activeSubWindow(), isControl);
    if (found.isEmpty())
        found = controls(top, isControl);
    if (found.isEmpty())
        return key(top, direct);
    QWidget *target = found[below(static_cast<int>(found.size()))];
    QPoint at = target->rect().center();
    QString where;
    if (auto *view = qobject_cast<QAbstractItemView *>(target)) {
        // A row of a list (the open list of a drop-down).
        const int rows = view->model() ? view->model()->rowCount(view->rootIndex()) : 0;
        if (rows > 0) {
            const QModelIndex index = view->model()->index(below(rows), 0, view->rootIndex());
            view->scrollTo(index);
            at = view->visualRect(index).center();
            where = QString(" row %1").arg(index.row());
        }
        target = view->viewport();
    } else if (qobject_cast<QSlider *>(target)) {
        at = QPoint(below(std::max(1, target->width())), below(std::max(1, target->height())));
    }
    const QString event = QString("%1 click on %2%3").arg(direct ? "direct" : "queued", describe(target), where);
    remember(event);
    if (direct)
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
    else
        QueuedInput::click(target, at);
    return event;
}

QString Storm::key(QWidget *top, bool direct)
{
    KeyChoice choice {};
    const int roll = below(100);
    if (roll < 30) {
        const Qt::KeyboardModifiers modifiers
            = chance(0.8) ? Qt::NoModifier : (chance(0.5) ? Qt::ShiftModifier : Qt::ControlModifier);
        choice = letter(below(26), modifiers);
    } else if (roll < 50) {
        const int shortcuts[] = {'N' - 'A', 'R' - 'A', 'V' - 'A', 'S' - 'A'};
        choice = letter(shortcuts[below(4)], Qt::NoModifier);
    } else if (roll < 60) {
        const int mnemonics[] = {'N' - 'A', 'R' - 'A', 'V' - 'A'};
        choice = letter(mnemonics[below(3)], Qt::AltModifier);
    } else if (roll < 70) {
        const int digit = below(10);
        choice = {static_cast<Qt::Key>(Qt::Key_0 + digit), Qt::NoModifier, QString::number(digit)};
    } else {
        const KeyChoice others[] = {
            {Qt::Key_Escape, Qt::NoModifier, QString(QChar(27))},
            {Qt::Key_Return, Qt::NoModifier, QString("\r")},
            {Qt::Key_Tab, Qt::NoModifier, QString("\t")},
            {Qt::Key_Backtab, Qt::ShiftModifier, QString()},
            {Qt::Key_Space, Qt::NoModifier, QString(" ")},
            {Qt::Key_Down, Qt::NoModifier, QString()},
            {Qt::Key_Up, Qt::NoModifier, QString()},
            {Qt::Key_Left, Qt::NoModifier, QString()},
            {Qt::Key_Right, Qt::NoModifier, QString()},
            {Qt::Key_PageUp, Qt::NoModifier, QString()},
            {Qt::Key_End, Qt::NoModifier, QString()},
        };
        choice = others[below(static_cast<int>(std::size(others)))];
    }
    QWidget *focus = QApplication::focusWidget();
    QWidget *target = focus && focus->window() == top ? focus : top;
    const QString event = QString("%1 key %2 to %3")
                              .arg(direct ? "direct" : "queued", QKeySequence(choice.key | choice.modifiers).toString(),
                                  describe(target));
    remember(event);
    if (direct) {
        QTest::keyClick(target, choice.key, choice.modifiers);
        return event;
    }
    // While a wait runs: now and then the key is held (the window system
    // repeats it), or pressed several times in a burst.
    const int roll2 = below(100);
    if (roll2 < 10) {
        const int repeats = 1 + below(40);
        remember(QString("  held, %1 repeats").arg(repeats));
        QueuedInput::heldKey(top, choice.key, choice.modifiers, choice.text, repeats);
    } else if (roll2 < 20) {
        const int presses = 2 + below(12);
        remember(QString("  pressed %1 times").arg(presses));
        for (int i = 0; i < presses; ++i)
            QueuedInput::key(top, choice.key, choice.modifiers, choice.text);
    } else {
        QueuedInput::key(top, choice.key, choice.modifiers, choice.text);
    }
    return event;
}

QString Storm::moveSlider(QWidget *top, bool direct)
{
    const QList<QWidget *> found
        = controls(top, [](QWidget *w) { return qobject_cast<QSlider *>(w) && w->isEnabled(); });
    if (found.isEmpty())
        return key(top, direct);
    auto *slider = static_cast<QSlider *>(found[below(static_cast<int>(found.size()))]);
    // Pauses are slider values: mostly none or tiny ones, sometimes real.
    const int span = slider->maximum() - slider->minimum();
    const int value = sliderValue(slider->minimum(), slider->maximum());
    const QString event = QString("%1 slider %2 to %3").arg(direct ? "direct" : "queued", describe(slider)).arg(value);
    remember(event);
    if (direct) {
        slider->setValue(value);
        return event;
    }
    const int x = span > 0
        ? static_cast<int>(static_cast<long long>(value - slider->minimum()) * (slider->width() - 1) / span)
        : 0;
    QueuedInput::click(slider, QPoint(x, slider->height() / 2));
    return event;
}

int Storm::sliderValue(int minimum, int maximum)
{
    const int span = maximum - minimum;
    const int roll = below(100);
    if (roll >= 99)
        return minimum + below(span + 1);
    if (roll >= 96)
        return minimum + below(std::max(1, span / 5));
    if (roll >= 75)
        return minimum + below(std::max(1, span / 40));
    return minimum;
}

// A window opens with its sliders at their starting values, which as pauses
// are real ones (a second or so): like a user who sets them first, the storm
// moves each new slider to a value of its own choice, mostly small.
void Storm::settleNewSliders()
{
    for (QWidget *w :
        controls(hooks_.mainWindow, [](QWidget *w) { return qobject_cast<QSlider *>(w) && w->isEnabled(); })) {
        if (sliders_.contains(w))
            continue;
        sliders_.insert(w);
        connect(w, &QObject::destroyed, this, [this, w] { sliders_.remove(w); });
        auto *slider = static_cast<QSlider *>(w);
        const int value = sliderValue(slider->minimum(), slider->maximum());
        remember(QString("direct slider %1 to %2 (new)").arg(describe(slider)).arg(value));
        slider->setValue(value);
    }
}

QString Storm::closeWindow(QWidget *top, bool direct)
{
    QWidget *window = top;
    if (top == hooks_.mainWindow && chance(0.8)) {
        auto *area = top->findChild<QMdiArea *>();
        QMdiSubWindow *sub = area ? area->activeSubWindow() : nullptr;
        if (sub && sub->isVisible()) {
            const QString event = QString("%1 close of %2").arg(direct ? "direct" : "queued", describe(sub));
            remember(event);
            if (direct)
                sub->close();
            else
                QueuedInput::key(top, Qt::Key_F4, Qt::ControlModifier, QString());
            return event;
        }
    }
    const QString event = QString("%1 close of window %2").arg(direct ? "direct" : "queued", window->objectName());
    remember(event);
    if (direct)
        window->close();
    else
        QueuedInput::close(window);
    return event;
}

QString Storm::menuEntry(bool direct)
{
    auto *bar = hooks_.mainWindow->findChild<QMenuBar *>();
    const QList<QAction *> actions = bar ? bar->actions() : QList<QAction *>();
    if (actions.isEmpty())
        return key(hooks_.mainWindow, direct);
    QAction *action = actions[below(static_cast<int>(actions.size()))];
    const QString event = QString("%1 menu \"%2\"").arg(direct ? "direct" : "queued", action->text());
    remember(event);
    if (direct)
        action->trigger();
    else
        QueuedInput::click(bar, bar->actionGeometry(action).center());
    return event;
}

void Storm::remember(const QString &event)
{
    recent_.push_back(QString("#%1 (nesting %2) %3").arg(made_).arg(level_).arg(event));
    if (recent_.size() > 40)
        recent_.pop_front();
}

QString Storm::trail() const
{
    QString text = QString("seed %1, event %2 of %3; the last events:").arg(seed_).arg(made_).arg(events_);
    for (const QString &event : recent_)
        text += "\n  " + event;
    return text;
}
