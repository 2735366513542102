/*
 * Puts a label above a two-entry list and reads the choice back from the list's current index, so
 * no copy of the choice is kept.
 */
#include "exercise/InversionChoice.h"

#include "ui/NamedComboBox.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// The entries of the list, in order.
enum Entry { RootPosition, Any };

} // namespace

InversionChoice::InversionChoice(QWidget *parent)
    : QWidget(parent), label(new QLabel(tr("Inversions:"), this)), list(new NamedComboBox(this))
{
    setObjectName(QStringLiteral("inversionChoice"));
    label->setObjectName(QStringLiteral("inversionsLabel"));
    list->setObjectName(QStringLiteral("inversions"));
    // Added in the order of Entry, because the starting choice and any() go by index alone.
    list->addItem(tr("Root position"));
    list->addItem(tr("Any"));
    list->setCurrentIndex(RootPosition);
    label->setBuddy(list);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    layout->addWidget(list);
    layout->addStretch(1);
}

bool InversionChoice::any() const { return list->currentIndex() == Any; }
