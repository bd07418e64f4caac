#pragma once
// The calculator window: a keypad and an entry line that feed the expression evaluator, a
// result line, a one-number memory and the choice of degrees or radians. It evaluates nothing
// itself; what it keeps between openings lives in CalcolatriceState, owned by the program.
#include "calcolatrice/calc_keys.h"

#include <QDialog>
#include <cstdint>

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
    void FormCreate();
    void FormActivate();
    void Button14Click();
    void gradiClick();
    void BitBtn3Click();

    void memoryKey(MemoryKey key);
    void showMemory(const QString& text);
    void showUnit();

    EvaluatorState& m_evaluator;
    CalcolatriceState& m_memory;
    const LocalisationState& m_localisation;
    PlatformServices& m_services;
    bool m_activated = false;

    QLineEdit* nome;
    QLineEdit* erisultato;
    QLabel* risulta;
    QFrame* Bevel1;
    QLabel* Label1;
    QToolButton* gradi;
    QToolButton* SpeedButton2;
    QButtonGroup* m_unitGroup;
    std::vector<CalcKeyButton*> m_keys;
};

} // namespace quadrivia
