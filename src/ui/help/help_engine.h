#pragma once
// Our help engine. A help request names a help file ("Quadriway.hlp") and a command or a topic;
// the engine finds the book, reads it and shows it in the Help Topics window, or tells the user
// in a message box why it cannot.
//
// A help file name is a bare file name: the name can come from a translator's language file,
// so anything that could reach outside the two places below (a directory part, "..", a drive)
// is refused. The book is looked up first in the working directory, where a translator can put
// the book of a new language or a better one, then in the folders of the books we ship beside the
// program (the installed data folder, or the source tree for a program run from its build tree),
// then among the books built into the program. On disk a name is tried as UTF-8 and then as the
// Windows-1252 bytes a book copied from an 8-bit system keeps, like the language files.
#include "help/help_book.h"
#include "help/help_window.h"
#include "localisation/help_book.h"
#include "localisation/words.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace quadrivia
{

class HelpEngine : public QObject
{
    Q_OBJECT
public:
    // Where the books that come with the program live.
    static inline const QString kBuiltInFolder = QStringLiteral(":/help/");
    // A book larger than this is not a help book.
    static constexpr qint64 kMaxBookBytes = qint64(helpbook::kMaxBookBytes);

    // Shows a message to the user; a message box unless a test replaces it.
    using Reporter = std::function<void(const QString& message)>;

    explicit HelpEngine(QObject* parent = nullptr);
    ~HelpEngine() override;

    // One help request: kHelpFinder or kHelpIndex open the Help Topics window, kHelpContext the
    // topic `data`, kHelpQuit closes the window. False (after telling the user) when nothing
    // could be shown.
    bool Command(const QString& fileName, int command, int data);

    void setReporter(Reporter reporter) { m_reporter = std::move(reporter); }

    // The interface language (LanguageIndex 0..3) of the viewer's words and the messages:
    // built-in for 0..2; for 3 the words of the book the help shows, English without one.
    void setLanguage(std::uint8_t language);
    std::uint8_t language() const { return m_language; }

    // The folders of the help books we ship, searched in this order after the working folder.
    void setBookFolders(std::vector<std::filesystem::path> folders) { m_bookFolders = std::move(folders); }
    const std::vector<std::filesystem::path>& bookFolders() const { return m_bookFolders; }

    // The open Help Topics window, if any.
    HelpWindow* window() const { return m_window; }

    static bool IsBareFileName(const QString& fileName);

    // The book of that name, or the message that says why there is none.
    struct Lookup {
        std::optional<HelpBook> book;
        QString message;
        QString path; // where the book was read from
    };
    // The messages are in `language`; a loaded language (3) has no book to take them from here,
    // so it reads them in English.
    static Lookup Find(const QString& fileName, const std::vector<std::filesystem::path>& bookFolders = {},
        std::uint8_t language = English);

private:
    HelpWindow* windowFor(const QString& fileName, HelpBook book);
    void report(const QString& message) const;
    QString word(InterfaceWord key) const;

    QPointer<HelpWindow> m_window;
    Reporter m_reporter;
    std::vector<std::filesystem::path> m_bookFolders;
    std::uint8_t m_language = English;
    InterfaceWords m_words; // the loaded column: the words of the last book shown
};

} // namespace quadrivia
