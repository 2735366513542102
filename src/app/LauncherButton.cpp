/*
 * Gives the launcher button an accessible interface with the role of a push button, whose press
 * action clicks the real button.
 */
#include "app/LauncherButton.h"

#include "ui/AccessibleFactory.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class AccessibleLauncherButton : public QAccessibleWidget {
public:
    explicit AccessibleLauncherButton(QToolButton *button) : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override
    {
        // The caption stands in only while no accessible name is set; a name that is set comes
        // from the base class.
        if (t == QAccessible::Name && button()->accessibleName().isEmpty())
            return button()->text();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return QStringList {pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString &action) override
    {
        if (action == pressAction())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QToolButton *button() const { return static_cast<QToolButton *>(widget()); }
};

} // namespace

LauncherButton::LauncherButton(QWidget *parent) : QToolButton(parent)
{
    // Registered under the class name from the meta object, which is why the factory function can
    // cast the widget without a check.
    AccessibleFactory::add(staticMetaObject.className(), [](QWidget *widget) -> QAccessibleInterface * {
        return new AccessibleLauncherButton(static_cast<QToolButton *>(widget));
    });
}
