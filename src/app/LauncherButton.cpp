#include "app/LauncherButton.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class AccessibleLauncherButton : public QAccessibleWidget {
public:
    explicit AccessibleLauncherButton(QToolButton *button) : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override
    {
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

QAccessibleInterface *accessibleFor(const QString &className, QObject *object)
{
    if (className == QLatin1String("LauncherButton") && object && object->isWidgetType())
        return new AccessibleLauncherButton(static_cast<QToolButton *>(object));
    return nullptr;
}

} // namespace

LauncherButton::LauncherButton(QWidget *parent) : QToolButton(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    Q_UNUSED(installed)
}
