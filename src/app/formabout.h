#pragma once

#include <QDialog>
#include <QUrl>

class QFrame;
class QLabel;

// The About window: name, release, credits and a link to the user guide.
class formabout : public QDialog {
    Q_OBJECT

public:
    explicit formabout(QWidget *parent = nullptr);

    // The user guide that the link opens: the installed README, or the one
    // beside the sources when the program runs from its build tree.
    static QUrl guideUrl();

    QFrame *Frame1;
    QLabel *Label2;
    QLabel *Label4;
    QLabel *Label1;
    QLabel *Label3;
    QLabel *FreeLink1;
    QLabel *Picture1;

signals:
    void linkOpened(const QUrl &url);
};
