/*
 * Keeps one table from class name to maker function and answers Qt's accessibility queries from
 * it. A null answer, for a class not in the table, leaves the object to Qt's other factories.
 */
#include "ui/AccessibleFactory.h"

#include <QAccessible>
#include <QHash>
#include <QWidget>

namespace {

QHash<QString, AccessibleFactory::Make> &makers()
{
    static QHash<QString, AccessibleFactory::Make> registered;
    return registered;
}

QAccessibleInterface *accessibleFor(const QString &className, QObject *object)
{
    const AccessibleFactory::Make make = makers().value(className);
    return make && object && object->isWidgetType() ? make(static_cast<QWidget *>(object)) : nullptr;
}

} // namespace

void AccessibleFactory::add(const char *className, Make make)
{
    // Tested before the insert: once filled, the table is never empty again, so Qt gets the
    // function once.
    if (makers().isEmpty())
        QAccessible::installFactory(accessibleFor);
    makers().insert(QString::fromLatin1(className), make);
}
