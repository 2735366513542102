#pragma once

#include <QRect>
#include <QSize>
#include <QWidget>

#include <array>

class PianoKey;

// A one-octave piano keyboard of twelve buttons, indexed by pitch class
// (0 = C): the seven white keys side by side at full height, the five black
// keys shorter and narrower, standing over the borders between white keys.
class PianoKeyboard : public QWidget {
    Q_OBJECT

public:
    static constexpr int keyCount = 12;

    explicit PianoKeyboard(QWidget *parent = nullptr);

    PianoKey *key(int index) const { return keys_[static_cast<std::size_t>(index)]; }

    // Writes the black keys' captions and every key's name for screen
    // readers in the program's system of note names; done at start, and
    // again when the system changes.
    void nameKeys();

    // Where key index sits in a keyboard of the given size.
    static QRect keyGeometry(int index, const QSize &size);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void keyClicked(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeKeys();

    std::array<PianoKey *, keyCount> keys_ {};
};
