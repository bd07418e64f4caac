// Keyboard use and what assistive tools see: the spinners stepped by keys and by their
// accessible actions, result texts read as text and announced when they change, names for the
// controls that show pictures, and the About and notice windows closed from the keyboard.
#include "access/access.h"
#include "avviso/avviso.h"
#include "calcolatrice/calc_key_button.h"
#include "calcolatrice/calcolatrice.h"
#include "calcolatrice/calcolatrice_state.h"
#include "generale/evaluator.h"
#include "help/help_window.h"
#include "localisation/localisation_state.h"
#include "mat/mat.h"
#include "mat/up_down.h"
#include "platform/fake_platform_services.h"
#include "riguardo/riguardo.h"
#include "uitest.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <memory>

using namespace quadrivia;

// Compares what Qt's accessibility interfaces report with what the windows show, and sends
// simulated keys to the widgets that hold the focus. Qt Test runs init() before every test and
// cleanup() after it, so no main window is carried from one test to the next. Tests that look at
// the main window call working() first, because find() and text() search under m_window. The tests
// of the calculator, the About window and the notice build those windows as locals on the shared
// m_localisation and m_platform, and read the effects back from the widgets and from what the
// platform recorded.
class TestAccess : public uitest::MainWindowTest
{
    Q_OBJECT

private:
    // Looks only below m_window, so it is of use after working() has made the main window. text()
    // uses the result at once, so the name given to it must belong to an existing line edit.
    template <typename T> T* find(const char* name) { return uitest::Find<T>(m_window.get(), name); }
    QString text(const char* edit) { return find<QLineEdit>(edit)->text(); }

private slots:
    // On the offscreen platform no bridge listens, so Qt sends no accessibility events here; that
    // changed texts reach a screen reader as events is checked through the real bus by
    // atspi_bus.sh.
    void initTestCase() { access::Install(); }
    void init() { freshWorld(); }
    void cleanup() { m_window.reset(); }

    void captionsWithoutAccessKeys_data();
    void captionsWithoutAccessKeys();
    void spokenForms_data();
    void spokenForms();
    void spinnersAreSpinButtonsNamedByTheirHint();
    void spinnerActionsStepOncePerAction();
    void spinnersStepWithArrowAndPageKeys();
    void resultTextsAreReadAsText();
    void mainWindowResultsAndPictureButton();
    void calculatorNamesAndUnitKeys();
    void aboutWindowFromTheKeyboard();
    void everyFocusableControlHasAName();
    void focusIsVisible();
    void noticeWindowClosesWithEnterAndEscape_data();
    void noticeWindowClosesWithEnterAndEscape();
};

void TestAccess::captionsWithoutAccessKeys_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("read");
    QTest::newRow("key first") << QStringLiteral("&About") << QStringLiteral("About");
    QTest::newRow("key inside") << QStringLiteral("E&xit") << QStringLiteral("Exit");
    // Both markers go, although a caption has only one access key: "&L&oad" is read as "Load".
    QTest::newRow("two markers") << QStringLiteral("&L&oad another version")
                                 << QStringLiteral("Load another version");
    // A doubled ampersand is how Qt writes a visible one, so the pair shrinks to a single "&" and
    // does not vanish like a marker.
    QTest::newRow("literal ampersand")
        << QStringLiteral("C. && M. Home page") << QStringLiteral("C. & M. Home page");
    // The last "&" has no letter after it to mark, yet it must not be read out either.
    QTest::newRow("marker at the end") << QStringLiteral("Help&") << QStringLiteral("Help");
    // The blanks on both sides stay: only markers are removed here, nothing is trimmed.
    QTest::newRow("no marker") << QStringLiteral("   ?   ") << QStringLiteral("   ?   ");
}

void TestAccess::captionsWithoutAccessKeys()
{
    QFETCH(QString, caption);
    QFETCH(QString, read);
    QCOMPARE(access::WithoutAccessKey(caption), read);
}

void TestAccess::spokenForms_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");
    // The outer blanks, which only pad the label, are dropped, and the Greek letter becomes a
    // Latin one with its name in brackets.
    QTest::newRow("discriminant") << QStringLiteral("  \u0394 = 16.0000  ")
                                  << QStringLiteral("D (delta) = 16.0000");
    QTest::newRow("equation") << QStringLiteral("y = 1.00 x\u00B2 -2.00 x -3.00")
                              << QStringLiteral("y = 1.00 x squared -2.00 x -3.00");
    // Runs of blanks inside the line shrink to one as well, so "    for    x" becomes " for x".
    QTest::newRow("solution line") << QStringLiteral(
        "  ax\u00B2 + bx + c > 0    for    x < -1.0000 ;  x > 3.0000  ")
                                   << QStringLiteral("ax squared + bx + c > 0 for x < -1.0000 ; x > 3.0000");
    // An empty result means that no separate spoken form is needed. The padding alone does not
    // call for one, although it would be trimmed if there were other changes.
    QTest::newRow("value of a is read well") << QStringLiteral("  a = 1.0000  ") << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestAccess::spokenForms()
{
    QFETCH(QString, shown);
    QFETCH(QString, spoken);
    QCOMPARE(access::SpokenForm(shown), spoken);
}

void TestAccess::spinnersAreSpinButtonsNamedByTheirHint()
{
    working();
    // The values are the coefficients the working window starts with, y = x² - 2x - 3. Other tests
    // here build on them, for instance on the discriminant 4 + 12 = 16.
    const struct {
        const char* spinner;
        const char* name;
        double value;
    } rows[] = { { "pa", "a", 1.0 }, { "pb", "b", -2.0 }, { "pc", "c", -3.0 } };
    for (const auto& row : rows) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(find<UpDown>(row.spinner));
        QVERIFY2(iface, row.spinner);
        QCOMPARE(iface->role(), QAccessible::SpinBox);
        QCOMPARE(iface->text(QAccessible::Name), QLatin1String(row.name));
        QVERIFY(iface->valueInterface());
        QCOMPARE(iface->valueInterface()->currentValue().toDouble(), row.value);
        QCOMPARE(iface->valueInterface()->minimumStepSize().toDouble(), 0.01);
        QVERIFY(
            iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::increaseAction()));
        // Being a spin button for assistive tools is not enough: the Tab key must reach the
        // spinner too.
        QVERIFY(find<UpDown>(row.spinner)->focusPolicy() & Qt::TabFocus);
    }
}

void TestAccess::spinnerActionsStepOncePerAction()
{
    working();
    UpDown* pb = find<UpDown>("pb");
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(pb);
    // Kept to prove that a step made through the accessible action also recomputes the results,
    // and does not merely change the number in the edit.
    const QString label7 = find<QLabel>("Label7")->text();
    iface->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    // One action is one step of 0.01, from -2.00 to -1.99.
    QCOMPARE(text("b"), QStringLiteral("-1.99"));
    QVERIFY(find<QLabel>("Label7")->text() != label7);
    // Each action is a press and a release, so twelve actions never reach the larger step.
    for (int i = 0; i < 12; ++i) {
        iface->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    }
    // Twelve steps of 0.01 from -1.99 give -1.87. A larger step taken on the way would overshoot
    // this.
    QCOMPARE(text("b"), QStringLiteral("-1.87"));
    iface->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    QCOMPARE(text("b"), QStringLiteral("-1.88"));
    // The value offered to assistive tools must follow the edit, so both are checked after the
    // last step.
    QCOMPARE(iface->valueInterface()->currentValue().toDouble(), -1.88);
}

void TestAccess::spinnersStepWithArrowAndPageKeys()
{
    working();
    UpDown* pc = find<UpDown>("pc");
    pc->setFocus();
    QTest::keyClick(pc, Qt::Key_Up);
    QCOMPARE(text("c"), QStringLiteral("-2.99"));
    QTest::keyClick(pc, Qt::Key_PageUp);
    // A page key moves by 0.05, five times the arrow's step: -2.99 + 0.05 = -2.94.
    QCOMPARE(text("c"), QStringLiteral("-2.94"));
    QTest::keyClick(pc, Qt::Key_PageDown);
    QTest::keyClick(pc, Qt::Key_Down);
    // Down again by 0.05 and by 0.01, which must land on the starting -3.00 with no rounding left
    // over.
    QCOMPARE(text("c"), QStringLiteral("-3.00"));
}

void TestAccess::resultTextsAreReadAsText()
{
    QLabel label;
    // A label of its own, without the main window, so that the test covers only what the two
    // access functions do to a plain label.
    label.setTextFormat(Qt::PlainText);
    access::MarkResultText(&label);
    access::SetResultText(&label, QStringLiteral("  \u0394 = 16.0000  "));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&label);
    QVERIFY(iface && iface->textInterface());
    QCOMPARE(iface->role(), QAccessible::StaticText);
    // The end -1 asks for the text up to its end. It comes back with its padding, exactly as
    // shown.
    QCOMPARE(iface->textInterface()->text(0, -1), QStringLiteral("  \u0394 = 16.0000  "));
    // Two blanks, the letter, " = " with its three characters, the seven of "16.0000" and two
    // blanks make 15.
    QCOMPARE(iface->textInterface()->characterCount(), 15);
    // The name stays the text on the screen, and the spoken form goes only into the description.
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("  \u0394 = 16.0000  "));
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("D (delta) = 16.0000"));

    access::SetResultText(&label, QStringLiteral("  \u0394 = 15.9601  "));
    // The interface fetched before the change is used again on purpose: it must read the label as
    // it is now, not a copy from when it was made.
    QCOMPARE(iface->textInterface()->text(0, -1), QStringLiteral("  \u0394 = 15.9601  "));
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("D (delta) = 15.9601"));
    // A character's place on the screen, for tools that follow what is read.
    QVERIFY(iface->textInterface()->characterRect(2).isValid());
    // The characters are numbered 0 to 14, so 15 is just past the end and must give an empty
    // rectangle instead of a place on the screen.
    QCOMPARE(iface->textInterface()->characterRect(15), QRect());
}

void TestAccess::mainWindowResultsAndPictureButton()
{
    working();
    for (const char* name : { "Label4", "Label5", "Label6", "Label7", "Panel1" }) {
        QLabel* label = find<QLabel>(name);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(label);
        QVERIFY2(iface->textInterface(), name);
        QCOMPARE(iface->textInterface()->text(0, -1), label->text());
    }
    // The discriminant of the starting equation: (-2)² - 4 · 1 · (-3) = 16.
    QCOMPARE(QAccessible::queryAccessibleInterface(find<QLabel>("Label7"))->text(QAccessible::Description),
        QStringLiteral("D (delta) = 16.0000"));
    // The help button shows a picture; its name is the short help hint, in the current language.
    auto* aiuto = find<QToolButton>("aiuto");
    QCOMPARE(QAccessible::queryAccessibleInterface(aiuto)->text(QAccessible::Name), QStringLiteral("help"));
    // The language changes while the window is open, so the name has to be set again by the switch
    // and not only when the window is built.
    m_window->Italiano1Click();
    QCOMPARE(QAccessible::queryAccessibleInterface(aiuto)->text(QAccessible::Name), QStringLiteral("aiuto"));
    QVERIFY(aiuto->focusPolicy() & Qt::TabFocus);
    QCOMPARE(find<QLineEdit>("c")->accessibleName(), QStringLiteral("c"));
}

void TestAccess::calculatorNamesAndUnitKeys()
{
    EvaluatorState evaluator;
    // The calculator gets its own evaluator and memory but the test's localisation, which is why
    // the names below are expected in English.
    CalcolatriceState memory;
    TCalcola window(evaluator, memory, *m_localisation, *m_platform);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* nome = window.findChild<QLineEdit*>(QStringLiteral("nome"));
    auto* erisultato = window.findChild<QLineEdit*>(QStringLiteral("erisultato"));
    QCOMPARE(nome->accessibleName(), QStringLiteral("expression"));
    QCOMPARE(erisultato->accessibleName(), QStringLiteral("result"));
    QCOMPARE(window.key(CalcKeyId::Help)->accessibleName(), QStringLiteral("help"));
    for (const CalcKeyDef& def : CalcKeys()) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(window.key(def.id));
        // Trimmed first, because a name made only of blanks would be silent and must count as
        // missing.
        QVERIFY2(!iface->text(QAccessible::Name).trimmed().isEmpty(), def.objectName);
    }

    // F3 and F2 choose the unit from wherever the focus is, and leave the focus there.
    auto* gradi = window.findChild<QToolButton*>(QStringLiteral("gradi"));
    auto* radians = window.findChild<QToolButton*>(QStringLiteral("SpeedButton2"));
    // The focus arrives through the event loop after the window is shown, so it is waited for. The
    // later checks that it stays put mean something only once it is there.
    QTRY_VERIFY(nome->hasFocus());
    QTest::keyClick(&window, Qt::Key_F3);
    QTRY_VERIFY(radians->isChecked());
    // With radians an angle is taken as it stands, so the factor is exactly 1. After F2 the test
    // asks only that it is no longer 1.
    QCOMPARE(evaluator.AngleFactor, 1.0f);
    QVERIFY(nome->hasFocus());
    QTest::keyClick(&window, Qt::Key_F2);
    QTRY_VERIFY(gradi->isChecked());
    QVERIFY(evaluator.AngleFactor != 1.0f);
}

void TestAccess::aboutWindowFromTheKeyboard()
{
    const struct {
        const char* name;
        Qt::Key key;
        int result;
        int links;
    } rows[] = {
        { "Enter closes", Qt::Key_Return, QDialog::Accepted, 0 },
        { "Escape closes", Qt::Key_Escape, QDialog::Rejected, 0 },
    };
    // A new window for each key, since the first key has already closed the one before.
    for (const auto& row : rows) {
        Tinfo about(*m_localisation, *m_platform, nullptr);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        // Until the window has given the focus to one of its controls there is no widget to send
        // the key to, and focusWidget() may still be null.
        QTRY_VERIFY2(about.focusWidget() != nullptr, row.name);
        QTest::keyClick(about.focusWidget(), row.key);
        QTRY_VERIFY2(!about.isVisible(), row.name);
        QCOMPARE(about.result(), row.result);
        // Closing the window must not follow its link, so the platform has recorded none.
        QCOMPARE(m_platform->links.size(), row.links);
    }

    // The link is a Tab stop, shown underlined while it has the focus; Enter follows it.
    m_platform->clear();
    Tinfo about(*m_localisation, *m_platform, nullptr);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QCOMPARE(uitest::Find<QWidget>(&about, "Memo1")->accessibleName(), QStringLiteral("About"));
    auto* link = about.findChild<QLabel*>(QStringLiteral("Label2"));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(link);
    QCOMPARE(iface->role(), QAccessible::Link);
    QCOMPARE(iface->text(QAccessible::Name), link->text());
    QWidget* w = about.focusWidget();
    // Goes on from whichever control has the focus after each Tab. The limit of ten makes an
    // unreachable link fail the check below instead of looping for ever.
    for (int i = 0; i < 10 && w != link; ++i) {
        QTest::keyClick(w, Qt::Key_Tab);
        w = about.focusWidget();
    }
    QVERIFY(link->hasFocus());
    QVERIFY(link->font().underline());
    QTest::keyClick(link, Qt::Key_Return);
    // Exactly one link: Enter on it must not follow it twice, nor reach the OK button instead,
    // which would close the window without a link.
    QCOMPARE(m_platform->links.size(), 1);
    QTRY_VERIFY(!about.isVisible());
}

namespace
{

// The controls of `window` that the Tab key reaches (shown and enabled) and that a screen reader
// would find without a name.
QStringList Unnamed(QWidget* window)
{
    QStringList unnamed;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Visibility and enabling are asked relative to `window`, because the callers also pass
        // windows that were never shown. Plain isVisible() would be false for all their controls,
        // and the list would come out empty whatever the names were.
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(window) || !w->isEnabledTo(window)) {
            continue;
        }
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        if (!iface || iface->text(QAccessible::Name).trimmed().isEmpty()) {
            // Class and object name, so that a failed comparison with the empty list says which
            // control lacks a name.
            unnamed << QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
        }
    }
    return unnamed;
}

} // namespace

void TestAccess::everyFocusableControlHasAName()
{
    working();
    QCOMPARE(Unnamed(m_window.get()), QStringList());

    EvaluatorState evaluator;
    CalcolatriceState memory;
    TCalcola calculator(evaluator, memory, *m_localisation, *m_platform);
    QCOMPARE(Unnamed(&calculator), QStringList());

    Tinfo about(*m_localisation, *m_platform, nullptr);
    QCOMPARE(Unnamed(&about), QStringList());

    // Set before the notice is built, as the notice is about a language file that was refused.
    m_localisation->LanguageFileName = "klingon.lng";
    Tversione notice(*m_localisation, *m_platform);
    QCOMPARE(Unnamed(&notice), QStringList());

    HelpWindow help;
    QCOMPARE(Unnamed(&help), QStringList());
}

void TestAccess::focusIsVisible()
{
    // A control looks different with the keyboard focus than without it, also where the style's
    // own focus mark is hard to see: the default OK buttons and the small spinner arrows.
    m_localisation->LanguageFileName = "klingon.lng";
    Tversione notice(*m_localisation, *m_platform);
    working();
    std::vector<QWidget*> controls { notice.findChild<QPushButton*>(QStringLiteral("BitBtn1")),
        find<UpDown>("pa") };
    for (QWidget* control : controls) {
        control->window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(control->window()));
        // A widget has the keyboard focus only while its window is the active one, so without this
        // the wait for hasFocus() below could run out.
        control->window()->activateWindow();
        control->clearFocus();
        const QImage without = control->grab().toImage();
        // The Tab reason matters: Qt styles may draw the focus mark only when the focus came from
        // the keyboard.
        control->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(control->hasFocus());
        const QImage with = control->grab().toImage();
        // Any difference between the two pictures will do. How the mark looks is left to the
        // style.
        QVERIFY2(with != without, control->objectName().toLatin1());
    }
}

void TestAccess::noticeWindowClosesWithEnterAndEscape_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    // Both keys close the window but with different results: Enter presses the default button and
    // accepts, Escape rejects.
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(QDialog::Accepted);
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(QDialog::Rejected);
}

void TestAccess::noticeWindowClosesWithEnterAndEscape()
{
    QFETCH(int, key);
    QFETCH(int, result);
    m_localisation->LanguageFileName = "klingon.lng";
    Tversione notice(*m_localisation, *m_platform);
    notice.show();
    QVERIFY(QTest::qWaitForWindowExposed(&notice));
    auto* ok = notice.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
    QCOMPARE(ok->accessibleName(), QStringLiteral("OK"));
    // The cast gives both sides the same type, which QCOMPARE needs. The wait ensures that the key
    // goes to a button that already has the focus.
    QTRY_COMPARE(notice.focusWidget(), static_cast<QWidget*>(ok));
    QTest::keyClick(ok, Qt::Key(key));
    QTRY_VERIFY(!notice.isVisible());
    QCOMPARE(notice.result(), result);
}

// Supplies the program's entry point for this test class. The .moc file has to be included after
// it because the Q_OBJECT class is declared in a source file and not in a header.
UITEST_MAIN(TestAccess)
#include "tst_access.moc"
