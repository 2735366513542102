#pragma once

#include <QDialog>
#include <QString>

class QTextBrowser;

// The user guide (doc/guide.md of the sources, installed with the program),
// shown inside the program with its Markdown rendered. Help → "User guide" and F1 open
// it, and so does the About window's link.
class UserGuide : public QDialog {
    Q_OBJECT

public:
    explicit UserGuide(QWidget *parent = nullptr);

    // Where the installed guide lies, relative to the folder of the program
    // (the same from the build folder, where the build puts a copy), so that
    // the program holds no path of the machine it was built on.
    static QString pathFrom(const QString &programDir);
    // The guide in a language ("de", "pt_BR": guide.de.md beside guide.md,
    // else guide.pt.md for pt_BR), where it is there; else the English one.
    static QString pathFrom(const QString &programDir, const QString &language);
    // The guide in the language the program speaks, for this program.
    static QString path();

    QTextBrowser *text;
};
