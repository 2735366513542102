#pragma once

#include <QWidget>

class QLabel;

// The picture shown while the program starts.
class frmSplash : public QWidget {
    Q_OBJECT

public:
    explicit frmSplash(QWidget *parent = nullptr);

    QLabel *Picture1;
    QLabel *Label1;
    QLabel *Label3;
    QLabel *Label4;
    QLabel *Label5;
    QLabel *Label2;
};
