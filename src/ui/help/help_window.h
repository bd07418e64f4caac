#pragma once
// The Help Topics window: the contents and the index of one help book on the left, the chosen
// topic on the right.
#include "help/help_book.h"
#include "localisation/words.h"

#include <QWidget>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;
class QListWidget;
class QListWidgetItem;
class QTabWidget;
class QTextBrowser;

namespace quadrivia
{

class HelpWindow : public QWidget
{
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // The window's own words (tabs, button, label, names for a screen reader) in `language`,
    // a column of `words`. English until told otherwise.
    void setWords(const InterfaceWords& words, std::uint8_t language);

    // Shows `book`, read from the help file `fileName`, with its first topic.
    void setBook(const QString& fileName, HelpBook book);
    const QString& fileName() const { return m_fileName; }
    const HelpBook& book() const { return m_book; }

    // The contents tab in front.
    void showContents();
    // The index tab in front.
    void showIndex();
    // The topic of that number; false when the book has none.
    bool showTopic(int number);
    int currentTopic() const { return m_currentTopic; }

    // The page of a topic as the window shows it: title and paragraphs, all escaped.
    static QString TopicHtml(const HelpTopic& topic);

private:
    void fillContents();
    void fillIndex();
    void selectIndexEntry(const QString& typed);
    void displayIndexEntry(QListWidgetItem* item);

    QString m_fileName;
    HelpBook m_book;
    int m_currentTopic = 0;
    QTabWidget* m_tabs;
    QListWidget* m_contents;
    QLabel* m_findLabel;
    QPushButton* m_display;
    QLineEdit* m_indexFilter;
    QListWidget* m_index;
    QTextBrowser* m_text;
};

} // namespace quadrivia
