#pragma once
// The services on a real desktop: QDesktopServices for links, the system beep, our own help
// engine and QLocale.
#include "platform/platform_services.h"

#include <memory>

namespace quadrivia
{

class HelpEngine;

class QtPlatformServices final : public PlatformServices
{
public:
    QtPlatformServices();
    ~QtPlatformServices() override;

    void OpenLink(const QString& address) override;
    void MessageBeep(unsigned type) override;
    void SetHelpFile(const QString& fileName, std::uint8_t language) override;
    QString HelpFile() const override;
    std::map<std::string, std::string> HelpBookWords(const QString& fileName) const override;
    void HelpCommand(int command, int data) override;
    void HelpContext(int context) override;
    void ReportError(QWidget* parent, const QString& message) override;
    QString LocaleName() const override;

    HelpEngine& helpEngine() { return *m_help; }

private:
    QString m_helpFile;
    std::unique_ptr<HelpEngine> m_help;
};

} // namespace quadrivia
