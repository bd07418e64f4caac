#pragma once
// The few services of the desktop that the windows use: opening a link with the program the
// system associates with it, the message beep, the help engine and the user's locale. Every
// window reaches them through this interface, so the tests can hand in a recording fake and
// no test ever starts a browser, sounds a beep or opens a help window by accident.
#include <QString>
#include <cstdint>
#include <map>
#include <string>

class QWidget;

namespace quadrivia
{

// The two kinds of message beep the windows sound: the calculator's failure beep and the
// About window's "nothing to click here" beep.
inline constexpr unsigned kBeepDefault = 0;
inline constexpr unsigned kBeepOther = 1;

// Help engine commands, numbered as the desktop help engines number them.
inline constexpr int kHelpContext = 1; // data: the topic number
inline constexpr int kHelpQuit = 2; // closes the help window
inline constexpr int kHelpIndex = 3; // the contents, as the Help Topics command
inline constexpr int kHelpFinder = 11; // the Help Topics window: contents and index

class PlatformServices
{
public:
    virtual ~PlatformServices() = default;

    // Hands an address ("https://…", "mailto:…") or a document to the associated program.
    // Whether a program took it is not reported: the callers go on either way.
    virtual void OpenLink(const QString& address) = 0;

    // MessageBeep with the value 0 or 1.
    virtual void MessageBeep(unsigned type) = 0;

    // The application's help file: a bare file name such as "Quadriway.hlp", set whenever the
    // language changes, with the language (LanguageIndex 0..3) the help's own words are shown
    // in; every help request goes to it.
    virtual void SetHelpFile(const QString& fileName, std::uint8_t language) = 0;
    virtual QString HelpFile() const = 0;

    // The "#word" lines (name -> UTF-8 text) of that help book, found where the help finds it;
    // none when there is no such book or it cannot be read. A loaded language's own words.
    virtual std::map<std::string, std::string> HelpBookWords(const QString& fileName) const = 0;

    // A help command (kHelpFinder with data 0 for the Help Topics window) or a help-context
    // request (the topic of that number), both for the current help file.
    virtual void HelpCommand(int command, int data) = 0;
    virtual void HelpContext(int context) = 0;

    // An error that ends a command without a result (a floating-point fault in the calculator,
    // a file that cannot be opened on the user's command): an error message box over `parent`.
    virtual void ReportError(QWidget* parent, const QString& message) = 0;

    // The user's locale as a language-region name, "it_IT", "en_US", "fr_CH" …; "C" when the
    // system names none.
    virtual QString LocaleName() const = 0;
};

} // namespace quadrivia
