#include "help/help_book.h"

#include <QStringDecoder>
#include <set>

namespace quadrivia
{

const HelpTopic* HelpBook::topic(int number) const
{
    for (const HelpTopic& t : topics) {
        if (t.number == number)
            return &t;
    }
    return nullptr;
}

namespace
{

// The directive of a line: its first word when the line starts with "#", and the rest.
struct Directive {
    QString word;
    QString rest;
};

Directive SplitDirective(const QString& line)
{
    const qsizetype blank = line.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return { line, QString() };
    return { line.left(blank), line.mid(blank + 1).trimmed() };
}

bool IsBlank(const QString& line)
{
    return line.trimmed().isEmpty();
}

// Closes the paragraph being collected, dropping the blank lines around it.
void FlushParagraph(QStringList& lines, HelpTopic& topic)
{
    if (!lines.isEmpty())
        topic.paragraphs.append(lines.join(QLatin1Char('\n')));
    lines.clear();
}

HelpParseResult Fail(int line, const QString& why)
{
    HelpParseResult r;
    r.errorLine = line;
    r.error = why;
    return r;
}

} // namespace

HelpParseResult ParseHelpBook(const QByteArray& bytes)
{
    // The default flags drop a leading byte-order mark.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Default);
    const QString text = decoder(bytes);
    if (decoder.hasError())
        return Fail(0, QStringLiteral("the file is not UTF-8 text"));
    if (text.contains(QChar(0)))
        return Fail(0, QStringLiteral("the file holds a NUL character"));

    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the end of the last line, not an extra line

    HelpBook book;
    std::set<int> seen;
    QStringList paragraph;
    HelpTopic* current = nullptr;

    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int lineNo = int(i) + 1;
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // Trailing blanks are invisible in an editor and mean nothing in the text.
        while (!line.isEmpty() && line.back().isSpace())
            line.chop(1);

        if (i == 0) {
            const Directive d = SplitDirective(line);
            if (d.word != QLatin1String("#book"))
                return Fail(lineNo, QStringLiteral("the first line must be \"#book\" and the book's title"));
            if (d.rest.isEmpty())
                return Fail(lineNo, QStringLiteral("the book has no title"));
            book.title = d.rest;
            continue;
        }

        if (line.startsWith(QLatin1Char('#'))) {
            const Directive d = SplitDirective(line);
            if (d.word == QLatin1String("#topic")) {
                const qsizetype blank = d.rest.indexOf(QLatin1Char(' '));
                const QString numberText = blank < 0 ? d.rest : d.rest.left(blank);
                const QString title = blank < 0 ? QString() : d.rest.mid(blank + 1).trimmed();
                bool ok = false;
                const int number = numberText.toInt(&ok);
                bool digitsOnly = !numberText.isEmpty();
                for (QChar c : numberText)
                    digitsOnly = digitsOnly && c >= QLatin1Char('0') && c <= QLatin1Char('9');
                if (!ok || !digitsOnly || number < 1)
                    return Fail(
                        lineNo, QStringLiteral("\"#topic\" must be followed by a topic number from 1 on"));
                if (title.isEmpty())
                    return Fail(lineNo, QStringLiteral("topic %1 has no title").arg(number));
                if (!seen.insert(number).second)
                    return Fail(lineNo, QStringLiteral("topic %1 appears twice").arg(number));
                if (current)
                    FlushParagraph(paragraph, *current);
                book.topics.push_back(HelpTopic { number, title, {}, {} });
                current = &book.topics.back();
            } else if (d.word == QLatin1String("#index")) {
                if (!current)
                    return Fail(lineNo, QStringLiteral("\"#index\" comes before the first topic"));
                const QStringList words = d.rest.split(QLatin1Char(';'));
                for (const QString& w : words) {
                    const QString keyword = w.simplified();
                    if (!keyword.isEmpty() && !current->keywords.contains(keyword))
                        current->keywords.append(keyword);
                }
            } else if (d.word == QLatin1String("#book")) {
                return Fail(lineNo, QStringLiteral("\"#book\" may only be the first line"));
            } else {
                return Fail(lineNo, QStringLiteral("unknown directive \"%1\"").arg(d.word));
            }
            continue;
        }

        if (IsBlank(line)) {
            if (current)
                FlushParagraph(paragraph, *current);
            continue;
        }
        if (!current)
            return Fail(lineNo, QStringLiteral("text comes before the first \"#topic\" line"));
        paragraph.append(line);
    }

    if (lines.isEmpty())
        return Fail(0, QStringLiteral("the file is empty"));
    if (current)
        FlushParagraph(paragraph, *current);
    if (book.topics.empty())
        return Fail(0, QStringLiteral("the book holds no topic"));

    HelpParseResult r;
    r.book = std::move(book);
    return r;
}

} // namespace quadrivia
