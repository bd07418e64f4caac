// What a pupil who cannot see the plot gets from the window: the plot named by what it shows, in
// the interface language, kept up to date with the coefficients; the colour of each sign said
// beside the solution lines; every word a screen reader says in the interface language, a loaded
// language's from its help book with English where the book has none; and what changed told once
// when a held spin button or key is let go, not at every step of the hold.
#include "access/access.h"
#include "calcolatrice/calc_key_button.h"
#include "calcolatrice/calcolatrice.h"
#include "calcolatrice/calcolatrice_state.h"
#include "classroom/plot_sound.h"
#include "classroom/plot_words.h"
#include "generale/evaluator.h"
#include "localisation/help_book.h"
#include "localisation/locale_table.h"
#include "localisation/localisation_state.h"
#include "mat/mat.h"
#include "mat/plot_explorer.h"
#include "mat/up_down.h"
#include "platform/fake_platform_services.h"
#include "source_dir.h"
#include "uitest.h"

#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <fstream>
#include <memory>
#include <random>

using namespace quadrivia;

namespace
{

std::map<std::string, std::string> ShippedBookWords(const char* book)
{
    std::ifstream in(TestSourceDir() + "/resources/help/" + book, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const helpbook::ParseResult parsed = helpbook::Parse(bytes);
    return parsed.book ? parsed.book->words : std::map<std::string, std::string>();
}

} // namespace

class TestPlotWords : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<LocalisationState> m_localisation;
    std::unique_ptr<FakePlatformServices> m_platform;
    std::unique_ptr<Tmatematica> m_window;

    Tmatematica& working()
    {
        m_window = uitest::WorkingWindow(*m_localisation, *m_platform);
        return *m_window;
    }
    template <typename T> T* find(const char* name) { return uitest::Find<T>(m_window.get(), name); }
    QWidget* plot() { return find<QWidget>("PlotFocus"); }
    // What the core says the plot shows for the window's coefficients now.
    QString described(std::uint8_t language) const
    {
        const CoefficientStepper& s = m_window->stepper();
        return QString::fromStdString(
            DescribePlot(InputFromPositions(s.Position(Coefficient::A), s.Position(Coefficient::B),
                             s.Position(Coefficient::C)),
                language));
    }
    QString signs(std::uint8_t language) const
    {
        const CoefficientStepper& s = m_window->stepper();
        return QString::fromStdString(
            DescribeSigns(TellPlot(InputFromPositions(s.Position(Coefficient::A), s.Position(Coefficient::B),
                              s.Position(Coefficient::C))),
                language));
    }
    void loadFromMenu(const QString& path)
    {
        m_window->setOpenDialog([path](QWidget*, const QString&) { return path; });
        uitest::Find<QAction>(m_window.get(), "Caricaunaltraversione1")->trigger();
    }
    // One press and release of a key on a spinner, as the keyboard gives it.
    static void press(UpDown* spinner, Qt::Key key) { QTest::keyClick(spinner, key); }

private slots:
    void initTestCase() { access::Install(); }
    void init()
    {
        m_localisation = std::make_unique<LocalisationState>();
        m_platform = std::make_unique<FakePlatformServices>();
    }
    void cleanup() { m_window.reset(); }

    // A random walk of the three spinners from the keyboard, in each built-in language: after
    // every step the plot's name is what the core tells of the window's coefficients, and a = 0
    // and a = b = 0 come up on the way.
    void thePlotIsNamedByWhatItShows()
    {
        working();
        QCOMPARE(QAccessible::queryAccessibleInterface(plot())->role(), QAccessible::Graphic);
        QVERIFY(plot()->focusPolicy() & Qt::TabFocus);
        QVERIFY(plot()->testAttribute(Qt::WA_TransparentForMouseEvents));
        std::mt19937 random(3333);
        UpDown* spinners[] = { find<UpDown>("pa"), find<UpDown>("pb"), find<UpDown>("pc") };
        const struct {
            std::uint8_t language;
            void (Tmatematica::*choose)();
        } languages[] = { { Italian, &Tmatematica::Italiano1Click }, { English, &Tmatematica::Inglese1Click },
            { French, &Tmatematica::Francese1Click } };
        for (int round = 0; round < 24; ++round) {
            const auto& language = languages[round % 3];
            (m_window.get()->*language.choose)();
            UpDown* spinner = spinners[random() % 3];
            const Qt::Key key = random() % 2 ? Qt::Key_PageUp : Qt::Key_PageDown;
            for (int n = static_cast<int>(random() % 30); n >= 0; --n) {
                press(spinner, key);
            }
            QCOMPARE(plot()->accessibleName(), described(language.language));
            // The spin buttons are described by where the curve lies, said after their value.
            for (UpDown* s : spinners) {
                QCOMPARE(s->accessibleDescription(), signs(language.language));
            }
        }
        // The straight line, then the horizontal one.
        for (UpDown* spinner : { spinners[0], spinners[1] }) {
            const Coefficient which = spinner == spinners[0] ? Coefficient::A : Coefficient::B;
            while (m_window->stepper().Position(which) != 0) {
                press(spinner, m_window->stepper().Position(which) > 0 ? Qt::Key_Down : Qt::Key_Up);
            }
            m_window->Inglese1Click();
            m_window->UpdateSolution();
            QCOMPARE(plot()->accessibleName(), described(English));
        }
        QVERIFY(plot()->accessibleName().startsWith(QStringLiteral("Horizontal straight line")));
    }

    // Which colour means which sign, beside each solution line, in the line's own colour.
    void theLegendSaysWhichColourIsWhichSign()
    {
        working();
        auto* aqua = find<QLabel>("LegendAqua");
        auto* yellow = find<QLabel>("LegendYellow");
        const struct {
            void (Tmatematica::*choose)();
            std::uint8_t language;
        } rows[] = { { &Tmatematica::Italiano1Click, Italian }, { &Tmatematica::Francese1Click, French },
            { &Tmatematica::Inglese1Click, English } };
        for (const auto& row : rows) {
            (m_window.get()->*row.choose)();
            m_window->UpdateSolution();
            QCOMPARE(aqua->text(), QString::fromStdString(ColourLegend(true, row.language)));
            QCOMPARE(yellow->text(), QString::fromStdString(ColourLegend(false, row.language)));
        }
        QVERIFY(aqua->isVisible() && yellow->isVisible());
        QCOMPARE(aqua->palette().color(QPalette::WindowText),
            find<QLabel>("Label4")->palette().color(QPalette::WindowText));
        QCOMPARE(yellow->palette().color(QPalette::WindowText),
            find<QLabel>("Label5")->palette().color(QPalette::WindowText));
        // Under its own line, apart from the next one.
        QVERIFY(aqua->geometry().top() >= find<QLabel>("Label4")->geometry().bottom());
        QVERIFY(aqua->geometry().bottom() < find<QLabel>("Label5")->geometry().top());
        // Read as a note by its name, not as one of the window's result texts.
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(aqua);
        QCOMPARE(iface->role(), QAccessible::Note);
        QCOMPARE(iface->text(QAccessible::Name), aqua->text());
    }

    // The pixels the window shows over the plot are the raster's own: the focusable graphic
    // over it draws nothing there.
    void thePlotsPixelsAreTheRastersOwn()
    {
        working();
        QTRY_VERIFY(m_window->plotReady());
        const QImage expected = m_window->plotPicture();
        const QImage shown = m_window->centralWidget()->grab(QRect(QPoint(0, 0), expected.size())).toImage();
        const int strip = find<QWidget>("ControlBar1")->height();
        // Below the tool strip, every row of the plot as the raster holds it.
        QCOMPARE(shown.convertToFormat(QImage::Format_RGB32)
                     .copy(0, strip, expected.width(), expected.height() - strip),
            expected.copy(0, strip, expected.width(), expected.height() - strip));
    }

    // A shipped language file: the plot told in its language, the calculator's words from its
    // help book. Any other file: the plot in English, and words the book lacks stay English.
    void aLoadedLanguageSpeaksItsOwnWords_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("book");
        QTest::addColumn<int>("plotLanguage");
        QTest::addColumn<QString>("expression");
        QTest::newRow("Spanish") << QStringLiteral("qdvespa\u00F1ol.lng")
                                 << QStringLiteral("Cuadriv\u00EDa.hlp") << int(SpanishRequest)
                                 << QStringLiteral("expresi\u00F3n");
        QTest::newRow("Portuguese") << QStringLiteral("qdvportugu\u00EAs.lng")
                                    << QStringLiteral("Quadr\u00EDvio.hlp") << int(PortugueseRequest)
                                    << QStringLiteral("express\u00E3o");
        QTest::newRow("German") << QStringLiteral("qdvdeutsch.lng") << QStringLiteral("Quadriweg.hlp")
                                << int(GermanRequest) << QStringLiteral("Ausdruck");
        QTest::newRow("a file of another name, no book")
            << QStringLiteral("schoolland.lng") << QString() << int(English) << QStringLiteral("expression");
    }
    void aLoadedLanguageSpeaksItsOwnWords()
    {
        QFETCH(QString, file);
        QFETCH(QString, book);
        QFETCH(int, plotLanguage);
        QFETCH(QString, expression);
        const QString lang = QString::fromStdString(TestSourceDir()) + QStringLiteral("/lang/");
        QString path = lang + file;
        if (!QFile::exists(path)) {
            // A translator's file of its own name: the German one under another.
            path = QDir::current().filePath(file);
            QFile::remove(path);
            QVERIFY(QFile::copy(lang + QStringLiteral("qdvdeutsch.lng"), path));
        }
        if (!book.isEmpty()) {
            m_platform->bookWords = ShippedBookWords(book.toUtf8().constData());
            QVERIFY(!m_platform->bookWords.empty());
        }
        working();
        loadFromMenu(path);
        QCOMPARE(int(m_localisation->LanguageIndex), int(Loaded));
        m_window->UpdateSolution();
        QCOMPARE(plot()->accessibleName(), described(static_cast<std::uint8_t>(plotLanguage)));
        QCOMPARE(find<QLabel>("LegendAqua")->text(),
            QString::fromStdString(ColourLegend(true, static_cast<std::uint8_t>(plotLanguage))));

        EvaluatorState evaluator;
        CalcolatriceState memory;
        TCalcola calculator(evaluator, memory, *m_localisation, *m_platform);
        QCOMPARE(uitest::Find<QLineEdit>(&calculator, "nome")->accessibleName(), expression);
        for (QWidget* w :
            std::initializer_list<QWidget*> { uitest::Find<QLineEdit>(&calculator, "erisultato"),
                uitest::Find<QToolButton>(&calculator, "gradi"),
                uitest::Find<QToolButton>(&calculator, "SpeedButton2"), calculator.key(CalcKeyId::Backspace),
                calculator.key(CalcKeyId::Sqrt) }) {
            QVERIFY2(!w->accessibleName().trimmed().isEmpty(), qPrintable(w->objectName()));
        }
        QVERIFY(!uitest::Find<QLabel>(&calculator, "Label1")->accessibleDescription().isEmpty());
    }

    // Italian and French from the built-in tables, for the calculator and the result texts.
    void theBuiltInLanguagesSpeakTheirOwnWords()
    {
        working();
        const struct {
            void (Tmatematica::*choose)();
            const char* result;
            const char* radians;
            const char* squareRoot;
            const char* solutionLine; // Label4 as spoken
        } rows[] = {
            { &Tmatematica::Italiano1Click, "risultato", "radianti", "radice quadrata",
                "ax al quadrato + bx + c > 0 per x < -1.0000 ; x > 3.0000" },
            { &Tmatematica::Francese1Click, "r\u00E9sultat", "radians", "racine carr\u00E9e",
                "ax au carr\u00E9 + bx + c > 0 pour x < -1.0000 ; x > 3.0000" },
            { &Tmatematica::Inglese1Click, "result", "radians", "square root",
                "ax squared + bx + c > 0 for x < -1.0000 ; x > 3.0000" },
        };
        for (const auto& row : rows) {
            (m_window.get()->*row.choose)();
            m_window->UpdateSolution();
            EvaluatorState evaluator;
            CalcolatriceState memory;
            TCalcola calculator(evaluator, memory, *m_localisation, *m_platform);
            QCOMPARE(uitest::Find<QLineEdit>(&calculator, "erisultato")->accessibleName(),
                QString::fromUtf8(row.result));
            QCOMPARE(uitest::Find<QToolButton>(&calculator, "SpeedButton2")->accessibleName(),
                QString::fromUtf8(row.radians));
            QCOMPARE(calculator.key(CalcKeyId::Sqrt)->accessibleName(), QString::fromUtf8(row.squareRoot));
            QCOMPARE(
                QAccessible::queryAccessibleInterface(find<QLabel>("Label4"))->text(QAccessible::Description),
                QString::fromUtf8(row.solutionLine));
        }
    }

    // A double root's "<>" is said in words, in the interface language.
    void theSignOfADoubleRootIsSaid()
    {
        access::Vocabulary italian { QStringLiteral("x al quadrato"), QStringLiteral("al quadrato"),
            QStringLiteral("D (delta)"), QStringLiteral("diverso da") };
        QCOMPARE(
            access::SpokenForm(QStringLiteral("  ax\u00B2 + bx + c > 0      per x <> 1.0000  "), italian),
            QStringLiteral("ax al quadrato + bx + c > 0 per x diverso da 1.0000"));
        QCOMPARE(access::SpokenForm(QStringLiteral("  ax\u00B2 + bx + c > 0      for x <> 1.0000  ")),
            QStringLiteral("ax squared + bx + c > 0 for x different from 1.0000"));
    }

    // A held spin button changes the texts at every step and tells screen readers once, when it
    // is let go: until then the plot keeps the name they last heard, and the changed texts wait
    // to be told. So does a held key. A step through the spinner's accessible action, a press
    // and release at once, is told at once. (The events themselves are read on the real bus by
    // atspi_plot.sh: on the offscreen platform Qt sends none.)
    void aHeldSpinnerIsToldWhenLetGo()
    {
        working();
        auto* pb = find<UpDown>("pb");
        QLabel* texts[] = { find<QLabel>("Label4"), find<QLabel>("Label7"), find<QLabel>("Panel1") };
        const auto pending = [&texts] {
            int n = 0;
            for (QLabel* label : texts) {
                n += access::HasPendingAnnouncement(label);
            }
            return n;
        };
        const QString before = plot()->accessibleName();
        QCOMPARE(before, described(English));

        QTest::mousePress(pb, Qt::LeftButton, {}, QPoint(pb->width() / 2, 2));
        for (int i = 0; i < 6; ++i) {
            pb->repeatStep();
        }
        QCOMPARE(m_window->stepper().Position(Coefficient::B), -193);
        QCOMPARE(plot()->accessibleName(), before);
        const QString signsBefore = pb->accessibleDescription();
        QCOMPARE(pending(), 3);
        QTest::mouseRelease(pb, Qt::LeftButton, {}, QPoint(pb->width() / 2, 2));
        QCOMPARE(pending(), 0);
        QCOMPARE(plot()->accessibleName(), described(English));
        QCOMPARE(pb->accessibleDescription(), signs(English));
        QVERIFY(pb->accessibleDescription() != signsBefore);
        QVERIFY(plot()->accessibleName() != before);

        // A held key: one real press, repeats marked as such, one real release.
        const QString held = plot()->accessibleName();
        QKeyEvent first(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
        QCoreApplication::sendEvent(pb, &first);
        for (int i = 0; i < 4; ++i) {
            QKeyEvent up(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier, QString(), true);
            QCoreApplication::sendEvent(pb, &up);
            QKeyEvent down(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), true);
            QCoreApplication::sendEvent(pb, &down);
        }
        QCOMPARE(m_window->stepper().Position(Coefficient::B), -188);
        QCOMPARE(plot()->accessibleName(), held);
        QCOMPARE(pending(), 3);
        QKeyEvent last(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier);
        QCoreApplication::sendEvent(pb, &last);
        QCOMPARE(pending(), 0);
        QCOMPARE(plot()->accessibleName(), described(English));

        // The spinner's own action, as a screen reader presses it: told at once.
        QAccessibleInterface* spinner = QAccessible::queryAccessibleInterface(pb);
        spinner->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
        QCOMPARE(m_window->stepper().Position(Coefficient::B), -187);
        QCOMPARE(pending(), 0);
        QCOMPARE(plot()->accessibleName(), described(English));
    }

    // The curve walked by the keyboard: each move says the point, the marker is drawn while the
    // plot has the focus and only then, and the roots and the vertex are a key away.
    void theCurveIsWalkedByTheKeyboard()
    {
        working();
        auto* explorer = uitest::Find<PlotExplorer>(m_window.get(), "PlotFocus");
        const QString description = described(English);
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        const QImage untouched = m_window->centralWidget()->grab(explorer->geometry()).toImage();

        // The plot follows the tool strip's controls in the Tab order, the sound button last.
        find<QToolButton>("PlaySound")->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_VERIFY(explorer->hasFocus());
        QCOMPARE(explorer->accessibleDescription(), description);
        const SolutionInput input = InputFromPositions(100, -200, -300);
        const auto says
            = [&](float x) { return QString::fromStdString(DescribePoint(PointAt(input, x), English)); };
        QCOMPARE(explorer->accessibleName(), says(0.0f));
        QCOMPARE(explorer->accessibleName(), QStringLiteral("x = 0, y = \u22123, below the axis, negative"));

        const struct {
            int key;
            Qt::KeyboardModifiers modifiers;
            float x;
        } moves[] = {
            { Qt::Key_Right, {}, 0.1f },
            { Qt::Key_Right, {}, 0.2f },
            { Qt::Key_PageUp, {}, 1.0f },
            { Qt::Key_Right, Qt::ControlModifier, 2.0f },
            { Qt::Key_Left, {}, 1.9f },
            { Qt::Key_R, {}, 3.0f }, // the next root to the right
            { Qt::Key_R, {}, -1.0f }, // round to the first
            { Qt::Key_R, Qt::ShiftModifier, 3.0f }, // and back
            { Qt::Key_V, {}, 1.0f },
            { Qt::Key_PageDown, {}, 0.0f },
            { Qt::Key_Home, {}, -m_window->plot().OriginX / 20.0f },
            { Qt::Key_End, {}, (explorer->width() - 1 - m_window->plot().OriginX) / 20.0f },
        };
        for (const auto& move : moves) {
            QTest::keyClick(explorer, static_cast<Qt::Key>(move.key), move.modifiers);
            QCOMPARE(explorer->markerX(), move.x);
            QCOMPARE(explorer->accessibleName(), says(move.x));
        }
        QCOMPARE(explorer->said(), explorer->accessibleName());
        QTest::keyClick(explorer, Qt::Key_V);
        QCOMPARE(explorer->accessibleName(), QStringLiteral("x = 1, y = \u22124, below the axis, negative"));
        QTest::keyClick(explorer, Qt::Key_R);
        QCOMPARE(explorer->accessibleName(), QStringLiteral("x = 3, y = 0, on the axis, zero"));

        // The marker is drawn where the point is, and nowhere else on the plot is a pixel changed
        // (above it, the tool strip shows where the focus went).
        const QImage marked = m_window->centralWidget()->grab(explorer->geometry()).toImage();
        const QRect ring = explorer->markerRect();
        QVERIFY(!ring.isEmpty());
        QCOMPARE(ring.center(), QPoint(m_window->plot().OriginX + 60, m_window->plot().OriginY));
        int changed = 0;
        for (int y = find<QWidget>("ControlBar1")->height(); y < marked.height(); ++y) {
            for (int x = 0; x < marked.width(); ++x) {
                if (marked.pixel(x, y) != untouched.pixel(x, y)) {
                    ++changed;
                    QVERIFY2(ring.contains(x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                }
            }
        }
        QVERIFY(changed > 20);
        if (!qEnvironmentVariableIsEmpty("QUADRIVIA_MARKER_PICTURE")) {
            m_window->grab().save(qEnvironmentVariable("QUADRIVIA_MARKER_PICTURE"));
        }

        // A line has no vertex; a curve off the axis no root: said, and the marker stays.
        for (int i = 0; i < 20; ++i) {
            QTest::keyClick(find<UpDown>("pa"), Qt::Key_PageDown); // a = 0
        }
        explorer->setFocus(Qt::TabFocusReason);
        QTest::keyClick(explorer, Qt::Key_V);
        QCOMPARE(explorer->accessibleName(), QString::fromStdString(NoVertexWords(English)));
        QCOMPARE(explorer->markerX(), 3.0f);
        m_window->Italiano1Click();
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(find<UpDown>("pb"), Qt::Key_PageUp); // b = 0
        }
        explorer->setFocus(Qt::TabFocusReason);
        QTest::keyClick(explorer, Qt::Key_R);
        QCOMPARE(explorer->accessibleName(), QString::fromStdString(NoRootWords(Italian)));

        // Without the focus: named by the plot's words again, and the raster's pixels untouched.
        find<UpDown>("pa")->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(!explorer->hasFocus());
        m_window->UpdateSolution();
        QCOMPARE(explorer->accessibleName(), described(Italian));
        QCOMPARE(explorer->accessibleDescription(), QString());
        QCOMPARE(explorer->markerRect(), QRect());
        const QImage after = m_window->centralWidget()->grab(explorer->geometry()).toImage();
        const int strip = find<QWidget>("ControlBar1")->height();
        const QImage raster = m_window->plotPicture();
        QCOMPARE(after.convertToFormat(QImage::Format_RGB32)
                     .copy(0, strip, raster.width(), raster.height() - strip),
            raster.copy(0, strip, raster.width(), raster.height() - strip));
    }

    // The curve heard from the tool strip's button and from S on the plot: the core's samples of
    // the window's own plot for the coefficients shown, handed to the sound output.
    void theCurveIsHeardFromAButtonAndAKey()
    {
        std::vector<std::vector<std::int16_t>> played;
        MatOptions options;
        options.screenSize = QSize(1024, 768);
        options.manualTimers = true;
        bool output = true;
        options.playSound = [&played, &output](const std::vector<std::int16_t>& samples) {
            played.push_back(samples);
            return output;
        };
        m_window = std::make_unique<Tmatematica>(*m_localisation, *m_platform, options);
        m_window->show();
        uitest::RunIntro(*m_window);
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        auto* button = find<QToolButton>("PlaySound");
        QCOMPARE(button->accessibleName(), QStringLiteral("play the curve as sound"));
        m_window->Italiano1Click();
        QCOMPARE(button->accessibleName(), QStringLiteral("ascolta la curva"));

        for (int i = 0; i < 7; ++i) {
            QTest::keyClick(find<UpDown>("pc"), Qt::Key_PageUp); // c = -2.65
        }
        const auto& plot = m_window->plot();
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(played.size(), std::size_t(1));
        auto* explorer = uitest::Find<PlotExplorer>(m_window.get(), "PlotFocus");
        explorer->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(explorer->hasFocus());
        QTest::keyClick(explorer, Qt::Key_S);
        QCOMPARE(played.size(), std::size_t(2));
        QVERIFY(played[0] == played[1]);
        const TraceRange shown
            = TraceRangeOf(plot.OriginX, plot.OriginY, plot.PlotBitmap.width(), explorer->height());
        QVERIFY(played[0] == TraceSamples(InputFromPositions(100, -200, -265), shown));
        QVERIFY(played[0] != TraceSamples(InputFromPositions(100, -200, -300), shown));

        // No output to play on: said in words where the keyboard is.
        output = false;
        QTest::keyClick(explorer, Qt::Key_S);
        QCOMPARE(explorer->accessibleName(), QStringLiteral("nessuna uscita audio"));
        QCOMPARE(button->accessibleDescription(), QStringLiteral("nessuna uscita audio"));
        output = true;
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(button->accessibleDescription(), QString());
    }
};

UITEST_MAIN(TestPlotWords)
#include "tst_plot_words.moc"
