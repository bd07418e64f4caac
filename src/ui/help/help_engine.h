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

#include <QObject>
#include <QPointer>
#include <QString>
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

    // The folders of the help books we ship, searched in this order after the working folder.
    void setBookFolders(std::vector<std::filesystem::path> folders) { m_bookFolders = std::move(folders); }

    // The open Help Topics window, if any.
    HelpWindow* window() const { return m_window; }

    static bool IsBareFileName(const QString& fileName);

    // The book of that name, or the message that says why there is none.
    struct Lookup {
        std::optional<HelpBook> book;
        QString message;
        QString path; // where the book was read from
    };
    static Lookup Find(const QString& fileName, const std::vector<std::filesystem::path>& bookFolders = {});

private:
    HelpWindow* windowFor(const QString& fileName, HelpBook book);
    void report(const QString& message) const;

    QPointer<HelpWindow> m_window;
    Reporter m_reporter;
    std::vector<std::filesystem::path> m_bookFolders;
};

} // namespace quadrivia
