#include "ui/TabOrder.h"

#include <QLayout>
#include <QWidget>

namespace {

void collect(const QLayout *layout, QList<QWidget *> &controls)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (QWidget *widget = item->widget()) {
            if (widget->focusPolicy() & Qt::TabFocus)
                controls << widget;
            if (widget->layout())
                collect(widget->layout(), controls);
        } else if (item->layout()) {
            collect(item->layout(), controls);
        }
    }
}

} // namespace

void TabOrder::followLayouts(QWidget *window)
{
    if (!window->layout())
        return;
    // The window leads the chain, so that the first Tab from it (the
    // exercise window holds the focus itself when it opens) reaches the
    // first control; Qt orders only widgets that take the focus.
    QList<QWidget *> controls {window};
    collect(window->layout(), controls);
    const Qt::FocusPolicy policy = window->focusPolicy();
    if (!(policy & Qt::TabFocus))
        window->setFocusPolicy(Qt::TabFocus);
    for (qsizetype k = 1; k < controls.size(); ++k)
        QWidget::setTabOrder(controls[k - 1], controls[k]);
    window->setFocusPolicy(policy);
}
