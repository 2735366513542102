#pragma once

#include <QDialog>
#include <QUrl>

class QFrame;
class QLabel;

// The About window: name, release, credits and a link to the user guide.
class formabout : public QDialog {
    Q_OBJECT

public:
    // sound: a line about the built-in synthesizer (the SoundFont it plays),
    // shown below the credits; none when empty.
    explicit formabout(QWidget *parent = nullptr, const QString &sound = QString());

    // The user guide that the link opens: the installed README, or the one
    // beside the sources when the program runs from its build tree.
    static QUrl guideUrl();

    QFrame *Frame1;
    QLabel *Label2;
    QLabel *Label4;
    QLabel *Label1;
    QLabel *Label3;
    QLabel *soundfontlabel;
    QLabel *FreeLink1;
    QLabel *Picture1;

signals:
    void linkOpened(const QUrl &url);
};
