/*
 * Builds a dialog of credits in one framed column, with a Close button below the frame. The
 * constructor does all the work: the initializer list creates the labels inside Frame1, and the
 * body sets the picture, the link and the layouts. Following the link opens a UserGuide on top,
 * and this dialog stays open beneath it.
 */
#include "app/formabout.h"

#include "app/UserGuide.h"
#include "ui/FocusReturn.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The parent owns the label. Sizes such as 8.25 need setPointSizeF, as setPointSize takes whole
// points only.
QLabel *arialLabel(QWidget *parent, const char *name, const QString &text, double points)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    QFont font("Arial");
    font.setPointSizeF(points);
    l->setFont(font);
    l->setWordWrap(true);
    return l;
}

} // namespace

// Members are initialized in the order the class declares them, so Frame1 must stay declared ahead
// of the labels that take it as parent.
formabout::formabout(QWidget *parent, const QString &sound)
    : QDialog(parent), Frame1(new QFrame(this)), Label2(arialLabel(Frame1, "Label2", "Tonvera", 14.25)),
      Label4(arialLabel(Frame1, "Label4", tr("Release %1   18 December 2026").arg(TONVERA_VERSION), 8.25)),
      Label1(arialLabel(Frame1, "Label1",
          tr("Ear training for musicians: notes, intervals, chords, scales and harmony. "
             "Made by the Tonvera developers. Free software under the GNU General Public "
             "License, version 3 or later."),
          8.25)),
      Label3(arialLabel(Frame1, "Label3",
          tr("Sound by FluidSynth with a General MIDI SoundFont of your system; "
             "MIDI ports through RtMidi; windows by Qt."),
          8.25)),
      soundfontlabel(arialLabel(Frame1, "soundfontlabel", sound, 8.25)),
      FreeLink1(arialLabel(Frame1, "FreeLink1", QString(), 8.25)), Picture1(new QLabel(Frame1))
{
    setObjectName("formabout");
    setWindowTitle(tr("About Tonvera 1.2"));
    Frame1->setObjectName("Frame1");
    Frame1->setFrameShape(QFrame::Box);
    Picture1->setObjectName("Picture1");
    // A hidden label takes no room in the layout, so an empty sound leaves no gap.
    soundfontlabel->setVisible(!sound.isEmpty());
    Picture1->setFixedSize(355, 135);
    // scaled() ignores the aspect ratio by default, so the picture fills exactly the label's fixed
    // size.
    Picture1->setPixmap(QPixmap(":/pictures/about.svg").scaled(355, 135));
    Picture1->setAccessibleName(
        tr("A C major arpeggio on a staff, each note above the key that sounds it, on a keyboard strip"));

    // The path goes into an HTML attribute, so a character such as & in a folder name must be
    // escaped.
    FreeLink1->setText(tr("<a href=\"%1\">User guide</a> (F1)")
                           .arg(QUrl::fromLocalFile(UserGuide::path()).toString().toHtmlEscaped()));
    FreeLink1->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // The handler ignores the link's address and lets UserGuide find the file itself. exec()
    // returns only when the guide is closed, so the guide can live on the stack.
    connect(FreeLink1, &QLabel::linkActivated, this, [this] {
        UserGuide guide(this);
        const FocusReturn focus;
        guide.exec();
    });

    auto *inner = new QVBoxLayout(Frame1);
    // The order of this list is the order on screen, from top to bottom.
    for (QWidget *w : {static_cast<QWidget *>(Label2), static_cast<QWidget *>(Label4), static_cast<QWidget *>(Label1),
             static_cast<QWidget *>(Label3), static_cast<QWidget *>(soundfontlabel), static_cast<QWidget *>(FreeLink1),
             static_cast<QWidget *>(Picture1)})
        inner->addWidget(w);
    // Escape closes it as every dialog; Return too, on the Close button,
    // which has the focus from the start.
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    Close = buttons->button(QDialogButtonBox::Close);
    Close->setObjectName("Close");
    Close->setDefault(true);
    Close->setFocus();
    // The Close button has the reject role, so a click on it arrives as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *outer = new QVBoxLayout(this);
    outer->addWidget(Frame1);
    outer->addWidget(buttons);
}
