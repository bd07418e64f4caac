#pragma once
// A PlatformServices that only writes down what it was asked, for the tests of every window.
#include "platform/platform_services.h"

#include <QList>
#include <QString>

namespace quadrivia
{

class FakePlatformServices final : public PlatformServices
{
public:
    struct HelpRequest {
        QString file;
        int command = 0; // kHelpContext for a help-context request
        int data = 0; // the topic number of a context request
        friend bool operator==(const HelpRequest&, const HelpRequest&) = default;
    };

    void OpenLink(const QString& address) override { links.append(address); }
    void MessageBeep(unsigned type) override { beeps.append(type); }
    void SetHelpFile(const QString& fileName, std::uint8_t language) override
    {
        helpFile = fileName;
        helpLanguage = language;
    }
    QString HelpFile() const override { return helpFile; }
    std::map<std::string, std::string> HelpBookWords(const QString& fileName) const override
    {
        return fileName == helpFile ? bookWords : std::map<std::string, std::string>();
    }
    void HelpCommand(int command, int data) override { helpRequests.append({ helpFile, command, data }); }
    void HelpContext(int context) override { helpRequests.append({ helpFile, kHelpContext, context }); }
    void ReportError(QWidget*, const QString& message) override { errors.append(message); }
    QString LocaleName() const override { return localeName; }

    void clear()
    {
        links.clear();
        beeps.clear();
        helpRequests.clear();
        errors.clear();
    }

    QStringList links;
    QList<unsigned> beeps;
    QList<HelpRequest> helpRequests;
    QStringList errors;
    QString helpFile;
    std::uint8_t helpLanguage = 1; // English, as a fresh LocalisationState
    std::map<std::string, std::string> bookWords; // the "#word" lines of the help file's book
    QString localeName = QStringLiteral("en_US");
};

} // namespace quadrivia
