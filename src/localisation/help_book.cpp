/*
 * Reads the bytes of a help book into a Book. Parse decodes the whole text to code points, cuts it
 * into lines and walks them once, encoding each title, keyword, word and paragraph back to UTF-8
 * as it is stored. During the walk it holds the current topic and the text lines collected for it;
 * a blank line, the next "#topic" and the end of the book each turn those lines into a paragraph.
 * The first fault ends the work through Fail, so the caller gets either a complete book or an
 * error, not a partial book.
 */
#include "localisation/help_book.h"

#include "localisation/spoken_words.h"
#include "localisation/words.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <set>
#include <unordered_set>
#include <utility>

namespace quadrivia::helpbook
{

// Searches in file order and returns nullptr for an unknown number. The pointer leads into topics,
// so it holds only while the book lives and that vector is left unchanged.
const Topic* Book::topic(int number) const
{
    for (const Topic& t : topics) {
        if (t.number == number) {
            return &t;
        }
    }
    return nullptr;
}

namespace
{

// The book is worked on as code points, so that a blank is recognised whatever its encoding
// and the lines are cut where the viewer cuts them.
using Text = std::u32string;

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF, no cut-off sequence.
bool DecodeUtf8(std::string_view bytes, Text& text)
{
    // After a failure text may hold the part decoded so far, so the caller must look at the result
    // before using it. A code point takes at least one byte, which makes the byte count a
    // sufficient reserve.
    text.clear();
    text.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        int length = 0;
        char32_t code = 0;
        char32_t minimum = 0;
        if (lead < 0x80) {
            length = 1;
            code = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1Fu;
            minimum = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0Fu;
            minimum = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07u;
            minimum = 0x10000;
        } else {
            return false;
        }
        // i is below the size here, so the subtraction cannot wrap around. A sequence cut off by
        // the end of the text is refused before its missing bytes are read.
        if (bytes.size() - i < static_cast<std::size_t>(length)) {
            return false;
        }
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0u) != 0x80u) {
                return false;
            }
            code = (code << 6) | (next & 0x3Fu);
        }
        // The lead byte alone does not settle validity: E0 80 AF decodes to 0x2F, below the
        // minimum 0x800 for three bytes, and ED A0 80 decodes to the surrogate 0xD800.
        if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        text += code;
        i += static_cast<std::size_t>(length);
    }
    return true;
}

// Does no checking of its own: it relies on code points that passed DecodeUtf8. Since the parser
// cuts between whole code points, no character can be split on the way back to bytes.
std::string EncodeUtf8(const Text& text)
{
    std::string out;
    out.reserve(text.size());
    for (const char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// The blanks: the C0 controls tab to carriage return, next line, and the Unicode space
// separators (categories Zs, Zl and Zp).
bool IsSpace(char32_t c)
{
    if (c == 0x20 || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0) {
        return true;
    }
    return c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F
        || c == 0x205F || c == 0x3000;
}

// A text of blanks alone ends the first loop with begin equal to end, and the result is empty.
Text Trimmed(const Text& s)
{
    std::size_t begin = 0;
    std::size_t end = s.size();
    while (begin < end && IsSpace(s[begin])) {
        ++begin;
    }
    while (end > begin && IsSpace(s[end - 1])) {
        --end;
    }
    return s.substr(begin, end - begin);
}

// Trimmed, and every run of blanks inside made one space.
Text Simplified(const Text& s)
{
    // A space is owed rather than written when a blank is met, and is paid only when another
    // character follows. Blanks at the start owe nothing because out is still empty, and those at
    // the end are never paid: "  page   up " becomes "page up".
    Text out;
    bool pendingSpace = false;
    for (const char32_t c : s) {
        if (IsSpace(c)) {
            pendingSpace = !out.empty();
            continue;
        }
        if (pendingSpace) {
            out += U' ';
            pendingSpace = false;
        }
        out += c;
    }
    return out;
}

// The directive of a line: its first word when the line starts with "#", and the rest.
struct Directive {
    Text word;
    Text rest;
};

Directive SplitDirective(const Text& line)
{
    // Only an ordinary space ends the word. A tab after "#topic" stays part of the word, which
    // then matches no directive. With no space at all, the rest is empty and the caller decides
    // whether that is an error.
    const std::size_t blank = line.find(U' ');
    if (blank == Text::npos) {
        return { line, Text() };
    }
    return { line.substr(0, blank), Trimmed(line.substr(blank + 1)) };
}

// A topic number: ASCII digits only (leading zeros allowed), from 1 to the largest int.
std::optional<int> TopicNumber(const Text& digits)
{
    if (digits.empty()) {
        return std::nullopt;
    }
    long long value = 0;
    for (const char32_t c : digits) {
        if (c < U'0' || c > U'9') {
            return std::nullopt;
        }
        // The bound is tested after each digit, so value is at most INT_MAX before the
        // multiplication and a long long cannot overflow, however many digits are given. With a
        // 32-bit int, 2147483648 is refused at its tenth digit.
        value = value * 10 + static_cast<long long>(c - U'0');
        if (value > INT_MAX) {
            return std::nullopt;
        }
    }
    // Digits that add up to zero, such as "0" or "000", end here.
    if (value < 1) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

// Closes the paragraph being collected, dropping the blank lines around it.
void FlushParagraph(std::vector<Text>& lines, Topic& topic)
{
    // Several blank lines in a row call this with nothing collected; returning early keeps empty
    // paragraphs out of the topic.
    if (lines.empty()) {
        return;
    }
    Text joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            joined += U'\n';
        }
        joined += lines[i];
    }
    topic.paragraphs.push_back(EncodeUtf8(joined));
    // The caller goes on using the same vector, so it must be empty before the next paragraph
    // begins.
    lines.clear();
}

// book stays unset, which is how a caller tells a failure from a book that was read.
ParseResult Fail(int line, std::string why)
{
    ParseResult r;
    r.errorLine = line;
    r.error = std::move(why);
    return r;
}

} // namespace

ParseResult Parse(std::string_view bytes)
{
    Text text;
    if (!DecodeUtf8(bytes, text)) {
        return Fail(0, "the file is not UTF-8 text");
    }
    // Must go before the lines are examined, or the first word would not equal "#book". Only one
    // mark at the very start is removed.
    if (!text.empty() && text.front() == 0xFEFF) {
        text.erase(0, 1); // a byte-order mark, not text
    }
    if (text.find(U'\0') != Text::npos) {
        return Fail(0, "the file holds a NUL character");
    }

    std::vector<Text> lines;
    // The piece after the last "\n" is stored even when empty, so "a\n" gives "a" and "". The step
    // after the loop drops that one empty piece, which also leaves an empty file with no lines at
    // all.
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(U'\n', start);
        if (end == Text::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (!lines.empty() && lines.back().empty()) {
        lines.pop_back(); // the end of the last line, not an extra line
    }

    Book book;
    std::set<int> seen;
    // The current topic's keywords, to drop a repeated one at once: a search of the topic's list
    // per keyword would make a book of many keywords take minutes to open.
    std::unordered_set<std::string> topicKeywords;
    std::vector<Text> paragraph;
    Topic* current = nullptr;

    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int lineNo = static_cast<int>(i) + 1;
        Text line = lines[i];
        if (!line.empty() && line.back() == U'\r') {
            line.pop_back();
        }
        // Trailing blanks are invisible in an editor and mean nothing in the text.
        while (!line.empty() && IsSpace(line.back())) {
            line.pop_back();
        }

        if (i == 0) {
            const Directive d = SplitDirective(line);
            if (d.word != U"#book") {
                return Fail(lineNo, "the first line must be \"#book\" and the book's title");
            }
            if (d.rest.empty()) {
                return Fail(lineNo, "the book has no title");
            }
            book.title = EncodeUtf8(d.rest);
            continue;
        }

        // Only a "#" in the first column makes a directive. Leading blanks have not been removed,
        // so an indented "#" is ordinary text.
        if (!line.empty() && line.front() == U'#') {
            const Directive d = SplitDirective(line);
            if (d.word == U"#topic") {
                // d.rest has no blanks in front, so its first word is the number: "#topic 101
                // Keys" gives "101" and "Keys". A bare "#topic" gives an empty number, which
                // TopicNumber refuses.
                const std::size_t blank = d.rest.find(U' ');
                const Text numberText = blank == Text::npos ? d.rest : d.rest.substr(0, blank);
                const Text title = blank == Text::npos ? Text() : Trimmed(d.rest.substr(blank + 1));
                const std::optional<int> number = TopicNumber(numberText);
                if (!number) {
                    return Fail(lineNo, "\"#topic\" must be followed by a topic number from 1 on");
                }
                if (title.empty()) {
                    return Fail(lineNo, "topic " + std::to_string(*number) + " has no title");
                }
                // The parsed value is compared, not its spelling, so "7" and "007" count as the
                // same topic.
                if (!seen.insert(*number).second) {
                    return Fail(lineNo, "topic " + std::to_string(*number) + " appears twice");
                }
                // The collected lines belong to the previous topic, so they are stored before the
                // new one is added. The order also matters for memory: push_back may move the
                // topics and leave the old current pointing nowhere.
                if (current != nullptr) {
                    FlushParagraph(paragraph, *current);
                }
                book.topics.push_back(Topic { *number, EncodeUtf8(title), {}, {} });
                // Repeats are dropped within one topic only; the same keyword may lead to several
                // topics.
                topicKeywords.clear();
                current = &book.topics.back();
            } else if (d.word == U"#index") {
                // An index line does not close the paragraph being collected: text lines directly
                // before and after it end up in the same paragraph.
                if (current == nullptr) {
                    return Fail(lineNo, "\"#index\" comes before the first topic");
                }
                std::size_t start = 0;
                for (;;) {
                    const std::size_t semicolon = d.rest.find(U';', start);
                    // For "copy; paste;;copy" the pieces are "copy", "paste", an empty one and
                    // "copy" again, and two keywords are kept. After a final semicolon start
                    // equals the length, which substr accepts and answers with an empty text.
                    // Keywords differing in capitals count as different.
                    const Text piece
                        = d.rest.substr(start, semicolon == Text::npos ? Text::npos : semicolon - start);
                    std::string keyword = EncodeUtf8(Simplified(piece));
                    if (!keyword.empty() && topicKeywords.insert(keyword).second) {
                        current->keywords.push_back(std::move(keyword));
                    }
                    if (semicolon == Text::npos) {
                        break;
                    }
                    start = semicolon + 1;
                }
            } else if (d.word == U"#word") {
                // The viewer's own words in the book's language: "#word display &Mostrar".
                const std::size_t blank = d.rest.find(U' ');
                const std::string name = EncodeUtf8(blank == Text::npos ? d.rest : d.rest.substr(0, blank));
                const Text said = blank == Text::npos ? Text() : Trimmed(d.rest.substr(blank + 1));
                // A name is accepted when either list of words knows it. Unlike "#index", this
                // directive needs no current topic, so it may stand before the first one.
                if (!InterfaceWordNamed(name) && !SpokenWordNamed(name)) {
                    return Fail(lineNo, "\"#word\" names no word of the program: \"" + name + "\"");
                }
                if (said.empty()) {
                    return Fail(lineNo, "the word \"" + name + "\" has no text");
                }
                // emplace does not replace an existing entry, and its false result is what reveals
                // a name given twice.
                if (!book.words.emplace(name, EncodeUtf8(said)).second) {
                    return Fail(lineNo, "the word \"" + name + "\" appears twice");
                }
            } else if (d.word == U"#book") {
                return Fail(lineNo, "\"#book\" may only be the first line");
            } else {
                return Fail(lineNo, "unknown directive \"" + EncodeUtf8(d.word) + "\"");
            }
            continue;
        }

        // Blank lines before the first topic are allowed and skipped, whereas any other text there
        // is an error.
        if (Trimmed(line).empty()) {
            if (current != nullptr) {
                FlushParagraph(paragraph, *current);
            }
            continue;
        }
        if (current == nullptr) {
            return Fail(lineNo, "text comes before the first \"#topic\" line");
        }
        paragraph.push_back(line);
    }

    // Tested before the topic count, because an empty file has no topics either and would
    // otherwise get the less exact message.
    if (lines.empty()) {
        return Fail(0, "the file is empty");
    }
    // The last paragraph may have no blank line after it. It must be stored before the book is
    // moved into the result, since current points into that book.
    if (current != nullptr) {
        FlushParagraph(paragraph, *current);
    }
    if (book.topics.empty()) {
        return Fail(0, "the book holds no topic");
    }

    ParseResult r;
    r.book = std::move(book);
    return r;
}

} // namespace quadrivia::helpbook
