// The help engine: reading books, refusing names that reach outside, finding the book in the
// working folder first, and what the Help Topics window shows.
#include "help/help_book.h"
#include "help/help_engine.h"
#include "help/help_window.h"
#include "platform/platform_services.h"
#include "uitest.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <filesystem>
#include <fstream>

using namespace quadrivia;

namespace
{

// Tests the help engine from parsing up to its window. ParseHelpBook turns a book's bytes into
// topics or into an error with a line number; HelpEngine::Find looks for a book in the working
// folder, then in the given folders, then among the built-in ones; Command does the lookup and
// opens or steers the help window. Each test runs in its own temporary working folder, into which
// WriteFile puts the books it needs, often this small one, and the engine's messages are collected
// in m_messages instead of being shown.
const QByteArray kSmallBook = "#book Small book\n"
                              "#topic 101 The calculator\n"
                              "#index calculator; keys\n"
                              "First paragraph,\n"
                              "  second line kept as written.\n"
                              "\n"
                              "\n"
                              "Second paragraph.\n"
                              "#topic 4 Languages\n"
                              "#index languages; keys\n"
                              "#index language files\n"
                              "Text with <b>markup</b> & an <a href=\"x\">anchor</a>.\n";

// The caller checks the outcome (QVERIFY(WriteFile(...))): a check in here would end only this
// function, and the test would go on without its file.
[[nodiscard]] bool WriteFile(const QString& path, const QByteArray& bytes)
{
    // True only when every byte was taken. The file is closed as the function returns, so the book
    // can be read straight after; a relative path lands in the test's temporary folder, since init
    // makes that the current one.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestHelp : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void parsesTopicsParagraphsAndIndex();
    void parsesBomAndCrLf();
    void reportsMalformedBooks_data();
    void reportsMalformedBooks();
    void acceptsOnlyBareFileNames_data();
    void acceptsOnlyBareFileNames();
    void refusedNameIsReported();
    void missingFileIsReported();
    void damagedFileIsReportedWithItsLine();
    void workingFolderComesFirst();
    void shippedFoldersComeBeforeTheBuiltInBooks();
    void aBookKeepingItsWindows1252NameIsFound();
    void contextRequestOpensThatTopic();
    void missingTopicIsReported();
    void helpTopicsShowsContentsAndIndex();
    void bookTextIsNeverMarkup();
    void indexTypingSelectsAndDisplays();
    void unknownCommandIsReported();
    void helpFromAModalWindowIsUsable();
    void builtInBooksHoldEveryTopic_data();
    void builtInBooksHoldEveryTopic();
    void viewerSpeaksTheBuiltInLanguage_data();
    void viewerSpeaksTheBuiltInLanguage();
    void loadedLanguageTakesItsBooksWords();
    void loadedLanguageWithoutABookSpeaksEnglish();

private:
    QTemporaryDir* m_dir = nullptr;
    QString m_oldCurrent;
    HelpEngine* m_engine = nullptr;
    QStringList m_messages;
};

void TestHelp::init()
{
    // Saved before the folder changes: cleanup must get back to it, or later tests would start
    // from a folder that no longer exists.
    m_oldCurrent = QDir::currentPath();
    m_dir = new QTemporaryDir;
    // A failed check in init skips the test, but cleanup still runs; m_engine is then null and
    // deleting it does nothing.
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir::setCurrent(m_dir->path()));
    m_messages.clear();
    m_engine = new HelpEngine;
    // A message box in a test would wait forever for a click; the engine reports to us instead.
    m_engine->setReporter([this](const QString& message) { m_messages.append(message); });
}

void TestHelp::cleanup()
{
    delete m_engine;
    m_engine = nullptr;
    // The folder is left before it is deleted, because some systems will not remove a process's
    // current folder.
    QDir::setCurrent(m_oldCurrent);
    delete m_dir;
    m_dir = nullptr;
}

void TestHelp::parsesTopicsParagraphsAndIndex()
{
    const HelpParseResult r = ParseHelpBook(kSmallBook);
    QVERIFY2(r.book, qPrintable(r.error));
    QCOMPARE(r.book->title, QStringLiteral("Small book"));
    QCOMPARE(r.book->topics.size(), std::size_t(2));
    const HelpTopic* calc = r.book->topic(101);
    QVERIFY(calc);
    QCOMPARE(calc->title, QStringLiteral("The calculator"));
    // Neighbouring lines stay one paragraph, with the line break and the indent kept; the two
    // blank lines together make one break and no empty paragraph.
    QCOMPARE(calc->paragraphs,
        QStringList({ QStringLiteral("First paragraph,\n  second line kept as written."),
            QStringLiteral("Second paragraph.") }));
    QCOMPARE(calc->keywords, QStringList({ QStringLiteral("calculator"), QStringLiteral("keys") }));
    // Keywords are split at the semicolon and trimmed, and a second "#index" line adds to the
    // first instead of replacing it.
    QCOMPARE(r.book->topic(4)->keywords,
        QStringList(
            { QStringLiteral("languages"), QStringLiteral("keys"), QStringLiteral("language files") }));
    QVERIFY(!r.book->topic(5));
}

void TestHelp::parsesBomAndCrLf()
{
    // The first three bytes are the UTF-8 byte order mark, which has to be dropped before "#book"
    // can be recognised at the start of the line. The carriage returns must go as well, or they
    // would end up in the title and the paragraph.
    const QByteArray bytes = "\xEF\xBB\xBF#book Libro\r\n#topic 4 Lingue\r\nPerch\xC3\xA9 s\xC3\xAC.\r\n";
    const HelpParseResult r = ParseHelpBook(bytes);
    QVERIFY2(r.book, qPrintable(r.error));
    QCOMPARE(r.book->title, QStringLiteral("Libro"));
    QCOMPARE(r.book->topic(4)->paragraphs, QStringList({ QString::fromUtf8("Perch\xC3\xA9 s\xC3\xAC.") }));
}

void TestHelp::reportsMalformedBooks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Lines count from 1; 0 stands for a fault of the file as a whole, such as no topics or bytes
    // that are not UTF-8.
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("error");

    QTest::newRow("empty file") << QByteArray() << 0 << "the file is empty";
    QTest::newRow("no book line") << QByteArray("#topic 1 A\ntext\n") << 1
                                  << "the first line must be \"#book\" and the book's title";
    QTest::newRow("book without title") << QByteArray("#book\n#topic 1 A\n") << 1 << "the book has no title";
    QTest::newRow("no topics") << QByteArray("#book B\n\n") << 0 << "the book holds no topic";
    QTest::newRow("text before topic")
        << QByteArray("#book B\nstray\n#topic 1 A\n") << 2 << "text comes before the first \"#topic\" line";
    QTest::newRow("index before topic")
        << QByteArray("#book B\n#index a\n#topic 1 A\n") << 2 << "\"#index\" comes before the first topic";
    QTest::newRow("topic number missing")
        << QByteArray("#book B\n#topic\n") << 2 << "\"#topic\" must be followed by a topic number from 1 on";
    // Digits followed by something else are not read as far as they go: "1x" does not become topic
    // 1.
    QTest::newRow("topic number not a number") << QByteArray("#book B\n#topic 1x A\n") << 2
                                               << "\"#topic\" must be followed by a topic number from 1 on";
    // Number conversions commonly take "+4" for 4; here the sign is refused.
    QTest::newRow("topic number signed") << QByteArray("#book B\n#topic +4 A\n") << 2
                                         << "\"#topic\" must be followed by a topic number from 1 on";
    QTest::newRow("topic number zero") << QByteArray("#book B\n#topic 0 A\n") << 2
                                       << "\"#topic\" must be followed by a topic number from 1 on";
    // 99999999999 is beyond a 32-bit int, whose largest value is 2147483647, and must be refused
    // instead of wrapping to another number.
    QTest::newRow("topic number too large") << QByteArray("#book B\n#topic 99999999999 A\n") << 2
                                            << "\"#topic\" must be followed by a topic number from 1 on";
    QTest::newRow("topic without title") << QByteArray("#book B\n#topic 7\n") << 2 << "topic 7 has no title";
    QTest::newRow("topic twice") << QByteArray("#book B\n#topic 7 A\n#topic 7 B\n") << 3
                                 << "topic 7 appears twice";
    QTest::newRow("second book line")
        << QByteArray("#book B\n#topic 7 A\n#book C\n") << 3 << "\"#book\" may only be the first line";
    QTest::newRow("unknown directive")
        << QByteArray("#book B\n#topic 7 A\n#see 4\n") << 3 << "unknown directive \"#see\"";
    // The byte E9 starts a three-byte sequence in UTF-8, but a line break follows it, so the text
    // cannot be decoded.
    QTest::newRow("not UTF-8") << QByteArray("#book B\n#topic 7 A\nPerch\xE9\n") << 0
                               << "the file is not UTF-8 text";
    // The length is given because a QByteArray made from a bare char pointer ends at the first
    // NUL. The two lines take 8 and 11 bytes, and x, NUL and y make 22, so the final line break is
    // left out.
    QTest::newRow("NUL inside") << QByteArray("#book B\n#topic 7 A\nx\0y\n", 22) << 0
                                << "the file holds a NUL character";
}

void TestHelp::reportsMalformedBooks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, line);
    QFETCH(QString, error);
    const HelpParseResult r = ParseHelpBook(bytes);
    QVERIFY(!r.book);
    // The parser's text has neither line number nor full stop; the engine's message adds both, as
    // damagedFileIsReportedWithItsLine shows.
    QCOMPARE(r.error, error);
    QCOMPARE(r.errorLine, line);
}

void TestHelp::acceptsOnlyBareFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("bare");

    QTest::newRow("Italian book") << "Quadrivia.hlp" << true;
    // The literal is broken off after the escape because "a" is a hexadecimal digit and would be
    // read as part of it.
    QTest::newRow("name with blanks and accents") << QString::fromUtf8("Quadriv\xC3\xAD"
                                                                       "a espa\xC3\xB1ol.hlp")
                                                  << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blanks only") << "   " << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("dot dot") << ".." << false;
    // Two dots are refused even inside a name, where they lead to no other folder.
    QTest::newRow("dot dot inside") << "a..hlp" << false;
    QTest::newRow("relative folder") << "help/Quadrivia.hlp" << false;
    QTest::newRow("parent folder") << "../Quadrivia.hlp" << false;
    QTest::newRow("absolute") << "/etc/passwd" << false;
    QTest::newRow("backslash folder") << "..\\windows\\win.hlp" << false;
    QTest::newRow("backslash only") << "help\\Quadrivia.hlp" << false;
    // On Windows "C:name" means a file in that drive's current folder, so a name without any slash
    // can still lead elsewhere.
    QTest::newRow("drive") << "C:Quadrivia.hlp" << false;
    // Qt reads names that begin with ":/" from the program's resources, not from the disk.
    QTest::newRow("resource path") << ":/help/Quadrivia.hlp" << false;
    QTest::newRow("control character") << "Quadrivia\n.hlp" << false;
}

void TestHelp::acceptsOnlyBareFileNames()
{
    QFETCH(QString, name);
    QFETCH(bool, bare);
    QCOMPARE(HelpEngine::IsBareFileName(name), bare);
}

void TestHelp::refusedNameIsReported()
{
    // Both files exist and are good books, so the requests below can fail only because of their
    // names; "sub/../inner.hlp" would even lead back to the working folder.
    QVERIFY(WriteFile(QStringLiteral("inner.hlp"), kSmallBook));
    QVERIFY(QDir().mkdir(QStringLiteral("sub")));
    QVERIFY(WriteFile(QStringLiteral("sub/inner.hlp"), kSmallBook));

    QVERIFY(!m_engine->Command(QStringLiteral("sub/inner.hlp"), kHelpFinder, 0));
    QVERIFY(!m_engine->Command(QStringLiteral("sub/../inner.hlp"), kHelpContext, 101));
    // No request has succeeded yet, so there must be no window: a refusal does not leave an empty
    // one behind.
    QVERIFY(!m_engine->window());
    QCOMPARE(m_messages.size(), 2);
    QVERIFY(m_messages[0].contains(QStringLiteral("\u201Csub/inner.hlp\u201D is refused")));
    QVERIFY(m_messages[1].contains(QStringLiteral("is refused")));
}

void TestHelp::missingFileIsReported()
{
    QVERIFY(!m_engine->Command(QStringLiteral("Quadrinowhere.hlp"), kHelpFinder, 0));
    QVERIFY(!m_engine->window());
    QCOMPARE(m_messages.size(), 1);
    QVERIFY(m_messages[0].startsWith(
        QStringLiteral("The help file \u201CQuadrinowhere.hlp\u201D cannot be found.")));

    // An empty name would also fail the bare-name check, but it gets a message of its own, since
    // no book was chosen at all.
    QVERIFY(!m_engine->Command(QString(), kHelpContext, 101));
    QCOMPARE(m_messages.last(), QStringLiteral("No help file has been chosen."));
}

void TestHelp::damagedFileIsReportedWithItsLine()
{
    QVERIFY(WriteFile(QStringLiteral("Broken.hlp"), "#book B\n#topic 4 A\n#topic 4 again\n"));
    QVERIFY(!m_engine->Command(QStringLiteral("Broken.hlp"), kHelpContext, 4));
    QCOMPARE(m_messages.size(), 1);
    QVERIFY(m_messages[0].contains(QStringLiteral("is damaged")));
    QVERIFY(m_messages[0].endsWith(QStringLiteral("line 3: topic 4 appears twice.")));
    QVERIFY(!m_engine->window());
}

void TestHelp::workingFolderComesFirst()
{
    // A translator's book beside the program replaces even one that comes with it.
    QVERIFY(WriteFile(QStringLiteral("Quadriway.hlp"), "#book Translator's book\n#topic 101 Mine\nText.\n"));
    // The name is also that of a built-in book, so the title and the path show which of the two
    // was taken.
    const HelpEngine::Lookup found = HelpEngine::Find(QStringLiteral("Quadriway.hlp"));
    QVERIFY2(found.book, qPrintable(found.message));
    QCOMPARE(found.book->title, QStringLiteral("Translator's book"));
    QCOMPARE(found.path, QDir::current().absoluteFilePath(QStringLiteral("Quadriway.hlp")));
}

void TestHelp::shippedFoldersComeBeforeTheBuiltInBooks()
{
    // An installed folder of books: after the working folder, before what is built in, and a
    // name it has not got still reaches the built-in book.
    QVERIFY(QDir().mkpath(QStringLiteral("share/help")));
    QVERIFY(WriteFile(QStringLiteral("share/help/Quadriway.hlp"), "#book Shipped\n#topic 101 S\nText.\n"));
    QVERIFY(WriteFile(
        QStringLiteral("share/help/Cuadriv\u00EDa.hlp"), "#book Libro\n#topic 4 Idiomas\nTexto.\n"));
    // The first folder does not exist and must be passed over without ending the search.
    const std::vector<std::filesystem::path> folders { "/no/such/folder",
        std::filesystem::current_path() / "share" / "help" };

    // Quadriway.hlp is now in the shipped folder and among the built-in books; the path tells that
    // the folder won.
    const HelpEngine::Lookup shipped = HelpEngine::Find(QStringLiteral("Quadriway.hlp"), folders);
    QVERIFY2(shipped.book, qPrintable(shipped.message));
    QCOMPARE(shipped.path, QDir::current().absoluteFilePath(QStringLiteral("share/help/Quadriway.hlp")));
    const HelpEngine::Lookup accented = HelpEngine::Find(QStringLiteral("Cuadriv\u00EDa.hlp"), folders);
    QVERIFY2(accented.book, qPrintable(accented.message));
    QCOMPARE(accented.book->title, QStringLiteral("Libro"));
    const HelpEngine::Lookup builtIn = HelpEngine::Find(QStringLiteral("Quadrivia.hlp"), folders);
    QCOMPARE(builtIn.path, HelpEngine::kBuiltInFolder + QStringLiteral("Quadrivia.hlp"));

    QVERIFY(WriteFile(QStringLiteral("Quadriway.hlp"), "#book Mine\n#topic 101 M\nText.\n"));
    QCOMPARE(HelpEngine::Find(QStringLiteral("Quadriway.hlp"), folders).book->title, QStringLiteral("Mine"));

    // The engine searches the folders it was given.
    m_engine->setBookFolders(folders);
    // This book is only in the shipped folder, so the request can succeed only if Command searches
    // with the folders set above.
    QVERIFY(m_engine->Command(QStringLiteral("Cuadriv\u00EDa.hlp"), kHelpContext, 4));
    QCOMPARE(m_engine->window()->currentTopic(), 4);
    QVERIFY(m_messages.isEmpty());
}

void TestHelp::aBookKeepingItsWindows1252NameIsFound()
{
    // Copied from an 8-bit system, "Quadrívio.hlp" keeps the single byte 0xED for "í"; the name
    // a language file gives is found under that spelling too, as its language file is.
    {
        // The stream is given the name as raw bytes, where QFile would encode it from a QString.
        // The inner block closes the file, so its text is written out before Find reads it.
        std::ofstream book(
            std::filesystem::current_path() / std::string("Quadr\xEDvio.hlp"), std::ios::binary);
        book << "#book Ajuda\n#topic 101 A calculadora\nTexto.\n";
    }
    const HelpEngine::Lookup found = HelpEngine::Find(QStringLiteral("Quadr\u00EDvio.hlp"));
    QVERIFY2(found.book, qPrintable(found.message));
    QCOMPARE(found.book->title, QStringLiteral("Ajuda"));
    // A name Windows-1252 cannot write is never looked for with "?" in place of its letters.
    {
        // The letter U+0142 is not in Windows-1252, and a conversion that puts "?" in its place
        // would find this decoy.
        std::ofstream book(std::filesystem::current_path() / "Quadri?.hlp", std::ios::binary);
        book << "#book Wrong\n#topic 4 W\nText.\n";
    }
    QVERIFY(!HelpEngine::Find(QStringLiteral("Quadri\u0142.hlp")).book);
}

void TestHelp::contextRequestOpensThatTopic()
{
    QVERIFY(WriteFile(QStringLiteral("Small.hlp"), kSmallBook));
    QVERIFY(m_engine->Command(QStringLiteral("Small.hlp"), kHelpContext, 4));
    HelpWindow* window = m_engine->window();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Small book"));
    QVERIFY(!window->testAttribute(Qt::WA_QuitOnClose)); // it never keeps the program running
    QCOMPARE(window->currentTopic(), 4);
    auto* contents = window->findChild<QListWidget*>(QStringLiteral("helpContents"));
    QCOMPARE(contents->currentItem()->text(), QStringLiteral("Languages"));

    // A second request reuses the window.
    QVERIFY(m_engine->Command(QStringLiteral("Small.hlp"), kHelpContext, 101));
    QCOMPARE(m_engine->window(), window);
    QCOMPARE(window->currentTopic(), 101);
    QVERIFY(m_messages.isEmpty());

    QVERIFY(m_engine->Command(QStringLiteral("Small.hlp"), kHelpQuit, 0));
    // Reads the window after the quit command, which must therefore hide it and not delete it at
    // once.
    QVERIFY(!window->isVisible());
}

void TestHelp::missingTopicIsReported()
{
    QVERIFY(WriteFile(QStringLiteral("Small.hlp"), kSmallBook));
    QVERIFY(!m_engine->Command(QStringLiteral("Small.hlp"), kHelpContext, 301));
    QCOMPARE(
        m_messages, QStringList({ QStringLiteral("The help file \u201CSmall.hlp\u201D has no topic 301.") }));
}

void TestHelp::helpTopicsShowsContentsAndIndex()
{
    QVERIFY(WriteFile(QStringLiteral("Small.hlp"), kSmallBook));
    QVERIFY(m_engine->Command(QStringLiteral("Small.hlp"), kHelpFinder, 0));
    HelpWindow* window = m_engine->window();
    QVERIFY(window);
    auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("helpTabs"));
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->currentIndex(), 0);

    auto* contents = window->findChild<QListWidget*>(QStringLiteral("helpContents"));
    QCOMPARE(contents->count(), 2);
    QCOMPARE(contents->item(0)->text(), QStringLiteral("The calculator"));
    QCOMPARE(contents->item(1)->text(), QStringLiteral("Languages"));

    // The index is sorted; a keyword of two topics names each topic.
    auto* index = window->findChild<QListWidget*>(QStringLiteral("helpIndex"));
    QStringList entries;
    for (int i = 0; i < index->count(); ++i) {
        entries << index->item(i)->text();
    }
    // The two "keys" entries come in the order of the topics in the book, 101 before 4, and not by
    // number or by title, which would both put Languages first. The blank sorts "language files"
    // before "languages".
    QCOMPARE(entries,
        QStringList({ QStringLiteral("calculator"), QStringLiteral("keys \u2013 The calculator"),
            QStringLiteral("keys \u2013 Languages"), QStringLiteral("language files"),
            QStringLiteral("languages") }));

    // Choosing a topic in the contents shows it.
    contents->setCurrentRow(1);
    QCOMPARE(window->currentTopic(), 4);
}

void TestHelp::bookTextIsNeverMarkup()
{
    QVERIFY(WriteFile(QStringLiteral("Small.hlp"), kSmallBook));
    QVERIFY(m_engine->Command(QStringLiteral("Small.hlp"), kHelpContext, 4));
    auto* text = m_engine->window()->findChild<QTextBrowser*>(QStringLiteral("helpText"));
    const QString shown = text->toPlainText();
    QVERIFY2(shown.contains(QStringLiteral("Text with <b>markup</b> & an <a href=\"x\">anchor</a>.")),
        qPrintable(shown));
    // Brackets shown as text are escaped in the HTML, so a real "<a href" appears there only if
    // the book's text became a link.
    QVERIFY(!text->toHtml().contains(QStringLiteral("<a href")));
}

void TestHelp::indexTypingSelectsAndDisplays()
{
    QVERIFY(WriteFile(QStringLiteral("Small.hlp"), kSmallBook));
    // Starts on topic 101, so that arriving at 4 later can come only from the index.
    QVERIFY(m_engine->Command(QStringLiteral("Small.hlp"), kHelpContext, 101));
    HelpWindow* window = m_engine->window();
    window->showIndex();
    auto* filter = window->findChild<QLineEdit*>(QStringLiteral("helpIndexFilter"));
    auto* index = window->findChild<QListWidget*>(QStringLiteral("helpIndex"));
    // "LANGUAGE" alone begins both "language files" and "languages"; the blank and the F settle
    // it. The capitals show that case is ignored.
    QTest::keyClicks(filter, QStringLiteral("LANGUAGE F"));
    QCOMPARE(index->currentItem()->text(), QStringLiteral("language files"));
    QTest::keyClick(filter, Qt::Key_Return);
    QCOMPARE(window->currentTopic(), 4);
}

void TestHelp::unknownCommandIsReported()
{
    QVERIFY(WriteFile(QStringLiteral("Small.hlp"), kSmallBook));
    // 0x105 is 261, the decimal number the message gives. The book exists, so the command itself
    // is the cause.
    QVERIFY(!m_engine->Command(QStringLiteral("Small.hlp"), 0x105, 0));
    QCOMPARE(m_messages, QStringList({ QStringLiteral("The help command 261 is not known.") }));
}

void TestHelp::helpFromAModalWindowIsUsable()
{
    // While the calculator is shown modally every other window is blocked; the help window has
    // to belong to it to take a click.
    QVERIFY(WriteFile(QStringLiteral("Small.hlp"), kSmallBook));
    QDialog modal;
    bool asked = false;
    // A QPointer turns null by itself when its object is destroyed, which matters because the help
    // window is a child of the dialog.
    QPointer<HelpWindow> window;
    // Runs while exec() below is waiting. A check that fails in here leaves only the handler, so
    // asked is looked at once more after exec() has returned.
    uitest::ExpectModal([&](QWidget* shown) {
        // Closed whatever the checks below find, so a failure cannot leave the test waiting.
        QTimer::singleShot(0, &modal, &QDialog::accept);
        asked = m_engine->Command(QStringLiteral("Small.hlp"), kHelpContext, 101);
        window = m_engine->window();
        QCOMPARE(shown, &modal);
        QVERIFY(window);
        QCOMPARE(window->parentWidget(), &modal);
        QVERIFY(window->isWindow());
    });
    modal.exec();
    QVERIFY(asked);
    // Asked again with no modal window open, the help gets a window of its own.
    QVERIFY(m_engine->Command(QStringLiteral("Small.hlp"), kHelpFinder, 0));
    // The dialog still exists but is closed, so the parent must follow from what is modal at the
    // time of the request.
    QVERIFY(!m_engine->window()->parentWidget());
}

void TestHelp::builtInBooksHoldEveryTopic_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("Italian") << "Quadrivia.hlp";
    QTest::newRow("English") << "Quadriway.hlp";
    QTest::newRow("French") << "Quadrivoie.hlp";
}

void TestHelp::builtInBooksHoldEveryTopic()
{
    // The temporary working folder holds no book: these come with the program.
    QFETCH(QString, file);
    const HelpEngine::Lookup found = HelpEngine::Find(file);
    QVERIFY2(found.book, qPrintable(found.message));
    QCOMPARE(found.path, HelpEngine::kBuiltInFolder + file);
    for (int topic : { 4, 101, 102, 103, 301 }) {
        const HelpTopic* t = found.book->topic(topic);
        QVERIFY2(t, qPrintable(QStringLiteral("topic %1").arg(topic)));
        // Each topic needs text to show and a keyword, without which it could not be reached from
        // the index.
        QVERIFY(!t->paragraphs.isEmpty());
        QVERIFY(!t->keywords.isEmpty());
    }
}

namespace
{

// What the Help Topics window shows of its own, as a reader sees it.
struct ViewerWords {
    QString contents;
    QString index;
    QString display;
    QString find;
};

// Collects the viewer's own words in the order of the struct's fields. The tab positions are
// fixed, contents at 0 and index at 1, and the texts keep their "&" shortcut marks. The widgets
// are used without a null check, so the window must have been built in full.
ViewerWords ShownWords(const HelpWindow* window)
{
    const auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("helpTabs"));
    return { tabs->tabText(0), tabs->tabText(1),
        window->findChild<QPushButton*>(QStringLiteral("helpIndexDisplay"))->text(),
        window->findChild<QLabel*>(QStringLiteral("helpIndexFindLabel"))->text() };
}

} // namespace

void TestHelp::viewerSpeaksTheBuiltInLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("words"); // contents, index, display, find
    QTest::addColumn<QString>("missingTopic");
    QTest::newRow("Italian") << int(Italian)
                             << QStringList { QStringLiteral("Sommario"), QStringLiteral("Indice"),
                                    QStringLiteral("&Visualizza"),
                                    QStringLiteral("&Parola da cercare nell'indice:") }
                             << QStringLiteral(
                                    "Il file della guida \u201CSmall.hlp\u201D non ha l'argomento 301.");
    QTest::newRow("English") << int(English)
                             << QStringList { QStringLiteral("Contents"), QStringLiteral("Index"),
                                    QStringLiteral("&Display"),
                                    QStringLiteral("&Word to find in the index:") }
                             << QStringLiteral("The help file \u201CSmall.hlp\u201D has no topic 301.");
    QTest::newRow("French") << int(French)
                            << QStringList { QStringLiteral("Sommaire"), QStringLiteral("Index"),
                                   QStringLiteral("&Afficher"),
                                   QStringLiteral("&Mot \u00E0 chercher dans l'index :") }
                            << QStringLiteral(
                                   "Le fichier d'aide \u00AB Small.hlp \u00BB n'a pas de rubrique 301.");
}

void TestHelp::viewerSpeaksTheBuiltInLanguage()
{
    QFETCH(int, language);
    QFETCH(QStringList, words);
    QFETCH(QString, missingTopic);
    // The book's own words are another language's: the viewer's are the interface language's.
    QVERIFY(WriteFile(QStringLiteral("Small.hlp"),
        QByteArray(kSmallBook).replace("#topic 101", "#word display &Mostrar\n#topic 101")));
    m_engine->setLanguage(std::uint8_t(language));
    QVERIFY(m_engine->Command(QStringLiteral("Small.hlp"), kHelpFinder, 0));
    const ViewerWords shown = ShownWords(m_engine->window());
    // The book's word for the button, Mostrar, must not turn up in any of the three rows.
    QCOMPARE(QStringList({ shown.contents, shown.index, shown.display, shown.find }), words);
    // Fails on purpose to read the engine's own message, the second place where interface words
    // appear. As the only message it also shows that opening the book reported nothing.
    QVERIFY(!m_engine->Command(QStringLiteral("Small.hlp"), kHelpContext, 301));
    QCOMPARE(m_messages, QStringList { missingTopic });
}

void TestHelp::loadedLanguageTakesItsBooksWords()
{
    // A translator's book that gives some words, one of them unusable (it loses the topic number).
    QVERIFY(WriteFile(QStringLiteral("Cuadriv\u00EDa.hlp"),
        "#book Ayuda\n"
        "#word contents Contenido\n"
        "#word index \xC3\x8Dndice\n"
        "#word display &Mostrar\n"
        "#word no-topic El archivo de ayuda %1 no tiene ese tema.\n"
        "#word book-not-found No se encuentra el archivo de ayuda %1.\n"
        "#topic 4 Idiomas\n"
        "Texto.\n"));
    // With Loaded the words come from the book itself, each one replacing the English default when
    // it can be used.
    m_engine->setLanguage(Loaded);
    QVERIFY(m_engine->Command(QStringLiteral("Cuadriv\u00EDa.hlp"), kHelpFinder, 0));
    const ViewerWords shown = ShownWords(m_engine->window());
    QCOMPARE(shown.contents, QStringLiteral("Contenido"));
    QCOMPARE(shown.index, QStringLiteral("\u00CDndice"));
    QCOMPARE(shown.display, QStringLiteral("&Mostrar"));
    QCOMPARE(
        shown.find, QStringLiteral("&Word to find in the index:")); // not in the book: English, never empty

    QVERIFY(!m_engine->Command(QStringLiteral("Cuadriv\u00EDa.hlp"), kHelpContext, 301));
    // The book's "no-topic" text has a place for the file name but none for the number 301, so the
    // English message is used whole.
    QCOMPARE(m_messages,
        QStringList { QStringLiteral("The help file \u201CCuadriv\u00EDa.hlp\u201D has no topic 301.") });
}

void TestHelp::loadedLanguageWithoutABookSpeaksEnglish()
{
    m_engine->setLanguage(Loaded);
    // With no book there is nothing to take words from, not even the text that says so.
    QVERIFY(!m_engine->Command(QStringLiteral("Quadrinowhere.hlp"), kHelpFinder, 0));
    QCOMPARE(m_messages.size(), 1);
    // Beginning and end are checked apart, because the working folder named between them is a new
    // temporary path in each run.
    QVERIFY(m_messages[0].startsWith(QStringLiteral("The help file \u201CQuadrinowhere.hlp\u201D cannot be "
                                                    "found.\n\nIt was looked for in the working folder ")));
    QVERIFY(m_messages[0].endsWith(QStringLiteral(" and among the help books that come with the program.")));
}

UITEST_MAIN(TestHelp)
#include "tst_help.moc"
