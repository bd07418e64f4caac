#include "help/help_engine.h"

#include "help/help_window.h"
#include "localisation/startup_files.h"
#include "platform/platform_services.h"
#include "platform/text_bridge.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <system_error>

// The books are compiled into the program's static UI library: the linker keeps their data only
// when something names it.
static void InitHelpResources()
{
    Q_INIT_RESOURCE(help);
}

namespace quadrivia
{

namespace
{

// A word of the built-in columns; a loaded language without a book at hand reads English.
QString BuiltInShown(InterfaceWord key, std::uint8_t language)
{
    static const InterfaceWords builtIn;
    return FromCp1252(builtIn.get(key, language == Loaded ? std::uint8_t(English) : language));
}

// The first name on disk that exists: in the working folder, then in each folder of shipped books.
// A name that round-trips through Windows-1252 (every name a language file can give) is tried
// under both its spellings; any other only as Qt spells it, so no "?" ever stands in for a letter.
std::optional<std::filesystem::path> BookOnDisk(
    const QString& fileName, const std::vector<std::filesystem::path>& bookFolders)
{
    std::error_code error;
    std::vector<std::filesystem::path> folders { std::filesystem::current_path(error) };
    folders.insert(folders.end(), bookFolders.begin(), bookFolders.end());
    const std::string name1252 = ToCp1252(fileName);
    const bool roundTrips = FromCp1252(name1252) == fileName;
    for (const auto& folder : folders) {
        if (folder.empty()) {
            continue;
        }
        std::vector<std::filesystem::path> names;
        if (roundTrips) {
            names = DiskNamesFor(name1252, folder);
        } else {
            names.push_back(folder / QFile::encodeName(fileName).toStdString());
        }
        for (const auto& name : names) {
            if (std::filesystem::exists(name, error)) {
                return name;
            }
        }
    }
    return std::nullopt;
}

} // namespace

HelpEngine::HelpEngine(QObject* parent)
    : QObject(parent)
{
    InitHelpResources();
}

HelpEngine::~HelpEngine()
{
    // A window that lives inside a modal dialog goes with that dialog; one of our own goes with us.
    if (m_window && !m_window->parentWidget()) {
        delete m_window.data();
    }
}

bool HelpEngine::IsBareFileName(const QString& fileName)
{
    if (fileName.trimmed().isEmpty() || fileName.contains(QLatin1String(".."))) {
        return false;
    }
    for (QChar c : fileName) {
        // Both separators and the drive colon, whatever the platform: a name from a language
        // file written on one system must mean the same on every other.
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20
            || c.unicode() == 0x7F) {
            return false;
        }
    }
    return fileName != QLatin1String(".");
}

HelpEngine::Lookup HelpEngine::Find(
    const QString& fileName, const std::vector<std::filesystem::path>& bookFolders, std::uint8_t language)
{
    const auto said = [language](InterfaceWord key) { return BuiltInShown(key, language); };
    Lookup result;
    if (fileName.isEmpty()) {
        result.message = said(InterfaceWord::NoHelpFile);
        return result;
    }
    if (!IsBareFileName(fileName)) {
        result.message = said(InterfaceWord::HelpNameRefused).arg(fileName);
        return result;
    }

    std::optional<std::filesystem::path> onDisk = BookOnDisk(fileName, bookFolders);
    QByteArray bytes;
    if (onDisk) {
        result.path = QFile::decodeName(QByteArray::fromStdString(onDisk->native()));
        // One byte more than a book may have tells a book that is too large from one that fits.
        const std::optional<std::string> read = DiskFiles().read(*onDisk, kMaxBookBytes + 1);
        if (!read) {
            result.message = said(InterfaceWord::HelpCannotOpen).arg(result.path);
            return result;
        }
        bytes = QByteArray::fromStdString(*read);
    } else {
        QFile file(kBuiltInFolder + fileName);
        if (!file.exists()) {
            result.message = said(InterfaceWord::HelpNotFound).arg(fileName) + QStringLiteral("\n\n")
                + said(InterfaceWord::HelpLookedIn).arg(QDir::toNativeSeparators(QDir::currentPath()));
            return result;
        }
        result.path = file.fileName();
        if (!file.open(QIODevice::ReadOnly)) {
            result.message = said(InterfaceWord::HelpCannotOpen).arg(result.path);
            return result;
        }
        bytes = file.read(kMaxBookBytes + 1);
    }
    if (bytes.size() > kMaxBookBytes) {
        result.message = said(InterfaceWord::HelpTooLarge).arg(result.path);
        return result;
    }
    HelpParseResult parsed = ParseHelpBook(bytes);
    if (!parsed.book) {
        // The fault itself is the parser's, in English: it is meant for the book's author.
        const QString where = parsed.errorLine > 0
            ? said(InterfaceWord::HelpDamagedLine).arg(parsed.errorLine) + QStringLiteral(": ")
            : QString();
        result.message = said(InterfaceWord::HelpDamaged).arg(result.path) + QStringLiteral("\n\n") + where
            + parsed.error + QLatin1Char('.');
        return result;
    }
    result.book = std::move(parsed.book);
    return result;
}

bool HelpEngine::Command(const QString& fileName, int command, int data)
{
    if (command == kHelpQuit) {
        if (m_window) {
            m_window->close();
        }
        return true;
    }
    if (command != kHelpFinder && command != kHelpIndex && command != kHelpContext) {
        report(word(InterfaceWord::HelpUnknownCommand).arg(command));
        return false;
    }

    Lookup found = Find(fileName, m_bookFolders, m_language);
    if (found.book && m_language == Loaded) {
        m_words.storeLoaded(found.book->words);
    }
    if (!found.book) {
        report(found.message);
        return false;
    }
    if (command == kHelpContext && !found.book->topic(data)) {
        report(word(InterfaceWord::HelpNoTopic).arg(fileName, QString::number(data)));
        return false;
    }

    HelpWindow* window = windowFor(fileName, std::move(*found.book));
    if (command == kHelpContext) {
        window->showTopic(data);
    } else {
        window->showContents();
    }
    window->show();
    window->raise();
    window->activateWindow();
    return true;
}

HelpWindow* HelpEngine::windowFor(const QString& fileName, HelpBook book)
{
    // While a modal dialog (the calculator) is up, every other window is blocked; the help
    // window has to belong to that dialog to be usable at all.
    QWidget* host = QApplication::activeModalWidget();
    if (m_window && m_window->parentWidget() != host) {
        delete m_window.data();
    }
    if (!m_window) {
        m_window = new HelpWindow(host);
    }
    // The book is read at every request, so a corrected book shows at once.
    const int topic = m_window->currentTopic();
    const bool sameFile = m_window->fileName() == fileName;
    m_window->setWords(m_words, m_language);
    m_window->setBook(fileName, std::move(book));
    if (sameFile && topic > 0) {
        m_window->showTopic(topic);
    }
    return m_window;
}

void HelpEngine::setLanguage(std::uint8_t language)
{
    // 4..6 exist only while the start-up resolves a language, never while a window shows.
    m_language = language < kLanguageColumns ? language : std::uint8_t(English);
    m_words = InterfaceWords(); // a new language: no book of it read yet
}

QString HelpEngine::word(InterfaceWord key) const
{
    return FromCp1252(m_words.get(key, m_language));
}

void HelpEngine::report(const QString& message) const
{
    if (m_reporter) {
        m_reporter(message);
        return;
    }
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent) {
        parent = QApplication::activeWindow();
    }
    QMessageBox box(QMessageBox::Warning, word(InterfaceWord::HelpTitle), message, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace quadrivia
