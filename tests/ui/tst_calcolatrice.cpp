// The calculator window driven through its real keys: the entry and result lines, the two
// forms of "=", the number formats, the memory, degrees and radians, help and faults.
#include "calcolatrice/calc_key_button.h"
#include "calcolatrice/calcolatrice.h"
#include "calcolatrice/calcolatrice_state.h"
#include "generale/evaluator.h"
#include "localisation/localisation_state.h"
#include "platform/fake_platform_services.h"
#include "uitest.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <memory>
#include <random>

using namespace quadrivia;
using K = CalcKeyId;

// Clicks and types into a real TCalcola window, then compares its lines with the evaluator and
// memory objects the window was given by reference. Before each test init() makes new state
// objects and opens a window on them; cleanup() deletes the window first, while that state still
// exists. Tests that need a second opening delete m_window and call open() again on the same
// state, which shows what outlives a window. Beeps, help requests and errors end up in the fake
// platform, where the tests count them. The random test near the end runs the core's key functions
// beside the window and expects the same lines from both.
class TestCalcolatrice : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keysTwoPlusThreeEquals();
    void secondEqualsIsASyntaxErrorWithBeep();
    void equalsOnEmptyLine();
    void emptyLineAfterFailureShowsThatFailure();
    void typedEqualsWithCaretInside();
    void evaluationFailureIsSilent();
    void resultFormats_data();
    void resultFormats();
    void everyTextKeyAppendsAtTheEnd();
    void clearAndBackspace();
    void focusStaysOnClickedKey();
    void memoryInertBeforeSuccessAndAfterFailure();
    void memoryMinusToZeroShowsZeroAndClearEmpties();
    void reopeningKeepsMemoryValueOnly();
    void radiansChangeSine();
    void unitKeysAgreeWhicheverWayToggled_data();
    void unitKeysAgreeWhicheverWayToggled();
    void offIsTheDefaultButton();
    void escapeDoesNotClose();
    void helpOnQuestionMarkAndF1();
    void platformFaultIsReportedAndWindowStaysUsable();
    void platformFaultFromTypedEqualsInsertsNothing();
    void captionAndUnitFollowLanguage_data();
    void captionAndUnitFollowLanguage();
    void layoutAndTabOrder();
    void pictureKeysHaveNames();
    void executeShowsModallyAndDestroys();
    void randomKeyRunsGiveTheCoreKeysLines();
    void unitKeysAreTheCoreTables();

private:
    TCalcola* open();
    void click(K id);
    void typeIntoEntry(const QString& text);
    // This accessor and the ones below search the current m_window on every call, so they stay
    // right after a test has replaced the window.
    QLineEdit* entry() const { return uitest::Find<QLineEdit>(m_window, "nome"); }
    QLineEdit* result() const { return uitest::Find<QLineEdit>(m_window, "erisultato"); }
    QLabel* memoryDisplay() const { return uitest::Find<QLabel>(m_window, "Label1"); }
    QLabel* unit() const { return uitest::Find<QLabel>(m_window, "risulta"); }
    // A hidden display counts as an empty text, so one comparison covers both the text and whether
    // it is shown. It is also empty when the whole window is hidden.
    QString memoryShown() const { return memoryDisplay()->isVisible() ? memoryDisplay()->text() : QString(); }

    std::unique_ptr<EvaluatorState> m_evaluator;
    std::unique_ptr<CalcolatriceState> m_memory;
    std::unique_ptr<LocalisationState> m_localisation;
    std::unique_ptr<FakePlatformServices> m_services;
    // Owned by the test although it is a plain pointer: whoever reopens the calculator must delete
    // the old window before storing the new one.
    TCalcola* m_window = nullptr;
};

void TestCalcolatrice::init()
{
    // Program start: every piece of state is fresh, as the program creates it once.
    m_evaluator = std::make_unique<EvaluatorState>();
    m_memory = std::make_unique<CalcolatriceState>();
    m_localisation = std::make_unique<LocalisationState>();
    m_services = std::make_unique<FakePlatformServices>();
    // The help test expects this very file name in the requests that reach the platform.
    m_services->helpFile = QStringLiteral("Quadriway.hlp");
    // Last, because open() hands all the state objects above to the window.
    m_window = open();
}

void TestCalcolatrice::cleanup()
{
    delete m_window;
    // Cleared so that no later code finds a pointer to the deleted window.
    m_window = nullptr;
}

// Opens a window on the current state and passes its ownership to the caller.
TCalcola* TestCalcolatrice::open()
{
    auto* window = new TCalcola(*m_evaluator, *m_memory, *m_localisation, *m_services);
    window->show();
    window->activateWindow();
    // Only a warning: QVERIFY leaves its function with a plain return, which a function that
    // returns a window cannot do.
    if (!QTest::qWaitForWindowActive(window)) {
        qWarning("the calculator did not become active");
    }
    return window;
}

void TestCalcolatrice::click(K id)
{
    // A missing key fails the test with its number; the clicks and checks after it find nothing
    // to dereference, and the first check on what the keys should have done ends the test.
    CalcKeyButton* key = m_window->key(id);
    // On failure this leaves only click(), and the calling test runs on.
    QVERIFY2(key, qPrintable(QStringLiteral("no key %1").arg(int(id))));
    QTest::mouseClick(key, Qt::LeftButton);
}

void TestCalcolatrice::typeIntoEntry(const QString& text)
{
    // A clicked key keeps the focus, so the line has to get it back before typing. The text goes
    // in at the caret.
    entry()->setFocus();
    QTest::keyClicks(entry(), text);
}

void TestCalcolatrice::keysTwoPlusThreeEquals()
{
    for (K id : { K::Digit2, K::Plus, K::Digit3, K::Equals }) {
        click(id);
    }
    // The "=" key adds its sign to the line, and it stays there after the evaluation.
    QCOMPARE(entry()->text(), QStringLiteral("2+3="));
    QCOMPARE(result()->text(), QStringLiteral("5"));
    QCOMPARE(m_memory->ResultText, std::string("5"));
    QVERIFY(m_evaluator->EvalOk);
    QVERIFY(m_services->beeps.isEmpty());
}

void TestCalcolatrice::secondEqualsIsASyntaxErrorWithBeep()
{
    // The first "=" leaves "2+3=" in the line, so the second one has a line to read that already
    // contains an "=".
    for (K id : { K::Digit2, K::Plus, K::Digit3, K::Equals, K::Equals }) {
        click(id);
    }
    QCOMPARE(entry()->text(), QStringLiteral("2+3=="));
    // The message is compared letter by letter as the program shows it, spelling included.
    QCOMPARE(result()->text(), QStringLiteral("sintax error"));
    // One beep for two presses: the first "=" succeeded in silence.
    QCOMPARE(m_services->beeps, QList<unsigned>({ kBeepDefault }));
    QVERIFY(!m_evaluator->EvalOk);
    QCOMPARE(m_memory->ResultText, std::string("5")); // the last success's text
}

void TestCalcolatrice::equalsOnEmptyLine()
{
    click(K::Equals);
    // The sign is added even though there was nothing to evaluate.
    QCOMPARE(entry()->text(), QStringLiteral("="));
    QCOMPARE(result()->text(), QString()); // nothing failed before: no message to show
    QCOMPARE(m_services->beeps, QList<unsigned>({ kBeepDefault }));
    QVERIFY(!m_evaluator->EvalOk);
}

void TestCalcolatrice::emptyLineAfterFailureShowsThatFailure()
{
    // A failure found while computing: it leaves a message behind but makes no sound, which is why
    // the count at the end is one.
    typeIntoEntry(QStringLiteral("ln0"));
    click(K::Equals);
    QCOMPARE(result()->text(), QStringLiteral("log out of range"));
    click(K::Clear);
    click(K::Equals);
    // "C" emptied the lines but not the evaluator's last message, and an empty line brings it up
    // again.
    QCOMPARE(result()->text(), QStringLiteral("log out of range"));
    QCOMPARE(m_services->beeps, QList<unsigned>({ kBeepDefault })); // the empty line only
}

void TestCalcolatrice::typedEqualsWithCaretInside()
{
    typeIntoEntry(QStringLiteral("2+3"));
    // Between the "2" and the "+", so that evaluating the whole line can be told from evaluating
    // only the part before the caret.
    entry()->setCursorPosition(1);
    QTest::keyClick(entry(), Qt::Key_Equal, Qt::NoModifier);
    // The whole line was evaluated, then the edit inserted the "=" where the caret was.
    QCOMPARE(result()->text(), QStringLiteral("5"));
    QCOMPARE(entry()->text(), QStringLiteral("2=+3"));
    // Just after the inserted "=", as with any typed character.
    QCOMPARE(entry()->cursorPosition(), 2);
    QVERIFY(m_services->beeps.isEmpty());

    // And typed again, the line now holds an "=": phase one refuses it, with the beep.
    QTest::keyClick(entry(), Qt::Key_Equal, Qt::NoModifier);
    QCOMPARE(result()->text(), QStringLiteral("sintax error"));
    QCOMPARE(entry()->text(), QStringLiteral("2==+3"));
    QCOMPARE(m_services->beeps, QList<unsigned>({ kBeepDefault }));
}

void TestCalcolatrice::evaluationFailureIsSilent()
{
    // Division by zero is found while computing, not while reading the text: no beep.
    typeIntoEntry(QStringLiteral("1/0"));
    click(K::Equals);
    QCOMPARE(result()->text(), QStringLiteral("division by 0"));
    QVERIFY(m_services->beeps.isEmpty());
    // A failed evaluation leaves the "=" in the line just as a successful one does.
    QCOMPARE(entry()->text(), QStringLiteral("1/0="));
}

void TestCalcolatrice::resultFormats_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("shown");
    // The two sides of the limit: 999999 is still written out, and one more switches to the
    // exponent form.
    QTest::newRow("largest whole number in fixed form") << "999999"
                                                        << "999999";
    // The leading blank takes the place of the minus sign, and the exponent has four digits. The
    // random test relies on this blank to recognise a value.
    QTest::newRow("one million in exponent form") << "1000000"
                                                  << " 1.00000000000000E+0006";
    QTest::newRow("negative exponent form") << "-2000000"
                                            << "-2.00000000000000E+0006";
    QTest::newRow("digits kept in exponent form") << "1234567"
                                                  << " 1.23456700000000E+0006";
    // Whole numbers carry no decimals, while the fractions below get ten.
    QTest::newRow("whole number") << "7"
                                  << "7";
    QTest::newRow("negative whole number") << "-3"
                                           << "-3";
    QTest::newRow("half") << "0.5"
                          << "0.5000000000";
    QTest::newRow("negative fraction") << "-2.5"
                                       << "-2.5000000000";
    QTest::newRow("negative quarter") << "-0.25"
                                      << "-0.2500000000";
    // One third in single precision is about 0.33333334327, so ten decimals show the float's error
    // after the seventh 3. A 0.3333333333 here would mean a more precise calculation.
    QTest::newRow("a third shows the float's digits") << "1/3"
                                                      << "0.3333333433";
}

void TestCalcolatrice::resultFormats()
{
    QFETCH(QString, expression);
    QFETCH(QString, shown);
    typeIntoEntry(expression);
    click(K::Equals);
    QCOMPARE(result()->text(), shown);
    QCOMPARE(QString::fromStdString(m_memory->ResultText), shown);

    // The memory display uses the same form.
    click(K::MemoryPlus);
    // The memory starts at zero, so the sum is the result itself and must have the same text.
    QCOMPARE(memoryShown(), shown);
}

void TestCalcolatrice::everyTextKeyAppendsAtTheEnd()
{
    typeIntoEntry(QStringLiteral("12"));
    // The caret is put at the front on purpose: a key that inserted at the caret would give "012"
    // and not "120".
    entry()->setCursorPosition(0);
    QString expected = entry()->text();
    int checked = 0;
    for (const CalcKeyDef& def : CalcKeys()) {
        // Keys without a text of their own do something else, such as clearing, and would spoil
        // the growing line.
        if (!def.appends) {
            continue;
        }
        click(def.id);
        expected += QString::fromLatin1(def.appends);
        QCOMPARE(entry()->text(), expected);
        ++checked;
    }
    QCOMPARE(checked, 30); // ten digits, the point, five operators, two brackets, pi, e, ten functions
    // The appended text as a whole makes no sense as an expression, but nothing evaluates it until
    // "=" is pressed.
    QVERIFY(result()->text().isEmpty());
}

void TestCalcolatrice::clearAndBackspace()
{
    // On an empty line the key must simply do nothing.
    click(K::Backspace);
    QCOMPARE(entry()->text(), QString());

    for (K id : { K::Digit4, K::Times, K::Digit5 }) {
        click(id);
    }
    click(K::Backspace);
    // Only the last character went, so the next digit makes 4*2 and the result is 8.
    QCOMPARE(entry()->text(), QStringLiteral("4*"));
    click(K::Digit2);
    click(K::Equals);
    QCOMPARE(result()->text(), QStringLiteral("8"));
    click(K::MemoryPlus);

    click(K::Clear);
    QCOMPARE(entry()->text(), QString());
    QCOMPARE(result()->text(), QString());
    // "C" leaves the memory and the last outcome alone: M+ adds the 8 again.
    QCOMPARE(memoryShown(), QStringLiteral("8"));
    QVERIFY(m_evaluator->EvalOk);
    click(K::MemoryPlus);
    // 8 from the first M+ and the same 8 again, although the result line was empty by then.
    QCOMPARE(memoryShown(), QStringLiteral("16"));
}

void TestCalcolatrice::focusStaysOnClickedKey()
{
    click(K::Digit7);
    // This is why typeIntoEntry() sets the focus itself before it types.
    QCOMPARE(m_window->focusWidget(), m_window->key(K::Digit7));
    // Typing now reaches the key, not the entry line.
    QTest::keyClicks(m_window->focusWidget(), QStringLiteral("12"));
    QCOMPARE(entry()->text(), QStringLiteral("7"));
}

void TestCalcolatrice::memoryInertBeforeSuccessAndAfterFailure()
{
    click(K::MemoryPlus);
    click(K::MemoryMinus);
    // No evaluation has succeeded yet, so there is nothing to add or subtract, and the display
    // stays hidden instead of showing a zero.
    QCOMPARE(m_memory->MemoryValue, 0.0L);
    QCOMPARE(memoryShown(), QString());
    QVERIFY(m_memory->MemoryText.empty());

    typeIntoEntry(QStringLiteral("6"));
    click(K::Equals);
    click(K::MemoryPlus);
    QCOMPARE(memoryShown(), QStringLiteral("6"));

    // A failure leaves ResultValue at 6, but the memory keys wait for the next success.
    click(K::Clear);
    // The text is readable but the value cannot be computed, so this failure comes after an
    // earlier success, unlike the case at the start of the test.
    typeIntoEntry(QStringLiteral("sqrt(-1)"));
    click(K::Equals);
    QCOMPARE(result()->text(), QStringLiteral("out of range"));
    click(K::MemoryPlus);
    click(K::MemoryMinus);
    // Still the 6 from before. Had M+ used the kept result it would be 12 for a moment, and M-
    // alone would give 0.
    QCOMPARE(m_memory->MemoryValue, 6.0L);
    QCOMPARE(memoryShown(), QStringLiteral("6"));
}

void TestCalcolatrice::memoryMinusToZeroShowsZeroAndClearEmpties()
{
    typeIntoEntry(QStringLiteral("0.1"));
    click(K::Equals);
    click(K::MemoryPlus);
    // 0.1 has no exact single-precision form, and the nearest float shows as 0.1000000015.
    QCOMPARE(memoryShown(), QStringLiteral("0.1000000015"));
    click(K::MemoryMinus);
    // Exactly zero in spite of the inexact 0.1, because the same value was added and taken away.
    QCOMPARE(m_memory->MemoryValue, 0.0L);
    // A memory that has come back to zero still shows "0". Only clearing it hides the display, as
    // the end of the test checks.
    QCOMPARE(memoryShown(), QStringLiteral("0"));
    QCOMPARE(m_memory->MemoryText, std::string("0"));

    click(K::MemoryMinus);
    QCOMPARE(memoryShown(), QStringLiteral("-0.1000000015"));
    click(K::MemoryClear);
    QCOMPARE(m_memory->MemoryValue, 0.0L);
    QVERIFY(m_memory->MemoryText.empty());
    QVERIFY(!memoryDisplay()->isVisible());
    QCOMPARE(memoryDisplay()->text(), QString());
}

void TestCalcolatrice::reopeningKeepsMemoryValueOnly()
{
    typeIntoEntry(QStringLiteral("2.5"));
    click(K::Equals);
    click(K::MemoryPlus);
    // Radians are chosen so that the return to degrees in the next window is a real change.
    uitest::Find<QToolButton>(m_window, "SpeedButton2")->click();
    QCOMPARE(m_evaluator->AngleFactor, kRadiansFactor);
    m_window->key(K::Off)->click();
    QVERIFY(!m_window->isVisible());
    // The hidden window still exists and can be asked for its result; it is deleted just below.
    QCOMPARE(m_window->result(), int(QDialog::Accepted));
    delete m_window;

    m_window = open();
    QCOMPARE(entry()->text(), QString());
    QCOMPARE(result()->text(), QString());
    // The new window hides the memory display although the value checked next is still there.
    QCOMPARE(memoryShown(), QString());
    QCOMPARE(m_memory->MemoryValue, 2.5L);
    QVERIFY(uitest::Find<QToolButton>(m_window, "gradi")->isChecked());
    QVERIFY(!uitest::Find<QToolButton>(m_window, "SpeedButton2")->isChecked());
    QCOMPARE(unit()->text(), QStringLiteral("Degrees"));
    // Opening writes the degrees factor into the shared evaluator as well, so the pressed key and
    // the calculation agree from the start.
    QCOMPARE(m_evaluator->AngleFactor, kDegreesFactor);
    QCOMPARE(m_window->focusWidget(), entry());

    // The last result is still the 2.5: M+ shows the running total.
    click(K::MemoryPlus);
    // 2.5 + 2.5 is a whole number, so it shows without decimals.
    QCOMPARE(memoryShown(), QStringLiteral("5"));
}

void TestCalcolatrice::radiansChangeSine()
{
    auto* degrees = m_window->findChild<QToolButton*>(QStringLiteral("gradi"));
    auto* radians = m_window->findChild<QToolButton*>(QStringLiteral("SpeedButton2"));
    QCOMPARE(unit()->text(), QStringLiteral("Degrees"));
    typeIntoEntry(QStringLiteral("sin30"));
    click(K::Equals);
    // In degrees the sine of 30 is one half. The same text gives another value below, when 30 is
    // taken as radians.
    QCOMPARE(result()->text(), QStringLiteral("0.5000000000"));

    QTest::mouseClick(radians, Qt::LeftButton);
    QVERIFY(radians->isChecked());
    QVERIFY(!degrees->isChecked());
    QCOMPARE(unit()->text(), QStringLiteral("Radians"));
    QCOMPARE(m_evaluator->AngleFactor, 1.0f);
    // The line still holds "sin30=", and typing after that "=" would only give a syntax error.
    click(K::Clear);
    typeIntoEntry(QStringLiteral("sin30"));
    click(K::Equals);
    // The sine of 30 radians is about -0.9880316241. The last digits differ because the value
    // passes through single precision.
    QCOMPARE(result()->text(), QStringLiteral("-0.9880316257"));

    // A second click on the button that is down keeps it down.
    QTest::mouseClick(radians, Qt::LeftButton);
    QVERIFY(radians->isChecked());
    // The way out of radians is a click on the other key, not a second one on the same key.
    QTest::mouseClick(degrees, Qt::LeftButton);
    QVERIFY(degrees->isChecked());
    QCOMPARE(unit()->text(), QStringLiteral("Degrees"));
    // Compared as bits, so that even a difference in the last place of the float is noticed.
    QCOMPARE(std::bit_cast<std::uint32_t>(m_evaluator->AngleFactor), 0x3C8EFA35u);
}

void TestCalcolatrice::unitKeysAgreeWhicheverWayToggled_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("mouse") << "mouse";
    QTest::newRow("keyboard") << "keyboard";
    QTest::newRow("accessible toggle") << "toggle";
}

void TestCalcolatrice::unitKeysAgreeWhicheverWayToggled()
{
    QFETCH(QString, how);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    auto* degrees = m_window->findChild<QToolButton*>(QStringLiteral("gradi"));
    auto* radians = m_window->findChild<QToolButton*>(QStringLiteral("SpeedButton2"));
    const auto use = [&](QToolButton* key) {
        if (how == QLatin1String("mouse")) {
            QTest::mouseClick(key, Qt::LeftButton);
        } else if (how == QLatin1String("keyboard")) {
            // The key goes to the window and not to the button, as the function keys must work
            // wherever the focus is.
            QTest::keyClick(m_window, key == degrees ? Qt::Key_F2 : Qt::Key_F3);
        } else {
            QAccessibleInterface* button = QAccessible::queryAccessibleInterface(key);
            // Inside the lambda a failure returns only from the lambda. The wait for isChecked()
            // after each call then fails in its turn.
            QVERIFY(button && button->actionInterface());
            // The unit keys offer the bus only the Toggle action, which checks without clicking.
            const QString action = QAccessibleActionInterface::toggleAction();
            QVERIFY(button->actionInterface()->actionNames().contains(action));
            button->actionInterface()->doAction(action);
        }
    };
    // The key, the unit shown and the evaluator's unit move together, there and back.
    use(radians);
    QTRY_VERIFY(radians->isChecked());
    QVERIFY(!degrees->isChecked());
    QCOMPARE(unit()->text(), QStringLiteral("Radians"));
    typeIntoEntry(QStringLiteral("sin30"));
    click(K::Equals);
    // The pressed key and the label could be right while the evaluator still used degrees, so the
    // unit is also proved by a calculation.
    QCOMPARE(result()->text(), QStringLiteral("-0.9880316257"));

    use(degrees);
    QTRY_VERIFY(degrees->isChecked());
    QVERIFY(!radians->isChecked());
    QCOMPARE(unit()->text(), QStringLiteral("Degrees"));
    click(K::Clear);
    typeIntoEntry(QStringLiteral("sin30"));
    click(K::Equals);
    QCOMPARE(result()->text(), QStringLiteral("0.5000000000"));
}

void TestCalcolatrice::offIsTheDefaultButton()
{
    QVERIFY(m_window->key(K::Off)->isDefault());
    typeIntoEntry(QStringLiteral("2+3"));
    // A line edit does not keep Enter for itself, so the dialog passes it to its default button,
    // which is "Off".
    QTest::keyClick(entry(), Qt::Key_Return);
    QVERIFY(!m_window->isVisible());
    QCOMPARE(m_window->result(), int(QDialog::Accepted));
    QCOMPARE(result()->text(), QString()); // Enter closes; it does not evaluate
    // Nothing has been evaluated since init() made the evaluator, so the flag still has its
    // starting value.
    QVERIFY(!m_evaluator->EvalOk);
}

void TestCalcolatrice::escapeDoesNotClose()
{
    typeIntoEntry(QStringLiteral("2+3"));
    // QDialog closes on Escape by default; this window must hold out against that, and the typed
    // text must survive.
    QTest::keyClick(entry(), Qt::Key_Escape);
    QVERIFY(m_window->isVisible());
    QCOMPARE(entry()->text(), QStringLiteral("2+3"));
}

void TestCalcolatrice::helpOnQuestionMarkAndF1()
{
    const FakePlatformServices::HelpRequest topic101 { QStringLiteral("Quadriway.hlp"), kHelpContext, 101 };
    click(K::Help);
    QCOMPARE(m_services->helpRequests, QList<FakePlatformServices::HelpRequest>({ topic101 }));
    QTest::keyClick(entry(), Qt::Key_F1);
    // The list grows by one equal request, so F1 asks for the same topic as the "?" key, and asks
    // only once.
    QCOMPARE(m_services->helpRequests, QList<FakePlatformServices::HelpRequest>({ topic101, topic101 }));
    // Neither way of asking for help leaves a character in the line.
    QCOMPARE(entry()->text(), QString());
}

void TestCalcolatrice::platformFaultIsReportedAndWindowStaysUsable()
{
    // A success comes first, so that there is an outcome of 5 that the fault below can be shown
    // not to touch.
    typeIntoEntry(QStringLiteral("2+3"));
    click(K::Equals);
    click(K::Clear);
    // exp(88) is about 1.65e38, just below the single-precision limit of about 3.4e38. Each factor
    // can be computed, but the product of about 2.7e76 overflows.
    typeIntoEntry(QStringLiteral("exp(88)*exp(88)"));
    click(K::Equals);
    QCOMPARE(m_services->errors, QStringList({ QStringLiteral("Floating point overflow") }));
    // The command ended without a result: the lines and the evaluator's outcome are untouched.
    QCOMPARE(entry()->text(), QStringLiteral("exp(88)*exp(88)="));
    // Empty since "C" was pressed: the fault is reported through the platform, not as a message in
    // the result line.
    QCOMPARE(result()->text(), QString());
    QVERIFY(m_evaluator->EvalOk);
    QCOMPARE(m_evaluator->ResultValue, 5.0L);
    QVERIFY(m_services->beeps.isEmpty());

    click(K::Clear);
    for (K id : { K::Digit4, K::Divide, K::Digit8, K::Equals }) {
        click(id);
    }
    // The next calculation works as usual, so the fault left no state behind that blocks the
    // evaluator.
    QCOMPARE(result()->text(), QStringLiteral("0.5000000000"));
}

void TestCalcolatrice::platformFaultFromTypedEqualsInsertsNothing()
{
    typeIntoEntry(QStringLiteral("exp(88)*exp(88)"));
    // Away from both ends of the line, so that a caret moved by the fault would be noticed.
    entry()->setCursorPosition(3);
    QTest::keyClick(entry(), Qt::Key_Equal, Qt::NoModifier);
    QCOMPARE(m_services->errors, QStringList({ QStringLiteral("Floating point overflow") }));
    // The fault ended the key's handling: the line is as it was, the caret where it was.
    QCOMPARE(entry()->text(), QStringLiteral("exp(88)*exp(88)"));
    QCOMPARE(entry()->cursorPosition(), 3);
    QCOMPARE(result()->text(), QString());
}

void TestCalcolatrice::captionAndUnitFollowLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("degrees");
    QTest::addColumn<QString>("radians");
    // The numbers are the values of LanguageIndex for the three built-in languages.
    QTest::newRow("Italian") << 0 << "Calcolatrice"
                             << "Gradi"
                             << "Radianti";
    QTest::newRow("English") << 1 << "Calculator"
                             << "Degrees"
                             << "Radians";
    QTest::newRow("French, with its leading blank")
        << 2 << " Calculatrice" << QString::fromUtf8("Degr\xC3\xA9s") << "Radians";
}

void TestCalcolatrice::captionAndUnitFollowLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, caption);
    QFETCH(QString, degrees);
    QFETCH(QString, radians);
    // Deleted and opened again after the index is set, because this test is about the texts a
    // window gets when it is built.
    delete m_window;
    m_localisation->LanguageIndex = std::uint8_t(language);
    m_window = open();
    QCOMPARE(m_window->windowTitle(), caption);
    QCOMPARE(unit()->text(), degrees);
    // The label must use the chosen language after a change of unit too, not only on opening.
    uitest::Find<QToolButton>(m_window, "SpeedButton2")->click();
    QCOMPARE(unit()->text(), radians);
    // The hint of the degrees button is the same in every language.
    QCOMPARE(uitest::Find<QToolButton>(m_window, "gradi")->toolTip(), QStringLiteral("gradi"));
}

void TestCalcolatrice::layoutAndTabOrder()
{
    QCOMPARE(m_window->size(), QSize(TCalcola::kClientWidth, TCalcola::kClientHeight));
    QCOMPARE(entry()->geometry(), QRect(8, 8, 265, 21));
    QCOMPARE(result()->geometry(), QRect(8, 40, 265, 21));
    QVERIFY(result()->isReadOnly());
    QCOMPARE(unit()->pos(), QPoint(8, 72));
    QCOMPARE(m_window->key(K::Arcsin)->geometry(), QRect(120, 176, 33, 25));
    QCOMPARE(m_window->key(K::Arccos)->geometry(), QRect(176, 176, 35, 25));
    QCOMPARE(m_window->key(K::Off)->geometry(), QRect(71, 112, 25, 25));
    QCOMPARE(m_window->key(K::Plus)->geometry(), QRect(232, 336, 25, 25));

    // Keys are not cut: every caption fits its face in the font it is drawn in.
    for (const CalcKeyDef& def : CalcKeys()) {
        CalcKeyButton* key = m_window->key(def.id);
        // Measured in the key's own caption font, since captions need not share one. The 4 pixels
        // are left for the edges of the key.
        QVERIFY2(QFontMetrics(key->captionFont()).horizontalAdvance(key->text()) <= key->width() - 4,
            def.objectName);
    }

    // Tab: the keys row by row from "Off" to "+", then the entry line; the result line is skipped.
    QStringList order;
    QWidget* w = m_window->key(K::Off);
    // Stops on coming back to "Off". The isEmpty() part lets the walk begin there, and the limit
    // of 60 ends it if the chain never returns.
    for (int guard = 0; guard < 60 && (order.isEmpty() || w != m_window->key(K::Off)); ++guard) {
        // The focus chain also holds widgets that Tab passes over, so only visible ones that
        // accept Tab are noted.
        if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isVisible()) {
            order << w->objectName();
        }
        w = w->nextInFocusChain();
    }
    QStringList expected;
    // The order of the table is the order expected of Tab, so moving a row in it also moves the
    // key in the chain.
    for (const CalcKeyDef& def : CalcKeys()) {
        expected << QString::fromLatin1(def.objectName);
    }
    expected << QStringLiteral("nome");
    QCOMPARE(order, expected);
    // The list above follows the table, so a reordered table would still match it. The two fixed
    // ends catch such a change.
    QCOMPARE(expected.first(), QStringLiteral("OKBtn"));
    QCOMPARE(expected.at(expected.size() - 2), QStringLiteral("Button14"));
}

void TestCalcolatrice::pictureKeysHaveNames()
{
    // These captions are a picture or a symbol, which a screen reader could not say, so the name
    // has to be in words.
    QCOMPARE(m_window->key(K::Sqrt)->accessibleName(), QStringLiteral("square root"));
    QCOMPARE(m_window->key(K::Backspace)->accessibleName(), QStringLiteral("backspace"));
    QCOMPARE(
        uitest::Find<QToolButton>(m_window, "SpeedButton2")->accessibleName(), QStringLiteral("radians"));
    QCOMPARE(m_window->key(K::Pi)->text(), QStringLiteral("\u03C0"));
    QCOMPARE(m_window->key(K::Times)->text(), QStringLiteral("\u00D7"));
    QCOMPARE(uitest::Find<QToolButton>(m_window, "gradi")->text(), QStringLiteral("\u03B1\u00B0"));
}

void TestCalcolatrice::executeShowsModallyAndDestroys()
{
    QWidget owner;
    QWidget* parentSeen = nullptr;
    bool wasCalculator = false;
    // Has to be set up before Execute(), which does not return until the modal window is closed.
    // The handler therefore does the closing itself.
    uitest::ExpectModal([&](QWidget* modal) {
        auto* shown = qobject_cast<TCalcola*>(modal);
        if (!shown) {
            // Some other dialog came up: it is closed so that the test can go on, and
            // wasCalculator stays false and fails the check below.
            static_cast<QDialog*>(modal)->reject();
            return;
        }
        wasCalculator = true;
        parentSeen = shown->parentWidget();
        shown->key(K::Off)->click();
    });
    // 1 is QDialog::Accepted, the result that "Off" gives.
    QCOMPARE(TCalcola::Execute(*m_evaluator, *m_memory, *m_localisation, *m_services, &owner), 1);
    QVERIFY(wasCalculator);
    QCOMPARE(parentSeen, &owner);
    // Execute() has already destroyed the window when it returns, and does not leave it to its
    // owner to do so later.
    QVERIFY(owner.findChildren<TCalcola*>().isEmpty());
}

void TestCalcolatrice::randomKeyRunsGiveTheCoreKeysLines()
{
    // The web page presses its keys through the core's PressCalcKey; the window must give the
    // same lines, memory and unit for the same clicks, across openings too.
    std::mt19937 random(4101);
    // The core's side of the comparison. It has its own evaluator, so neither side can put the
    // other right by sharing state.
    CalculatorLines lines;
    // Made once for the whole run and never reset, as the memory value and last result must
    // survive each new opening.
    CalculatorKept kept;
    EvaluatorState evaluator;
    // Brings the core's lines to the state of the window that init() has already opened.
    OpenCalculator(lines, evaluator);
    std::vector<K> keys;
    for (const CalcKeyDef& def : CalcKeys()) {
        keys.push_back(def.id);
    }
    int values = 0;
    for (int step = 0; step < 600; ++step) {
        // Out of 100 draws, 2 reopen the calculator and 4 choose a unit. The others press a key:
        // 14 "=", 8 "C", 27 a digit, 15 an operator or the point, and 30 any key at all.
        const int draw = std::uniform_int_distribution<int>(0, 99)(random);
        if (draw < 2) {
            delete m_window;
            m_window = open();
            // Resets the lines and the unit only. The loop then goes on without comparing, so a
            // wrong opening shows at the next step that compares.
            OpenCalculator(lines, evaluator);
            continue;
        }
        if (draw < 6) {
            const bool radians = std::uniform_int_distribution<int>(0, 1)(random) == 1;
            QTest::mouseClick(
                uitest::Find<QToolButton>(m_window, radians ? "SpeedButton2" : "gradi"), Qt::LeftButton);
            SetCalculatorUnit(lines, evaluator, radians);
        } else {
            // Mostly digits and operators, "=" and "C" often, so that many runs reach a value.
            static const K digits[] = { K::Digit1, K::Digit2, K::Digit3, K::Digit5, K::Digit7, K::Digit9 };
            static const K operators[] = { K::Plus, K::Minus, K::Times, K::Divide, K::Point };
            // Takes the list by reference so that it serves the arrays and the vector alike. The
            // upper bound is size - 1 because the distribution includes both ends.
            const auto any = [&random](auto& list) {
                return *FindCalcKey(
                    list[std::uniform_int_distribution<std::size_t>(0, std::size(list) - 1)(random)]);
            };
            const CalcKeyDef& key = draw < 20 ? *FindCalcKey(K::Equals)
                : draw < 28                   ? *FindCalcKey(K::Clear)
                : draw < 55                   ? any(digits)
                : draw < 70                   ? any(operators)
                                              : any(keys);
            // "Off" would close the window in the middle of the run, and help changes no line, so
            // both are passed over.
            if (key.id == K::Off || key.id == K::Help) {
                continue;
            }
            click(key.id);
            // The same key goes to both sides before anything is compared.
            PressCalcKey(lines, kept, evaluator, key.id);
        }
        QCOMPARE(entry()->text(), QString::fromLatin1(lines.Entry.c_str()));
        QCOMPARE(result()->text(), QString::fromLatin1(lines.Result.c_str()));
        QCOMPARE(memoryShown(), QString::fromLatin1(lines.MemoryShown.c_str()));
        QCOMPARE(m_evaluator->AngleFactor, evaluator.AngleFactor);
        QCOMPARE(m_memory->MemoryValue, kept.MemoryValue);
        // Counts the steps at which the result line holds a number: it starts with a digit, a
        // minus, or the blank of the exponent form. Messages start with a letter. A number that
        // stays for several steps counts at each of them.
        values += !lines.Result.empty()
            && (lines.Result[0] == '-' || lines.Result[0] == ' '
                || (lines.Result[0] >= '0' && lines.Result[0] <= '9'));
    }
    // Without this the run could pass on empty lines and error messages alone. The limit is loose
    // because the distributions may draw differently in another standard library.
    QVERIFY2(values > 30, qPrintable(QString::number(values)));
}

void TestCalcolatrice::unitKeysAreTheCoreTables()
{
    // The window builds its unit keys itself; they must be the ones the page builds from the table.
    for (const CalcUnitKeyDef& def : CalcUnitKeys()) {
        auto* button = uitest::Find<QToolButton>(m_window, def.objectName);
        QVERIFY2(button, def.objectName);
        QCOMPARE(button->geometry(), QRect(def.left, def.top, kCalcKeySize, kCalcKeySize));
        QCOMPARE(button->text(), QString::fromUtf8(def.caption));
        // A key without a hint has a null pointer in the table, which must show as an empty
        // tooltip.
        QCOMPARE(button->toolTip(), QString::fromUtf8(def.hint ? def.hint : ""));
        // A key has an icon exactly when the table names a picture for it, so both a missing and
        // an extra icon fail.
        QCOMPARE(button->icon().isNull(), def.picture == CalcPicture::None);
        // Holds only for a window just opened, where degrees are chosen. init() provides one for
        // this test.
        QCOMPARE(button->isChecked(), !def.radians);
    }
}

UITEST_MAIN(TestCalcolatrice)
#include "tst_calcolatrice.moc"
