/*
 * Presents a marked label to assistive tools as a link they can press. The press action is turned
 * into key events sent to the label, so it runs through the same key handling as the keyboard and
 * needs no callback here.
 */
#include "access/link_accessible.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>

namespace quadrivia::access
{

bool IsLink(const QLabel* label)
{
    // A label that was never marked has no such property; the invalid variant reads as false.
    return label->property(kLinkProperty).toBool();
}

LinkAccessible::LinkAccessible(QLabel* label)
    : QAccessibleWidget(label, QAccessible::Link)
{
}

QString LinkAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
        // The cast holds because the constructor accepts only a QLabel.
        return static_cast<const QLabel*>(widget())->text();
    }
    return QAccessibleWidget::text(t);
}

QStringList LinkAccessible::actionNames() const
{
    return QStringList { pressAction() } + QAccessibleWidget::actionNames();
}

void LinkAccessible::doAction(const QString& actionName)
{
    if (actionName != pressAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent delivers before it returns and takes no ownership, so the events can live on the
    // stack.
    QCoreApplication::sendEvent(widget(), &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(widget(), &release);
}

QStringList LinkAccessible::keyBindingsForAction(const QString& actionName) const
{
    if (actionName == pressAction()) {
        return { QStringLiteral("Return") };
    }
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

} // namespace quadrivia::access
