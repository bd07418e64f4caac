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

// Names. The window's parts keep their object names, by which the tests find them: a kind and a
// number (`Image1`, `Label1`, `BitBtn1`). A handler is named for its part and the event
// (`BitBtn1Click`); `FormCreate` and `FormMouseDown` run at the window's creation and at a press
// on its bare surface.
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
    void FormCreate(const LocalisationState& localisation); // the title and the two lines
    void FormMouseDown(); // a press on the bare surface: a beep
    void BitBtn1Click(); // OK: the window closes

    PlatformServices& m_services;
    QLabel* Image1; // the picture of a page with a stop mark, top left
    QLabel* Label1; // the sentence that the program cannot open the file
    QLabel* Label2; // the rejected file's name
    QPushButton* BitBtn1; // OK
    bool m_centred = false;
};

} // namespace quadrivia
