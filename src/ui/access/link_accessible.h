#pragma once
// A label that works as a link (the About window's web address): a link to assistive tools,
// named by its text, whose press action is one press of the Enter key on it, the key the
// window answers like a click.
#include <QAccessibleWidget>

class QLabel;

namespace quadrivia::access
{

inline constexpr char kLinkProperty[] = "quadriviaLink";

bool IsLink(const QLabel* label);

class LinkAccessible : public QAccessibleWidget
{
public:
    explicit LinkAccessible(QLabel* label);

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;
};

} // namespace quadrivia::access
