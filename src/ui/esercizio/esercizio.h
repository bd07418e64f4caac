#pragma once
// The practice window: the program draws an inequality at the level and with the sign the pupil
// chose, the pupil types its solution set, and the window says at once whether it is right and,
// if not, the first mistake; the worked solution on request, and how many in a row were right.
// The session lives as long as the window: nothing is stored, nothing leaves the program.
#include "classroom/practice.h"

#include <QDialog>
#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace quadrivia
{

struct LocalisationState;

class TEsercizio : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kClientWidth = 620;
    static constexpr int kClientHeight = 560;

    // `seed` chooses the exercises; the menu command takes it from the clock.
    TEsercizio(const LocalisationState& localisation, std::uint64_t seed, QWidget* parent = nullptr);

    const PracticeSession& session() const { return m_session; }
    // The classroom language the verdicts, hints and worked solution are in (sentences.h).
    std::uint8_t classroomLanguage() const { return m_classroomLanguage; }

    // The menu command: a new window over `owner` with a session seeded from the clock, shown
    // modally and destroyed when it closes, also when an error ends the showing.
    static int Execute(const LocalisationState& localisation, QWidget* owner);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void livelloChange();
    void segnoChange();
    void Verifica1Click();
    void Svolgimento1Click();
    void Prossimo1Click();
    void showExercise();
    void showStreak();
    QString word(InterfaceWord key) const;

    const LocalisationState& m_localisation;
    PracticeSession m_session;
    std::uint8_t m_classroomLanguage;
    bool m_activated = false;

    QLabel* Label1; // "Level:"
    QComboBox* livello;
    QLabel* Label2; // "Sign:"
    QComboBox* segno;
    QLabel* esercizio;
    QLabel* Label3; // "Answer:"
    QLineEdit* risposta;
    QPushButton* Verifica1;
    QLabel* esito;
    QLabel* suggerimento;
    QLabel* difila;
    QPushButton* Svolgimento1;
    QPushButton* Prossimo1;
    QPushButton* Chiudi1;
    QPlainTextEdit* svolgimento;
};

} // namespace quadrivia
