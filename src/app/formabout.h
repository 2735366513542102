#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

// The About window: name, release, credits, licence and a link that opens
// the user guide; Close, Escape and Return close it.
class formabout : public QDialog {
    Q_OBJECT

public:
    // sound: a line about the built-in synthesizer (the SoundFont it plays),
    // shown below the credits; none when empty.
    explicit formabout(QWidget *parent = nullptr, const QString &sound = QString());

    QFrame *Frame1;
    QLabel *Label2;
    QLabel *Label4;
    QLabel *Label1;
    QLabel *Label3;
    QLabel *soundfontlabel;
    QLabel *FreeLink1;
    QLabel *Picture1;
    QPushButton *Close;
};
