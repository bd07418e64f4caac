// The main window's menu, driven for real on the offscreen platform: its items in order, every
// command reached through its item, F1 on a highlighted item, and the hints switch.
#include "calcolatrice/calc_key_button.h"
#include "calcolatrice/calcolatrice.h"
#include "calcolatrice/calcolatrice_state.h"
#include "cursors.h"
#include "localisation/localisation_state.h"
#include "localisation/project_info.h"
#include "mat/main_menu.h"
#include "mat/mat.h"
#include "platform/fake_platform_services.h"
#include "riguardo/riguardo.h"
#include "uitest.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QToolTip>
#include <memory>

using namespace quadrivia;

// Runs each menu command through the real actions and menus of a Tmatematica window and compares
// the effect with what the fake platform, the localisation state or the window itself shows
// afterwards. init() prepares a fresh world before each test and each data row; a test then makes
// m_window, mostly through working(), and only after that can item() and menu() look anything up
// in it. Commands that open a modal window go through RunModal, because the window has to be used
// and closed while the command is still running. Functions ending in _data fill the rows that the
// test of the same name fetches.
class TestMenu : public uitest::MainWindowTest
{
    Q_OBJECT

private:
    QAction* item(const char* name) const { return uitest::Find<QAction>(m_window.get(), name); }
    // "Lingua1" names both an action in the file menu and the submenu it opens, so the type asked
    // for decides which one is found: item() gives the QAction, menu() the QMenu.
    QMenu* menu(const char* name) const { return uitest::Find<QMenu>(m_window.get(), name); }

    // Opens `menuName` as the user would see it, highlights `itemName` and presses `key` there.
    // The caller stops when this failed (QTest::currentTestFailed()).
    void pressOnItem(const char* menuName, const char* itemName, Qt::Key key)
    {
        QMenu* popup = menu(menuName);
        // popup() returns at once, where exec() would block until the menu closed and the key
        // below could not be sent.
        popup->popup(m_window->mapToGlobal(QPoint(10, 10)));
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        popup->setActiveAction(item(itemName));
        QTest::keyClick(popup, key);
    }

    // Runs `open`, which must show one modal window; `use` gets it and closes it. True when the
    // window appeared and every check in `use` held: a failed check returns from `use` only, so
    // the window is closed here and the caller's QVERIFY ends the test.
    static bool RunModal(const std::function<void()>& open, const std::function<void(QWidget*)>& use)
    {
        // Stays false when `open` shows no modal window, so a command that does nothing makes
        // RunModal return false instead of passing unnoticed.
        bool shown = false;
        // Registered before open() runs: the window is met while that call is still in progress.
        uitest::ExpectModal([&](QWidget* modal) {
            shown = true;
            use(modal);
            // `use` normally closes the window itself; one still visible here means a check
            // returned early, and leaving it open would keep open() from returning.
            if (modal->isVisible()) {
                if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                    dialog->reject();
                } else {
                    modal->close();
                }
            }
        });
        open();
        // The handler captures this call's locals by reference, so it must not stay registered
        // once RunModal returns.
        uitest::ExpectModal(nullptr);
        // Also covers a check that failed inside `open`, such as the ones in pressOnItem, even if
        // the window did appear.
        return shown && !QTest::currentTestFailed();
    }

private slots:
    void init() { freshWorld(); }
    // The window is built on *m_localisation and *m_platform, so it goes first, while both still
    // exist. Qt Test calls this after a failed test too.
    void cleanup() { m_window.reset(); }

    void itemsInOrderWithTheirPicturesAndTopics()
    {
        working();
        // One expected menu entry. A helpContext of 0 stands for no topic, and a negative picture
        // for no icon.
        struct Row {
            const char* name;
            const char* caption; // English; "-" for a separator
            int helpContext;
            int picture;
        };
        const Row file[] = {
            { "Calcolatrice1", "&Calculator", 101, -1 },
            { "Esercizio1", "&Practice", 0, -1 },
            { "N11", "-", 0, -1 },
            { "Mostrasuggerimenti1", "&Hints", 103, -1 },
            { "N12", "-", 0, -1 },
            { "Lingua1", "&Language", 4, ImageList::kBritish },
            { "Caricaunaltraversione1", "&L&oad another version", 4, -1 },
            { "Linguapredefinita1", "Default language", 4, -1 },
            { "N2", "-", 0, -1 },
            { "Uscita1", "E&xit", 102, -1 },
        };
        const Row languages[] = {
            { "Francese1", "&French", 0, ImageList::kFrench },
            { "Inglese1", "&English", 0, ImageList::kBritish },
            { "Italiano1", "&Italian", 0, ImageList::kItalian },
            { "altra", "", 0, -1 },
        };
        const Row help[] = {
            { "Guida1", "&Help", 0, ImageList::kHelpSign },
            { "N10", "-", 0, -1 },
            { "email1", "&e-mail", 0, -1 },
            { "N4", "-", 0, -1 },
            { "Sito1", "&T. && Q. Home page", 0, -1 }, // "&&" is a literal "&"
            { "N3", "-", 0, -1 },
            { "Informazioni1", "&About", 0, -1 },
        };
        // `rows` is taken by reference so that it keeps its array type and std::size can count it.
        // A failed check leaves only this lambda, so the menus after it are still compared and one
        // run can report several wrong menus.
        auto check = [](QMenu* menu, const auto& rows) {
            const QList<QAction*> actions = menu->actions();
            // The count is settled before the loop, because the action index is also used in the
            // table and a longer menu would read past its end.
            QCOMPARE(actions.size(), qsizetype(std::size(rows)));
            for (qsizetype i = 0; i < actions.size(); ++i) {
                const Row& row = rows[static_cast<std::size_t>(i)];
                QAction* action = actions[i];
                QCOMPARE(action->objectName(), QLatin1String(row.name));
                // A null caption would skip the text check, whereas an empty one is compared:
                // "altra" must really have an empty text.
                if (row.caption && QLatin1String(row.caption) == QLatin1String("-")) {
                    QVERIFY2(action->isSeparator(), row.name);
                } else if (row.caption) {
                    QCOMPARE(action->text(), QLatin1String(row.caption));
                }
                QCOMPARE(HelpContextOf(action), row.helpContext);
                QCOMPARE(ImageIndexOf(action), row.picture);
                // The icon has to agree with the picture index: "Lingua1" with kBritish must have
                // one, "Calcolatrice1" with -1 must have none.
                QCOMPARE(action->icon().isNull(), row.picture < 0);
            }
        };
        check(menu("Ambiente1"), file);
        check(menu("Lingua1"), languages);
        check(menu("N1"), help);
        QCOMPARE(menu("Ambiente1")->title(), QStringLiteral("&File"));
        QCOMPARE(menu("N1")->title(), QStringLiteral("   ?   "));
        // The access-key marks are Qt's too: "&" marks the key and "&&" shows as "&".
        QCOMPARE(item("Sito1")->iconText(), QStringLiteral("T. & Q. Home page"));
        QCOMPARE(QKeySequence::mnemonic(item("Sito1")->text()), QKeySequence(Qt::ALT | Qt::Key_T));
        // A hidden action is still part of actions(), which is why the language table counts four
        // rows although this one does not show.
        QVERIFY(!item("altra")->isVisible());
        QVERIFY(item("Mostrasuggerimenti1")->isChecked());
        QVERIFY(!item("Linguapredefinita1")->isChecked());
        QCOMPARE(m_window->pictures().Count(), ImageList::kBuiltInCount);
    }

    void menusHiddenDuringTheIntro()
    {
        MatOptions options;
        options.manualTimers = true;
        // Made directly instead of through working(), so the window stays in the state its
        // constructor leaves it in. It is never shown either: QAction::isVisible() reports the
        // action's own setting, not what is on the screen.
        m_window = std::make_unique<Tmatematica>(*m_localisation, *m_platform, options);
        QVERIFY(!menu("Ambiente1")->menuAction()->isVisible());
        QVERIFY(!menu("N1")->menuAction()->isVisible());
    }

    // Chosen with the keyboard in the open menu: a fresh calculator each time, modal, owned by
    // the main window and gone when it closes; the memory outlives it.
    void calculatorOpensModallyAndIsDestroyed()
    {
        working();
        for (int opening = 0; opening < 2; ++opening) {
            // A QPointer turns null when its object is destroyed, so the check after RunModal
            // tells a deleted calculator from one that is merely hidden.
            QPointer<QWidget> seen;
            const bool shown = RunModal([this] { pressOnItem("Ambiente1", "Calcolatrice1", Qt::Key_Return); },
                [&](QWidget* modal) {
                    seen = modal;
                    auto* calculator = qobject_cast<TCalcola*>(modal);
                    QVERIFY(calculator);
                    QCOMPARE(calculator->parentWidget(), m_window.get());
                    QVERIFY(calculator->isModal());
                    // Only the first opening touches the memory: 2, =, M+ brings it to 2. The
                    // second opens and closes without adding anything, so the 2.0 expected at the
                    // end shows that the value outlived both calculators.
                    if (opening == 0) {
                        QTest::mouseClick(calculator->key(CalcKeyId::Digit2), Qt::LeftButton);
                        QTest::mouseClick(calculator->key(CalcKeyId::Equals), Qt::LeftButton);
                        QTest::mouseClick(calculator->key(CalcKeyId::MemoryPlus), Qt::LeftButton);
                    }
                    QTest::mouseClick(calculator->key(CalcKeyId::Off), Qt::LeftButton);
                });
            QVERIFY(shown);
            QVERIFY(seen.isNull());
            QCOMPARE(m_window->findChildren<TCalcola*>().size(), 0);
        }
        QCOMPARE(double(m_window->calculatorMemory().MemoryValue), 2.0);
    }

    // The access keys of the captions: Alt+F opens the file menu, C there the calculator. In
    // Italian the menu is "&Archivio", and two items carry C ("&Calcolatrice", "&Caricare
    // un'altra versione"): C then only moves the highlight between them, and Enter chooses.
    void accessKeysReachTheCommands_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<int>("menuKey");
        QTest::addColumn<bool>("ambiguous");
        QTest::newRow("English") << QByteArray("Inglese1") << int(Qt::Key_F) << false;
        QTest::newRow("Italian") << QByteArray("Italiano1") << int(Qt::Key_A) << true;
    }
    void accessKeysReachTheCommands()
    {
        QFETCH(QByteArray, language);
        QFETCH(int, menuKey);
        QFETCH(bool, ambiguous);
        working();
        // The language is switched before the menu is opened, since the access keys come from the
        // captions in use.
        item(language.constData())->trigger();
        m_window->activateWindow();
        // Qt matches access keys only for the active window; without this wait the Alt key could
        // go unheard.
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QTest::keyClick(m_window.get(), Qt::Key(menuKey), Qt::AltModifier);
        QMenu* file = menu("Ambiente1");
        QTRY_VERIFY(file->isVisible());
        const bool shown = RunModal(
            [file, ambiguous] {
                // In English the item is chosen by this one press, so the calculator opens and
                // closes inside the keyClick call.
                QTest::keyClick(file, Qt::Key_C);
                if (ambiguous) {
                    // C moves between the two; the second press comes back to the calculator.
                    QVERIFY(file->isVisible());
                    // Opening by key leaves the highlight on the first item, the calculator, so
                    // the first C passes on to the next item that carries the letter. No further
                    // item has it, and the second C wraps round to the calculator.
                    QCOMPARE(file->activeAction()->objectName(), QStringLiteral("Caricaunaltraversione1"));
                    QTest::keyClick(file, Qt::Key_C);
                    QCOMPARE(file->activeAction()->objectName(), QStringLiteral("Calcolatrice1"));
                    QTest::keyClick(file, Qt::Key_Return);
                }
            },
            [](QWidget* modal) {
                QVERIFY(qobject_cast<TCalcola*>(modal));
                QTest::mouseClick(qobject_cast<TCalcola*>(modal)->key(CalcKeyId::Off), Qt::LeftButton);
            });
        QVERIFY(shown);
        QVERIFY(!file->isVisible());
    }

    void aboutOpensModallyWithTheHandOnOk()
    {
        working();
        QPointer<QWidget> seen;
        const bool shown = RunModal([this] { item("Informazioni1")->trigger(); },
            [&](QWidget* modal) {
                seen = modal;
                auto* about = qobject_cast<Tinfo*>(modal);
                QVERIFY(about);
                QCOMPARE(about->parentWidget(), m_window.get());
                QCOMPARE(about->okButton()->cursor().shape(), Qt::BitmapCursor);
                // Equal cache keys mean that both cursors share the same pixmap data, which is
                // stricter than two pictures that merely look alike.
                QCOMPARE(about->okButton()->cursor().pixmap().cacheKey(),
                    ProgramCursor(kHandCursor).pixmap().cacheKey());
                QTest::mouseClick(about->okButton(), Qt::LeftButton);
            });
        QVERIFY(shown);
        QVERIFY(seen.isNull());
        QCOMPARE(m_window->findChildren<Tinfo*>().size(), 0);
        QVERIFY(!m_window->isMinimized());
    }

    void hintsToggledTwiceRestoreTheCheckMark()
    {
        working();
        QAction* hints = item("Mostrasuggerimenti1");
        // Expected flag and check mark after each trigger. The switch starts on, so the first
        // trigger gives false and the second true again.
        const std::pair<bool, bool> steps[] = { { false, false }, { true, true } };
        for (const auto& [flag, checked] : steps) {
            hints->trigger();
            QCOMPARE(m_localisation->ShowHintsFlag, flag);
            QCOMPARE(hints->isChecked(), checked);
        }
    }

    // The hints switch also decides whether the window's tooltips show.
    void hintsSwitchTheTooltips()
    {
        working();
        auto* aiuto = m_window->findChild<QToolButton*>(QStringLiteral("aiuto"));
        // The tooltip that shows after a hover over the help button; empty for none.
        auto hover = [aiuto] {
            QToolTip::hideText();
            // A tooltip may stay up for a moment after hideText(), and an old one still showing
            // would be taken for the answer to this hover.
            if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); })) {
                // This text equals neither "help" nor the empty string, so the comparison fails in
                // both cases and prints the reason.
                return QStringLiteral("(an earlier tooltip stayed)");
            }
            const QPoint at(aiuto->width() / 2, aiuto->height() / 2);
            // Sending the event directly skips the hover delay, and sendEvent() returns only after
            // it is handled, so the result can be read on the next line.
            QHelpEvent event(QEvent::ToolTip, at, aiuto->mapToGlobal(at));
            QApplication::sendEvent(aiuto, &event);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        QCOMPARE(hover(), QStringLiteral("help"));
        item("Mostrasuggerimenti1")->trigger();
        QCOMPARE(hover(), QString());
        item("Mostrasuggerimenti1")->trigger();
        QCOMPARE(hover(), QStringLiteral("help"));
        QToolTip::hideText();
    }

    void linkCommandsOpenTheAddressAndMinimise_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::newRow("e-mail") << "email1" << QString::fromLatin1(project::kMailtoLink);
        QTest::newRow("home page") << "Sito1" << QString::fromLatin1(project::kHomePage);
    }
    void linkCommandsOpenTheAddressAndMinimise()
    {
        QFETCH(QString, name);
        QFETCH(QString, address);
        working();
        QVERIFY(!m_window->isMinimized());
        // The temporary byte array lives until the end of the full statement, so the pointer stays
        // valid for the lookup.
        item(name.toLatin1().constData())->trigger();
        // The whole list is compared, so a link opened twice fails as well.
        QCOMPARE(m_platform->links, QStringList { address });
        QVERIFY(
            address.startsWith(QLatin1String("mailto:")) || address.startsWith(QLatin1String("https://")));
        QTRY_VERIFY(m_window->isMinimized());
    }

    // Help goes to the help file of the language in use.
    void helpCommandsReachTheHelpEngine_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("file");
        QTest::newRow("English") << "Inglese1"
                                 << "Quadriway.hlp";
        QTest::newRow("Italian") << "Italiano1"
                                 << "Quadrivia.hlp";
        QTest::newRow("French") << "Francese1"
                                << "Quadrivoie.hlp";
    }
    void helpCommandsReachTheHelpEngine()
    {
        QFETCH(QString, language);
        QFETCH(QString, file);
        working();
        item(language.toLatin1().constData())->trigger();
        // Drops whatever the start and the language switch recorded, leaving just the requests of
        // the two commands below.
        m_platform->clear();
        item("Guida1")->trigger();
        m_window->findChild<QToolButton*>(QStringLiteral("aiuto"))->click();
        using Request = FakePlatformServices::HelpRequest;
        // Order counts: the menu item asks for the finder with no topic, then the help button for
        // topic 301, both in the same language's file.
        const QList<Request> expected { Request { file, kHelpFinder, 0 },
            Request { file, kHelpContext, 301 } };
        QCOMPARE(m_platform->helpRequests, expected);
    }

    void f1OnAHighlightedItemOpensItsTopic_data()
    {
        QTest::addColumn<QByteArray>("menuName");
        QTest::addColumn<QByteArray>("itemName");
        QTest::addColumn<int>("topic"); // 0: none, F1 asks for nothing
        QTest::newRow("calculator") << QByteArray("Ambiente1") << QByteArray("Calcolatrice1") << 101;
        QTest::newRow("hints") << QByteArray("Ambiente1") << QByteArray("Mostrasuggerimenti1") << 103;
        QTest::newRow("language menu") << QByteArray("Ambiente1") << QByteArray("Lingua1") << 4;
        QTest::newRow("load a version")
            << QByteArray("Ambiente1") << QByteArray("Caricaunaltraversione1") << 4;
        QTest::newRow("default language") << QByteArray("Ambiente1") << QByteArray("Linguapredefinita1") << 4;
        QTest::newRow("exit") << QByteArray("Ambiente1") << QByteArray("Uscita1") << 102;
        QTest::newRow("a flag") << QByteArray("Lingua1") << QByteArray("Italiano1") << 0;
        QTest::newRow("help") << QByteArray("N1") << QByteArray("Guida1") << 0;
    }
    void f1OnAHighlightedItemOpensItsTopic()
    {
        QFETCH(QByteArray, menuName);
        QFETCH(QByteArray, itemName);
        QFETCH(int, topic);
        working();
        m_platform->clear();
        pressOnItem(menuName.constData(), itemName.constData(), Qt::Key_F1);
        // A QVERIFY that fails in pressOnItem returns from that helper only; going on would add
        // misleading failures about a menu that never opened.
        if (QTest::currentTestFailed()) {
            return;
        }
        using Request = FakePlatformServices::HelpRequest;
        // Topic 101 expects exactly one request for 101 in the English file; topic 0 expects an
        // empty list, so an F1 that asks for topic 0 fails too.
        const QList<Request> expected = topic == 0
            ? QList<Request> {}
            : QList<Request> { Request { QStringLiteral("Quadriway.hlp"), kHelpContext, topic } };
        QCOMPARE(m_platform->helpRequests, expected);
        // A topic closes the menu before the help window opens; F1 runs no command either way.
        QCOMPARE(menu(menuName.constData())->isVisible(), topic == 0);
        QVERIFY(m_platform->links.isEmpty());
        QCOMPARE(m_window->findChildren<QDialog*>().size(), 0);
        // With topic 0 the menu is still open at this point; with a topic it is already closed and
        // hiding it changes nothing.
        menu(menuName.constData())->hide();
    }

    void exitClosesTheWindow()
    {
        working();
        // Without this, a window that was never shown would pass the check after the exit command.
        QVERIFY(m_window->isVisible());
        item("Uscita1")->trigger();
        QVERIFY(!m_window->isVisible());
        // Nothing changed: no settings file.
        QVERIFY(!QFile::exists(QStringLiteral("Quadrivia.cfg")));
    }
};

UITEST_MAIN(TestMenu)
#include "tst_menu.moc"
