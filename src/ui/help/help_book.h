#pragma once
// A help book: the text behind the help menu, the calculator's "?" and F1 on a menu item.
//
// The file is UTF-8 text (a byte-order mark is allowed and skipped; line ends may be "\n" or
// "\r\n"):
//
//   #book Title of the book          the first line, exactly once
//   #topic 101 Title of the topic    starts topic 101 (a whole number from 1 on, once per book)
//   #index keyword; other keyword    index entries of the current topic (any number of lines)
//   any other line                   text of the current topic
//
// A topic's text is split into paragraphs at blank lines; inside a paragraph the lines are kept
// as they are written, leading blanks included, so a list of keys can be laid out in columns.
// The text is shown as plain text: nothing in a book is ever taken as markup. A line that
// starts with "#" but is none of the three directives is an error, as is text before the first
// topic, so a slip in a book shows up at once instead of as a garbled page.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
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

    const HelpTopic* topic(int number) const;
};

struct HelpParseResult {
    std::optional<HelpBook> book;
    int errorLine = 0; // 1-based; 0 when the fault is not on one line
    QString error; // what is wrong, in a sentence; empty when the book was read
};

HelpParseResult ParseHelpBook(const QByteArray& bytes);

} // namespace quadrivia
