#pragma once

#include "midi/Microphone.h"

#include <QString>
#include <QWidget>

// What the microphone hears, while it listens: the note sung, named, and a
// needle against the nearest note that shows how many cents sharp or flat
// it is, drawn green within the microphone's tolerance. A screen reader
// reads the same as a text ("E, 12 cents sharp"). Hidden while no
// microphone listens.
class PitchView : public QWidget {
    Q_OBJECT

public:
    // microphone: none leaves the view hidden for good.
    explicit PitchView(Microphone *microphone, QWidget *parent = nullptr);

    // What is heard, as a screen reader reads it.
    const QString &heardText() const { return text_; }
    // Whether the needle is drawn in the tolerance's colour.
    bool withinTolerance() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void showHeard(HeardPitch pitch);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void follow(bool listening);

    Microphone *const microphone_;
    HeardPitch pitch_;
    QString text_;
};
