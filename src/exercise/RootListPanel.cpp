#include "exercise/RootListPanel.h"

#include "exercise/RootList.h"
#include "ui/NamedComboBox.h"

#include <QCoreApplication>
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
    for (int entry = 0; entry < RootList::entryCount; ++entry)
        Combo1->addItem(QCoreApplication::translate("RootList", RootList::caption(entry)));
    // Built with its window, the list starts where the window does.
    Combo1->setCurrentIndex(startingEntry);
    label->setBuddy(Combo1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    layout->addWidget(Combo1);
    layout->addStretch(1);
}

int RootListPanel::root(RandomSource &random) const { return RootList::root(Combo1->currentIndex(), random); }
