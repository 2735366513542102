/*
 * Builds a group box of check boxes with optional answer and preset buttons, and turns clicks on
 * them into signals for its owner. The constructor lays out the boxes, a stretch and then the
 * presets; entry i keeps one position in the boxes, the names and, where they exist, the answer
 * buttons, so a single index serves them all. Ticks live only in the check boxes: ticks() and
 * selection() read them there, and applyPreset() writes them there, which raises ticksChanged just
 * as a user's click does.
 */
#include "exercise/CatalogueFrame.h"

#include "exercise/InstantButton.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The answer buttons are small squares beside their boxes.
constexpr int answerButtonSize = 18;

// The preset buttons may be narrower than the style's smallest push button,
// so that the columns leave room for the common frames.
void letNarrow(QPushButton *button)
{
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // An explicit minimum width overrides the style's size hint in a layout. It is measured from
    // the caption, so the text must be set first.
    button->setMinimumWidth(button->fontMetrics().horizontalAdvance(button->text()) + 16);
}

} // namespace

CatalogueFrame::CatalogueFrame(const Description &description, QWidget *parent)
    : QGroupBox(description.caption, parent), presets_(description.presets),
      choosesQuestions_(description.choosesQuestions)
{
    setObjectName(QString::fromLatin1(description.frame));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildBoxes(description));
    layout->addStretch(1);
    if (!presets_.empty())
        layout->addWidget(buildPresets(description));
}

QWidget *CatalogueFrame::buildBoxes(const Description &d)
{
    auto *panel = new QWidget(this);
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    const int count = static_cast<int>(d.captions.size());
    const int columns = d.columns < 1 ? 1 : d.columns;
    // Rounded up, so the last column may be short: 7 boxes in 3 columns give (7 + 2) / 3 = 3 rows,
    // filled 3, 3 and 1. With no boxes rows is 0, but then the loop that divides by it never runs.
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        const int row = i % rows;
        // Each column of entries takes two grid columns, the even one for the box and the odd one
        // for its button. With 3 rows, entry 4 lands in row 1, grid column 2.
        const int column = 2 * (i / rows);
        auto *box = new QCheckBox(d.captions[i], panel);
        box->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(d.boxes)).arg(i));
        // The fallback is per entry, so a list shorter than the captions covers just its first
        // entries.
        const QString name = i < d.answerNames.size() ? d.answerNames[i] : d.captions[i];
        const QString spoken = i < d.spokenNames.size() ? d.spokenNames[i] : name;
        names_ << name;
        if (d.choosesQuestions)
            box->setAccessibleName(askingName(spoken));
        // Set before the connection below, so boxes ticked at the start raise no ticksChanged.
        box->setChecked(d.tickedAtStart);
        grid->addWidget(box, row, column);
        boxes_.push_back(box);
        connect(box, &QCheckBox::toggled, this, &CatalogueFrame::ticksChanged);
        // Without a button array answers_ stays empty, which rename() tests before it touches a
        // button.
        if (!d.buttons)
            continue;
        auto *button = new InstantButton(panel);
        button->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(d.buttons)).arg(i));
        button->setAccessibleName(answeringName(spoken));
        button->setToolTip(name);
        button->setFixedSize(answerButtonSize, answerButtonSize);
        grid->addWidget(button, row, column + 1);
        answers_.push_back(button);
        connect(button, &QPushButton::clicked, this, [this, i] { emit answerPressed(i); });
    }
    for (int c = 0; c < columns; ++c)
        grid->setColumnStretch(2 * c, 1);
    return panel;
}

void CatalogueFrame::rename(const QStringList &captions)
{
    // A shorter list leaves the remaining entries as they are, and surplus captions are ignored.
    for (int i = 0; i < count() && i < captions.size(); ++i) {
        box(i)->setText(captions[i]);
        names_[i] = captions[i];
        if (choosesQuestions_)
            box(i)->setAccessibleName(askingName(captions[i]));
        if (answers_.empty())
            continue;
        answerButton(i)->setAccessibleName(answeringName(captions[i]));
        answerButton(i)->setToolTip(captions[i]);
    }
}

QString CatalogueFrame::askingName(const QString &entry) { return tr("Ask %1").arg(entry); }

QString CatalogueFrame::answeringName(const QString &entry) { return tr("Answer %1").arg(entry); }

QWidget *CatalogueFrame::buildPresets(const Description &d)
{
    auto *panel = new QWidget(this);
    if (d.presetPanel)
        panel->setObjectName(QString::fromLatin1(d.presetPanel));
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int k = 0; k < static_cast<int>(presets_.size()); ++k) {
        const BoxPreset &preset = presets_[static_cast<std::size_t>(k)];
        auto *button = new QPushButton(QCoreApplication::translate("BoxPreset", preset.caption), panel);
        button->setObjectName(QString::fromLatin1(preset.button));
        letNarrow(button);
        layout->addWidget(button);
        presetButtons_.push_back(button);
        connect(button, &QPushButton::clicked, this, [this, k] { applyPreset(k); });
    }
    return panel;
}

std::vector<bool> CatalogueFrame::ticks() const
{
    std::vector<bool> ticked;
    ticked.reserve(boxes_.size());
    for (const QCheckBox *box : boxes_)
        ticked.push_back(box->isChecked());
    return ticked;
}

Selection CatalogueFrame::selection(int offset) const { return Selection(ticks(), offset); }

void CatalogueFrame::applyPreset(int index)
{
    // An index out of range throws here, before a box has changed.
    const BoxPreset &preset = presets_.at(static_cast<std::size_t>(index));
    // Each box's new state follows from its index and its present tick. ticksChanged comes once
    // for each box that really changes, so a receiver may see the preset half applied.
    for (int i = 0; i < count(); ++i)
        box(i)->setChecked(preset.apply(i, box(i)->isChecked()));
}
