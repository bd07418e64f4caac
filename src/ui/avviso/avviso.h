#pragma once
// The notice window: tells the user that a language file chosen from the menu was read and
// turned down (wrong number of lines or no marker), naming the file. One instance per
// rejection, shown modally over the main window and freed when it closes.
#include <QCursor>
#include <QDialog>
#include <optional>

class QLabel;
class QPushButton;

namespace quadrivia
{

struct LocalisationState;
class PlatformServices;

class Tversione : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kClientWidth = 309;
    static constexpr int kClientHeight = 134;

    // Takes its texts from the current language and LanguageFileName now, at creation.
    Tversione(const LocalisationState& localisation, PlatformServices& services, QWidget* parent = nullptr);

    // What the language-file command does with a rejected file: the window with the program's
    // hand cursor on its OK button, centred on the screen, modal, freed when it closes.
    // The button wears the program's cursor number 5 unless `handCursor` names another.
    static int ShowRejected(const LocalisationState& localisation, PlatformServices& services,
        QWidget* parent, const std::optional<QCursor>& handCursor = std::nullopt);

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void FormCreate(const LocalisationState& localisation);
    void FormMouseDown();
    void BitBtn1Click();

    PlatformServices& m_services;
    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QPushButton* BitBtn1;
    bool m_centred = false;
};

} // namespace quadrivia
