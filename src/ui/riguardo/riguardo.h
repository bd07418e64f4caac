#pragma once
// The About window: the program's title, its authors and translators, a page about the authors'
// other works and the link to their site, all in the current language. It keeps no state.
#include <QDialog>
#include <functional>

class QCursor;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace quadrivia
{

struct LocalisationState;
class PlatformServices;

// Names. The window's parts keep their object names, by which the tests find them: a kind and a
// number (`Panel1`, `Label2`, `BitBtn1`) or what they hold (`ProductName`). A handler is named
// for its part and the event (`Label2Click`); `FormCreate` and `FormMouseDown` run at the
// window's creation and at a press on its bare surface.
class Tinfo : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kClientWidth = 413;
    static constexpr int kClientHeight = 332;

    // `minimiseMainWindow` is run after the link has been handed over: the reader is going to
    // the browser.
    Tinfo(const LocalisationState& localisation, PlatformServices& services,
        std::function<void()> minimiseMainWindow, QWidget* parent = nullptr);

    // The opener gives the OK button the program's hand cursor.
    QPushButton* okButton() const { return BitBtn1; }

    // The menu command: a new window over `owner`, its OK button with `okCursor`, shown modally
    // and destroyed when it closes, also when an error ends the showing. Returns the modal result.
    static int Execute(const LocalisationState& localisation, PlatformServices& services,
        std::function<void()> minimiseMainWindow, const QCursor& okCursor, QWidget* owner);

    // The 82 lines of the About page in the current language.
    static QStringList AboutLines(const LocalisationState& localisation);

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate(); // the texts of the current language, centred in their panels
    void FormMouseDown(); // a press on the olive margin, a panel or the page: a beep
    // The link followed: the window closes, the site goes to the browser and the main window is
    // minimised.
    void Label2Click();
    void setLinkUnderlined(bool underlined);

    const LocalisationState& m_localisation;
    PlatformServices& m_services;
    std::function<void()> m_minimiseMainWindow;

    // The raised title panel at the top.
    QFrame* Panel1;
    QLabel* ProgramIcon;
    QLabel* ProductName; // the spaced-out title
    QLabel* Version; // the authors' line, in italics
    QToolButton* SpeedButton1; // an hourglass, for decoration only: always disabled
    QLabel* Label3; // the translator's credit
    QPlainTextEdit* Memo1; // the About page, read-only
    // The sunken link panel under the page.
    QFrame* Panel2;
    QLabel* Label1; // "Visit the site:"
    QLabel* Label2; // the link: the site's name, underlined under the mouse and with the focus
    QLabel* Label4; // what the site holds
    QPushButton* BitBtn1; // OK
};

} // namespace quadrivia
