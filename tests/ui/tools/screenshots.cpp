// Pictures of the windows for a person to look at: the calculator, the About window, the help
// window, the practice window, the working window with the plot's context menu, the main
// window's menus in each language, and the notice window. Nothing here is a
// test; tests/ui/tools/screenshots.sh runs it under a real X server.
//   quadrivia-screenshots <output-folder>
// Each picture that cannot be taken is named on stderr, and the exit status is then 1.
#include "../uitest.h"
#include "avviso/avviso.h"
#include "calcolatrice/calc_key_button.h"
#include "calcolatrice/calcolatrice.h"
#include "calcolatrice/calcolatrice_state.h"
#include "esercizio/esercizio.h"
#include "generale/evaluator.h"
#include "help/help_engine.h"
#include "help/help_window.h"
#include "localisation/localisation_state.h"
#include "mat/mat.h"
#include "platform/fake_platform_services.h"
#include "platform/platform_services.h"
#include "riguardo/riguardo.h"
#include "source_dir.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <memory>
#include <utility>

using namespace quadrivia;
using K = CalcKeyId;

namespace
{

// What went wrong, picture by picture.
QStringList g_problems;

void Problem(const QString& what)
{
    g_problems << what;
    QTextStream(stderr) << "screenshots: " << what << '\n';
}

void Save(QWidget* widget, const QString& path)
{
    if (!widget->grab().save(path)) {
        Problem(QStringLiteral("cannot write %1").arg(path));
    }
}

template <typename T> T* Child(const QObject* parent, const char* name)
{
    T* child = parent->findChild<T*>(QLatin1String(name));
    if (!child) {
        Problem(QStringLiteral("no %1 named %2")
                    .arg(QLatin1String(T::staticMetaObject.className()), QLatin1String(name)));
    }
    return child;
}

void ShowActive(QWidget* window, const char* what)
{
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) {
        qWarning("the %s did not become active", what);
    }
}

// The calculator in each language: 2 + 3 = and M+ in degrees, then a longer line, M- and
// radians, with the focus on a picture key.
void Calculator(const QString& folder)
{
    for (int language : { 0, 1, 2 }) {
        EvaluatorState evaluator;
        CalcolatriceState memory;
        LocalisationState localisation;
        FakePlatformServices services;
        services.helpFile = QStringLiteral("Quadriway.hlp");
        localisation.LanguageIndex = std::uint8_t(language);
        TCalcola window(evaluator, memory, localisation, services);
        ShowActive(&window, "calculator");
        auto click = [&window](K id) {
            if (CalcKeyButton* key = window.key(id)) {
                QTest::mouseClick(key, Qt::LeftButton);
            } else {
                Problem(QStringLiteral("no calculator key %1").arg(int(id)));
            }
        };
        for (K id : { K::Digit2, K::Plus, K::Digit3, K::Equals, K::MemoryPlus }) {
            click(id);
        }
        Save(&window, folder + QStringLiteral("/calcolatrice-%1-degrees.png").arg(language));
        click(K::Clear);
        auto* entry = Child<QLineEdit>(&window, "nome");
        auto* radians = Child<QToolButton>(&window, "SpeedButton2");
        if (!entry || !radians) {
            continue;
        }
        entry->setFocus();
        QTest::keyClicks(entry, QStringLiteral("arcsin(0.5)-1/3*sqrt(2)"));
        click(K::Equals);
        click(K::MemoryMinus);
        radians->click();
        if (CalcKeyButton* key = window.key(K::Arcsin)) {
            key->setFocus();
        }
        Save(&window, folder + QStringLiteral("/calcolatrice-%1-radians.png").arg(language));
    }
}

// The practice window in each language: a closed sign at the mixed level with a wrong answer
// checked, then the worked solution shown with the focus on it, then the next one answered right.
void Practice(const QString& folder)
{
    for (int language : { 0, 1, 2 }) {
        LocalisationState localisation;
        localisation.LanguageIndex = std::uint8_t(language);
        TEsercizio window(localisation, 20270103);
        ShowActive(&window, "practice window");
        auto* level = Child<QComboBox>(&window, "livello");
        auto* sign = Child<QComboBox>(&window, "segno");
        auto* answer = Child<QLineEdit>(&window, "risposta");
        auto* check = Child<QPushButton>(&window, "Verifica1");
        auto* solution = Child<QPushButton>(&window, "Svolgimento1");
        if (!level || !sign || !answer || !check || !solution) {
            continue;
        }
        level->setCurrentIndex(1);
        emit level->activated(1);
        sign->setCurrentIndex(2); // ≥
        emit sign->activated(2);
        answer->setFocus();
        QTest::keyClicks(answer, QStringLiteral("x < -1 or x > 2"));
        check->click();
        Save(&window, folder + QStringLiteral("/esercizio-%1-checked.png").arg(language));
        solution->click();
        Save(&window, folder + QStringLiteral("/esercizio-%1-solution.png").arg(language));
        // The next one answered with the exact set, as the program writes it: the count goes up.
        Child<QPushButton>(&window, "Prossimo1")->click();
        const PracticeExercise& next = window.session().exercise();
        answer->setText(QString::fromStdString(ExactSolutionText(next.hundredths, next.relation)));
        check->click();
        Save(&window, folder + QStringLiteral("/esercizio-%1-right.png").arg(language));
    }
}

// The About window in each language, then with the link hovered and the page scrolled.
void About(const QString& folder)
{
    for (int language : { 0, 1, 2 }) {
        LocalisationState localisation;
        FakePlatformServices services;
        localisation.LanguageIndex = std::uint8_t(language);
        Tinfo window(localisation, services, [] {});
        ShowActive(&window, "About window");
        Save(&window, folder + QStringLiteral("/riguardo-%1.png").arg(language));
        auto* link = Child<QLabel>(&window, "Label2");
        auto* page = Child<QPlainTextEdit>(&window, "Memo1");
        if (!link || !page) {
            continue;
        }
        QTest::mouseMove(link, QPoint(3, 3));
        if (!QTest::qWaitFor([link] { return link->font().underline(); })) {
            Problem(QStringLiteral("the link of the About window in language %1 took no underline")
                        .arg(language));
        }
        page->verticalScrollBar()->setValue(30);
        Save(&window, folder + QStringLiteral("/riguardo-%1-hover.png").arg(language));
    }
}

// The help window of each book we ship (built in, and those of the shipped language files from
// the source tree), in the interface language of its book: topic 101, then the index.
void Help(const QString& folder)
{
    const std::pair<QString, std::uint8_t> books[] = {
        { QStringLiteral("Quadrivia.hlp"), Italian },
        { QStringLiteral("Quadriway.hlp"), English },
        { QStringLiteral("Quadrivoie.hlp"), French },
        { QStringLiteral("Cuadriv\u00EDa.hlp"), Loaded },
        { QStringLiteral("Quadr\u00EDvio.hlp"), Loaded },
        { QStringLiteral("Quadriweg.hlp"), Loaded },
    };
    for (const auto& [book, language] : books) {
        // An empty working folder, so that the built-in book is the one shown.
        const QString previous = QDir::currentPath();
        QTemporaryDir empty;
        QDir::setCurrent(empty.path());
        const QString& file = book;
        HelpEngine engine;
        engine.setBookFolders({ std::filesystem::path(quadrivia::TestSourceDir()) / "resources" / "help" });
        engine.setLanguage(language);
        engine.setReporter(
            [file](const QString& message) { Problem(file + QStringLiteral(": ") + message); });
        if (engine.Command(file, kHelpContext, 101) && QTest::qWaitForWindowExposed(engine.window())) {
            Save(engine.window(), folder + QStringLiteral("/help-%1-101.png").arg(file));
            engine.window()->showIndex();
            Save(engine.window(), folder + QStringLiteral("/help-%1-index.png").arg(file));
        } else {
            Problem(QStringLiteral("the help window of %1 did not open").arg(file));
        }
        QDir::setCurrent(previous);
    }
}

// Runs `open`, which shows one modal window; `use` gets it and must close it.
void RunModal(const std::function<void()>& open, const std::function<void(QWidget*)>& use)
{
    bool shown = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && !shown) {
            shown = true;
            use(modal);
            if (modal->isVisible()) {
                modal->close();
            }
        }
    });
    poll.start();
    open();
    if (!shown) {
        Problem(QStringLiteral("no modal window appeared"));
    }
}

// The working window as the user first meets it, after a few spinner steps (whose repaints copy
// only what changed) and with the plot's context menu open: each as the window paints itself
// into a picture and as the screen shows it, where the plot was painted into the window's
// backing store.
void WorkingWindow(const QString& folder)
{
    LocalisationState localisation;
    FakePlatformServices platform;
    const std::unique_ptr<Tmatematica> working
        = uitest::WorkingWindow(localisation, platform, QSize(1280, 1024));
    Tmatematica& window = *working;
    ShowActive(&window, "working window");
    const auto both = [&window, &folder](const QString& stem) {
        QTest::qWait(300);
        Save(&window, folder + QStringLiteral("/%1.png").arg(stem));
        if (!window.screen()->grabWindow(0).save(folder + QStringLiteral("/%1-screen.png").arg(stem))) {
            Problem(QStringLiteral("cannot take the screen of %1").arg(stem));
        }
    };
    both(QStringLiteral("mat-working"));
    if (auto* pa = Child<QWidget>(&window, "pa")) {
        pa->setFocus();
        for (int i = 0; i < 7; ++i) {
            QTest::keyClick(pa, Qt::Key_Up);
            QTest::qWait(20);
        }
    }
    both(QStringLiteral("mat-stepped"));
    QMenu* menu = window.mainMenu().PopupMenu1;
    window.PopupMenu1Popup();
    if (!QTest::qWaitForWindowExposed(menu)) {
        Problem(QStringLiteral("the plot's context menu did not show"));
    }
    both(QStringLiteral("mat-plot-menu"));
    Save(menu, folder + QStringLiteral("/mat-plot-menu-alone.png"));
    menu->hide();
}

// The main window's menus and menu bar in each built-in language and three shipped language
// files, and the About window opened from the menu.
void Menus(const QString& folder)
{
    LocalisationState localisation;
    FakePlatformServices platform;
    const std::unique_ptr<Tmatematica> working
        = uitest::WorkingWindow(localisation, platform, QSize(1024, 768));
    Tmatematica& window = *working;
    struct Language {
        const char* item; // a built-in language's item, or nullptr for a shipped file
        const char* tag;
        QString file;
    };
    const QString lang = QString::fromStdString(quadrivia::TestSourceDir()) + QStringLiteral("/lang/");
    const Language languages[] = {
        { "Italiano1", "it", {} },
        { "Inglese1", "en", {} },
        { "Francese1", "fr", {} },
        { nullptr, "es", lang + QStringLiteral("qdvespa\u00f1ol.lng") },
        { nullptr, "pt", lang + QStringLiteral("qdvportugu\u00eas.lng") },
        { nullptr, "de", lang + QStringLiteral("qdvdeutsch.lng") },
    };
    auto* file = Child<QMenu>(&window, "Ambiente1");
    auto* about = Child<QAction>(&window, "Informazioni1");
    auto* load = Child<QAction>(&window, "Caricaunaltraversione1");
    if (!file || !about || !load) {
        return;
    }
    for (const Language& language : languages) {
        if (language.item) {
            if (auto* item = Child<QAction>(&window, language.item)) {
                item->trigger();
            }
        } else {
            const QString path = language.file;
            window.setOpenDialog([path](QWidget*, const QString&) { return path; });
            load->trigger();
            if (localisation.LanguageIndex != Loaded) {
                Problem(QStringLiteral("the language file %1 was not taken").arg(path));
            }
        }
        const QString stem = QStringLiteral("%1/%2-").arg(folder, QLatin1String(language.tag));
        for (const char* name : { "Ambiente1", "Lingua1", "N1" }) {
            auto* popup = Child<QMenu>(&window, name);
            if (!popup) {
                continue;
            }
            QPoint at = window.mapToGlobal(QPoint(20, 40));
            if (QLatin1String(name) == QLatin1String("Lingua1")) {
                file->popup(at);
                if (!QTest::qWaitForWindowExposed(file)) {
                    Problem(QStringLiteral("the file menu did not show"));
                }
                at = file->geometry().topRight();
            }
            popup->popup(at);
            if (!QTest::qWaitForWindowExposed(popup)) {
                Problem(QStringLiteral("the menu %1 did not show").arg(QLatin1String(name)));
            }
            QTest::qWait(100);
            Save(popup, stem + QStringLiteral("menu-%1.png").arg(QLatin1String(name)));
            popup->hide();
            file->hide();
        }
        Save(window.menuBar(), stem + QStringLiteral("menubar.png"));
        RunModal([about] { about->trigger(); },
            [&stem](QWidget* shown) {
                QTest::qWait(200);
                Save(shown, stem + QStringLiteral("about.png"));
                if (auto* info = qobject_cast<Tinfo*>(shown)) {
                    QTest::mouseClick(info->okButton(), Qt::LeftButton);
                }
            });
    }
}

// The notice window of a rejected language file.
void Notice(const QString& folder)
{
    LocalisationState localisation;
    FakePlatformServices services;
    localisation.LanguageFileName = "de.lng";
    Tversione notice(localisation, services);
    Save(&notice, folder + QStringLiteral("/avviso.png"));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 2) {
        QTextStream(stderr) << "usage: quadrivia-screenshots <output-folder>\n";
        return 2;
    }
    const QString folder = QDir(arguments.at(1)).absolutePath();
    if (!QDir().mkpath(folder)) {
        QTextStream(stderr) << "screenshots: cannot make the folder " << folder << '\n';
        return 1;
    }
    // A settings file or a language file in the caller's folder must not change the pictures.
    QTemporaryDir working;
    QDir::setCurrent(working.path());
    Calculator(folder);
    Practice(folder);
    About(folder);
    Help(folder);
    WorkingWindow(folder);
    Menus(folder);
    Notice(folder);
    return g_problems.isEmpty() ? 0 : 1;
}
