/*
 * Supplies Qt with accessible interfaces for this program's widgets and tells assistive tools when
 * a text changes. Roles, vocabulary and the last heard text are kept as dynamic properties on the
 * widgets themselves. Qt keeps an interface once the factory has made it, so a role has to be
 * marked before the first query. A result label's text can change quietly several times and be
 * announced later as one change.
 */
#include "access/access.h"

#include "access/focus_frame_style.h"
#include "access/link_accessible.h"
#include "access/result_text_accessible.h"
#include "access/spinner_accessible.h"
#include "localisation/access_key.h"
#include "mat/up_down.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace quadrivia::access
{

namespace
{

// The role of a widget that is read by its name alone.
constexpr char kRoleProperty[] = "quadriviaRole";
// The text assistive tools last heard of a result label, and the words its description is said in.
constexpr char kHeardProperty[] = "quadriviaHeardText";
constexpr char kVocabularyProperty[] = "quadriviaVocabulary";

// Without the property no change is waiting, so the text on show is also the text last heard.
QString Heard(const QLabel* label)
{
    const QVariant heard = label->property(kHeardProperty);
    return heard.isValid() ? heard.toString() : label->text();
}

// The first match wins, so a role marked on an UpDown has no effect. Returning null leaves the
// widget to Qt's other factories and its built-in interfaces.
QAccessibleInterface* Factory(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType()) {
        return nullptr;
    }
    if (auto* spinner = qobject_cast<UpDown*>(object)) {
        return new SpinnerAccessible(spinner);
    }
    if (const QVariant role = object->property(kRoleProperty); role.isValid()) {
        return new QAccessibleWidget(
            static_cast<QWidget*>(object), static_cast<QAccessible::Role>(role.toInt()));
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

// An empty description leaves an earlier one in place; it does not clear it.
void SetName(QWidget* control, const QString& name, const QString& description)
{
    control->setAccessibleName(name);
    if (!description.isEmpty()) {
        control->setAccessibleDescription(description);
    }
}

void ShowFocusClearly(QWidget* control)
{
    // setStyle does not take ownership, so the style object must outlive the control.
    control->setStyle(FocusFrameStyle::instance());
}

QString WithoutAccessKey(const QString& caption)
{
    // The quadrivia:: prefix is needed: inside this namespace the bare name finds the QString
    // function above, which hides the one for UTF-16 strings.
    return QString::fromStdU16String(quadrivia::WithoutAccessKey(caption.toStdU16String()));
}

void MarkResultText(QLabel* label)
{
    label->setProperty(kResultTextProperty, true);
}

void MarkLink(QLabel* label)
{
    label->setProperty(kLinkProperty, true);
    // Tab reaches the label, but a mouse click does not give it the focus.
    label->setFocusPolicy(Qt::TabFocus);
}

void SetResultText(QLabel* label, const QString& text)
{
    if (label->text() == text) {
        return;
    }
    SetResultTextQuietly(label, text);
    AnnouncePending(label);
}

void SetResultTextQuietly(QLabel* label, const QString& text)
{
    if (label->text() == text) {
        return;
    }
    // Saved before setText, while the old text can still be read. A second quiet change keeps the
    // first heard text: from "1" to "2" to "3" it stays "1", and AnnouncePending then reports "1"
    // to "3".
    label->setProperty(kHeardProperty, Heard(label));
    label->setText(text);
}

void AnnouncePending(QLabel* label)
{
    const QString before = Heard(label);
    // An invalid QVariant removes the property, so the current text counts as heard from here on,
    // even when no tool was listening.
    label->setProperty(kHeardProperty, QVariant());
    AnnounceTextChange(label, before, label->text());
}

// A text changed quietly and then changed back is not pending, since it equals what was last
// heard.
bool HasPendingAnnouncement(const QLabel* label)
{
    return Heard(label) != label->text();
}

// Shares one property with MarkNote, so the later of the two calls decides the role.
void MarkGraphic(QWidget* widget)
{
    widget->setProperty(kRoleProperty, static_cast<int>(QAccessible::Graphic));
}

void MarkNote(QWidget* widget)
{
    widget->setProperty(kRoleProperty, static_cast<int>(QAccessible::Note));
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
    const auto* label = qobject_cast<const QLabel*>(object);
    const Vocabulary words = label ? VocabularyOf(label) : Vocabulary();
    // The description is announced only when the spoken form differs. Going from "5" to "7" gives
    // an empty form both times, so no second event is sent.
    if (SpokenForm(before, words) != SpokenForm(after, words)) {
        QAccessibleEvent described(object, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&described);
    }
}

QString SpokenForm(const QString& text)
{
    return SpokenForm(text, Vocabulary());
}

QString SpokenForm(const QString& text, const Vocabulary& words)
{
    QString spoken = text;
    // Must come before the lone superscript two, which would otherwise use up the sign and leave
    // xSquared unused. With "squared" and "not equal to" as words, "y² <> 5" becomes "y squared
    // not equal to 5"; simplified() removes the doubled spaces.
    spoken.replace(QStringLiteral("x\u00B2"), words.xSquared);
    spoken.replace(QChar(0x00B2), QLatin1Char(' ') + words.squared);
    spoken.replace(QChar(0x0394), words.delta);
    spoken.replace(QStringLiteral("<>"), QLatin1Char(' ') + words.notEqual + QLatin1Char(' '));
    spoken = spoken.simplified();
    // Empty means the text needs no separate wording; both sides are simplified so that a
    // difference in spacing alone does not count.
    return spoken == text.simplified() ? QString() : spoken;
}

void SetVocabulary(QLabel* label, const Vocabulary& words)
{
    // The order of the four words is the order VocabularyOf reads them back in.
    label->setProperty(
        kVocabularyProperty, QStringList { words.xSquared, words.squared, words.delta, words.notEqual });
}

Vocabulary VocabularyOf(const QLabel* label)
{
    const QStringList words = label->property(kVocabularyProperty).toStringList();
    // A label that was never given a vocabulary yields an empty list here and gets the default
    // words.
    if (words.size() != 4) {
        return Vocabulary();
    }
    return Vocabulary { words[0], words[1], words[2], words[3] };
}

} // namespace quadrivia::access
