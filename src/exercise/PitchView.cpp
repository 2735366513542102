/*
 * Paints the pitch last given to showHeard() and keeps its wording for accessibility. The
 * microphone's signals drive the view: one shows or hides it through follow(), one brings each
 * pitch, and one repaints it when settings change, since the tolerance is read afresh at each
 * painting. pitch_ takes every reading, while text_ changes only when the wording does.
 */
#include "exercise/PitchView.h"

#include "exercise/PitchNames.h"
#include "exercise/ReadableColours.h"
#include "ui/AccessibleFactory.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

#include <cmath>

namespace {

// The hues of the needle; how light or dark they are drawn follows the
// palette.
const QColor inTune(0, 200, 0);
const QColor offTune(230, 120, 0);
constexpr double widestCents = 50;

// The value is what is heard, which the name does not change with.
class AccessiblePitchView : public QAccessibleWidget {
public:
    explicit AccessiblePitchView(PitchView *view) : QAccessibleWidget(view, QAccessible::Indicator) {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? static_cast<PitchView *>(widget())->heardText() : QAccessibleWidget::text(t);
    }
};

QString textOf(const HeardPitch &pitch)
{
    if (!pitch.voiced || pitch.note < 0)
        return PitchView::tr("Nothing heard");
    const QString note = PitchNames::name(pitch.note);
    // Rounded before the sign is tested, so 0.4 cents reads as in tune and -12.3 as 12 cents flat.
    // The microphone's tolerance plays no part in the wording.
    const int cents = static_cast<int>(std::lround(pitch.cents));
    if (cents > 0)
        return PitchView::tr("%1, %n cent(s) sharp", nullptr, cents).arg(note);
    if (cents < 0)
        return PitchView::tr("%1, %n cent(s) flat", nullptr, -cents).arg(note);
    return PitchView::tr("%1, in tune").arg(note);
}

} // namespace

// pitch_ is declared before text_, so it is already initialised when textOf() reads it here.
PitchView::PitchView(Microphone *microphone, QWidget *parent)
    : QWidget(parent), microphone_(microphone), text_(textOf(pitch_))
{
    AccessibleFactory::add(staticMetaObject.className(), [](QWidget *widget) -> QAccessibleInterface * {
        return new AccessiblePitchView(static_cast<PitchView *>(widget));
    });
    setObjectName(QStringLiteral("pitchview"));
    setAccessibleName(tr("Pitch heard"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Runs ahead of the null check, so that a view without a microphone is hidden as well.
    follow(microphone_ && microphone_->listening());
    if (!microphone_)
        return;
    connect(microphone_, &Microphone::listeningChanged, this, &PitchView::follow);
    connect(microphone_, &Microphone::heard, this, &PitchView::showHeard);
    connect(microphone_, &Microphone::settingsChanged, this, qOverload<>(&QWidget::update));
}

void PitchView::follow(bool listening)
{
    if (!listening)
        showHeard({});
    setVisible(listening);
}

bool PitchView::withinTolerance() const
{
    // Compares the unrounded cents, and a pitch exactly at the tolerance still counts as within
    // it.
    return pitch_.voiced && microphone_ && std::abs(pitch_.cents) <= microphone_->toleranceCents();
}

void PitchView::showHeard(HeardPitch pitch)
{
    pitch_ = pitch;
    // Repaints before the wording is compared: from 12.1 to 12.4 cents the text stays the same,
    // but the needle still has to move. Screen readers are told only when the text differs.
    update();
    QString text = textOf(pitch);
    if (text == text_)
        return;
    text_ = std::move(text);
    QAccessibleValueChangeEvent event(this, text_);
    QAccessible::updateAccessibility(&event);
}

QSize PitchView::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    // Twice the text's width, because paintEvent() gives the words only the left half.
    return {metrics.horizontalAdvance(QStringLiteral("W#, 50 cents sharp")) * 2, metrics.height() * 2};
}

QSize PitchView::minimumSizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    return {metrics.horizontalAdvance(QStringLiteral("W#, 50 cents sharp")), metrics.height() * 2};
}

void PitchView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor window = palette().color(backgroundRole());
    const QColor text = palette().color(QPalette::WindowText);
    const int line = fontMetrics().height();

    // The text on the left, the scale of -50..+50 cents on the right with
    // the nearest note at its middle.
    const QRect words(0, 0, width() / 2, height());
    painter.setPen(text);
    painter.drawText(words, Qt::AlignVCenter | Qt::AlignLeft, text_);
    // Leaves half a line free at each side. In a view 400 wide with a line of 16, the scale runs
    // from 208 to 392, its middle is at 300 and one cent is 1.84 wide.
    const QRectF scale(width() / 2 + line / 2.0, line / 2.0, width() / 2 - line, height() - line);
    const double middle = scale.center().x();
    const double perCent = scale.width() / (2 * widestCents);
    if (microphone_) {
        // Half the band's width, laid off on both sides of the middle; filled first so that the
        // scale and needle are drawn over it.
        const double band = microphone_->toleranceCents() * perCent;
        painter.fillRect(QRectF(middle - band, scale.top(), 2 * band, scale.height()),
            ReadableColours::boxFill(QColor(220, 245, 220), window));
    }
    painter.setPen(QPen(text, 1));
    painter.drawLine(QPointF(scale.left(), scale.bottom()), QPointF(scale.right(), scale.bottom()));
    for (int cents = -50; cents <= 50; cents += 25) {
        const double x = middle + cents * perCent;
        const double tick = cents == 0 ? scale.height() : scale.height() / 3;
        painter.drawLine(QPointF(x, scale.bottom()), QPointF(x, scale.bottom() - tick));
    }
    // An unvoiced reading leaves the empty scale and the words, without a needle.
    if (!pitch_.voiced)
        return;
    const QColor needle
        = ReadableColours::shadeOf(withinTolerance() ? inTune : offTune, window, ReadableColours::minimumRatio);
    painter.setPen(QPen(needle, std::max(2, line / 6), Qt::SolidLine, Qt::RoundCap));
    // A reading beyond 50 cents either way is held at the end of the scale.
    const double x = middle + std::clamp(pitch_.cents, -widestCents, widestCents) * perCent;
    painter.drawLine(QPointF(x, scale.top()), QPointF(x, scale.bottom()));
}
