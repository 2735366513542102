/*
 * Builds a labelled combo box of roots and turns its selected row into a root through RootList,
 * which works because rows are added in entry order and so row and entry number are equal.
 */
#include "exercise/RootListPanel.h"

#include "exercise/RootList.h"
#include "midi/NoteNaming.h"
#include "ui/NamedComboBox.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// "Fixed C".
constexpr int startingEntry = 1;

} // namespace

RootListPanel::RootListPanel(const char *labelName, QWidget *parent)
    : QWidget(parent), label(new QLabel(tr("Root"), this)), Combo1(new NamedComboBox(this))
{
    label->setObjectName(QString::fromLatin1(labelName));
    Combo1->setObjectName(QStringLiteral("Combo1"));
    listNotes(Combo1, RootList::entryCount, RootList::caption);
    // Built with its window, the list starts where the window does.
    Combo1->setCurrentIndex(startingEntry);
    label->setBuddy(Combo1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    layout->addWidget(Combo1);
    layout->addStretch(1);
}

void RootListPanel::listNotes(QComboBox *list, int count, QString (*caption)(int))
{
    for (int entry = 0; entry < count; ++entry)
        list->addItem(caption(entry));
    // With list as the context object the connection ends when the list is destroyed, so the
    // lambda cannot reach a dead one. Changing the texts in place keeps the user's selection,
    // which clearing and refilling would lose.
    connect(&NoteNaming::program(), &NoteNaming::changed, list, [list, count, caption] {
        for (int entry = 0; entry < count; ++entry)
            list->setItemText(entry, caption(entry));
    });
}

int RootListPanel::root(RandomSource &random) const { return RootList::root(Combo1->currentIndex(), random); }
