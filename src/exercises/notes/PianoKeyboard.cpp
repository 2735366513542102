#include "exercises/notes/PianoKeyboard.h"

#include "exercises/notes/NoteNames.h"

#include <QPushButton>

namespace {

constexpr int whiteKeyCount = 7;
// The place of each key among the white keys: a white key's own slot, or,
// for a black key, the border it stands over (the border after white key
// n - 1).
constexpr std::array<int, 12> slot{0, 1, 1, 2, 2, 3, 4, 4, 5, 5, 6, 6};
constexpr double blackWidthShare = 0.6;  // of a white key
constexpr double blackHeightShare = 0.6; // of the keyboard

const char *whiteKeyStyle = "QPushButton { background-color: white; color: black; border: 1px solid black; }"
                            "QPushButton:pressed { background-color: #c8c8c8; }";
const char *blackKeyStyle = "QPushButton { background-color: black; color: white; border: 1px solid black; }"
                            "QPushButton:pressed { background-color: #505050; }";

int whiteKeyLeft(int slotIndex, int width)
{
    return slotIndex * width / whiteKeyCount;
}

} // namespace

PianoKeyboard::PianoKeyboard(QWidget *parent) : QWidget(parent)
{
    for (int i = 0; i < keyCount; ++i) {
        auto *key = new QPushButton(NoteNames::keyCaption(i), this);
        key->setObjectName(QStringLiteral("tasto_%1").arg(i));
        key->setStyleSheet(QString::fromLatin1(NoteNames::isBlackKey(i) ? blackKeyStyle : whiteKeyStyle));
        // The keys are an instrument: clicking one leaves the keyboard focus
        // where it was.
        key->setFocusPolicy(Qt::NoFocus);
        connect(key, &QPushButton::clicked, this, [this, i] { emit keyClicked(i); });
        keys_[static_cast<std::size_t>(i)] = key;
    }
    for (QPushButton *key : keys_)
        if (!key->text().isEmpty())
            key->raise();
    placeKeys();
}

QRect PianoKeyboard::keyGeometry(int index, const QSize &size)
{
    const int s = slot[static_cast<std::size_t>(index)];
    if (!NoteNames::isBlackKey(index)) {
        const int left = whiteKeyLeft(s, size.width());
        return QRect(left, 0, whiteKeyLeft(s + 1, size.width()) - left, size.height());
    }
    const int border = whiteKeyLeft(s, size.width());
    const int width = static_cast<int>(size.width() * blackWidthShare / whiteKeyCount);
    return QRect(border - width / 2, 0, width, static_cast<int>(size.height() * blackHeightShare));
}

QSize PianoKeyboard::sizeHint() const
{
    return {whiteKeyCount * 36, 120};
}

QSize PianoKeyboard::minimumSizeHint() const
{
    return {whiteKeyCount * 24, 80};
}

void PianoKeyboard::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeKeys();
}

void PianoKeyboard::placeKeys()
{
    for (int i = 0; i < keyCount; ++i)
        keys_[static_cast<std::size_t>(i)]->setGeometry(keyGeometry(i, size()));
}
