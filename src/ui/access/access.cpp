#include "access/access.h"

#include "access/focus_frame_style.h"
#include "access/link_accessible.h"
#include "access/result_text_accessible.h"
#include "access/spinner_accessible.h"
#include "localisation/access_key.h"
#include "mat/up_down.h"

#include <QAccessible>
#include <QLabel>

namespace quadrivia::access
{

namespace
{

QAccessibleInterface* Factory(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType()) {
        return nullptr;
    }
    if (auto* spinner = qobject_cast<UpDown*>(object)) {
        return new SpinnerAccessible(spinner);
    }
    if (auto* label = qobject_cast<QLabel*>(object)) {
        if (IsResultText(label)) {
            return new ResultTextAccessible(label);
        }
        if (IsLink(label)) {
            return new LinkAccessible(label);
        }
    }
    return nullptr;
}

} // namespace

void Install()
{
    static bool installed = false;
    if (installed) {
        return;
    }
    installed = true;
    QAccessible::installFactory(&Factory);
}

void SetName(QWidget* control, const QString& name, const QString& description)
{
    control->setAccessibleName(name);
    if (!description.isEmpty()) {
        control->setAccessibleDescription(description);
    }
}

void ShowFocusClearly(QWidget* control)
{
    control->setStyle(FocusFrameStyle::instance());
}

QString WithoutAccessKey(const QString& caption)
{
    return QString::fromStdU16String(quadrivia::WithoutAccessKey(caption.toStdU16String()));
}

void MarkResultText(QLabel* label)
{
    label->setProperty(kResultTextProperty, true);
}

void MarkLink(QLabel* label)
{
    label->setProperty(kLinkProperty, true);
    label->setFocusPolicy(Qt::TabFocus);
}

void SetResultText(QLabel* label, const QString& text)
{
    const QString before = label->text();
    if (before == text) {
        return;
    }
    label->setText(text);
    AnnounceTextChange(label, before, text);
}

void AnnounceTextChange(QObject* object, const QString& before, const QString& after)
{
    // Asking for the interface creates it; while no assistive tool listens there is nobody to
    // tell, and nothing is built.
    if (!QAccessible::isActive() || before == after) {
        return;
    }
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (!iface) {
        return;
    }
    if (iface->textInterface()) {
        // The whole text out and the new one in: results are short, and a reader that voices
        // insertions says the new result whole rather than a fragment of digits.
        QAccessibleTextUpdateEvent update(object, 0, before, after);
        QAccessible::updateAccessibility(&update);
    } else {
        QAccessibleEvent renamed(object, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
    if (SpokenForm(before) != SpokenForm(after)) {
        QAccessibleEvent described(object, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&described);
    }
}

QString SpokenForm(const QString& text)
{
    QString spoken = text;
    spoken.replace(QStringLiteral("x\u00B2"), QStringLiteral("x squared"));
    spoken.replace(QChar(0x00B2), QStringLiteral(" squared"));
    spoken.replace(QChar(0x0394), QStringLiteral("D (delta)"));
    spoken = spoken.simplified();
    return spoken == text.simplified() ? QString() : spoken;
}

} // namespace quadrivia::access
