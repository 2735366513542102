/*
 * Builds a frameless window of fixed size whose picture is itself a label, with the texts as its
 * children laid out on top of it. Everything is set up in the constructor; showing and closing the
 * window is left to the caller.
 */
#include "app/frmSplash.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

// The transparent background lets the picture show through behind the text.
QLabel *label(QWidget *parent, const char *name, const QString &text, double points, bool italic = false,
    const char *colour = "#1d2b4f")
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    QFont font("Arial");
    font.setPointSizeF(points);
    font.setItalic(italic);
    l->setFont(font);
    l->setStyleSheet(QString("color: %1; background: transparent;").arg(colour));
    return l;
}

} // namespace

frmSplash::frmSplash(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), Picture1(new QLabel(this)),
      Label1(label(Picture1, "Label1", "Ton", 14.25)),
      Label3(label(Picture1, "Label3", "vera", 14.25, false, "#c0392b")),
      Label4(label(Picture1, "Label4", " 1.2", 14.25)),
      Label5(label(Picture1, "Label5", tr("\"Hear it, name it, know it.\""), 8.25, true)),
      Label2(label(Picture1, "Label2", tr("Made by the Tonvera developers. Free to use and share."), 8.25))
{
    setObjectName("frmSplash");
    setFixedSize(353, 175);
    Picture1->setObjectName("Picture1");
    // Picture1 is in no layout, so its geometry is set by hand; window, label and scaled picture
    // must keep the same 353x175.
    Picture1->setGeometry(0, 0, 353, 175);
    Picture1->setPixmap(QPixmap(":/pictures/splash.svg").scaled(353, 175));

    // Three labels form one line so that the middle one can have its own colour. Without spacing
    // they read as "Tonvera 1.2", and the stretches at both ends centre them.
    auto *title = new QHBoxLayout;
    title->setSpacing(0);
    title->addStretch();
    title->addWidget(Label1);
    title->addWidget(Label3);
    title->addWidget(Label4);
    title->addStretch();
    auto *layout = new QVBoxLayout(Picture1);
    layout->setContentsMargins(12, 28, 12, 8);
    layout->addLayout(title);
    layout->addWidget(Label5, 0, Qt::AlignHCenter);
    // Takes up the spare height, which keeps Label2 at the bottom edge.
    layout->addStretch();
    layout->addWidget(Label2, 0, Qt::AlignHCenter);
}
