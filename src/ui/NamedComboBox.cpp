/*
 * Supplies the accessibility interface for one combo box class, built on Qt's plain widget
 * interface so that the name is not taken from the entry shown. The constructor registers a maker
 * with AccessibleFactory, and Qt calls it when the interface of such a box is asked for. The
 * interface holds no state of its own: each answer is read from the live box.
 */
#include "ui/NamedComboBox.h"

#include "ui/AccessibleFactory.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class AccessibleNamedComboBox : public QAccessibleWidget {
public:
    explicit AccessibleNamedComboBox(QComboBox *box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    // The name is the widget's: its accessible name, else its label's text.
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? box()->currentText() : QAccessibleWidget::text(t);
    }

    // The entries, as screen readers find them under a combo box.
    int childCount() const override { return 1; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Must mirror child(): 0 for the popup's list view, -1 for anything else, null included.
        return child && child->object() == box()->view() ? 0 : -1;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = box()->view()->isVisible();
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList {showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        // Both names open the popup; any other action, such as setting the focus, is the base
        // class's.
        if (action == showMenuAction() || action == pressAction())
            box()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QComboBox *box() const { return static_cast<QComboBox *>(widget()); }
};

} // namespace

NamedComboBox::NamedComboBox(QWidget *parent) : QComboBox(parent)
{
    // Runs for each box made; a later call only stores an equal maker under the same name.
    AccessibleFactory::add(staticMetaObject.className(), [](QWidget *widget) -> QAccessibleInterface * {
        return new AccessibleNamedComboBox(static_cast<QComboBox *>(widget));
    });
}
