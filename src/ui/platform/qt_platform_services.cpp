/*
 * Answers the windows' desktop requests through Qt and an owned help engine. Links, beeps, error
 * boxes and the locale go straight to Qt. Help requests share the file name stored by SetHelpFile,
 * so that call must come before HelpCommand or HelpContext.
 */
#include "platform/qt_platform_services.h"

#include "help/help_engine.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLocale>
#include <QMessageBox>
#include <QUrl>

namespace quadrivia
{

QtPlatformServices::QtPlatformServices()
    : m_help(std::make_unique<HelpEngine>())
{
}

// Defined here, where HelpEngine is a complete type; the header only declares it, and unique_ptr
// cannot delete an incomplete type.
QtPlatformServices::~QtPlatformServices() = default;

void QtPlatformServices::OpenLink(const QString& address)
{
    // StrictMode: an address is handed over as written, never guessed at.
    QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
}

void QtPlatformServices::MessageBeep(unsigned)
{
    // Both kinds sound the same on the desktops Qt knows: the system's alert.
    QApplication::beep();
}

void QtPlatformServices::SetHelpFile(const QString& fileName, std::uint8_t language)
{
    m_helpFile = fileName;
    m_help->setLanguage(language);
}

std::map<std::string, std::string> QtPlatformServices::HelpBookWords(const QString& fileName) const
{
    const HelpEngine::Lookup found = HelpEngine::Find(fileName, m_help->bookFolders());
    return found.book ? found.book->words : std::map<std::string, std::string>();
}

QString QtPlatformServices::HelpFile() const
{
    return m_helpFile;
}

void QtPlatformServices::HelpCommand(int command, int data)
{
    m_help->Command(m_helpFile, command, data);
}

void QtPlatformServices::HelpContext(int context)
{
    // A context request is an ordinary command: topic 5 becomes command 1 with data 5.
    m_help->Command(m_helpFile, kHelpContext, context);
}

void QtPlatformServices::ReportError(QWidget* parent, const QString& message)
{
    QMessageBox box(
        QMessageBox::Critical, QApplication::applicationDisplayName(), message, QMessageBox::Ok, parent);
    // Otherwise Qt could take a message containing tags for rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QString QtPlatformServices::LocaleName() const
{
    return QLocale::system().name();
}

} // namespace quadrivia
