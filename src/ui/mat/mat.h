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
};

// The open dialog of the language command: given the parent and the folder to start in, the
// chosen file's path, or std::nullopt when the user cancelled.
using OpenLanguageDialog = std::function<std::optional<QString>(QWidget* parent, const QString& folder)>;

// The save dialog of the plot's picture: given the parent, the dialog's title and the proposed
// path (start folder and file name), the chosen path, or std::nullopt when the user cancelled.
using SavePictureDialog
    = std::function<std::optional<QString>(QWidget* parent, const QString& title, const QString& proposed)>;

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
    void Timer3Timer();
    void Timer1Timer();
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
    void paClick();
    void pbClick();
    void pcClick();
    void paMouseUp();
    void aiutoClick();

    // Menu commands.
    void Calcolatrice1Click();
    void Mostrasuggerimenti1Click();
    void Uscita1Click();
    void Guida1Click();
    void email1Click();
    void Sito1Click();
    void Informazioni1Click();
    // The plot's context menu: opened over the plot or by the context-menu keys; copies the
    // plot's picture to the clipboard or saves it as a PNG file.
    void PopupMenu1Popup();
    void Copiaimmagine1Click();
    void Salvaimmagine1Click();
    // Language commands.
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
    void coefficientClick(Coefficient which);
    int interval(int designMilliseconds) const;
    QSize screenSize() const;

    LocalisationState& m_localisation;
    PlatformServices& m_platform;
    MatOptions m_options;
    CoefficientStepper m_stepper;
    PlotState m_plot;
    std::uint8_t IntroTicks = 0;
    bool PlotReady = false;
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

    PlotView* m_client = nullptr;
    QPointer<QLabel> Label1, Label2, Label3;
    ResultLabel *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Panel1 = nullptr;
    QWidget* ControlBar1 = nullptr;
    QLineEdit *a = nullptr, *b = nullptr, *c = nullptr;
    UpDown *pa = nullptr, *pb = nullptr, *pc = nullptr;
    QToolButton* aiuto = nullptr;
    std::unique_ptr<ImageList> ImageList1;
    MainMenu m_menu;
    // Every built item with its row of the table, in the table's order.
    std::vector<std::pair<QAction*, const MenuEntry*>> m_menuItems;
    QMenu *Ambiente1 = nullptr, *N1 = nullptr;
    OpenLanguageDialog OpenDialog1;
    QString m_applicationTitle;
    std::unique_ptr<EvaluatorState> m_ownEvaluator;
    std::unique_ptr<CalcolatriceState> m_ownCalculatorMemory;
    EvaluatorState* m_evaluator = nullptr;
    CalcolatriceState* m_calculatorMemory = nullptr;
    QPointer<QTimer> Timer3, Timer1;
    QTimer* Timer5 = nullptr;
};

} // namespace quadrivia
