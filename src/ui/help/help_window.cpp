/*
 * Shows one help book at a time: a contents list and a searchable keyword index on the left, the
 * chosen topic's page on the right. setBook replaces the book and refills both lists, and each
 * list item carries its topic number, so every choice ends in showTopic. That method draws the
 * page and moves the contents selection along, whichever list the request came from. setWords can
 * relabel the window at any time without touching the book.
 */
#include "help/help_window.h"

#include "access/access.h"
#include "platform/text_bridge.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace quadrivia
{

namespace
{

// Items of both lists keep their topic number under this role, so a row's text can change freely
// without breaking the way to its topic.
constexpr int kTopicRole = Qt::UserRole;

// The keyword without accents and case, then the keyword itself to keep "Entrée" and "entrée"
// in a fixed order.
std::pair<QString, QString> IndexSortKey(const QString& keyword)
{
    // Decomposition splits "é" into "e" and a combining accent, which the loop then drops:
    // "Entrée" gives the pair "entree", "Entrée".
    const QString decomposed = keyword.normalized(QString::NormalizationForm_KD);
    QString plain;
    plain.reserve(decomposed.size());
    for (QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing) {
            plain += c;
        }
    }
    return { plain.toCaseFolded(), keyword };
}

} // namespace

// The child widgets start without a parent; adding them to the tabs, layouts and splitter gives
// them one, so Qt destroys them with the window.
HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_tabs(new QTabWidget)
    , m_contents(new QListWidget)
    , m_findLabel(new QLabel)
    , m_display(new QPushButton)
    , m_indexFilter(new QLineEdit)
    , m_index(new QListWidget)
    , m_text(new QTextBrowser)
{
    setObjectName(QStringLiteral("helpWindow"));
    // Closing the main window ends the program, even with the help still open beside it.
    setAttribute(Qt::WA_QuitOnClose, false);
    m_tabs->setObjectName(QStringLiteral("helpTabs"));
    m_contents->setObjectName(QStringLiteral("helpContents"));
    m_indexFilter->setObjectName(QStringLiteral("helpIndexFilter"));
    m_index->setObjectName(QStringLiteral("helpIndex"));
    m_text->setObjectName(QStringLiteral("helpText"));

    // The page comes from our own escaped HTML; a book's text can hold no link to follow.
    m_text->setOpenLinks(false);
    m_text->setOpenExternalLinks(false);

    auto* indexPage = new QWidget;
    auto* indexLayout = new QVBoxLayout(indexPage);
    m_display->setObjectName(QStringLiteral("helpIndexDisplay"));
    m_findLabel->setObjectName(QStringLiteral("helpIndexFindLabel"));
    m_findLabel->setTextFormat(Qt::PlainText); // a book's word is text, never markup
    m_findLabel->setBuddy(m_indexFilter);
    indexLayout->addWidget(m_findLabel);
    indexLayout->addWidget(m_indexFilter);
    indexLayout->addWidget(m_index);
    indexLayout->addWidget(m_display, 0, Qt::AlignRight);

    // Long topic titles wrap instead of hiding behind a horizontal scroll bar.
    for (QListWidget* list : { m_contents, m_index }) {
        list->setWordWrap(true);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    m_tabs->addTab(m_contents, QString());
    m_tabs->addTab(indexPage, QString());
    // Must follow both addTab calls, since setTabText does nothing for a tab that does not exist
    // yet. The built-in English words stand until the caller sets others.
    setWords(InterfaceWords(), English);

    auto* splitter = new QSplitter;
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_text);
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 5);
    splitter->setSizes({ 250, 510 });
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(splitter);
    resize(780, 520);

    auto* close = new QShortcut(QKeySequence::Cancel, this);
    connect(close, &QShortcut::activated, this, &QWidget::close);

    // The item is null when the list loses its current row, as when clear() empties it for a new
    // book.
    connect(m_contents, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item) {
            showTopic(item->data(kTopicRole).toInt());
        }
    });
    // textEdited reports only the user's typing, so the clear() in setBook starts no search.
    connect(m_indexFilter, &QLineEdit::textEdited, this, &HelpWindow::selectIndexEntry);
    connect(m_indexFilter, &QLineEdit::returnPressed, this,
        [this] { displayIndexEntry(m_index->currentItem()); });
    connect(m_index, &QListWidget::itemActivated, this, &HelpWindow::displayIndexEntry);
    connect(m_display, &QPushButton::clicked, this, [this] { displayIndexEntry(m_index->currentItem()); });
}

void HelpWindow::setWords(const InterfaceWords& words, std::uint8_t language)
{
    const auto said = [&](InterfaceWord key) { return FromCp1252(words.get(key, language)); };
    m_tabs->setTabText(0, said(InterfaceWord::ContentsTab));
    m_tabs->setTabText(1, said(InterfaceWord::IndexTab));
    m_display->setText(said(InterfaceWord::DisplayButton));
    m_findLabel->setText(said(InterfaceWord::FindLabel));
    // Names for a screen reader: the lists are named after their tabs, the search line after its
    // label without the key mark and the colon, the page by what it holds.
    QString findName = said(InterfaceWord::FindLabel);
    // A label such as "&Find: " becomes "Find"; the loop takes colons and spaces off the end in
    // whatever order they come.
    findName.remove(QLatin1Char('&'));
    while (findName.endsWith(QLatin1Char(':')) || findName.endsWith(QLatin1Char(' '))) {
        findName.chop(1);
    }
    access::SetName(m_tabs, said(InterfaceWord::ContentsAndIndex));
    access::SetName(m_contents, said(InterfaceWord::ContentsTab));
    access::SetName(m_index, said(InterfaceWord::IndexTab));
    access::SetName(m_indexFilter, findName);
    access::SetName(m_text, said(InterfaceWord::HelpTopic));
}

void HelpWindow::setBook(const QString& fileName, HelpBook book)
{
    m_fileName = fileName;
    m_book = std::move(book);
    // Zero means no topic is shown. Without this reset, a new book whose first topic has the
    // number last shown would leave the old page standing, because showTopic returns early for the
    // current number.
    m_currentTopic = 0;
    setWindowTitle(m_book.title);
    fillContents();
    fillIndex();
    m_indexFilter->clear();
    // The book must have at least one topic: front() on an empty vector is undefined.
    showTopic(m_book.topics.front().number);
}

void HelpWindow::showContents()
{
    m_tabs->setCurrentIndex(0);
}

void HelpWindow::showIndex()
{
    m_tabs->setCurrentIndex(1);
    m_indexFilter->setFocus();
}

bool HelpWindow::showTopic(int number)
{
    const HelpTopic* topic = m_book.topic(number);
    if (!topic) {
        return false;
    }
    // Selecting the contents row below fires currentItemChanged, which calls this method again
    // with the same number. m_currentTopic is set before that, so the nested call stops here.
    if (number == m_currentTopic) {
        return true;
    }
    m_currentTopic = number;
    m_text->setHtml(TopicHtml(*topic));
    // Brings the contents list in step when the topic was reached from the index or by a caller.
    for (int row = 0; row < m_contents->count(); ++row) {
        QListWidgetItem* item = m_contents->item(row);
        if (item->data(kTopicRole).toInt() == number && m_contents->currentItem() != item) {
            m_contents->setCurrentItem(item);
        }
    }
    return true;
}

// Title and paragraphs are escaped before they join the markup, so a "<" in a book appears as a
// character and cannot start a tag.
QString HelpWindow::TopicHtml(const HelpTopic& topic)
{
    QString html = QStringLiteral("<h2>") + topic.title.toHtmlEscaped() + QStringLiteral("</h2>");
    for (const QString& paragraph : topic.paragraphs) {
        // pre-wrap keeps the book's own line breaks and indentation and still wraps long lines.
        html += QStringLiteral("<p style=\"white-space: pre-wrap\">") + paragraph.toHtmlEscaped()
            + QStringLiteral("</p>");
    }
    return html;
}

void HelpWindow::fillContents()
{
    m_contents->clear();
    for (const HelpTopic& topic : m_book.topics) {
        // Giving the list as parent appends the item and hands over ownership; clear() deletes it
        // later.
        auto* item = new QListWidgetItem(topic.title, m_contents);
        item->setData(kTopicRole, topic.number);
    }
}

void HelpWindow::fillIndex()
{
    struct Entry {
        QString keyword;
        // Points into m_book.topics, which stays unchanged while the index is built; the list
        // items keep just the number.
        const HelpTopic* topic;
    };
    // Entries are gathered in book order and the sort is stable, so one keyword under several
    // topics lists them in that order.
    std::vector<Entry> entries;
    for (const HelpTopic& topic : m_book.topics) {
        for (const QString& keyword : topic.keywords) {
            entries.push_back({ keyword, &topic });
        }
    }
    // Dictionary order, the same on every system: "élan" beside "Entrée", "abs" before "C".
    std::stable_sort(entries.begin(), entries.end(),
        [](const Entry& a, const Entry& b) { return IndexSortKey(a.keyword) < IndexSortKey(b.keyword); });
    m_index->clear();
    // The keyword itself is part of the sort key, so equal ones are neighbours and looking one
    // entry back and one ahead finds every repeat. "abs" under two topics gives two rows, each
    // with its title; "Abs" beside "abs" counts as different.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // A keyword under several topics names the topic, so the reader can tell them apart.
        const bool shared = (i > 0 && entries[i - 1].keyword == entries[i].keyword)
            || (i + 1 < entries.size() && entries[i + 1].keyword == entries[i].keyword);
        const QString text = shared
            ? entries[i].keyword + QStringLiteral(" \u2013 ") + entries[i].topic->title
            : entries[i].keyword;
        auto* item = new QListWidgetItem(text, m_index);
        item->setData(kTopicRole, entries[i].topic->number);
    }
}

// Moves the selection to the first row that begins with the typed text, ignoring case but not
// accents: "ent" finds "Entrée", "entree" does not. Blank text or no match leaves the selection
// alone. The page changes only once the entry is displayed.
void HelpWindow::selectIndexEntry(const QString& typed)
{
    const QString wanted = typed.trimmed();
    if (wanted.isEmpty()) {
        return;
    }
    for (int row = 0; row < m_index->count(); ++row) {
        QListWidgetItem* item = m_index->item(row);
        if (item->text().startsWith(wanted, Qt::CaseInsensitive)) {
            m_index->setCurrentItem(item);
            m_index->scrollToItem(item, QAbstractItemView::PositionAtTop);
            return;
        }
    }
}

// Enter in the search line and the display button pass the index's current item, which is null
// when no row is selected; nothing happens then.
void HelpWindow::displayIndexEntry(QListWidgetItem* item)
{
    if (item) {
        showTopic(item->data(kTopicRole).toInt());
    }
}

} // namespace quadrivia
