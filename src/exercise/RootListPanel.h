#pragma once

#include "exercise/RootSource.h"

#include <QWidget>

class QComboBox;
class QLabel;

// The root list of a catalogue window: the list Combo1 ("Random", "Fixed C"
// .. "Fixed B", see RootList) under a label captioned "Root", which names
// it to the keyboard and to screen readers. It starts at "Fixed C".
class RootListPanel : public QWidget, public RootSource {
    Q_OBJECT

public:
    // labelName: the label's objectName, which differs between the windows.
    RootListPanel(const char *labelName, QWidget *parent);

    // The root of the entry selected now; "Random" draws one.
    int root(RandomSource &random) const override;

    // Fills list with captions 0 .. count - 1 and writes them anew whenever
    // the program names notes in another system, for as long as the list
    // lives: the root list, and the harmony window's list of keys.
    static void listNotes(QComboBox *list, int count, QString (*caption)(int));

    QLabel *label;
    QComboBox *Combo1;
};
