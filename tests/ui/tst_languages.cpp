// The main window's languages on the offscreen platform, each test in its own working directory:
// the start-up language from the locale and the settings file, a language file found by the
// locale, language files chosen from the menu, switching, and the settings written on close.
#include "avviso/avviso.h"
#include "help/help_engine.h"
#include "localisation/language_file.h"
#include "localisation/localisation_state.h"
#include "localisation/startup_files.h"
#include "mat/main_menu.h"
#include "mat/mat.h"
#include "platform/fake_platform_services.h"
#include "platform/text_bridge.h"
#include "source_dir.h"
#include "storage/settings_file.h"
#include "uitest.h"

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <memory>
#include <optional>

using namespace quadrivia;

namespace
{

// A language file of ours: 118 lines (or `lines`), each text after three skipped characters;
// the window title and the language's name carry `name` so two files can be told apart.
QByteArray LanguageFileBytes(const QByteArray& name, int lines = 118, bool marker = true)
{
    QByteArray text;
    for (int line = 0; line < lines; ++line) {
        QByteArray content = "## " + name + " " + QByteArray::number(line);
        if (line == 82) {
            // The capital M is the one difference in a file made with marker = false. The length
            // and the other lines stay valid, so a refusal of such a file can come from the marker
            // alone.
            content = marker ? "### m" : "### M";
        } else if (line >= 83 && line <= 86) {
            content = "## " + name + "ese";
        } else if (line == 108) {
            content = "## " + name + "land";
        } else if (line == 103) {
            content = "## <b>" + name + "</b>|long hint"; // the help button's hint: shown as written
        }
        text += content + "\r\n";
    }
    return text;
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A short write counts as failure, so a test does not go on with half a file. Empty bytes
    // succeed with an empty file, since 0 bytes written equals size 0. A relative path lands in
    // the working directory, which init() has set to the test's own folder.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool WriteFlag(const QString& path, QColor colour)
{
    QImage flag(16, 16, QImage::Format_RGB32);
    flag.fill(colour);
    return flag.save(path, "BMP");
}

QByteArray SettingsBytes(std::uint8_t hints, std::uint8_t language, const std::string& name = {})
{
    // The bytes come from the program's own encoder, so a test that writes them and then starts
    // the window covers encoder and reader together, and keeps working if the record's layout
    // changes in both.
    return QByteArray::fromStdString(EncodeSettingsRecord(SettingsFileRecord { hints, language, name }));
}

std::optional<SettingsFileRecord> ReadSettings()
{
    // A missing file and a file of the wrong size both come back as nullopt. A caller that has to
    // tell them apart must also ask whether the file exists, as
    // closingWritesTheSettingsOnlyWhenNeeded does.
    QFile file(QString::fromLatin1(kSettingsFileName.data()));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (bytes.size() != qsizetype(kSettingsRecordSize)) {
        return std::nullopt;
    }
    return DecodeSettingsRecord(bytes.toStdString());
}

} // namespace

// Qt Test runs the private slots as tests, and a slot with the suffix _data supplies the rows of
// the slot it is named after. init() and cleanup() run around each row, so rows share no folder,
// platform or window. The helpers stand outside the slots section so that they are not run as
// tests. A test first puts its files in the working directory, then calls start(), then works
// through the menu items by object name.
class TestLanguages : public QObject
{
    Q_OBJECT

private:
    // The window is declared last because it is built on the localisation state and the platform.
    // Members are destroyed in reverse order, so the window goes before the objects it was given.
    std::unique_ptr<uitest::TemporaryWorkingDirectory> m_folder;
    std::unique_ptr<LocalisationState> m_localisation;
    std::unique_ptr<FakePlatformServices> m_platform;
    std::unique_ptr<Tmatematica> m_window;

    Tmatematica& start(const char* locale, std::vector<std::filesystem::path> languageFolders = {})
    {
        // This frees the state of an earlier window, and the assignment to m_window below builds
        // the new window before it destroys the old one. A test that starts twice must therefore
        // call m_window.reset() first, as closingWritesTheSettingsOnlyWhenNeeded does.
        m_localisation = std::make_unique<LocalisationState>();
        // The locale has to be in place before the window is constructed, because the start-up
        // language is settled without any further call from the test. Setting it after start()
        // would come too late for these checks.
        m_platform->localeName = QLatin1String(locale);
        MatOptions options;
        options.screenSize = QSize(1024, 768);
        options.manualTimers = true;
        options.languageFolders = std::move(languageFolders);
        m_window = std::make_unique<Tmatematica>(*m_localisation, *m_platform, options);
        m_window->show();
        return *m_window;
    }
    QAction* item(const char* name) const { return uitest::Find<QAction>(m_window.get(), name); }
    // The picture of the Language submenu stands for the language in use. The value is -1 when
    // that language has no picture, as with a loaded file that has no flag beside it.
    int languagePicture() const { return ImageIndexOf(m_window->mainMenu().Lingua1->menuAction()); }
    // The tables hold Windows-1252 bytes while the widgets hold QString, so table text is
    // converted before it is compared. Without that an accented caption would differ from the one
    // on screen.
    QString cell(Menu row) const { return FromCp1252(m_localisation->menu(row)); }

    // The language command with `path` chosen in its dialog.
    void loadFromMenu(const QString& path)
    {
        // The function stands in for the real file dialog and stays installed on this window, so a
        // later trigger of the same item would return the same path. Each call replaces it, which
        // lets one test load several files in turn.
        m_window->setOpenDialog([path](QWidget*, const QString&) { return path; });
        item("Caricaunaltraversione1")->trigger();
    }
    // The same when the file is read and turned down: the notice window, closed with its OK.
    bool loadRejectedFromMenu(const QString& path)
    {
        bool noticed = false;
        // The handler must be set before the command is triggered, because the notice is modal and
        // the trigger does not return until it is closed. If no window appears, or one of another
        // type, noticed stays false and the caller's QVERIFY fails.
        uitest::ExpectModal([&](QWidget* modal) {
            noticed = qobject_cast<Tversione*>(modal) != nullptr;
            QTest::mouseClick(uitest::Find<QPushButton>(modal, "BitBtn1"), Qt::LeftButton);
        });
        loadFromMenu(path);
        // The handler refers to the local variable noticed, so it is withdrawn before the function
        // returns. Left in place, it could run for a later modal window with a dangling reference.
        uitest::ExpectModal(nullptr);
        return noticed;
    }
    // Everything the window shows of the current language agrees with the tables.
    void checkWindowTexts()
    {
        // The expected texts are read from the tables, so this shows that window and tables agree,
        // not which language they hold. Tests that care about the language check the index or a
        // literal title as well. A failed QCOMPARE leaves this helper only: the test is marked as
        // failed, but the calling slot runs on.
        const QString title = FromCp1252(m_localisation->common(Common::WindowTitle));
        QCOMPARE(m_window->windowTitle(), title);
        QCOMPARE(m_window->ApplicationTitle(), FromCp1252(m_localisation->common(Common::SpacedTitle)));
        // The help book is named after the window title, so a change of language changes the book
        // too. The title "Quadrivoie", for example, expects "Quadrivoie.hlp".
        QCOMPARE(m_platform->helpFile, title + QStringLiteral(".hlp"));
        QCOMPARE(m_window->mainMenu().Ambiente1->title(), cell(Menu::Ambiente1));
        QCOMPARE(item("Calcolatrice1")->text(), cell(Menu::Calcolatrice1));
        QCOMPARE(item("Linguapredefinita1")->text(), cell(Menu::Linguapredefinita1));
        // The caption of the loaded language depends on the language in use, so the current index
        // is passed and the expected text can change with each switch.
        QCOMPARE(item("altra")->text(),
            FromCp1252(m_localisation->tables.otherLanguageCaption(m_localisation->LanguageIndex)));
        const std::string& hint = m_localisation->common(Common::HelpHint);
        // Only the part before the bar is shown as the tool tip. Without a bar, find returns npos
        // and substr keeps the whole hint.
        const QString shown = FromCp1252(hint.substr(0, hint.find('|')));
        const QString toolTip = uitest::Find<QToolButton>(m_window.get(), "aiuto")->toolTip();
        // Qt would draw a tool tip that looks like markup as formatted text. The generated hint
        // "<b>Test</b>|long hint" is cut to "<b>Test</b>", and the user must see those very
        // characters. The tool tip then has to be HTML that renders to them, so its plain text is
        // compared instead of the string itself.
        if (Qt::mightBeRichText(shown)) {
            QCOMPARE(QTextDocumentFragment::fromHtml(toolTip).toPlainText(), shown);
        } else {
            QCOMPARE(toolTip, shown);
        }
    }

private slots:
    void init()
    {
        // The folder comes first, since each relative path used by a test is resolved against it.
        // The platform is new for each row, so its list of errors starts empty and the counts in
        // the tests are exact.
        m_folder = std::make_unique<uitest::TemporaryWorkingDirectory>();
        m_platform = std::make_unique<FakePlatformServices>();
    }
    void cleanup()
    {
        // The window is destroyed while its working directory still exists, so nothing it does on
        // the way out can touch the directory restored afterwards. Qt Test calls cleanup() after a
        // failed check as well, which is why the tests need no tidying of their own here.
        m_window.reset();
        m_folder.reset();
    }

    void startupLanguageFromTheLocale_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("picture");
        QTest::addColumn<QString>("title");
        QTest::newRow("Italian") << QByteArray("it_IT") << int(Italian) << ImageList::kItalian << "Quadrivia";
        // The second locale for Italian, and the one for French below, differ from their
        // neighbours in the country alone and expect the same language: the country part does not
        // matter for these.
        QTest::newRow("Swiss Italian")
            << QByteArray("it_CH") << int(Italian) << ImageList::kItalian << "Quadrivia";
        QTest::newRow("French") << QByteArray("fr_FR") << int(French) << ImageList::kFrench << "Quadrivoie";
        QTest::newRow("Canadian French")
            << QByteArray("fr_CA") << int(French) << ImageList::kFrench << "Quadrivoie";
        QTest::newRow("English") << QByteArray("en_GB") << int(English) << ImageList::kBritish << "Quadriway";
        QTest::newRow("Dutch") << QByteArray("nl_NL") << int(English) << ImageList::kBritish << "Quadriway";
        QTest::newRow("no locale") << QByteArray("C") << int(English) << ImageList::kBritish << "Quadriway";
        // Asks for "qdvespañol.lng", which this folder has not got.
        QTest::newRow("Spanish, no file")
            << QByteArray("es_ES") << int(English) << ImageList::kBritish << "Quadriway";
    }
    void startupLanguageFromTheLocale()
    {
        QFETCH(QByteArray, locale);
        QFETCH(int, language);
        QFETCH(int, picture);
        QFETCH(QString, title);
        start(locale.constData());
        QCOMPARE(int(m_localisation->LanguageIndex), language);
        QCOMPARE(languagePicture(), picture);
        QCOMPARE(m_window->windowTitle(), title);
        checkWindowTexts();
        // With no language file loaded there is no fourth language to offer, so its item is
        // hidden. Hints are on when no settings file says otherwise.
        QVERIFY(!item("altra")->isVisible());
        QVERIFY(item("Mostrasuggerimenti1")->isChecked());
    }

    void theSettingsFileWinsOverTheLocale()
    {
        // Both values differ from what a start without the file would give: a French locale would
        // choose French, and hints would be on. Each check below can therefore pass only if the
        // file was read.
        QVERIFY(WriteFile(QStringLiteral("Quadrivia.cfg"), SettingsBytes(0, Italian)));
        start("fr_FR");
        QCOMPARE(int(m_localisation->LanguageIndex), int(Italian));
        QCOMPARE(languagePicture(), ImageList::kItalian);
        QVERIFY(!m_localisation->ShowHintsFlag);
        QVERIFY(!item("Mostrasuggerimenti1")->isChecked());
        checkWindowTexts();
    }

    void aSavedLanguageFileThatIsGoneStartsInEnglish()
    {
        // The locale is Italian on purpose. A saved language file that cannot be found leads to
        // English, not back to the language of the locale, and with an English locale the two
        // could not be told apart.
        QVERIFY(WriteFile(QStringLiteral("Quadrivia.cfg"), SettingsBytes(1, Loaded, "gone.lng")));
        start("it_IT");
        QCOMPARE(int(m_localisation->LanguageIndex), int(English));
        QVERIFY(!item("altra")->isVisible());
        QCOMPARE(languagePicture(), ImageList::kBritish);
    }

    // The Portuguese file we ship, with its flag, beside the program in a Brazilian locale.
    void aBrazilianLocaleStartsInTheShippedPortuguese()
    {
        const QString lang = QString::fromStdString(quadrivia::TestSourceDir()) + QStringLiteral("/lang/");
        const QString name = QStringLiteral("qdvportugu\u00eas");
        for (const char* extension : { ".lng", ".bmp" }) {
            // The target is a bare name, so both files land in the working directory. They must be
            // there before start(), which looks for the language at once.
            QVERIFY(QFile::copy(lang + name + QLatin1String(extension), name + QLatin1String(extension)));
        }
        start("pt_BR");
        QCOMPARE(int(m_localisation->LanguageIndex), int(Loaded));
        QCOMPARE(m_localisation->LanguageLines.size(), std::size_t(118));
        QAction* altra = item("altra");
        QVERIFY(altra->isVisible());
        // The first picture loaded gets the index kBuiltInCount + 1, which is also what Count()
        // returns once it has been added, as flagPicturesOfLoadedFiles shows.
        QCOMPARE(ImageIndexOf(altra), ImageList::kBuiltInCount + 1);
        QVERIFY(!altra->icon().isNull());
        QCOMPARE(languagePicture(), ImageIndexOf(altra));
        QCOMPARE(altra->text(), FromCp1252(m_localisation->tables.otherLanguageCaption(Loaded)));
        checkWindowTexts();
        // checkWindowTexts() would also pass if window and tables were both still English. This
        // check rules that out.
        QVERIFY(m_window->windowTitle() != QStringLiteral("Quadriway"));
    }

    // An installed program is started in the home folder or its own configuration folder, where
    // no language file lies: a Spanish, Portuguese or German desktop still starts in its language,
    // with its flag, from the files we ship; a school's own file in the working folder wins.
    void theShippedLanguageOfTheLocaleIsFoundInTheDataFolder_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("schoolFile");
        QTest::newRow("Spanish") << QByteArray("es_ES") << QStringLiteral("qdvespa\u00f1ol")
                                 << QStringLiteral("Cuadriv\u00eda") << false;
        QTest::newRow("Brazilian") << QByteArray("pt_BR") << QStringLiteral("qdvportugu\u00eas")
                                   << QStringLiteral("Quadr\u00edvio") << false;
        QTest::newRow("German") << QByteArray("de_DE") << QStringLiteral("qdvdeutsch")
                                << QStringLiteral("Quadriweg") << false;
        QTest::newRow("Spanish, school's own file")
            << QByteArray("es_MX") << QStringLiteral("qdvespa\u00f1ol") << QStringLiteral("Schoolland")
            << true;
        QTest::newRow("German, school's own file")
            << QByteArray("de_AT") << QStringLiteral("qdvdeutsch") << QStringLiteral("Schoolland") << true;
    }
    void theShippedLanguageOfTheLocaleIsFoundInTheDataFolder()
    {
        QFETCH(QByteArray, locale);
        QFETCH(QString, file);
        QFETCH(QString, title);
        QFETCH(bool, schoolFile);
        if (schoolFile) {
            // The school's file has the same name as the shipped one, so both can be found in
            // these rows. The title "Schoolland" then proves that the one in the working directory
            // was taken.
            QVERIFY(WriteFile(file + QStringLiteral(".lng"), LanguageFileBytes("School")));
        }
        const std::filesystem::path shipped = std::filesystem::path(quadrivia::TestSourceDir()) / "lang";
        // The first folder does not exist and has to be passed over without stopping the search,
        // so that the file is found in the second.
        start(locale.constData(), { "/nonexistent/quadrivia/lang", shipped });
        QCOMPARE(int(m_localisation->LanguageIndex), int(Loaded));
        QCOMPARE(m_window->windowTitle(), title);
        checkWindowTexts();
        QAction* altra = item("altra");
        QVERIFY(altra->isVisible());
        // The shipped files have their flags beside them; the school's file has none.
        QCOMPARE(altra->icon().isNull(), schoolFile);
        // The shipped folder does hold a flag of the same name, yet the school's file gets -1. The
        // flag is looked for beside the language file that was taken, not in the other folders.
        QCOMPARE(languagePicture(), schoolFile ? -1 : ImageIndexOf(altra));
        // A file from the working directory is remembered by its bare name, one from a data folder
        // by its full path. The name is held as Windows-1252, so DiskSpelling turns it into the
        // spelling on disk before the comparison.
        const QString expectedName = schoolFile
            ? file + QStringLiteral(".lng")
            : QString::fromStdString((shipped / (file + QStringLiteral(".lng")).toStdString()).string());
        QCOMPARE(QString::fromStdString(DiskSpelling(m_localisation->LanguageFileName)), expectedName);
    }

    void loadingAFileFromTheMenu_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes"); // empty: no file is written
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("notice");
        QTest::addColumn<bool>("error");
        const QByteArray good = LanguageFileBytes("Test");
        // At most one of the last three columns is true in a row. Where all three are false the
        // choice is dropped without a word, as for the two wrong extensions. Those rows use the
        // bytes of the accepted file, so the extension is the sole reason, and they show that its
        // case counts.
        QTest::newRow("accepted") << "test.lng" << good << true << false << false;
        // A name the desktop writes in UTF-8; we hold it as Windows-1252 and find it again.
        QTest::newRow("accepted, accented name")
            << QStringLiteral("portugu\u00eas \u00e0 la carte.lng") << good << true << false << false;
        QTest::newRow("117 lines") << "short.lng" << LanguageFileBytes("Short", 117) << false << true
                                   << false;
        QTest::newRow("119 lines") << "long.lng" << LanguageFileBytes("Long", 119) << false << true << false;
        QTest::newRow("capital marker")
            << "marker.lng" << LanguageFileBytes("Mark", 118, false) << false << true << false;
        // Otherwise well formed, but larger than any language file: not read whole, and said so.
        QByteArray big = LanguageFileBytes("Big");
        // The filler has no line break, so it merely lengthens the first line and the file keeps
        // its 118 lines and its marker. Size is then the only thing that can turn it down.
        big.prepend(QByteArray(int(kMaxLanguageFileBytes), 'x'));
        QTest::newRow("larger than any language file") << "big.lng" << big << false << true << false;
        QTest::newRow("wrong extension") << "test.txt" << good << false << false << false;
        QTest::newRow("extension in capitals") << "test.LNG" << good << false << false << false;
        QTest::newRow("no such file") << "missing.lng" << QByteArray() << false << false << true;
        QTest::newRow("a folder") << "folder.lng" << QByteArray() << false << false << true;
    }
    void loadingAFileFromTheMenu()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, accepted);
        QFETCH(bool, notice);
        QFETCH(bool, error);
        if (!bytes.isEmpty()) {
            QVERIFY(WriteFile(file, bytes));
        } else if (file == QLatin1String("folder.lng")) {
            QVERIFY(QDir().mkdir(file));
        }
        // French is neither the fallback for an unknown locale nor the language of the file, so
        // finding French afterwards shows that a refused file left the language as it was.
        start("fr_FR");
        const QString path = QDir::current().absoluteFilePath(file);
        if (notice) {
            QVERIFY(loadRejectedFromMenu(path));
        } else {
            loadFromMenu(path);
        }
        // The chosen name is kept whatever came of it.
        QCOMPARE(FromCp1252(m_localisation->LanguageFileName), path);
        QCOMPARE(int(m_localisation->LanguageIndex), accepted ? int(Loaded) : int(French));
        QCOMPARE(item("altra")->isVisible(), accepted);
        // A refused file leaves no lines behind: the list is either complete with 118 lines or
        // still empty.
        QCOMPARE(m_localisation->LanguageLines.size(), accepted ? std::size_t(118) : std::size_t(0));
        QCOMPARE(m_platform->errors.size(), error ? 1 : 0);
        if (error) {
            QVERIFY2(m_platform->errors.first().contains(path), qPrintable(m_platform->errors.first()));
            // Started on a French desktop: the message and its reason are French.
            const QString reason = file == QLatin1String("folder.lng")
                ? QStringLiteral("C'est un dossier, pas un fichier.")
                : QStringLiteral("Le fichier n'existe pas.");
            QCOMPARE(m_platform->errors.first(),
                QStringLiteral("Impossible d'ouvrir le fichier \u00AB %1 \u00BB. %2").arg(path, reason));
        }
        if (accepted) {
            QCOMPARE(m_window->windowTitle(), QStringLiteral("Testland"));
            QCOMPARE(item("altra")->text(), QStringLiteral("Testese"));
            QCOMPARE(ImageIndexOf(item("altra")), -1); // no flag beside it
        }
        checkWindowTexts();
    }

    void cancellingTheDialogChangesNothing()
    {
        start("it_IT");
        // An empty optional stands for a cancelled dialog. Unlike a file that is chosen and then
        // refused, whose name is kept, cancelling leaves the remembered name empty.
        m_window->setOpenDialog([](QWidget*, const QString&) { return std::nullopt; });
        item("Caricaunaltraversione1")->trigger();
        QCOMPARE(int(m_localisation->LanguageIndex), int(Italian));
        QVERIFY(m_localisation->LanguageFileName.empty());
        QVERIFY(m_platform->errors.isEmpty());
    }

    // Each language file we ship names its help book by its window title, and that book is
    // found among the books we ship, with every topic the program asks for.
    void theHelpOfEachShippedLanguageIsFound_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("book");
        QTest::newRow("Spanish") << QStringLiteral("qdvespa\u00F1ol.lng")
                                 << QStringLiteral("Cuadriv\u00EDa.hlp");
        QTest::newRow("Portuguese") << QStringLiteral("qdvportugu\u00EAs.lng")
                                    << QStringLiteral("Quadr\u00EDvio.hlp");
        QTest::newRow("German") << QStringLiteral("qdvdeutsch.lng") << QStringLiteral("Quadriweg.hlp");
    }
    void theHelpOfEachShippedLanguageIsFound()
    {
        QFETCH(QString, file);
        QFETCH(QString, book);
        start("en_US");
        loadFromMenu(QString::fromStdString(quadrivia::TestSourceDir()) + QStringLiteral("/lang/") + file);
        QCOMPARE(int(m_localisation->LanguageIndex), int(Loaded));
        QCOMPARE(m_platform->helpFile, book);

        HelpEngine engine;
        QStringList messages;
        engine.setReporter([&messages](const QString& message) { messages.append(message); });
        const std::filesystem::path shipped
            = std::filesystem::path(quadrivia::TestSourceDir()) / "resources" / "help";
        engine.setBookFolders({ shipped });
        // The lookup is tried by itself first, so that a missing book fails with the lookup's own
        // message and its path can be compared before the engine is asked to show anything.
        const HelpEngine::Lookup found = HelpEngine::Find(m_platform->helpFile, { shipped });
        QVERIFY2(found.book, qPrintable(found.message));
        QCOMPARE(found.path,
            QFile::decodeName(QByteArray::fromStdString((shipped / book.toStdString()).native())));
        // The requests the program makes: the contents, each topic (F1, the tool button, the
        // calculator's key), every one of them answered without a message.
        QVERIFY(engine.Command(m_platform->helpFile, kHelpFinder, 0));
        for (int topic : { 4, 101, 102, 103, 301 }) {
            QVERIFY2(engine.Command(m_platform->helpFile, kHelpContext, topic),
                qPrintable(QString::number(topic)));
            // A true result says that the request was answered; the topic is compared too, so that
            // a book which opens at another page does not pass.
            QCOMPARE(engine.window()->currentTopic(), topic);
        }
        // Comparing with an empty list, and not just testing for emptiness, makes a failure print
        // the messages that were reported.
        QCOMPARE(messages, QStringList());
    }

    // The real dialog: our filter, starting in the first language folder that exists.
    void theOpenDialogStartsInTheLanguageFolder()
    {
        const std::filesystem::path lang = std::filesystem::path(quadrivia::TestSourceDir()) / "lang";
        start("en_US", { "/no/such/folder", lang });
        bool seen = false;
        // No function is installed with setOpenDialog here, so the item opens the real dialog and
        // blocks until the handler rejects it. The checks inside the handler leave only the
        // handler when they fail. They would not run at all if no dialog appeared, which is why
        // seen is verified afterwards.
        uitest::ExpectModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            seen = true;
            // Canonical paths are compared because a symbolic link or a ".." in the source
            // directory would make two spellings of one folder differ.
            QCOMPARE(dialog->directory().canonicalPath(),
                QDir(QString::fromStdString(lang.string())).canonicalPath());
            QCOMPARE(dialog->nameFilters(), QStringList { QStringLiteral("Textfile (*.lng)") });
            QCOMPARE(dialog->defaultSuffix(), QStringLiteral("lng"));
            dialog->reject();
        });
        item("Caricaunaltraversione1")->trigger();
        uitest::ExpectModal(nullptr);
        QVERIFY(seen);
        QCOMPARE(int(m_localisation->LanguageIndex), int(English));
    }

    // Pictures: none, then one; a second file entirely replaces the first; a picture that is no
    // image is no picture.
    void flagPicturesOfLoadedFiles()
    {
        QVERIFY(WriteFile(QStringLiteral("first.lng"), LanguageFileBytes("First")));
        QVERIFY(WriteFile(QStringLiteral("second.lng"), LanguageFileBytes("Second")));
        QVERIFY(WriteFlag(QStringLiteral("second.bmp"), Qt::red));
        QVERIFY(WriteFile(QStringLiteral("third.lng"), LanguageFileBytes("Third")));
        QVERIFY(WriteFile(QStringLiteral("third.bmp"), "not a picture"));
        start("en_US");
        // The same action serves each file loaded, so the pointer is fetched once and its text and
        // picture are read again after each load.
        QAction* altra = item("altra");

        loadFromMenu(QDir::current().absoluteFilePath(QStringLiteral("first.lng")));
        QCOMPARE(ImageIndexOf(altra), -1);
        QCOMPARE(languagePicture(), -1);
        QVERIFY(m_window->mainMenu().Lingua1->menuAction()->icon().isNull());

        loadFromMenu(QDir::current().absoluteFilePath(QStringLiteral("second.lng")));
        QCOMPARE(altra->text(), QStringLiteral("Secondese"));
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Secondland"));
        QCOMPARE(ImageIndexOf(altra), ImageList::kBuiltInCount + 1);
        QCOMPARE(languagePicture(), ImageList::kBuiltInCount + 1);
        const QImage flag = altra->icon().pixmap(16, 16).toImage();
        QCOMPARE(flag.size(), QSize(16, 16));
        // The middle pixel proves that the icon is the picture from this file. The index alone
        // would only show that some picture had been added.
        QCOMPARE(flag.pixelColor(8, 8), QColor(Qt::red));

        loadFromMenu(QDir::current().absoluteFilePath(QStringLiteral("third.lng")));
        // A picture that cannot be read does not turn the language down: the file is loaded and
        // merely goes without a flag.
        QCOMPARE(int(m_localisation->LanguageIndex), int(Loaded));
        QCOMPARE(ImageIndexOf(altra), -1);
        QCOMPARE(languagePicture(), -1);
        // Of the three files only the second added a picture, so the count has grown by one.
        // Loading a language without a flag removes nothing from the list, but the item no longer
        // points to the picture.
        QCOMPARE(m_window->pictures().Count(), ImageList::kBuiltInCount + 1); // the earlier one stays
    }

    // A translator's "-" caption makes a separator of the item, as our own "-" captions do,
    // until another language gives it a caption again.
    void aDashCaptionIsASeparator()
    {
        QByteArray bytes = LanguageFileBytes("Dash");
        bytes.replace("## Dash 89\r\n", "## -\r\n"); // the calculator's item
        // replace() does nothing when the text is not found, so this makes sure the line was
        // really changed. Otherwise a new numbering in LanguageFileBytes would show up later as a
        // puzzling failure.
        QVERIFY(bytes.contains("## -\r\n"));
        QVERIFY(WriteFile(QStringLiteral("dash.lng"), bytes));
        start("en_US");
        QAction* calculator = item("Calcolatrice1");
        QVERIFY(!calculator->isSeparator());
        loadFromMenu(QDir::current().absoluteFilePath(QStringLiteral("dash.lng")));
        QCOMPARE(int(m_localisation->LanguageIndex), int(Loaded));
        QVERIFY(calculator->isSeparator());
        QVERIFY(!item("Mostrasuggerimenti1")->isSeparator());
        // English has a caption for the item, so the separator flag must be taken off again along
        // with setting the text.
        item("Inglese1")->trigger();
        QVERIFY(!calculator->isSeparator());
        QCOMPARE(calculator->text(), QStringLiteral("&Calculator"));
    }

    // A "-" for a menu of the bar or for the Language submenu never makes a separator of it: a
    // separator cannot be opened, and a file kept as the default language would hide the
    // calculator, the languages and Exit at every start. The menu shows "-" as its text.
    void aDashCaptionNeverHidesAMenu()
    {
        QByteArray bytes = LanguageFileBytes("Dash");
        for (const char* line : { "## Dash 87\r\n", "## Dash 90\r\n", "## Dash 95\r\n" }) {
            // The check comes before each replacement here. Done afterwards, it would be satisfied
            // by the first "-" line and say nothing about the other two.
            QVERIFY2(bytes.contains(line), line);
            bytes.replace(line, "## -\r\n"); // the File menu, the Language submenu, the "?" menu
        }
        QVERIFY(WriteFile(QStringLiteral("dash.lng"), bytes));
        const std::string path = QDir::current().absoluteFilePath(QStringLiteral("dash.lng")).toStdString();
        // The file is loaded through the settings at start-up and not from the menu, because the
        // case that matters is a default language that comes back each time the program starts.
        QVERIFY(WriteFile(QStringLiteral("Quadrivia.cfg"), SettingsBytes(1, Loaded, path)));
        start("en_US");
        uitest::RunIntro(*m_window);
        QCOMPARE(int(m_localisation->LanguageIndex), int(Loaded));

        const MainMenu& menus = m_window->mainMenu();
        for (QMenu* menu : { menus.Ambiente1, menus.Lingua1, menus.N1 }) {
            const QAction* opener = menu->menuAction();
            QVERIFY2(!opener->isSeparator(), qPrintable(menu->objectName()));
            QVERIFY2(opener->isVisible(), qPrintable(menu->objectName()));
            QCOMPARE(opener->text(), QStringLiteral("-"));
        }
        // The File menu opens from the bar, with its Exit.
        const QRect file = menus.MainMenu1->actionGeometry(menus.Ambiente1->menuAction());
        QVERIFY(!file.isEmpty());
        QTest::mouseClick(menus.MainMenu1, Qt::LeftButton, {}, file.center());
        QTRY_VERIFY(menus.Ambiente1->isVisible());
        QVERIFY(menus.Ambiente1->actions().contains(item("Uscita1")));
        QVERIFY(!item("Uscita1")->isSeparator());
        // The popup is closed before the next command so that it does not stay open over the rest
        // of the test.
        menus.Ambiente1->close();
        // Another language gives the menus their words back.
        item("Inglese1")->trigger();
        QCOMPARE(menus.Ambiente1->title(), QStringLiteral("&File"));
        QCOMPARE(menus.Lingua1->title(), QStringLiteral("&Language"));
    }

    void switchingBackAndForthKeepsTheLoadedLanguage()
    {
        QVERIFY(WriteFile(QStringLiteral("test.lng"), LanguageFileBytes("Test")));
        QVERIFY(WriteFlag(QStringLiteral("test.bmp"), Qt::green));
        start("en_US");
        loadFromMenu(QDir::current().absoluteFilePath(QStringLiteral("test.lng")));
        // The index is noted once and expected again at each return to the loaded language, so
        // switching must neither lose the picture nor add it a second time.
        const int flag = ImageIndexOf(item("altra"));
        QVERIFY(flag > ImageList::kBuiltInCount);
        struct Step {
            const char* item;
            int language;
            int picture;
        };
        const Step steps[] = {
            { "Italiano1", Italian, ImageList::kItalian },
            { "altra", Loaded, flag },
            { "Francese1", French, ImageList::kFrench },
            { "Inglese1", English, ImageList::kBritish },
            { "Inglese1", English, ImageList::kBritish }, // the same again changes nothing
            { "altra", Loaded, flag },
        };
        for (const Step& step : steps) {
            item(step.item)->trigger();
            QCOMPARE(int(m_localisation->LanguageIndex), step.language);
            QCOMPARE(languagePicture(), step.picture);
            // The loaded language remains on offer while a built-in one is in use, and choosing it
            // again needs no dialog.
            QVERIFY(item("altra")->isVisible());
            checkWindowTexts();
        }
        item("Italiano1")->trigger();
        QCOMPARE(item("altra")->text(), QStringLiteral("Testese")); // the Italian cell of the caption
    }

    // The solution texts take the new language at the next paint after a switch.
    void theSolutionFollowsAtTheNextRepaint()
    {
        start("en_US");
        uitest::RunIntro(*m_window);
        auto* label = m_window->findChild<QLabel*>(QStringLiteral("Label4"));
        const QString english = label->text();
        // The counter is read before the switch, so that a run caused by the repaint cannot slip
        // in unnoticed.
        const int runs = m_window->updateSolutionRuns();
        item("Italiano1")->trigger();
        // No events are handled between the trigger and this line, so the label must still be
        // English. QTRY_VERIFY then runs the event loop until the paint has come and the counter
        // has moved.
        QCOMPARE(label->text(), english); // the switch itself recomputes nothing
        QTRY_VERIFY(m_window->updateSolutionRuns() > runs);
        QVERIFY(label->text() != english);
    }

    void closingWritesTheSettingsOnlyWhenNeeded_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QStringList>("commands"); // menu items, in order, before Exit
        QTest::addColumn<bool>("written");
        QTest::addColumn<int>("hints");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("languageFile");
        const QString loaded = QStringLiteral("Caricaunaltraversione1");
        // Where written is false, the last three columns are fillers that the test does not look
        // at.
        QTest::newRow("nothing changed") << QByteArray("en_US") << QStringList {} << false << 0 << 0 << "";
        // Two changes that cancel out leave nothing to save. The row with the default language
        // option switched on and off shows the same for that option.
        QTest::newRow("hints off and on")
            << QByteArray("en_US") << QStringList { "Mostrasuggerimenti1", "Mostrasuggerimenti1" } << false
            << 0 << 0 << "";
        QTest::newRow("language switched, option off")
            << QByteArray("en_US") << QStringList { "Italiano1" } << false << 0 << 0 << "";
        // The window is in Italian when it closes, but French is expected in the file. Saving for
        // the sake of the hints keeps the start-up language and does not make the current one the
        // default.
        QTest::newRow("hints off, French locale")
            << QByteArray("fr_FR") << QStringList { "Mostrasuggerimenti1", "Italiano1" } << true << 0
            << int(French) << "";
        // No Spanish file lies in the folder, so the program runs in English, yet the file must
        // hold 4 and not the value of English. The next start, under a Dutch locale, reads that
        // record and comes up in English.
        QTest::newRow("hints off, Spanish locale")
            << QByteArray("es_MX") << QStringList { "Mostrasuggerimenti1" } << true << 0 << 4 << "";
        QTest::newRow("default language Italian")
            << QByteArray("fr_FR") << QStringList { "Italiano1", "Linguapredefinita1" } << true << 1
            << int(Italian) << "";
        QTest::newRow("default language, option on and off")
            << QByteArray("fr_FR") << QStringList { "Linguapredefinita1", "Linguapredefinita1" } << false << 0
            << 0 << "";
        // The language file is recorded by its full path, so the next start finds it without the
        // dialog.
        QTest::newRow("default language loaded")
            << QByteArray("en_US") << QStringList { loaded, "Linguapredefinita1" } << true << 1 << int(Loaded)
            << "test.lng";
    }
    void closingWritesTheSettingsOnlyWhenNeeded()
    {
        QFETCH(QByteArray, locale);
        QFETCH(QStringList, commands);
        QFETCH(bool, written);
        QFETCH(int, hints);
        QFETCH(int, language);
        QFETCH(QString, languageFile);
        QVERIFY(WriteFile(QStringLiteral("test.lng"), LanguageFileBytes("Test")));
        const QString chosen = QDir::current().absoluteFilePath(QStringLiteral("test.lng"));
        start(locale.constData());
        // The function is set for each row, though one row alone opens the dialog. It has to
        // follow start(), since it belongs to the window just made.
        m_window->setOpenDialog([chosen](QWidget*, const QString&) { return chosen; });
        for (const QString& command : commands) {
            item(command.toLatin1().constData())->trigger();
        }
        item("Uscita1")->trigger();
        QVERIFY(!m_window->isVisible());
        QVERIFY(m_platform->errors.isEmpty());
        const std::optional<SettingsFileRecord> record = ReadSettings();
        QCOMPARE(record.has_value(), written);
        // The record alone is not enough: a file of the wrong size also reads as nullopt, and
        // would pass for "not written" without this check.
        QCOMPARE(QFile::exists(QStringLiteral("Quadrivia.cfg")), written);
        if (written) {
            QCOMPARE(int(record->HintsOn), hints);
            QCOMPARE(int(record->StartLanguage), language);
            QCOMPARE(FromCp1252(record->LanguageFile),
                languageFile.isEmpty() ? QString() : QDir::current().absoluteFilePath(languageFile));
            // The next start follows the file.
            m_window.reset();
            // A Dutch locale by itself gives English with hints on, so a row that expects Italian,
            // French, the loaded language or hints off can pass only by way of the saved file.
            start("nl_NL");
            QCOMPARE(m_localisation->ShowHintsFlag, hints == 1);
            QCOMPARE(int(m_localisation->LanguageIndex), language == 4 ? int(English) : language);
        }
    }

    // A settings file that cannot be written is reported, naming the file and why, and the
    // window closes all the same.
    void aFailedSaveIsReportedAndTheWindowCloses_data()
    {
        QTest::addColumn<bool>("removeFolder"); // else a folder stands where the file would be
        QTest::newRow("a folder in the way") << false;
        QTest::newRow("working directory removed") << true;
    }
    void aFailedSaveIsReportedAndTheWindowCloses()
    {
        QFETCH(bool, removeFolder);
        const QString home = QDir::currentPath();
        const QString doomed = home + QStringLiteral("/doomed");
        QVERIFY(QDir().mkdir(doomed));
        if (removeFolder) {
            QVERIFY(QDir::setCurrent(doomed));
        } else {
            // A directory with the file's name cannot be opened for writing, so the save fails
            // without any change of permissions, which would not stop a test run as root.
            QVERIFY(QDir().mkdir(QStringLiteral("Quadrivia.cfg")));
        }
        start("en_US");
        // The change of hints is what makes a save due. Without it closing would write nothing and
        // there would be no error to report.
        item("Mostrasuggerimenti1")->trigger();
        if (removeFolder) {
            // The folder is removed only now, since the program has to start in a working
            // directory that exists and lose it before it saves.
            QVERIFY(QDir(doomed).removeRecursively());
        }
        item("Uscita1")->trigger();
        // The working directory is put back before the checks, because a failing check leaves the
        // slot at once and the process would be left in a directory that is gone.
        QDir::setCurrent(home);
        QVERIFY(!m_window->isVisible());
        QCOMPARE(m_platform->errors.size(), 1);
        const QString& message = m_platform->errors.first();
        QVERIFY2(message.contains(QLatin1String("Quadrivia.cfg")), qPrintable(message));
        QVERIFY2(message.contains(QLatin1String(removeFolder ? "No such file" : "directory")),
            qPrintable(message));
    }

    // The report speaks the interface language; the system's reason is inserted as it comes.
    void aFailedSaveSpeaksTheInterfaceLanguage()
    {
        QVERIFY(QDir().mkdir(QStringLiteral("Quadrivia.cfg")));
        start("it_IT");
        item("Mostrasuggerimenti1")->trigger();
        item("Uscita1")->trigger();
        QCOMPARE(m_platform->errors.size(), 1);
        const QString start = QStringLiteral("Impossibile scrivere il file delle impostazioni \"%1\": ")
                                  .arg(QDir::current().absoluteFilePath(QStringLiteral("Quadrivia.cfg")));
        // Only the beginning is compared: the reason after the colon is the system's text and can
        // differ from one machine to another.
        QVERIFY2(m_platform->errors.first().startsWith(start), qPrintable(m_platform->errors.first()));
    }
};

UITEST_MAIN(TestLanguages)
#include "tst_languages.moc"
