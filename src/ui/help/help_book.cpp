/*
 * Turns the core parser's result into the Qt strings the help viewer works on, and finds topics by
 * number. A failed parse carries its line and message through with no book.
 */
#include "help/help_book.h"

#include "localisation/help_book.h"

#include <string_view>

namespace quadrivia
{

const HelpTopic* HelpBook::topic(int number) const
{
    // With a repeated number the first topic in file order wins. The pointer aims into the vector,
    // so adding topics or destroying the book leaves it dangling.
    for (const HelpTopic& t : topics) {
        if (t.number == number) {
            return &t;
        }
    }
    return nullptr;
}

namespace
{

QString FromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QStringList FromUtf8(const std::vector<std::string>& texts)
{
    QStringList list;
    list.reserve(qsizetype(texts.size()));
    for (const std::string& text : texts) {
        list.append(FromUtf8(text));
    }
    return list;
}

} // namespace

HelpParseResult ParseHelpBook(const QByteArray& bytes)
{
    const helpbook::ParseResult parsed
        = helpbook::Parse(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    HelpParseResult r;
    r.errorLine = parsed.errorLine;
    r.error = FromUtf8(parsed.error);
    if (parsed.book) {
        HelpBook book;
        book.title = FromUtf8(parsed.book->title);
        for (const helpbook::Topic& topic : parsed.book->topics) {
            book.topics.push_back(HelpTopic {
                topic.number, FromUtf8(topic.title), FromUtf8(topic.paragraphs), FromUtf8(topic.keywords) });
        }
        // Copied unconverted: these stay UTF-8 std::string, unlike the title and topics.
        book.words = parsed.book->words;
        r.book = std::move(book);
    }
    return r;
}

} // namespace quadrivia
