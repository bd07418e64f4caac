// A long session of the real windows on the offscreen platform, to find what only repetition
// shows: leaks (run it under LeakSanitizer, scripts/soak.sh), growing memory, state that drifts
// from one opening to the next. The main window is created once, on a 1920 x 1080 screen, and
// taken through its intro; then, in order:
//   - 2000 clicks on the three coefficient spin buttons,
//   - the calculator opened, used and closed 200 times,
//   - the About window 200 times,
//   - 100 changes of language,
//   - 50 language files loaded, accepted and rejected in turn.
// The calculator, the About window and the language commands are reached through the main
// menu, by the items' object names; a missing item fails its test. The windows themselves, and
// the loader with the notice window, are also soaked on their own.
//
// QUADRIVIA_SOAK_SCALE scales every count: "full" or 1 for the whole session, a fraction such
// as 0.1 for a shorter one. The default is a short run that suits the ordinary test suite. The
// peak resident memory of the process is printed at the end.
#include "avviso/avviso.h"
#include "calcolatrice/calc_key_button.h"
#include "calcolatrice/calcolatrice.h"
#include "calcolatrice/calcolatrice_state.h"
#include "generale/evaluator.h"
#include "localisation/language_file.h"
#include "localisation/localisation_state.h"
#include "localisation/startup.h"
#include "mat/mat.h"
#include "mat/up_down.h"
#include "platform/fake_platform_services.h"
#include "platform/text_bridge.h"
#include "riguardo/riguardo.h"
#include "uitest.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <sys/resource.h>
#include <unistd.h>

using namespace quadrivia;

namespace
{

constexpr double kDefaultScale = 0.05;

double SoakScale()
{
    const QByteArray value = qgetenv("QUADRIVIA_SOAK_SCALE").trimmed();
    if (value.isEmpty()) {
        return kDefaultScale;
    }
    if (value == "full") {
        return 1.0;
    }
    bool ok = false;
    const double scale = value.toDouble(&ok);
    return ok && scale > 0.0 ? scale : kDefaultScale;
}

// Resident memory now, from /proc on Linux; -1 where there is none.
long ResidentKilobytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

// Bytes the C library's allocator has handed out and not had back; -1 where it cannot say.
long HeapInUseKilobytes()
{
#if defined(__GLIBC__)
    return static_cast<long>(mallinfo2().uordblks / 1024);
#else
    return -1;
#endif
}

long PeakResidentKilobytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss; // kilobytes on Linux
}

// Expressions typed into the calculator and the result lines they must give.
struct CalculatorCase {
    const char* typed;
    const char* shown;
};
constexpr CalculatorCase kCalculatorCases[] = {
    { "2+3", "5" },
    { "2sin30+sqrt(16)", "5" },
    { "(1+2)(3+4)", "21" },
    { "1/0", "division by 0" },
    { "sqrt(0-4)", "out of range" },
    { "2+", "sintax error" },
};

// The texts of a language file: the 118 lines with the marker, or a defect.
enum class FileKind { Good, ShortByOne, NoMarker };

QByteArray LanguageFileBytes(FileKind kind, int serial)
{
    QByteArray text;
    const int lines = kind == FileKind::ShortByOne ? 117 : 118;
    for (int line = 0; line < lines; ++line) {
        if (line == 82) {
            text += kind == FileKind::NoMarker ? "### x" : "### m";
        } else {
            text += "## soak " + QByteArray::number(serial) + " line " + QByteArray::number(line)
                + " \xe8\xe9";
        }
        text += "\r\n";
    }
    return text;
}

} // namespace

class TestSoak : public QObject
{
    Q_OBJECT

private:
    double m_scale = kDefaultScale;
    std::unique_ptr<LocalisationState> m_localisation;
    std::unique_ptr<FakePlatformServices> m_platform;
    std::unique_ptr<EvaluatorState> m_evaluator;
    std::unique_ptr<CalcolatriceState> m_calculatorMemory;
    std::unique_ptr<Tmatematica> m_window;

    int scaled(int fullCount) const
    {
        return std::max(1, static_cast<int>(std::lround(fullCount * m_scale)));
    }
    template <typename T> T* child(const char* name) const { return uitest::Find<T>(m_window.get(), name); }
    QAction* menuItem(const char* name) const { return child<QAction>(name); }

    // Runs `open` (which shows one modal window and returns when it has closed) with `use` as
    // the handler of that window. Returns what went wrong, or an empty text.
    static QString RunModal(const std::function<void()>& open, const std::function<QString(QWidget*)>& use)
    {
        bool shown = false;
        QString problem;
        uitest::ExpectModal([&](QWidget* modal) {
            shown = true;
            problem = use(modal);
            if (modal->isVisible()) {
                problem += QStringLiteral(" (the window stayed open and was closed by the test)");
                modal->close();
            }
        });
        open();
        if (!shown && problem.isEmpty()) {
            problem = QStringLiteral("no modal window appeared");
        }
        // A window that never appeared would otherwise take the next test's expectation.
        uitest::ExpectModal(nullptr);
        return problem;
    }

    // The calculator window's use: one expression typed and "=" pressed, then "Off".
    static QString UseCalculator(QWidget* modal, const CalculatorCase& row)
    {
        auto* calculator = qobject_cast<TCalcola*>(modal);
        if (!calculator) {
            return QStringLiteral("the modal window is not the calculator: ")
                + QLatin1String(modal->metaObject()->className());
        }
        auto* entry = calculator->findChild<QLineEdit*>(QStringLiteral("nome"));
        auto* result = calculator->findChild<QLineEdit*>(QStringLiteral("erisultato"));
        if (!entry || !result) {
            return QStringLiteral("the calculator has no entry or result line");
        }
        QTest::mouseClick(calculator->key(CalcKeyId::Clear), Qt::LeftButton);
        entry->setFocus();
        QTest::keyClicks(entry, QLatin1String(row.typed));
        QTest::mouseClick(calculator->key(CalcKeyId::Equals), Qt::LeftButton);
        QString problem;
        if (result->text() != QLatin1String(row.shown)) {
            problem = QStringLiteral("\"%1\" shows \"%2\" instead of \"%3\"")
                          .arg(QLatin1String(row.typed), result->text(), QLatin1String(row.shown));
        }
        QTest::mouseClick(calculator->key(CalcKeyId::Off), Qt::LeftButton);
        return problem;
    }

    // The About window's use: its page is there, and OK closes it.
    static QString UseAbout(QWidget* modal)
    {
        auto* about = qobject_cast<Tinfo*>(modal);
        if (!about) {
            return QStringLiteral("the modal window is not the About window: ")
                + QLatin1String(modal->metaObject()->className());
        }
        auto* page = about->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        QString problem;
        if (!page || page->toPlainText().isEmpty()) {
            problem = QStringLiteral("the About page is empty");
        }
        QTest::mouseClick(about->okButton(), Qt::LeftButton);
        return problem;
    }

    // The notice window of a rejected language file: OK closes it.
    static QString UseNotice(QWidget* modal)
    {
        if (!qobject_cast<Tversione*>(modal)) {
            return QStringLiteral("the modal window is not the notice window: ")
                + QLatin1String(modal->metaObject()->className());
        }
        auto* ok = modal->findChild<QPushButton*>(QStringLiteral("BitBtn1"));
        if (!ok) {
            return QStringLiteral("the notice window has no OK button");
        }
        QTest::mouseClick(ok, Qt::LeftButton);
        return {};
    }

    // The language files of the session, in the working directory: good ones with different
    // texts, and the two defects, in turn.
    QString writeLanguageFile(int serial, FileKind kind)
    {
        const QString name = QStringLiteral("soak%1.lng").arg(serial);
        QFile file(QDir::current().filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(LanguageFileBytes(kind, serial)) < 0) {
            return {};
        }
        return name;
    }
    static FileKind KindOf(int serial)
    {
        constexpr std::array<FileKind, 3> kinds { FileKind::Good, FileKind::ShortByOne, FileKind::NoMarker };
        return kinds[static_cast<std::size_t>(serial) % kinds.size()];
    }

private slots:
    void initTestCase()
    {
        m_scale = SoakScale();
        qInfo("soak scale %.3f: %d spinner clicks, %d calculator and %d About openings, %d language "
              "changes, %d language files",
            m_scale, scaled(2000), scaled(200), scaled(200), scaled(100), scaled(50));
        m_localisation = std::make_unique<LocalisationState>();
        m_platform = std::make_unique<FakePlatformServices>();
        m_evaluator = std::make_unique<EvaluatorState>();
        m_calculatorMemory = std::make_unique<CalcolatriceState>();
        m_window = uitest::WorkingWindow(*m_localisation, *m_platform, QSize(1920, 1080));
        QVERIFY(m_window->plotReady());
    }

    // Memory that grows with the counts, though still reachable and so no leak to LeakSanitizer,
    // shows here: each phase's figure should not depend on the scale.
    void cleanup()
    {
        qInfo("soak: after %s: resident memory %ld kB, heap in use %ld kB, %lld widgets",
            QTest::currentTestFunction(), ResidentKilobytes(), HeapInUseKilobytes(),
            static_cast<long long>(QApplication::allWidgets().size()));
    }

    void cleanupTestCase()
    {
        m_window.reset();
        qInfo("soak: peak resident memory %ld kB", PeakResidentKilobytes());
    }

    // Runs of one direction long enough to take a through 0 and the discriminant through its
    // sign changes; a click is a press (one step) and a release (the step size resets).
    void spinnerSteps()
    {
        const std::array<const char*, 3> names { "pa", "pb", "pc" };
        std::array<UpDown*, 3> spinners {};
        for (std::size_t k = 0; k < names.size(); ++k) {
            spinners[k] = child<UpDown>(names[k]);
        }
        if (QTest::currentTestFailed()) {
            return;
        }
        std::array<int, 3> expected {};
        for (std::size_t k = 0; k < 3; ++k) {
            expected[k] = m_window->stepper().Position(static_cast<Coefficient>(k));
        }
        const int runsBefore = m_window->updateSolutionRuns();
        constexpr int kRun = 100;
        const int clicks = scaled(2000);
        for (int i = 0; i < clicks; ++i) {
            const std::size_t k = static_cast<std::size_t>(i / kRun) % 3;
            const int direction = (i / (kRun * 3)) % 2 == 0 ? -1 : 1;
            UpDown* spinner = spinners[k];
            const QPoint half(
                spinner->width() / 2, direction > 0 ? spinner->height() / 4 : spinner->height() * 3 / 4);
            QTest::mouseClick(spinner, Qt::LeftButton, {}, half);
            expected[k] = std::clamp(expected[k] + direction, -600, 600);
        }
        const std::array<const char*, 3> edits { "a", "b", "c" };
        for (std::size_t k = 0; k < 3; ++k) {
            const auto which = static_cast<Coefficient>(k);
            QCOMPARE(int(m_window->stepper().Position(which)), expected[k]);
            QCOMPARE(child<QLineEdit>(edits[k])->text(), FromCp1252(m_window->stepper().EditText(which)));
        }
        QVERIFY(m_window->updateSolutionRuns() - runsBefore >= clicks);
    }

    void calculatorFromMenu()
    {
        QAction* item = menuItem("Calcolatrice1");
        if (QTest::currentTestFailed()) {
            return;
        }
        for (int i = 0, n = scaled(200); i < n; ++i) {
            const CalculatorCase& row
                = kCalculatorCases[static_cast<std::size_t>(i) % std::size(kCalculatorCases)];
            const QString problem = RunModal(
                [item] { item->trigger(); }, [&row](QWidget* modal) { return UseCalculator(modal, row); });
            QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("opening %1: %2").arg(i).arg(problem)));
        }
    }

    void aboutFromMenu()
    {
        QAction* item = menuItem("Informazioni1");
        if (QTest::currentTestFailed()) {
            return;
        }
        for (int i = 0, n = scaled(200); i < n; ++i) {
            const QString problem = RunModal([item] { item->trigger(); }, UseAbout);
            QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("opening %1: %2").arg(i).arg(problem)));
        }
    }

    // Italian, English and French in turn; each language shows the same title every time.
    void languageSwitchesFromMenu()
    {
        const std::array<std::pair<const char*, std::uint8_t>, 3> items { { { "Italiano1", Italian },
            { "Inglese1", English }, { "Francese1", French } } };
        std::array<QAction*, 3> actions {};
        for (std::size_t k = 0; k < items.size(); ++k) {
            actions[k] = menuItem(items[k].first);
        }
        if (QTest::currentTestFailed()) {
            return;
        }
        std::map<std::uint8_t, QString> titles;
        for (int i = 0, n = scaled(100); i < n; ++i) {
            const std::uint8_t language = items[static_cast<std::size_t>(i) % items.size()].second;
            actions[static_cast<std::size_t>(i) % items.size()]->trigger();
            QCOMPARE(int(m_localisation->LanguageIndex), int(language));
            const auto seen = titles.emplace(language, m_window->windowTitle()).first;
            QCOMPARE(m_window->windowTitle(), seen->second);
        }
    }

    // Through the menu's own dialog: the file is chosen in it; a rejected one brings the notice.
    void languageFilesFromMenu()
    {
        QAction* item = menuItem("Caricaunaltraversione1");
        if (QTest::currentTestFailed()) {
            return;
        }
        for (int i = 0, n = scaled(50); i < n; ++i) {
            const FileKind kind = KindOf(i);
            const QString name = writeLanguageFile(1000 + i, kind);
            QVERIFY(!name.isEmpty());
            const QString path = QDir::current().absoluteFilePath(name);
            bool noticeShown = false;
            QString noticeProblem;
            const QString problem = RunModal([item] { item->trigger(); },
                [&](QWidget* modal) -> QString {
                    auto* dialog = qobject_cast<QFileDialog*>(modal);
                    if (!dialog) {
                        return QStringLiteral("the modal window is not a file dialog: ")
                            + QLatin1String(modal->metaObject()->className());
                    }
                    if (kind != FileKind::Good) {
                        // The notice comes after the dialog has closed.
                        uitest::ExpectModal([&](QWidget* notice) {
                            noticeShown = true;
                            noticeProblem = UseNotice(notice);
                        });
                    }
                    dialog->selectFile(path);
                    // selectFile leaves the name line alone while it has the focus, which it
                    // may have by now: the name goes in as typed.
                    if (auto* nameLine = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
                        nameLine->setText(path);
                    }
                    static_cast<QDialog*>(dialog)->accept(); // QFileDialog makes it protected
                    return {};
                });
            QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("file %1: %2").arg(i).arg(problem)));
            if (kind == FileKind::Good) {
                QCOMPARE(int(m_localisation->LanguageIndex), int(Loaded));
                QCOMPARE(m_localisation->LanguageLines.size(), kLanguageFileLines);
            } else {
                QTRY_VERIFY(noticeShown);
                QVERIFY2(noticeProblem.isEmpty(), qPrintable(noticeProblem));
            }
            uitest::ExpectModal(nullptr);
        }
    }

    // ---- The windows on their own, as the menu commands create them -------------------------

    void calculatorWindowAlone()
    {
        for (int i = 0, n = scaled(200); i < n; ++i) {
            const CalculatorCase& row
                = kCalculatorCases[static_cast<std::size_t>(i) % std::size(kCalculatorCases)];
            const QString problem = RunModal(
                [this] {
                    auto* window = new TCalcola(
                        *m_evaluator, *m_calculatorMemory, *m_localisation, *m_platform, m_window.get());
                    window->setAttribute(Qt::WA_DeleteOnClose);
                    window->exec();
                },
                [&row](QWidget* modal) { return UseCalculator(modal, row); });
            QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("opening %1: %2").arg(i).arg(problem)));
        }
        QCOMPARE(m_window->findChildren<TCalcola*>().size(), 0);
    }

    void aboutWindowAlone()
    {
        for (int i = 0, n = scaled(200); i < n; ++i) {
            const QString problem = RunModal(
                [this] {
                    auto* window = new Tinfo(
                        *m_localisation, *m_platform, [] {}, m_window.get());
                    window->setAttribute(Qt::WA_DeleteOnClose);
                    window->exec();
                },
                UseAbout);
            QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("opening %1: %2").arg(i).arg(problem)));
        }
        QCOMPARE(m_window->findChildren<Tinfo*>().size(), 0);
    }

    // The language applied to the main window and its solution redrawn, as a change of language
    // from the menu does.
    void languageAppliedAlone()
    {
        std::map<std::uint8_t, QString> titles;
        for (int i = 0, n = scaled(100); i < n; ++i) {
            const auto language = static_cast<std::uint8_t>(i % 3);
            m_localisation->LanguageIndex = language;
            m_window->ApplyLanguage();
            m_window->UpdateSolution();
            const auto seen = titles.emplace(language, m_window->windowTitle()).first;
            QCOMPARE(m_window->windowTitle(), seen->second);
        }
        m_localisation->LanguageIndex = English;
        m_window->ApplyLanguage();
    }

    // The loader with the notice window for rejected files, and the accepted language applied.
    void languageFilesThroughTheLoader()
    {
        for (int i = 0, n = scaled(50); i < n; ++i) {
            const FileKind kind = KindOf(i);
            const QString name = writeLanguageFile(i, kind);
            QVERIFY(!name.isEmpty());
            const LanguageFileOutcome outcome
                = LoadChosenLanguageFile(*m_localisation, ToCp1252(name), QDir::currentPath().toStdString());
            QCOMPARE(outcome.accepted(), kind == FileKind::Good);
            if (outcome.accepted()) {
                QCOMPARE(int(m_localisation->LanguageIndex), int(Loaded));
                m_window->ApplyLanguage();
                m_window->UpdateSolution();
            } else {
                QVERIFY(outcome.showsNotice());
                const QString problem = RunModal(
                    [this] {
                        Tversione::ShowRejected(*m_localisation, *m_platform, m_window.get(), std::nullopt);
                    },
                    UseNotice);
                QVERIFY2(problem.isEmpty(), qPrintable(problem));
            }
        }
        QCOMPARE(m_window->findChildren<Tversione*>().size(), 0);
    }
};

UITEST_MAIN(TestSoak)
#include "tst_soak.moc"
