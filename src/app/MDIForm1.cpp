#include "app/MDIForm1.h"

#include "app/ExerciseScroll.h"
#include "app/LauncherButton.h"
#include "app/Translations.h"
#include "app/UserGuide.h"
#include "app/formabout.h"
#include "app/frmSplash.h"
#include "exercise/Waits.h"
#include "midi/Midi_interface.h"
#include "midi/NoteNaming.h"
#include "options/optionsform.h"
#include "ui/FocusReturn.h"
#include "ui/MessageBoxes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Launcher strip and buttons, in twips as the layout gives them.
constexpr int stripHeightTwips = 1215;
// The step is 15 twips, one pixel, less than the button size: buttons 73 pixels wide stand 72
// pixels apart and overlap by one.
constexpr int buttonStepTwips = 1080;
constexpr int buttonSizeTwips = 1095;

} // namespace

MDIForm1::MDIForm1(Midi_interface &midi, MessageBoxes &boxes, ExerciseFactory *factory, QWidget *parent)
    : QMainWindow(parent), Picture1(new QWidget),
      // The access keys keep clear of the letters the exercise windows take.
      optionmnu(menuBar()->addAction(tr("&Options"))), aboutmnu(menuBar()->addAction(tr("Abo&ut"))),
      guidemnu(menuBar()->addMenu(tr("&Help"))->addAction(tr("&User guide"))),
      quitAction(new QAction(tr("Quit"), this)), mdiArea(new QMdiArea), midi_(midi), boxes_(boxes), factory_(factory)
{
    setObjectName("MDIForm1");
    setWindowTitle(tr(caption));
    setWindowIcon(QIcon(":/icons/tonvera.svg"));
    optionmnu->setObjectName("optionmnu");
    aboutmnu->setObjectName("aboutmnu");
    mdiArea->setObjectName("mdiArea");
    mdiArea->setBackground(palette().dark());

    buildLauncher();
    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Picture1);
    layout->addWidget(mdiArea, 1);
    setCentralWidget(central);
    // The frame starts at the size of the notes exercise, which opens first.
    resizeWithin(
        {Launcher::pixels(Launcher::exercises[0].mainWidthTwips), Launcher::pixels(Launcher::mainHeightTwips)});

    guidemnu->setObjectName("guidemnu");
    guidemnu->setShortcut(QKeySequence(Qt::Key_F1));
    quitAction->setObjectName("quitAction");
    quitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    addAction(quitAction);
    connect(optionmnu, &QAction::triggered, this, &MDIForm1::optionmnu_Click);
    connect(aboutmnu, &QAction::triggered, this, &MDIForm1::aboutmnu_Click);
    connect(guidemnu, &QAction::triggered, this, &MDIForm1::guidemnu_Click);
    connect(quitAction, &QAction::triggered, this, &MDIForm1::close);
}

void MDIForm1::buildLauncher()
{
    Picture1->setObjectName("Picture1");
    Picture1->setFixedHeight(Launcher::pixels(stripHeightTwips));
    Picture1->setAutoFillBackground(true);
    const int size = Launcher::pixels(buttonSizeTwips);
    for (int i = 0; i < Launcher::count; ++i) {
        auto *button = new LauncherButton(Picture1);
        button->setObjectName(QString("botton1_%1").arg(i));
        const QString title = QCoreApplication::translate("ExerciseVocabulary", Launcher::caption(i));
        button->setText(title);
        const QKeySequence key(Launcher::exercises[i].shortcut);
        button->setShortcut(key);
        button->setToolTip(QString("%1 (%2)").arg(title, key.toString(QKeySequence::NativeText)));
        button->setIcon(QIcon(Launcher::exercises[i].icon));
        button->setIconSize(QSize(48, 48));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setGeometry(Launcher::pixels(i * buttonStepTwips), 2, size, size);
        connect(button, &QToolButton::clicked, this, [this, i] { botton1_Click(i); });
        botton1[i] = button;
    }
    botton1[0]->setChecked(true);
}

void MDIForm1::MDIForm_Load()
{
    auto *splash = new frmSplash;
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->show();
    emit splashShown();
    PauseWithEvents(splashSeconds);
    // Shown before the splash closes, so that there is no moment without a window, which Qt could
    // take as the last one closing.
    show();
    splash->close();
    InitSettings();
    showExercise(0);
    fitExercise(0);
    focusExercise();
    emit startupFinished();
}

void MDIForm1::InitSettings()
{
    midi_.MidiDeviceId = Midi_interface::startDevice;
    midi_.InstrumentProgram = Midi_interface::startProgram;
    midi_.NoteVelocity = Midi_interface::startVelocity;
    midi_.MidiChannel = Midi_interface::startChannel;
    NoteNaming::program().setSystem(NoteNaming::startFor(Translations::spoken()));
    midi_.MidiIsOpen = false;
    CurrentExercise = 0;
    midi_.ToggleMidiOut();
    midi_.SelectInstrument(midi_.MidiChannel, midi_.InstrumentProgram, 0, 0);
}

void MDIForm1::botton1_Click(int Index)
{
    if (Index == CurrentExercise) {
        // The click has already switched the checkable button off, so the mark is put back.
        botton1[CurrentExercise]->setChecked(true);
        // The user may have closed the exercise window: the button opens
        // it again.
        if (!exerciseWindow(Index)) {
            showExercise(Index);
            focusExercise();
        }
        return;
    }
    botton1[CurrentExercise]->setChecked(false);
    CurrentExercise = static_cast<std::int16_t>(Index);
    // Worked out before any resizing, because resizeWithin() overwrites sizeSet_. A size other
    // than the one last set here counts as the user's choice and is kept; otherwise the frame
    // takes the table's size, for chords 7065 by 10050 twips, which is 471 by 670 pixels.
    const bool sizedByUser = size() != sizeSet_ || isMaximized() || isFullScreen();
    if (!sizedByUser) {
        resizeWithin({width(), Launcher::pixels(Launcher::mainHeightTwips)});
        resizeWithin({Launcher::pixels(Launcher::exercises[Index].mainWidthTwips), height()});
    }
    showExercise(Index);
    if (!sizedByUser)
        fitExercise(Index);
    focusExercise();
}

void MDIForm1::fitExercise(int index)
{
    // The sizes of the launcher table suit the exercise windows' own layout
    // at 96 dpi; with larger fonts a window may need more room, and the frame
    // grows until nothing of it is cut off, or up to the screen's edge, where
    // the exercise scrolls.
    if (!exerciseWindow(index))
        return;
    const auto *scroll = qobject_cast<const ExerciseScroll *>(open_[index]->widget());
    const QSize room = mdiArea->viewport()->size();
    const QSize before = size();
    growBy(scroll->roomNeeded(QWIDGETSIZE_MAX) - room);
    // Where the screen stops the frame short of the exercise's height, the
    // vertical scroll bar takes its width from the room: the frame widens by
    // it too while the screen allows, rather than scroll both ways.
    const QSize grown = room + (size() - before);
    growBy(scroll->roomNeeded(grown.height()) - grown);
}

void MDIForm1::growBy(QSize missing)
{
    missing = missing.expandedTo(QSize(0, 0));
    if (!missing.isNull())
        resizeWithin(size() + missing);
}

QSize MDIForm1::largestSize() const
{
    const QScreen *shown = screen();
    // Without a screen there is nothing to fit into, so Qt's own maximum stands in.
    if (!shown)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The window manager's frame counts too. It is known only once the
    // window is on screen, and window managers add it a little later: until
    // then a title bar's height is kept free.
    const QSize titleBar(0, style()->pixelMetric(QStyle::PM_TitleBarHeight));
    const QSize frame = (isVisible() ? frameGeometry().size() - size() : QSize(0, 0)).expandedTo(titleBar);
    return shown->availableGeometry().size() - frame;
}

void MDIForm1::resizeWithin(QSize wanted)
{
    resize(wanted.boundedTo(largestSize()));
    // Takes the size really reached, not the wanted one, since the screen or the window's minimum
    // size may have changed it; botton1_Click would otherwise mistake that for a resize by the
    // user.
    sizeSet_ = size();
}

void MDIForm1::focusExercise()
{
    QWidget *exercise = exerciseWindow(CurrentExercise);
    if (!exercise)
        return;
    mdiArea->setActiveSubWindow(open_[CurrentExercise]);
    // Focus already on a control inside the exercise stays there.
    if (!exercise->isAncestorOf(QApplication::focusWidget()))
        exercise->setFocus(Qt::OtherFocusReason);
}

void MDIForm1::showExercise(int index)
{
    if (exerciseWindow(index)) {
        mdiArea->setActiveSubWindow(open_[index]);
        return;
    }
    if (factory_ && factory_->open(index, *this))
        return;
    // An exercise without a window of its own yet: an empty window in its
    // place, opened the way every exercise window opens.
    auto *window = new QWidget;
    window->setObjectName(Launcher::window(index));
    window->setWindowTitle(QCoreApplication::translate("ExerciseVocabulary", Launcher::caption(index)));
    placeExercise(Launcher::exercises[index].vocabulary, window);
}

void MDIForm1::placeExercise(const ExerciseVocabulary &exercise, QWidget *window)
{
    const int index = Launcher::indexOf(exercise);
    QMdiSubWindow *sub = mdiArea->addSubWindow(new ExerciseScroll(window));
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowTitle(window->windowTitle());
    // Recorded before the others are closed, so that the new exercise is already in place and on
    // view while they go.
    open_[index] = sub;
    sub->showMaximized();
    for (const int other : Launcher::othersThan(index))
        closeExercise(other);
}

void MDIForm1::closeExercise(int index)
{
    // The close request passes through the subwindow to ExerciseScroll, which asks the exercise
    // window first. An exercise that isn't open is skipped.
    if (exerciseWindow(index))
        open_[index]->close();
}

QWidget *MDIForm1::exerciseWindow(int index) const
{
    // A closed subwindow deletes itself a little later; it is gone already.
    if (!open_[index] || open_[index]->isHidden())
        return nullptr;
    // The subwindow holds the ExerciseScroll, and the exercise is the widget inside that; callers
    // get the inner one, or nullptr.
    const auto *scroll = qobject_cast<QScrollArea *>(open_[index]->widget());
    return scroll ? scroll->widget() : nullptr;
}

void MDIForm1::optionmnu_Click()
{
    optionsform form(midi_, this, input_, microphone_);
    const FocusReturn focus(exerciseWindow(CurrentExercise));
    form.exec();
}

void MDIForm1::aboutmnu_Click()
{
    // Read at each opening, so the dialog shows what the service reports at that moment.
    formabout about(this, QString::fromStdString(midi_.service().synthesizerDetail()));
    const FocusReturn focus(exerciseWindow(CurrentExercise));
    about.exec();
}

void MDIForm1::guidemnu_Click()
{
    UserGuide guide(this);
    const FocusReturn focus(exerciseWindow(CurrentExercise));
    guide.exec();
}

void MDIForm1::closeEvent(QCloseEvent *event)
{
    bool cancel = false;
    // The question comes before anything is closed, so a refusal leaves the exercise as it was.
    MDIForm_Unload(cancel);
    if (cancel) {
        event->ignore();
        return;
    }
    mdiArea->closeAllSubWindows();
    event->accept();
}

void MDIForm1::keyPressEvent(QKeyEvent *event)
{
    QWidget *exercise = exerciseWindow(CurrentExercise);
    const auto outside = [exercise] {
        const QWidget *focus = QApplication::focusWidget();
        return focus != exercise && !exercise->isAncestorOf(focus);
    };
    if (!exercise || !outside() || event->text().isEmpty() || !event->text().front().isPrint()) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    // The focus moves first: the menu bar leaves its keyboard use when it
    // loses it, and the key, which the exercise window may not take, comes
    // back here no more. Where the focus cannot move (the frame is not the
    // active window), the key is not sent on: it would come back here again.
    focusExercise();
    if (outside()) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    QKeyEvent again(event->type(), event->key(), event->modifiers(), event->nativeScanCode(), event->nativeVirtualKey(),
        event->nativeModifiers(), event->text(), event->isAutoRepeat(), event->count());
    QCoreApplication::sendEvent(exercise, &again);
}

void MDIForm1::MDIForm_Unload(bool &Cancel)
{
    if (!boxes_.askYesNo(tr(exitQuestion).toStdString(), tr(caption).toStdString())) {
        Cancel = true;
        return;
    }
    quitting_ = true;
    midi_.ToggleMidiOut();
}
