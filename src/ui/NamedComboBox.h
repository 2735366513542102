#pragma once

#include <QComboBox>

// A combo box that screen readers call by its caption (the label whose
// buddy it is, or its accessible name) and whose value is the entry shown.
// Qt's own combo box gives its entry as its name on Linux, so that a list of
// roots is read as "Fixed C" and not as "Root".
class NamedComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit NamedComboBox(QWidget *parent = nullptr);
};
