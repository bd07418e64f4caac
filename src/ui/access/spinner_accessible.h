#pragma once
// The coefficient spinners as assistive tools see them: a spin button named after its
// coefficient ("a", "b", "c", its hint), whose value is the text of the box beside it, and
// whose increase and decrease actions step it exactly as one press of the Up or Down key does
// (one step, then the release that ends a hold).
#include <QAccessibleWidget>

namespace quadrivia
{

class UpDown;

namespace access
{

class SpinnerAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit SpinnerAccessible(UpDown* spinner);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    UpDown* spinner() const;
    QString coefficientName() const;
    QString valueText() const;
};

} // namespace access
} // namespace quadrivia
