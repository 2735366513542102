#pragma once

#include <QWidget>

class QComboBox;
class QLabel;

// The chord windows' choice of the inversions a question is asked in: the
// list "inversions" ("Root position", "Any") under the label
// "inversionsLabel", which names it to screen readers.
// It starts at "Root position", in which the windows ask as they always did.
class InversionChoice : public QWidget {
    Q_OBJECT

public:
    explicit InversionChoice(QWidget *parent);

    // Whether a question may be in any inversion its chord has.
    bool any() const;

    QLabel *label;
    QComboBox *list;
};
