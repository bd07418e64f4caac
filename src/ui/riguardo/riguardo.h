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
    void FormCreate();
    void FormMouseDown();
    void Label2Click();
    void setLinkUnderlined(bool underlined);

    const LocalisationState& m_localisation;
    PlatformServices& m_services;
    std::function<void()> m_minimiseMainWindow;

    QFrame* Panel1;
    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* Version;
    QToolButton* SpeedButton1;
    QLabel* Label3;
    QPlainTextEdit* Memo1;
    QFrame* Panel2;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label4;
    QPushButton* BitBtn1;
};

} // namespace quadrivia
