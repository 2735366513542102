/*
 * Builds the twelve keys, names them and lays them out by arithmetic instead of a Qt layout,
 * because the black keys overlap the white ones. A click on a key leaves as keyClicked with the
 * key's pitch class. Geometry is worked out again at each resize from the slot table and the
 * current size.
 */
#include "exercises/notes/PianoKeyboard.h"

#include "exercise/CatalogueFrame.h"
#include "exercises/notes/NoteNames.h"
#include "exercises/notes/PianoKey.h"

namespace {

constexpr int whiteKeyCount = 7;
// The place of each key among the white keys: a white key's own slot, or,
// for a black key, the border it stands over (the border after white key
// n - 1).
constexpr std::array<int, 12> slot {0, 1, 1, 2, 2, 3, 4, 4, 5, 5, 6, 6};
constexpr double blackWidthShare = 0.6; // of a white key
constexpr double blackHeightShare = 0.6; // of the keyboard

// Multiplying before dividing keeps rounding from piling up: at width 100 the edges are 0, 14, 28,
// 42, 57, 71, 85 and 100, so the last key ends at the right border.
int whiteKeyLeft(int slotIndex, int width) { return slotIndex * width / whiteKeyCount; }

} // namespace

PianoKeyboard::PianoKeyboard(QWidget *parent) : QWidget(parent)
{
    for (int i = 0; i < keyCount; ++i) {
        auto *key = new PianoKey(QString(), NoteNames::isBlackKey(i), this);
        key->setObjectName(QStringLiteral("tasto_%1").arg(i));
        connect(key, &QPushButton::clicked, this, [this, i] { emit keyClicked(i); });
        keys_[static_cast<std::size_t>(i)] = key;
    }
    // Later children lie on top of earlier ones, so D would cover half of C#. The black keys are
    // raised once all keys exist.
    for (PianoKey *key : keys_)
        if (key->isBlack())
            key->raise();
    nameKeys();
    placeKeys();
}

void PianoKeyboard::nameKeys()
{
    for (int i = 0; i < keyCount; ++i) {
        key(i)->setText(NoteNames::keyCaption(i));
        key(i)->setAccessibleName(CatalogueFrame::answeringName(NoteNames::boxCaption(i)));
    }
}

QRect PianoKeyboard::keyGeometry(int index, const QSize &size)
{
    const int s = slot[static_cast<std::size_t>(index)];
    if (!NoteNames::isBlackKey(index)) {
        // The width runs to the next key's left edge, so neighbours meet without a gap even when
        // their widths differ by a pixel.
        const int left = whiteKeyLeft(s, size.width());
        return QRect(left, 0, whiteKeyLeft(s + 1, size.width()) - left, size.height());
    }
    // In a 252 by 120 keyboard C# has its border at 36 and width 21, so it starts at 36 - 10 = 26
    // and is 72 high.
    const int border = whiteKeyLeft(s, size.width());
    const int width = static_cast<int>(size.width() * blackWidthShare / whiteKeyCount);
    return QRect(border - width / 2, 0, width, static_cast<int>(size.height() * blackHeightShare));
}

QSize PianoKeyboard::sizeHint() const { return {whiteKeyCount * 36, 120}; }

QSize PianoKeyboard::minimumSizeHint() const { return {whiteKeyCount * 24, 80}; }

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
