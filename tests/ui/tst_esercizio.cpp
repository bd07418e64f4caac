// The practice window: opened from the file menu as a fresh modal window; right and wrong
// answers typed for seeded exercises across the levels and signs, their verdicts, hints and the
// count in a row; the worked solution; the words of each language, a loaded one's from its help
// book; the keyboard and what a screen reader is told.
#include "access/access.h"
#include "classroom/sentences.h"
#include "esercizio/esercizio.h"
#include "localisation/help_book.h"
#include "localisation/languages.h"
#include "localisation/localisation_state.h"
#include "mat/mat.h"
#include "platform/fake_platform_services.h"
#include "platform/text_bridge.h"
#include "source_dir.h"
#include "uitest.h"

#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

using namespace quadrivia;

namespace
{

// The right answer to A x² + B x + C REL 0 (hundredths), worked out here in whole numbers and
// written as pupils write inequalities, roots as (p ± sqrt(D))/q.
QString RightAnswer(const std::array<int, 3>& abc, Relation relation)
{
    const long long a = abc[0];
    const long long b = abc[1];
    const long long c = abc[2];
    auto holds = [relation](int sign) {
        switch (relation) {
        case Relation::Greater:
            return sign > 0;
        case Relation::GreaterOrEqual:
            return sign >= 0;
        case Relation::Less:
            return sign < 0;
        case Relation::LessOrEqual:
            return sign <= 0;
        }
        return false;
    };
    const bool closed = relation == Relation::GreaterOrEqual || relation == Relation::LessOrEqual;
    const QString lt = closed ? QStringLiteral(" <= ") : QStringLiteral(" < ");
    const QString gt = closed ? QStringLiteral(" >= ") : QStringLiteral(" > ");
    const auto sign = [](long long v) { return int((v > 0) - (v < 0)); };
    const QString everywhere = QStringLiteral("all real numbers");
    const QString nowhere = QStringLiteral("no solution");
    if (a == 0 && b == 0) {
        return holds(sign(c)) ? everywhere : nowhere;
    }
    if (a == 0) {
        const QString root = QStringLiteral("%1/%2").arg(b > 0 ? -c : c).arg(b > 0 ? b : -b);
        return QStringLiteral("x") + (holds(sign(b)) ? gt : lt) + root;
    }
    const long long disc = b * b - 4 * a * c;
    const long long p = a > 0 ? -b : b;
    const long long q = 2 * (a > 0 ? a : -a);
    const bool outside = holds(sign(a));
    if (disc < 0) {
        return outside ? everywhere : nowhere;
    }
    if (disc == 0) {
        const QString root = QStringLiteral("%1/%2").arg(p).arg(q);
        if (outside) {
            return holds(0) ? everywhere : QStringLiteral("x != ") + root;
        }
        return holds(0) ? QStringLiteral("x = ") + root : nowhere;
    }
    const QString x1 = QStringLiteral("(%1 - sqrt(%2))/%3").arg(p).arg(disc).arg(q);
    const QString x2 = QStringLiteral("(%1 + sqrt(%2))/%3").arg(p).arg(disc).arg(q);
    return outside ? QStringLiteral("x") + lt + x1 + QStringLiteral(" or x") + gt + x2
                   : x1 + lt + QStringLiteral("x") + lt + x2;
}

// The relation whose set is every other x: a wrong answer whatever the trinomial.
Relation Complement(Relation r)
{
    switch (r) {
    case Relation::Greater:
        return Relation::LessOrEqual;
    case Relation::GreaterOrEqual:
        return Relation::Less;
    case Relation::Less:
        return Relation::GreaterOrEqual;
    case Relation::LessOrEqual:
        return Relation::Greater;
    }
    return r;
}

QString SignText(Relation r)
{
    const std::string_view sign = RelationSymbol(r);
    return QString::fromUtf8(sign.data(), qsizetype(sign.size()));
}

// The inequality as the exercise line must show it, written here from the coefficients.
QString Inequality(const PracticeExercise& ex)
{
    const char* powers[] = { "x\u00B2", "x", "" };
    QString text;
    for (int i = 0; i < 3; ++i) {
        const int h = ex.hundredths[std::size_t(i)];
        if (h == 0) {
            continue;
        }
        QString magnitude = QString::number(std::abs(h) / 100.0, 'f', 2);
        while (magnitude.endsWith(QLatin1Char('0'))) {
            magnitude.chop(1);
        }
        if (magnitude.endsWith(QLatin1Char('.'))) {
            magnitude.chop(1);
        }
        if (magnitude == QLatin1String("1") && i < 2) {
            magnitude.clear();
        }
        if (text.isEmpty()) {
            text = h < 0 ? QStringLiteral("\u2212") : QString();
        } else {
            text += h < 0 ? QStringLiteral(" \u2212 ") : QStringLiteral(" + ");
        }
        text += magnitude + QString::fromUtf8(powers[i]);
    }
    if (text.isEmpty()) {
        text = QStringLiteral("0");
    }
    return text + QLatin1Char(' ') + SignText(ex.relation) + QStringLiteral(" 0");
}

// Accessibility events for one object, while a test listens.
std::vector<QAccessible::Event> g_events;
QObject* g_watched = nullptr;
void RecordEvent(QAccessibleEvent* event)
{
    if (event->object() == g_watched) {
        g_events.push_back(event->type());
    }
}

} // namespace

class TestEsercizio : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<LocalisationState> m_localisation;
    std::unique_ptr<FakePlatformServices> m_platform;
    std::unique_ptr<Tmatematica> m_main;
    std::unique_ptr<TEsercizio> m_window;

    TEsercizio& open(std::uint64_t seed)
    {
        m_window = std::make_unique<TEsercizio>(*m_localisation, seed);
        m_window->show();
        m_window->activateWindow();
        [&] { QVERIFY(QTest::qWaitForWindowActive(m_window.get())); }();
        return *m_window;
    }
    template <typename T> T* find(const char* name) { return uitest::Find<T>(m_window.get(), name); }
    template <typename T> static T* in(const QWidget* window, const char* name)
    {
        return uitest::Find<T>(window, name);
    }

    // Types the answer and presses Enter, as a pupil does.
    static void answer(QWidget* window, const QString& text)
    {
        auto* edit = in<QLineEdit>(window, "risposta");
        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    static QString streakText(int n) { return QStringLiteral("Right in a row: %1").arg(n); }

    // Runs `open`, which must show one modal window; `use` gets it; it is closed after `use`.
    static bool RunModal(const std::function<void()>& opener, const std::function<void(QWidget*)>& use)
    {
        bool shown = false;
        uitest::ExpectModal([&](QWidget* modal) {
            shown = true;
            use(modal);
            if (modal->isVisible()) {
                static_cast<QDialog*>(modal)->reject();
            }
        });
        opener();
        uitest::ExpectModal(nullptr);
        return shown && !QTest::currentTestFailed();
    }
    void chooseFromMenu()
    {
        QMenu* file = m_main->mainMenu().Ambiente1;
        file->popup(m_main->mapToGlobal(QPoint(10, 10)));
        QVERIFY(QTest::qWaitForWindowExposed(file));
        file->setActiveAction(uitest::Find<QAction>(m_main.get(), "Esercizio1"));
        QTest::keyClick(file, Qt::Key_Return);
    }

private slots:
    void initTestCase() { access::Install(); }
    void init()
    {
        m_localisation = std::make_unique<LocalisationState>();
        m_platform = std::make_unique<FakePlatformServices>();
    }
    void cleanup()
    {
        m_window.reset();
        m_main.reset();
    }

    // From the file menu with the keyboard: a fresh window each time, modal over the main window,
    // gone when it closes, Escape closing it; the count starts again at every opening.
    void openedFromTheMenuFreshEachTime()
    {
        m_main = uitest::WorkingWindow(*m_localisation, *m_platform);
        for (int opening = 0; opening < 2; ++opening) {
            QPointer<QWidget> seen;
            const bool shown = RunModal([this] { chooseFromMenu(); },
                [&](QWidget* modal) {
                    seen = modal;
                    auto* window = qobject_cast<TEsercizio*>(modal);
                    QVERIFY(window);
                    QCOMPARE(window->parentWidget(), m_main.get());
                    QVERIFY(window->isModal());
                    QCOMPARE(window->windowTitle(), QStringLiteral("Practice"));
                    QCOMPARE(in<QLabel>(window, "difila")->text(), streakText(0));
                    QTRY_COMPARE(QApplication::focusWidget(), in<QLineEdit>(window, "risposta"));
                    const PracticeExercise ex = window->session().exercise();
                    answer(window, RightAnswer(ex.hundredths, ex.relation));
                    QTRY_COMPARE(in<QLabel>(window, "esito")->text(), QStringLiteral("Right."));
                    QCOMPARE(in<QLabel>(window, "difila")->text(), streakText(1));
                    QTest::keyClick(window, Qt::Key_Escape);
                    QTRY_VERIFY(!window->isVisible());
                });
            QVERIFY(shown);
            QTRY_VERIFY(seen.isNull());
        }
    }

    // Across every level and sign, seeded: the exercise line, right and wrong answers, and the
    // count, which a wrong answer starts again and an unreadable one leaves alone.
    void answersAcrossLevelsAndSigns()
    {
        for (std::uint64_t seed : { 11u, 2027u }) {
            TEsercizio& window = open(seed);
            auto* level = find<QComboBox>("livello");
            auto* sign = find<QComboBox>("segno");
            auto* verdict = find<QLabel>("esito");
            auto* hint = find<QLabel>("suggerimento");
            auto* streak = find<QLabel>("difila");
            int expected = 0;
            QCOMPARE(level->count(), 3);
            QCOMPARE(sign->count(), 5);
            for (int l = 0; l < level->count(); ++l) {
                level->setFocus();
                level->setCurrentIndex(l == 0 ? 1 : l - 1);
                QTest::keyClick(level, l == 0 ? Qt::Key_Up : Qt::Key_Down);
                QCOMPARE(level->currentIndex(), l);
                constexpr WorksheetLevel kLevels[]
                    = { WorksheetLevel::Easy, WorksheetLevel::Mixed, WorksheetLevel::Hard };
                QCOMPARE(window.session().level(), kLevels[l]);
                for (int s = 0; s < sign->count(); ++s) {
                    sign->setCurrentIndex(s);
                    emit sign->activated(s);
                    for (int round = 0; round < 3; ++round) {
                        const PracticeExercise ex = window.session().exercise();
                        if (s > 0) {
                            QCOMPARE(SignText(ex.relation), sign->itemText(s));
                        }
                        QCOMPARE(
                            find<QLabel>("esercizio")->text(), QStringLiteral("Solve ") + Inequality(ex));
                        QCOMPARE(verdict->text(), QString()); // a new exercise starts clean

                        const bool rightFirst = (round + s + l) % 2 == 0;
                        const QString right = RightAnswer(ex.hundredths, ex.relation);
                        const QString wrong = RightAnswer(ex.hundredths, Complement(ex.relation));

                        answer(&window, QStringLiteral("x < ) 1"));
                        QTRY_COMPARE(verdict->text(), QStringLiteral("I cannot read the answer."));
                        QVERIFY(!hint->text().isEmpty());
                        QCOMPARE(streak->text(), streakText(expected));

                        answer(&window, rightFirst ? right : wrong);
                        QTRY_COMPARE(verdict->text(),
                            rightFirst ? QStringLiteral("Right.") : QStringLiteral("Not right."));
                        QCOMPARE(hint->text().isEmpty(), rightFirst);
                        expected = rightFirst ? expected + 1 : 0;
                        QCOMPARE(streak->text(), streakText(expected));

                        // The other answer afterwards is checked, but the exercise has counted.
                        answer(&window, rightFirst ? wrong : right);
                        QTRY_COMPARE(verdict->text(),
                            rightFirst ? QStringLiteral("Not right.") : QStringLiteral("Right."));
                        QCOMPARE(streak->text(), streakText(expected));
                        QCOMPARE(verdict->accessibleDescription(), hint->text());

                        QTest::mouseClick(find<QPushButton>("Prossimo1"), Qt::LeftButton);
                        QTRY_COMPARE(QApplication::focusWidget(), find<QLineEdit>("risposta"));
                        QCOMPARE(find<QLineEdit>("risposta")->text(), QString());
                    }
                }
            }
        }
    }

    // The worked solution on request: the trinomial's, with ≥ and ≤ solved too for a closed sign;
    // asked for before answering, the count starts again.
    void theWorkedSolution()
    {
        TEsercizio& window = open(99);
        auto* solution = find<QPlainTextEdit>("svolgimento");
        QCOMPARE(solution->toPlainText(), QString());
        QVERIFY(solution->isReadOnly());
        for (int s = 1; s <= 4; ++s) {
            auto* sign = find<QComboBox>("segno");
            sign->setCurrentIndex(s);
            emit sign->activated(s);
            const PracticeExercise ex = window.session().exercise();
            answer(&window, RightAnswer(ex.hundredths, ex.relation));
            QTRY_COMPARE(find<QLabel>("difila")->text(), streakText(s));
            QTest::mouseClick(find<QPushButton>("Prossimo1"), Qt::LeftButton);
        }
        const PracticeExercise ex = window.session().exercise();
        QTest::mouseClick(find<QPushButton>("Svolgimento1"), Qt::LeftButton);
        QTRY_VERIFY(solution->toPlainText().startsWith(QStringLiteral("Worked solution")));
        const QString text = solution->toPlainText();
        QString trinomial = Inequality(ex);
        trinomial.chop(SignText(ex.relation).size() + 3);
        QVERIFY2(text.contains(trinomial + QStringLiteral(" > 0")), qPrintable(text));
        QVERIFY2(text.contains(trinomial + QStringLiteral(" < 0")), qPrintable(text));
        QVERIFY2(text.contains(Inequality(ex)), qPrintable(text));
        const bool closed = ex.relation == Relation::GreaterOrEqual || ex.relation == Relation::LessOrEqual;
        QCOMPARE(text.contains(trinomial + QStringLiteral(" \u2264 0")), closed);
        QCOMPARE(QApplication::focusWidget(), solution);
        QCOMPARE(find<QLabel>("difila")->text(), streakText(0)); // asked for before answering
        // A right answer now is checked but does not count.
        answer(&window, RightAnswer(ex.hundredths, ex.relation));
        QTRY_COMPARE(find<QLabel>("esito")->text(), QStringLiteral("Right."));
        QCOMPARE(find<QLabel>("difila")->text(), streakText(0));
        // The next exercise clears it.
        QTest::mouseClick(find<QPushButton>("Prossimo1"), Qt::LeftButton);
        QTRY_COMPARE(solution->toPlainText(), QString());
    }

    // The language chosen in the main window is the practice window's, its menu item's too.
    void theLanguageOfTheMainWindow_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("solve");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("streak");
        QTest::addColumn<QString>("solution");
        QTest::newRow("Italian") << "Italiano1"
                                 << "E&sercizi"
                                 << "Esercizi"
                                 << "&Verifica"
                                 << "Risolvi "
                                 << "Giusto."
                                 << "Giuste di fila: 1"
                                 << "Svolgimento";
        QTest::newRow("French") << "Francese1"
                                << "&Exercices"
                                << "Exercices"
                                << "&V\u00E9rifier"
                                << "R\u00E9soudre "
                                << "Juste."
                                << "Justes d'affil\u00E9e : 1"
                                << "Solution d\u00E9taill\u00E9e";
        QTest::newRow("English") << "Inglese1"
                                 << "&Practice"
                                 << "Practice"
                                 << "&Check"
                                 << "Solve "
                                 << "Right."
                                 << "Right in a row: 1"
                                 << "Worked solution";
    }
    void theLanguageOfTheMainWindow()
    {
        QFETCH(QString, item);
        QFETCH(QString, menu);
        QFETCH(QString, title);
        QFETCH(QString, check);
        QFETCH(QString, solve);
        QFETCH(QString, right);
        QFETCH(QString, streak);
        QFETCH(QString, solution);
        m_main = uitest::WorkingWindow(*m_localisation, *m_platform);
        // Away from the language first, so that the switch is seen to change the item.
        uitest::Find<QAction>(m_main.get(), item == QLatin1String("Inglese1") ? "Italiano1" : "Inglese1")
            ->trigger();
        uitest::Find<QAction>(m_main.get(), qPrintable(item))->trigger();
        QCOMPARE(uitest::Find<QAction>(m_main.get(), "Esercizio1")->text(), menu);
        const bool shown = RunModal([this] { chooseFromMenu(); },
            [&](QWidget* modal) {
                auto* window = qobject_cast<TEsercizio*>(modal);
                QVERIFY(window);
                QCOMPARE(window->windowTitle(), title);
                QCOMPARE(in<QPushButton>(window, "Verifica1")->text(), check);
                QVERIFY(in<QLabel>(window, "esercizio")->text().startsWith(solve));
                const PracticeExercise ex = window->session().exercise();
                answer(window, RightAnswer(ex.hundredths, ex.relation));
                QTRY_COMPARE(in<QLabel>(window, "esito")->text(), right);
                QCOMPARE(in<QLabel>(window, "difila")->text(), streak);
                auto* text = in<QPlainTextEdit>(window, "svolgimento");
                QCOMPARE(QAccessible::queryAccessibleInterface(text)->text(QAccessible::Name), solution);
            });
        QVERIFY(shown);
    }

    // A loaded language: its words from its help book; the verdicts in Spanish when the file is
    // the Spanish one we ship, in English for a file of another language.
    void aLoadedLanguage_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("unreadable");
        QTest::newRow("our Spanish") << QByteArray("/opt/lang/qdvespa\xF1ol.lng") << "Correcto."
                                     << "No consigo leer la respuesta.";
        QTest::newRow("another language") << QByteArray("qdvnederlands.lng") << "Right."
                                          << "I cannot read the answer.";
    }
    void aLoadedLanguage()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, right);
        QFETCH(QString, unreadable);
        QFile book(
            QString::fromStdString(TestSourceDir()) + QStringLiteral("/resources/help/Cuadriv\u00EDa.hlp"));
        QVERIFY(book.open(QIODevice::ReadOnly));
        const helpbook::ParseResult parsed = helpbook::Parse(book.readAll().toStdString());
        QVERIFY(parsed.book);
        m_localisation->LanguageIndex = Loaded;
        m_localisation->LanguageFileName = file.toStdString();
        m_localisation->words.storeLoaded(parsed.book->words);
        TEsercizio& window = open(5);
        QCOMPARE(window.windowTitle(), QStringLiteral("Ejercicios"));
        QCOMPARE(find<QPushButton>("Verifica1")->text(), QStringLiteral("&Comprobar"));
        QCOMPARE(find<QLabel>("difila")->text(), QStringLiteral("Correctas seguidas: 0"));
        QVERIFY(find<QLabel>("esercizio")->text().startsWith(QStringLiteral("Resuelve ")));
        // On this desktop a combo box is read by its label, the buddy relation, and its name.
        QCOMPARE(find<QComboBox>("livello")->accessibleName(), QStringLiteral("Nivel:"));
        QCOMPARE(find<QLabel>("Label1")->buddy(), find<QComboBox>("livello"));
        answer(&window, QStringLiteral("x < ) 1"));
        QTRY_COMPARE(find<QLabel>("esito")->text(), unreadable);
        const PracticeExercise ex = window.session().exercise();
        answer(&window, RightAnswer(ex.hundredths, ex.relation));
        QTRY_COMPARE(find<QLabel>("esito")->text(), right);
    }

    // The whole way: our Spanish language file loaded from the main window's menu, its help book's
    // words, then the practice window from the menu, in Spanish throughout.
    void theShippedSpanishFileFromTheMenu()
    {
        QFile book(
            QString::fromStdString(TestSourceDir()) + QStringLiteral("/resources/help/Cuadriv\u00EDa.hlp"));
        QVERIFY(book.open(QIODevice::ReadOnly));
        m_platform->bookWords = helpbook::Parse(book.readAll().toStdString()).book->words;
        m_main = uitest::WorkingWindow(*m_localisation, *m_platform);
        const QString file
            = QString::fromStdString(TestSourceDir()) + QStringLiteral("/lang/qdvespa\u00F1ol.lng");
        m_main->setOpenDialog([file](QWidget*, const QString&) { return file; });
        uitest::Find<QAction>(m_main.get(), "Caricaunaltraversione1")->trigger();
        QCOMPARE(int(m_localisation->LanguageIndex), int(Loaded));
        QCOMPARE(uitest::Find<QAction>(m_main.get(), "Esercizio1")->text(), QStringLiteral("&Ejercicios"));
        const bool shown = RunModal([this] { chooseFromMenu(); },
            [&](QWidget* modal) {
                auto* window = qobject_cast<TEsercizio*>(modal);
                QVERIFY(window);
                QCOMPARE(int(window->classroomLanguage()), int(SpanishRequest));
                QCOMPARE(window->windowTitle(), QStringLiteral("Ejercicios"));
                const PracticeExercise ex = window->session().exercise();
                answer(window, RightAnswer(ex.hundredths, Complement(ex.relation)));
                QTRY_COMPARE(in<QLabel>(window, "esito")->text(), QStringLiteral("No es correcto."));
                QTest::mouseClick(in<QPushButton>(window, "Svolgimento1"), Qt::LeftButton);
                QTRY_VERIFY(in<QPlainTextEdit>(window, "svolgimento")
                                ->toPlainText()
                                .startsWith(QString::fromUtf8(Say(Sentence::Title, SpanishRequest))));
            });
        QVERIFY(shown);
    }

    // Keyboard: the answer has the focus at once, Tab goes round every control in reading order,
    // each access key is the window's only one of its letter, Alt+letter reaches its control.
    void keyboardAndNames()
    {
        TEsercizio& window = open(3);
        QTRY_COMPARE(QApplication::focusWidget(), find<QLineEdit>("risposta"));
        const char* order[] = { "Verifica1", "Svolgimento1", "Prossimo1", "svolgimento", "Chiudi1", "livello",
            "segno", "risposta" };
        for (const char* name : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTRY_COMPARE(QApplication::focusWidget()->objectName(), QLatin1String(name));
        }
        // Seven access keys, all different, in every built-in language and in our Spanish book's.
        for (const std::uint8_t language : { Italian, English, French, Loaded }) {
            LocalisationState localisation;
            localisation.LanguageIndex = language;
            if (language == Loaded) {
                QFile book(QString::fromStdString(TestSourceDir())
                    + QStringLiteral("/resources/help/Cuadriv\u00EDa.hlp"));
                QVERIFY(book.open(QIODevice::ReadOnly));
                localisation.words.storeLoaded(helpbook::Parse(book.readAll().toStdString()).book->words);
            }
            const TEsercizio other(localisation, 1);
            QSet<int> keys;
            for (const char* name : { "Label1", "Label2", "Label3" }) {
                keys.insert(QKeySequence::mnemonic(in<QLabel>(&other, name)->text())[0].toCombined());
            }
            for (const char* name : { "Verifica1", "Svolgimento1", "Prossimo1", "Chiudi1" }) {
                keys.insert(QKeySequence::mnemonic(in<QPushButton>(&other, name)->text())[0].toCombined());
            }
            keys.remove(0);
            QCOMPARE(keys.size(), 7);
        }
        QTest::keyClick(&window, Qt::Key_L, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), find<QComboBox>("livello"));
        QTest::keyClick(&window, Qt::Key_A, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), find<QLineEdit>("risposta"));
        // Every control that takes the focus has a name a screen reader can say.
        for (QWidget* w : window.findChildren<QWidget*>()) {
            if (w->focusPolicy() == Qt::NoFocus || !w->isVisible() || qobject_cast<QLabel*>(w)) {
                continue;
            }
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
            if (iface && iface->object() == w && w->parentWidget() == &window) {
                QVERIFY2(!iface->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(w->objectName()));
            }
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(find<QLineEdit>("risposta"))->text(QAccessible::Name),
            QStringLiteral("Answer:"));
    }

    // The verdict and the hint reach a screen reader: read as text, the hint as the verdict's
    // description, and an event at every check, also one that says what the last one said. Where
    // no accessibility bridge listens (the offscreen platform) Qt sends no events at all, and only
    // what a reader would find is checked.
    void verdictsAreAnnounced()
    {
        TEsercizio& window = open(8);
        auto* verdict = find<QLabel>("esito");
        const PracticeExercise ex = window.session().exercise();
        const QString wrong = RightAnswer(ex.hundredths, Complement(ex.relation));
        g_watched = verdict;
        g_events.clear();
        const auto previous = QAccessible::installUpdateHandler(RecordEvent);
        answer(&window, wrong);
        QTRY_COMPARE(verdict->text(), QStringLiteral("Not right."));
        const std::size_t afterFirst = g_events.size();
        answer(&window, wrong);
        if (QAccessible::isActive()) {
            QVERIFY(afterFirst > 0);
            QTRY_VERIFY(g_events.size() > afterFirst);
        }
        QAccessible::installUpdateHandler(previous);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(verdict);
        QVERIFY(iface->textInterface());
        QCOMPARE(iface->role(), QAccessible::StaticText);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Not right."));
        QCOMPARE(iface->text(QAccessible::Description), find<QLabel>("suggerimento")->text());
        QVERIFY(!iface->text(QAccessible::Description).isEmpty());
        QAccessibleInterface* count = QAccessible::queryAccessibleInterface(find<QLabel>("difila"));
        QCOMPARE(count->text(QAccessible::Name), streakText(0));
    }
};

UITEST_MAIN(TestEsercizio)
#include "tst_esercizio.moc"
