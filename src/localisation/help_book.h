#pragma once
// A help book: the text behind the help menu, the calculator's "?" and F1 on a menu item, read
// without any window so that the shipped books can be checked by the core's tests.
//
// The file is UTF-8 text (a byte-order mark is allowed and skipped; line ends may be "\n" or
// "\r\n"):
//
//   #book Title of the book          the first line, exactly once
//   #topic 101 Title of the topic    starts topic 101 (a whole number from 1 on, once per book)
//   #index keyword; other keyword    index entries of the current topic (any number of lines)
//   #word display &Mostrar           one of the viewer's own words in the book's language
//   any other line                   text of the current topic
//
// A topic's text is split into paragraphs at blank lines; inside a paragraph the lines are kept
// as they are written, leading blanks included, so a list of keys can be laid out in columns.
// Trailing blanks of a line are dropped. "Blank" is any Unicode space (tab, no-break space,
// em space...), as the viewer's toolkit counts them. The text is shown as plain text: nothing in
// a book is ever taken as markup. A line that starts with "#" but is none of the four
// directives is an error, as are a "#word" whose name the program does not know (the names are
// in localisation/words.cpp and spoken_words.cpp), without text or given twice, and text before
// the first topic, so a slip in a book shows up at once instead of as a garbled page.
//
// Unlike the program's other texts, which are Windows-1252, a book and everything parsed from
// it is UTF-8: the books are written in UTF-8 and the viewer shows them as such.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quadrivia::helpbook
{

struct Topic {
    int number = 0;
    std::string title;
    std::vector<std::string> paragraphs; // lines joined by "\n"
    std::vector<std::string> keywords; // each once, blanks inside collapsed to one space
};

struct Book {
    std::string title;
    std::vector<Topic> topics; // in the order of the file: the contents
    std::map<std::string, std::string> words; // "#word" lines: name -> text

    const Topic* topic(int number) const;
};

struct ParseResult {
    std::optional<Book> book;
    int errorLine = 0; // 1-based; 0 when the fault is not on one line
    std::string error; // what is wrong, in a sentence; empty when the book was read
};

// A file larger than this is not a help book: it is not read, let alone parsed.
inline constexpr std::size_t kMaxBookBytes = 4 * 1024 * 1024;

ParseResult Parse(std::string_view bytes);

} // namespace quadrivia::helpbook
