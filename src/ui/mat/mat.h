#pragma once
// The main window: the intro (a small blue borderless window with the title, then the credit
// lines), then the maximised working window with the coefficient spin buttons on the tool
// strip, the parabola on the left half and the equation and solution texts on the right half.
// Everything that can be computed without a window lives in the solver; this class turns its
// results into widgets and the widgets' events into solver calls.
#include "mat/main_menu.h"
#include "solver/coefficient_stepper.h"
#include "solver/plot.h"

#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <QRegion>
#include <QSize>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

class QCloseEvent;
class QContextMenuEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QTimer;
class QToolBar;
class QToolButton;

namespace quadrivia
{

struct CalcolatriceState;
struct EvaluatorState;
struct LanguageFileOutcome;
struct LocalisationState;
class PlatformServices;
class PlotExplorer;
class SoundOutput;
class PlotView;
class ResultLabel;
class UpDown;

struct MatOptions {
    // The screen the window places itself on; empty: the primary screen's size.
    QSize screenSize;
    // Tests tick the timers themselves: the timers are created, started and destroyed as usual
    // but never fire on their own.
    bool manualTimers = false;
    // The calculator's evaluator and memory, which outlive each calculator window; when not
    // given, the main window keeps its own for its lifetime.
    EvaluatorState* evaluator = nullptr;
    CalcolatriceState* calculatorMemory = nullptr;
    // The language files we ship, in order of preference: the open dialog of the language
    // command starts in the first of these folders that exists, and at start-up a locale's
    // language file is looked for in each of them when the working folder has none.
    std::vector<std::filesystem::path> languageFolders;
    // Plays the curve heard (16-bit mono samples) and says whether it could; when not given, the
    // desktop's audio output.
    std::function<bool(const std::vector<std::int16_t>&)> playSound;
};

// The open dialog of the language command: given the parent and the folder to start in, the
// chosen file's path, or std::nullopt when the user cancelled.
using OpenLanguageDialog = std::function<std::optional<QString>(QWidget* parent, const QString& folder)>;

// The save dialog of the plot's picture: given the parent, the dialog's title and the proposed
// path (start folder and file name), the chosen path, or std::nullopt when the user cancelled.
using SavePictureDialog
    = std::function<std::optional<QString>(QWidget* parent, const QString& title, const QString& proposed)>;

// Names. The window's parts keep their object names, by which the tests and the menu table find
// them: an Italian word (`aiuto` help, `Uscita1` exit, `Lingua1` language) or a kind and a
// number (`Label4`, `Timer3`). A handler is named for its part and the event: `paClick` runs
// after a step of the spinner `pa`, `Timer3Timer` at a tick of `Timer3`, `FormCreate`,
// `FormPaint` and `FormClose` at the window's creation, paint and close. The members below say
// what each part is.
class Tmatematica : public QMainWindow
{
    Q_OBJECT
public:
    // `localisation` and `platform` belong to the program and outlive the window.
    Tmatematica(LocalisationState& localisation, PlatformServices& platform, MatOptions options = {},
        QWidget* parent = nullptr);
    ~Tmatematica() override;

    // One item of the window's menus. The window's table of these is the menus' only description:
    // the menus are built from it in order, their captions are applied from it at every change of
    // language, and their commands are connected from it. A new item is one more row.
    struct MenuEntry {
        // A Menu sits on the bar; a Popup is a context menu of its own, opened by its handler
        // (which the context-menu keys run while the window is active).
        enum class Kind : std::uint8_t { Menu, Popup, Submenu, Item, Separator };
        enum class Check : std::uint8_t { None, Off, On };
        const char* name; // the object name, by which tests and the code find the item
        Kind kind = Kind::Item;
        const char* in = nullptr; // the menu that holds it; none for a menu of the bar
        MenuCaption caption = {};
        int helpContext = 0; // the topic F1 opens on the highlighted item; 0 for none
        int picture = -1; // its number in ImageList1; -1 for none
        Check check = Check::None; // a check mark, and how it stands at start
        bool hiddenAtStart = false;
        void (Tmatematica::*handler)() = nullptr; // the command
        QAction* MainMenu::*item = nullptr; // where the window keeps the built item, if it needs it
        QMenu* MainMenu::*menu = nullptr; // the same for a menu
        // A key that runs the command while the main window is active, menu closed or open;
        // other windows (the calculator, the About window) keep their own keys.
        QKeyCombination shortcut = {};
    };
    static std::span<const MenuEntry> MainMenuTable();

    // Intro timers and the first solution; public so tests can tick them by hand.
    // Timer3: the intro's first phase, a tick every millisecond; at the 41st tick it shows the
    // credit lines, is deleted and starts Timer1.
    void Timer3Timer();
    // Timer1: the intro's second phase, a tick every 35 ms counted on from Timer3's; once the
    // count passes 65 it ends the intro and opens the working window.
    void Timer1Timer();
    // Timer5: fires once when the working window has opened, and shows the first solution.
    void Timer5Timer();

    // Brings the texts and the plot up to date and shows them. Inside a paint of the plot view,
    // which covers `painted` and copies the raster once this returns, only the rest is asked to
    // be painted. Texts and raster are computed again only when what they are made from changed
    // since the last run, so a spinner step draws once and the paint it asks for only copies; a
    // redraw asks for a paint of the rectangles it changed that this paint does not cover.
    void UpdateSolution(const QRegion& painted = {});
    // Sets the window's texts for the current language. Runs at creation and after every change
    // of language.
    void ApplyLanguage();

    // The application's title, the text of its task-bar button: set by ApplyLanguage.
    const QString& ApplicationTitle() const { return m_applicationTitle; }
    const ImageList& pictures() const { return *ImageList1; }
    const MainMenu& mainMenu() const { return m_menu; }
    CalcolatriceState& calculatorMemory() { return *m_calculatorMemory; }
    // Replaces the open dialog (tests choose files without one).
    void setOpenDialog(OpenLanguageDialog dialog) { OpenDialog1 = std::move(dialog); }
    // The folder the open dialog starts in; empty when none of the candidates exists.
    QString languageFolder() const;
    // Replaces the save dialog of the plot's picture (tests choose files without one).
    void setSaveDialog(SavePictureDialog dialog) { m_saveDialog = std::move(dialog); }
    // The plot's picture as the copy and save commands give it: the raster as far as the client
    // area shows it, for the current coefficients; null before the plot is set up.
    QImage plotPicture() const;
    // The path the save dialog proposes: the last folder saved to in this run, or else the
    // user's pictures folder, and "quadrivia_a_b_c.png" with the coefficients as the edits show
    // them.
    QString proposedPicturePath() const;

    // The intro's timer ticks so far, and whether the working window shows the plot, for tests.
    std::uint8_t introTicks() const { return IntroTicks; }
    bool plotReady() const { return PlotReady; }

    const CoefficientStepper& stepper() const { return m_stepper; }
    const PlotState& plot() const { return m_plot; }
    // The image the plot view paints: the plot raster itself, not a copy.
    const QImage& plotImage() const;
    // How many times UpdateSolution ran, and how many of those runs drew the plot, for tests.
    int updateSolutionRuns() const { return m_updateRuns; }
    int plotDraws() const { return m_plotDraws; }
    // The height of the text "I" in the window's font, as the layout uses it.
    int textHeight() const;
    // The client area: the window without its menu bar.
    QSize clientSize();

public slots:
    // After a step of the spinner of a, b or c: the edit shows the new value, and the texts
    // and the plot follow.
    void paClick();
    void pbClick();
    void pcClick();
    // A mouse button came up on any spinner: a run of fast steps ends.
    void paMouseUp();
    // The help button of the tool strip: the help topic of the working window.
    void aiutoClick();
    // Plays the curve from the plot's left edge to its right one (the tool strip's sound button,
    // or S on the plot).
    void PlayCurve();

    // Menu commands, each named for its item (see MainMenu).
    void Calcolatrice1Click(); // opens the calculator
    void Esercizio1Click(); // opens the practice window
    void Mostrasuggerimenti1Click(); // hints (tooltips) on or off
    void Uscita1Click(); // exit
    void Guida1Click(); // the help's contents
    void email1Click(); // a mail to the program's contact address
    void Sito1Click(); // the program's home page
    void Informazioni1Click(); // the About window
    // The plot's context menu: opened over the plot or by the context-menu keys; copies the
    // plot's picture to the clipboard or saves it as a PNG file.
    void PopupMenu1Popup();
    void Copiaimmagine1Click();
    void Salvaimmagine1Click();
    // Language commands: Italian, English, French, the language a file brought (`altra`, "the
    // other one") and loading a language file ("load another version"). "Default language" is a
    // check item that does nothing itself: checked at close, the current language is stored as
    // the one the next start takes.
    void Italiano1Click();
    void Inglese1Click();
    void Francese1Click();
    void altraClick();
    void Caricaunaltraversione1Click();
    void Linguapredefinita1Click();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Keeps the window's tooltips away while the hints are off.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void FormClose();
    void StartLanguage();
    void LoadLanguagePicture(const LanguageFileOutcome& outcome);
    void ShowOtherLanguage();
    void SetLanguagePicture();
    void SwitchLanguage(std::uint8_t language);
    void buildMenu();
    bool plotContextMenu(QContextMenuEvent* event);
    bool writePicture(const QString& path);
    void applyMenuCaptions();
    std::filesystem::path workingDirectory() const;
    void FormPaint(const QRegion& painted);
    void EndIntro();
    void LayOutResults(int CW, int CH, int TH);
    void buildWidgets();
    QToolBar* buildToolBar3();
    void stepCoefficient(Coefficient which, int direction, int positions);
    void announcePending();
    void tellPlot();
    void RememberLoadedLanguage(const LanguageFileOutcome& outcome);
    std::uint8_t plotLanguage() const;
    void coefficientClick(Coefficient which);
    // A timer's interval: `milliseconds`, or never when the tests tick the timers themselves.
    int interval(int milliseconds) const;
    QSize screenSize() const;

    LocalisationState& m_localisation;
    PlatformServices& m_platform;
    MatOptions m_options;
    CoefficientStepper m_stepper;
    PlotState m_plot;
    std::uint8_t IntroTicks = 0; // the ticks of Timer3 and then of Timer1 since the intro began
    bool PlotReady = false; // the working window is up and the plot raster set up
    // From showing the working window maximised until its first paint: see changeEvent.
    bool m_maximiseUnconfirmed = false;
    float Discriminant = 0.0f; // kept between runs: a = 0 shows the last one computed
    SavePictureDialog m_saveDialog;
    QString m_pictureFolder; // where the last picture was saved in this run
    int m_updateRuns = 0;
    int m_plotDraws = 0;

    // What the shown texts were made from: the coefficients and edit texts, and the language's
    // words that go into the solution lines (a language change or a new language file changes
    // them without touching the coefficients). Coefficients are kept as their bits, so that even
    // -0 and 0 would count as different.
    struct TextSource {
        std::uint32_t a = 0, b = 0, c = 0;
        QString textA, textB, textC; // as the edits hold them: compared without a conversion
        std::uint8_t language = 0;
        std::string For, Always, Never;
        std::uint8_t plotLanguage = 0; // the language the plot is told in
        bool operator==(const TextSource&) const = default;
    };
    std::optional<TextSource> m_textSource;
    // The solution's texts as last computed, as the labels show them.
    struct ShownTexts {
        QString valueOfA; // Label6
        QString equation; // Panel1
        QString discriminant; // Label7, in the characters of the Symbol typeface
        QString positiveSet; // Label4
        QString negativeSet; // Label5
        QString plot; // the plot told in words: its name for screen readers
        QString signs; // where the curve lies above and below the x-axis: the spinners' description
        QString legendAqua; // which colour means which sign, beside Label4 and Label5
        QString legendYellow;
    };
    ShownTexts m_texts;
    // What the raster holds: the coefficients and the raster it was drawn into.
    struct PlotSource {
        std::uint32_t a = 0, b = 0, c = 0;
        const void* raster = nullptr;
        int width = 0, height = 0, OriginX = 0, OriginY = 0;
        bool operator==(const PlotSource&) const = default;
    };
    std::optional<PlotSource> m_plotSource;

    // The client area: the intro's blue, then the plot raster on the left half.
    PlotView* m_client = nullptr;
    // The intro's texts, deleted when it ends: Label1 the title, large and white; Label2 the
    // authors at the top and Label3 the school at the foot, shown once Timer3 has run.
    QPointer<QLabel> Label1, Label2, Label3;
    // The solution on the right half: Label4 and Label5 where the trinomial is > 0 and < 0 (in
    // the curve's colours), Label6 the value of a, Label7 the discriminant, Panel1 the equation
    // in a sunken panel (see ShownTexts).
    ResultLabel *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Panel1 = nullptr;
    // The silver tool strip along the working window's top: the coefficients and the help button.
    QWidget* ControlBar1 = nullptr;
    // Over the plot, transparent to the mouse: what takes the keyboard focus for the plot and
    // what screen readers read it by.
    PlotExplorer* m_plotFocus = nullptr;
    QLabel *m_legendAqua = nullptr, *m_legendYellow = nullptr; // which colour means which sign
    // Set by a step of a spin button from its mouse button or key: what changed is told to
    // screen readers once, when that button or key is let go, not at every step of a hold.
    bool m_announceOnRelease = false;
    // The classroom language of the loaded language file (Spanish, Portuguese or German, by the
    // file's name); English for any other file.
    std::uint8_t m_loadedPlotLanguage = 1;
    // The coefficients' read-only edits and, beside each, the spinner that steps it.
    QLineEdit *a = nullptr, *b = nullptr, *c = nullptr;
    UpDown *pa = nullptr, *pb = nullptr, *pc = nullptr;
    QToolButton* aiuto = nullptr; // the help button, a question mark
    QToolButton* m_soundButton = nullptr; // plays the curve as sound
    std::unique_ptr<SoundOutput> m_sound; // made at the first sound
    std::unique_ptr<ImageList> ImageList1; // the pictures of the menus and the tool strip
    MainMenu m_menu;
    // Every built item with its row of the table, in the table's order.
    std::vector<std::pair<QAction*, const MenuEntry*>> m_menuItems;
    // The two menus of the bar, hidden during the intro: the program's ("File") and help's ("?").
    QMenu *Ambiente1 = nullptr, *N1 = nullptr;
    OpenLanguageDialog OpenDialog1; // the language command's open dialog
    QString m_applicationTitle;
    std::unique_ptr<EvaluatorState> m_ownEvaluator;
    std::unique_ptr<CalcolatriceState> m_ownCalculatorMemory;
    EvaluatorState* m_evaluator = nullptr;
    CalcolatriceState* m_calculatorMemory = nullptr;
    // The intro's two timers, deleted as each phase ends, and the first solution's (see Timer3Timer).
    QPointer<QTimer> Timer3, Timer1;
    QTimer* Timer5 = nullptr;
};

} // namespace quadrivia
