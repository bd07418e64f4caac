#pragma once
// A help book as the help viewer holds it: the core's parsed book (localisation/help_book.h,
// where the file format is described) in Qt strings. The file is read by the core; this only
// converts, so the viewer and its tests keep working on QString.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quadrivia
{

struct HelpTopic {
    int number = 0;
    QString title;
    QStringList paragraphs;
    QStringList keywords;
};

struct HelpBook {
    QString title;
    std::vector<HelpTopic> topics; // in the order of the file: the contents
    std::map<std::string, std::string> words; // the viewer's own words: name -> UTF-8 text

    const HelpTopic* topic(int number) const;
};

struct HelpParseResult {
    std::optional<HelpBook> book;
    int errorLine = 0; // 1-based; 0 when the fault is not on one line
    QString error; // what is wrong, in a sentence; empty when the book was read
};

HelpParseResult ParseHelpBook(const QByteArray& bytes);

} // namespace quadrivia
