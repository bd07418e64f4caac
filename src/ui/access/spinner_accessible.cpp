#include "access/spinner_accessible.h"

#include "mat/up_down.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace quadrivia::access
{

namespace
{

constexpr char kWatchedProperty[] = "quadriviaSpinnerValueWatched";

// The box that shows a spinner's value: its sibling named after the coefficient.
QLineEdit* ValueBox(const QWidget* spinner, const QString& name)
{
    const QWidget* parent = spinner->parentWidget();
    return parent ? parent->findChild<QLineEdit*>(name, Qt::FindDirectChildrenOnly) : nullptr;
}

void PressKey(QWidget* target, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
}

} // namespace

SpinnerAccessible::SpinnerAccessible(UpDown* spinner)
    : QAccessibleWidget(spinner, QAccessible::SpinBox)
{
    // A step shows in the box beside the spinner; the spinner's value is that text, so a
    // change of the text is a change of the spinner's value.
    if (spinner->property(kWatchedProperty).toBool()) {
        return;
    }
    if (QLineEdit* box = ValueBox(spinner, coefficientName())) {
        spinner->setProperty(kWatchedProperty, true);
        QObject::connect(box, &QLineEdit::textChanged, spinner, [spinner](const QString& text) {
            QAccessibleValueChangeEvent changed(spinner, text.toDouble());
            QAccessible::updateAccessibility(&changed);
        });
    }
}

UpDown* SpinnerAccessible::spinner() const
{
    return static_cast<UpDown*>(widget());
}

void* SpinnerAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ValueInterface) {
        return static_cast<QAccessibleValueInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString SpinnerAccessible::coefficientName() const
{
    // The hint names the coefficient ("a", "b", "c"); no language has a word of its own for it.
    const QWidget* w = widget();
    if (!w->accessibleName().isEmpty()) {
        return w->accessibleName();
    }
    if (!w->toolTip().isEmpty()) {
        return w->toolTip();
    }
    return w->objectName();
}

QString SpinnerAccessible::valueText() const
{
    const QLineEdit* box = ValueBox(widget(), coefficientName());
    return box ? box->text() : QString();
}

QString SpinnerAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        return coefficientName();
    case QAccessible::Value:
        return valueText();
    case QAccessible::Description:
        return widget()->accessibleDescription();
    default:
        return QAccessibleWidget::text(t);
    }
}

QStringList SpinnerAccessible::actionNames() const
{
    return QStringList { increaseAction(), decreaseAction() } + QAccessibleWidget::actionNames();
}

void SpinnerAccessible::doAction(const QString& actionName)
{
    if (actionName == increaseAction()) {
        PressKey(widget(), Qt::Key_Up);
    } else if (actionName == decreaseAction()) {
        PressKey(widget(), Qt::Key_Down);
    } else {
        QAccessibleWidget::doAction(actionName);
    }
}

QStringList SpinnerAccessible::keyBindingsForAction(const QString& actionName) const
{
    if (actionName == increaseAction()) {
        return { QStringLiteral("Up") };
    }
    if (actionName == decreaseAction()) {
        return { QStringLiteral("Down") };
    }
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

QVariant SpinnerAccessible::currentValue() const
{
    bool ok = false;
    const double value = valueText().toDouble(&ok);
    return ok ? QVariant(value) : QVariant();
}

void SpinnerAccessible::setCurrentValue(const QVariant&)
{
    // The spinners move by steps only: each step runs the program's step handler and its
    // recomputation, which a jump to an arbitrary value would bypass.
}

QVariant SpinnerAccessible::maximumValue() const
{
    return 6.0;
}

QVariant SpinnerAccessible::minimumValue() const
{
    return -6.0;
}

QVariant SpinnerAccessible::minimumStepSize() const
{
    return 0.01;
}

} // namespace quadrivia::access
