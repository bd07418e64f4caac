#pragma once
// The calculator window: a keypad and an entry line that feed the expression evaluator, a
// result line, a one-number memory and the choice of degrees or radians. It evaluates nothing
// itself; what it keeps between openings lives in CalcolatriceState, owned by the program.
#include "calcolatrice/calc_keys.h"

#include <QDialog>
#include <cstdint>

class QPushButton;

class QButtonGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QToolButton;

namespace quadrivia
{

struct CalcolatriceState;
enum class MemoryKey : std::uint8_t;
struct EvaluatorState;
struct LocalisationState;
class CalcKeyButton;
class PlatformServices;

// Names. The window's parts keep their object names, by which the tests find them: Italian
// words (`nome`, `erisultato`, `gradi`) or a kind and a number (`Label1`, `BitBtn3`). A handler
// is named for its part and the event (`gradiClick`); `FormCreate` and `FormActivate` run at the
// window's creation and at its first showing.
class TCalcola : public QDialog
{
    Q_OBJECT
public:
    // The help topic of the window, for its "?" key and F1.
    static constexpr int kHelpContext = kCalculatorHelpTopic;
    static constexpr int kClientWidth = 281;
    static constexpr int kClientHeight = 404;

    TCalcola(EvaluatorState& evaluator, CalcolatriceState& memory, const LocalisationState& localisation,
        PlatformServices& services, QWidget* parent = nullptr);

    // The two ways of asking for a result: the "=" key of the keypad appends "=" and evaluates
    // what was there before it; a typed "=" evaluates the whole line and is then inserted at
    // the caret by the edit itself.
    enum class EntryForm { Button, Key };
    // False when a fault of the machine arithmetic ended the command.
    bool EvaluateEntry(EntryForm form);

    CalcKeyButton* key(CalcKeyId id) const;

    // The menu command: a new window over `owner`, shown modally and destroyed when it closes,
    // also when an error ends the showing. Returns the modal result.
    static int Execute(EvaluatorState& evaluator, CalcolatriceState& memory,
        const LocalisationState& localisation, PlatformServices& services, QWidget* owner);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate(); // the title and the "?" key's spoken name, in the current language
    void FormActivate(); // the focus to the entry line, and degrees again
    // The one handler of every key of the keypad but "Off" and "?", named for the "+" key
    // (`Button14`): it acts on the key that has the focus, by its CalcKeyId (appends its text,
    // "=", clear, back, the memory keys).
    void Button14Click();
    void gradiClick(); // the unit changed: degrees or radians
    void BitBtn3Click(); // the "?" key and F1: the calculator's help topic

    void memoryKey(MemoryKey key);
    void showMemory(const QString& text);
    void showUnit();
    void connectKey(QPushButton* button);

    EvaluatorState& m_evaluator;
    CalcolatriceState& m_memory;
    const LocalisationState& m_localisation;
    PlatformServices& m_services;
    bool m_activated = false;

    QLineEdit* nome; // the entry line the expression is typed or keyed into; "=" evaluates it
    QLineEdit* erisultato; // the result line, white on black, read-only
    QLabel* risulta; // the angle unit in use ("Degrees", "Radians"), above the keypad
    QFrame* Bevel1; // the sunken frame around the keypad
    // The memory strip under the keypad: the memory's number, white on navy, as wide as its
    // text and hidden while the memory is empty.
    QLabel* Label1;
    QToolButton* gradi; // the degrees key (F2)
    QToolButton* SpeedButton2; // the radians key (F3)
    QButtonGroup* m_unitGroup; // keeps one of the two unit keys down
    std::vector<CalcKeyButton*> m_keys; // the keypad, in the order of CalcKeys()
};

} // namespace quadrivia
